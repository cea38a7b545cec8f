#include "planner/menus/dx_locations_menu.h"

#include "console/write.h"
#include "planner/calculators/distance.h"
#include "planner/database/editing.h"
#include "planner/database/selection.h"

namespace zuv::planner {
namespace {

constexpr Rect kArea{20, 8, 57, 16};

}  // namespace

void DxLocationsMenu::Open() {
    // The real-time display and the station form change the two stations too.
    Define(menu_.MenuSelection);
    GeneralMenuProc(menu_, bar_.keys);
}

void DxLocationsMenu::Define(int MenuSelect) { menu_ = {Items(), kArea, MenuSelect}; }

MenuItem DxLocationsMenu::Item(std::string label, std::function<void()> work) {
    return {std::move(label), [this, work = std::move(work)] {
                work();
                Define(menu_.MenuSelection);
                general_setup_.Define(menu_.MenuSelection);
                UpDateBar(bar_);
            }};
}

std::vector<MenuItem> DxLocationsMenu::Items() {
    // A database that could not be read afresh can still be chosen from, but is never written back.
    // clang-format off
    return {
        Item("Select a DX   QTH from the Data Base",
             [this] { ReadMembers(database_); SelectDXforDX(database_, dx_, setup_); }),
        Item("Choose a Home QTH from the Data Base",
             [this] { ReadMembers(database_); SelectDXforHOME(database_, dx_, setup_); }),
        Item("Edit the User Area of the Data Base.",
             [this] { if (ReadMembers(database_)) ChangeRecords(database_, dx_, setup_); }),
        Item("Add a New QTH to the Data Base.",
             [this] { if (ReadMembers(database_)) AddRecords(database_, dx_); }),
        Item("Delete a User from the Data Base.",
             [this] { if (ReadMembers(database_)) DeleteRecords(database_, dx_, setup_); }),
        Item("Grid and Distance Calculator.",
             [this] { Distance(setup_.home, dx_); }),
        {"         Current Settings"},
        {Join("Home ... ", setup_.home.CALL, "      DX ... ", dx_.DXCALL())},
    };
    // clang-format on
}

}  // namespace zuv::planner
