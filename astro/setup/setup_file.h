#pragma once

// Reading and saving either program's set-up record. The two programs keep records of different
// layouts: each record names its file and its size, lists its fields in `RecordFields` for a
// RecordReader and one for a RecordWriter, and says in which of its fields it keeps the clock mode.
// The rest is done here, for both.

#include <concepts>
#include <span>
#include <string_view>
#include <type_traits>

#include "astro/local_time.h"
#include "astro/setup/data_file.h"
#include "astro/setup/record.h"
#include "platform/clock.h"

namespace zuv {

template <class Setup>
concept SetupRecord = requires(Setup& setup, const Setup& stored, RecordReader& reader,
                               RecordWriter& writer) {
    { Setup::kFile } -> std::convertible_to<std::string_view>;
    { Setup::kSize } -> std::convertible_to<std::size_t>;
    RecordFields(reader, setup);
    RecordFields(writer, stored);
    requires std::is_enum_v<std::remove_cvref_t<decltype(setup.Clock())>>;
    { stored.Zone() } -> std::same_as<TimeZone>;
};

template <SetupRecord Setup>
Setup DecodeRecord(std::span<const std::uint8_t> bytes) {
    RecordReader reader(bytes);
    Setup setup;
    RecordFields(reader, setup);
    return setup;
}

template <SetupRecord Setup>
Bytes EncodeSetup(const Setup& setup) {
    RecordWriter writer;
    RecordFields(writer, setup);
    return writer.Written();
}

/// Reads the set-up file, and has the machine's clock keep the zone that it names. A missing or
/// faulty file ends the program.
template <SetupRecord Setup>
Setup ReadSetup() {
    Setup setup = DecodeRecord<Setup>(LoadRecord(Setup::kFile, Setup::kSize));
    KeepClockIn(setup.Zone().clock);
    return setup;
}

/// A failure is said on the screen.
template <SetupRecord Setup>
void HomeSave(const Setup& setup) {
    SaveRecord(Setup::kFile, EncodeSetup(setup));
}

/// Switches the machine's clock between local time and UTC. A clock mode without a name stays as
/// it is.
template <SetupRecord Setup>
void ComputerChange(Setup& setup) {
    auto& mode = setup.Clock();
    using Mode = std::remove_cvref_t<decltype(mode)>;
    if (mode == Mode::Local) {
        mode = Mode::Utc;
    } else if (mode == Mode::Utc) {
        mode = Mode::Local;
    }
    KeepClockIn(setup.Zone().clock);
}

}  // namespace zuv
