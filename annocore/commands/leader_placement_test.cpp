// zrv_CreateYinXian through LISP with the module loaded: the settings section "YinXian"
// (texts, scale, junk values), the shelf side and the one vertex, and the arguments it
// refuses. Points are written with reals: the LISP stand-in passes a list of integers
// as a list, not as a point.
#include <gtest/gtest.h>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "db/entlist/entity_lists.h"
#include "lisp/lisp_engine.h"

namespace {

// Each test writes the settings, sets the scale variable and calls zrv_CreateYinXian from LISP,
// then reads the leader's block back from the drawing. A null id stands for nil.
class LeaderPlacementTest : public dimtest::DimEntityTest {
protected:
    void Settings(const std::string& yinXian) {
        // Another section comes first, so the keys are found only if the reader goes to the right
        // one. The whole file is replaced each time.
        writeFile(userData() / "ZRVKavel.ini", "[ZRV_System]\r\nDblClickEnable=1\r\n[YinXian]\r\n" + yinXian);
    }
    // The leader made by the call, or null when LISP got nil.
    AcDbObjectId Create(const std::wstring& call) {
        resbuf* value = nullptr;
        EXPECT_EQ(lispEvaluate(call, &value), RTNORM);
        AcDbObjectId id;
        const resbuf* item = value && value->restype == RTLB ? value->rbnext : nullptr;
        // Only a list of exactly one name gives an id. Any other list fails the test, rather than
        // passing for a refused call.
        if (item && item->restype == RTENAME && item->rbnext && item->rbnext->restype == RTLE)
            acdbGetObjectId(id, item->resval.rlname);
        else
            EXPECT_TRUE(value == nullptr || value->restype == RTNIL)
                << "nil or a list of one name, not " << (value ? value->restype : 0);
        acutRelRb(value);
        return id;
    }
    static YinXianParam Block(AcDbObjectId id) {
        return ParamOf(id, &CZRVDimEntity::GetYinXianParam);
    }
    static int Leaders() {
        int count = 0;
        ads_name name;
        // Counts every entity in the drawing, whatever its kind, which works as long as a test
        // draws nothing but leaders.
        for (int ok = acdbEntNext(nullptr, name); ok == RTNORM; ok = acdbEntNext(name, name)) ++count;
        return count;
    }
};

TEST_F(LeaderPlacementTest, MakesALeaderWithItsShelfAndOneVertex) {
    Settings("Dim1=M10\r\n");
    Eval(L"(setq zidur_scale 1.0)");
    // The knee lies left of the arrow, so the shelf of 2 * 1 + 2 * 3.5 = 9 runs from (0,10) to
    // (-9,10), and the vertex is halfway between arrow and knee.
    const AcDbObjectId id = Create(L"(zrv_CreateYinXian '(10.0 0.0) '(0.0 10.0))");
    ASSERT_FALSE(id.isNull());
    const YinXianParam p = Block(id);
    EXPECT_EQ(std::wstring(p.sDim1), L"M10");
    EXPECT_EQ(p.ptBase0, AcGePoint3d(10, 0, 0));
    EXPECT_EQ(p.ptBase1, AcGePoint3d(0, 10, 0));
    EXPECT_EQ(p.ptBase2, AcGePoint3d(-9, 10, 0)) << "left of the knee: 2 gaps and 2 text heights";
    EXPECT_EQ(p.ptBase3, AcGePoint3d(5, 5, 0));
    ASSERT_EQ(p.ptAddPoints.length(), 1);
    EXPECT_EQ(p.ptAddPoints[0], AcGePoint3d(5, 5, 0));
    EXPECT_EQ(p.iLinType, 2);
    EXPECT_EQ(p.iFaceType, -1);

    // A side point right of the knee turns the shelf right.
    EXPECT_EQ(Block(Create(L"(zrv_CreateYinXian '(10.0 0.0) '(0.0 10.0) '(50.0 0.0))")).ptBase2, AcGePoint3d(9, 10, 0));
    // Same result as with reals, although the points arrive here as lists.
    EXPECT_EQ(Block(Create(L"(zrv_CreateYinXian '(10 0) '(0 10) '(50 0))")).ptBase2, AcGePoint3d(9, 10, 0))
        << "points as lists of integers";
}

TEST_F(LeaderPlacementTest, SettingsAtTheDrawingScaleAndJunkValues) {
    // Mixes good values with ones that can't be taken as written: a word for a length, a number
    // beyond 16 bits, and a fraction for a colour, which loses its decimals.
    Settings("Dim2=A\r\nType=2\r\nL1=3\r\nTxtHeight=3.5\r\nArrowSize=abc\r\nLinType=70000\r\nTextColor=4.7\r\n");
    Eval(L"(setq zidur_scale 2.0)");
    const YinXianParam p = Block(Create(L"(zrv_CreateYinXian '(0.0 0.0) '(10.0 10.0))"));
    EXPECT_EQ(p.iType, 1) << "any number but 0";
    EXPECT_EQ(p.dLength1, 6);
    EXPECT_EQ(p.dTxtHeight, 7);
    // 2 * 6 + 2 * 7 = 26, added to the knee's x of 10 because the knee lies right of the arrow.
    EXPECT_EQ(p.ptBase2, AcGePoint3d(36, 10, 0)) << "a shelf of 26";
    EXPECT_EQ(p.dArrowSize, 4) << "not a number: the start value at the scale";
    EXPECT_EQ(p.iLinType, 2) << "beyond 16 bits: not read";
    EXPECT_EQ(p.iTxtColor, 4);
    EXPECT_EQ(p.dDrawingScale, 2);

    Eval(L"(setq zidur_scale -3.0)");
    EXPECT_EQ(Block(Create(L"(zrv_CreateYinXian '(0.0 0.0) '(10.0 10.0))")).dDrawingScale, 1) << "a negative scale is 1";
}

TEST_F(LeaderPlacementTest, RefusedCallsMakeNothing) {
    Settings("Dim1=M10\r\n");
    // In order: no arguments, 3D points as reals, 3D points as integers, no knee, and a string in
    // place of the arrow.
    for (const wchar_t* call : {L"(zrv_CreateYinXian)", L"(zrv_CreateYinXian '(10.0 0.0 0.0) '(0.0 10.0 0.0))",
                                L"(zrv_CreateYinXian '(10 0 0) '(0 10 0))",
                                L"(zrv_CreateYinXian '(10.0 0.0))", L"(zrv_CreateYinXian \"a\" '(0.0 10.0))"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(call)));
        EXPECT_TRUE(Create(call).isNull());
    }
    // The arguments are good this time, so the empty texts alone cause the refusal.
    Settings("Dim1=\r\n");
    EXPECT_TRUE(Create(L"(zrv_CreateYinXian '(10.0 0.0) '(0.0 10.0))").isNull()) << "no texts in the settings";
    // Looks at the drawing itself, so a leader that was added while LISP got nil would still be
    // noticed.
    EXPECT_EQ(Leaders(), 0);
}

}  // namespace
