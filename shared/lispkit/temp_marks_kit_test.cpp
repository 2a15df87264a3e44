// Temporary marks as the user sees them: the vectors drawn on the current document.
#include <gtest/gtest.h>

#include <cmath>

#include "ads/sysvars.h"
#include "ed/document.h"
#include "ed/temp_graphics.h"
#include "lispkit/temp_marks_kit.h"

namespace {

// Draws each kind of mark on a new document and inspects the recorded temporary vectors: their
// number, end points and colours. The documents are destroyed after every test, so counts start
// from nothing. Positions are compared with a tolerance because they come from sines and cosines.
constexpr double kPi = 3.14159265358979323846;

class TempMarksKitTest : public ::testing::Test {
protected:
    void SetUp() override { acDocManager->createDocument(L"Marks.dwg"); }
    void TearDown() override { acDocManager->destroyAllDocuments(); }
    static const std::vector<TempVector>& Vectors() { return hostTempGraphics().vectors; }
};

}  // namespace

TEST_F(TempMarksKitTest, CrossMarkScalesWithTheView) {
    ads_point p = {10, 20, 0};
    EXPECT_EQ(DrawCrossMark(p), 1);
    ASSERT_EQ(Vectors().size(), 2u);
    // Taken from the live view height, so the test holds for whatever VIEWSIZE a new document has.
    double half = hostGetVarReal(L"VIEWSIZE") * 0.03;
    EXPECT_NEAR(Vectors()[0].from[0], 10 + half * std::cos(kPi / 4), 1e-9);
    // The first stroke runs from 45 to 225 degrees, so its end lies below the point; the second
    // starts at 135 degrees, to the left.
    EXPECT_NEAR(Vectors()[0].to[1], 20 - half * std::sin(kPi / 4), 1e-9);
    EXPECT_NEAR(Vectors()[1].from[0], 10 - half * std::cos(kPi / 4), 1e-9);
    for (const TempVector& v : Vectors()) {
        EXPECT_EQ(v.color, 7);
        EXPECT_FALSE(v.highlighted);
    }
}

TEST_F(TempMarksKitTest, CircleChordsAlternateColours) {
    ads_point centre = {0, 0, 0};
    DrawTempCircle(centre, 2, 1, 1);
    ASSERT_EQ(Vectors().size(), 50u);
    int inColour1 = 0, inColour4 = 0;
    for (const TempVector& v : Vectors()) {
        if (v.color == 1) ++inColour1;
        if (v.color == 4) ++inColour4;
    }
    // Indices 0 to 49 hold 25 even and 25 odd numbers, hence an equal split.
    EXPECT_EQ(inColour1, 25);
    EXPECT_EQ(inColour4, 25);
    EXPECT_EQ(Vectors()[0].color, 1);
    EXPECT_NEAR(Vectors().back().to[0], 2.0, 1e-9) << "the chords close the circle";
    EXPECT_NEAR(Vectors().back().to[1], 0.0, 1e-9);
}

TEST_F(TempMarksKitTest, ArcChordsRunFromStartToEnd) {
    ads_point centre = {0, 0, 0};
    DrawTempArcKit(centre, 1, 1.5 * kPi, 0.5 * kPi, 3, 0);
    ASSERT_EQ(Vectors().size(), 50u);
    EXPECT_NEAR(Vectors().front().from[1], -1.0, 1e-9);
    EXPECT_NEAR(Vectors().back().to[1], 1.0, 1e-9);
    // Chord 25 starts at 270 + 25 * 3.6 = 360 degrees, the point (1, 0). An arc drawn the other
    // way round would pass (-1, 0) here.
    EXPECT_NEAR(Vectors()[25].from[0], 1.0, 1e-9) << "through angle 0";
    for (const TempVector& v : Vectors()) EXPECT_EQ(v.color, 3);
}
