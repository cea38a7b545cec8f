#pragma once

#include <optional>
#include <string_view>

#include "astro/station.h"

namespace zuv::planner {

/// An entry with nothing in it; even its hemisphere letters have yet to be typed.
inline Station BlankEntry() { return {.position = {.LAS = '-', .LOS = '-'}}; }

/// The other station of a contact. Its name and its position only ever change together.
struct DxStation {
    std::optional<Station> station;  ///< none until one has been chosen
    /// The station form and the distance calculator open on it. Closing the calculator clears
    /// this, and the tables and displays go on using the station.
    bool DXSelected = false;
    /// What Enter alone gives in the database's forms: each field as last selected or typed.
    Station TempDX = BlankEntry();

    void Select(const Station& chosen) {
        station = TempDX = chosen;
        DXSelected = true;
    }

    std::string_view DXCALL() const { return station ? std::string_view(station->CALL) : kNoCall; }
};

}  // namespace zuv::planner
