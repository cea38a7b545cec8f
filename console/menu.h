#pragma once

// The menu bar and its pull-downs. The engine owns no contents: each program fills the records.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/keys.h"
#include "console/screen.h"

namespace zuv {

struct MenuItem {
    std::string ItemLabel;
    std::function<void()> NextProc;  ///< none for an information line, which comes last
};

using MenuItems = std::vector<MenuItem>;

/// After an item's procedure a pull-down comes back over the screen that it was opened on, unless
/// the procedure has dropped the canvas `WScr`: then it opens afresh over what the screen shows.
struct MenuType {
    MenuItems Item;
    Rect area;              ///< of a pull-down's items; its frame lies one cell outside
    int MenuSelection = 1;  ///< counted from 1
    KeyType Key = NullKey;  ///< the last one read; a key without a code repeats it
    std::optional<screens> WScr;

    /// The number of items that can be selected.
    int MaxMenuLabels() const;
};

/// A program's bar, with what sets it apart from the other program's.
struct MenuBar {
    MenuType menu;
    KeySet keys = KeySet::Basic;
    std::function<void()> Decorate;     ///< writes the title and the key help
    std::function<void()> DrawQuitBox;  ///< asks `kQuitQuestion`
    std::function<void()> ShowVersion;  ///< on F1; may be absent
};

inline constexpr std::string_view kQuitQuestion = "Are you sure you wish to quit ? [Y]";

/// Runs the bar until the user confirms quitting.
void StartMenu(MenuBar& bar);

/// Repaints the whole screen as the bar screen.
void UpDateBar(const MenuBar& bar);

/// Opens a pull-down over the screen and runs it until Esc.
void GeneralMenuProc(MenuType& menu, KeySet keys);

/// The same for a pull-down whose labels show settings. `define` makes its items, at the start and
/// again after each one that is chosen, so that no label is ever behind its setting.
void RunSettingsMenu(MenuType& menu, KeySet keys, const std::function<MenuItems()>& define);

/// An antenna pictogram pointing right or left, with its white twin one cell below and aside.
void YagiR(int x, int y);
void YagiL(int x, int y);

}  // namespace zuv
