/*
 * Builds a menu in which each item pairs a label with a call into one calculation.
 */
#include "planner/menus/calculation_menu.h"

#include "planner/calculators/budget_calculator.h"
#include "planner/calculators/y_factor_calculator.h"
#include "planner/track.h"

namespace zuv::planner {

MenuType DefineCalculationMenu(filedata& setup, Source& source, DxStation& dx,
                               StationDatabase& database, TableMemory& tables) {
    // Capturing a reference parameter with [&] binds to the caller's object, so the items stay
    // valid after this returns; a local or by-value parameter captured this way would dangle.
    std::vector<MenuItem> items = {
        {"Real Time Track", [&] { Track(setup, source, dx, database); }},
        {"Moon Position", [&] { Home_Moon_Calc(setup, dx, tables); }},
        {"Common ZUV Windows", [&] { Home_DX_Calc(setup, dx, tables); }},
        {"Sun Position", [&] { Home_Sun_Calc(setup, dx, tables); }},
        {"Noise Source Position", [&] { Home_Noise_Calc(setup, dx, tables); }},
        {"ZUV Budget Calculator", [&] { ZUV_Calc(setup); }},
        {"Y Factor Calculator", [&] { YNoise(setup); }},
    };
    return {std::move(items), {5, 8, 27, 14}};
}

}  // namespace zuv::planner
