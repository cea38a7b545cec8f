/*
 * Checks which key InKey makes of raw bytes under the Basic and the Full key set. Each row gives
 * the bytes, then the key expected under each set; the bytes are typed ahead twice, as each InKey
 * call takes one copy.
 */
#include "console/keys.h"

#include "tests/support/machine_test.h"

namespace zuv::test {
namespace {

using Keys = MachineTest;

TEST_F(Keys, GetTheCodesOfTheirSet) {
    // Handed to InKey as the last key, and expected back where a set has no code for the bytes:
    // 0x5E gives DownArrow under Basic but CtrlF1 under Full.
    constexpr KeyType kPrevious = DownArrow;
    const auto extended = [](int scan) { return std::string{'\0', static_cast<char>(scan)}; };
    const std::tuple<std::string, KeyType, KeyType> cases[] = {
        {extended(0x3B), F1, F1},
        {extended(0x5D), ShiftF10, ShiftF10},
        {extended(0x53), DelKey, DelKey},
        {extended(0x5E), kPrevious, CtrlF1},
        {extended(0x6D), kPrevious, AltF6},
        {extended(0x71), kPrevious, AltF10},
        {extended(0x6A), kPrevious, kPrevious},
        {"\x01", kPrevious, kPrevious},
        {";", TextKey, TextKey},
        {"\xE9", TextKey, TextKey},
        {".", NumberKey, NumberKey},
        {"+", TextKey, PlusKey},
        {"-", NumberKey, MinusKey},
    };
    for (const auto& [bytes, basic, full] : cases) {
        TypeAhead(bytes, bytes);
        EXPECT_EQ(InKey(KeySet::Basic, kPrevious).Key, basic) << bytes.back();
        const Keystroke stroke = InKey(KeySet::Full, kPrevious);
        EXPECT_EQ(stroke.Key, full) << bytes.back();
        // For a two-byte key Ch holds the scan code, so F1 and ';' both give 0x3B and only Fk
        // tells them apart.
        EXPECT_EQ(stroke.Ch, bytes.back());
        EXPECT_EQ(stroke.Fk, bytes.size() == 2);
    }
}

}  // namespace
}  // namespace zuv::test
