// Double-click editing inside the test process: lines, two-vertex polylines, circles and
// arcs re-edited by the queued (zrv_dblClick) with a queued point, a pick exactly midway
// moving a line's end point; a polyline of three
// vertices handed to the Properties palette unchanged; editors that LISP does not define
// and an entity on a locked layer leave the document unlocked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ads/commands/double_click.h"
#include "ads/selection/pickfirst.h"
#include "annocore/commands/curve_reedit.h"
#include "annocore/entity/dim_entity_test_fixture.h"
#include "db/tables/layer_table_record.h"
#include "db/tables/symbol_tables.h"
#include "ed/doc_services.h"
#include "ed/virtual_view.h"
#include "ed/ui_requests.h"

namespace {

class CurveReEditTest : public dimtest::DimEntityTest {
protected:
    void SetUp() override {
        DimEntityTest::SetUp();
        hostClearUiRequests();
    }
    static int LockCount() { return hostDocumentLockCount(acDocManager->curDocument()); }
    static bool PropertiesShown() {
        for (const HostUiRequest& r : hostUiRequests())
            if (r.what == L"PROPERTIES") return true;
        return false;
    }
    // The values of the last entity's groups of those codes, in its order: points as
    // "(x,y)", reals as "%g", separated by spaces.
    static std::string Groups(std::initializer_list<int> codes) {
        ads_name last;
        acdbEntLast(last);
        resbuf* data = acdbEntGet(last);
        std::string text;
        for (const resbuf* rb = data; rb; rb = rb->rbnext) {
            if (std::find(codes.begin(), codes.end(), rb->restype) == codes.end()) continue;
            auto clean = [](double v) { return std::fabs(v) < 1e-9 ? 0.0 : v; };
            char value[64];
            if (rb->restype >= 10 && rb->restype <= 19)
                std::snprintf(value, sizeof value, "(%g,%g)", clean(rb->resval.rpoint[0]), clean(rb->resval.rpoint[1]));
            else std::snprintf(value, sizeof value, "%g", clean(rb->resval.rreal));
            text += (text.empty() ? "" : " ") + std::string(value);
        }
        acutRelRb(data);
        return text;
    }
};

TEST_F(CurveReEditTest, ADoubleClickedCurveFollowsTheQueuedPoint) {
    struct Case {
        const char* name;
        const wchar_t* make;
        AcGePoint3d click, to;
        std::initializer_list<int> codes;
        const char* expected;
    } cases[] = {
        {"the end nearer the pick follows the cursor's projection",
         L"'((0 . \"LINE\") (10 0.0 0.0 0.0) (11 20.0 0.0 0.0))", {15, 0, 0}, {30, 5, 0}, {10, 11}, "(0,0) (30,0)"},
        {"the start dragged past the fixed end flips the line",
         L"'((0 . \"LINE\") (10 0.0 0.0 0.0) (11 20.0 0.0 0.0))", {2, 0, 0}, {30, -4, 0}, {10, 11}, "(30,0) (20,0)"},
        {"a circle takes the distance as its radius", L"'((0 . \"CIRCLE\") (10 0.0 0.0 0.0) (40 . 5.0))", {5, 0, 0},
         {0, 8, 0}, {10, 40}, "(0,0) 8"},
        {"the arc end nearer the pick turns", L"'((0 . \"ARC\") (10 0.0 0.0 0.0) (40 . 10.0) (50 . 0.0) (51 . 1.5708))",
         {0, 10, 0}, {-10, 0, 0}, {50, 51}, "0 3.14159"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Make(c.make), AcDbObjectId::kNull);
        answer({InputEntry::makePoint(c.to.x, c.to.y)});
        EXPECT_EQ(hostRunDoubleClick(c.click), RTNORM);
        EXPECT_EQ(Groups(c.codes), c.expected);
        EXPECT_EQ(LockCount(), 0);
        EXPECT_FALSE(PropertiesShown()) << "no Properties palette";
        Eval(L"(progn (entdel (entlast)) \"\")");
    }

    // A two-vertex polyline is re-edited as a line when it is the pick-first selection;
    // the cursor, where the user's mouse is, picks the end that moves.
    ASSERT_NE(Make(L"'((0 . \"LWPOLYLINE\") (100 . \"AcDbEntity\") (100 . \"AcDbPolyline\") (90 . 2) (70 . 0)"
                   L" (10 0.0 0.0 0.0) (10 20.0 0.0 0.0))"),
              AcDbObjectId::kNull);
    ASSERT_EQ(Eval(L"(progn (sssetfirst nil (ssget \"L\")) \"\")"), L"");
    const double cursor[3] = {3, 0, 0};
    hostMoveCursorToWorld(cursor);
    answer({InputEntry::makePoint(-5, 3)});
    EXPECT_EQ(invoke(L"zrv_dblClick"), RTNORM);
    EXPECT_EQ(Groups({10}), "(-5,0) (20,0)");

    // A pick exactly midway moves the end point.
    const AcDbObjectId line = Make(L"'((0 . \"LINE\") (10 0.0 0.0 0.0) (11 20.0 0.0 0.0))");
    ads_name name;
    ASSERT_EQ(acdbGetAdsName(name, line), Acad::eOk);
    answer({InputEntry::makePoint(25, 1)});
    EXPECT_EQ(ReEditCurve(line, name, AcGePoint3d(10, 0, 0)), 5100);
    EXPECT_EQ(Groups({10, 11}), "(0,0) (25,0)");
}

TEST_F(CurveReEditTest, APolylineOfThreeVerticesGoesToThePropertiesPalette) {
    ASSERT_NE(Make(L"'((0 . \"LWPOLYLINE\") (100 . \"AcDbEntity\") (100 . \"AcDbPolyline\") (90 . 3) (70 . 0)"
                   L" (10 0.0 0.0 0.0) (10 20.0 0.0 0.0) (10 20.0 10.0 0.0))"),
              AcDbObjectId::kNull);
    ASSERT_EQ(Eval(L"(progn (setq e (entlast) before (entget e)) (sssetfirst nil (ssget \"L\")) \"\")"), L"");
    answer({InputEntry::makePoint(50, 50)});
    EXPECT_EQ(invoke(L"zrv_dblClick"), RTNORM);
    EXPECT_TRUE(PropertiesShown());
    EXPECT_EQ(Eval(L"(if (equal before (entget e)) \"same\" \"changed\")"), L"same");
    EXPECT_EQ(Eval(L"(if (entget e) \"shown\" \"gone\")"), L"shown");
}

// No LISP editor is defined here: the frame's and the block reference's double-clicks call
// nothing, print nothing and unlock the document; a line on a locked layer is refused
// with the open-failure message and the document unlocked too.
TEST_F(CurveReEditTest, MissingEditorsAndLockedLayersLeaveTheDocumentUnlocked) {
    ASSERT_EQ(Eval(L"(progn (setq zidur_scale 1.0) (zrv_CreateXingWeiGongCha '(0 0) '(0 10) '(40 30))"
                   L" (entmake '((0 . \"BLOCK\") (2 . \"B\") (10 0.0 0.0 0.0) (70 . 0)))"
                   L" (entmake '((0 . \"LINE\") (10 -5.0 -5.0 0.0) (11 5.0 5.0 0.0)))"
                   L" (entmake '((0 . \"ENDBLK\")))"
                   L" (entmake '((0 . \"INSERT\") (2 . \"B\") (10 100.0 0.0 0.0))) \"\")"),
              L"");
    const size_t before = transcript().size();
    for (const AcGePoint3d& click : {AcGePoint3d(0, 5, 0), AcGePoint3d(100, 0, 0)}) {
        EXPECT_EQ(hostRunDoubleClick(click), RTNORM);
        EXPECT_EQ(LockCount(), 0);
        EXPECT_TRUE(hostPickfirstSelection().empty()) << "cleared after the editor";
    }
    const std::wstring said = transcript().substr(before);
    EXPECT_EQ(said.find(L"rror"), std::wstring::npos) << std::string(said.begin(), said.end());
    EXPECT_FALSE(PropertiesShown());

    const AcDbObjectId line = Make(L"'((0 . \"LINE\") (8 . \"locked\") (10 0.0 -80.0 0.0) (11 20.0 -80.0 0.0))");
    ASSERT_FALSE(line.isNull());
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(acdbHostApplicationServices()->workingDatabase()->getLayerTable(layers, AcDb::kForRead), Acad::eOk);
    AcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(layers->getAt(L"locked", layer, AcDb::kForWrite), Acad::eOk);
    layer->setIsLocked(true);
    layer->close();
    layers->close();
    EXPECT_EQ(hostRunDoubleClick(AcGePoint3d(15, -80, 0)), RTNORM);
    EXPECT_NE(transcript().find(L"Error: Could Not open CZRVDimEntity Object"), std::wstring::npos);
    EXPECT_EQ(LockCount(), 0);
    EXPECT_EQ(Groups({10, 11}), "(0,-80) (20,-80)");
}

}  // namespace
