/*
 * Lets the user pick a target from two pages of nine in the side column. The page is turned in the
 * selection itself, so a later visit can open on the page where this one ended.
 */
#include "tracker/graph/target_panel.h"

#include <array>

#include "platform/graphics/text.h"
#include "tracker/graph/side_column.h"

namespace zuv::tracker {
namespace {

constexpr int kTargetsOnPage = 9;
constexpr int kRules[] = {11, 35, 60, 85, 110, 135, 160, 185, 210, 235, 260};
constexpr Rect kTargetName{0, 280, 200, 300};

void DrawPanel(PanelPage page) {
    const int first = static_cast<int>(page == PanelPage::First ? Source::Moon : Source::P1641);
    // A ColumnEntry only views its key text, so the labels must live here until PaintSideColumn
    // has drawn them.
    std::array<std::string, kTargetsOnPage> keys;
    std::vector<ColumnEntry> entries{{.y = 6, .key = "Source", .key_colour = Yellow}};
    for (int i = 0; i < kTargetsOnPage; ++i) {
        // Relies on nine consecutive Source values from Moon, and nine from P1641.
        const TargetEntry& target = EntryOf(static_cast<Source>(first + i));
        keys[i] = KeyLabel(target);
        entries.push_back({18 + 25 * i, keys[i], target.panel_label, target.colour});
    }
    PaintSideColumn({584, 0, 639, 283}, entries, kRules);
    DrawText({609, 243}, Anchor::Centre, "[Tab]", White);
    DrawText({609, 253}, Anchor::Centre, "More", Yellow);
    DrawText({609, 268}, Anchor::Centre, "[Esc]", LightGrey);
    DrawText({609, 278}, Anchor::Centre, "Menu", Yellow);
}

KeyType BrowseUntilChoice(PanelPage& page) {
    while (true) {
        DrawPanel(page);
        const KeyType key = InKey().Key;
        if (key == TabKey) {
            page = Next(page, PanelPage::First, PanelPage::Second);
        } else if (EndsSelection(key)) {
            return key;
        }
    }
}

}  // namespace

void SourcePanel(TargetSelection& selection) {
    const std::optional<Source> chosen = TargetOfKey(BrowseUntilChoice(selection.SourceMenu));
    // A key that stands for no target, or for a user target, leaves the selection as it was.
    if (chosen && !IsUserTarget(*chosen)) selection.Select(*chosen);
    ClearSideColumn();
    ClearArea(kTargetName);
}

}  // namespace zuv::tracker
