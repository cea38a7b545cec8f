#pragma once

// Records of the data files: little-endian, with no padding. A record's layout is written once,
// as a template that lists its fields, and serves both a RecordReader and a RecordWriter.

#include <span>
#include <string>
#include <type_traits>

#include "platform/files.h"
#include "real/real.h"

namespace zuv {

/// Takes fields from the front of `bytes`; past their end everything reads as zero.
class RecordReader {
public:
    explicit RecordReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    /// A length byte and `capacity` characters. A length beyond the capacity is cut.
    void Text(std::string& text, int capacity);

    /// Reals take 6 bytes, integers 2, characters 1, and enumerations the size of their type.
    template <class... Fields>
    void operator()(Fields&... fields) {
        (Field(fields), ...);
    }

    /// A byte stored as an integer; its high byte is not read.
    template <class Enum>
    requires(std::is_enum_v<Enum> && sizeof(Enum) == 1) void Widened(Enum& value) {
        int number = 0;
        Field(number);
        value = static_cast<Enum>(number & 0xFF);
    }

private:
    std::uint8_t Byte();
    void Field(Real& value);
    void Field(int& value);
    void Field(char& value) { value = static_cast<char>(Byte()); }

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Field(Enum& value) {
        std::conditional_t<sizeof(Enum) == 1, char, int> number{};
        Field(number);
        value = static_cast<Enum>(number);
    }

    std::span<const std::uint8_t> bytes_;
};

/// Appends fields in the forms that a RecordReader takes.
class RecordWriter {
public:
    void Text(std::string_view text, int capacity);

    template <class... Fields>
    void operator()(const Fields&... fields) {
        (Field(fields), ...);
    }

    /// A byte as an integer whose high byte is 0.
    template <class Enum>
    requires(std::is_enum_v<Enum> && sizeof(Enum) == 1) void Widened(Enum value) {
        Field(static_cast<int>(static_cast<std::uint8_t>(value)));
    }

    const Bytes& Written() const { return bytes_; }

private:
    void Field(Real value);
    void Field(int value);
    void Field(char value) { bytes_.push_back(static_cast<std::uint8_t>(value)); }

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Field(Enum value) {
        Field(static_cast<std::conditional_t<sizeof(Enum) == 1, char, int>>(value));
    }

    Bytes bytes_;
};

}  // namespace zuv
