// Block, layer and property utilities through the loaded module.
#include "draftcmd/tools/block_layer_utilities.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "db/db.h"
#include "db/tables/block_table_record.h"
#include "db/tables/layer_table_record.h"
#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

// Checks the two calculation helpers by direct calls and the commands by evaluating their LISP
// names in a drawing. Each command test builds its entities, queues the user's replies with
// answer(), runs the command and then reads the drawing back. The replies must stand in the order
// in which the command prompts, so a prompt added to or moved within a command has to be followed
// here.
TEST(BlockLayerUtilities, ScaleFactorsAndSymbolFiles) {
    const double B[3] = {0, 0, 0}, E[3] = {100, 50, 0};
    double sx = 0, sy = 0;
    const double wider[3] = {200, 50, 0}, taller[3] = {0, 100, 0};
    ScaleFactorsOf(B, E, wider, sx, sy);
    EXPECT_DOUBLE_EQ(sx, 2);
    EXPECT_DOUBLE_EQ(sy, 1);
    ScaleFactorsOf(B, E, taller, sx, sy);
    EXPECT_DOUBLE_EQ(sx, 1) << "the target on the base's vertical keeps X";
    EXPECT_DOUBLE_EQ(sy, 2);
    EXPECT_EQ(OrientationSymbolFile(4), L"you.dwg");
    EXPECT_EQ(OrientationSymbolFile(12), L"gutufangxiang.dwg");
    EXPECT_EQ(OrientationSymbolFile(0), L"");
    EXPECT_EQ(OrientationSymbolFile(13), L"");
}

class BlockLayerTest : public PartDrawingTest {
protected:
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    static AcDbDatabase* db() { return acdbHostApplicationServices()->workingDatabase(); }
    static AcGePoint3d blockOrigin(const wchar_t* name) {
        AcDbBlockTable* table = nullptr;
        AcDbObjectId id;
        db()->getBlockTable(table, AcDb::kForRead);
        table->getAt(name, id);
        table->close();
        AcDbBlockTableRecord* block = nullptr;
        // A name missing from the table leaves the id null, the open fails and (-1, -1, -1) comes
        // back, which differs from the origin the test expects.
        if (acdbOpenObject(block, id, AcDb::kForRead) != Acad::eOk) return AcGePoint3d(-1, -1, -1);
        const AcGePoint3d origin = block->origin();
        block->close();
        return origin;
    }
    // Frozen and off of a layer ({-1, -1} when there is none).
    static std::pair<int, int> layerState(const wchar_t* name) {
        AcDbLayerTable* table = nullptr;
        AcDbObjectId id;
        db()->getLayerTable(table, AcDb::kForRead);
        const bool found = table->getAt(name, id) == Acad::eOk;
        table->close();
        AcDbLayerTableRecord* layer = nullptr;
        // {-1, -1} keeps a missing layer apart from one that is neither frozen nor off.
        if (!found || acdbOpenObject(layer, id, AcDb::kForRead) != Acad::eOk) return {-1, -1};
        const std::pair<int, int> state{layer->isFrozen(), layer->isOff()};
        layer->close();
        return state;
    }
    // Selection prompts repeat until Enter, so all() is followed by enter() in the replies.
    static InputEntry all() { return InputEntry::makeText(L"ALL"); }
    static InputEntry enter() { return InputEntry::makeEnter(); }
};

TEST_F(BlockLayerTest, BasePropertiesChooseAndSetTheSelected) {
    eval(L"(entmake '((0 . \"CIRCLE\") (10 0.0 0.0 0.0) (40 . 10.0)))");
    // Off by 0.00005, inside the 0.0001 tolerance of c:xgy; the next circle is off by 0.0002 and
    // must keep its radius.
    eval(L"(entmake '((0 . \"CIRCLE\") (10 100.0 0.0 0.0) (40 . 10.00005)))");
    eval(L"(entmake '((0 . \"CIRCLE\") (10 200.0 0.0 0.0) (40 . 10.0002)))");
    eval(L"(entmake '((0 . \"CIRCLE\") (10 300.0 0.0 0.0) (40 . 10.0)))");
    eval(L"(entmake '((0 . \"LINE\") (10 0.0 50.0 0.0) (11 50.0 50.0 0.0) (6 . \"Continuous\") (370 . 50)))");
    eval(L"(entmake '((0 . \"LINE\") (10 0.0 60.0 0.0) (11 50.0 60.0 0.0) (6 . \"Continuous\")))");
    // Has no group 6 and is therefore ByLayer, so c:LSC must pass it over although the base is
    // Continuous.
    eval(L"(entmake '((0 . \"LINE\") (10 0.0 70.0 0.0) (11 50.0 70.0 0.0)))");
    // The pick at (10, 0) lies on the first circle, of radius 10 around the origin.
    answer({InputEntry::makePickAt(10, 0), InputEntry::makeNumber(20), all(), enter()});
    eval(L"(c:xgy)");
    EXPECT_EQ(groupValues(L"CIRCLE", 40), (std::vector<std::wstring>{L"10.0002", L"20", L"20", L"20"})) << transcript();

    answer({InputEntry::makePickAt(25, 50), InputEntry::makeNumber(3), all(), enter()});
    eval(L"(c:LSC)");
    // The dash is the ByLayer line, which carries no group 48 because its scale was not set.
    EXPECT_EQ(groupValues(L"LINE", 48), (std::vector<std::wstring>{L"-", L"3", L"3"})) << transcript();

    // c:tzxk asks for no value, so the selection follows the pick directly.
    answer({InputEntry::makePickAt(25, 50), all(), enter()});
    eval(L"(c:tzxk)");
    // All three lines count, the ByLayer one included, since the weight is set without comparing
    // linetypes.
    EXPECT_TRUE(LispHolds(L"(= 3 (sslength (ssget \"X\" '((0 . \"LINE\") (370 . 50)))))")) << transcript();

    // A base that is not a line (the first circle, radius 20 now).
    answer({InputEntry::makePickAt(20, 0)});
    eval(L"(c:LSC)");
    EXPECT_NE(transcript().find(L"选择的不是线\n"), std::wstring::npos);
}

TEST_F(BlockLayerTest, ScaleByThreePointsStretchesInXOnly) {
    eval(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 10.0 10.0 0.0)))");
    // Base (0, 0), reference (100, 50) and target (200, 50) give factors 200/100 = 2 and 50/50 =
    // 1, so the line's end moves from (10, 10) to (20, 10).
    answer({all(), enter(), InputEntry::makePoint(0, 0), InputEntry::makePoint(100, 50), InputEntry::makePoint(200, 50)});
    eval(L"(c:SC1)");
    EXPECT_TRUE(hasLine(0, 0, 20, 10)) << transcript();
    EXPECT_EQ(count(L"INSERT"), 0) << "the reference is exploded again";
}

TEST_F(BlockLayerTest, BlockBasePointAndName) {
    eval(L"(entmake '((0 . \"BLOCK\") (2 . \"BK\") (70 . 0) (10 0.0 0.0 0.0)))");
    eval(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 10.0 0.0 0.0)))");
    eval(L"(entmake '((0 . \"ENDBLK\")))");
    eval(L"(entmake '((0 . \"INSERT\") (2 . \"BK\") (10 100.0 100.0 0.0)))");
    // The reference at (100, 100) draws its line from there to (110, 100), so the pick at (105,
    // 100) hits it. The new base point is (150, 120) - (100, 100) = (50, 20).
    answer({InputEntry::makePickAt(105, 100), InputEntry::makePoint(150, 120)});
    eval(L"(c:CPT)");
    EXPECT_EQ(blockOrigin(L"BK"), AcGePoint3d(50, 20, 0)) << transcript();
    // With the origin at (50, 20) the line is now drawn from (50, 80) to (60, 80), which is why
    // the second pick is at (55, 80).
    answer({InputEntry::makePickAt(55, 80), InputEntry::makeText(L"NEW")});
    eval(L"(c:CNE)");
    // The reference was not edited itself: it refers to the definition by id and so reports the
    // new name.
    EXPECT_EQ(groupValues(L"INSERT", 2), std::vector<std::wstring>{L"NEW"}) << transcript();
}

TEST_F(BlockLayerTest, LayersFrozenThawedAndTheHiddenLayerShown) {
    eval(L"(command \"_.-LAYER\" \"N\" \"L1\" \"\")");
    answer({InputEntry::makeText(L"L1")});
    eval(L"(c:FL)");
    EXPECT_EQ(layerState(L"L1").first, 1) << transcript();
    answer({InputEntry::makeText(L"L1")});
    eval(L"(c:NFL)");
    EXPECT_EQ(layerState(L"L1").first, 0);
    answer({InputEntry::makeText(L"NOPE")});
    eval(L"(c:FL)");
    EXPECT_NE(transcript().find(L"\n图层名称不存在"), std::wstring::npos);

    eval(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 10.0 0.0 0.0)))");
    answer({all(), enter()});
    eval(L"(c:VE)");
    eval(L"(c:QQ)");
    // The expected {0, 0} also shows that LT_Hide exists after c:VE, as a missing layer would give
    // {-1, -1}.
    EXPECT_EQ(layerState(L"LT_Hide"), (std::pair<int, int>{0, 0})) << transcript();
}

TEST_F(BlockLayerTest, OrientationSymbolByTheChoiceInTheProjectFile) {
    const std::filesystem::path folder = installCopy / "base" / "2017" / "FangWei";
    std::filesystem::create_directories(folder);
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the command reads it.
    std::ofstream(folder / "FangWei.prj") << "[1#]\r\nXuanZe=4\r\n";
    answer({InputEntry::makePoint(30, 40)});
    eval(L"(c:insertfangwei)");
    // Choice 4 is "you.dwg", and INSERT names the block after the file.
    EXPECT_EQ(groupValues(L"INSERT", 2), std::vector<std::wstring>{L"you"}) << transcript();
    std::ofstream(folder / "FangWei.prj") << "[1#]\r\nXuanZe=13\r\n";
    // The command asks for the point before it reads the choice, so a reply is needed even though
    // 13 inserts nothing.
    answer({InputEntry::makePoint(30, 40)});
    eval(L"(c:insertfangwei)");
    // Still the one reference from the first run.
    EXPECT_EQ(count(L"INSERT"), 1);
}

}  // namespace
