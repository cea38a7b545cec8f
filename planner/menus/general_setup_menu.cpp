/*
 * Shows the settings as menu labels and changes them in place. Open gives RunSettingsMenu a
 * callback to Items, so a list built after a change carries the new values. Simple settings step
 * or toggle inside their own item, while others open a form and store what it returns. The changes
 * stay in the shared set-up in memory until something calls HomeSave.
 */
#include "planner/menus/general_setup_menu.h"

#include "astro/setup/labels.h"
#include "console/write.h"
#include "planner/editors.h"
#include "planner/menus/setup_forms.h"
#include "planner/tables/printer_setting.h"
#include "real/text.h"

namespace zuv::planner {
namespace {

std::string_view NameOf(Paper PP) {
    switch (PP) {
        case Paper::Off: return "Off";
        case Paper::ElevenInch: return "11\" On";
        case Paper::A4: return "A4 On";
        case Paper::UserDefined: return "User Defined On";
    }
    // Reached only by a value outside the enum; with no default case, a compiler can warn when a
    // new paper is left out above.
    return "";
}

std::string_view NameOf(Mount mount) { return mount == Mount::AzEl ? "Az/El" : "Polar"; }

// Zeros pad the number to four characters, so 2.5 reads 02.5 and the label keeps its length up to
// 99.9.
std::string BeamWidthLabel(Real BW) {
    return Join("Beam Width   (-3dB Point)   ", RightAligned(Fixed(BW, 2, 1), 4, '0'), kDegree);
}

PeriodLength NextPeriod(PeriodLength Period) {
    return Next(Period, PeriodLength::HalfMinute, PeriodLength::TwoAndAHalfMinutes);
}

}  // namespace

void GeneralSetupMenu::Open() {
    RunSettingsMenu(menu_, bar_.keys, [this] { return Items(); });
}

// The work is moved into the callback, which therefore owns it after Items has returned. Work that
// clears the screen, as HomeChange does, needs Backdrop::Bar, or the pull-down would open over an
// empty screen.
MenuItem GeneralSetupMenu::Item(std::string label, std::function<void()> work, Backdrop backdrop) {
    return {std::move(label), [this, work = std::move(work), backdrop] {
                work();
                menu_.WScr.reset();
                if (backdrop == Backdrop::Bar) UpDateBar(bar_);
            }};
}

MenuItems GeneralSetupMenu::Items() {
    // This must stay a reference: the callbacks below capture it and run after Items has returned,
    // which is valid only because it names the schedule inside setup_.
    Schedule& schedule = setup_.schedule;
    // clang-format off
    return {
        Item(HomeLocationLabel(setup_.home.CALL),
             [this] { HomeChange(setup_, dx_); }, Backdrop::Bar),
        Item(SettingLabel("Calculation Interval in Mins", ZeroPadded(setup_.DT, 4)),
             [this] { setup_.DT = IntervalForm(setup_.DT); }, Backdrop::Bar),
        Item(SettingLabel("Printer On/Off", NameOf(setup_.PP)),
             [this] { ChangePrinter(); }),
        Item(SeasonLabel(setup_.TIME),
             [this] { Time_Change(setup_); }),
        Item(FrequencyLabel(setup_.B),
             [this] {
                 // The band is stepped before the call, so Freq_Band receives a set-up that
                 // already holds the new one.
                 setup_.B = NextBand(setup_.B);
                 Freq_Band(setup_);
             }),
        Item(BeamWidthLabel(setup_.BW),
             [this] { setup_.BW = BeamWidthForm(setup_.BW); }, Backdrop::Bar),
        Item(SettingLabel("Antennae Mount", NameOf(setup_.AntennaeMount)),
             [this] { setup_.AntennaeMount = OtherMount(setup_.AntennaeMount); }),
        Item(ClockModeLabel(setup_.ComputerTime),
             [this] { ComputerChange(setup_); }),
        Item(TransmitSequenceLabel(schedule.Tx),
             [&schedule] { schedule.SwapTurns(); }),
        Item(SettingLabel("Period to Transmit", PeriodName(schedule.Period)),
             [&schedule] { schedule.Period = NextPeriod(schedule.Period); }),
        Item(SettingLabel("Display Source Target", SourceName(source_)),
             [this] { SourceChange(source_); }, Backdrop::Bar),
        Item(WarningSoundLabel(schedule.SoundKey),
             [&schedule] { schedule.SoundKey = Toggled(schedule.SoundKey); }),
        Item(std::string(kSaveLabel),
             [this] { HomeSave(setup_); }, Backdrop::Bar),
        Item("   *** Change Computer Time ***",
             [] { TimeAdjust(); }),
    };
    // clang-format on
}

// StepPrinter moves to another paper first, so the form opens only when that step lands on the
// user-defined one. Its result replaces setup_.page, while user_page_ stays as it was constructed.
void GeneralSetupMenu::ChangePrinter() {
    StepPrinter(setup_, user_page_);
    if (setup_.PP == Paper::UserDefined) setup_.page = UserPrinterForm(setup_.page);
}

}  // namespace zuv::planner
