// A binary group's value read as bytes: pairs of hex digits by the table, any other pair
// as the number reader reads it, through the record filer and the decoder alike.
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
