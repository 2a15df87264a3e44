// Measuring extracted panels: half-joint lines, the corner sequence, lengths and square
// turns, label places, panel types and the area table's cells.
#include "draftcmd/projects/panel_extraction_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace curtainwall;

// Checks the panel measuring with small shapes whose results can be worked out by hand. Most tests
// run the real chain, from corners through the sequence and measure to a type or a label place, so
// a change to the start corner or the length order shows up in several of them. Type lines are
// also written out literally, which pins their word order and the "无" marker.
constexpr double kPi = 3.14159265358979323846;

// Corners run anticlockwise from the lower left, so edge 0 is the bottom, 1 the right, 2 the top
// and 3 the left.
std::vector<Point> Rectangle(double x, double y, double w, double h) { return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}; }

TEST(PanelMeasuring, HalfJointLinesTakeTheRegionInOnEverySide) {
    // An outline of 612 by 1212 moved in by 6 leaves 600 by 1200: the right side goes from 612 to
    // 606 and the top from 1212 to 1206.
    const std::vector<Segment> lines = HalfJointLines(Rectangle(0, 0, 612, 1212), {300, 600}, 6);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_DOUBLE_EQ(lines[0].start.y, 6);
    EXPECT_DOUBLE_EQ(lines[1].start.x, 606);
    EXPECT_DOUBLE_EQ(lines[2].start.y, 1206);
    EXPECT_DOUBLE_EQ(lines[3].start.x, 6);
}

TEST(PanelMeasuring, RectanglesFromTheirLowerLeftCornerAndTheSquareTurns) {
    // Corners as a boundary gives them, clockwise from the top right.
    const std::vector<Point> corners = {{600, 1200}, {600, 0}, {0, 0}, {0, 1200}};
    const std::vector<Point> sequence = CornerSequence(corners);
    // A fatal check, since the lines below index into the sequence.
    ASSERT_EQ(sequence.size(), 5u);
    EXPECT_EQ(sequence[0].x, 0);
    EXPECT_EQ(sequence[0].y, 0);
    const PanelMeasure m = MeasurePanel(sequence, true);
    // The clockwise input leaves the start corner upward, so the long side comes first here.
    EXPECT_EQ(m.lengths[0], "1200.00");
    EXPECT_EQ(m.lengths[1], "600.00");
    EXPECT_EQ(m.lengths[4], m.lengths[5]) << "the two diagonals";
    EXPECT_TRUE(m.square);
    const LabelPlace place = PlaceLabel(m, corners, {10, 10}, true);
    EXPECT_EQ(place.at.x, 300);
    EXPECT_EQ(place.at.y, 600);
    EXPECT_EQ(place.rotation, 90) << "H/W = 2 stands upright";
    EXPECT_DOUBLE_EQ(place.height, 1200 / 7.4);

    // A rotated rectangle keeps square turns; a triangle does not, and has no L4 .. L6.
    const double c = std::cos(0.5), s = std::sin(0.5);
    std::vector<Point> turned;
    for (const Point& p : Rectangle(0, 0, 300, 100)) turned.push_back({p.x * c - p.y * s, p.x * s + p.y * c});
    EXPECT_TRUE(MeasurePanel(CornerSequence(turned), true).square);
    // The sequence starts at (0,0) and runs to (400,0). The turn into the second edge is about 143
    // degrees, or 1.59 quarters, so the test fails at edge 2.
    const PanelMeasure triangle = MeasurePanel(CornerSequence({{0, 0}, {400, 0}, {0, 300}}), true);
    EXPECT_FALSE(triangle.square);
    EXPECT_EQ(triangle.irregularAt, 2);
    EXPECT_EQ(triangle.lengths[3], "无");
    EXPECT_EQ(triangle.lengths[5], "无");
}

TEST(PanelMeasuring, TurnsWithinTheirTolerance) {
    const double quarter = kPi / 2;
    EXPECT_TRUE(IsSquareTurn(0, quarter * (1 + 4e-7)));
    // The shortfall is 0.001 degrees, which makes about 0.99999 quarters; adding 5e-7 does not
    // reach 1.
    EXPECT_FALSE(IsSquareTurn(0, quarter - 0.0001 * kPi / 180 * 10)) << "m is 0 short of a quarter";
    // The plain difference of the angles is used, so a turn from 270 degrees to 0 counts as three
    // quarters.
    EXPECT_TRUE(IsSquareTurn(3 * quarter, 0)) << "three quarters";
    EXPECT_FALSE(IsSquareTurn(0, 0));
}

TEST(PanelMeasuring, EqualPanelsShareATypeAndANewLengthStartsOne) {
    PanelTypes types;
    const PanelMeasure a = MeasurePanel(CornerSequence(Rectangle(0, 0, 600, 1200)), true);
    // The same size at another place: only lengths enter the comparison, never position.
    const PanelMeasure b = MeasurePanel(CornerSequence(Rectangle(5000, 300, 600, 1200)), true);
    // A hundredth is the smallest difference the two-decimal texts can show.
    const PanelMeasure c = MeasurePanel(CornerSequence(Rectangle(0, 0, 600.01, 1200)), true);
    EXPECT_EQ(types.Add(a), 0);
    EXPECT_EQ(types.Add(b), 0);
    EXPECT_EQ(types.Add(c), 1);
    EXPECT_EQ(types.Add(a, true, 5.0), 2) << "a panel of its own never matches";
    // The count is 2 from the first two panels; the panel added as its own type does not raise it.
    EXPECT_EQ(types.Lines()[0], "0 600.00 1200.00 600.00 1200.00 1341.64 1341.64 2");
    EXPECT_EQ(types.OwnArea(2).value_or(0), 5.0);
    EXPECT_FALSE(types.OwnArea(0));
}

TEST(PanelMeasuring, AreaTableCells) {
    const struct {
        double value;
        const char* length;
        const char* area;
    } texts[] = {{1200.0, "1200", "1200"}, {0.0, "0", "0"}, {1200.5, "1200.5", "1200.5"}, {0.72, "0.7", "0.72"},
                 {3.0, "3", "3"}, {1.0005, "1", "1.0005"}};
    for (const auto& t : texts) {
        EXPECT_EQ(LengthText(t.value), t.length) << t.value;
        EXPECT_EQ(AreaText(t.value), t.area) << t.value;
    }
    // An exact multiple must stay put, while the next line's extra 10 square millimetres must go
    // up a whole step.
    EXPECT_DOUBLE_EQ(SquareMetresUp(1000.5 * 1000), 1.0005);
    EXPECT_DOUBLE_EQ(SquareMetresUp(1000.51 * 1000), 1.0006);

    const auto rectangle = AreaTableRow("0 600.00 1200.00 600.00 1200.00 1341.64 1341.64 2", "BH1", true);
    ASSERT_TRUE(rectangle);
    // The total is twice the rounded single area, 2 x 0.72 = 1.44.
    EXPECT_EQ(*rectangle, (std::vector<std::string>{"BH1", "600", "1200", "2", "0.72", "1.44"}));
    const auto triangle = AreaTableRow("1 300.00 400.00 500.00 无 无 无 1", "BH2", false);
    ASSERT_TRUE(triangle);
    // The long row keeps all six length columns, and the three a triangle lacks show 0. Half of
    // 300 x 400 is 60000, giving 0.06.
    EXPECT_EQ(*triangle, (std::vector<std::string>{"BH2", "300", "400", "500", "0", "0", "0", "1", "0.06", "0.06"}));
    EXPECT_FALSE(AreaTableRow("2 10.00 无 无 无 无 无 1", "BH3", false)) << "neither six nor three lengths";
    const auto own = AreaTableRow("3 10.00 20.00 30.00 40.00 50.00 60.00 1", "BH4", false, 2500000.0);
    // Cell 8 follows the number, six lengths and the count. The passed area of 2500000 replaces
    // the one from the lengths.
    EXPECT_EQ((*own)[8], "2.5") << "measured by its outline's polygon";
}

TEST(PanelMeasuring, IrregularLabelsAtTheDiagonalsOrTheCentroid) {
    const std::vector<Point> quad = {{0, 0}, {400, 0}, {400, 200}, {0, 200}};
    const PanelMeasure m = MeasurePanel(CornerSequence(quad), false);
    const LabelPlace four = PlaceLabel(m, quad, {0, 0}, false);
    EXPECT_DOUBLE_EQ(four.at.x, 200);
    // The diagonals meet at (200,100), and both upright sides are 200 away.
    EXPECT_DOUBLE_EQ(four.height, 2 * 200 / 7.5);
    const std::vector<Point> tri = {{0, 0}, {300, 0}, {0, 300}};
    const LabelPlace three = PlaceLabel(MeasurePanel(CornerSequence(tri), false), tri, {0, 0}, false);
    EXPECT_DOUBLE_EQ(three.at.x, 100);
    EXPECT_DOUBLE_EQ(three.at.y, 100);
    const std::vector<Point> five = {{0, 0}, {100, 0}, {150, 50}, {100, 100}, {0, 100}};
    const LabelPlace other = PlaceLabel(MeasurePanel(CornerSequence(five), false), five, {40, 40}, false);
    EXPECT_EQ(other.at.x, 40);
    // Five corners have no computed centre, so the pick is used with the box width of 150.
    EXPECT_DOUBLE_EQ(other.height, 150 / 18.0);
}

}  // namespace
