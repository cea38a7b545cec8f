#include "astro/sky_temperature.h"

#include <algorithm>

#include "astro/setup/data_file.h"
#include "astro/setup/record.h"
#include "real/text.h"

namespace zuv {
namespace {

/// How much hotter the sky is at 50 MHz than at 144 MHz.
constexpr Real kSixMetreFactor = 7.4;

/// Degrees between the centres of the Sun and the Moon within which their discs overlap.
constexpr Real kEclipseLimit = 0.6;

template <class Record, class Table>
void Layout(Record& record, Table& table) {
    for (auto& row : table) {
        record(row.H, row.H1, row.H2);
    }
}

/// The larger of the differences in azimuth, across north if need be, and in elevation; degrees.
Real Separation(const Sighting& moon, const Sighting& sun) {
    const Real lower = std::min(FNA(moon.AZ), FNA(sun.AZ));
    const Real higher = std::max(FNA(moon.AZ), FNA(sun.AZ));
    const Real in_azimuth = lower < 50 && higher > 300 ? lower + 360 - higher : higher - lower;
    const Real in_elevation = Abs(FNA(moon.EL) - FNA(sun.EL));
    // Rounded afresh, so that a difference equal to a limit is never a hair above it.
    return Stored(Rounded(100 * std::max(in_azimuth, in_elevation)) / 100);
}

}  // namespace

SkyTable DecodeSkyTable(std::span<const std::uint8_t> bytes) {
    RecordReader reader(bytes);
    SkyTable table;
    Layout(reader, table);
    return table;
}

Bytes EncodeSkyTable(const SkyTable& table) {
    RecordWriter writer;
    Layout(writer, table);
    return writer.Written();
}

SkyTable Noise_Data() {
    const FileContents file = ReadFile(kSkyFile, kSkyFileSize);
    if (file.result == IoResult::NotFound) FailMissingFile(kSkyFile);
    if (file.result != IoResult::Ok || file.bytes.size() < kSkyFileSize) FailFaultyFile(kSkyFile);
    return DecodeSkyTable(file.bytes);
}

Real SkyTemperature(const SkyTable& table, Real MRA, Band B) {
    const Real hours = MRA / TP * 24;
    // Beyond either end of the table, the two rows at that end are extended.
    const auto* above = std::find_if(table.begin() + 1, table.end() - 1,
                                     [hours](const SkyRow& row) { return row.H > hours; });
    const SkyRow& below = *(above - 1);
    const auto kelvin = B <= Band::MHz144 ? &SkyRow::H1 : &SkyRow::H2;

    const Real spacing = above->H - below.H;
    const Real slope = spacing > 0 ? (above->*kelvin - below.*kelvin) / spacing : 0;
    const Real KT = Int(slope * (hours - below.H) + below.*kelvin);
    return B == Band::MHz50 ? KT * kSixMetreFactor : KT;
}

std::string Sky_Noise_Routine1(const SkyTable& table, const Sighting& moon, Band B) {
    constexpr int kWidth = 4;
    const Real KT = SkyTemperature(table, moon.RA, B);
    const std::string kelvin = Fixed(KT, kWidth, 0);
    // At 50 MHz the centre of the galaxy is hotter than four digits can say.
    return kelvin.size() <= kWidth ? kelvin : Fitted(Fixed(KT / 1000, kWidth - 1, 0) + 'k', kWidth);
}

std::string Sky_Noise_Routine(const SkyTable& table, const Sighting& moon, const Sighting& sun,
                              Band B, Real BW) {
    const Real separation = Separation(moon, sun);
    if (separation > BW) return Sky_Noise_Routine1(table, moon, B);
    return std::string(separation <= Stored(kEclipseLimit) ? kEclipse : kSunInBeam);
}

}  // namespace zuv
