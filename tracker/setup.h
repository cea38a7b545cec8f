#pragma once

// The tracker's set-up record and its file.

#include <optional>

#include "astro/local_time.h"
#include "astro/setup/settings.h"
#include "astro/setup/setup_file.h"
#include "astro/station.h"
#include "platform/files.h"

namespace zuv::tracker {

inline constexpr std::string_view kSetupFile = "ZUVQUOR.DAT";
inline constexpr std::size_t kSetupSize = 125;

enum class ClockMode : std::int16_t { Local = 0, Utc = 1 };

enum class Sensing : std::int16_t { Analog = 0, Digital = 1, Pulse = 2 };

/// Kept in a byte, and stored as an integer.
enum class Port : std::uint8_t { Com1 = 0, Com2, Com3, Com4 };

/// The axis whose distance from the target chooses between the fast and the slow speed.
enum class SpeedAxis : std::uint8_t { None = 0, Azimuth = 1, Elevation = 2 };

/// The pulse count that marks an axis as not fitted.
inline constexpr Real kNotFitted = 0.1;

/// The settings of one axis. Angles are whole degrees unless said otherwise.
struct AxisSetup {
    int At0v = 0;  ///< what the analog sensor reports at 0 V
    int At5v = 0;  ///< and at +5 V
    int Park = 0;
    int EndStop1 = 0;
    int EndStop2 = 0;
    int MotorRunOn = 0;    ///< pulses, allowed for once after each start
    Real PulsesPerDegree;  ///< in fact per 360 degrees
    Real ParkTemp;         ///< the indicator as last stored, hundredths of a degree
    int XFac = 1;          ///< hysteresis factor

    bool IsFitted() const { return PulsesPerDegree > kNotFitted; }

    bool operator==(const AxisSetup&) const = default;
};

struct filedata {
    Station home;
    ClockMode Local_UTC = ClockMode::Utc;
    Season Summer_Winter = Season::Winter;
    Band FBand = Band::MHz432;
    Schedule schedule;
    Mount AntennaeMount = Mount::AzEl;
    Sensing DigAnalog = Sensing::Analog;
    Port ComPort = Port::Com1;
    AxisSetup az;
    AxisSetup el;
    int DriveUpdate = 0;  ///< minutes for which the antenna rests once it is on target
    SpeedAxis MotorSpeed = SpeedAxis::None;
    int MotorWindowDegrees = 0;  ///< within this of the target the motor runs slow

    // Carried from reading to saving, and used by nothing.
    char ComputerTime = 'U';
    int MinElev = 0;

    /// The station's own, while the demonstration mode has put pulses in its place. This is the one
    /// that is saved: a potentiometer taken for a pulse line would never reach an end stop.
    std::optional<Sensing> own_sensing;

    // Not stored: they follow Summer_Winter and FBand, and keep what they were while those name no
    // season or band.
    std::string_view TIME = "Winter";
    Real BAND = Frequency(Band::MHz432);  ///< Hz, negated

    static constexpr std::string_view kFile = kSetupFile;
    static constexpr std::size_t kSize = kSetupSize;
    /// The band called 10000 MHz is worked at 10300.
    static Real Frequency(Band band) {
        return band == Band::MHz10000 ? Real(-10300e6) : Freq_Band(band);
    }
    ClockMode& Clock() { return Local_UTC; }
    Season& SeasonSetting() { return Summer_Winter; }
    Band& BandSetting() { return FBand; }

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

}  // namespace zuv::tracker
