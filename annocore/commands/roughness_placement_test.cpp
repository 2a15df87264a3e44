// DragCCD and DragCCDV2 through LISP with the module loaded: the face picked with the
// face-following drag (a line, a circle, an ellipse found under a pick on no other face),
// the symbol dragged along it to the cursor's side, the settings section of each layout,
// the temporary symbol gone, and the statuses of an abandoned face pick or position.
#include "annocore/commands/roughness_placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ads/input_queue.h"
#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/entity/placement_jig.h"
#include "db/entlist/entity_lists.h"
#include "ed/virtual_view.h"
#include "lisp/lisp_engine.h"

namespace {

InputEntry Move(double x, double y) { return InputEntry::makeCursorMove(x, y); }
InputEntry Click(double x, double y) { return InputEntry::makePickAt(x, y); }

class RoughnessPlacementTest : public dimtest::DimEntityTest {
protected:
    void SetUp() override {
        DimEntityTest::SetUp();
        Eval(L"(setq zidur_scale 1.0)");
        ResetPlacementSamplerState();
        hostSetView(50, 0, 200);
        Make(L"'((0 . \"LINE\") (10 0.0 0.0 0.0) (11 100.0 0.0 0.0))");
        Make(L"'((0 . \"CIRCLE\") (10 0.0 60.0 0.0) (40 . 10.0))");
        Make(L"'((0 . \"ELLIPSE\") (10 0.0 -60.0 0.0) (11 20.0 0.0 0.0) (40 . 0.5))");
    }
    // The last annotation's kind and block (either layout).
    static CuCaoDuParam Last(CString* kind = nullptr) {
        CZRVDimEntity* symbol = nullptr;
        CuCaoDuParam p;
        if (acdbOpenObject(symbol, LastEntityId(), AcDb::kForRead) != Acad::eOk) return p;
        if (kind) *kind = symbol->GetKindName();
        if (CString(symbol->GetKindName()).CompareNoCase(L"_ZRV_REG_CUCAODO_V2") == 0) {
            CuCaoDuV2Param v2;
            symbol->GetCuCaoDuV2Param(v2);
            p = v2;
        } else {
            symbol->GetCuCaoDuParam(p);
        }
        symbol->close();
        return p;
    }
};

AcGePoint3d BarMiddle(const CuCaoDuParam& p) { return p.ptBase1 + (p.ptBase2 - p.ptBase1) / 2; }

}  // namespace

TEST_F(RoughnessPlacementTest, TheSymbolFollowsTheClickedLineOrCircleToTheCursorsSide) {
    writeFile(userData() / "ZRVKavel.ini", "[CuCaoDu]\r\nValue=Ra 1.6\r\nHeight2=10\r\n[CuCaoDuV2]\r\nValue=Rz 6.3\r\n");
    const struct Case {
        const char* what;
        const wchar_t* call;
        std::vector<InputEntry> answers;
        const wchar_t* kind;
        int face;
        AcGePoint3d tip;
        AcGePoint3d barMiddle;
    } cases[] = {
        {"above the line", L"(DragCCD)", {Move(51, 1), Move(50, 0), Click(50, 0), Move(70, 5), InputEntry::makePoint(60, 10)},
         L"_ZRV_REG_CUCAODO", 0, {60, 0, 0}, {60, 3.5, 0}},
        {"below the line", L"(DragCCDV2)", {Move(51, 1), Move(50, 0), Click(50, 0), InputEntry::makePoint(30, -10)},
         L"_ZRV_REG_CUCAODO_V2", 0, {30, 0, 0}, {30, -3.5, 0}},
        {"outside the circle", L"(DragCCD)", {Move(11, 61), Move(10, 60), Click(10, 60), InputEntry::makePoint(0, 80)},
         L"_ZRV_REG_CUCAODO", 1, {0, 70, 0}, {0, 73.5, 0}},
        {"inside the circle", L"(DragCCD)", {Move(11, 61), Move(10, 60), Click(10, 60), InputEntry::makePoint(5, 60)},
         L"_ZRV_REG_CUCAODO", 1, {10, 60, 0}, {6.5, 60, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = Annotations();
        ASSERT_EQ(Status(c.call, c.answers), 5100);
        CString kind;
        const CuCaoDuParam p = Last(&kind);
        EXPECT_EQ(std::wstring(kind), c.kind);
        EXPECT_EQ(p.iFaceType, c.face);
        EXPECT_TRUE(p.ptBase0.isEqualTo(c.tip)) << p.ptBase0.x << "," << p.ptBase0.y;
        EXPECT_TRUE(BarMiddle(p).isEqualTo(c.barMiddle)) << BarMiddle(p).x << "," << BarMiddle(p).y;
        EXPECT_EQ(Annotations(), before + 1) << "the temporary symbol is gone";
        if (c.face == 0) EXPECT_TRUE(p.ptFaceStart.isEqualTo({0, 0, 0}) && p.ptFaceEnd.isEqualTo({100, 0, 0}));
        else EXPECT_TRUE(p.ptFaceCenter.isEqualTo({0, 60, 0}));
    }
    const CuCaoDuParam first = Last();
    EXPECT_EQ(first.sValue, L"Ra 1.6");
    EXPECT_EQ(first.dHeight2, 10.0);
    Status(L"(DragCCDV2)", {Move(51, 1), Move(50, 0), Click(50, 0), InputEntry::makePoint(30, -10)});
    EXPECT_EQ(Last().sValue, L"Rz 6.3") << "the second layout's own section";
}

TEST_F(RoughnessPlacementTest, APickOnAnEllipseStoresItsAxesAndTheTipStaysOnIt) {
    // Outside the ellipse the symbol points away from the centre, inside towards it.
    const AcGePoint3d centre(0, -60, 0);
    for (const bool outside : {true, false}) {
        SCOPED_TRACE(outside ? "outside" : "inside");
        const AcGePoint3d cursor = outside ? AcGePoint3d(30, -40, 0) : AcGePoint3d(6, -56, 0);
        ASSERT_EQ(Status(L"(DragCCD)", {Move(1, -49), Move(0, -50), Click(0, -50), InputEntry::makePoint(cursor.x, cursor.y)}),
                  5100);
        const CuCaoDuParam p = Last();
        EXPECT_EQ(p.iFaceType, 2);
        EXPECT_TRUE(p.ptFaceCenter.isEqualTo(centre));
        EXPECT_TRUE(p.ptFaceStart.isEqualTo({20, 0, 0})) << "the major axis as a vector";
        EXPECT_TRUE(p.ptFaceEnd.isEqualTo({0, 10, 0})) << "the minor axis as a vector";
        const AcGeVector3d t = p.ptBase0 - centre;
        EXPECT_NEAR(t.x * t.x / 400 + t.y * t.y / 100, 1.0, 1e-6);
        EXPECT_NEAR(t.x * 2 - t.y * 3, 0.0, 1e-6) << "on the ray towards the cursor";
        EXPECT_EQ(centre.distanceTo(BarMiddle(p)) > centre.distanceTo(p.ptBase0), outside);
    }
}

TEST_F(RoughnessPlacementTest, AnAbandonedFacePickOrPositionLeavesNothing) {
    const int before = Annotations();
    const struct Case {
        const char* what;
        std::vector<InputEntry> answers;
        int status;
    } cases[] = {
        {"Esc at the face", {Move(51, 1), InputEntry::makeCancel()}, 5000},
        {"a typed point at the face", {Move(51, 1), Move(50, 0), InputEntry::makePoint(50, 0)}, 5000},
        {"Esc at the position", {Move(51, 1), Move(50, 0), Click(50, 0), InputEntry::makeCancel()}, -5002},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Status(L"(DragCCD)", c.answers), c.status) << c.what;
        EXPECT_EQ(Annotations(), before) << c.what;
    }
}
