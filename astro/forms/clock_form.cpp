/*
 * Runs a loop that draws the clock line, waits for a key or the next second, and acts on the key.
 * Arrows move the selected field, while plus and minus change the machine's clock at once, so
 * there is nothing to confirm and Esc undoes nothing. The selection is the only state kept between
 * passes; the time is read afresh each time.
 */
#include "astro/forms/clock_form.h"

#include "astro/setup/settings.h"
#include "console/clock_line.h"
#include "console/keys.h"
#include "console/screen.h"
#include "console/write.h"

namespace zuv {
namespace {

// The order matters: it indexes the table in StretchOf and bounds the movement of the arrows.
enum class Field { Hour, Minute, Second, Day, Month, Year };

/// A stretch of the clock line: "0905:07 03 March 1994".
struct Stretch {
    int offset;
    int length;
};

// The year's place depends on the length of the month's name: with five letters, as in March, it
// starts at 12 + 5 = 17.
Stretch StretchOf(Field field, const DateTime& time) {
    const int month = Length(ScreenDate(time.month));
    const Stretch stretches[] = {{0, 2}, {2, 2}, {5, 2}, {8, 2}, {11, month}, {12 + month, 4}};
    return stretches[static_cast<int>(field)];
}

void ShowClock(const DateTime& time, Field selected, Colour fg, Colour bg) {
    const ClockLine line = ClockLineFor(time);
    const Stretch field = StretchOf(selected, time);
    // The line varies in length with the month, so a shorter one would leave the ends of a longer
    // one standing.
    XYstring(10, kClockRow, Blanks(44), Yellow);
    XYstring(line.x, kClockRow, line.text, Yellow);
    XYstring(line.x + field.offset, kClockRow, line.text.substr(field.offset, field.length), fg,
             bg);
}

// Fit for single steps only, since it jumps to the far end instead of taking a remainder: 60
// seconds become 0, and -1 becomes 59.
int Wrapped(int value, int first, int last) {
    return value > last ? first : value < first ? last : value;
}

/// Only the hour carries, and the date that results need not exist.
DateTime Stepped(DateTime time, Field field, int step) {
    switch (field) {
        case Field::Hour: {
            const int hour = time.hour + step;
            time.hour = Wrapped(hour, 0, 23);
            // A difference means that the hour wrapped: 23 + 1 is 24, becomes 0, and moves the day
            // on by one.
            if (time.hour != hour) time.day += step;
            break;
        }
        case Field::Minute: time.minute = Wrapped(time.minute + step, 0, 59); break;
        case Field::Second: time.second = Wrapped(time.second + step, 0, 59); break;
        case Field::Day: time.day += step; break;
        case Field::Month: time.month = Wrapped(time.month + step, 1, 12); break;
        case Field::Year: time.year += step; break;
    }
    return time;
}

void StepClock(Field field, int step) {
    // Steps from the clock as it stands now, not from the time last drawn, which may be nearly a
    // second old.
    const DateTime time = Stepped(Now(), field, step);
    SetTime(time.hour, time.minute, time.second, time.hundredths);
    SetDate(time.year, time.month, time.day);
}

}  // namespace

void TimeAdjust(Colour fg, Colour bg) {
    TextColor(Yellow);
    CursorOff();
    Field selected = Field::Hour;
    while (true) {
        // Asked first, so that a second which begins while the line is drawn is not slept through.
        const Duration rest_of_second = UntilNextSecond();
        ShowClock(Now(), selected, fg, bg);
        // Without a key the loop only redraws; InKey is called once one is waiting, so it does not
        // hold up the display.
        if (!WaitForKey(rest_of_second)) continue;
        switch (InKey().Key) {
            case EscapeKey: return;
            case RightArrow: selected = Next(selected, Field::Hour, Field::Year); break;
            case LeftArrow: selected = Previous(selected, Field::Hour, Field::Year); break;
            case PlusKey: StepClock(selected, 1); break;
            case MinusKey: StepClock(selected, -1); break;
            default: break;
        }
    }
}

}  // namespace zuv
