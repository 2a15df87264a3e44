// The quick dimension commands and the curve division through the loaded module.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ads/commands/command_processor.h"
#include "db/db.h"
#include "draftcmd/parts/part_drawing_fixture.h"
#include "ed/temp_graphics.h"
#include "win/code_pages.h"
#include "win/full_disk_folder.h"

namespace {

class DimensionShortcutTest : public PartDrawingTest {
protected:
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    static AcDbObjectId last() {
        ads_name n;
        acdbEntLast(n);
        AcDbObjectId id;
        acdbGetObjectId(id, n);
        return id;
    }
    static AcDbObjectId horizontalDimension(double x1, double x2, double y, const wchar_t* text) {
        const ads_point a = {x1, 0, 0}, b = {x2, 0, 0}, at = {(x1 + x2) / 2, y, 0};
        acedCommandS(RTSTR, L"_.DIMLINEAR", RT3DPOINT, a, RT3DPOINT, b, RTSTR, L"T", RTSTR, text, RT3DPOINT, at,
                     RTNONE);
        return last();
    }
    static long lines() { return count(L"LINE"); }
};

TEST_F(DimensionShortcutTest, OnlyDimensionsWithTypedTextsAreHighlighted) {
    const AcDbObjectId measured = horizontalDimension(0, 40, 10, L"");
    const AcDbObjectId typed = horizontalDimension(0, 40, 30, L"50");
    answer({InputEntry::makeText(L"ALL"), InputEntry::makeEnter()});
    eval(L"(c:ITMD)");
    EXPECT_FALSE(hostEntityHighlighted(measured)) << transcript();
    EXPECT_TRUE(hostEntityHighlighted(typed));
}

TEST_F(DimensionShortcutTest, AlignedDimensionTakesTheTypedText) {
    answer({InputEntry::makeText(L"M20"), InputEntry::makePoint(0, 0), InputEntry::makePoint(30, 40),
            InputEntry::makePoint(-5, 10)});
    eval(L"(c:DAL)");
    EXPECT_EQ(groupValues(L"DIMENSION", 1), std::vector<std::wstring>{L"M20"}) << transcript();
    // A cancelled input draws nothing.
    answer({InputEntry::makeText(L"M20"), InputEntry::makeCancel()});
    eval(L"(c:DAL)");
    EXPECT_EQ(count(L"DIMENSION"), 1);
}

TEST_F(DimensionShortcutTest, HostStartersRunTheirCommands) {
    eval(L"(c:tiqu)");
    eval(L"(c:DDC)");
    std::wstring runs;
    for (const CommandRunRecord& run : hostCommandRuns()) runs += run.text() + L"\n";
    EXPECT_NE(runs.find(L"\"_qselect\""), std::wstring::npos) << runs;
    EXPECT_NE(runs.find(L"\"_dimdisassociate\""), std::wstring::npos) << runs;
    EXPECT_EQ(transcript().find(L"Unknown command"), std::wstring::npos) << transcript();
}

TEST_F(DimensionShortcutTest, TextThatFitsBetweenTheExtensionLinesEndsCentred) {
    horizontalDimension(0, 100, 10, L"");
    answer({InputEntry::makePickAt(50, 10)});
    eval(L"(c:CCWZJY)");
    EXPECT_TRUE(LispHolds(L"(equal (car (cdr (assoc 11 (entget (entlast))))) 50.0 1e-6)"))
        << LispText(L"(vl-princ-to-string (assoc 11 (entget (entlast))))") << transcript();
    // Nothing picked: nothing happens.
    answer({InputEntry::makePickAt(500, 500)});
    eval(L"(c:CCWZJZ)");
}

TEST_F(DimensionShortcutTest, ReplaceFileCopiesOnlyInsideTheInstallRoot) {
    const std::filesystem::path root = installCopy;
    std::ofstream(root / "support" / "copy_source.txt") << "new";
    std::ofstream(root / "support" / "copy_target.txt") << "old";
    eval(L"(ReplaceFile_LSP \"support\\\\copy_source.txt\" \"support\\\\copy_target.txt\")");
    EXPECT_EQ(FileBytes(root / "support" / "copy_target.txt"), "new");
    const std::filesystem::path outside = root.parent_path() / "outside_target.txt";
    std::ofstream(outside) << "kept";
    eval(L"(ReplaceFile_LSP \"support\\\\copy_source.txt\" \"..\\\\outside_target.txt\")");
    EXPECT_EQ(FileBytes(outside), "kept");
    eval(L"(ReplaceFile_LSP 1 \"support\\\\copy_target.txt\")");
    std::filesystem::remove(outside);
}

// A copy onto a full disk keeps the target byte for byte and tells the user which file
// and why.
TEST_F(DimensionShortcutTest, ReplaceFileOnAFullDiskKeepsTheTargetAndSaysWhy) {
    FullDiskFolder disk;
    std::ofstream(installCopy / "support" / "copy_source.txt") << std::string(8000, 'n');
    std::ofstream(disk.native() + "/copy_target.txt") << "old";
    std::filesystem::create_symlink(disk.native() + "/copy_target.txt", installCopy / "support" / "copy_target.txt");
    if (!disk.fill()) GTEST_SKIP() << "no way to fill a disk here";
    SCOPED_TRACE(disk.way());
    currentTranscript().clear();
    eval(L"(ReplaceFile_LSP \"support\\\\copy_source.txt\" \"support\\\\copy_target.txt\")");
    EXPECT_EQ(FileBytes(disk.native() + "/copy_target.txt"), "old");
    const size_t told = transcript().find(L"无法写入文件");
    ASSERT_NE(told, std::wstring::npos) << winWideToUtf8(transcript());
    EXPECT_NE(transcript().find(L"copy_target.txt：", told), std::wstring::npos) << winWideToUtf8(transcript());
}

TEST_F(DimensionShortcutTest, CircleDividesIntoAHexagonAndALineIntoWholeChords) {
    eval(L"(entmake '((0 . \"CIRCLE\") (10 0.0 0.0 0.0) (40 . 50.0)))");
    answer({InputEntry::makePickAt(50, 0), InputEntry::makeNumber(50), InputEntry::makePoint(50, 0)});
    eval(L"(c:DIVCRV)");
    EXPECT_EQ(lines(), 6) << transcript();
    EXPECT_TRUE(LispHolds(L"(= 6 (sslength (ssget \"X\" '((0 . \"LINE\") (62 . 1)))))"));
    eval(L"(command \"_.ERASE\" (ssget \"X\") \"\")");

    eval(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 100.0 0.0 0.0)))");
    answer({InputEntry::makePickAt(50, 0), InputEntry::makeNumber(30), InputEntry::makePoint(0, 0)});
    eval(L"(c:DIVCRV)");
    EXPECT_EQ(lines(), 4) << transcript();
    for (double x : {30.0, 60.0, 90.0}) EXPECT_TRUE(hasLine(x - 30, 0, x, 0)) << x;
}

TEST_F(DimensionShortcutTest, ClosedPolylineIsGoneRoundOnce) {
    eval(L"(command \"_.PLINE\" '(0.0 0.0) '(40.0 0.0) '(40.0 40.0) '(0.0 40.0) \"C\")");
    answer({InputEntry::makePickAt(20, 0), InputEntry::makeNumber(20), InputEntry::makePoint(0, 0)});
    eval(L"(c:DIVCRV)");
    // 160 round in chords of 20 along the straight sides: eight chords back to the start.
    EXPECT_EQ(lines(), 8) << transcript();
}

}  // namespace
