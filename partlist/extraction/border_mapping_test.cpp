// The mapping file and the result texts of both modes.
#include "partlist/extraction/border_mapping.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/test_folder.h"

namespace {

CString WriteMapping(const TestFolder& folder, const std::string& gbkLines) {
    std::ofstream(folder.native() + "/BorderTableRow.Dat", std::ios::binary) << gbkLines;
    return folder.path(L"BorderTableRow.Dat").c_str();
}

std::string Gbk(const wchar_t* text) { return winWideToAnsi(text); }

}  // namespace

TEST(BorderMapping, LinesAreTrimmedAndThoseWithoutACommaAfterTheirStartIgnored) {
    TestFolder folder;
    const CString path = WriteMapping(folder, Gbk(L" 重量 , 单重 \r\n名称\r\n,名称\r\n\r\n图样名称,名称\r\n"));
    const BorderMapping mapping = ReadBorderMapping(path);
    ASSERT_EQ(mapping.titleSides.GetSize(), 2);
    EXPECT_EQ(mapping.titleSides[0], CString(L"重量"));
    EXPECT_EQ(mapping.rowSides[0], CString(L"单重"));
    EXPECT_EQ(mapping.titleSides[1], CString(L"图样名称"));
    EXPECT_EQ(ReadBorderMapping(folder.path(L"missing.Dat").c_str()).titleSides.GetSize(), 0);
}

TEST(BorderMapping, ResultsOfBothModes) {
    BorderMapping mapping;
    for (auto [title, row] : {std::pair{L"重量", L"单重"}, {L"重量", L"总重"}, {L"图样名称", L"名称"}, {L"材料", L"材料"}}) {
        mapping.titleSides.Add(title);
        mapping.rowSides.Add(row);
    }
    // Title-block mode: the first line of a title side only; empty values are paired.
    EXPECT_EQ(TitleBlockResult(mapping, {{L"重量", L"3"}, {L"图样名称", L"轴"}, {L"比例", L"1:1"}, {L"材料", L""}}),
              CString(L"单重=3|名称=轴|材料="));
    // Detail-row mode: every line of a row side, names without case.
    EXPECT_EQ(DetailRowResult(mapping, {{L"单重", L"2"}, {L"总重", L"4"}, {L"名称", L"轴"}}),
              CString(L"重量=2|重量=4|图样名称=轴"));
    EXPECT_EQ(DetailRowResult(mapping, {{L"备注", L"x"}}), CString());
}

TEST(BorderMapping, TheMappingDialogShowsLinesWithoutALeadingCommaSplit) {
    struct Case {
        const wchar_t *line, *title, *row;
    } cases[] = {{L"重量, 单重", L"重量", L" 单重"}, {L"名称", L"名称", L""}, {L",名称", L",名称", L""}, {L"a,b,c", L"a", L"b,c"}};
    for (const Case& c : cases) {
        CString title, row;
        SplitMappingLine(c.line, title, row);
        EXPECT_EQ(title, CString(c.title)) << winWideToUtf8(c.line);
        EXPECT_EQ(row, CString(c.row)) << winWideToUtf8(c.line);
    }
}
