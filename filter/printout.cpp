/*
 * Turns a design into lines of text and sends them to the printer in order. `LinesOf` builds the
 * whole report first, so `PrintDesign` only has to pass on finished lines and watch for a refusal.
 */
#include "filter/printout.h"

#include <algorithm>
#include <vector>

#include "filter/wording.h"
#include "platform/printer.h"

namespace zuv::filter {
namespace {

// The filter is the same from either end, so `EndSpacing` and `Spacing12` are each printed twice.
std::vector<std::string> LinesOf(const Design& design) {
    const std::string rule(47, '-');
    std::vector<std::string> lines = {
        "",
        rule,
        "",
        "Four Pole Interdigital Filter Design (BRELK)",
        "",
        "Inside Box  to Resonator 1 = " + Millimetres(design.EndSpacing),
        "Resonator 1 to Resonator 2 = " + Millimetres(design.Spacing12),
        "Resonator 2 to Resonator 3 = " + Millimetres(design.Spacing23),
        "Resonator 3 to Resonator 4 = " + Millimetres(design.Spacing12),
        "Resonator 4 to Inside Box  = " + Millimetres(design.EndSpacing),
        "",
        "Rod Length    = " + Millimetres(design.RodLength),
        "Rod Diameter  = " + Millimetres(design.RodDiameter),
        "",
        "Depth of Box               = " + Millimetres(design.BoxDepth),
        "Total Inside Width of Box  = " + Millimetres(design.BoxWidth),
        "Total Inside Length of Box = " + Millimetres(design.BoxLength),
        "Input/Output Tap (50 ohms) = " + Millimetres(design.TapHeight),
        "",
        "Fractional Bandwidth = " + Ratio(design.FractionalBandwidth),
        "Shape factor         = " + Ratio(design.ShapeFactor),
        "",
    };
    // A design without a verdict gets no line here, and the report closes straight after the
    // ratios.
    if (const std::optional<Verdict> verdict = VerdictOn(design)) {
        lines.emplace_back(VerdictText(*verdict, Medium::Paper));
    }
    lines.insert(lines.end(), {"", rule});
    return lines;
}

}  // namespace

bool PrintDesign(const Design& design) {
    OpenPrinter();
    // Stops at the first line that `PrintLine` refuses; the lines after it are not sent.
    return std::ranges::all_of(LinesOf(design), PrintLine);
}

}  // namespace zuv::filter
