#pragma once

#include "astro/setup/planner_setup.h"
#include "astro/sources.h"
#include "console/menu.h"
#include "planner/dx_station.h"

namespace zuv::planner {

/// The General Setup pull-down, whose labels show the settings.
class GeneralSetupMenu {
public:
    /// `user_page` is the page that the user-defined paper starts from.
    GeneralSetupMenu(const MenuBar& bar, filedata& setup, DxStation& dx, Source& source,
                     const PageLayout& user_page)
        : bar_(bar), setup_(setup), dx_(dx), source_(source), user_page_(user_page) {}

    /// Runs it until Esc.
    void Open();

    /// It next opens on this item.
    void Preselect(int MenuSelect) { menu_.MenuSelection = MenuSelect; }

private:
    /// What the pull-down is opened over again, once an item's work is done.
    enum class Backdrop { AsLeft, Bar };

    MenuItem Item(std::string label, std::function<void()> work,
                  Backdrop backdrop = Backdrop::AsLeft);
    MenuItems Items();
    void ChangePrinter();

    const MenuBar& bar_;
    filedata& setup_;
    DxStation& dx_;
    Source& source_;
    PageLayout user_page_;
    MenuType menu_{.area = {41, 8, 75, 21}};
};

}  // namespace zuv::planner
