/*
 * Sets up the state that the whole program shares, shows the titles and runs the menu bar. The
 * menus hold references to these locals, so they must all live until StartMenu returns.
 */
#include "planner/planner.h"

#include "console/window.h"
#include "planner/menus/calculation_menu.h"
#include "planner/menus/dx_locations_menu.h"
#include "planner/menus/general_setup_menu.h"
#include "planner/menus/menu_bar.h"
#include "planner/titles/titles.h"

namespace zuv::planner {

void RunPlanner() {
    filedata setup = HOMEDATA();
    StationDatabase database;
    ReadMembers(database);
    DxStation dx;
    Source source = Source::Moon;
    // Copies the page just read from the set-up, before any menu can change setup.page.
    TableMemory tables{.user_page = setup.page};

    Intro();
    Heading();

    MenuBar bar = DefineBarMenu();
    MenuType calculations = DefineCalculationMenu(setup, source, dx, database, tables);
    GeneralSetupMenu general_setup(bar, setup, dx, source, tables.user_page);
    DxLocationsMenu dx_locations(bar, general_setup, database, dx, setup);
    // The items come last because the menus need the bar to exist first, and the items need the
    // menus.
    bar.menu.Item = {
        {"Calculations", [&] { GeneralMenuProc(calculations, bar.keys); }},
        {"DX Locations", [&] { dx_locations.Open(); }},
        {"General Setup", [&] { general_setup.Open(); }},
    };
    DefineMainScreen();
    StartMenu(bar);
}

}  // namespace zuv::planner
