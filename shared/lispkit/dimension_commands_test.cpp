// The kit's dimension wrappers and dimension rows run against the host's own DIM and DIM1
// commands: the dimensions they make, their texts, and rows and re-justification applied
// to real dimensions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/find_file.h"
#include "ads/selection/selection_sets.h"
#include "ads/sysvars.h"
#include "db/db.h"
#include "db/dims/dimension.h"
#include "db/entlist/entity_lists.h"
#include "ed/document.h"
#include "lisp/lisp_engine.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/dimension_rows_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/explode_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/test_chains.h"
#include "lispkit/xdata_kit.h"

using namespace kittest;

namespace {

// Drives the kit's dimension wrappers through the host's real commands in a new drawing for each
// test. A wrapper adds its dimension as the last entity, so the helpers look there and compare
// single groups of its entity list. Further tests build on such dimensions: they line them up in
// rows, explode them, filter them out of selections and step into their picture blocks. System
// variables are shared by the session, so they are reset before the document is made.
class DimensionCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostResetSessionVars();
        acDocManager->createDocument(L"Dims.dwg");
        // Keeps trailing zeros, on which expected texts such as 12.500 depend.
        hostSetVarInt(L"DIMZIN", 0);
        // The row test expects its spacing at this scale.
        lispEvaluate(L"(setq zidur_scale 1.0)");
    }
    void TearDown() override { acDocManager->destroyAllDocuments(); }

    static bool Last(ads_name name) { return acdbEntLast(name) == RTNORM; }
    // A group of the last entity's list as text ("" when absent).
    static std::wstring LastGroup(int code) {
        // The name is valid only when the drawing has an entity, hence the early return.
        ads_name last;
        if (!Last(last)) return L"";
        ChainHolder list(acdbEntGet(last));
        const resbuf* item = FindResbufByCode(list.chain, code);
        if (!item) return L"";
        // Codes 0 to 9 hold texts and 60 to 79 short integers; the rest, such as points, go
        // through Describe.
        if (code >= 0 && code < 10) return item->resval.rstring;
        if (code >= 60 && code < 80) return std::to_wstring(item->resval.rint);
        // A shallow copy cut off from its successor makes Describe print this item alone. It still
        // shares its data with the list, so it must not be released.
        resbuf single = *item;
        single.rbnext = nullptr;
        return Describe(&single);
    }
    // CMDACTIVE is 0 when no command is running; a wrapper that stops in the middle of the DIM
    // dialogue leaves it set.
    static bool CommandIdle() { return hostGetVarInt(L"CMDACTIVE") == 0; }
};

// Both origins have the same Y, so the horizontal and aligned distance is 10 and the vertical one
// 0; the third point places the dimension line.
const ads_point kOrigin = {0, 0, 0}, kRight = {10, 0, 0}, kAbove = {5, 5, 0};

// One row of the wrapper table. The type is compared with group 0, the kind with the low three
// bits of group 70 and the text with group 1.
struct WrapperCase {
    const char* name;
    // A std::function, because the angular cases capture the test's local points.
    std::function<void()> run;
    const wchar_t* type;  // the kind in group 70 (low bits)
    int kind;
    const wchar_t* text;  // group 1
    double measured;      // what the kit reads back from the dimension's points
};

}  // namespace

TEST_F(DimensionCommandsTest, WrappersMakeTheirDimensionsThroughTheHostCommands) {
    // The rays run along +X and +Y. The point (6,6) lies between them and selects the arc of 90
    // degrees, while (-6,-6) lies on the other side and selects 270.
    const ads_point vertex = {0, 0, 0}, first = {10, 0, 0}, second = {0, 10, 0}, arcAt = {6, 6, 0},
                    outside = {-6, -6, 0};
    // The given number and the points disagree on purpose: the text shows 12.500 while the points
    // measure 10 or 0. In the measured case <> stands for the host's own value, and the angular
    // wrapper takes radians but writes degrees.
    const WrapperCase cases[] = {
        {"number, diameter sign", [] { CmdDimNumber(12.5, L"hor", kOrigin, kRight, kAbove, 1); }, L"DIMENSION",
         AcDbDimension::kRotated, L"%%c12.500", 10},
        {"number, flag 2", [] { CmdDimNumber(12.5, L"ver", kOrigin, kRight, kAbove, 2); }, L"DIMENSION",
         AcDbDimension::kRotated, L"12.500", 0},
        {"text", [] { CmdDimText(L"M", 8, L"x1", L"ali", kOrigin, kRight, kAbove); }, L"DIMENSION",
         AcDbDimension::kAligned, L"M8.000x1", 10},
        {"measured", [] { CmdDimMeasured(L"2-", L" EQS", L"hor", kOrigin, kRight, kAbove); }, L"DIMENSION",
         AcDbDimension::kRotated, L"2-<> EQS", 10},
        {"angular", [&] { CmdDimAngular(3.14159265358979323846 / 2, vertex, first, second, arcAt); }, L"DIMENSION",
         AcDbDimension::kThreePointAngular, L"90.000%%d", 90},
        {"angular, arc on the outer side",
         [&] { CmdDimAngular(3 * 3.14159265358979323846 / 2, vertex, first, second, outside); }, L"DIMENSION",
         AcDbDimension::kThreePointAngular, L"270.000%%d", 270},
    };
    for (const WrapperCase& c : cases) {
        SCOPED_TRACE(c.name);
        ads_name before, after;
        // The drawing is empty before the first case, so the old name may be compared only when
        // there was one.
        bool had = Last(before);
        c.run();
        EXPECT_TRUE(CommandIdle()) << "the DIM command was left";
        ASSERT_TRUE(Last(after));
        ASSERT_FALSE(had && ads_name_equal(before, after)) << "no dimension made";
        EXPECT_EQ(LastGroup(0), c.type);
        // Higher bits of group 70 are flags, such as the one for a text placed by the user, and
        // must be masked off.
        EXPECT_EQ(std::stoi(LastGroup(70)) & 7, c.kind);
        EXPECT_EQ(LastGroup(1), c.text);
        double measured = -1;
        // Read from the definition points, so the overriding text has no influence.
        EXPECT_EQ(GetDimensionMeasurement(after, measured), 1);
        EXPECT_NEAR(measured, c.measured, 1e-9);
    }
}

TEST_F(DimensionCommandsTest, RadiusAndDiameterPickTheCircle) {
    // The circle has radius 5 about (20,20), so the pick point (25,20) lies exactly on it.
    const ads_point centre = {20, 20, 0}, onCircle = {25, 20, 0}, textAt = {32, 20, 0};
    CmdCircle(centre, 5);
    ads_name circle;
    ASSERT_TRUE(Last(circle));

    // A null suffix adds nothing after the number.
    CmdDimDiameter(L"%%c", 10, nullptr, circle, onCircle);
    EXPECT_TRUE(CommandIdle());
    EXPECT_EQ(std::stoi(LastGroup(70)) & 7, AcDbDimension::kDiametric);
    EXPECT_EQ(LastGroup(1), L"%%c10.000");
    ads_name dimension;
    double measured = -1;
    ASSERT_TRUE(Last(dimension));
    EXPECT_EQ(GetDimensionMeasurement(dimension, measured), 1);
    EXPECT_NEAR(measured, 10, 1e-9);

    CmdDimRadius(L"R", 5, nullptr, circle, onCircle);
    EXPECT_TRUE(CommandIdle());
    EXPECT_EQ(std::stoi(LastGroup(70)) & 7, AcDbDimension::kRadial);
    EXPECT_EQ(LastGroup(1), L"R5.000");
    // Fetched again because the radius dimension is a new entity; the old name still means the
    // diameter.
    ASSERT_TRUE(Last(dimension));
    EXPECT_EQ(GetDimensionMeasurement(dimension, measured), 1);
    EXPECT_NEAR(measured, 5, 1e-9);

    // This variant also takes a place for the text, and here a suffix.
    CmdDimRadiusAt(L"R", 5, L"max", circle, onCircle, textAt);
    EXPECT_TRUE(CommandIdle());
    EXPECT_EQ(std::stoi(LastGroup(70)) & 7, AcDbDimension::kRadial);
    EXPECT_EQ(LastGroup(1), L"R5.000max");
}

// Rows of real dimensions: the dimension line goes to the row, the text to the middle of
// the extension origins, and a justification re-justifies the text with DIMJUST.
TEST_F(DimensionCommandsTest, RowsMoveRealDimensionsAndRejustifyThem) {
    ASSERT_NE(hostFindFile(L"sysname.dat"), L"") << "the install folder is on the search path";
    // The name must be registered before AppendXData can attach data under it.
    acdbRegApp(L"ROWAPP");
    // The origins differ in Y, but the middle of their X values is (3 + 9) / 2 = 6, where the text
    // must end up. The line starts at Y -20, far from both rows.
    const ads_point p = {3, -7, 0}, q = {9, -4, 0}, line = {6, -20, 0};
    // Level 2, no justification; level 1, justification 2 from the flags.
    const short rowData[][4] = {{2, 0, 0}, {1, 0, 4}};
    std::vector<AcDbObjectId> ids;
    for (const short* data : rowData) {
        // Both dimensions are made alike, so whatever differs afterwards comes from their row
        // data.
        CmdDimNumber(6, L"hor", p, q, line, 0);
        ASSERT_EQ(LastGroup(0), L"DIMENSION");
        ads_name last;
        Last(last);
        ASSERT_EQ(AppendXData(last, acutBuildList(-3, 1001, L"ROWAPP", 1002, L"{", 1070, data[0], 1070, data[1], 1070,
                                                  data[2], 1002, L"}", 0)),
                  1);
        AcDbObjectId id;
        acdbGetObjectId(id, last);
        ids.push_back(id);
    }
    // Set to a known value so that the check below can tell that it was put back.
    hostSetVarInt(L"DIMJUST", 0);
    ads_name set;
    ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, nullptr, set), RTNORM);
    // The list names the application whose data to read and the base point (0,0,0), so a row's Y
    // is its level times the spacing.
    lispEvaluate(L"(setq qdn_dim_align_list (list \"ROWAPP\" '(0.0 0.0 0.0) 1))");
    AlignDimensionsFromSymbol(set);
    acedSSFree(set);

    // The symbol is used up by the call and must be unset afterwards.
    EXPECT_EQ(lispkit::SymbolValue(L"qdn_dim_align_list"), nullptr);
    EXPECT_EQ(hostGetVarInt(L"DIMJUST"), 0) << "DIMJUST is set back";
    EXPECT_TRUE(CommandIdle());
    const double spacing = 7;  // the shipped row spacing at scale 1

    ads_name firstName;
    acdbGetAdsName(firstName, ids[0]);
    ChainHolder firstList(acdbEntGet(firstName));
    // Group 10 is a point on the dimension line and group 11 the middle of the text.
    const double* linePoint = FindResbufByCode(firstList.chain, 10)->resval.rpoint;
    const double* textPoint = FindResbufByCode(firstList.chain, 11)->resval.rpoint;
    // Level 2 times the spacing of 7 puts the line at Y 14, moved up from -20.
    EXPECT_NEAR(linePoint[1], 2 * spacing, 1e-9) << "the dimension line runs through the second row";
    EXPECT_NEAR(textPoint[0], 6, 1e-9) << "the text over the middle of the extension origins";
    EXPECT_NEAR(textPoint[1], 2 * spacing, 1e-9);
    // Without this flag the host would place the text itself at the next update.
    EXPECT_TRUE(FindResbufByCode(firstList.chain, 70)->resval.rint & AcDbDimension::kUserTextPosition);

    AcDbDimension* dim = nullptr;
    // The override is read from the object, where dimVars gives the justification in force for
    // this dimension.
    ASSERT_EQ(acdbOpenObject(dim, ids[1], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(dim->dimVars().dimjust(), 2) << "updated with the row's justification";
    double secondLineY = 0;
    {
        ads_name secondName;
        acdbGetAdsName(secondName, ids[1]);
        ChainHolder secondList(acdbEntGet(secondName));
        secondLineY = FindResbufByCode(secondList.chain, 10)->resval.rpoint[1];
    }
    // An object left open could block later access to it.
    dim->close();
    EXPECT_NEAR(secondLineY, spacing, 1e-9) << "the first row";
}

// A dimension broken into primitives: its picture's lines, arrowheads and its label as
// plain text; the label's size read from an exploded copy.
TEST_F(DimensionCommandsTest, DimensionsExplodeToPrimitivesAndGiveTheirTextMetrics) {
    // Set before the dimension is made, so the label gets the height of 2.5 that is checked below.
    hostSetVarReal(L"DIMTXT", 2.5);
    CmdDimNumber(12.5, L"hor", kOrigin, kRight, kAbove, 0);
    ads_name dimension;
    ASSERT_TRUE(Last(dimension));

    // Starting values that cannot be right answers, so a result that was never written shows up; a
    // rotation of 0 is expected, hence -1.
    double width = 0, height = 0, rotation = -1, factor = 0;
    ads_point start;
    ASSERT_EQ(GetTextMetricsInside(dimension, width, height, rotation, factor, start), 1);
    EXPECT_GT(width, 0);
    EXPECT_NEAR(height, 2.5, 1e-9);
    EXPECT_NEAR(rotation, 0, 1e-9);
    ads_name last;
    ASSERT_TRUE(Last(last));
    // The metrics come from exploding a copy, so any piece left behind would now be the last
    // entity.
    EXPECT_TRUE(ads_name_equal(last, dimension)) << "the copy's pieces are gone";

    ads_name pieces;
    ASSERT_EQ(ExplodeEntityToPrimitives(dimension, pieces), 1);
    int32_t n = 0;
    acedSSLength(pieces, &n);
    EXPECT_GT(n, 0);
    std::vector<std::wstring> types;
    for (int32_t i = 0; i < n; ++i) {
        ads_name piece;
        acedSSName(pieces, i, piece);
        ChainHolder list(acdbEntGet(piece));
        std::wstring type = FindResbufByCode(list.chain, 0)->resval.rstring;
        // Nothing compound may remain: no inserts, and the label as TEXT rather than MTEXT.
        // Arrowheads appear as SOLID.
        EXPECT_TRUE(type == L"LINE" || type == L"SOLID" || type == L"TEXT" || type == L"ARC") << type;
        types.push_back(type);
    }
    acedSSFree(pieces);
    EXPECT_NE(std::find(types.begin(), types.end(), L"TEXT"), types.end()) << "the label";
}

TEST_F(DimensionCommandsTest, DimensionsAreTakenOutOfASelection) {
    // Lines stand first and fourth and dimensions second, third and fifth. The two neighbours
    // matter because removing by position can skip the next item.
    CmdLine(kOrigin, kRight);
    CmdDimNumber(10, L"hor", kOrigin, kRight, kAbove, 0);
    CmdDimMeasured(nullptr, nullptr, L"ali", kOrigin, kRight, kAbove);
    CmdLine(kRight, kAbove);
    CmdDimNumber(5, L"ver", kRight, kAbove, kOrigin, 0);
    ads_name all;
    ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, nullptr, all), RTNORM);
    int32_t n = 0;
    acedSSLength(all, &n);
    ASSERT_EQ(n, 5);
    // The result is the number of entities left, not of those removed: five less three dimensions
    // gives 2.
    EXPECT_EQ(RemoveDimensionsFromSelSet(all), 2);
    for (int32_t i = 0; i < 2; ++i) {
        ads_name e;
        ASSERT_EQ(acedSSName(all, i, e), RTNORM);
        ChainHolder list(acdbEntGet(e));
        EXPECT_STREQ(FindResbufByCode(list.chain, 0)->resval.rstring, L"LINE");
    }
    acedSSFree(all);
}

TEST_F(DimensionCommandsTest, StepsIntoTheDimensionsPicture) {
    CmdDimNumber(10, L"hor", kOrigin, kRight, kAbove, 0);
    ads_name dimension;
    ASSERT_TRUE(Last(dimension));
    std::vector<std::wstring> types;
    ads_name inside;
    // Stepping into a dimension works as for a block reference, since its picture is a block of
    // its own; the loop ends at the first index without an entity.
    for (int n = 0; get_blk_subent(dimension, inside, n); ++n) {
        ChainHolder list(acdbEntGet(inside));
        ASSERT_NE(list.chain, nullptr);
        types.push_back(FindResbufByCode(list.chain, 0)->resval.rstring);
        // Stops the test if the stepping never comes to an end.
        ASSERT_LT(n, 100);
    }
    ASSERT_FALSE(types.empty()) << "the picture's block has entities";
    EXPECT_NE(std::find(types.begin(), types.end(), L"LINE"), types.end());
    // Recognisable values that show whether a failed step writes to the name.
    ads_name untouched = {7, 7};
    // Indexes count from 0, so the number of entities is the first index past the end.
    EXPECT_EQ(get_blk_subent(dimension, untouched, static_cast<int>(types.size())), 0);
    EXPECT_EQ(untouched[0], 7) << "a step past the last entity leaves the name";
}

TEST_F(DimensionCommandsTest, DeepExplodeBreaksDimensionsWhileTheMirroredOneLeavesThem) {
    CmdDimNumber(10, L"hor", kOrigin, kRight, kAbove, 0);
    ads_name dimension, set;
    ASSERT_TRUE(Last(dimension));
    // The null set makes the host create a new one that holds this dimension.
    acedSSAdd(dimension, nullptr, set);
    // Runs before the deep explode because it must leave the dimension in place for it; it reports
    // success all the same.
    EXPECT_EQ(ExplodeSelSetMirrored(set), 1);
    ChainHolder still(acdbEntGet(dimension));
    EXPECT_NE(still.chain, nullptr) << "left as it is";

    EXPECT_EQ(ExplodeSelSetDeep(set), 1);
    acedSSFree(set);
    // Reading the entity list of an erased entity gives null, which proves that the original is
    // gone.
    ChainHolder gone(acdbEntGet(dimension));
    EXPECT_EQ(gone.chain, nullptr) << "exploded";
    ads_name all;
    ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, nullptr, all), RTNORM);
    int32_t n = 0;
    acedSSLength(all, &n);
    // The drawing held just the dimension, so everything selected now came out of its picture.
    EXPECT_GT(n, 2) << "its picture's pieces";
    acedSSFree(all);
}
