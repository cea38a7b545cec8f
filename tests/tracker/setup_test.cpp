/*
 * Checks the tracker's setup record against its layout on disk, and the functions that load, save
 * and adjust it. The central tool is a record whose bytes are numbered by position: a field
 * decoded from the wrong place shows the wrong number, and encoding the decoded setup must give
 * the same bytes back. Out-of-range values therefore have to pass through a load and a save
 * unchanged, with the high byte of the port as the exception.
 */
#include "tracker/setup.h"

#include <numeric>

#include "tests/support/machine_test.h"

namespace zuv::tracker {
namespace {

using namespace test;
using TrackerSetup = MachineTest;

/// A record in which every byte is its own offset, but for the lengths of the two texts and the
/// high byte of the port, which a saved record always holds as 0.
Bytes NumberedRecord() {
    Bytes record(kSetupSize);
    std::iota(record.begin(), record.end(), 0);
    // The texts carry their length in front, so the numbers here would be read as lengths. Full
    // lengths keep all the characters through decoding and encoding.
    record[0] = kQthLength;
    record[16] = kCallLength;
    record[85] = 0;
    return record;
}

TEST_F(TrackerSetup, HasEveryFieldAtItsOffset) {
    const filedata setup = DecodeSetup(NumberedRecord());
    const Coordinates& at = setup.home.position;
    const AxisSetup& az = setup.az;
    const AxisSetup& el = setup.el;
    struct Field {
        std::string_view name;
        int offset;
        int found;  ///< a real's exponent byte, an integer's low byte
    };
    // An integer takes two bytes, and its low one equals its offset. DriveUpdate at 86 reads 86 +
    // 87 * 256 = 22358, and masking leaves 86.
    const auto low = [](auto field) { return static_cast<int>(field) & 0xFF; };
    // A real takes six bytes with the exponent first, so encoding it again and taking byte 0 gives
    // the offset it was read from.
    const auto exponent = [](Real field) { return static_cast<int>(Encode(field)[0]); };
    const Field fields[] = {
        {"QTH", 1, setup.home.QTH[0]},
        {"CALL", 17, setup.home.CALL[0]},
        {"LAS", 25, at.LAS},
        {"LOS", 26, at.LOS},
        {"ComputerTime", 27, setup.ComputerTime},
        {"GMT", 28, exponent(setup.home.GMT)},
        {"LAD", 34, low(at.LAD)},
        {"LAM", 36, low(at.LAM)},
        {"LOD", 38, low(at.LOD)},
        {"LOM", 40, low(at.LOM)},
        {"Lase", 42, low(at.Lase)},
        {"Lose", 44, low(at.Lose)},
        {"MinElev", 46, low(setup.MinElev)},
        {"Tx", 48, low(setup.schedule.Tx)},
        {"Sequence", 50, low(setup.schedule.Sequence)},
        {"SoundKey", 52, low(setup.schedule.SoundKey)},
        {"Az0v", 54, low(az.At0v)},
        {"El0v", 56, low(el.At0v)},
        {"Az5v", 58, low(az.At5v)},
        {"El5v", 60, low(el.At5v)},
        {"DigAnalog", 62, low(setup.DigAnalog)},
        {"Summer_Winter", 64, low(setup.Summer_Winter)},
        {"FBand", 66, low(setup.FBand)},
        {"Local_UTC", 68, low(setup.Local_UTC)},
        {"Period", 70, low(setup.schedule.Period)},
        {"ParkAz", 72, low(az.Park)},
        {"ParkEl", 74, low(el.Park)},
        {"EndStopAz1", 76, low(az.EndStop1)},
        {"EndStopAz2", 78, low(az.EndStop2)},
        {"EndStopEl1", 80, low(el.EndStop1)},
        {"EndStopEl2", 82, low(el.EndStop2)},
        {"ComPort", 84, low(setup.ComPort)},
        {"DriveUpdate", 86, low(setup.DriveUpdate)},
        {"AntennaeMount", 88, low(setup.AntennaeMount)},
        {"AzMotorRunOn", 90, low(az.MotorRunOn)},
        {"ElMotorRunOn", 92, low(el.MotorRunOn)},
        {"PulsesPerDegree", 94, exponent(az.PulsesPerDegree)},
        {"PulsesElPerDegree", 100, exponent(el.PulsesPerDegree)},
        {"ParkAzTemp", 106, exponent(az.ParkTemp)},
        {"ParkElTemp", 112, exponent(el.ParkTemp)},
        {"AzXFac", 118, low(az.XFac)},
        {"ElXFac", 120, low(el.XFac)},
        {"MotorWindowDegrees", 122, low(setup.MotorWindowDegrees)},
        {"MotorSpeed", 124, low(setup.MotorSpeed)},
    };
    for (const Field& field : fields) {
        EXPECT_EQ(field.found, field.offset) << field.name;
    }
    EXPECT_EQ(setup.schedule.Tx, static_cast<Turn>(48 | 49 << 8)) << "integers are little-endian";
    // Covers the bytes that the table does not name, such as the high halves of integers and the
    // rest of each real.
    EXPECT_EQ(EncodeSetup(setup), NumberedRecord());
}

TEST_F(TrackerSetup, FieldsThatNothingUsesSurviveALoadAndASave) {
    Spill(kSetupFile, NumberedRecord());
    HomeSave(HOMEDATA());
    EXPECT_EQ(SlurpBytes(kSetupFile), NumberedRecord());
}

TEST_F(TrackerSetup, ThePortIsAByteStoredAsAnInteger) {
    Bytes record = NumberedRecord();
    // As an integer this is 2 + 1 * 256 = 258. Decoding looks at the low byte alone, and 2 is Com3
    // because the ports count from 0; encoding then writes the high byte as 0.
    record[84] = 2;
    record[85] = 1;
    const filedata setup = DecodeSetup(record);
    EXPECT_EQ(setup.ComPort, Port::Com3);
    record[85] = 0;
    EXPECT_EQ(EncodeSetup(setup), record);
}

TEST_F(TrackerSetup, TheBandAndTheSeasonFollowTheFileUntilItNamesNeither) {
    filedata stored{.Summer_Winter = Season::Summer, .FBand = Band::MHz10000};
    Spill(kSetupFile, EncodeSetup(stored));
    filedata setup = HOMEDATA();
    EXPECT_EQ(setup.BAND, -10300e6) << "the band called 10000 MHz is worked at 10300";
    EXPECT_EQ(setup.TIME, "Summer");

    // Neither value names a season or a band. This HOMEDATA() loads into the setup already in use,
    // so BAND and TIME keep what the file before had given them.
    stored.Summer_Winter = static_cast<Season>(2);
    stored.FBand = static_cast<Band>(0);
    Spill(kSetupFile, EncodeSetup(stored));
    HOMEDATA(setup);
    EXPECT_EQ(setup.BAND, -10300e6);
    EXPECT_EQ(setup.TIME, "Summer");

    setup.Local_UTC = ClockMode::Utc;
    // The change from UTC to local time also works out TIME anew, which ends the "Summer" left
    // over from the first file.
    ComputerChange(setup);
    EXPECT_EQ(setup.Local_UTC, ClockMode::Local);
    EXPECT_EQ(setup.TIME, "Winter");
}

}  // namespace
}  // namespace zuv::tracker
