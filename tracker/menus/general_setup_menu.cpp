#include "tracker/menus/general_setup_menu.h"

#include "astro/setup/labels.h"
#include "console/write.h"
#include "tracker/screens/editors.h"
#include "tracker/screens/target_list.h"

namespace zuv::tracker {
namespace {

std::string_view PeriodName(PeriodLength period) {
    switch (period) {
        case PeriodLength::OneMinute: return "1 Minute";
        case PeriodLength::TwoMinutes: return "2 Minutes";
        case PeriodLength::TwoAndAHalfMinutes: return "2½ Minutes"_cp;
        default: return "";
    }
}

constexpr PeriodLength NextPeriod(PeriodLength period) {
    return Next(period, PeriodLength::OneMinute, PeriodLength::TwoAndAHalfMinutes);
}

}  // namespace

void GeneralSetupMenu::Open() {
    RunSettingsMenu(menu_, [this] { return Items(); });
}

void GeneralSetupMenu::Preselect(int MenuSelect) {
    menu_.MenuSelection = MenuSelect <= menu_.area.Height() ? MenuSelect : 1;
}

MenuItems GeneralSetupMenu::Items() {
    filedata& setup = setup_;
    Schedule& schedule = setup_.schedule;
    return {
        {HomeLocationLabel(setup.home.CALL), [&] { HomeChange(setup); }},
        {SeasonLabel(setup.Summer_Winter),
         [&] { setup.Summer_Winter = Time_Change(setup.Summer_Winter); }},
        {FrequencyLabel(setup.FBand), [&] { setup.FBand = NextBand(setup.FBand); }},
        {ClockModeLabel(setup.Local_UTC), [&] { ComputerChange(setup); }},
        {"Display Source Target  " + target_.SourceName, [this] { SourceChange(target_, setup_); }},
        {TransmitSequenceLabel(schedule.Tx), [&] { schedule.SwapTurns(); }},
        {SettingLabel("Period of Transmission", PeriodName(schedule.Period)),
         [&] { schedule.Period = NextPeriod(schedule.Period); }},
        {WarningSoundLabel(schedule.SoundKey),
         [&] { schedule.SoundKey = Toggled(schedule.SoundKey); }},
        {std::string(kSaveLabel), [&] { HomeSave(setup); }},
        {"Change Computer Time", TimeAdjust},
    };
}

}  // namespace zuv::tracker
