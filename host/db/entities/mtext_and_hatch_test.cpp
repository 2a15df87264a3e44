// Multiline text measured by the text-metrics model (format codes, wrapping, box corners,
// explode) and hatches (loops in both forms, pattern lines, explode, area).
#include <cmath>

#include "db/entities/entities.h"
#include "db/entities/entity_test_support.h"
#include "db/entities/mtext_layout.h"
#include "gi/text_metrics.h"

using namespace entitytest;

namespace {

// Each row is run through both entry points, so the shown characters and the measured width must
// agree on what a code consumes. The width is that of the widest line: in "A\\PBCD" the second
// paragraph's three characters win over the single A. In "{\\H2x;A}B" the A is twice as high and
// takes 2 * n, and the closing brace restores the height, so B adds just n. The stack counts as
// one cell as wide as its wider part, drawn at 0.7 of the height.
TEST(MTextLayout, FormatCodesTakeNoRoomAndChangeSizes) {
    struct Case { const wchar_t* contents; const wchar_t* plain; double width; };
    const double n = gi::kNarrowAdvance, w = gi::kWideAdvance;  // at height 1
    const Case cases[] = {
        {L"AB", L"AB", 2 * n},
        {L"\\LAB\\l", L"AB", 2 * n},
        {L"{\\fArial|b1;AB}", L"AB", 2 * n},
        {L"A\\PBCD", L"A\r\nBCD", 3 * n},
        {L"{\\H2x;A}B", L"AB", 3 * n},
        {L"\\W0.5;AB", L"AB", n},
        {L"%%c20", L"\u230020", 3 * n},
        {L"\\U+4E2D1", L"\u4E2D1", w + n},
        {L"a\\\\b", L"a\\b", 3 * n},
        {L"1\\S2^3;", L"12/3", n + n * 0.7},
    };
    // The contents are streamed into each check because the rows share the same two expectations
    // and a failure would not otherwise tell which code broke.
    for (const Case& c : cases) {
        EXPECT_EQ(mtextlayout::plainText(c.contents), c.plain) << c.contents;
        EXPECT_NEAR(mtextlayout::layout(c.contents, 1.0).width, c.width, 1e-12) << c.contents;
    }
}

// Wrapping depends on where a break was last possible: just after a space, or on either side of a
// wide character.
TEST(MTextLayout, LinesWrapAtSpacesOrBetweenWideCharacters) {
    const double n = gi::kNarrowAdvance;
    // The first eight cells, trailing space included, fill exactly 8 * n; the next C would
    // overflow, so the line is cut after the space. That space stays in the line's text but is
    // left out of its width, hence 7 * n.
    auto lines = mtextlayout::layout(L"AAA BBB CCC", 1.0, 1.0, 8 * n).lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, L"AAA BBB ");
    EXPECT_NEAR(lines[0].width, 7 * n, 1e-12);
    EXPECT_EQ(lines[1].text, L"CCC");
    lines = mtextlayout::layout(L"中中中中", 1.0, 1.0, 2.5).lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, L"中中");
    // A word longer than the width is not broken: the widest word sets the width.
    const auto words = mtextlayout::layout(L"ABCDE FG", 1.0, 1.0, 1.0);
    // The word overflows because no break has been passed yet. When F arrives, the space has left
    // a break at index 6, so the cut falls there and the trailing space adds nothing to the width.
    ASSERT_EQ(words.lines.size(), 2u);
    EXPECT_EQ(words.lines[0].text, L"ABCDE ");
    EXPECT_NEAR(words.width, 5 * n, 1e-12);
    // The first line counts with its own height and each later one with a line spacing, so three
    // lines give one height and two spacings.
    const auto three = mtextlayout::layout(L"A\\PB\\PC", 2.0);
    EXPECT_NEAR(three.height, 2.0 + 2 * mtextlayout::lineSpacing(2.0, 1.0), 1e-12);
}

// The location stays at (10, 10) while the attachment changes, so the box slides round it: for the
// middle centre its left edge is half a width to the left and its top half a height up.
TEST(MTextEntity, BoundingPointsFollowTheAttachment) {
    AcDbMText m;
    m.setLocation(AcGePoint3d(10, 10, 0));
    m.setTextHeight(2.0);
    m.setContents(L"ABCD\\PEF");
    const double w = gi::textWidth(L"ABCD", 2.0, 1.0);
    const double h = 2.0 + mtextlayout::lineSpacing(2.0, 1.0);
    EXPECT_NEAR(m.actualWidth(), w, 1e-12);
    EXPECT_NEAR(m.actualHeight(), h, 1e-12);
    struct Case { AcDbMText::AttachmentPoint a; double left, top; };
    for (Case c : {Case{AcDbMText::kTopLeft, 10, 10}, Case{AcDbMText::kMiddleCenter, 10 - w / 2, 10 + h / 2},
                   Case{AcDbMText::kBottomRight, 10 - w, 10 + h}}) {
        m.setAttachment(c.a);
        AcGePoint3dArray pts;
        ASSERT_EQ(m.getBoundingPoints(pts), Acad::eOk);
        // The corners come row by row, not round the outline, so joining them in index order would
        // cross the box.
        ASSERT_EQ(pts.length(), 4);
        EXPECT_TRUE(nearPoint(pts[0], AcGePoint3d(c.left, c.top, 0)));           // top-left
        EXPECT_TRUE(nearPoint(pts[1], AcGePoint3d(c.left + w, c.top, 0)));       // top-right
        EXPECT_TRUE(nearPoint(pts[2], AcGePoint3d(c.left, c.top - h, 0)));       // bottom-left
        EXPECT_TRUE(nearPoint(pts[3], AcGePoint3d(c.left + w, c.top - h, 0)));   // bottom-right
    }
}

// The width factor comes from the style record, not from the text itself, so the text needs a
// database in which its style id can be opened.
TEST(MTextEntity, MeasuresWithItsStylesWidthFactor) {
    AcDbDatabase db(true);
    AcDbTextStyleTable* styles = nullptr;
    ASSERT_EQ(db.getTextStyleTable(styles, AcDb::kForWrite), Acad::eOk);
    auto* narrow = new AcDbTextStyleTableRecord();
    narrow->setName(L"NARROW");
    narrow->setXScale(0.7);
    AcDbObjectId styleId;
    ASSERT_EQ(styles->add(styleId, narrow), Acad::eOk);
    // Once added, the record belongs to the table: it is closed here, not deleted. The same holds
    // for the text after it is appended to model space.
    narrow->close();
    styles->close();
    auto* m = new AcDbMText();
    m->setTextStyle(styleId);
    m->setTextHeight(5.0);
    m->setContents(L"GB/T 1804-m");
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(ms->appendAcDbEntity(m), Acad::eOk);
    ms->close();
    EXPECT_NEAR(m->actualWidth(), gi::textWidth(L"GB/T 1804-m", 5.0, 0.7), 1e-12);
    m->close();
}

TEST(MTextEntity, ExplodesIntoOneTextPerLine) {
    AcDbMText m;
    m.setLocation(AcGePoint3d(0, 0, 0));
    m.setTextHeight(1.0);
    m.setAttachment(AcDbMText::kTopCenter);
    m.setContents(L"AB\\PCDEF");
    AcDbVoidPtrArray parts;
    ASSERT_EQ(m.explode(parts), Acad::eOk);
    ASSERT_EQ(parts.length(), 2);
    auto* second = AcDbText::cast(static_cast<AcDbEntity*>(parts[1]));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(std::wstring(second->textStringConst()), L"CDEF");
    const double w = gi::textWidth(L"CDEF", 1.0, 1.0);
    // The top of the box is at y = 0, so the first baseline is one text height below it, at -1,
    // and the second a line spacing further down. The x is half of this line's own width to the
    // left of the location.
    EXPECT_TRUE(nearPoint(second->position(), AcGePoint3d(-w / 2, -1.0 - mtextlayout::lineSpacing(1.0, 1.0), 0)));
    // The exploded texts are in no database, so the caller has to delete them.
    for (int i = 0; i < parts.length(); ++i) delete static_cast<AcDbEntity*>(parts[i]);
}

// A 10 by 10 square given as four vertices without repeating the first; the empty bulge array
// stands for straight sides. The caller owns the returned hatch and deletes it.
AcDbHatch* squareHatch(const wchar_t* pattern) {
    auto* h = new AcDbHatch();
    h->setPattern(AcDbHatch::kPreDefined, pattern);
    AcGePoint2dArray pts;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}}) pts.append(AcGePoint2d(x, y));
    h->appendLoop(AcDbHatch::kExternal, pts, AcGeDoubleArray());
    return h;
}

TEST(HatchEntity, LoopsComeBackInTheFormTheyWereGiven) {
    AcDbHatch h;
    h.setPattern(AcDbHatch::kPreDefined, L"SOLID");
    AcGeCircArc2d circle(AcGePoint2d(2, 3), 1.5);  // full circle edge
    AcGeLineSeg2d seg(AcGePoint2d(0, 0), AcGePoint2d(1, 0));
    AcGeVoidPointerArray edges;
    edges.append(&circle);
    AcGeIntArray types;
    types.append(AcDbHatch::kCirArc);
    ASSERT_EQ(h.appendLoop(AcDbHatch::kDefault, edges, types), Acad::eOk);
    AcGePoint2dArray pts;
    pts.append(AcGePoint2d(0, 0));
    pts.append(AcGePoint2d(1, 0));
    pts.append(AcGePoint2d(0, 1));
    AcGeDoubleArray bulges;
    for (int i = 0; i < 3; ++i) bulges.append(0.0);
    ASSERT_EQ(h.appendLoop(AcDbHatch::kExternal, pts, bulges), Acad::eOk);
    ASSERT_EQ(h.numLoops(), 2);

    Adesk::Int32 type = 0;
    AcGeVoidPointerArray got;
    AcGeIntArray gotTypes;
    // Loops are numbered in the order they were appended. The edge form hands out a newly
    // allocated curve, which is why the arc is deleted below.
    ASSERT_EQ(h.getLoopAt(0, type, got, gotTypes), Acad::eOk);
    ASSERT_EQ(got.length(), 1);
    EXPECT_EQ(gotTypes[0], AcDbHatch::kCirArc);
    auto* arc = static_cast<AcGeCircArc2d*>(got[0]);
    EXPECT_TRUE(arc->center().isEqualTo(AcGePoint2d(2, 3)));
    EXPECT_DOUBLE_EQ(arc->radius(), 1.5);
    EXPECT_NEAR(arc->sweep(), 2 * M_PI, 1e-12);
    delete arc;
    // Edges of a polyline loop are refused; its vertices are given.
    AcGeVoidPointerArray none;
    AcGeIntArray noTypes;
    EXPECT_EQ(h.getLoopAt(1, type, none, noTypes), Acad::eInvalidInput);
    AcGePoint2dArray verts;
    AcGeDoubleArray gotBulges;
    ASSERT_EQ(h.getLoopAt(1, type, verts, gotBulges), Acad::eOk);
    EXPECT_EQ(verts.length(), 3);
    // The loop was appended as kExternal alone; the polyline bit is set by the hatch because
    // vertices were given.
    EXPECT_TRUE(type & AcDbHatch::kPolyline);
}

TEST(HatchEntity, PatternLinesFillTheBoundaryAndExplodeIntoLines) {
    AcDbHatch* h = squareHatch(L"ANSI31");
    h->setPatternScale(2.0);
    ASSERT_EQ(h->evaluateHatch(), Acad::eOk);
    // Lines at 45 degrees spaced 3.175 * 2 across, clipped to the square.
    const double spacing = 3.175 * 2.0;
    // The square's diagonal, 14.14, lies across the lines: 14.14 / 6.35 is about 2.2, which gives
    // 2 + 1 = 3. The tolerance of one line allows for where the pattern starts relative to the
    // square.
    const int expected = static_cast<int>(std::floor(10 * std::sqrt(2.0) / spacing + 1e-9)) + 1;
    EXPECT_NEAR(h->numHatchLines(), expected, 1);
    for (int i = 0; i < h->numHatchLines(); ++i) {
        AcGePoint2d a, b;
        h->getHatchLineDataAt(i, a, b);
        for (const AcGePoint2d& p : {a, b}) {
            EXPECT_GE(p.x, -1e-9);
            EXPECT_LE(p.x, 10 + 1e-9);
            EXPECT_GE(p.y, -1e-9);
            EXPECT_LE(p.y, 10 + 1e-9);
        }
        // This fixes the direction too: with the ends swapped the angle would be -3/4 pi.
        EXPECT_NEAR(std::atan2(b.y - a.y, b.x - a.x), M_PI / 4, 1e-9);
    }
    AcDbVoidPtrArray parts;
    ASSERT_EQ(h->explode(parts), Acad::eOk);
    EXPECT_EQ(parts.length(), h->numHatchLines());
    for (int i = 0; i < parts.length(); ++i) delete static_cast<AcDbEntity*>(parts[i]);
    delete h;

    // The lower-case name is enough for a solid fill. Such a hatch has no lines to explode into
    // and reports that with an error status, while its area and extents still come from the loop.
    AcDbHatch* solid = squareHatch(L"solid");
    EXPECT_TRUE(solid->isSolidFill());
    EXPECT_EQ(solid->explode(parts), Acad::eNotApplicable);
    double area = 0.0;
    solid->getArea(area);
    EXPECT_NEAR(area, 100.0, 1e-9);
    AcDbExtents ext;
    ASSERT_EQ(solid->getGeomExtents(ext), Acad::eOk);
    EXPECT_TRUE(nearPoint(ext.maxPoint(), AcGePoint3d(10, 10, 0)));
    delete solid;
}

// At this scale the spacing is about 3.2e-9, so the square would need some 4.5 billion lines.
// Evaluation still succeeds, and the empty line count is the only sign that the pattern was
// dropped.
TEST(HatchEntity, ATooDensePatternMakesNoLinesInsteadOfHanging) {
    AcDbHatch* h = squareHatch(L"ANSI31");
    h->setPatternScale(1e-9);
    ASSERT_EQ(h->evaluateHatch(), Acad::eOk);
    EXPECT_EQ(h->numHatchLines(), 0);
    delete h;
}

TEST(HatchEntity, MovesAndMirrorsItsLoops) {
    AcDbHatch h;
    h.setPattern(AcDbHatch::kPreDefined, L"SOLID");
    // The upper half of a unit circle, closed by its diameter, is lopsided in y, so a wrongly
    // mirrored arc shows up in the extents.
    AcGeCircArc2d half(AcGePoint2d(0, 0), 1.0, 0.0, M_PI);
    AcGeLineSeg2d base(AcGePoint2d(-1, 0), AcGePoint2d(1, 0));
    AcGeVoidPointerArray edges;
    edges.append(&half);
    edges.append(&base);
    AcGeIntArray types;
    types.append(AcDbHatch::kCirArc);
    types.append(AcDbHatch::kLine);
    ASSERT_EQ(h.appendLoop(AcDbHatch::kDefault, edges, types), Acad::eOk);
    AcGeMatrix3d mirror;
    mirror.entry[1][1] = -1.0;  // upside down
    // The right-hand matrix applies first: the arc's y range 0 to 1 becomes -1 to 0, then moves to
    // 4 to 5. Moving first would put it at -6 to -5.
    ASSERT_EQ(h.transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 5, 0)) * mirror), Acad::eOk);
    AcDbExtents ext;
    ASSERT_EQ(h.getGeomExtents(ext), Acad::eOk);
    EXPECT_TRUE(nearPoint(ext.minPoint(), AcGePoint3d(4, 4, 0)));
    EXPECT_TRUE(nearPoint(ext.maxPoint(), AcGePoint3d(6, 5, 0)));
}

}  // namespace
