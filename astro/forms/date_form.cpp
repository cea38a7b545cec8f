/*
 * Shows the selected stations, the date range and the printer setting on one screen, then waits
 * for a decision. Enter accepts the offered range as it stands, Home edits it field by field and
 * returns the result without asking again, and Esc returns nothing. F10 changes the printer
 * setting and keeps the form open. The range is passed by value between these steps, so the
 * caller's last range is left as it was.
 */
#include "astro/forms/date_form.h"

#include "console/keys.h"
#include "console/number_field.h"
#include "console/screen.h"
#include "console/write.h"
#include "platform/speaker.h"
#include "real/text.h"

namespace zuv::planner {
namespace {

constexpr int kInputRow = 17;

constexpr NumberField TwoDigitField(int x, int maximum) {
    return {.x = x, .y = kInputRow, .NumFig = 2, .places = 2, .MaxValue = maximum};
}

// The columns here must agree with kInputLabels: each field begins just after its caption, as 13
// follows the nine letters of "Start Day" at 3 and a space.
constexpr NumberField kStartDay = TwoDigitField(13, 31);
constexpr NumberField kEndDay = TwoDigitField(24, 31);
constexpr NumberField kStartMonth = TwoDigitField(39, 12);
constexpr NumberField kEndMonth = TwoDigitField(52, 12);
constexpr int kStartTimeColumn = 65;
// The zero minimum lets 00 be typed for 2000.
constexpr NumberField kYear{
    .x = 77, .y = kInputRow, .NumFig = 2, .places = 2, .MaxValue = 99, .MinValue = 0, .fill = '0'};

/// Two typed digits mean a year of the hundred that begin with this one.
constexpr int kFirstYear = 1980;

constexpr Caption kInputLabels[] = {
    {3, kInputRow, LightGreen, "Start Day"},    {16, kInputRow, LightGreen, "End Day"},
    {27, kInputRow, LightGreen, "Start Month"}, {42, kInputRow, LightGreen, "End Month"},
    {55, kInputRow, LightGreen, "UTC Start"},
};

// The start time keeps its default of 0, so the offer is one day from midnight UTC.
DateRange Today() {
    const DateTime now = Now();
    return {.DY = now.day, .NDY = now.day, .MN = now.month, .EMN = now.month, .YR = now.year};
}

std::string PositionText(const Coordinates& at) {
    return Join(Whole(at.LAD), ' ', Whole(at.LAM), ' ', Whole(at.Lase), ' ', at.LAS, "  ",
                Whole(at.LOD), ' ', Whole(at.LOM), ' ', Whole(at.Lose), ' ', at.LOS);
}

void ShowStations(const Station& home, const std::optional<Station>& dx) {
    TextColor(Yellow);
    Box(Frame::Double, {10, 3, 70, 9});
    Center(3, " SELECTED LOCATIONS ", LightGreen);
    Write(13, 5, Label("Home Station .. "), Value(home.CALL));
    Write(13, 7, Value(PositionText(home.position)));
    // Without a DX station a placeholder stands for the call and the position line stays empty.
    Write(40, 5, Label("DX Station .. "), Value(dx ? std::string_view(dx->CALL) : kNoCall));
    if (dx) Write(40, 7, LightRed, PositionText(dx->position));
}

// The texts are all seven characters wide, so a new state covers the old one completely.
std::string_view PrinterState(Paper PP) {
    switch (PP) {
        case Paper::Off: return "    Off";
        case Paper::ElevenInch: return " 11\" On";
        case Paper::A4: return "  A4 On";
        case Paper::UserDefined: break;
    }
    return "User On";
}

void ShowPrinter(Paper PP) {
    TextColor(Yellow);
    Box(Frame::Single, {28, 21, 54, 23});
    Write(30, 22, Key("[F10] "), Hint("Printer .. "), LightRed, PrinterState(PP));
}

// Restores the leading zeros that the number lacks: 5 is shown as 0005. After editing it also
// writes over the digits of an abandoned entry.
void ShowStartTime(int TTT1) { Write(kStartTimeColumn, kInputRow, Value(ZeroPadded(TTT1, 4))); }

void ShowRange(const DateRange& range) {
    TextColor(Yellow);
    Box(Frame::Double, {1, 15, 80, 19});
    Center(15, " DATE INPUT ", LightGreen);
    WriteCaptions(kInputLabels);
    Write(kStartDay.x, kInputRow, Value(Whole(range.DY, 2)));
    Write(kEndDay.x, kInputRow, Value(Whole(range.NDY, 2)));
    Write(kStartMonth.x, kInputRow, Value(Whole(range.MN, 2)));
    Write(kEndMonth.x, kInputRow, Value(Whole(range.EMN, 2)));
    ShowStartTime(range.TTT1);
    // Seven characters before the last two digits, "Year " and the century, put those digits at
    // column 77, where kYear edits them.
    Write(70, kInputRow, Label("Year "), Whole(range.YR / 100),
          Value(ZeroPadded(range.YR % 100, 2)));
}

void ShowForm(const filedata& setup, const std::optional<Station>& dx, const DateRange& range) {
    ClrScr();
    ShowStations(setup.home, dx);
    Center(12, " Note.. Date and Times are UTC ", White);
    ShowRange(range);
    ShowPrinter(setup.PP);
    Write(8, 25, Key("[CR]"), Hint(" Compute this Date"));
    Write(38, 25, Key("[Home] "), Hint("Change"));
    Write(62, 25, Key("[Esc] "), Hint("Menu"));
    CursorOff();
}

/// Asks for the days and months until the end no longer lies before the start.
void EditDates(DateRange& range) {
    range.DY = WholeNumberCheck(kStartDay, range.DY);
    range.NDY = WholeNumberCheck(kEndDay, range.NDY);
    while (true) {
        range.MN = WholeNumberCheck(kStartMonth, range.MN);
        range.EMN = WholeNumberCheck(kEndMonth, range.EMN);
        const bool one_month = range.EMN == range.MN;
        // The days matter only within one month: 28 to 3 is accepted from February to March. A
        // range from December to January is refused, because both ends share one year.
        if (one_month ? range.NDY >= range.DY : range.EMN > range.MN) return;
        Bell();
        // Only the end day is asked again, and the months follow once more. With days 20 to 10 in
        // May, typing 25 here and keeping both months ends the loop.
        if (one_month) range.NDY = WholeNumberCheck(kEndDay, range.NDY);
    }
}

/// Reads hhmm digit by digit. Enter in place of the first or the last digit keeps `TTT1`.
int EditStartTime(int TTT1) {
    // The highest digit allowed at each place, checked by itself; the length also sets how many
    // digits are read.
    constexpr std::string_view kHighestDigits = "2959";
    std::string digits;
    while (digits.size() < kHighestDigits.size()) {
        // Placed anew on each pass, so after a Backspace the cursor stands on the removed digit,
        // which stays visible until another replaces it.
        GotoXY(kStartTimeColumn + Length(digits), kInputRow);
        const Keystroke key = InKey();
        // Enter after one or two digits only sounds the bell. After three it drops them and
        // returns the old time.
        const bool at_an_end = digits.empty() || digits.size() + 1 == kHighestDigits.size();
        if (key.Key == CarriageReturn && at_an_end) return TTT1;
        if (key.Key == BackSpaceKey && !digits.empty()) {
            digits.pop_back();
        } else if (key.Letter() >= '0' && key.Letter() <= kHighestDigits[digits.size()]) {
            Write(key.Ch);
            digits += key.Ch;
        } else {
            Bell();
        }
    }
    // Four digits are certain here, and stoi reads them in base ten despite a leading zero: "0905"
    // becomes 905.
    return std::stoi(digits);
}

int EditYear(int YR) {
    const int typed = WholeNumberCheck(kYear, YR % 100);
    // With 2094 held, leaving 94 in place keeps 2094, where the sum below would give 1994.
    if (typed == YR % 100) return YR;  // the clock's year may lie beyond those that can be typed
    const int year = kFirstYear / 100 * 100 + typed;
    // 94 gives 1994, while 05 gives 1905, which lies before 1980 and becomes 2005.
    return year < kFirstYear ? year + 100 : year;
}

DateRange Edited(DateRange range) {
    CursorSmall();
    TextColor(Yellow);
    EditDates(range);
    range.TTT1 = EditStartTime(range.TTT1);
    ShowStartTime(range.TTT1);
    range.YR = EditYear(range.YR);
    return range;
}

}  // namespace

std::optional<DateRange> Day_Data(const filedata& setup, const std::optional<Station>& dx,
                                  const std::optional<DateRange>& last,
                                  const std::function<void()>& StepPrinter) {
    const DateRange offered = last.value_or(Today());
    ShowForm(setup, dx, offered);
    while (true) {
        switch (InKey().Key) {
            case EscapeKey: return std::nullopt;
            case CarriageReturn: return offered;
            case HomeKey: return Edited(offered);
            case F10:
                // The setup is only read here, so StepPrinter must change the very object that
                // `setup` refers to, or the box redrawn next would show the old state.
                StepPrinter();
                ShowPrinter(setup.PP);
                break;
            default: break;
        }
    }
}

}  // namespace zuv::planner
