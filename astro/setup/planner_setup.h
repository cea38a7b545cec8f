#pragma once

// The planner's set-up record and its file.

#include "astro/local_time.h"
#include "astro/setup/settings.h"
#include "astro/setup/setup_file.h"
#include "astro/station.h"
#include "platform/files.h"

namespace zuv::planner {

inline constexpr std::string_view kSetupFile = "ZUV0.DAT";
inline constexpr std::size_t kSetupSize = 155;

enum class ClockMode : char { Local = 'L', Utc = 'U' };

enum class Paper : std::int16_t { Off = 0, ElevenInch, A4, UserDefined };

/// A printer page, in lines.
struct PageLayout {
    int PageLength = 0;
    int TopMargin = 0;
    int BottomMargin = 0;

    bool operator==(const PageLayout&) const = default;
};

/// One end of a link budget.
struct Equipment {
    Real Tx_Output;  ///< W
    Real Tx_Feed;    ///< loss, dB
    Real Rx_NF;      ///< noise figure, dB
    Real Rx_Feed;    ///< loss, dB
    Real Rx_BW;      ///< Hz
    Real Ant_Gain;   ///< dBi

    bool operator==(const Equipment&) const = default;
};

struct filedata {
    Station home;
    ClockMode ComputerTime = ClockMode::Utc;
    Season T = Season::Winter;
    Band B = Band::MHz432;
    Real BW;     ///< the antenna's -3 dB beam width, degrees
    int DT = 0;  ///< minutes between the rows of a table
    Mount AntennaeMount = Mount::AzEl;
    Schedule schedule;
    Paper PP = Paper::Off;
    PageLayout page;
    Equipment station_a;
    Equipment station_b;

    // Carried from reading to saving, and used by nothing.
    char ColorValue = 0;
    int MaxGHA = 0;
    int MinDec = 0;
    int MaxDec = 0;

    // Not stored: they follow T and B, and keep what they were while those name no season or band.
    std::string_view TIME = "Winter";
    Real BAND = Frequency(Band::MHz432);  ///< Hz, negated

    static constexpr std::string_view kFile = kSetupFile;
    static constexpr std::size_t kSize = kSetupSize;
    static Real Frequency(Band band) { return Freq_Band(band); }
    ClockMode& Clock() { return ComputerTime; }
    Season& SeasonSetting() { return T; }
    Band& BandSetting() { return B; }

    TimeZone Zone() const;

    bool operator==(const filedata&) const = default;
};

/// The record's layout: its fields in the order and the forms in which they are stored.
void RecordFields(RecordReader& record, filedata& setup);
void RecordFields(RecordWriter& record, const filedata& setup);

inline filedata DecodeSetup(std::span<const std::uint8_t> record) {
    return DecodeRecord<filedata>(record);
}

inline filedata HOMEDATA() { return ReadAtStart<filedata>(); }

using zuv::ComputerChange;
using zuv::EncodeSetup;
using zuv::Freq_Band;
using zuv::HOMEDATA;
using zuv::HomeSave;
using zuv::Time_Change;

}  // namespace zuv::planner
