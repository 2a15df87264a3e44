// Masking under labels through the loaded module, with a LISP stand-in for the outside
// masking function that notes what it was given: the boundary around a text or a
// dimension's text, enlarged along the diagonals, and the entities to mask; the boundary
// is gone afterwards and the text keeps its width factor. Text styles get the GB fonts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ads/selection/selection_sets.h"
#include "draftcmd/frame/dimdrive/dimension_drive_fixture.h"
#include "draftcmd/frame/dimtools/label_masking.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class LabelMaskingTest : public DimensionDriveTest {
protected:
    void SetUp() override {
        DimensionDriveTest::SetUp();
        // The stand-in keeps the boundary's vertices, the number of entities to mask and
        // the six flags.
        ASSERT_EQ(lispEvaluate(L"(defun occlet_lsp (b y f1 f2 f3 f4 f5 f6 / e v) (setq e (entget (ssname b 0)) v nil) "
                               L"(foreach i e (if (= (car i) 10) (setq v (cons (cdr i) v)))) "
                               L"(setq masked (list (reverse v) (sslength y) (list f1 f2 f3 f4 f5 f6))))",
                               nullptr),
                  RTNORM);
    }
    static long Count(const wchar_t* type) {
        ads_name ss;
        resbuf* filter = acutBuildList(RTDXF0, type, 0);
        int32_t n = 0;
        if (acedSSGet(L"X", nullptr, nullptr, filter, ss) == RTNORM) {
            acedSSLength(ss, &n);
            acedSSFree(ss);
        }
        acutRelRb(filter);
        return n;
    }
    // The integers of the LISP value, lists flattened.
    static std::vector<int> Integers(const wchar_t* expression) {
        std::vector<int> out;
        resbuf* value = nullptr;
        lispEvaluate(expression, &value);
        for (const resbuf* item = value; item; item = item->rbnext)
            if (item->restype == RTSHORT) out.push_back(item->resval.rint);
            else if (item->restype == RTLONG) out.push_back(static_cast<int>(item->resval.rlong));
        acutRelRb(value);
        return out;
    }
    // The vertices the masking function was given, as x,y pairs.
    static std::vector<AcGePoint3d> Boundary() {
        std::vector<AcGePoint3d> out;
        resbuf* value = nullptr;
        lispEvaluate(L"(car masked)", &value);
        for (const resbuf* item = value; item; item = item->rbnext)
            if (item->restype == RTPOINT || item->restype == RT3DPOINT)
                out.emplace_back(item->resval.rpoint[0], item->resval.rpoint[1], 0);
        acutRelRb(value);
        return out;
    }
};

}  // namespace

TEST_F(LabelMaskingTest, TextBoundaryIsEnlargedAlongItsDiagonalsAndErased) {
    const DrawnEntity text = Make(L"(0 . \"TEXT\") (10 10 10 0) (40 . 2.5) (41 . 0.7) (1 . \"M12\")");
    const DrawnEntity under = Line(0, 11, 40, 11);
    AcGePoint3d bl, br, tr, tl;
    ASSERT_EQ(GetTextBoxCorners(text.name, bl, br, tr, tl), 1);
    EXPECT_TRUE(Near2d(bl, 10, 10));
    EXPECT_TRUE(Near2d(tl, 10, 12.5));
    const double w = br.x - bl.x;
    EXPECT_GT(w, 0);
    // Drawing scale 1: each corner moves 2 outward along its diagonal.
    answer({InputEntry::makeEnter(), pick(text, 11, 11), pick(under, 5, 11), InputEntry::makeEnter()});
    Run(L"c:ZRVcczdtx");
    const std::vector<AcGePoint3d> boundary = Boundary();
    ASSERT_EQ(boundary.size(), 5u);
    const double diagonal = std::atan2(2.5, w);
    EXPECT_TRUE(Near2d(boundary[0], 10 - 2 * std::cos(diagonal), 10 - 2 * std::sin(diagonal)));
    EXPECT_TRUE(Near2d(boundary[2], 10 + w + 2 * std::cos(diagonal), 12.5 + 2 * std::sin(diagonal)));
    EXPECT_TRUE(Near2d(boundary[4], boundary[0].x, boundary[0].y));
    EXPECT_EQ(Integers(L"(cdr masked)"), (std::vector<int>{1, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(Count(L"LWPOLYLINE") + Count(L"POLYLINE"), 0) << "the boundary is erased after the call";
    EXPECT_NEAR(RealOf(text, 41), 0.7, 1e-12) << "the user's text keeps its width factor";
}

TEST_F(LabelMaskingTest, DimensionTextIsTheLabelAndItsCopyIsGone) {
    const DrawnEntity dim = LinearDimension(0, 0, 40, 0, 20, 10);
    const DrawnEntity under = Line(0, 10, 40, 10);
    const long lines = Count(L"LINE");
    answer({InputEntry::makeEnter(), pick(dim, 20, 10), pick(under, 5, 10), InputEntry::makeEnter()});
    Run(L"c:ZRVcczdtx");
    const std::vector<AcGePoint3d> boundary = Boundary();
    ASSERT_EQ(boundary.size(), 5u);
    // Around the text above the line's middle (x 20), enlarged beyond it.
    EXPECT_LT(boundary[0].x, 20);
    EXPECT_GT(boundary[2].x, 20);
    EXPECT_EQ(Count(L"DIMENSION"), 1);
    EXPECT_EQ(Count(L"LINE"), lines) << "the exploded copy is erased";
    EXPECT_EQ(Count(L"MTEXT"), 0);

    answer({pick(under, 5, 10)});
    Run(L"c:ZRVcczdtx");
    EXPECT_NE(transcript().find(L"选中的实体是LINE, 不是DIMENSION或TEXT."), std::wstring::npos);
}

TEST_F(LabelMaskingTest, EveryTextStyleGetsTheGbFonts) {
    ASSERT_EQ(lispEvaluate(L"(entmake '((0 . \"STYLE\") (100 . \"AcDbSymbolTableRecord\") (100 . \"AcDbTextStyleTableRecord\") "
                           L"(2 . \"Song\") (70 . 0) (40 . 0.0) (41 . 1.0) (3 . \"simsun.ttf\") (4 . \"\")))",
                           nullptr),
              RTNORM);
    Run(L"zrvsetallhzstyle");
    for (const wchar_t* style : {L"Standard", L"Song"}) {
        resbuf* record = acdbTblSearch(L"STYLE", style, 0);
        ASSERT_NE(record, nullptr) << style;
        EXPECT_EQ(std::wstring(FindResbufByCode(record, 3)->resval.rstring), L"gbenor.shx") << style;
        EXPECT_EQ(std::wstring(FindResbufByCode(record, 4)->resval.rstring), L"gbcbig.shx") << style;
        acutRelRb(record);
    }
}
