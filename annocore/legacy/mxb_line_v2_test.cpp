// The second-format parts-list row: its record read from the fixture and written back,
// bad records, the accessors and style list, the draw and explode picture (stacked
// cells, crossed cells, edge colours, fitting), grips, snap points and transforms.
#include "annocore/legacy/mxb_line_v2.h"

#include <gtest/gtest.h>

#include "annocore/legacy/legacy_test_support.h"
#include "annocore/legacy/resbuf_chain_builder.h"
#include "annocore/legacy/working_drawing_lookups.h"
#include "draftlib/text_width.h"
#include "db/entities/line.h"
#include "db/entities/text.h"
#include "gi/recording_world_draw.h"

namespace {

using legacytest::FiledValues;
using legacytest::FixtureEntityAt;
using legacytest::ReadFixtureEntity;
using legacytest::TextOf;

const FixtureEntity& Row(int index) { return FixtureEntityAt("mxbline_v2_rows", index); }

TEST(MXBLineV2Record, EveryFixtureRowIsWrittenBackAsItWasRead) {
    for (int i = 0; i < 2; ++i) {
        Acad::ErrorStatus status = Acad::eNotImplementedYet;
        auto row = ReadFixtureEntity<AcDbMXBLineV2>(Row(i), &status);
        ASSERT_EQ(status, Acad::eOk) << "row " << i;
        EXPECT_EQ(TextOf(FiledValues(*row, L"AcDbMXBLineV2")), TextOf(Row(i))) << "row " << i;
    }
}

TEST(MXBLineV2Record, BadRecordsFailWithTheFilersStatusAndLeaveTheRowAsItWas) {
    struct Case {
        const char* what;
        void (*spoil)(FixtureEntity&);
    };
    const Case cases[] = {
        {"truncated", [](FixtureEntity& e) { e.values.resize(20); }},
        {"an Int32 where the record has an Int16",
         [](FixtureEntity& e) { e.values[7].type = TapeValueType::Int32; }},
        {"a negative column count", [](FixtureEntity& e) { e.values[7].integer = -3; }},
        {"more columns than the tape holds", [](FixtureEntity& e) { e.values[7].integer = 30000; }},
    };
    for (const Case& c : cases) {
        FixtureEntity spoilt = Row(0);
        c.spoil(spoilt);
        auto row = ReadFixtureEntity<AcDbMXBLineV2>(Row(1));
        DwgTapeFiler tape(AcDb::kFileFiler);
        writeFixtureTape(spoilt, tape);
        tape.rewind();
        EXPECT_NE(row->dwgInFields(&tape), Acad::eOk) << c.what;
        EXPECT_NE(tape.filerStatus(), Acad::eOk) << c.what;
        EXPECT_EQ(TextOf(FiledValues(*row, L"AcDbMXBLineV2")), TextOf(Row(1))) << c.what << ": not half-filled";
    }
}

TEST(MXBLineV2Record, RowsBeyondTheDataModelAreKeptWhole) {
    FixtureEntity wide = Row(1);
    const std::wstring longCell(500, L'轴');
    const int columns = 30;
    wide.values[7].integer = columns;
    // Cells after the row number, measured-width groups, then the style and the groups.
    std::vector<TapeValue> cells, measures, groups;
    for (int i = 0; i < columns; ++i) {
        TapeValue text;
        text.type = TapeValueType::String;
        text.text = i == 0 ? L"7" : longCell;
        cells.push_back(text);
        for (double v : {0.5, 3.0 + i, -10.0}) {
            TapeValue d;
            d.type = TapeValueType::Double;
            d.reals[0] = v;
            measures.push_back(d);
        }
        TapeValue header = text, width, align, code = text;
        header.text = L"列" + std::to_wstring(i);
        width.type = TapeValueType::Double;
        width.reals[0] = 10 + i;
        align.type = TapeValueType::Int16;
        align.integer = i % 3 - 1;
        code.text = L"m";
        groups.insert(groups.end(), {header, width, align, code});
    }
    wide.values[11].integer = 7;
    std::vector<TapeValue> values(wide.values.begin(), wide.values.begin() + 12);
    values.insert(values.end(), cells.begin(), cells.end());
    values.insert(values.end(), measures.begin(), measures.end());
    values.insert(values.end(), wide.values.begin() + 12, wide.values.end());
    values.insert(values.end(), groups.begin(), groups.end());
    wide.values = values;

    Acad::ErrorStatus status = Acad::eNotImplementedYet;
    auto row = ReadFixtureEntity<AcDbMXBLineV2>(wide, &status);
    ASSERT_EQ(status, Acad::eOk);
    EXPECT_EQ(row->GetColumnCount(), columns);
    EXPECT_EQ(TextOf(FiledValues(*row, L"AcDbMXBLineV2")), TextOf(wide));
}

std::vector<std::wstring> Texts(const resbuf* chain) {
    std::vector<std::wstring> texts;
    for (const resbuf* item = chain; item; item = item->rbnext) texts.push_back(ResbufText(item));
    return texts;
}

TEST(MXBLineV2Accessors, NumberClassCellsAndStyleList) {
    auto row = ReadFixtureEntity<AcDbMXBLineV2>(Row(0));
    EXPECT_EQ(row->GetRowNumber(), 12);
    EXPECT_EQ(row->GetColumnCount(), 3);
    EXPECT_EQ(std::wstring(row->GetClassName()), L"A");
    resbuf* cells = row->GetCellTexts();
    EXPECT_EQ(Texts(cells), (std::vector<std::wstring>{L"12", L"M10#<+0.1#/-0.2#>", L"2"}));
    acutRelRb(cells);

    resbuf* style = row->GetStyleList();
    std::vector<int> types;
    for (const resbuf* item = style; item; item = item->rbnext) types.push_back(item->restype);
    ASSERT_EQ(types.size(), 12u + 12u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(types[i], RTREAL) << i;
    for (int i = 5; i < 12; ++i) EXPECT_EQ(types[i], RTSHORT) << i;
    EXPECT_EQ(style->rbnext->resval.rreal, 7.0) << "row height second";
    std::vector<std::wstring> texts;
    for (const resbuf* item = style; item; item = item->rbnext)
        if (item->restype == RTSTR) texts.push_back(item->resval.rstring);
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"序号", L"15.000000", L"0", L"n", L"名称", L"45.000000", L"-1", L"m",
                                                L"数量", L"10.000000", L"0", L"s"}));
    acutRelRb(style);

    auto empty = ReadFixtureEntity<AcDbMXBLineV2>(Row(1));
    EXPECT_EQ(empty->GetCellTexts(), nullptr);
    EXPECT_EQ(empty->GetRowNumber(), 0);
}

TEST(MXBLineV2Accessors, OuterSidesCombineAndSetStyleListReadsItsOwnOrder) {
    AcDbMXBLineV2 row;
    const int steps[][2] = {{1, 1}, {1, 1}, {-1, 2}, {0, 0}, {-1, -1}};
    for (const auto& step : steps) {
        row.AddOuterSide(step[0]);
        EXPECT_EQ(row.GetOuterSides(), step[1]);
    }
    ResbufChainBuilder list;
    for (double v : {2.0, 8.0, 4.0, 1.5, 0.5}) list.real(v);
    for (short v : {1, 2, 3, 4, 3, 5, 6}) list.shortInt(v);
    for (const wchar_t* t : {L"序号", L"12.5", L"-1.7", L"n", L"名称", L"40"}) list.text(t);
    resbuf* chain = list.release();
    ASSERT_EQ(row.SetStyleList(chain), Acad::eOk);
    acutRelRb(chain);
    const LegacyRowData& data = row.rowData();
    EXPECT_EQ(data.m_dTextDist, 1.5) << "fourth item";
    EXPECT_EQ(data.m_dTextMargin, 0.5) << "fifth item";
    EXPECT_EQ(data.m_iColumns, 1) << "one complete group";
    EXPECT_EQ(data.m_iAlign[0], -1);
    EXPECT_EQ(data.m_bShowClass, 1);
    EXPECT_EQ(data.m_bCrossEmpty, 1);
    EXPECT_EQ(row.SetStyleList(nullptr), Acad::eInvalidInput);
}

// A row of the fixture's first row with fixed measures: every text 2 wide per unit of
// height ratio, offsets 0.
LegacyRowData FixtureRowData() {
    auto row = ReadFixtureEntity<AcDbMXBLineV2>(Row(0));
    return row->rowData();
}

TEST(MXBLineV2Layout, StackedCellDrawsLeadThenLowerOnTheBaselineAndUpperAbove) {
    LegacyRowData row = FixtureRowData();
    double ratio = 1.0, last = 0.0;
    const LegacyPicture picture = LayoutLegacyRow(row, {}, 1.0, ratio, last);
    std::vector<const LegacyPrimitive*> texts;
    for (const LegacyPrimitive& p : picture)
        if (p.kind == LegacyPrimitive::Kind::Text) texts.push_back(&p);
    ASSERT_EQ(texts.size(), 5u) << "quantity, M10, -0.2, +0.1, number";
    const double t = 3.5;
    const LegacyPrimitive& lead = *texts[1];
    const LegacyPrimitive& lower = *texts[2];
    const LegacyPrimitive& upper = *texts[3];
    EXPECT_EQ(lead.text, L"M10");
    EXPECT_EQ(lead.height, t);
    EXPECT_EQ(lower.text, L"-0.2");
    EXPECT_EQ(upper.text, L"+0.1");
    EXPECT_EQ(lower.height, t / 2);
    EXPECT_DOUBLE_EQ(lower.points[0].y, 40 + 1.5);
    EXPECT_DOUBLE_EQ(upper.points[0].y, 40 + 1.5 + 0.62 * t);
    EXPECT_NEAR(lower.points[0].x - lead.points[0].x, 6.6 + 0.13 * t, 1e-9) << "after the lead, one gap";
    // Column 1 is left-aligned: it starts one margin right of its left edge (x 120).
    EXPECT_DOUBLE_EQ(lead.points[0].x, 180 - 10 - 45 + 1);
    EXPECT_EQ(texts[4]->text, L"12") << "the class name shows only with bit 0 of the flag word";
    row.m_bShowClass = 1;
    const LegacyPicture named = LayoutLegacyRow(row, {}, 1.0, ratio, last);
    EXPECT_EQ(named.back().text, L"A12");
}

TEST(MXBLineV2Layout, EdgesTakeBorderColourOnOuterSidesAndEmptyCellsButTheLastAreCrossed) {
    LegacyRowData row = FixtureRowData();
    row.m_szCell[0].clear();
    row.m_szCell[2].clear();
    row.m_bCrossEmpty = 1;
    row.m_iOuterSides = 2;
    double ratio = 1.0, last = 0.0;
    const LegacyPicture picture = LayoutLegacyRow(row, {}, 1.0, ratio, last);
    int lines = 0, diagonals = 0, border = 0;
    for (const LegacyPrimitive& p : picture) {
        if (p.kind != LegacyPrimitive::Kind::Lines) continue;
        ++lines;
        if (p.colour == row.m_iBorderColor) ++border;
        const bool diagonal = p.points[0].x != p.points[1].x && p.points[0].y != p.points[1].y;
        if (diagonal) ++diagonals;
    }
    EXPECT_EQ(diagonals, 1) << "the first empty cell only";
    EXPECT_EQ(lines, 1 + 3 * 3 + 1);
    // Right edge, six horizontal edges, the left edge of column 0, and the diagonal (colour
    // 7 like the border).
    EXPECT_EQ(border, 1 + 6 + 1 + 1);
    const LegacyPicture kept = LayoutLegacyRow(row, {false, false}, 1.0, ratio, last);
    for (const LegacyPrimitive& p : kept) {
        if (p.kind != LegacyPrimitive::Kind::Lines) continue;
        EXPECT_TRUE(p.points[0].x == p.points[1].x || p.points[0].y == p.points[1].y) << "first format: no cross";
    }
}

TEST(MXBLineV2Layout, TextsWiderThanTheirColumnAreCompressedAndNarrowOnesKeepTheStyleFactor) {
    LegacyRowData row = FixtureRowData();
    row.m_dTextWidth[2] = 16.0;  // column 2 is 10 wide with margins of 1: room for 8
    double ratio = 1.0, last = 0.0;
    const LegacyPicture picture = LayoutLegacyRow(row, {}, 1.0, ratio, last);
    EXPECT_DOUBLE_EQ(picture[4].widthFactor, 0.5);
    EXPECT_DOUBLE_EQ(picture.back().widthFactor, 1.0);
    double unused = 1.0;
    const LegacyPicture noStyle = LayoutLegacyRow(row, {}, -1.0, unused, last);
    EXPECT_EQ(noStyle.back().widthFactor, 0.0) << "no text style standard";
    row.m_dColWidth[2] = 1.0;  // narrower than its margins: the text keeps its width
    const LegacyPicture narrow = LayoutLegacyRow(row, {}, 1.0, ratio, last);
    EXPECT_DOUBLE_EQ(narrow[4].widthFactor, 1.0);
}

using MXBLineV2Drawing = legacytest::LegacyDocumentTest;

TEST_F(MXBLineV2Drawing, DrawMeasuresUnlessAGripMoveOrTransformKeptTheWidthsAndExplodeNeverMeasures) {
    auto row = ReadFixtureEntity<AcDbMXBLineV2>(Row(0));
    gi::RecordingWorldDraw draw;
    draw.drawDrawable(row.get());
    const double measured = row->rowData().m_dTextWidth[2];
    EXPECT_GT(measured, 0.0);
    EXPECT_NE(measured, 2.2) << "measured, not the stored 2.2";

    AcDbIntArray indices;
    indices.append(7);
    ASSERT_EQ(row->moveGripPointsAt(indices, AcGeVector3d(5, 0, 0)), Acad::eOk);
    EXPECT_EQ(row->GetPosition(), AcGePoint3d(185, 40, 0)) << "any grip index moves the row";
    ASSERT_EQ(row->transformBy(AcGeMatrix3d::scaling(2.0, AcGePoint3d(185, 40, 0))), Acad::eOk);
    EXPECT_EQ(row->rowData().m_dColWidth[1], 90.0);
    EXPECT_EQ(row->rowData().m_dRowHeight, 14.0);
    EXPECT_EQ(row->rowData().m_dTextWidth[2], measured) << "measured widths do not scale";
    draw.clear();
    draw.drawDrawable(row.get());
    EXPECT_EQ(row->rowData().m_dTextWidth[2], measured) << "the draw after kept the widths";
    EXPECT_EQ(row->rowData().m_bKeepWidths, 0);

    AcDbVoidPtrArray pieces;
    row->explode(pieces);
    int lines = 0, texts = 0;
    for (void* piece : pieces) {
        auto* entity = static_cast<AcDbEntity*>(piece);
        lines += AcDbLine::cast(entity) != nullptr;
        texts += AcDbText::cast(entity) != nullptr;
        delete entity;
    }
    EXPECT_EQ(lines, 10);
    EXPECT_EQ(texts, 5);
}

TEST(MXBLineV2Transform, RotationChangesNoLengthsAndScalingWithUnequalAxesNone) {
    auto row = ReadFixtureEntity<AcDbMXBLineV2>(Row(0));
    row->transformBy(AcGeMatrix3d::rotation(1.5707963267948966, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin));
    EXPECT_DOUBLE_EQ(row->rowData().m_dRowHeight, 7.0);
    EXPECT_DOUBLE_EQ(row->rowData().m_dColWidth[1], 45.0);
    EXPECT_NEAR(row->GetPosition().x, -40.0, 1e-9);
    EXPECT_EQ(row->rowData().m_bKeepWidths, 1);
}

TEST(MXBLineV2Snap, EndPointsWalkTheColumnsFromTheRight) {
    auto row = ReadFixtureEntity<AcDbMXBLineV2>(Row(0));
    AcGePoint3dArray points;
    AcDbIntArray ids;
    row->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), points, ids);
    ASSERT_EQ(points.length(), 8);
    EXPECT_EQ(points[0], AcGePoint3d(180, 47, 0));
    EXPECT_EQ(points[1], AcGePoint3d(180, 40, 0));
    EXPECT_EQ(points[7], AcGePoint3d(110, 40, 0));
    AcGePoint3dArray none;
    row->getOsnapPoints(AcDb::kOsModeMid, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), none, ids);
    EXPECT_EQ(none.length(), 0);
}


TEST_F(MXBLineV2Drawing, TextsAreMeasuredAsTheTemporaryTextInModelSpaceMeasuresThem) {
    const LegacyTextMeasure measure = StandardTextMeasure();
    for (const wchar_t* text : {L"12", L"M10", L"轴承座", L"+0.1", L"%%c20"}) {
        for (double height : {3.5, 1.75}) {
            double expectedOffset = -99.0, offset = -99.0;
            const double expected = GetTextWidth(text, nullptr, height, expectedOffset);
            EXPECT_NEAR(measure(text, height, offset), expected, 1e-9) << text;
            EXPECT_NEAR(offset, expectedOffset, 1e-9) << text;
        }
    }
    double untouched = 5.0;
    EXPECT_EQ(measure(L"", 3.5, untouched), 0.0);
    EXPECT_EQ(measure(L"12", 0.1, untouched), 0.0);
    EXPECT_EQ(untouched, 5.0);
}

}  // namespace
