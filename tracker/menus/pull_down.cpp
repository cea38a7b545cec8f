/*
 * Wraps the action of each item so that the change comes first and the whole list is then defined
 * again. The wrappers refer to `menu` and `define`, which must last while the menu runs.
 */
#include "tracker/menus/pull_down.h"

namespace zuv::tracker {
namespace {

void Relabel(MenuType& menu, const std::function<MenuItems()>& define) {
    menu.Key = NullKey;
    menu.Item = define();
    for (MenuItem& item : menu.Item) {
        item.NextProc = [&menu, &define, change = std::move(item.NextProc)] {
            change();
            Relabel(menu, define);
        };
    }
}

}  // namespace

void RunSettingsMenu(MenuType& menu, const std::function<MenuItems()>& define) {
    Relabel(menu, define);
    GeneralMenuProc(menu, KeySet::Full);
}

}  // namespace zuv::tracker
