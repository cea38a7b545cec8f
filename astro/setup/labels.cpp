/*
 * Builds the menu labels from stored settings. Most go through SettingLabel, where an empty value
 * makes the whole label empty.
 */
#include "astro/setup/labels.h"

#include "console/write.h"
#include "real/text.h"

namespace zuv {

std::string SettingLabel(std::string_view name, std::string_view value) {
    constexpr int kWidth = 33;
    // Transmit Sequence has 17 characters, which leaves 16 for the value, so First is preceded by
    // 11 blanks.
    return value.empty() ? "" : Join(name, RightAligned(value, kWidth - Length(name)));
}

std::string HomeLocationLabel(std::string_view CALL) {
    return Join("Home Location Change        ", CALL);
}

// The text is 27 characters long, so Winter or Summer ends at column 33, in line with
// SettingLabel.
std::string SeasonLabel(std::string_view TIME) { return Join("Local Winter/Summer Time   ", TIME); }

std::string FrequencyLabel(Band band) {
    const int frequency = Megahertz(band);
    // A frequency of 0 must become an empty value here, or the unit alone would make a label.
    return SettingLabel("Operating Frequency", frequency == 0 ? "" : Whole(frequency) + " MHz");
}

std::string TransmitSequenceLabel(Turn Tx) {
    const std::string_view turn = Tx == Turn::First ? "First" : Tx == Turn::Second ? "Second" : "";
    return SettingLabel("Transmit Sequence", turn);
}

std::string WarningSoundLabel(Switch SoundKey) {
    const std::string_view state = SoundKey == Switch::On    ? "On"
                                   : SoundKey == Switch::Off ? "Off"
                                                             : "";
    return SettingLabel("Warning Sound On/Off", state);
}

std::string_view PeriodName(PeriodLength Period) {
    switch (Period) {
        case PeriodLength::HalfMinute: return "30 Seconds";
        case PeriodLength::OneMinute: return "1 Minute";
        case PeriodLength::TwoMinutes: return "2 Minutes";
        case PeriodLength::TwoAndAHalfMinutes: return "2½ Minutes"_cp;
    }
    // Reached when the stored number matches none of the enumerators.
    return "";
}

}  // namespace zuv
