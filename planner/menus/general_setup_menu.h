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

    /// Builds it from the settings as they are now, with item `MenuSelect` selected.
    void Define(int MenuSelect);

private:
    /// What the pull-down is opened over again, once an item's work is done.
    enum class Backdrop { AsLeft, Bar };

    MenuItem Item(std::string label, std::function<void()> work,
                  Backdrop backdrop = Backdrop::AsLeft);
    std::vector<MenuItem> Items();
    void ChangePrinter();

    const MenuBar& bar_;
    filedata& setup_;
    DxStation& dx_;
    Source& source_;
    PageLayout user_page_;
    MenuType menu_;
};

}  // namespace zuv::planner
