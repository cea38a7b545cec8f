#include "planner/tables/driver.h"

#include <algorithm>

#include "astro/setup/sky_temperature_file.h"
#include "planner/tables/printer_setting.h"
#include "planner/tables/printout.h"
#include "planner/tables/table_screen.h"
#include "platform/machine.h"

namespace zuv::planner {
namespace {

/// One run of a table. Its times are whole minutes, so that no interval drifts, and they run on
/// across midnight: each day begins at the time that the day before carried over.
class TableRun {
public:
    TableRun(const TimeTable& table, const TableInputs& inputs, const DateRange& range, Paper& PP,
             bool& SS)
        : table_(table),
          inputs_(inputs),
          screen_(table.layout),
          printout_(PP, inputs.setup.page),
          SS(SS),
          year_(Initialise_Sidereal_Time(range.YR)),
          interval_(std::clamp(inputs.setup.DT, 1, kMinutesInDay)),
          minute_(range.StartMinute()),
          DN(Trunc(Date_to_Day_Number(range.First()))),
          EDN(Trunc(Date_to_Day_Number(range.Last()))) {}

    void UntilEscape() {
        while (TabulateRange()) {
            printout_.FillPage();
            const AtCompletion answer = screen_.Completed_Calc();
            if (answer == AtCompletion::Leave) return;
            // DN is already the day after the last one shown.
            if (answer == AtCompletion::PreviousDay) DN -= 2;
            EDN = DN;
        }
    }

private:
    // Each of these is false once the user has left the table at a pause.

    /// The first day is tabulated even when it lies beyond the last.
    bool TabulateRange() {
        do {
            if (!TabulateDay()) return false;
            // A start after 2400 can carry the time past a whole day.
            do {
                minute_ -= kMinutesInDay;
                ++DN;
            } while (minute_ >= kMinutesInDay && DN <= EDN);
        } while (DN <= EDN);
        return true;
    }

    bool TabulateDay() {
        ShowHeading();
        if (printout_.IsOn()) printout_.Heading(table_.Header_Print(inputs_, DateText(DN)));
        do {
            if (!TabulateStep()) return false;
            if (table_.short_pages) printout_.BreakLongPage();
            screen_.ShowCalculating();
            KeepAlive();
            minute_ += interval_;
        } while (minute_ < kMinutesInDay);
        return true;
    }

    bool TabulateStep() {
        const Real GM = Real(minute_) / 60;
        const std::optional<Row> row = table_.RowAt(inputs_, {GM, MomentAt(year_, DN, GM)});
        if (row) {
            FLAG = true;
            if (printout_.IsOn()) printout_.DataLine(table_.PrinterLine(*row));
            return Show(*row);
        }
        if (!FLAG || (printout_.IsOn() && !table_.separators_while_printing)) return true;
        FLAG = false;
        printout_.Separator();
        return Show({});
    }

    bool Show(const Row& row) {
        screen_.Add(row);
        if (!screen_.IsFull()) return true;
        if (!SS && !printout_.IsOn()) {
            const AtPause answer = screen_.Pause();
            if (answer == AtPause::Leave) return false;
            SS = answer == AtPause::Scroll;
        }
        screen_.Clear();
        ShowHeading();
        return true;
    }

    void ShowHeading() {
        FLAG = false;
        table_.Header(inputs_, DateText(DN));
    }

    const TimeTable& table_;
    const TableInputs& inputs_;
    TableScreen screen_;
    Printout printout_;
    bool& SS;
    SiderealYear year_;
    int interval_;  ///< minutes; a damaged set-up file may hold any number
    int minute_;    ///< of day DN
    int DN;
    int EDN;            ///< the last day
    bool FLAG = false;  ///< a data row has come since the last separator or heading
};

}  // namespace

bool IsListed(const Elevation& elevation) { return FNA(elevation.EL) >= 1; }

void RunTable(const TimeTable& table, filedata& setup, const DxStation& dx, TableMemory& memory) {
    const SkyTable sky = Noise_Data();
    const std::optional<DateRange> range = Day_Data(setup, dx.station, memory.last_range,
                                                    [&] { StepPrinter(setup, memory.user_page); });
    if (!range) return;
    memory.last_range = range;

    PrintError(setup.PP);
    const Station dx_station = dx.station.value_or(Station{});
    const TableInputs inputs{setup, sky, dx_station, Observer(SiteOf(setup.home.position)),
                             Observer(SiteOf(dx_station.position))};
    TableRun(table, inputs, *range, setup.PP, memory.SS).UntilEscape();
    ClrScr();
    if (table.ends_scrolling) memory.SS = false;
}

}  // namespace zuv::planner
