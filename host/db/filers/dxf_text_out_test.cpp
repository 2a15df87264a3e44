// The DXF text buffer: lines written into the caller's growing string, or in parts to a
// drain, must give the same bytes whatever the part size, also for a value longer than
// the room left or than a whole part.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "db/filers/dxf_group_filer.h"
#include "db/filers/dxf_text_out.h"
#include "win/code_pages.h"

namespace {

void writeMixedLines(DxfTextOut& out) {
    out.utf8(0, "SECTION");
    out.real(10, 1.0);
    out.real(20, -0.000015);
    out.real(1040, 1.0 / 3);
    out.integer(-3, -17);
    out.handle(5, 0x2AF);
    out.string(1, std::wstring(300, L'x') + L"\r\n" + std::wstring(40, L'y'));  // longer than a part
    out.string(3, L"两行\n文字");
    out.lines(" 62\n7\n");
    out.string(1, L"");
    out.real(10000, 2.5e-300);
    DxfGroup bytes;
    bytes.code = 310;
    bytes.kind = ResbufValueKind::Binary;
    bytes.bytes = {0x00, 0x7f, 0xff};
    out.group(bytes);
}

TEST(DxfTextOut, GivesTheSameBytesWholeAndInPartsOfAnySize) {
    std::string whole = "kept before\n";
    {
        DxfTextOut out(whole);
        writeMixedLines(out);
    }
    const std::string expectedStart = "kept before\n  0\nSECTION\n 10\n1.0\n 20\n-1.5e-05\n1040\n0.3333333333333333\n -3\n-17\n  5\n2AF\n  1\n";
    ASSERT_EQ(whole.substr(0, expectedStart.size()), expectedStart);
    EXPECT_NE(whole.find(std::string(300, 'x') + "  " + std::string(40, 'y') + "\n  3\n\xe4\xb8\xa4\xe8\xa1\x8c \xe6\x96\x87\xe5\xad\x97\n 62\n7\n  1\n\n10000\n2.5e-300\n310\n007FFF\n"),
              std::string::npos)
        << whole;

    for (size_t partSize : {1, 7, 16, 64, 100000}) {
        std::string buffer, joined;
        std::vector<std::string> parts;
        DxfTextOut out(buffer, [&](std::string_view part) { joined += part; parts.emplace_back(part); }, partSize);
        writeMixedLines(out);
        out.finish();
        EXPECT_EQ("kept before\n" + joined, whole) << partSize;
        // A part holds whole lines up to its size, or one line that is longer (the longest
        // here, the 300 + 2 + 40 characters of text and its code, is 347 bytes).
        for (const std::string& part : parts) {
            EXPECT_EQ(part.back(), '\n') << partSize;
            EXPECT_LE(part.size(), std::max<size_t>(partSize, 347)) << partSize;
        }
        // Finishing again passes nothing more.
        const size_t count = parts.size();
        out.finish();
        EXPECT_EQ(parts.size(), count);
    }
}

// After finish the caller's string is exactly the text (it may be used or moved), and
// writing more appends to it.
TEST(DxfTextOut, TextModeLeavesTheStringExactAfterFinish) {
    std::string text;
    DxfTextOut out(text);
    out.reserve(1 << 16);
    out.integer(70, 1);
    out.finish();
    EXPECT_EQ(text, " 70\n1\n");
    out.utf8(2, "A");
    out.finish();
    EXPECT_EQ(text, " 70\n1\n  2\nA\n");
    std::string moved = std::move(text);
    text.clear();
    out.finish();  // nothing pending: the moved-from string is left alone
    EXPECT_EQ(moved, " 70\n1\n  2\nA\n");
}

// Text is narrowed several characters at a time: a character that is not plain ASCII at
// any place of a value of any length must still be converted (UTF-8, line breaks made
// spaces), and the characters around it kept.
TEST(DxfTextOut, WritesEveryCharacterOfAValueWhereverItStands) {
    const wchar_t specials[] = {L'\n', L'\r', L'\x01', L'\x1F', L'\x7F', L'\xE9', L'\x80', L'\x4E2D',
                                static_cast<wchar_t>(0x1F600), L'\0', static_cast<wchar_t>(0x12000 + 'A')};
    for (size_t length = 1; length <= 19; ++length)
        for (size_t at = 0; at < length; ++at)
            for (const wchar_t special : specials) {
                std::wstring value;
                for (size_t i = 0; i < length; ++i) value += static_cast<wchar_t>(L'a' + i);
                value[at] = special;
                std::wstring lineValue = value;
                std::replace(lineValue.begin(), lineValue.end(), L'\n', L' ');
                std::replace(lineValue.begin(), lineValue.end(), L'\r', L' ');
                std::string text;
                DxfTextOut(text).string(1, value);
                EXPECT_EQ(text, "  1\n" + winWideToUtf8(lineValue) + "\n")
                    << "length " << length << " at " << at << " character " << static_cast<uint32_t>(special);
            }
}

TEST(DxfTextOut, WritesHandlesInHexadecimalWithoutLeadingZeros) {
    for (const uint64_t handle : {uint64_t(0), uint64_t(1), uint64_t(0xF), uint64_t(0x10), uint64_t(0xFF),
                                  uint64_t(0x100), uint64_t(0xABC), uint64_t(0x1000), uint64_t(0x12345),
                                  uint64_t(0x8000000000000000), ~uint64_t(0)}) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "330\n%llX\n", static_cast<unsigned long long>(handle));
        std::string text;
        DxfTextOut(text).handle(330, handle);
        EXPECT_EQ(text, expected);
    }
}

}  // namespace
