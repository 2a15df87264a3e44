// Fold-edge developments and relief cuts, without a host.
#include "draftcmd/projects/fold_development_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace curtainwall {
namespace {

std::string Text(const std::vector<Segment>& lines) {
    std::ostringstream out;
    auto r = [](double v) { return std::round(v * 1e6) / 1e6 + 0.0; };
    for (const Segment& s : lines)
        out << "(" << r(s.start.x) << "," << r(s.start.y) << ")-(" << r(s.end.x) << "," << r(s.end.y) << ") ";
    return out.str();
}

TEST(FoldDevelopmentGeometry, FullKindOnACounterClockwiseSquare) {
    // Left side runs into the bottom edge, the right side leaves from it.
    const auto d = DevelopFull({{0, 0}, {100, 0}}, {{0, 100}, {0, 0}}, {{100, 0}, {100, 100}}, 10, 2);
    ASSERT_TRUE(d);
    EXPECT_EQ(Text(d->setIn), "(2,100)-(2,2) (98,2)-(98,100) (2,2)-(98,2) ");
    EXPECT_EQ(Text(d->strip), "(4,-8)-(4,2) (96,-8)-(96,2) (4,-8)-(96,-8) ") << "outside the set-in edge";
    // Neighbours parallel to the edge give no corners.
    EXPECT_FALSE(DevelopFull({{0, 0}, {100, 0}}, {{0, 50}, {100, 50}}, {{100, 0}, {100, 100}}, 10, 2));
}

TEST(FoldDevelopmentGeometry, SimpleKindStandsOnTheRightOfTheEdge) {
    EXPECT_EQ(Text(DevelopSimple({{0, 0}, {500, 0}}, 25)), "(0,-25)-(0,0) (500,-25)-(500,0) (0,-25)-(500,-25) ");
    EXPECT_EQ(Text(DevelopSimple({{0, 0}, {0, 100}}, 10)), "(10,0)-(0,0) (10,100)-(0,100) (10,0)-(10,100) ");
}

TEST(FoldDevelopmentGeometry, ReliefCutsWhereTheCentreLineMeetsTheEdges) {
    const Segment unfolded{{0, 0}, {100, 0}}, fold{{0, 20}, {100, 20}}, centre{{50, -10}, {50, 30}};
    const auto slot = SlotCut(centre, unfolded, fold);
    ASSERT_TRUE(slot);
    EXPECT_EQ(Text({WithNearerEndAt(centre, slot->trimNear, slot->trimTo)}), "(50,20)-(50,30) ");
    EXPECT_EQ(Text(slot->drawn), "(55,0)-(55,18) (45,0)-(45,18) (55,18)-(45,18) ");
    EXPECT_EQ(Text({{unfolded.start, slot->edgeEnd}, {slot->copyStart, unfolded.end}}), "(0,0)-(45,0) (55,0)-(100,0) ");

    const auto notch = NotchCut(centre, unfolded, fold);
    ASSERT_TRUE(notch);
    EXPECT_EQ(Text(notch->drawn), "(70,0)-(50,20) (30,0)-(50,20) ");
    EXPECT_EQ(Text({{unfolded.start, notch->edgeEnd}, {notch->copyStart, unfolded.end}}), "(0,0)-(30,0) (70,0)-(100,0) ");

    // The gap between centre lines at x 60 and 40, given in either order.
    const auto gap = GapBetween({{60, -10}, {60, 30}}, {{40, 30}, {40, -10}}, unfolded);
    ASSERT_TRUE(gap);
    EXPECT_EQ(Text({{unfolded.start, gap->edgeEnd}, {gap->copyStart, unfolded.end}}), "(0,0)-(40,0) (60,0)-(100,0) ");
    EXPECT_EQ(Text({WithNearerEndAt({{40, 30}, {40, -10}}, gap->secondTrimTo, gap->secondTrimTo)}), "(40,30)-(40,0) ");
    // A centre line parallel to the edge has no crossing.
    EXPECT_FALSE(SlotCut({{0, 5}, {100, 5}}, unfolded, fold));
}

}  // namespace
}  // namespace curtainwall
