// The plain parts of the shaft code: corner points of chamfers and fillets, the record's
// layout and its upgrade, the thread table, the end-feature text edits and the texts of
// driven dimensions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "draftcmd/parts/shaft/driven_drawing.h"
#include "draftcmd/parts/shaft/end_feature_text.h"
#include "draftcmd/parts/shaft/shaft_corners.h"
#include "draftcmd/parts/shaft/shaft_operations.h"
#include "draftcmd/parts/shaft/shaft_record.h"
#include "draftcmd/parts/shaft/shaft_segment_features.h"
#include "draftcmd/parts/shaft/thread_table.h"
#include "draftlib/deviation_text.h"
#include "lispkit/resbuf_chain_kit.h"

namespace {

// Checks the shaft code's functions directly, on plain values and hand-built resbuf chains,
// without running a command. Corner points are compared with coordinates worked out by hand, while
// masks and texts must match exactly, because they are stored or drawn as they stand. The record
// tests build chains from the small item helpers, pass them through the reader or the upgrade and
// release them at the end.
void ExpectPoint(const ads_point p, double x, double y, const char* what) {
    EXPECT_NEAR(p[0], x, 1e-9) << what;
    EXPECT_NEAR(p[1], y, 1e-9) << what;
}

TEST(ShaftCorners, ChamferOfAnOuterCornerOnACylinderAndATaper) {
    // Diameter 20, left end at the origin: contour UL (0,10) to UR (50,10), face downwards.
    const ads_point ul = {0, 10, 0}, ur = {50, 10, 0}, down = {0, 9, 0};
    ads_point face, contour;
    // ul is passed twice because the contour line and the face line both start at the corner. The
    // face point is the first result: a chamfer of 2 at 45 degrees goes down from radius 10 to 8.
    ASSERT_TRUE(ComputeChamferPoints(ul, ur, ul, down, 2, 45, face, contour));
    ExpectPoint(face, 0, 8, "face point at radius 8");
    ExpectPoint(contour, 2, 10, "contour point at X 2");
    // A taper rising 1 in 10: the chamfer still spans 2 along the axis, from the contour
    // point 0.2 above the corner's height down at 45 degrees to the face.
    const ads_point rising = {50, 15, 0};
    ASSERT_TRUE(ComputeChamferPoints(ul, rising, ul, down, 2, 45, face, contour));
    EXPECT_NEAR(contour[0], 2, 1e-9);
    EXPECT_NEAR(contour[1], 10.2, 1e-9);
    EXPECT_NEAR(face[1], 10.2 - 2, 1e-9);
    const ads_point level = {10, 10, 0};
    // The face line through ul and level lies on the contour at y 10, so the two lines have no
    // single corner, and the function returns false.
    EXPECT_FALSE(ComputeChamferPoints(ul, ur, ul, level, 2, 45, face, contour)) << "parallel lines";
}

TEST(ShaftCorners, FilletPointsOfTheFourCornerKinds) {
    const ads_point ul = {0, 10, 0}, ur = {50, 10, 0}, up = {0, 11, 0}, down = {0, 9, 0};
    const ads_point urUp = {50, 11, 0}, urDown = {50, 9, 0};
    // The direction of the face line decides the kind: upwards is an inner corner against a larger
    // neighbour, downwards an outer one. The results run counterclockwise about the centre, as an
    // arc needs its start and end. At the left inner corner this leads from the face (0,12) round
    // (2,12) to the contour (2,10).
    struct Case {
        const char* name;
        const double *a1, *a2, *b2;
        double first[2], centre[2], second[2];
    } cases[] = {
        {"left inner: face, centre, contour", ul, ur, up, {0, 12}, {2, 12}, {2, 10}},
        {"left outer: contour, centre, face", ul, ur, down, {2, 10}, {2, 8}, {0, 8}},
        {"right inner: contour, centre, face", ur, ul, urUp, {48, 10}, {48, 12}, {50, 12}},
        {"right outer: face, centre, contour", ur, ul, urDown, {50, 8}, {48, 8}, {48, 10}},
    };
    for (const Case& c : cases) {
        ads_point t1, m, t2;
        ASSERT_TRUE(ComputeFilletPoints(c.a1, c.a2, c.a1, c.b2, 2, t1, m, t2)) << c.name;
        ExpectPoint(t1, c.first[0], c.first[1], c.name);
        ExpectPoint(m, c.centre[0], c.centre[1], c.name);
        ExpectPoint(t2, c.second[0], c.second[1], c.name);
    }
}

resbuf* Item(int code) { return acutNewRb(code); }
resbuf* Real(double value) {
    resbuf* rb = acutNewRb(1040);
    rb->resval.rreal = value;
    return rb;
}
// acutRelRb also frees the string of a text item, so the string must be allocated with
// acutNewString and not point at the literal.
resbuf* Text(int code, const wchar_t* text) {
    resbuf* rb = acutNewRb(code);
    rb->resval.rstring = acutNewString(text);
    return rb;
}
resbuf* Short(int value) {
    resbuf* rb = Item(1070);
    rb->resval.rint = static_cast<short>(value);
    return rb;
}
// Takes over the items and links them in the order listed. One acutRelRb on the head then releases
// them together.
resbuf* Chain(std::initializer_list<resbuf*> items) {
    resbuf* head = nullptr;
    for (resbuf* item : items) head = AppendResbufs(head, item);
    return head;
}
// An older group: kind, eight reals, identifier, flags word.
resbuf* OlderGroup(int kind, double diameter, double length, int flags) {
    // This makes 13 items against the 22 of a current group. There is one diameter, and a kind and
    // a flags word take the place of the mask.
    return Chain({Text(1002, L"{"), Short(kind), Real(diameter), Real(length), Real(0), Real(0), Real(0), Real(0),
                  Real(0), Real(0), Text(1000, L"1A"), Short(flags), Text(1002, L"}")});
}

TEST(ShaftRecordLayout, AGroupReadsBackAsWrittenAndAMissingItemBreaksIt) {
    ShaftRecord record;
    record.position[0] = 10;
    ShaftSegment s;
    s.mask = 0x41 | ShaftMask::SplineRight;
    s.leftDiameter = 20;
    s.rightDiameter = 25;
    s.length = 40;
    s.identifier = L"2F";
    s.keyType = L"A";
    s.featureB = 12;
    s.endText = L"L R - 1.5";
    record.segments = {s, s};
    resbuf* chain = BuildShaftRecordChain(record);
    // Two items open the chain, and each segment then takes 22, its braces included.
    EXPECT_EQ(CountResbufsKit(chain), 2 + 2 * 22);
    std::optional<ShaftRecord> read = ReadShaftRecordChain(chain, IdentifierItems::Text);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->segments.size(), 2u);
    EXPECT_EQ(read->segments[1].mask, s.mask);
    EXPECT_EQ(read->segments[1].rightDiameter, 25);
    EXPECT_EQ(read->segments[1].identifier, L"2F");
    EXPECT_EQ(read->segments[1].endText, L"L R - 1.5");
    // Without its end-feature text the second group has 21 items.
    resbuf* endText = NthResbuf(2 + 22 + 20, chain);
    ASSERT_EQ(endText->restype, 1000);
    resbuf* before = NthResbuf(2 + 22 + 19, chain);
    before->rbnext = endText->rbnext;
    // acutRelRb frees everything from the given item onwards, so the item is cut loose first.
    // Otherwise the closing brace would go with it while the chain still points there.
    endText->rbnext = nullptr;
    acutRelRb(endText);
    // The first group is still complete, yet the whole record is rejected; no partial shaft is
    // returned.
    EXPECT_FALSE(ReadShaftRecordChain(chain, IdentifierItems::Text));
    acutRelRb(chain);
}

TEST(ShaftRecordLayout, OlderKindCodesBecomeMasks) {
    struct Case {
        int kind, flags;
        uint32_t mask;
    } cases[] = {{2, 0, 0x1}, {9, 0, 0x100}, {4, 1, 0x48}, {1, 0, 0x1}, {12, 0, 0x44}, {10, 2, 0x204}, {7, 3, 0x208}};
    for (const Case& c : cases) EXPECT_EQ(MaskOfOlderKind(c.kind, c.flags), c.mask) << c.kind << "/" << c.flags;
}

TEST(ShaftRecordLayout, AnOlderGroupTakesTheCurrentLayoutAndACurrentGroupIsNoOlderOne) {
    resbuf* older = OlderGroup(2, 30, 50, 0);
    const resbuf* next = nullptr;
    resbuf* converted = UpgradeOlderGroup(older, &next);
    ASSERT_TRUE(converted);
    EXPECT_EQ(next, nullptr);
    std::optional<ShaftSegment> s = ReadSegmentGroup(converted, IdentifierItems::Text);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->mask, 0x1u);
    EXPECT_EQ(s->leftDiameter, 30);
    // The older group's single diameter is used for both ends.
    EXPECT_EQ(s->rightDiameter, 30);
    EXPECT_EQ(s->length, 50);
    EXPECT_EQ(s->identifier, L"1A");
    // A current group gives null, so a group cannot be converted twice. The converted group is a
    // chain of its own, which is why both are released below.
    EXPECT_EQ(UpgradeOlderGroup(converted, &next), nullptr);
    acutRelRb(converted);
    acutRelRb(older);
}

TEST(ShaftCornerBits, ChamferAllAndFilletAllFollowTheSteps) {
    // Diameters 20, 30, 25 from the left.
    std::vector<ShaftSegment> shaft(3);
    const double diameters[] = {20, 30, 25};
    for (int i = 0; i < 3; ++i) shaft[i].leftDiameter = shaft[i].rightDiameter = diameters[i], shaft[i].length = 40;
    // An end gets a chamfer where it is free or stands above its neighbour, and a fillet where the
    // neighbour is larger. The 20 is free on the left (0x1) and meets the 30 on its right (0x100);
    // the 30 stands out on both sides (0x41).
    const uint32_t chamfers[] = {0x1, 0x41, 0x40};
    const uint32_t fillets[] = {0x100, 0, 0x4};
    for (size_t i = 0; i < 3; ++i) {
        // The changes go to copies, so the neighbours are compared in their original state at
        // every step.
        ShaftSegment chamfered = shaft[i], filleted = shaft[i];
        ChamferOuterSteps(shaft, i, chamfered, 1, 45);
        FilletInnerSteps(shaft, i, filleted, 1);
        EXPECT_EQ(chamfered.mask, chamfers[i]) << i;
        EXPECT_EQ(filleted.mask, fillets[i]) << i;
    }
    // 0x1, 0x4 and 0x10 give way to the rounding 0x8. The right end's 0x200 and the bit 0x1000 are
    // left alone.
    uint32_t mask = 0x1 | 0x4 | 0x10 | 0x1000 | 0x200;
    SetEndCorner(mask, true, ShaftMask::LeftOuterRounding);
    EXPECT_EQ(mask, 0x8u | 0x1000 | 0x200) << "the left end's other corners and unused bits go";
}

TEST(ThreadTable, MinorDiametersOfTheTabulatedPitches) {
    EXPECT_EQ(ThreadTableRowCount(), 136u);
    struct Case {
        double major, minor;
    } cases[] = {{20, 18.917},    {20.5, 18.917}, {19.99995, 18.917}, {19.9, 16.917}, {19.9999, 16.917},
                 {0.5, 0},        {1000, 593.505}, {26, 24.376},      {27, 25.917},   {255, 250.670},
                 {2, 1.729},      {78, 75.835},    {1, 0.783}};
    for (const Case& c : cases) EXPECT_NEAR(ThreadMinorDiameter(c.major), c.minor, 1e-9) << c.major;
    std::wstring answer = L"HuaJian_N=6|HuaJian_B=6";
    BlankOutSeparators(answer);
    EXPECT_EQ(answer, L"HuaJian_N 6 HuaJian_B 6");
}

TEST(EndFeatureText, DepthAndCentreHoleWords) {
    EXPECT_EQ(SetEndDepthWord(L"", true, 0.5415),
              L"L R 0.541500 - - - - - - - - - - - - - - - - - - -");
    // A missing left depth is filled with a dash, so that the right depth stays the fourth word.
    // Text that is already there is not padded to full length, and an existing word is kept as
    // written.
    EXPECT_EQ(SetEndDepthWord(L"L R", false, 1.5), L"L R - 1.500000");
    EXPECT_EQ(SetEndDepthWord(L"L R 1", false, 2), L"L R 1 2.000000");
    EXPECT_EQ(SetEndDepthWord(L"L R 1 2", true, 3), L"L R 3.000000 2");
    // Setting a centre hole drops the depth words; the other end keeps its bare letter.
    EXPECT_EQ(SetCentreHoleWord(L"L R 1 2", false, L"B2", L"=2.5=8=3"), L"L B2R;=2.5=8=3");
    EXPECT_EQ(SetCentreHoleWord(L"", true, L"A1", L"=2"), L"A1L;=2 R");
    // The flag names the end that the piece cut off takes with it. The new faces at the cut get a
    // bare letter, and the depths 1 and 2 go to neither part.
    const SplitEndText left = SplitEndTextAtCut(L"A1L;=2 B2R;=3 1 2", true);
    EXPECT_EQ(left.piece, L"A1L;=2 R");
    EXPECT_EQ(left.rest, L"L B2R;=3");
    const SplitEndText right = SplitEndTextAtCut(L"A1L;=2 B2R;=3", false);
    EXPECT_EQ(right.piece, L"L B2R;=3");
    EXPECT_EQ(right.rest, L"A1L;=2 R");
    EXPECT_EQ(SplitEndTextAtCut(L"L R", true).rest, L"L R");
}

TEST(CentreHoleWords, TypeVariantEndAndValues) {
    // The first letter selects the drawing, and the letter before the semicolon gives the end. The
    // digit does not change the file, as B2 and A3 both lead to a drawing ending in -1, but the 3
    // marks the hole as hidden.
    CentreHoleSpec spec = ParseCentreHoleWord(L"B2L;=2.5=8=3");
    EXPECT_EQ(spec.drawing, L"base\\2010\\zxk\\60-B-1.dwg");
    EXPECT_TRUE(spec.leftEnd);
    EXPECT_FALSE(spec.hidden);
    EXPECT_EQ(spec.values, (std::vector<double>{2.5, 8, 3}));
    spec = ParseCentreHoleWord(L"A3R;=d4=-2");
    EXPECT_EQ(spec.drawing, L"base\\2010\\zxk\\60-A-1.dwg");
    EXPECT_TRUE(spec.hidden);
    EXPECT_FALSE(spec.leftEnd);
    EXPECT_EQ(spec.values, (std::vector<double>{4, 2})) << "a letter or sign after = is stepped over";
    EXPECT_EQ(ParseCentreHoleWord(L"C1R").drawing, L"base\\2010\\zxk\\60-C.dwg");
    // A bare end letter is no hole, and X is no known type; both give an empty drawing name.
    EXPECT_TRUE(ParseCentreHoleWord(L"L").drawing.empty());
    EXPECT_TRUE(ParseCentreHoleWord(L"X1L;=2").drawing.empty());
}

TEST(DrivenDimensionTexts, TolerancesAndFirstNumbers) {
    struct Case {
        const wchar_t *input, *result;
    } cases[] = {
        {L"50{+0.1,-0.2}", L"\\A;50{\\H0.7x;\\S+0.1^-0.2;}"},
        {L"50{0.1,-0.1}", L"50%%p0.1"},
        {L"50{0,0}", L"50"},
        {L"50{+0.1,}", L"\\A;50{\\H0.7x;\\S+0.1^ ;}"},
        {L"50", L"50"},
        {L"{50}", L"{50}"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatDimTextWithTolerance(c.input), c.result) << c.input;
    EXPECT_EQ(FirstNumberInText(L"M20x1.5"), 20);
    // The sign is skipped, so the result is the magnitude; text without a digit gives 0.
    EXPECT_EQ(FirstNumberInText(L"-3.5"), 3.5);
    EXPECT_EQ(FirstNumberInText(L"none"), 0);
}

TEST(DeviationTexts, PlusMinusStackedAndWithAClass) {
    EXPECT_EQ(DeviationText(L"%%c", L"20", L"+0.1", L"-0.1", L"", L""), L"%%c20%%p0.1");
    EXPECT_EQ(DeviationText(L"", L"8", L"+0.036", L" 0", L"", L""), L"\\A1;8{\\H0.7x;\\S+0.036^ 0;}");
    EXPECT_EQ(DeviationText(L"", L"8", L"+0.036", L" 0", L"N9", L""), L"\\A1;8N9({\\H0.7x;\\S+0.036^ 0;})");
    // Without deviations the class is not written, and the last argument follows the value
    // directly.
    EXPECT_EQ(DeviationText(L"", L"8", L"", L"", L"N9", L"x"), L"8x");
    EXPECT_EQ(DeviationText(L"", L"8", L"+0.1", L"", L"", L""), L"") << "one deviation alone is refused";
}

}  // namespace
