/*
 * Runs a menu bar and its pull-downs. StartMenu repaints the bar for each keystroke and runs the
 * chosen item's procedure; GeneralMenuProc does the same for a pull-down, with the clock running
 * until a key comes. Selections count from 1, and the first MaxMenuLabels items are taken as the
 * selectable ones, so items without a procedure have to come last. Both loops repaint the whole
 * screen on each round, whatever a procedure has left there.
 */
#include "console/menu.h"

#include <algorithm>

#include "console/clock_line.h"
#include "console/write.h"

namespace zuv {
namespace {

constexpr Attribute bNorm(Yellow, Blue);
constexpr Attribute bCharHi(LightCyan, Blue);
constexpr Attribute bSelect(Yellow, Magenta);

constexpr int kBarRow = 4;
constexpr int kBarGap = 10;

void Yagi(int x, int y, std::string_view pictogram) {
    Write(x, y, LightGrey, pictogram);
    Write(x + 1, y + 1, White, pictogram);
}

/// Paints a label, whose first character is its hot letter.
void PaintLabel(screens& canvas, int x, int y, std::string_view label, bool selected) {
    for (int i = 0; i < Length(label); ++i) {
        const Attribute colours = selected ? bSelect : i == 0 ? bCharHi : bNorm;
        canvas.position[CellIndex(x + i, y)] = {label[i], colours};
    }
}

void MenuBox(screens& canvas, Rect area) {
    PaintFrame(canvas.position, Frame::Double, area.Grown(1), {LightGrey, Black});
}

void PaintMenLine(MenuType& menu, int item) {
    const Rect& area = menu.area;
    const int y = area.y1 + item - 1;
    const bool selected = item == menu.MenuSelection;
    std::fill_n(&menu.WScr->position[CellIndex(area.x1, y)], area.Width(),
                ScreenChars{0, selected ? bSelect : bNorm});
    if (item > std::ssize(menu.Item)) return;
    const std::string_view label = menu.Item[item - 1].ItemLabel;
    PaintLabel(*menu.WScr, area.x1 + 1, y, label.substr(0, area.Width() - 1), selected);
}

/// Shows the pull-down on its canvas; one without a canvas takes the screen as it is now.
void ShowMenu(MenuType& menu) {
    // Later rounds reuse the canvas, which brings back the screen behind the menu after a
    // procedure has drawn over it.
    if (!menu.WScr) {
        ReadScr(menu.WScr.emplace());
        MenuBox(*menu.WScr, menu.area);
    }
    for (int item = 1; item <= menu.area.Height(); ++item) {
        PaintMenLine(menu, item);
    }
    WriteScr(*menu.WScr);
}

void ShowClockUntilKey() {
    CursorOff();
    TextBackground(Black);
    do {
        const ClockLine line = ClockLineFor(Now());
        Write(line.x, kClockRow, Yellow, line.text);
    } while (!WaitForKey(UntilNextSecond()));
}

// A key without a code in `keys` repeats the code of the one before: after DownArrow it moves down
// again.
Keystroke ReadMenuKey(MenuType& menu, KeySet keys) {
    const Keystroke stroke = InKey(keys, menu.Key);
    menu.Key = stroke.Key;
    return stroke;
}

void MoveSelection(MenuType& menu, int step) {
    const int count = menu.MaxMenuLabels();
    // Adding `count` keeps the remainder from going negative: up from 1 of 6 gives (1 - 1 - 1 + 6)
    // % 6 + 1 = 6. The menu needs at least one selectable item.
    menu.MenuSelection = (menu.MenuSelection - 1 + step + count) % count + 1;
}

/// Selects the first item whose label begins with `letter`; false when there is none.
bool SelectByLetter(MenuType& menu, char letter) {
    for (int item = 1; item <= menu.MaxMenuLabels(); ++item) {
        // The letter comes in upper case, so a label has to begin with a capital to be found; of
        // two with the same letter the first wins.
        if (menu.Item[item - 1].ItemLabel.starts_with(letter)) {
            menu.MenuSelection = item;
            return true;
        }
    }
    return false;
}

void RunSelection(const MenuType& menu) {
    // A copy, since the procedure may replace the item that holds it.
    const std::function<void()> procedure = menu.Item[menu.MenuSelection - 1].NextProc;
    procedure();
}

Keystroke GetMenSelection(MenuType& menu, KeySet keys) {
    ShowMenu(menu);
    ShowClockUntilKey();
    const Keystroke stroke = ReadMenuKey(menu, keys);
    if (stroke.Key == DownArrow) MoveSelection(menu, +1);
    if (stroke.Key == UpArrow) MoveSelection(menu, -1);
    return stroke;
}

// Wraps each procedure so that it builds the items anew after its change. The wrappers refer to
// `menu` and `define`, and may run only while both exist.
void Relabel(MenuType& menu, const std::function<MenuItems()>& define) {
    // Without this a key with no code, coming after a change, could repeat the Enter that made it.
    menu.Key = NullKey;
    menu.Item = define();
    for (MenuItem& item : menu.Item) {
        // A wrapper here would make the item count as selectable.
        if (!item.NextProc) continue;
        item.NextProc = [&menu, &define, change = std::move(item.NextProc)] {
            change();
            Relabel(menu, define);
        };
    }
}

void RunBarUntilEscape(MenuBar& bar) {
    while (true) {
        CursorOff();
        UpDateBar(bar);
        const Keystroke stroke = ReadMenuKey(bar.menu, bar.keys);
        switch (stroke.Key) {
            case EscapeKey: return;
            case RightArrow: MoveSelection(bar.menu, +1); break;
            case LeftArrow: MoveSelection(bar.menu, -1); break;
            case CarriageReturn:
            case DownArrow: RunSelection(bar.menu); break;
            case TextKey:
                if (SelectByLetter(bar.menu, stroke.Letter())) {
                    // Shows the new selection first, since a pull-down takes its background from
                    // the screen.
                    UpDateBar(bar);
                    RunSelection(bar.menu);
                }
                break;
            case F1:
                if (bar.ShowVersion) bar.ShowVersion();
                break;
            default: break;
        }
    }
}

}  // namespace

int MenuType::MaxMenuLabels() const {
    return static_cast<int>(std::count_if(
        Item.begin(), Item.end(), [](const MenuItem& item) { return item.NextProc != nullptr; }));
}

void StartMenu(MenuBar& bar) {
    do {
        RunBarUntilEscape(bar);
        // Any answer but Y or y returns to the bar, whose next repaint covers the box.
        bar.DrawQuitBox();
    } while (InKey().Letter() != 'Y');
    CursorSmall();
    ClrScr();
}

void UpDateBar(const MenuBar& bar) {
    screens canvas;
    std::fill_n(&canvas.position[CellIndex(1, kBarRow)], kColumns, ScreenChars{0, bNorm});
    int x = 1;
    for (int item = 1; item <= bar.menu.MaxMenuLabels(); ++item) {
        const std::string& label = bar.menu.Item[item - 1].ItemLabel;
        // The first label starts at column 11; after one of 5 letters the next is at 11 + 5 + 10 =
        // 26.
        x += kBarGap;
        PaintLabel(canvas, x, kBarRow, label, item == bar.menu.MenuSelection);
        x += Length(label);
    }
    WriteScr(canvas);
    TextBackground(Black);
    YagiR(1, 1);
    YagiL(70, 1);
    bar.Decorate();
}

void GeneralMenuProc(MenuType& menu, KeySet keys) {
    // The screen may have changed since the menu was last open, so the old canvas is dropped.
    menu.WScr.reset();
    while (true) {
        const Keystroke stroke = GetMenSelection(menu, keys);
        if (stroke.Key == EscapeKey) return;
        if (stroke.Key == CarriageReturn ||
            (stroke.Key == TextKey && SelectByLetter(menu, stroke.Letter()))) {
            RunSelection(menu);
        }
    }
}

void RunSettingsMenu(MenuType& menu, KeySet keys, const std::function<MenuItems()>& define) {
    Relabel(menu, define);
    GeneralMenuProc(menu, keys);
}

void YagiR(int x, int y) { Yagi(x, y, "╞╬╪╪╪╪╪╪╪╡"_cp); }
void YagiL(int x, int y) { Yagi(x, y, "╞╪╪╪╪╪╪╪╬╡"_cp); }

}  // namespace zuv
