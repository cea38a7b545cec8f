// Turns the texts of data/ into the data files of a new installation. The limits are those of the
// programs' own editors.
//
//     make_starter_files DATA_FOLDER OUTPUT_FOLDER

#include <algorithm>
#include <iostream>
#include <set>
#include <stdexcept>

#include "astro/setup/planner_setup.h"
#include "astro/setup/sky_temperature_file.h"
#include "planner/database/member.h"
#include "real/text.h"
#include "tools/data_text.h"
#include "tracker/setup.h"

namespace zuv::tools {
namespace {

using Path = std::filesystem::path;

/// What the station list has room for in front of a name.
constexpr int kPrefixLength = 5;

// Counts the entries left after comments and empty lines are dropped. Callers rely on the exact
// count when they index the result.
std::vector<Line> ReadExactly(int count, const Path& path) {
    std::vector<Line> lines = ReadLines(path);
    if (std::ssize(lines) != count) {
        throw std::runtime_error(path.string() + ": " + std::to_string(lines.size()) +
                                 " entries in place of " + Whole(count));
    }
    return lines;
}

// The text is in code page 437, one byte to a character, so its size is the number of characters
// it fills.
std::string Fitting(const Line& line, std::string text, int length) {
    if (std::ssize(text) > length) line.Fail(text + " has over " + Whole(length) + " characters");
    return text;
}

// The parts are not negative; the letter tells the side, as in 52 30 0 N.
struct Angle {
    int degrees;
    int minutes;
    int seconds;
    char letter;
};

/// Decimal degrees and one of two letters.
Angle TakeAngle(Line& line, int most, std::string_view letters) {
    // Rounding the whole angle to seconds before splitting it lets a carry reach the degrees:
    // 51.99999 gives 187200 seconds and so 52 0 0, not 51 59 60.
    const int seconds = Round(line.TakeNumber(0, most) * 3600);
    const std::string letter = line.TakeWord();
    // The length has to be tested as well, since find would accept "NS" as a part of the letters.
    if (letter.size() != 1 || letters.find(letter) == std::string_view::npos) {
        line.Fail('"' + letter + "\" is neither " + letters[0] + " nor " + letters[1]);
    }
    return {seconds / 3600, seconds / 60 % 60, seconds % 60, letter[0]};
}

// Each statement eats from the front of the line, so their order is the order of the columns:
// call, latitude, longitude, offset, name. The name comes last because it takes all the rest and
// may hold blanks; that also leaves nothing for an end check.
Station TakeStation(Line& line, int call_length) {
    const std::string call = Fitting(line, line.TakeWord(), call_length);
    const Angle north = TakeAngle(line, 90, "NS");
    const Angle east = TakeAngle(line, 180, "EW");
    const Real offset = line.TakeNumber(-12, 14);
    return {call,
            Fitting(line, line.TakeRest(), kQthLength),
            offset,
            {north.degrees, north.minutes, north.seconds, north.letter, east.degrees, east.minutes,
             east.seconds, east.letter}};
}

// The caller has already taken the opening bracket. A heading becomes a member that is told apart
// by kHeadingCall in place of a call.
planner::Member TakeHeading(Line& line) {
    const std::string text = Fitting(line, line.TakeUpTo(']'), kQthLength);
    line.ExpectEnd();
    return {std::string(planner::kHeadingCall), text};
}

/// The list's prompt turns what is typed into capitals, and takes a number for a record's.
bool CanBeLookedUp(std::string_view prefix) {
    // In ASCII the slash stands right before 0, so the second range is the slash and the ten
    // digits. Small letters fail.
    const auto is_typed = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '/' && c <= '9'); };
    return std::ranges::all_of(prefix, is_typed) && !ParseWhole(prefix);
}

// Headings and stations share one list in the order of the file, and both count towards
// kMainBaseSize. Headings leave the loop early, so the call they have in common is not taken for a
// repeated prefix.
std::vector<planner::Member> ReadMainBase(const Path& path) {
    std::vector<planner::Member> members;
    std::set<std::string> prefixes;
    for (Line& line : ReadExactly(planner::kMainBaseSize, path)) {
        if (line.Take('[')) {
            members.push_back(TakeHeading(line));
            continue;
        }
        // The reference points into the vector and holds only until the next member is added, so
        // both checks must come before that.
        const std::string& prefix = members.emplace_back(TakeStation(line, kPrefixLength)).CALL;
        if (!CanBeLookedUp(prefix)) line.Fail(prefix + " cannot be typed as a prefix");
        if (!prefixes.insert(prefix).second) line.Fail(prefix + " is there twice");
    }
    return members;
}

SkyTable ReadSkyTable(const Path& path) {
    constexpr int kHottest = 9999;
    SkyTable table;
    std::vector<Line> lines = ReadExactly(table.size(), path);
    for (std::size_t i = 0; i < table.size(); ++i) {
        Line& line = lines[i];
        // A braced list is evaluated from left to right, which the order of the three columns
        // depends on. Passing the same calls as ordinary function arguments would not guarantee
        // it.
        table[i] = {line.TakeNumber(0, 25), line.TakeNumber(0, kHottest),
                    line.TakeNumber(0, kHottest)};
        line.ExpectEnd();
        // Equal neighbours are refused too, so H rises strictly through the table.
        if (i > 0 && table[i].H <= table[i - 1].H) line.Fail("the right ascensions must ascend");
    }
    return table;
}

// The planner and the tracker each have a ClockMode type of their own; the template lets both read
// the same setting with the same words.
template <class ClockMode>
ClockMode TakeClockMode(Settings& text) {
    return text.TakeChoice<ClockMode>("clock",
                                      {{"UTC", ClockMode::Utc}, {"local", ClockMode::Local}});
}

Season TakeSeason(Settings& text) {
    return text.TakeChoice<Season>("season",
                                   {{"winter", Season::Winter}, {"summer", Season::Summer}});
}

Mount TakeMount(Settings& text) {
    return text.TakeChoice<Mount>("mount", {{"az-el", Mount::AzEl}, {"polar", Mount::Polar}});
}

// Walks up the bands from 50 MHz and compares each one's whole number of megahertz with the
// setting as text, so "50" matches but "50.0" does not.
Band TakeBand(Settings& text) {
    Line line = text.Take("band");
    const std::string frequency = line.TakeRest();
    Band band = Band::MHz50;
    while (Whole(Megahertz(band)) != frequency) {
        // This test must come before the step to the next band: for an unknown frequency it is the
        // way out of the loop.
        if (band == Band::MHz24000) line.Fail(frequency + " MHz is no band");
        band = NextBand(band);
    }
    return band;
}

Schedule TakeSchedule(Settings& text) {
    using enum PeriodLength;
    Schedule schedule;
    schedule.Period = text.TakeChoice<PeriodLength>(
        "period",
        {{"30", HalfMinute}, {"60", OneMinute}, {"120", TwoMinutes}, {"150", TwoAndAHalfMinutes}});
    const Turn turn =
        text.TakeChoice<Turn>("transmit", {{"first", Turn::First}, {"second", Turn::Second}});
    // The turn is not stored directly. A fresh schedule already has one in Tx, and the swap is
    // made only when the text asks for the other.
    if (turn != schedule.Tx) schedule.SwapTurns();
    schedule.SoundKey =
        text.TakeChoice<Switch>("warning sound", {{"on", Switch::On}, {"off", Switch::Off}});
    return schedule;
}

// The station's letter is the start of each name, so one function serves both ends: "A" reads "A
// output", "B" reads "B output".
planner::Equipment TakeEquipment(Settings& text, const std::string& station) {
    return {.Tx_Output = text.TakeNumber(station + " output", 1, 9999),
            .Tx_Feed = text.TakeNumber(station + " transmit feed loss", 0, 9.9),
            .Rx_NF = text.TakeNumber(station + " noise figure", 0, 9.9),
            .Rx_Feed = text.TakeNumber(station + " receive feed loss", 0, 9.9),
            .Rx_BW = text.TakeNumber(station + " bandwidth", 1, 9999),
            .Ant_Gain = text.TakeNumber(station + " antenna gain", 0, 70)};
}

// Settings are fetched by name, so their order in the text is free; the order here decides only
// which complaint comes first. The home station comes from a text of its own and is passed in.
planner::filedata ReadPlannerSetup(const Path& path, const Station& home) {
    using enum planner::Paper;
    Settings text(path);
    planner::filedata setup{
        .home = home,
        .ComputerTime = TakeClockMode<planner::ClockMode>(text),
        .T = TakeSeason(text),
        .B = TakeBand(text),
        .BW = text.TakeNumber("beam width", 0.1, 99.9),
        .DT = text.TakeWhole("interval", 1, 1440),
        .AntennaeMount = TakeMount(text),
        .schedule = TakeSchedule(text),
        .PP = text.TakeChoice<planner::Paper>(
            "printer", {{"off", Off}, {"11-inch", ElevenInch}, {"A4", A4}, {"user", UserDefined}}),
        .page = {.PageLength = text.TakeWhole("page length", 1, 99),
                 .TopMargin = text.TakeWhole("top margin", 0, 99),
                 .BottomMargin = text.TakeWhole("bottom margin", 0, 99)},
        .station_a = TakeEquipment(text, "A"),
        .station_b = TakeEquipment(text, "B"),
    };
    // Must follow the last take, or settings still to be read would be reported as unknown. It
    // catches misspelt and surplus names.
    text.ExpectEnd();
    return setup;
}

tracker::AxisSetup TakeAxis(Settings& text, const std::string& axis, int least, int most) {
    // Park is needed twice below, but a setting can be taken only once, so it is read ahead.
    // ParkTemp gets it times 100: a park of 180 gives 18000.
    const int park = text.TakeWhole(axis + " park", least, most);
    return {
        .At0v = text.TakeWhole(axis + " at 0 V", least, most),
        .At5v = text.TakeWhole(axis + " at 5 V", least, most),
        .Park = park,
        .EndStop1 = text.TakeWhole(axis + " end stop 1", least, most),
        .EndStop2 = text.TakeWhole(axis + " end stop 2", least, most),
        .MotorRunOn = text.TakeWhole(axis + " run-on", 0, 99),
        .PulsesPerDegree = text.TakeNumber(axis + " pulses per turn", tracker::kNotFitted, 99999),
        .ParkTemp = park * 100,
        .XFac = text.TakeWhole(axis + " hysteresis factor", 1, 99),
    };
}

tracker::filedata ReadTrackerSetup(const Path& path, const Station& home) {
    using enum tracker::Sensing;
    using enum tracker::Port;
    using tracker::SpeedAxis;
    Settings text(path);
    tracker::filedata setup{
        .home = home,
        .Local_UTC = TakeClockMode<tracker::ClockMode>(text),
        .Summer_Winter = TakeSeason(text),
        .FBand = TakeBand(text),
        .schedule = TakeSchedule(text),
        .AntennaeMount = TakeMount(text),
        .DigAnalog = text.TakeChoice<tracker::Sensing>(
            "sensing", {{"analog", Analog}, {"digital", Digital}, {"pulse", Pulse}}),
        .ComPort = text.TakeChoice<tracker::Port>(
            "port", {{"COM1", Com1}, {"COM2", Com2}, {"COM3", Com3}, {"COM4", Com4}}),
        .az = TakeAxis(text, "azimuth", 0, 359),
        .el = TakeAxis(text, "elevation", -90, 90),
        .DriveUpdate = text.TakeWhole("drive update", 0, 60),
        .MotorSpeed =
            text.TakeChoice<SpeedAxis>("two speeds", {{"off", SpeedAxis::None},
                                                      {"azimuth", SpeedAxis::Azimuth},
                                                      {"elevation", SpeedAxis::Elevation}}),
        .MotorWindowDegrees = text.TakeWhole("slow window", 0, 99),
    };
    text.ExpectEnd();
    // TakeSchedule is shared with the planner and accepts "30", so the tracker has to refuse it
    // afterwards.
    if (setup.schedule.Period == PeriodLength::HalfMinute) {
        throw std::runtime_error(path.string() + ": the tracker has no period of 30 seconds");
    }
    return setup;
}

// Reads and encodes all four files before the first is written, so an error in any text leaves the
// output folder as it was. The home station is read once and goes into both setups.
void MakeStarterFiles(const Path& data, const Path& output) {
    const Station home = TakeStation(ReadExactly(1, data / "home-station.txt")[0], kCallLength);
    const std::pair<std::string_view, Bytes> files[] = {
        {planner::kSetupFile, EncodeSetup(ReadPlannerSetup(data / "planner-setup.txt", home))},
        {kSkyFile, EncodeSkyTable(ReadSkyTable(data / "sky-temperature.txt"))},
        {planner::kDatabaseFile, planner::EncodeMembers(ReadMainBase(data / "stations.txt"))},
        {tracker::kSetupFile, EncodeSetup(ReadTrackerSetup(data / "tracker-setup.txt", home))},
    };
    // ReplaceFile gets bare names, which then land in the output folder. The change has to wait
    // until the texts are read, because a relative data path would otherwise be looked up from the
    // new folder. A folder that cannot be entered throws.
    std::filesystem::current_path(output);
    for (const auto& [name, bytes] : files) {
        // Stops at the first failure; files already replaced stay replaced.
        if (ReplaceFile(name, bytes) != IoResult::Ok) {
            throw std::runtime_error("cannot write " + (output / name).string());
        }
    }
}

}  // namespace
}  // namespace zuv::tools

// Errors thrown by the readers and by the file system alike end here as one message and exit code
// 1.
int main(int argc, char* argv[]) try {
    if (argc != 3) throw std::runtime_error("usage: DATA_FOLDER OUTPUT_FOLDER");
    zuv::tools::MakeStarterFiles(argv[1], argv[2]);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "make_starter_files: " << error.what() << '\n';
    return 1;
}
