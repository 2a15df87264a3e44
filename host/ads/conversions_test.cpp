// Distance and angle texts: the unit modes, rounding, DIMZIN, and reading them back.
#include "ads/conversions.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "ads/sysvars.h"
#include "ed/document.h"

namespace {

// Holds the distance and angle conversions to exact expected results in both directions. Tables of
// cases drive the format and parse functions, which take the mode, precision and DIMZIN as
// arguments; the ConversionCalls fixture opens a drawing because -1 makes the calls read those
// settings from system variables instead. Angles stand in the tables as degrees and go through
// kPi, since the functions work in radians. A round trip joins formatting to parsing, and the
// geometry helpers come last.
constexpr double kPi = 3.14159265358979323846;

// The rows use mode 1 for scientific, 2 decimal, 3 engineering, 4 architectural and 5 fractional.
// In the last two, prec sets the smallest fraction as a power of two: at prec 4 (sixteenths)
// 15.4375 keeps its 7/16, at prec 2 (quarters) 3.4375 inches become 3 1/2.
struct DistanceCase {
    double value;
    int unit;
    int prec;
    // Bit 4 drops a leading zero and bit 8 trailing zeros: 0.500 becomes .500 with 4 and .5 with
    // 12. In the feet and inches modes 0 drops zero feet and zero inches, 1 keeps both, 2 keeps
    // zero feet and 3 keeps zero inches.
    int dimzin;
    const wchar_t* text;
};

TEST(DistanceText, FollowsModePrecisionAndDimzin) {
    // Binary holds 1.005 as slightly less than 1.005, so rounding the stored value would give 1.00
    // where 1.01 is wanted. 0.125 is held exactly, and there rounding half to even would give 0.12
    // instead of 0.13.
    const DistanceCase cases[] = {
        // decimal
        {15.5, 2, 4, 0, L"15.5000"},
        {15.5, 2, 4, 8, L"15.5"},
        {15.0, 2, 4, 8, L"15"},
        {0.5, 2, 3, 0, L"0.500"},
        {0.5, 2, 3, 4, L".500"},
        {0.5, 2, 3, 12, L".5"},
        {-0.5, 2, 2, 12, L"-.5"},
        {0.0, 2, 3, 12, L"0"},
        {0.021, 2, 3, 0, L"0.021"},
        {-0.05, 2, 3, 0, L"-0.050"},
        {-0.0001, 2, 2, 0, L"0.00"},  // rounds to zero: no sign
        {1234.5678, 2, 0, 0, L"1235"},
        {0.021, 2, 8, 8, L"0.021"},
        {0.12345678, 2, 8, 8, L"0.12345678"},
        // rounding: half away from zero, also for decimal ties that binary cannot hold
        {0.125, 2, 2, 0, L"0.13"},
        {-0.125, 2, 2, 0, L"-0.13"},
        {2.675, 2, 2, 0, L"2.68"},
        {1.005, 2, 2, 0, L"1.01"},
        {2.5, 2, 0, 0, L"3"},
        {-2.5, 2, 0, 0, L"-3"},
        {0.0049, 2, 2, 0, L"0.00"},
        // scientific
        {15.5, 1, 4, 0, L"1.5500E+01"},
        {15.5, 1, 4, 8, L"1.55E+01"},
        {-0.00123, 1, 2, 0, L"-1.23E-03"},
        {1e308, 1, 4, 0, L"1.0000E+308"},  // the largest magnitudes keep their digits
        {-1e308, 1, 4, 8, L"-1E+308"},
        {DBL_MAX, 1, 2, 0, L"1.80E+308"},
        // engineering (inches), with the zero feet / zero inch bits
        {15.5, 3, 4, 0, L"1'-3.5000\""},
        {15.5, 3, 4, 8, L"1'-3.5\""},
        {24.0, 3, 2, 0, L"2'"},
        {24.0, 3, 2, 1, L"2'-0.00\""},
        {24.0, 3, 2, 3, L"2'-0.00\""},
        {6.0, 3, 2, 0, L"6.00\""},
        {6.0, 3, 2, 1, L"0'-6.00\""},
        {6.0, 3, 2, 2, L"0'-6.00\""},
        {0.0, 3, 2, 0, L"0.00\""},
        {-15.5, 3, 1, 0, L"-1'-3.5\""},
        {23.999, 3, 2, 0, L"2'"},  // inches round up into the next foot
        // architectural
        {15.5, 4, 4, 0, L"1'-3 1/2\""},
        {12.5, 4, 4, 1, L"1'-0 1/2\""},
        {0.5, 4, 4, 0, L"1/2\""},
        {0.5, 4, 4, 1, L"0'-0 1/2\""},
        {15.4375, 4, 4, 0, L"1'-3 7/16\""},
        {15.4375, 4, 2, 0, L"1'-3 1/2\""},
        {36.0, 4, 4, 0, L"3'"},
        // fractional
        {15.5, 5, 4, 0, L"15 1/2"},
        {0.75, 5, 4, 0, L"3/4"},
        {-2.25, 5, 2, 0, L"-2 1/4"},
        {3.0, 5, 4, 0, L"3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatDistance(c.value, c.unit, c.prec, c.dimzin), c.text)
            << c.value << " mode " << c.unit << " prec " << c.prec << " dimzin " << c.dimzin;
    }
    // A mode outside the table and a value that is not a number both give empty text.
    EXPECT_EQ(formatDistance(1.0, 6, 2, 0), L"");
    EXPECT_EQ(formatDistance(NAN, 2, 2, 0), L"");
    // DBL_MAX has 309 digits before the point, so only the first eight are compared; scaling it by
    // a power of ten while rounding would reach infinity.
    EXPECT_EQ(formatDistance(DBL_MAX, 2, 0, 0).substr(0, 8), L"17976931") << "no overflow to infinity";
}

// Modes are 0 for decimal degrees, 1 degrees with minutes and seconds, 2 grads, 3 radians and 4
// bearings. Texts stay within one turn: -45 is written as 315 and 405 as 45.
struct AngleCase {
    double degrees;
    int unit;
    int prec;
    int dimzin;
    const wchar_t* text;
};

TEST(AngleText, FollowsModePrecisionAndDimzin) {
    // Rounding comes before the wrap: 359.99999 at two places would be 360.00 and must read 0.00.
    // In mode 1 prec 0 stops at degrees, 2 at minutes and 4 at seconds, and more adds decimals to
    // the seconds: 10.123456 is 7.40736 minutes past 10, which leaves 24.44 seconds. Bearings
    // count from north or south: 200 lies 70 degrees from south (270) towards west.
    const AngleCase cases[] = {
        {45, 0, 4, 0, L"45.0000"},
        {45, 0, 3, 8, L"45"},
        {30.25, 0, 3, 8, L"30.25"},
        {-45, 0, 2, 0, L"315.00"},
        {359.99999, 0, 2, 0, L"0.00"},
        {405, 0, 0, 0, L"45"},
        {45.50416666666667, 1, 4, 0, L"45d30'15\""},
        {45.50416666666667, 1, 2, 0, L"45d30'"},
        {45.50416666666667, 1, 0, 0, L"46d"},
        {45.5, 1, 4, 0, L"45d30'0\""},
        {10.123456, 1, 6, 0, L"10d7'24.44\""},
        {359.9999, 1, 2, 0, L"0d0'"},
        {45, 2, 4, 0, L"50.0000g"},
        {45, 3, 4, 0, L"0.7854r"},
        {45, 3, 4, 8, L"0.7854r"},
        {45, 4, 2, 0, L"N 45d0' E"},
        {135, 4, 0, 0, L"N 45d W"},
        {200, 4, 0, 0, L"S 70d W"},
        {300, 4, 0, 0, L"S 30d E"},
        {0, 4, 4, 0, L"E"},
        {90, 4, 4, 0, L"N"},
        {270, 4, 0, 0, L"S"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatAngle(c.degrees * kPi / 180.0, c.unit, c.prec, c.dimzin, 0), c.text)
            << c.degrees << " mode " << c.unit << " prec " << c.prec;
    }
    // With 1 as the last argument the bearing loses its spaces.
    EXPECT_EQ(formatAngle(kPi / 4, 4, 0, 0, 1), L"N45dE");
}

TEST(DistanceParse, ReadsEachModesForms) {
    struct Case { const wchar_t* text; int unit; double value; };
    // A hyphen between a whole number and its fraction separates them and is no minus sign. Inches
    // after a foot mark need no mark of their own, so 1'3 is 12 + 3 = 15, and a leading minus
    // covers the feet too.
    const Case good[] = {
        {L"15.5", 2, 15.5}, {L"-15.5", 2, -15.5}, {L" 12 ", 2, 12}, {L".5", 2, 0.5}, {L"5.", 2, 5},
        {L"+3", 2, 3}, {L"1.55E+01", 2, 15.5}, {L"1.55E+01", 1, 15.5}, {L"1/2", 2, 0.5},
        {L"15 1/2", 5, 15.5}, {L"15-1/2", 5, 15.5}, {L"0", 2, 0},
        {L"1'-3.5\"", 3, 15.5}, {L"1'", 3, 12}, {L"3\"", 3, 3}, {L"1'3", 3, 15}, {L"15", 4, 15},
        {L"1'-3 1/2\"", 4, 15.5}, {L"-2'", 4, -24},
    };
    for (const auto& c : good) {
        auto v = parseDistance(c.text, c.unit);
        // ASSERT ends the test here, before an empty optional would be dereferenced.
        ASSERT_TRUE(v.has_value()) << std::wstring(c.text).size() << " mode " << c.unit;
        EXPECT_DOUBLE_EQ(*v, c.value);
    }
    // The zeros are filler, as only the refusal is checked. Foot and inch marks are refused in
    // modes 2 and 5, and so is a number followed by other characters.
    const Case bad[] = {{L"", 2, 0}, {L"  ", 2, 0}, {L"abc", 2, 0}, {L"12abc", 2, 0}, {L"-", 2, 0},
                        {L"1'", 2, 0}, {L"1/0", 2, 0}, {L"1.2.3", 2, 0}, {L"3\"", 5, 0}};
    for (const auto& c : bad) EXPECT_FALSE(parseDistance(c.text, c.unit).has_value());
}

TEST(AngleParse, ReadsDegreesDmsGradsRadiansAndBearings) {
    struct Case { const wchar_t* text; int unit; double degrees; };
    // Marks in the text win over the mode: 50g is 45 degrees even in mode 0, while a bare 50
    // counts as grads only through mode 2. Results are brought into one turn, so -90 reads as 270.
    const Case good[] = {
        {L"45", 0, 45}, {L"45d30'15\"", 1, 45.50416666666667}, {L"45d30'15\"", 0, 45.50416666666667},
        {L"8d6'34\"", 1, 8.109444444444444}, {L"45%%d30'", 1, 45.5}, {L"45d", 1, 45}, {L"30'", 1, 0.5},
        {L"50g", 0, 45}, {L"50", 2, 45}, {L"0.7853981633974483r", 0, 45}, {L"-90", 0, 270},
        {L"N45d0'E", 4, 45}, {L"N 45d W", 4, 135}, {L"S70dW", 4, 200}, {L"S 30d E", 4, 300},
        {L"N", 4, 90}, {L"e", 0, 0}, {L"45.5", 1, 45.5},
        // Degrees whose product with pi overflows: the same angle, reduced to a turn first.
        {L"1e308", 0, std::fmod(1e308, 360.0)}, {L"-1e308", 0, 360.0 - std::fmod(1e308, 360.0)},
    };
    for (const auto& c : good) {
        auto v = parseAngle(c.text, c.unit);
        ASSERT_TRUE(v.has_value()) << c.degrees;
        EXPECT_NEAR(*v, c.degrees * kPi / 180.0, 1e-12) << c.degrees;
    }
    // (1e307 radians are more degrees than a number holds.)
    for (const wchar_t* text : {L"", L"abc", L"45x", L"30'45d", L"N45dN", L"45d30'15", L"1e307r"}) {
        // Among these, 30'45d has its parts out of order, N45dN names no second axis and 45d30'15
        // lacks the seconds mark.
        EXPECT_FALSE(parseAngle(text, 1).has_value());
    }
}

TEST(AngleParse, ReadsBackWhatFormatWrites) {
    for (int unit = 0; unit <= 4; ++unit) {
        // Besides zero there is one angle in each quadrant, so mode 4 has to read back all four
        // pairs of bearing letters.
        for (double degrees : {0.0, 12.5, 99.25, 181.75, 300.5}) {
            std::wstring text = formatAngle(degrees * kPi / 180.0, unit, 8, 0, 0);
            auto v = parseAngle(text, unit);
            ASSERT_TRUE(v.has_value()) << unit << " " << degrees;
            EXPECT_NEAR(*v * 180.0 / kPi, degrees, 1e-4) << unit;
        }
    }
}

// Gives each test a current drawing for the settings that -1 stands for, and closes it afterwards.
class ConversionCalls : public ::testing::Test {
protected:
    void SetUp() override { acDocManager->createDocument(L"conversions.dwg"); }
    void TearDown() override { acDocManager->destroyAllDocuments(); }
};

TEST_F(ConversionCalls, MinusOneTakesTheDrawingsUnitsAndDimzinApplies) {
    ACHAR text[133];
    ASSERT_EQ(acdbRToS(15.5, -1, -1, text), RTNORM);
    EXPECT_STREQ(text, L"15.5");  // LUNITS 2, LUPREC 4, DIMZIN 8 by default
    // These settings stay in force for the rest of the test: LUPREC 2 later limits the
    // architectural text to quarters, and DIMZIN 0 is why the angle keeps its zeros as 45.000.
    hostSetVarInt(L"DIMZIN", 0);
    hostSetVarInt(L"LUPREC", 2);
    ASSERT_EQ(acdbRToS(15.5, -1, -1, text), RTNORM);
    EXPECT_STREQ(text, L"15.50");
    hostSetVarInt(L"LUNITS", 4);
    ASSERT_EQ(acdbRToS(15.5, -1, -1, text), RTNORM);
    EXPECT_STREQ(text, L"1'-3 1/2\"");
    EXPECT_EQ(acdbRToS(15.5, 7, 2, text), RTERROR);

    ASSERT_EQ(acdbAngToS(kPi / 4, 0, 3, text), RTNORM);
    EXPECT_STREQ(text, L"45.000");
    hostSetVarInt(L"AUNITS", 1);
    hostSetVarInt(L"AUPREC", 4);
    ASSERT_EQ(acdbAngToS(kPi / 4, -1, -1, text), RTNORM);
    EXPECT_STREQ(text, L"45d0'0\"");
}

TEST_F(ConversionCalls, TextThatDoesNotFitTheBufferFails) {
    ACHAR small[5];
    // The text 15.125 needs six characters and a terminator, too many for five; 15.5 with its
    // terminator fills the buffer exactly.
    EXPECT_EQ(acdbRToS(15.125, 2, 4, small, 5), RTERROR);
    EXPECT_EQ(acdbRToS(15.5, 2, 1, small, 5), RTNORM);
    EXPECT_STREQ(small, L"15.5");
}

TEST_F(ConversionCalls, DistanceAndAngleTextsReadBack) {
    // Starts at a value that no case expects, so a call that wrote nothing would show.
    ads_real v = -1;
    EXPECT_EQ(acdbDisToF(L"12.5", 2, &v), RTNORM);
    EXPECT_DOUBLE_EQ(v, 12.5);
    EXPECT_EQ(acdbDisToF(L"", 2, &v), RTERROR);
    EXPECT_EQ(acdbDisToF(L"二", 2, &v), RTERROR);
    EXPECT_EQ(acdbAngToF(L"45d30'", 1, &v), RTNORM);
    EXPECT_NEAR(v, 45.5 * kPi / 180, 1e-12);
}

TEST(GeometryHelpers, AngleDistanceAndPolar) {
    // The points differ by (0, -3, 4): the distance of 5 counts Z, while the angle looks at X and
    // Y alone.
    ads_point a = {1, 1, 5}, b = {1, -2, 9};
    EXPECT_NEAR(acutAngle(a, b), 1.5 * kPi, 1e-12);  // straight down: 270 degrees, not -90
    EXPECT_DOUBLE_EQ(acutDistance(a, b), 5.0);
    ads_point p;
    // Moves 3 along +Y from (1, 1, 5), and the Z of the starting point carries over.
    acutPolar(a, kPi / 2, 3, p);
    EXPECT_NEAR(p[X], 1, 1e-12);
    EXPECT_NEAR(p[Y], 4, 1e-12);
    EXPECT_DOUBLE_EQ(p[Z], 5);
}

}  // namespace
