#pragma once

#include <optional>
#include <string>

#include "astro/setup/planner_setup.h"
#include "planner/database/station_list.h"
#include "planner/dx_station.h"

namespace zuv::planner {

/// The question at which a call or a record number is typed. Beside Esc, two keys end it with an
/// errand of their own: F3 takes a locator for the DX station, and F4 reads the set-up file again.
class StationPrompt {
public:
    /// In the box there is no list until PgUp or PgDn asks for it.
    enum class Place { UnderList, InBox };

    StationPrompt(StationDatabase& database, DxStation& dx, filedata& setup, Purpose purpose,
                  Place place = Place::UnderList)
        : database_(database), dx_(dx), setup_(setup), purpose_(purpose), place_(place) {}

    /// Asks once. The answer is in capitals; there is none when a key ended the question.
    std::optional<std::string> PageSelect();

    /// Asks until the answer names a station; null when a key ended the question.
    const Member* SelectStation();

private:
    /// Draws the question and leaves the cursor behind what has been typed.
    void Show(std::string_view S) const;
    void EnterLocator() const;

    StationDatabase& database_;
    DxStation& dx_;
    filedata& setup_;
    Purpose purpose_;
    Place place_;
    std::string_view box_field_ = " .......... ";  ///< before anything is typed into it
};

}  // namespace zuv::planner
