/*
 * Reads and writes the table through one field list, `Layout`, which serves both directions, so
 * the two cannot differ in order.
 */
#include "astro/setup/sky_temperature_file.h"

#include "astro/setup/data_file.h"
#include "astro/setup/record.h"

namespace zuv {
namespace {

template <class Record, class Table>
void Layout(Record& record, Table& table) {
    for (auto& row : table) {
        record(row.H, row.H1, row.H2);
    }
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
    // Missing rows would otherwise decode as zeros: 50 rows of 3 reals of 6 bytes need all 900.
    if (file.result != IoResult::Ok || file.bytes.size() < kSkyFileSize) FailFaultyFile(kSkyFile);
    return DecodeSkyTable(file.bytes);
}

}  // namespace zuv
