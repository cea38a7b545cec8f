/*
 * Turns stations, dates and readings into texts and cells of set widths, so that the tables agree
 * in form. Texts from a station pass through Printable, and angles are also fitted to their
 * longest regular form.
 */
#include "planner/tables/texts.h"

#include <algorithm>

#include "astro/calendar.h"
#include "astro/live/readings.h"
#include "console/write.h"
#include "real/text.h"

namespace zuv::planner {
namespace {

/// Control characters would move the cursor or the paper.
std::string Printable(std::string text) {
    // The code is taken as unsigned because a signed char would make codes above 127 negative, and
    // they would be blanked as control characters.
    const auto is_control = [](unsigned char code) { return code < ' '; };
    std::replace_if(text.begin(), text.end(), is_control, ' ');
    return text;
}

std::string AngleText(int degrees, int minutes, int seconds, char letter, int room) {
    return Fitted(
        Printable(Join(Whole(degrees), ':', Whole(minutes), ':', Whole(seconds), ' ', letter)),
        room);
}

}  // namespace

StationTexts TextsOf(const Station& station) {
    const Coordinates& at = station.position;
    return {Printable(station.CALL), Printable(station.QTH),
            AngleText(at.LAD, at.LAM, at.Lase, at.LAS, Length("89:59:59 N")),
            AngleText(at.LOD, at.LOM, at.Lose, at.LOS, Length("179:59:59 E"))};
}

std::string DateText(Real DN) {
    const auto [DY, MN, YR] = Day_Number_to_Date(DN);
    return Join(Day_of_Week(DN), ' ', Fixed(DY, 2, 0), '/', Fixed(MN, 2, 0), '/', Fixed(YR, 4, 0));
}

// The sign of BAND is dropped: -432000000 gives " 432".
std::string MegahertzText(Real BAND) { return Fixed(Abs(BAND) / 1000000, 4, 0); }

std::string BeamWidthText(Real BW) { return Fitted(Fixed(BW, 2, 1), Length("360.0")); }

Cell UtcCell(Real GM) { return {Hours_Decimal_to_Hours_and_Minutes(GM).hhmm}; }

Cell LocalTimeCell(Real GM, Real GMT, Season season) {
    // The mark of one character and the four of the time fill the five of "Local"; only the mark
    // is highlighted.
    const auto [day_mark, hhmm] = Hours_Decimal_to_Hours_and_Minutes(GM, GMT, season);
    return {.text = day_mark + hhmm, .highlighted = 1};
}

Cell AngleCell(Real angle, int width, int decimals) { return {Fixed(FNA(angle), width, decimals)}; }

Cell DopplerCell(Real hertz) { return {DopplerText(hertz)}; }

// The echo weakens with the fourth power of the distance: 1 gives 0 dB and 1.05 gives about -0.85.
// RO must be above zero.
Real PathGain(Real RO) { return -10 * Log10(RO * RO * RO * RO); }

Cell PathLossCell(Real gain, int decimals) {
    constexpr Real kGainAtPerigee = 1.03;
    constexpr Real kNegativeZero = -0.00000001;
    // A gain of 1.2 would leave +0.17; the limit makes it print as -0.00.
    return {Fixed(std::min(gain - kGainAtPerigee, kNegativeZero), 4, decimals)};
}

std::string Spaced(std::span<const Cell> cells) {
    std::string line;
    for (const Cell& cell : cells) {
        if (!line.empty()) line += ' ';
        line += cell.text;
    }
    return line;
}

}  // namespace zuv::planner
