/*
 * Lists the function keys in the side column, one page for each modifier. GraphicHelpDesignations
 * picks the entries and the rules that fit them, and Paint adds the keys common to the pages
 * before it hands them on for drawing. The texts are separate from the key table of Graph Track,
 * so a change to a command there needs a change here as well.
 */
#include "tracker/graph/help_pages.h"

#include <vector>

#include "platform/code_page.h"
#include "tracker/graph/side_column.h"

namespace zuv::tracker {
namespace {

constexpr Rect kFrame{585, 0, 639, 273};
// Shared by the Ctrl and Alt pages. Entries that belong together have to stay between two
// neighbouring rules, as the heading from 115 to 135 does between 95 and 147.
constexpr int kUnevenRules[] = {25, 61, 95, 147, 180, 215, 250};

void Paint(std::vector<ColumnEntry> entries, std::span<const int> rules) {
    entries.push_back({8, "[F1]", "Help", Yellow, LightGrey});
    entries.push_back({258, "[Esc]", "Menu", Yellow, LightGrey});
    PaintSideColumn(kFrame, entries, rules);
}

// Rows are 25 apart, from 33 to 233, which leaves 8 and 258 for the entries that Paint adds.
std::vector<ColumnEntry> PlainKeys(bool polar) {
    return {
        {33, "[F2]", "Source"},
        {58, "[F3]", "Auto"},
        {83, "[F4]", "Park"},
        {108, "[F5]", polar ? "PosGHA" : "PosAz"},
        {133, "[F6]", polar ? "PosDec" : "PosEl"},
        {158, "[F7]", "Clear"},
        {183, "[F8]", "±°"_cp},
        {208, "[F9]", "Rx 10s"},
        {233, "[F10]", "Store"},
    };
}

std::vector<ColumnEntry> ShiftKeys(bool polar) {
    return {
        {33, "↑[F2]"_cp, "DSP"},
        {58, "↑[F3]"_cp, "Echo"},
        {83, "↑[F4]"_cp, "→Ind"_cp},
        {108, "↑[F5]"_cp, polar ? "PlotGHA" : "PlotAz"},
        {133, "↑[F6]"_cp, polar ? "PlotDec" : "PlotEl"},
        {158, "↑[F7]"_cp, "AGain"},
        {183, "↑[F8]"_cp, "Scale"},
        {208, "↑[F9]"_cp, "Rx 50s"},
        {233, "↑[F10]"_cp, "Load"},
    };
}

// clang-format off
std::vector<ColumnEntry> CtrlKeys() {
    return {
        {33, "Ctrl"},  {43, "[F2]", "Update"},
        {190, "Ctrl"}, {200, "[F8]", "Cal"},
        {223, "Ctrl"}, {233, "[F10]", "Erase"},
    };
}

std::vector<ColumnEntry> AltKeys() {
    return {
        {33, "Alt"},  {43, "[F2]", "Scan"},
        {115, "Non"}, {125, "Linear"}, {135, "Plot"},
        {155, "Alt"}, {165, "[F5]", "PlotAz"},
        {190, "Alt"}, {200, "[F6]", "PlotEl"},
        {223, "Alt"}, {233, "[F10]", "Print"},
    };
}
// clang-format on

}  // namespace

void GraphicHelpDesignations(HelpPage page, Mount mount) {
    const bool polar = mount == Mount::Polar;
    switch (page) {
        case HelpPage::Plain: return Paint(PlainKeys(polar), kEvenRules);
        case HelpPage::Shift: return Paint(ShiftKeys(polar), kEvenRules);
        case HelpPage::Ctrl: return Paint(CtrlKeys(), kUnevenRules);
        case HelpPage::Alt: return Paint(AltKeys(), kUnevenRules);
    }
}

}  // namespace zuv::tracker
