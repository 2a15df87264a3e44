// The attribute values of the two tolerance tables: the angle texts with the host's degree
// sign, the helix rows only for a helical pair, the hand of each gear, the mating gear's
// tooth count, the 1988 grade text, micrometres written as millimetres.
#include "cogsheet/involute/tolerance_attribute_tags.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "cogsheet/involute/accuracy_state.h"
#include "cogsheet/involute/calculation_state.h"
#include "cogsheet/involute/measuring.h"
#include "cogsheet/involute/tolerances_1988.h"
#include "cogsheet/involute/tolerances_2008.h"

namespace {

std::map<std::wstring, std::wstring> AsMap(const CStringArray& tags, const CStringArray& values) {
    std::map<std::wstring, std::wstring> m;
    for (int i = 0; i < tags.GetSize(); ++i) m[tags[i].GetString()] = values[i].GetString();
    return m;
}

std::vector<std::wstring> Tags(const CStringArray& tags) {
    std::vector<std::wstring> v;
    for (int i = 0; i < tags.GetSize(); ++i) v.push_back(tags[i].GetString());
    return v;
}

class ToleranceAttributeTags : public ::testing::Test {
protected:
    void SetUp() override {
        g_dMn = 2;
        g_dA = 60.12345;
        in.z1 = 20, in.z2 = 41, in.x1 = 0.3, in.xSum = 0.5, in.haCoef = 1;
        in.pressure[0] = L"20", in.pressure[1] = L"0", in.pressure[2] = L"0";
        in.helix[0] = L"0", in.helix[1] = L"0", in.helix[2] = L"0";
        in.decimals = 3;
        g_arrTol2008Gear1 = {L"12", L"29", L"10", L"14", L"0", L"0", L"0", L"0", L"0", L"0", L"23"};
        g_arrTol2008Gear2 = std::vector<CString>(11, L"10");
        g_strTolFa2008 = L"23";
        g_dEwms1 = -43.25, g_dEwmi1 = -88.31, g_dEwms2 = -50, g_dEwmi2 = -100;
        g_strKcs[0] = L"3", g_strKcs[1] = L"5";
        g_measuringResults.wk[0] = L"15.32133", g_measuringResults.wk[1] = L"27.6";
    }
    ToleranceTableInputs in;
    CStringArray tags, values;
};

TEST_F(ToleranceAttributeTags, SmallGearUnderTheNewStandard) {
    ToleranceTableTags2008(in, tags, values);
    const std::vector<std::wstring> order = {L"MN", L"Z", L"YLJ", L"HA", L"XN", L"WK", L"SPC", L"XPC", L"K", L"CHISHU",
                                             L"JINGDUDENGJI1", L"JINGDUDENGJI2", L"A_FA", L"FR", L"FPT", L"FP", L"FA", L"FB"};
    EXPECT_EQ(Tags(tags), order) << "a spur pair has no BT and no XUANXIANG";
    auto v = AsMap(tags, values);
    EXPECT_EQ(v[L"MN"], L"2");
    EXPECT_EQ(v[L"Z"], L"20");
    EXPECT_EQ(v[L"YLJ"], L"20%%d0'0\"");
    EXPECT_EQ(v[L"XN"], L"0.3");
    EXPECT_EQ(v[L"WK"], L"15.321");
    EXPECT_EQ(v[L"SPC"], L"-0.043");
    EXPECT_EQ(v[L"XPC"], L"-0.088");
    EXPECT_EQ(v[L"K"], L"3");
    EXPECT_EQ(v[L"CHISHU"], L"41");
    EXPECT_EQ(v[L"A_FA"], L"60.123%%p0.023");
    EXPECT_EQ(v[L"FPT"], L"0.012") << "12 µm";
    EXPECT_EQ(v[L"FA"], L"0.01") << "10 µm";
    EXPECT_EQ(v[L"FR"], L"0.023");
    EXPECT_EQ(v[L"JINGDUDENGJI2"], L"GB/T 10095.2-2008");
}

TEST_F(ToleranceAttributeTags, ValuesThatCouldNotBeLookedUpStayBlank) {
    g_arrTol2008Gear1 = std::vector<CString>(11, L"");
    g_strTolFa2008.Empty();
    g_dEwms1 = g_dEwmi1 = std::nan("");
    ToleranceTableTags2008(in, tags, values);
    auto v = AsMap(tags, values);
    for (const wchar_t* tag : {L"FR", L"FPT", L"FP", L"FA", L"FB", L"SPC", L"XPC"})
        EXPECT_EQ(v[tag], L"") << "blank, never 0: " << CStringA(tag).GetString();
    EXPECT_EQ(v[L"A_FA"], L"60.123") << "the centre distance without its deviation";

    g_tolerances1988 = Tolerances1988();
    g_tolerances1988.fr[0] = g_tolerances1988.fw[0] = g_tolerances1988.fa = std::nan("");
    ToleranceTableTags1988(in, tags, values);
    v = AsMap(tags, values);
    EXPECT_EQ(v[L"FR"], L"");
    EXPECT_EQ(v[L"FW"], L"");
    EXPECT_EQ(v[L"A_FA"], L"60.123");
}

TEST_F(ToleranceAttributeTags, HelixRowsAndTheHandOfEachGear) {
    in.helix[0] = L"8", in.helix[1] = L"6", in.helix[2] = L"34";
    in.helixDegrees = 8 + 6 / 60.0 + 34 / 3600.0;
    struct Case {
        int hand, gear;
        const wchar_t* xuanxiang;
        const wchar_t* z;
        const wchar_t* chishu;
        const wchar_t* xn;
    } cases[] = {{0, 1, L"左旋", L"20", L"41", L"0.3"},
                 {0, 2, L"右旋", L"41", L"20", L"0.2"},
                 {1, 1, L"右旋", L"20", L"41", L"0.3"},
                 {1, 2, L"左旋", L"41", L"20", L"0.2"}};
    for (const Case& c : cases) {
        in.hand = c.hand, in.gear = c.gear;
        ToleranceTableTags2008(in, tags, values);
        auto v = AsMap(tags, values);
        EXPECT_EQ(v[L"BT"], L"8%%d6'34\"");
        EXPECT_EQ(v[L"XUANXIANG"], c.xuanxiang) << c.hand << " " << c.gear;
        EXPECT_EQ(v[L"Z"], c.z);
        EXPECT_EQ(v[L"CHISHU"], c.chishu);
        EXPECT_EQ(v[L"XN"], c.xn);
        EXPECT_EQ(Tags(tags)[4], L"BT");
        EXPECT_EQ(Tags(tags)[5], L"XUANXIANG");
    }
    ToleranceTableTags2008(in, tags, values);
    auto large = AsMap(tags, values);
    EXPECT_EQ(large[L"SPC"], L"-0.05");
    EXPECT_EQ(large[L"K"], L"5");
}

TEST_F(ToleranceAttributeTags, OldStandardsGradeTextAndTolerances) {
    g_accuracy1988 = Accuracy1988();
    g_accuracy1988.grade[0][0] = L"7", g_accuracy1988.grade[0][1] = L"6", g_accuracy1988.grade[0][2] = L"6";
    g_accuracy1988.upDev[0] = L"F", g_accuracy1988.lowDev[0] = L"L";
    g_tolerances1988 = Tolerances1988();
    g_tolerances1988.fa = 31, g_tolerances1988.fr[0] = 36, g_tolerances1988.fw[0] = 28;
    g_tolerances1988.ff[0] = 11, g_tolerances1988.fpb[0] = 13, g_tolerances1988.fbeta[0] = 9;
    ToleranceTableTags1988(in, tags, values);
    const std::vector<std::wstring> order = {L"MN", L"Z",      L"YLJ",          L"HA",   L"XN", L"WK", L"SPC",
                                             L"XPC", L"K",     L"CHISHU",       L"JINGDUDENGJI", L"A_FA", L"FR",
                                             L"FW", L"FF",     L"FPB",          L"FBT"};
    EXPECT_EQ(Tags(tags), order);
    auto v = AsMap(tags, values);
    EXPECT_EQ(v[L"JINGDUDENGJI"], L"7-6-6FL GB/T10095-1988");
    EXPECT_EQ(v[L"WK"], L"15.32133") << "the computed text as it stands";
    EXPECT_EQ(v[L"A_FA"], L"60.123%%p0.031");
    EXPECT_EQ(v[L"FW"], L"0.028");
    EXPECT_EQ(v[L"FBT"], L"0.009");
}

}  // namespace
