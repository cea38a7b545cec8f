/*
 * Shows the general settings as menu labels and changes them through editors or by stepping to the
 * next value. The selection stays in the menu between openings, and `Preselect` lets another menu
 * move it.
 */
#include "tracker/menus/general_setup_menu.h"

#include "astro/setup/labels.h"
#include "tracker/screens/editors.h"
#include "tracker/screens/target_list.h"

namespace zuv::tracker {
namespace {

// The tracker has no half-minute period.

std::string PeriodLabel(PeriodLength period) {
    if (period == PeriodLength::HalfMinute) return "";
    return SettingLabel("Period of Transmission", PeriodName(period));
}

constexpr PeriodLength NextPeriod(PeriodLength period) {
    // The cycle is confined to the range from one minute to two and a half, so stepping within it
    // does not arrive at the half minute.
    return Next(period, PeriodLength::OneMinute, PeriodLength::TwoAndAHalfMinutes);
}

}  // namespace

void GeneralSetupMenu::Open() {
    RunSettingsMenu(menu_, KeySet::Full, [this] { return Items(); });
}

void GeneralSetupMenu::Preselect(int MenuSelect) {
    // Selections count from 1. A longer menu may pass a number beyond this one's rows.
    menu_.MenuSelection = MenuSelect <= menu_.area.Height() ? MenuSelect : 1;
}

MenuItems GeneralSetupMenu::Items() {
    filedata& setup = setup_;
    Schedule& schedule = setup_.schedule;
    return {
        {HomeLocationLabel(setup.home.CALL), [&] { HomeChange(setup); }},
        {SeasonLabel(setup.TIME), [&] { Time_Change(setup); }},
        {FrequencyLabel(setup.FBand),
         [&] {
             setup.FBand = NextBand(setup.FBand);
             // Called after the new band is stored, since it is given the setup as a whole.
             Freq_Band(setup);
         }},
        {ClockModeLabel(setup.Local_UTC), [&] { ComputerChange(setup); }},
        {"Display Source Target  " + target_.SourceName, [this] { SourceChange(target_, setup_); }},
        {TransmitSequenceLabel(schedule.Tx), [&] { schedule.SwapTurns(); }},
        {PeriodLabel(schedule.Period), [&] { schedule.Period = NextPeriod(schedule.Period); }},
        {WarningSoundLabel(schedule.SoundKey),
         [&] { schedule.SoundKey = Toggled(schedule.SoundKey); }},
        {std::string(kSaveLabel), [&] { HomeSave(setup); }},
        {"Change Computer Time", TimeAdjust},
    };
}

}  // namespace zuv::tracker
