// Reading another add-on's tolerance data: the row texts with their GD&T codes, modifiers
// and prefixes in order, the row limit, the direction of the frame, and the data that
// gives nothing to make.
#include "annocore/commands/th_tolerance_conversion.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

// An entity data list built item by item.
class DataList {
public:
    DataList& text(short code, const wchar_t* value) {
        resbuf* rb = acutNewRb(code);
        rb->resval.rstring = acutNewString(value);
        return add(rb);
    }
    DataList& integer(short code, int value) {
        resbuf* rb = acutNewRb(code);
        // The union member must match the group code: 32-bit groups such as 94 use rlong, 16-bit
        // ones such as 76 use rint.
        if (acutValueKind(code) == ResbufValueKind::Long) rb->resval.rlong = value;
        else rb->resval.rint = static_cast<short>(value);
        return add(rb);
    }
    DataList& point(short code, double x, double y) {
        const double p[3] = {x, y, 0};
        return add(acutBuildList(code, p, 0));
    }
    // Type, layer, two leader vertices, the marker and a header (direction, rows).
    static DataList Standard(double dx = 1, double dy = 0, int rows = -1) {
        DataList l;
        l.text(0, L"TH_TOLERANCEENT").text(8, L"公差").integer(76, 2).point(10, 0, 0).point(10, 10, 10);
        l.text(100, L"TH_ToleranceEnt").point(12, dx, dy);
        if (rows >= 0) l.integer(94, rows);
        // This 99 closes the header and is no row: a list from Standard alone reads as nullopt,
        // and rows come from the items added after it.
        l.integer(99, 0);
        return l;
    }
    ~DataList() { acutRelRb(m_head); }
    const resbuf* head() const { return m_head; }

private:
    DataList& add(resbuf* rb) {
        if (!m_head) m_head = rb; else m_tail->rbnext = rb;
        m_tail = rb;
        return *this;
    }
    resbuf* m_head = nullptr;
    resbuf* m_tail = nullptr;
};

TEST(THToleranceData, RowTextsCarryTheirPartsInOrder) {
    DataList list = DataList::Standard(1, 0, 2);
    // Group 94 has two roles: 2 in the header is the row count, 4 here is part of the first row. A
    // row ends at its 99, whose value picks the symbol: 9 gives the gdt letter j, 14 gives none.
    // Both expected texts hold five %%v, since empty cells keep their separators.
    list.integer(93, 2).integer(94, 4).integer(95, 1).text(306, L"0.02").text(303, L"A").integer(90, 3)
        .text(304, L"B").integer(99, 9);
    list.integer(96, 1).integer(97, 1).text(306, L"5").integer(99, 14);
    const auto data = ReadTHTolerance(list.head());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->layer, L"公差");
    ASSERT_EQ(data->vertices.size(), 2u);
    EXPECT_EQ(data->vertices[1], AcGePoint3d(10, 10, 0));
    ASSERT_EQ(data->rows.size(), 2u);
    EXPECT_EQ(data->rows[0], L"{\\Fgdt;j}%%v%%c0.02(+){\\Fgdt;m}%%v%%vA{\\Fgdt;m}%%vB%%v");
    EXPECT_EQ(data->rows[1], L"%%vSR5%%v%%v%%v%%v") << "no symbol for 14; the radius prefix is R alone";
}

TEST(THToleranceData, RowLimitsAndAHeaderWithoutACount) {
    // Six rows are present each time; a count of 6 and a missing count (-1) both stop at the limit
    // of 4.
    for (int header : {6, -1}) {
        DataList list = DataList::Standard(1, 0, header);
        for (int i = 0; i < 6; ++i) list.text(306, std::to_wstring(i).c_str()).integer(99, i);
        const auto data = ReadTHTolerance(list.head());
        ASSERT_TRUE(data) << header;
        EXPECT_EQ(data->rows.size(), 4u) << header;
    }
    // A count below the rows present wins, so the third 99 adds no row.
    DataList two = DataList::Standard(1, 0, 2);
    for (int i = 0; i < 3; ++i) two.integer(99, i);
    EXPECT_EQ(ReadTHTolerance(two.head())->rows.size(), 2u);
}

TEST(THToleranceData, DataThatGivesNothingToMake) {
    // Each list breaks one condition. All but the last carry two 99 items, one for the header and
    // one for a row, so a missing row is not what makes them fail.
    DataList otherType;
    otherType.text(0, L"TH_XHENTITY").integer(76, 0).text(100, L"TH_ToleranceEnt").integer(99, 0).integer(99, 1);
    DataList noCount;
    noCount.text(0, L"TH_TOLERANCEENT").point(10, 0, 0).text(100, L"TH_ToleranceEnt").integer(99, 0).integer(99, 1);
    DataList notAPoint;
    notAPoint.text(0, L"TH_TOLERANCEENT").integer(76, 2).point(10, 0, 0).text(8, L"0")
        .text(100, L"TH_ToleranceEnt").integer(99, 0).integer(99, 1);
    DataList noMarker;
    noMarker.text(0, L"TH_TOLERANCEENT").integer(76, 1).point(10, 0, 0).integer(99, 0).integer(99, 1);
    DataList noRow = DataList::Standard();
    // Pointers, because a copied DataList would share its chain with the source and both
    // destructors would free it.
    for (const DataList* list : {&otherType, &noCount, &notAPoint, &noMarker, &noRow})
        EXPECT_FALSE(ReadTHTolerance(list->head()));
}

TEST(THToleranceData, DirectionOfTheFrame) {
    // The larger part decides the axis and its sign the side: (2, -1) is Right. Equal parts, as in
    // (1, 1) and (0, 0), come out as Up.
    const struct {
        double x, y;
        THFrameDirection direction;
    } cases[] = {
        {1, 0, THFrameDirection::Right}, {1, 1, THFrameDirection::Up},     {2, -1, THFrameDirection::Right},
        {1, -2, THFrameDirection::Down}, {-2, 1, THFrameDirection::Left},  {0, 1, THFrameDirection::Up},
        {-1, -2, THFrameDirection::Down}, {-2, -1, THFrameDirection::Left}, {0, 0, THFrameDirection::Up},
    };
    for (const auto& c : cases) EXPECT_EQ(THDirectionOf(c.x, c.y), c.direction) << c.x << "," << c.y;
}

}  // namespace
