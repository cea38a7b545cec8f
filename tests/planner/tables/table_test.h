#pragma once

#include <string>
#include <vector>

#include "astro/setup/sky_temperature_file.h"
#include "console/write.h"
#include "planner/tables/tables.h"
#include "platform/printer.h"
#include "tests/support/machine_test.h"

namespace zuv::test {

/// A station in northern Italy on 432 MHz, a partner in New England, a sky of 65 K and a printer.
class TableTest : public MachineTest {
protected:
    using Table = void (*)(planner::filedata&, const planner::DxStation&, planner::TableMemory&);
    using Lines = std::vector<std::string>;

    TableTest() {
        dx.Select({"YY2YY", "Dxtown", -5, {42, 21, 0, 'N', 71, 4, 0, 'W'}});
        SetSky(65);
    }

    static void SetSky(Real kelvin) {
        SkyTable sky;
        sky.fill({0, kelvin, kelvin});
        Spill(kSkyFile, EncodeSkyTable(sky));
    }

    void UseA4() {
        setup.PP = planner::Paper::A4;
        setup.page = {.PageLength = 70, .TopMargin = 1, .BottomMargin = 1};
    }

    /// Up to the date form, with fresh paper in the printer.
    void Open(Table table) {
        Spill("LPT1", "");
        Start([this, table] { table(setup, dx, memory); });
    }

    /// Up to the first pause or the end of the range.
    void Tabulate(Table table, const planner::DateRange& range = {1, 1, 6, 6, 0, 1994}) {
        memory.last_range = range;
        Open(table);
        Press(CarriageReturn);
    }

    /// The lines that follow the zero byte of the printer test.
    static Lines Printed() {
        const std::string paper = Slurp("LPT1");
        EXPECT_EQ(paper.find('\0'), 0U);
        Lines lines;
        for (std::size_t at = 1; at < paper.size();) {
            const std::size_t end = std::min(paper.find(kLineEnd, at), paper.size());
            lines.push_back(ToUtf8(paper.substr(at, end - at)));
            at = end + kLineEnd.size();
        }
        return lines;
    }

    planner::filedata setup{
        .home = {"XX1XX", "Hometown", 1, {45, 30, 0, 'N', 10, 15, 0, 'E'}}, .BW = 10, .DT = 30};
    planner::DxStation dx;
    planner::TableMemory memory;
};

}  // namespace zuv::test
