// The symmetric lattice with its clear band, without a host.
#include "draftcmd/projects/symmetric_lattice.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace lattice {
namespace {

// Checks the lattice's counts, its empty results and the order of its positions. Xs reduces the
// positions to their distinct x values, so the first test sees the columns without regard to rows
// or order.
std::set<double> Xs(const std::vector<Position>& at) {
    std::set<double> xs;
    for (const Position& p : at) xs.insert(p.x);
    return xs;
}

TEST(SymmetricLattice, ColumnsTruncatedAndMadeEven) {
    // (1000 - 100) / 200 = 4.5 gives 4; 1100 gives 5, odd, also 4: two columns a side.
    for (double field : {1000.0, 1100.0})
        EXPECT_EQ(Xs(LatticePositions({field, 100, 200}, {200, 0, 100}, 0, 0)),
                  (std::set<double>{-350, -150, 150, 350}))
            << field;
    // 150 / 200 truncates to 0, so there are no columns, though y alone would give one row a side.
    EXPECT_TRUE(LatticePositions({250, 100, 200}, {200, 0, 100}, 0, 0).empty()) << "less than a pitch";
    EXPECT_TRUE(LatticePositions({1000, 100, 0}, {200, 0, 100}, 0, 0).empty()) << "a zero pitch";
    EXPECT_TRUE(LatticePositions({1000, 100, std::numeric_limits<double>::quiet_NaN()}, {200, 0, 100}, 0, 0).empty());
}

TEST(SymmetricLattice, OrderQuadrantByQuadrantColumnByColumn) {
    // Two columns and three rows a side about (10, 20): 24 positions.
    const std::vector<Position> at = LatticePositions({1000, 100, 200}, {700, 50, 100}, 10, 20);
    // For y, 650 / 100 truncates to 6, three a side; 2 columns by 3 rows by 4 quadrants make 24.
    ASSERT_EQ(at.size(), 24u);
    EXPECT_DOUBLE_EQ(at[0].x, 10 + 150);
    EXPECT_DOUBLE_EQ(at[0].y, 20 + 75);
    EXPECT_DOUBLE_EQ(at[1].y, 20 + 175) << "one pitch above";
    EXPECT_DOUBLE_EQ(at[3].x, 10 + 350) << "the next column";
    // Each quadrant holds six positions, so they start at 0, 6, 12 and 18.
    EXPECT_DOUBLE_EQ(at[6].x, 10 - 150) << "then the (-,+) quadrant";
    EXPECT_DOUBLE_EQ(at[12].y, 20 - 75);
    EXPECT_DOUBLE_EQ(at[18].x, 10 + 150);
    EXPECT_DOUBLE_EQ(at[18].y, 20 - 75);
}

}  // namespace
}  // namespace lattice
