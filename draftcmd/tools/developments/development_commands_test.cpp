// The development commands through the loaded module on an install copy: the measures of
// the patterns, their dimension texts, the numbered generators of the bend, and the
// inputs that draw nothing.
#include "draftcmd/tools/developments/development_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string>
#include <vector>

#include "draftcmd/tools/developments/development_geometry.h"
#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

// Checks the geometry functions directly, then runs the commands as LISP calls and reads the
// drawing back by entity counts, DXF group values and line ends. Answers have to be queued before
// the command runs, because its prompts consume them in order. Drawing and transcript carry over
// from one run to the next within a test, so loops erase or clear them where a check depends on a
// single run.
constexpr double kPi = 3.14159265358979323846;

TEST(DevelopmentGeometry, ConeSectorOfAFrustumAndTheFrustumsWithoutOne) {
    ConeSector sector;
    ASSERT_TRUE(ConeSectorOf(20, 40, 60, sector));
    // The missing tip is 60 * 20 / (40 - 20) = 60 high, so the inner slant is sqrt(60² + 20²) =
    // 63.2456; the whole cone is twice that size.
    EXPECT_NEAR(sector.innerRadius, 63.2456, 1e-4);
    EXPECT_NEAR(sector.outerRadius, 126.4911, 1e-4);
    // 2 pi * 40 / 126.4911 = 1.98692 radians.
    EXPECT_NEAR(sector.sweep * 180 / kPi, 113.842, 1e-3);
    // The sector's arcs are the two circumferences.
    EXPECT_NEAR(sector.sweep * sector.innerRadius, 2 * kPi * 20, 1e-9);
    // Equal radii, radii in the wrong order and a zero height, one for each kind of refusal.
    for (auto [r, R, h] : {std::tuple{30.0, 30.0, 50.0}, std::tuple{40.0, 20.0, 50.0}, std::tuple{10.0, 20.0, 0.0}})
        EXPECT_FALSE(ConeSectorOf(r, R, h, sector)) << r << " " << R << " " << h;
}

TEST(DevelopmentGeometry, BendGeneratorHeightsAndAngles) {
    const double alpha = 30 * kPi / 180;
    // At x = 0 the cosine is 1, giving 200 - 50 = 150; half way round, at 50 pi, it is -1, giving
    // 250.
    EXPECT_NEAR(BentTubeGeneratorHeight(0, 50, 200, alpha), 150 * std::tan(alpha), 1e-9);
    EXPECT_NEAR(BentTubeGeneratorHeight(50 * kPi, 50, 200, alpha), 250 * std::tan(alpha), 1e-9);
    // Both limits are excluded: 0 and 90 degrees themselves are refused.
    for (double degrees : {0.0, 90.0, 120.0}) EXPECT_FALSE(IsUsableBendAngle(degrees)) << degrees;
    EXPECT_TRUE(IsUsableBendAngle(89.9));
}

class DevelopmentCommandTest : public PartDrawingTest {
protected:
    static std::vector<std::wstring> dimensionTexts() { return groupValues(L"DIMENSION", 1); }
    static void run(const wchar_t* command) { lispEvaluate(std::wstring(L"(") + command + L")", nullptr); }
    // Searches the whole transcript, so an earlier refusal still counts until the transcript is
    // cleared.
    bool refused() const { return transcript().find(L"数据错误.") != std::wstring::npos; }
};

TEST_F(DevelopmentCommandTest, ConeDrawsItsSectorWithRadiiAndAngleWhicheverDiameterComesFirst) {
    for (auto [first, second] : {std::pair{40.0, 80.0}, std::pair{80.0, 40.0}}) {
        // Removes what the previous pass drew; otherwise the second pass would count both
        // drawings.
        lispEvaluate(L"(command \"._ERASE\" (ssget \"X\") \"\")", nullptr);
        answer({InputEntry::makeNumber(first), InputEntry::makeNumber(second), InputEntry::makeNumber(60),
                InputEntry::makePoint(10, 20)});
        run(L"C:ZKT3");
        EXPECT_EQ(count(L"ARC"), 2) << first;
        // The two edges between the arcs and the two centre lines from the apex.
        EXPECT_EQ(count(L"LINE"), 4) << first;
        EXPECT_EQ(dimensionTexts(), (std::vector<std::wstring>{L"113.84%%d", L"R126.49", L"R63.25"})) << first;
        EXPECT_EQ(groupValues(L"ARC", 40), (std::vector<std::wstring>{L"126.491", L"63.2456"}));
        // Both arcs turn about the apex, the picked point.
        EXPECT_TRUE(LispHolds(L"(progn (setq ss (ssget \"X\" '((0 . \"ARC\")))) "
                              L"(equal (cdr (assoc 10 (entget (ssname ss 1)))) '(10.0 20.0 0.0) 1e-9))"));
    }
}

TEST_F(DevelopmentCommandTest, CylinderIsOneCircumferenceHighAndCentredOnThePick) {
    answer({InputEntry::makeNumber(100), InputEntry::makeNumber(50), InputEntry::makePoint(10, 20)});
    run(L"C:ZKT4");
    EXPECT_EQ(count(L"LINE"), 5) << "four edges and the centre line";
    // The height dimension is drawn with an empty text and so shows its measured value; only the
    // circumference, 100 pi, is written out.
    EXPECT_EQ(dimensionTexts(), (std::vector<std::wstring>{L"", L"314.16"}));
    // The long edge from B to B' and the centre line overhanging the short edges by DIMTXT.
    EXPECT_TRUE(hasLine(10, 20 - 157.0796327, 60, 20 - 157.0796327)) << transcript();
    // With a text height of 2.5 the line runs from 10 - 2.5 to 10 + 50 + 2.5.
    EXPECT_TRUE(hasLine(7.5, 20, 62.5, 20));
    const std::vector<std::wstring> linetypes = groupValues(L"LINE", 6);
    EXPECT_EQ(std::count(linetypes.begin(), linetypes.end(), L"CENTER"), 1);
}

TEST_F(DevelopmentCommandTest, BendNumbersEveryGeneratorAndStacksTheirHeightsLeftThenRight) {
    // The numbers follow the drawing's zero suppression; with none, trailing zeros stay.
    lispEvaluate(L"(setvar \"DIMZIN\" 0)", nullptr);
    answer({InputEntry::makeNumber(100), InputEntry::makeNumber(200), InputEntry::makeNumber(30),
            InputEntry::makeNumber(12), InputEntry::makePoint(0, 0)});
    run(L"c:djyg");
    // Twelve steps have thirteen generators, numbered 0 to 12.
    EXPECT_EQ(count(L"TEXT"), 13);
    std::vector<std::wstring> labels;
    for (int i = 0; i <= 12; ++i) labels.push_back(std::to_wstring(i));
    // Sorted as text, with "10" before "2", to match the order in which groupValues lists them.
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(groupValues(L"TEXT", 1), labels);
    // Thirteen heights and the base dimension.
    EXPECT_EQ(count(L"DIMENSION"), 14);
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((0 . \"DIMENSION\") (1 . \"12x26.180(=314.16)\")))")) << transcript();
    // Generator 0 stands (R - r) tan 30 = 86.60 high; position 6 (half way round) is the
    // last on the left, position 7 the first on the right of the base end.
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((0 . \"DIMENSION\") (1 . \"86.60\")))"));
    const double t = 2.5;
    // Positions 0 to 6 each move the left dimension line out by 2t, so the seventh stands at -35;
    // position 7 is the first step to the right of the base end. Their heights are 250 tan 30 =
    // 144.34 and (200 + 43.30) tan 30 = 140.47.
    for (auto [height, x] : {std::pair{L"144.34", -7 * 2 * t}, std::pair{L"140.47", 314.159265 + 2 * t}}) {
        const std::wstring query = std::wstring(L"(progn (setq ss (ssget \"X\" '((0 . \"DIMENSION\") (1 . \"") +
                                   height + L"\")))) (and ss (equal (car (cdr (assoc 10 (entget (ssname ss 0))))) " +
                                   Number(x) + L" 1e-3)))";
        EXPECT_TRUE(LispHolds(query)) << height;
    }
    // The base line, generator 0, a curve piece and a generator for each of the twelve steps, and
    // the closing edge.
    EXPECT_EQ(count(L"LINE"), 1 + 1 + 12 * 2 + 1);
    // The base text keeps its zeros under the shipped drawing's DIMZIN 8 too.
    lispEvaluate(L"(setvar \"DIMZIN\" 8)", nullptr);
    // The second pattern goes 500 higher and the first one stays, hence two matching base
    // dimensions below.
    answer({InputEntry::makeNumber(100), InputEntry::makeNumber(200), InputEntry::makeNumber(30),
            InputEntry::makeNumber(12), InputEntry::makePoint(0, 500)});
    run(L"c:djyg");
    EXPECT_TRUE(LispHolds(L"(= (sslength (ssget \"X\" '((0 . \"DIMENSION\") (1 . \"12x26.180(=314.16)\")))) 2)"))
        << transcript();
}

TEST_F(DevelopmentCommandTest, RefusedMeasuresAndCancelledPicksDrawNothing) {
    // The first two runs have no position queued, since refusal comes before the pick; the last
    // two have good measures and cancel at the pick.
    const std::vector<std::pair<const wchar_t*, std::vector<InputEntry>>> runs = {
        {L"C:ZKT3", {InputEntry::makeNumber(50), InputEntry::makeNumber(50), InputEntry::makeNumber(60)}},
        {L"c:djyg", {InputEntry::makeNumber(100), InputEntry::makeNumber(200), InputEntry::makeNumber(90)}},
        {L"C:ZKT4", {InputEntry::makeNumber(100), InputEntry::makeNumber(50), InputEntry::makeCancel()}},
        {L"c:djyg",
         {InputEntry::makeNumber(100), InputEntry::makeNumber(200), InputEntry::makeNumber(30),
          InputEntry::makeNumber(12), InputEntry::makeCancel()}},
    };
    for (size_t i = 0; i < runs.size(); ++i) {
        for (const InputEntry& entry : runs[i].second) currentInputQueue().push(entry);
        run(runs[i].first);
        // Only the runs 0 and 1 print the refusal; a cancel ends the command without that message.
        EXPECT_EQ(refused(), i < 2) << runs[i].first << " run " << i;
        EXPECT_EQ(count(L"LINE") + count(L"ARC") + count(L"DIMENSION"), 0) << runs[i].first << " run " << i;
        // Without this the refusals of the first two runs would still be found in the last two.
        currentTranscript().clear();
    }
}

}  // namespace
