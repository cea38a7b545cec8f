/*
 * Checks that the table of sky temperatures survives the way into a file and back, and that a
 * missing or short file ends the program.
 */
#include "astro/setup/sky_temperature_file.h"

#include "tests/support/machine_test.h"

namespace zuv::test {
namespace {

using SkyFile = MachineTest;

/// Every row different, from 1 h, 300 K and 30 K on.
SkyTable CountingTable() {
    SkyTable table;
    for (int i = 0; SkyRow & row : table) {
        row = {1 + i * Real(0.5), 300 + i, 30 + i};
        ++i;
    }
    return table;
}

TEST_F(SkyFile, IsReadFromItsStartRowByRow) {
    Bytes bytes = EncodeSkyTable(CountingTable());
    // A row is three numbers of six bytes, so 900 bytes hold 50 rows.
    ASSERT_EQ(bytes.size(), 900U);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 18),
              Bytes({0x81, 0, 0, 0, 0, 0, 0x89, 0, 0, 0, 0, 0x16, 0x85, 0, 0, 0, 0, 0x70}));
    // Whatever follows the first 900 bytes must be ignored, and the file is found under a name in
    // small letters too.
    bytes.resize(2000, 0xFF);
    Spill("zuv1.dat", bytes);
    EXPECT_EQ(Noise_Data(), CountingTable());
}

TEST_F(SkyFile, MissingOrShortItEndsTheProgram) {
    Start(Noise_Data);
    EXPECT_EQ(front.failure, "File ZUV1.DAT not found on Disk !!");
    Spill("ZUV1.DAT", Bytes(899));
    Start(Noise_Data);
    EXPECT_EQ(front.failure, "File ZUV1.DAT is Faulty !!");
}

}  // namespace
}  // namespace zuv::test
