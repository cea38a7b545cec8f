#pragma once

// Reading and saving either program's set-up record, and the settings that follow from it. The two
// programs keep records of different layouts: each record names its file and its size, lists its
// fields in `RecordFields` for a RecordReader and one for a RecordWriter, and says in which of its
// fields it keeps the clock mode, the season and the band. The rest is done here, for both.

#include <concepts>
#include <span>
#include <string_view>
#include <type_traits>

#include "astro/local_time.h"
#include "astro/setup/data_file.h"
#include "astro/setup/record.h"
#include "astro/setup/settings.h"
#include "platform/clock.h"

namespace zuv {

template <class Setup>
concept SetupRecord = requires(Setup& setup, const Setup& stored, RecordReader& reader,
                               RecordWriter& writer, Band band) {
    { Setup::kFile } -> std::convertible_to<std::string_view>;
    { Setup::kSize } -> std::convertible_to<std::size_t>;
    RecordFields(reader, setup);
    RecordFields(writer, stored);
    requires std::is_enum_v<std::remove_cvref_t<decltype(setup.Clock())>>;
    { setup.SeasonSetting() } -> std::same_as<Season&>;
    { setup.BandSetting() } -> std::same_as<Band&>;
    { Setup::Frequency(band) } -> std::same_as<Real>;
    { stored.Zone() } -> std::same_as<TimeZone>;
    { setup.TIME } -> std::convertible_to<std::string_view>;
    { setup.BAND } -> std::convertible_to<Real>;
};

/// The record as it is stored; `TIME` and `BAND` are left as a new set-up has them.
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

/// Sets `TIME` from the season. A stored number that is no season leaves it as it was.
template <SetupRecord Setup>
void Local(Setup& setup) {
    if (const std::string_view text = Local(setup.SeasonSetting()); !text.empty()) {
        setup.TIME = text;
    }
}

/// Sets `BAND` from the band. A stored number that is no band leaves it as it was.
template <SetupRecord Setup>
void Freq_Band(Setup& setup) {
    if (Megahertz(setup.BandSetting()) != 0) setup.BAND = Setup::Frequency(setup.BandSetting());
}

/// Toggles summer and winter time; a stray number becomes winter time.
template <SetupRecord Setup>
void Time_Change(Setup& setup) {
    setup.SeasonSetting() = Time_Change(setup.SeasonSetting());
    Local(setup);
}

/// Reads the set-up file again, in place of every setting in memory, and has the machine's clock
/// keep the zone that it names. A missing or faulty file ends the program.
template <SetupRecord Setup>
void HOMEDATA(Setup& setup) {
    Setup stored = DecodeRecord<Setup>(LoadRecord(Setup::kFile, Setup::kSize));
    stored.TIME = setup.TIME;
    stored.BAND = setup.BAND;
    Local(stored);
    Freq_Band(stored);
    setup = std::move(stored);
    KeepClockIn(setup.Zone().clock);
}

/// The set-up as a program finds it when it starts: no season or band is known before the file
/// names one.
template <SetupRecord Setup>
Setup ReadAtStart() {
    Setup setup;
    setup.TIME = {};
    setup.BAND = 0;
    HOMEDATA(setup);
    return setup;
}

/// A failure is said on the screen.
template <SetupRecord Setup>
void HomeSave(const Setup& setup) {
    SaveRecord(Setup::kFile, EncodeSetup(setup));
}

/// Switches the machine's clock between local time and UTC. A clock mode without a name stays as
/// it is. The home zone needs no restoring on the way back to local time: no editor keeps a second
/// copy of it that could differ.
template <SetupRecord Setup>
void ComputerChange(Setup& setup) {
    auto& mode = setup.Clock();
    using Mode = std::remove_cvref_t<decltype(mode)>;
    if (mode == Mode::Local) {
        mode = Mode::Utc;
    } else if (mode == Mode::Utc) {
        mode = Mode::Local;
        setup.TIME =
            Local(setup.SeasonSetting() == Season::Summer ? Season::Summer : Season::Winter);
    }
    KeepClockIn(setup.Zone().clock);
}

}  // namespace zuv
