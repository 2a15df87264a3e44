// c:TTR through the loaded module: the cells, texts and grid of a CSV table, extra cells
// dropped, and a file that cannot be read.
#include "draftcmd/tools/csv_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

TEST(CsvCells, RowsAreCutToTheFirstRowsLength) {
    using Rows = std::vector<std::vector<std::wstring>>;
    EXPECT_EQ(CsvCells({L"a,b,c", L"d,e"}), (Rows{{L"a", L"b", L"c"}, {L"d", L"e"}}));
    EXPECT_EQ(CsvCells({L"a,b", L"c,d,e"}), (Rows{{L"a", L"b"}, {L"c", L"d"}}));
}

class CsvTableTest : public PartDrawingTest {
protected:
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
};

TEST_F(CsvTableTest, CellsTextsAndGridPlacedByTheJig) {
    const std::filesystem::path file = installCopy / "table.csv";
    std::ofstream(file) << "a,b,c\nd,e\n";
    answer({InputEntry::makeText(file.wstring()), InputEntry::makePoint(0, 0)});
    eval(L"(c:TTR)");
    EXPECT_EQ(groupValues(L"TEXT", 1), (std::vector<std::wstring>{L"a", L"b", L"c", L"d", L"e"})) << transcript();
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((0 . \"TEXT\") (1 . \"b\") (11 150.0 -25.0 0.0)))"));
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((0 . \"TEXT\") (1 . \"e\") (11 150.0 -75.0 0.0)))"));
    for (double y : {0.0, -50.0, -100.0}) EXPECT_TRUE(hasLine(0, y, 300, y)) << y;
    for (double x : {0.0, 100.0, 200.0, 300.0}) EXPECT_TRUE(hasLine(x, 0, x, -100)) << x;
    EXPECT_EQ(count(L"LINE"), 7);
}

TEST_F(CsvTableTest, AFileThatCannotBeReadDrawsNoTexts) {
    const std::filesystem::path missing = installCopy / "missing.csv";
    answer({InputEntry::makeText(missing.wstring()), InputEntry::makePoint(0, 0)});
    eval(L"(c:TTR)");
    EXPECT_NE(transcript().find(L"不能打开"), std::wstring::npos) << transcript();
    EXPECT_EQ(count(L"TEXT"), 0);
}

}  // namespace
