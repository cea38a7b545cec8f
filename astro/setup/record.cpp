/*
 * Moves fields between bytes and variables strictly in order, with no markers, so both sides must
 * use the same widths.
 */
#include "astro/setup/record.h"

#include <algorithm>

namespace zuv {

std::uint8_t RecordReader::Byte() {
    if (bytes_.empty()) return 0;
    const std::uint8_t byte = bytes_.front();
    bytes_ = bytes_.subspan(1);
    return byte;
}

void RecordReader::Text(std::string& text, int capacity) {
    const int length = Byte();
    text.resize(capacity);
    // The whole capacity is read even for a short text, so that the next field starts in its
    // place.
    for (char& character : text) {
        Field(character);
    }
    text.resize(std::min(length, capacity));
}

void RecordReader::Field(Real& value) {
    RealBytes bytes;
    std::generate(bytes.begin(), bytes.end(), [this] { return Byte(); });
    value = Decode(bytes);
}

void RecordReader::Field(int& value) {
    // Read in its own statement, since the operands of | have no fixed order. The cast restores
    // the sign: FF FF gives -1.
    const int low = Byte();
    value = static_cast<std::int16_t>(low | Byte() << 8);
}

void RecordWriter::Text(std::string_view text, int capacity) {
    text = text.substr(0, capacity);
    bytes_.push_back(static_cast<std::uint8_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    bytes_.resize(bytes_.size() + capacity - text.size());
}

void RecordWriter::Field(Real value) {
    const RealBytes bytes = Encode(value);
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void RecordWriter::Field(int value) {
    bytes_.push_back(static_cast<std::uint8_t>(value));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
}

}  // namespace zuv
