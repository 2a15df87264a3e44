// The drawing context's texts: the alignment codes put the named point of the measured
// box on the position, texts never read upside down, wanted widths and the style's width
// factor, the display's background, and the preview's font, colour and clipping.
#include <gtest/gtest.h>

#include <cmath>

#include "annocore/entity/dim_draw_context_test_support.h"
#include "annocore/frame/symbol_lookups.h"
#include "annocore/frame/text_extents.h"
#include "db/entities/text.h"
#include "db/tables/style_table_records.h"

namespace {

using gi::PrimitiveKind;
using gi::RecordingWorldDraw;

// The width checks need a text with a real extent, so this string must stay non-empty. The empty
// text has its own checks at the end of the wanted-width test.
const wchar_t* const kText = L"A12";

// Tests get a single entity from drawOne and compare it with what MeasureText or the entity's own
// extents report for the same text, style and height of 5. The style id is looked up again for
// each test.
class DimDrawTextTest : public DimDrawContextTest {
protected:
    void SetUp() override {
        DimDrawContextTest::SetUp();
        GetTextStyleId(L"Standard", standard);
        // A fatal failure in SetUp keeps the test body from running, so no test draws with a null
        // style.
        ASSERT_FALSE(standard.isNull());
    }
    // The text entity that one DrawText made on kDrawEntities.
    AcDbText* drawOne(int alignment, AcGePoint3d position, AcGeVector3d direction, double wantedWidth = 0.0,
                      AcDbObjectId style = AcDbObjectId()) {
        // Each call has its own context, so entities of an earlier call cannot disturb the count
        // below. The entity returned is used after this context is gone, which is why it is taken
        // out first.
        DimDrawContext context;
        context.mode = kDrawEntities;
        context.textHeight = 5.0;
        context.textStyleId = style.isNull() ? standard : style;
        // A null style argument means Standard. The last argument, 65535, asks for no background.
        lastWidth = context.DrawText(alignment, position, direction, kText, wantedWidth, 65535);
        std::vector<AcDbEntity*> made = take(context);
        // Null stands for no entity, for more than one, and for one that is not a text. Callers
        // must therefore assert on the pointer before they use it.
        if (made.size() != 1) return nullptr;
        return AcDbText::cast(made[0]);
    }
    // A style like Standard with its own width factor.
    AcDbObjectId styleWithWidthFactor(double factor) {
        // Carries over the font file and sets the width factor; the other settings of the source
        // stay behind. The record name is fixed, so a test that needs two factors in one database
        // would need a second name.
        AcDbTextStyleTableRecord* copy = nullptr;
        AcDbTextStyleTableRecord* source = nullptr;
        acdbOpenObject(source, standard, AcDb::kForRead);
        const ACHAR* font = nullptr;
        source->fileName(font);
        // The name is copied while the source record is still open, because font merely points at
        // characters it does not own.
        std::wstring fontName = font ? font : L"";
        source->close();
        copy = new AcDbTextStyleTableRecord;
        copy->setName(L"Narrow");
        copy->setFileName(fontName.c_str());
        copy->setXScale(factor);
        AcDbTextStyleTable* table = nullptr;
        db()->getTextStyleTable(table, AcDb::kForWrite);
        AcDbObjectId id;
        // Once added, the record belongs to the table, so it is closed and not deleted. The add
        // also fills in the id that is returned.
        table->add(id, copy);
        copy->close();
        table->close();
        return id;
    }
    AcDbObjectId standard;
    double lastWidth = -1;  // what the last drawOne's DrawText returned
};

// The box of a text entity as the host measures it.
std::pair<AcGePoint3d, AcGePoint3d> boxOf(const AcDbText& text) {
    AcDbExtents extents;
    text.getGeomExtents(extents);
    return {extents.minPoint(), extents.maxPoint()};
}

TEST_F(DimDrawTextTest, AlignmentCodesPutTheNamedPointOfTheBoxOnThePosition) {
    // Fractions of the box's width and height, indexed by code. The code modulo 3 picks centre,
    // left or right, and the code divided by 3 picks middle, bottom or top. Code 5 gives {1, 0},
    // the lower right corner.
    const double fractions[9][2] = {{0.5, 0.5}, {0, 0.5}, {1, 0.5}, {0.5, 0}, {0, 0},
                                    {1, 0},     {0.5, 1}, {0, 1},   {1, 1}};
    const AcGePoint3d position(100, 50, 0);
    for (int code = 0; code < 9; ++code) {
        AcDbText* text = drawOne(code, position, AcGeVector3d(1, 0, 0));
        ASSERT_NE(text, nullptr) << code;
        // Alignment is done by moving the start point, so the entity keeps its left and baseline
        // modes whatever the code.
        EXPECT_EQ(text->horizontalMode(), AcDb::kTextLeft) << "default justification";
        EXPECT_EQ(text->verticalMode(), AcDb::kTextBase);
        EXPECT_NEAR(text->rotation(), 2 * M_PI, 1e-12) << "a horizontal text has 2 pi";
        EXPECT_EQ(text->height(), 5.0);
        EXPECT_EQ(text->textStyle(), standard);
        auto [low, high] = boxOf(*text);
        // With a box of no width all three horizontal fractions would name the same x, and the
        // checks below could not tell the codes apart.
        ASSERT_GT(high.x - low.x, 1.0) << "the text was measured";
        // For code 5 this reads low.x + 1 * width = 100, so the right edge lies on x = 100, while
        // the next check puts the bottom edge on y = 50.
        EXPECT_NEAR(low.x + fractions[code][0] * (high.x - low.x), position.x, 1e-6) << "code " << code;
        EXPECT_NEAR(low.y + fractions[code][1] * (high.y - low.y), position.y, 1e-6) << "code " << code;
    }
}

TEST_F(DimDrawTextTest, TextsNeverReadUpsideDown) {
    // The cases close in on the limit for turning. (0.005, -1) points at 3 pi/2 + atan(0.005) and
    // loses pi, whereas (0.02, -1) keeps its angle, so the limit lies between these two slopes. An
    // upward text leaning slightly left, (-0.01, 1), is left alone.
    struct Case {
        AcGeVector3d direction;
        double rotation;  // of the text as drawn
    } cases[] = {
        {AcGeVector3d(1, 0, 0), 2 * M_PI},
        {AcGeVector3d(-1, 0, 0), 2 * M_PI},  // turned: reads left to right
        {AcGeVector3d(0, -1, 0), M_PI / 2},   // turned: reads upward
        {AcGeVector3d(0.005, -1, 0), M_PI / 2 + std::atan(0.005)},
        {AcGeVector3d(0.02, -1, 0), 3 * M_PI / 2 + std::atan(0.02)},  // not turned
        {AcGeVector3d(0, 1, 0), M_PI / 2},
        {AcGeVector3d(-0.01, 1, 0), M_PI / 2 + std::atan(0.01)},
    };
    for (const Case& c : cases) {
        // Code 4: the lower left corner of the turned text on the position.
        AcDbText* text = drawOne(4, AcGePoint3d(10, 10, 0), c.direction);
        ASSERT_NE(text, nullptr);
        EXPECT_NEAR(text->rotation(), c.rotation, 1e-9) << c.direction.x << "," << c.direction.y;
        // In the text's own frame the box's lower left corner lies on the position.
        const AcGeVector3d along(std::cos(c.rotation), std::sin(c.rotation), 0);
        // The direction along the text turned a quarter to the left. For rotation pi/2, along is
        // (0, 1) and across is (-1, 0), so the measured x offset runs up the drawing and the y
        // offset runs to the left.
        const AcGeVector3d across(-along.y, along.x, 0);
        AcGeVector3d offset;
        // The offset leads from the box's lower left corner to the text's start, in the text's own
        // unrotated frame. It must be compared along the rotation as drawn, not along the
        // direction passed in.
        MeasureText(kText, standard, 5.0, offset);
        const AcGeVector3d toStart = text->position() - AcGePoint3d(10, 10, 0);
        EXPECT_NEAR(toStart.dotProduct(along), offset.x, 1e-9) << c.direction.x << "," << c.direction.y;
        EXPECT_NEAR(toStart.dotProduct(across), offset.y, 1e-9) << c.direction.x << "," << c.direction.y;
    }
}

TEST_F(DimDrawTextTest, WantedWidthsAndTheStylesWidthFactor) {
    AcGeVector3d offset;
    // The width at factor 1, from which the expected widths below are derived. The call also fills
    // offset, which the position check in the loop uses.
    const double natural = MeasureText(kText, standard, 5.0, offset).x;
    ASSERT_GT(natural, 0.0);
    const AcDbObjectId narrow = styleWithWidthFactor(0.8);
    struct Case {
        double wanted;
        AcDbObjectId style;
        // The factor is the wanted width over the width at factor 1. For the last case that is
        // 1.5; dividing by the narrow style's own width would give 1.5 / 0.8 = 1.875.
        double factor;
        double boxWidth;
    } cases[] = {
        {0.0, standard, 1.0, natural},
        {0.0, narrow, 0.8, natural * 0.8},
        {natural * 1.5, standard, 1.5, natural * 1.5},
        {natural * 1.5, narrow, 1.5, natural * 1.5},  // a wanted width wins over the style
    };
    for (const Case& c : cases) {
        // Code 8: the upper right corner on the position, so the box's width shows in the start.
        AcDbText* text = drawOne(8, AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), c.wanted, c.style);
        ASSERT_NE(text, nullptr);
        EXPECT_NEAR(text->widthFactor(), c.factor, 1e-9) << c.wanted << " / " << c.factor;
        // The right edge is on x = 0, so the left edge is at -boxWidth and the start lies offset.x
        // further on. With a natural width of 10, the narrow style gives a box of 8 and a start at
        // offset.x - 8. The offset itself is not scaled by the factor.
        EXPECT_NEAR(text->position().x, offset.x - c.boxWidth, 1e-9) << c.wanted << " / " << c.factor;
        EXPECT_NEAR(lastWidth, c.boxWidth, 1e-9) << "the drawn width is handed back";
    }

    // An empty text cannot be stretched: nothing is drawn. At its natural width it is.
    DimDrawContext context;
    context.mode = kDrawEntities;
    context.textHeight = 5.0;
    context.textStyleId = standard;
    // The natural width is zero here, so no factor could reach 30. The result is a drawn width of
    // 0 and no entity.
    EXPECT_EQ(context.DrawText(0, AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), L"", 30.0, 65535), 0.0);
    EXPECT_EQ(context.entities.length(), 0);
    // A wanted width of 0 means no stretching, so no ratio is needed and an entity is made even
    // for the empty string.
    context.DrawText(0, AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), L"", 0.0, 65535);
    EXPECT_EQ(take(context).size(), 1u);
}

TEST_F(DimDrawTextTest, BlockTextsStartAtTheStartPoint) {
    DimDrawContext context;
    context.mode = kDrawBlock;
    context.textHeight = 5.0;
    context.textStyleId = standard;
    context.colorIndex = 3;
    AcDbObjectId blockId;
    // The text has to be drawn between BeginBlock and EndBlock to land in this block. The base
    // point is the origin, so the coordinates expected below are those passed to DrawText.
    ASSERT_EQ(context.BeginBlock(blockId, L"", AcGePoint3d::kOrigin), 0);
    context.DrawText(4, AcGePoint3d(7, 8, 0), AcGeVector3d(1, 0, 0), kText, 0.0, 1);  // no background here
    context.EndBlock();
    const std::vector<AcDbObjectId> ids = blockContents(blockId);
    // Background colour 1 was asked for, yet the block holds the text alone.
    ASSERT_EQ(ids.size(), 1u);
    AcDbText* text = openAs<AcDbText>(ids[0]);
    ASSERT_NE(text, nullptr);
    AcGeVector3d offset;
    MeasureText(kText, standard, 5.0, offset);
    EXPECT_TRUE(text->position().isEqualTo(AcGePoint3d(7, 8, 0) + offset));
    EXPECT_NEAR(text->rotation(), 2 * M_PI, 1e-12);
    EXPECT_EQ(text->colorIndex(), 3);
    EXPECT_STREQ(text->textStringConst(), kText);
    text->close();
}

TEST_F(DimDrawTextTest, DisplayTextsWithAndWithoutBackground) {
    for (Adesk::UInt16 background : {Adesk::UInt16(1), Adesk::UInt16(65535)}) {
        RecordingWorldDraw draw;
        gi::PrimitiveTraits before;
        // This colour differs from the text's 3 and the fill's 1, so a colour left behind by
        // either would show in the check at the end.
        before.color = 6;
        draw.setTraits(before);
        DimDrawContext context;
        context.mode = kDrawDisplay;
        context.worldDraw = &draw;
        context.textHeight = 5.0;
        context.textStyleId = standard;
        context.colorIndex = 3;
        context.DrawText(4, AcGePoint3d(10, 10, 0), AcGeVector3d(1, 0, 0), kText, 0.0, background);

        const auto& drawn = draw.primitives();
        ASSERT_FALSE(drawn.empty());
        // The text must be the last primitive, since a fill drawn after it would cover it.
        const gi::RecordedPrimitive& text = drawn.back();
        ASSERT_EQ(text.kind, PrimitiveKind::Text) << background;
        EXPECT_EQ(text.text, kText);
        EXPECT_EQ(text.traits.color, 3);
        EXPECT_NEAR(text.height, 5.0, 1e-9);
        EXPECT_FALSE(text.raw) << "control codes are interpreted";
        AcGeVector3d offset;
        const double width = MeasureText(kText, standard, 5.0, offset).x;
        EXPECT_TRUE(text.origin.isEqualTo(AcGePoint3d(10, 10, 0) + offset));
        if (background == 1) {
            // The box, filled in colour 1 before the text.
            ASSERT_GE(drawn.size(), 2u);
            const gi::RecordedPrimitive& fill = drawn[drawn.size() - 2];
            EXPECT_EQ(fill.kind, PrimitiveKind::Shell);
            EXPECT_EQ(fill.traits.color, 1);
            EXPECT_EQ(fill.traits.fillType, kAcGiFillAlways);
            ASSERT_EQ(fill.points.size(), 4u);
            // The fill's first corner is the text's start, (10, 10) plus the offset, and its
            // second lies one measured width further along x.
            EXPECT_TRUE(fill.points[0].isEqualTo(text.origin));
            EXPECT_NEAR(fill.points[1].x - fill.points[0].x, width, 1e-9);
        } else {
            EXPECT_EQ(drawn.size(), 1u) << "no background";
        }
        EXPECT_EQ(draw.traits().color, 6) << "the display's traits come back";
        // Filling in colour 1 must not leave that colour in the context, or the next thing drawn
        // would take it.
        EXPECT_EQ(context.colorIndex, 3);
    }
}

TEST_F(DimDrawTextTest, PreviewTextsInTheCurrentColourClippedToTheRectangle) {
    PreviewPicture picture;
    DimDrawContext context;
    picture.bind(context);
    context.textHeight = 20.0;
    context.textStyleId = standard;
    context.colorIndex = 1;
    context.previewRect = RECT{0, 0, 150, 200};  // clips; its bottom still flips Y
    // The text starts at x = 100 and the clip edge is at 150, so eight letters cross it once each
    // advances more than 50 / 8 = 6.25 units.
    context.DrawText(4, AcGePoint3d(100, 100, 0), AcGeVector3d(1, 0, 0), L"HHHHHHHH", 0.0, 65535);
    int inside = 0, outside = 0, red = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            if (!picture.painted(x, y)) continue;
            (x < 150 ? inside : outside) += 1;
            // Colour index 1 is red. The thresholds leave out pixels blended with the background,
            // and one clearly red pixel is enough.
            red += GetRValue(picture.pixel(x, y)) > 200 && GetBValue(picture.pixel(x, y)) < 100 ? 1 : 0;
        }
    // Without this check a preview that painted nothing would pass the clipping check.
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0) << "clipped to previewRect";
    EXPECT_GT(red, 0);
    EXPECT_EQ(picture.dc.GetBkMode(), TRANSPARENT) << "no background";
    // The text stands on its start's pixel row: nothing below it, nothing left of it.
    AcGeVector3d offset;
    MeasureText(L"HHHHHHHH", standard, 20.0, offset);
    // Y grows upward in the drawing and downward in the picture of 200 rows, so y = 100 falls on
    // row 99. The letter H has nothing below its baseline; checking two rows further down leaves
    // one row for rounding.
    const int baseRow = 199 - static_cast<int>(100 + offset.y);
    EXPECT_EQ(picture.paintedInRow(baseRow + 2, 0, 199), 0);
    EXPECT_EQ(picture.paintedInColumn(99, 0, 199), 0);
}

TEST_F(DimDrawTextTest, PreviewTextsTurnWithTheirDirection) {
    struct Case {
        AcGeVector3d direction;
        // True when the painted area must be taller than wide. It holds for both vertical
        // directions, so this test does not tell upward from downward reading.
        bool upright;
    } cases[] = {{AcGeVector3d(1, 0, 0), false}, {AcGeVector3d(0, 1, 0), true}, {AcGeVector3d(0, -1, 0), true}};
    for (const Case& c : cases) {
        PreviewPicture picture;
        DimDrawContext context;
        picture.bind(context);
        context.textHeight = 12.0;
        context.textStyleId = standard;
        // Code 0 centres the text on the middle of the picture, so it has equal room whichever way
        // it runs.
        context.DrawText(0, AcGePoint3d(100, 100, 0), c.direction, L"HHHHHHHHHH", 0.0, 65535);
        // The bounds start outside the picture, so the first painted pixel sets all four. If
        // nothing is painted, right stays -1 and left 200, and the assertion after the loops
        // fails.
        int left = 200, right = -1, top = 200, bottom = -1;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (picture.painted(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, left);
        EXPECT_EQ(bottom - top > right - left, c.upright) << c.direction.x << "," << c.direction.y;
    }
}

}  // namespace
