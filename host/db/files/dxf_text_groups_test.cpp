// A binary group's value read as bytes: pairs of hex digits by the table, any other pair
// as the number reader reads it, wherever it stands.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "db/files/dxf_text_groups.h"

namespace {

TEST(DxfHexBytes, PairsOfDigitsAndOddPairsReadAsBefore) {
    struct Case {
        std::string hex;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"", {}},
        {"0", {}},                                      // a last odd digit is left out
        {"00aFf07A", {0x00, 0xaf, 0xf0, 0x7a}},         // either case
        {"abc", {0xab}},
        {"1G", {0x01}},                                 // a digit, then no digit
        {"G1", {0x00}},                                 // no number
        {" 1", {0x01}},                                 // blanks around the pair
        {"-1", {0xff}},                                 // a sign, as strtoull takes it
        {"+f", {0x0f}},
        {"0x", {0x00}},
        {"\xff\x80", {0x00}},                           // bytes beyond ASCII
        {"12\t3", {0x12, 0x03}},
        // Longer values, read eight pairs at a time, with a pair that is no number in them.
        {"000102030405060708090A0B0C0D0E0F1011", {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,
                                                  0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f, 0x10, 0x11}},
        {"00010203040506070809zZ0B0C0D0E0F10117", {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,
                                                   0x09, 0x00, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f, 0x10, 0x11}},
        {"0001020304050607 8", {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = {0x55};
        dxftext::appendHexBytes(c.hex, bytes);
        std::vector<uint8_t> expected = {0x55};
        expected.insert(expected.end(), c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(bytes, expected) << c.hex;
    }
}

TEST(DxfHexBytes, TheDecoderReadsABinaryGroupsBytes) {
    const std::string text = "310\n0102AbzZ\n";
    dxftext::RawGroups raw;
    dxftext::splitRecordText(text, raw);
    const std::vector<DxfGroup> groups = dxftext::Decoder(true).groups(raw, 0, raw.size());
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].bytes, (std::vector<uint8_t>{0x01, 0x02, 0xab, 0x00}));
}

}  // namespace
