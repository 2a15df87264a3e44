// The drawing of the roughness symbol: legs, bar or inscribed circle, the top line's length
// from its texts, the all-round circle and the lay marks, the order of the texts, texts
// that still read left to right on a symbol turned over; in the second layout the lines
// of sPara1 and the long leg that grows with them, and the symbol in parentheses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/frame/symbol_lookups.h"
#include "annocore/frame/text_extents.h"
#include "gi/recording_world_draw.h"

namespace {

using dimtest::DimEntityTest;
using gi::PrimitiveKind;
using gi::RecordedPrimitive;

// Draws roughness symbols into a recording world draw and checks the recorded lines, arcs and
// texts. Each test starts from a block without texts, sets the fields under test, and lets a
// helper place the symbol at the origin on a face along +x and collect its primitives in drawing
// order. The checks index into that order: short leg, long leg, then bar or top line, then lay
// strokes. Both layouts take the same base block, the second one through a copy into its own
// parameter type. Filtered results point into the recorded list, so that list must outlive them.
class RoughnessDrawingTest : public DimEntityTest {
protected:
    // The heights give round figures to check against: legs 3.5 and 8 high, text 3.5, gap 1. The
    // style name is one that is not found, so drawing has to fall back on "standard".
    static CuCaoDuParam Bare() {
        CuCaoDuParam p;
        p.dHeight1 = 3.5;
        p.dHeight2 = 8;
        p.dTxtHeight1 = 3.5;
        p.dTxtHeight2 = 2.5;
        p.dTxtHeight3 = 1;
        p.iColor = 1;
        p.iTxtColor = 3;
        p.sTextStyle = L"no such style";
        return p;
    }
    static std::vector<RecordedPrimitive> Draw(const CuCaoDuParam& p, int side = 0) {
        CZRVDimEntity e;
        e.SetCuCaoDuParam(p);
        e.SetCuCaoDuPoints({0, 0, 0}, {1, 0, 0}, side);
        gi::RecordingWorldDraw draw;
        draw.drawDrawable(&e);
        return draw.takePrimitives();
    }
    // Assigns only the base part of the second layout's block, so members that CuCaoDuV2Param adds
    // keep their defaults.
    static std::vector<RecordedPrimitive> DrawV2(const CuCaoDuParam& p) {
        CZRVDimEntity e;
        CuCaoDuV2Param v2;
        static_cast<CuCaoDuParam&>(v2) = p;
        e.SetCuCaoDuV2Param(v2);
        e.SetCuCaoDuV2Points({0, 0, 0}, {1, 0, 0}, 0);
        gi::RecordingWorldDraw draw;
        draw.drawDrawable(&e);
        return draw.takePrimitives();
    }
    static std::vector<const RecordedPrimitive*> Of(const std::vector<RecordedPrimitive>& ps, PrimitiveKind kind) {
        return gi::primitivesOfKind(ps, kind);
    }
    // The result holds pointers into the vector, so filtering a temporary would leave them
    // dangling; deleting this overload turns such a call into a compile error.
    static std::vector<const RecordedPrimitive*> Of(std::vector<RecordedPrimitive>&&, PrimitiveKind kind) = delete;
    static std::vector<std::wstring> Texts(const std::vector<RecordedPrimitive>& ps) {
        std::vector<std::wstring> texts;
        for (const RecordedPrimitive* p : Of(ps, PrimitiveKind::Text)) texts.push_back(p->text);
        return texts;
    }
};

// The long leg's end of a symbol at the origin along +x, side 0.
const AcGePoint3d kA3(8 * std::tan(M_PI / 6), 8, 0);

TEST_F(RoughnessDrawingTest, FigureLinesFollowShapeCornerCircleAndLayMark) {
    // The inscribed circle's radius is (H1 / cos 30° / 2) * tan 30°, which reduces to H1 / 3. The
    // all-round circle uses the same radius.
    const double r = 3.5 / 3;
    struct Case {
        const char* what;
        int shape, corner, wen;
        size_t lines, circles;
        double topLine;  // 0: none
    } cases[] = {
        {"open V, nothing on the top line: no top line", 0, 0, 1, 2, 0, 0},
        {"bar", 1, 0, 0, 3, 0, 0},
        {"inscribed circle", 2, 0, 0, 2, 1, 0},
        {"any other shape is open", 3, 0, 0, 2, 0, 0},
        {"all-round circle: a top line H2 long", 0, 1, 0, 3, 1, 8},
        {"perpendicular lay mark widens the gap to F/2", 0, 0, 3, 5, 0, 3.5 / 2 - 8.0 / 5},
        {"crossed lay mark with the all-round circle", 0, 1, 4, 5, 1, 8 + 3.5 / 2 - 8.0 / 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CuCaoDuParam p = Bare();
        p.iShape = c.shape;
        p.iCornerCircle = c.corner;
        p.iWen = c.wen;
        const std::vector<RecordedPrimitive> ps = Draw(p);
        // The legs come first, so index 1 is the long leg in every case; index 2 is the top line
        // only because the cases that have one draw no bar.
        const std::vector<const RecordedPrimitive*> lines = Of(ps, PrimitiveKind::Polyline);
        ASSERT_EQ(lines.size(), c.lines);
        EXPECT_EQ(lines[1]->points.back(), kA3) << "the long leg";
        EXPECT_EQ(lines[0]->traits.color, 1);
        const std::vector<const RecordedPrimitive*> circles = Of(ps, PrimitiveKind::Arc);
        ASSERT_EQ(circles.size(), c.circles);
        // The recorded arc's x axis runs from the centre to the circle, so its length is the
        // radius.
        for (const RecordedPrimitive* circle : circles) EXPECT_NEAR(circle->xAxis.length(), r, 1e-9);
        if (c.topLine > 0) {
            ASSERT_GE(lines.size(), 3u);
            EXPECT_TRUE(lines[2]->points.front().isEqualTo(kA3));
            EXPECT_NEAR(lines[2]->points.back().x - kA3.x, c.topLine, 1e-9);
            EXPECT_NEAR(lines[2]->points.back().y, 8, 1e-9);
        }
        // Lay marks 2 to 4 are strokes; a letter would appear only from 5 on.
        EXPECT_TRUE(Texts(ps).empty());
    }
}

TEST_F(RoughnessDrawingTest, TextsComeInTheirOrderAndTheLayLetterByNumber) {
    CuCaoDuParam p = Bare();
    // Dropped because sValueA1 and sValueA2 are both set and take the two lines over the V.
    p.sValue = L"ignored";
    p.sValueA1 = L"A1";
    p.sValueA2 = L"A2";
    p.sWork = L"W";
    p.sContent = L"C";
    p.sPara1 = L"P1";
    p.sPara2 = L"P2";
    // 9 has no letter of its own and falls to the default, M.
    p.iWen = 9;
    std::vector<RecordedPrimitive> ps = Draw(p);
    EXPECT_EQ(Texts(ps), (std::vector<std::wstring>{L"A1", L"A2", L"M", L"W", L"C", L"P1", L"P2"}));
    const std::vector<const RecordedPrimitive*> texts = Of(ps, PrimitiveKind::Text);
    EXPECT_GT(texts[0]->origin.y, texts[1]->origin.y) << "A1 above A2";
    EXPECT_EQ(texts[2]->traits.color, 1) << "the lay letter in the line colour";
    EXPECT_NEAR(texts[2]->height, 2.5, 1e-9);
    EXPECT_EQ(texts[3]->traits.color, 3);
    // The anchor lies half a leg length left of the short leg's middle, at about -1.01 - 2.02 =
    // -3.03.
    EXPECT_LT(texts[3]->origin.x, -2) << "sWork beyond the short leg";
    EXPECT_GT(texts[4]->origin.y, 8) << "sContent above the top line";
    EXPECT_LT(texts[5]->origin.y, 8) << "sPara1 below it";
    EXPECT_LT(texts[6]->origin.y, texts[5]->origin.y) << "sPara2 under sPara1";
    const std::vector<const RecordedPrimitive*> lines = Of(ps, PrimitiveKind::Polyline);
    ASSERT_EQ(lines.size(), 3u);
    // The top line covers the 1.6 gap, the widest text and, for a sPara text, one more gap of 1,
    // so its end must lie beyond the sum of the two gaps.
    EXPECT_GT(lines[2]->points.back().x, kA3.x + 8.0 / 5 + 1) << "the top line reaches past its texts";

    // sValue with sValueA1 only: sValue on the lower line; sValueA2 alone is not drawn.
    p.sValueA2 = L"";
    // sValue takes the lower line that sValueA2 had and is drawn before sValueA1, hence V ahead of
    // A1 in the list.
    p.sValue = L"V";
    p.iWen = 7;
    ps = Draw(p);
    EXPECT_EQ(Texts(ps), (std::vector<std::wstring>{L"V", L"A1", L"R", L"W", L"C", L"P1", L"P2"}));
    p.sValueA1 = L"";
    p.sValue = L"";
    p.sValueA2 = L"A2";
    p.sPara1 = L"";
    ps = Draw(p);
    EXPECT_EQ(Texts(ps), (std::vector<std::wstring>{L"R", L"W", L"C", L"P2"}));
    const std::vector<const RecordedPrimitive*> below = Of(ps, PrimitiveKind::Text);
    EXPECT_LT(below[3]->origin.y, 8) << "sPara2 takes the first line below";
    // A first line reaches about 3.5 + 1 below the top line, so its foot is near 3.5; the bound of
    // 3 leaves some slack and still rejects a text placed on the second line.
    EXPECT_GT(below[3]->origin.y, 8 - 3.5 - 1 - 0.5);
}

TEST_F(RoughnessDrawingTest, ATurnedSymbolStillReadsLeftToRight) {
    CuCaoDuParam p = Bare();
    p.sContent = L"CONTENT";
    // Hanging below a face along +x, its surface direction points to -x.
    const std::vector<RecordedPrimitive> ps = Draw(p, 1);
    const std::vector<const RecordedPrimitive*> texts = Of(ps, PrimitiveKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_GT(texts[0]->xAxis.x, 0) << "reads along +x";
    // The top line runs towards -x from the long leg's end (-4.62, -8); the text lies on
    // its far side from the V, ending where the texts start.
    const double start = -kA3.x - 8.0 / 5;
    // The text is anchored at its right end when the symbol is turned, so its origin lies a whole
    // text width left of the start, about -6.22.
    EXPECT_LT(texts[0]->origin.x, start - 1);
    // The symbol's own upward direction points to -y here, so the text that belongs above the top
    // line lands below it on the sheet.
    EXPECT_LT(texts[0]->origin.y, -8);
    const RecordedPrimitive* top = Of(ps, PrimitiveKind::Polyline).back();
    EXPECT_LT(top->points.back().x, texts[0]->origin.x + 0.5) << "the top line reaches the text's far end";
}

TEST_F(RoughnessDrawingTest, SecondLayoutStacksParagraphLinesAndGrowsTheLongLeg) {
    AcDbObjectId standard;
    ASSERT_EQ(GetTextStyleId(L"standard", standard), 0);
    // Line heights are measured, because from two lines on the long leg's height is the sum of
    // each line's height plus the gap of 1, and H2 is no longer used.
    const double line = GetTextExtentsAnno(L"A", standard, 3.5).y;
    ASSERT_GT(line, 0);
    // Measured separately since an empty last line adds to the leg's height although no text is
    // drawn for it.
    const double empty = GetTextExtentsAnno(L"", standard, 3.5).y;
    struct Case {
        const char* what;
        const wchar_t* para1;
        std::vector<std::wstring> texts;
        double longLegHeight;
    } cases[] = {
        {"one line keeps H2", L"A", {L"A"}, 8},
        {"three lines: their heights and a gap each", L"A</P>A</P>A", {L"A", L"A", L"A"}, 3 * (line + 1)},
        {"a trailing separator: an empty last line that counts", L"A</P>A</P>", {L"A", L"A"}, 2 * (line + 1) + empty + 1},
        {"a leading separator ends the splitting", L"</P>A</P>A", {L"</P>A</P>A"}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CuCaoDuParam p = Bare();
        p.sPara1 = c.para1;
        const std::vector<RecordedPrimitive> ps = DrawV2(p);
        EXPECT_EQ(Texts(ps), c.texts);
        const std::vector<const RecordedPrimitive*> lines = Of(ps, PrimitiveKind::Polyline);
        ASSERT_EQ(lines.size(), 3u) << "legs and top line";
        // The long leg's end height is H2 for a single line and the stacked height otherwise; with
        // text height h, three lines give 3 * (h + 1).
        EXPECT_NEAR(lines[1]->points.back().y, c.longLegHeight, 1e-9);
        const std::vector<const RecordedPrimitive*> texts = Of(ps, PrimitiveKind::Text);
        for (size_t i = 1; i < texts.size(); ++i) EXPECT_LT(texts[i]->origin.y, texts[i - 1]->origin.y);
    }
}

TEST_F(RoughnessDrawingTest, SecondLayoutDrawsOnlyAnExactCheckMarkInParentheses) {
    CuCaoDuParam p = Bare();
    // The trailing space makes the exact comparison fail, and the second layout never draws sPara2
    // as text, so only the two legs remain.
    p.sPara2 = L"√ ";
    std::vector<RecordedPrimitive> ps = DrawV2(p);
    EXPECT_TRUE(Texts(ps).empty());
    EXPECT_TRUE(Of(ps, PrimitiveKind::Arc).empty());
    EXPECT_EQ(Of(ps, PrimitiveKind::Polyline).size(), 2u);

    p.sPara2 = L"√";
    ps = DrawV2(p);
    EXPECT_TRUE(Texts(ps).empty());
    const std::vector<const RecordedPrimitive*> arcs = Of(ps, PrimitiveKind::Arc);
    ASSERT_EQ(arcs.size(), 2u) << "the two parentheses";
    const std::vector<const RecordedPrimitive*> lines = Of(ps, PrimitiveKind::Polyline);
    // Without a top line the strokes follow the legs directly: index 2 is the short stroke, index
    // 3 the long one.
    ASSERT_EQ(lines.size(), 4u) << "legs and the two strokes of the check mark";
    // No top line: the box starts F beyond the long leg's end, 0.8 H2 wide.
    for (const RecordedPrimitive* stroke : {lines[2], lines[3]}) {
        for (const AcGePoint3d& point : stroke->points) {
            EXPECT_GE(point.x, kA3.x + 3.5 - 1e-9);
            // The box is 0.8 * 8 = 6.4 wide and spans x from about 8.12 to 14.52; it hangs from
            // the top line's level at 8 down to 0.
            EXPECT_LE(point.x, kA3.x + 3.5 + 0.8 * 8 + 1e-9);
            EXPECT_GE(point.y, 0 - 1e-9);
            EXPECT_LE(point.y, 8 + 1e-9);
        }
    }
    // Both strokes start at the tip, so their last points are the free ends: the long one at 8 -
    // 0.64 = 7.36, the short one at 0.4 * 8 = 3.2.
    EXPECT_LT(lines[3]->points.back().y, 8) << "the long stroke ends below the box's top";
    EXPECT_GT(lines[3]->points.back().y, lines[2]->points.back().y) << "and above the short stroke";
}

}  // namespace
