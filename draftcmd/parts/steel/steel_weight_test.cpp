// The steel weight update on angle parts built as the drawing routines build them: lines
// with their side names and section data made into an anonymous block at the origin, the
// reference carrying its part kind. Covers the name and weight texts, the measured
// length, the parts that are not weighed and repeated runs.
#include "draftcmd/parts/steel/steel_weight.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/drawing_test_fixture.h"
#include "draftcmd/parts/steel/steel_part_record.h"
#include "lispkit/anonymous_block_kit.h"
#include "lispkit/xdata_kit.h"

namespace {

struct AngleSpec {
    double b1, b2, d, mass, storedLength, lineLength;
};

class SteelWeightTest : public DraftDrawingTest {
protected:
    static void Last(ads_name name) { acdbEntLast(name); }

    static void MakeLine(double x1, double y1, double x2, double y2) {
        const ads_point start = {x1, y1, 0};
        const ads_point end = {x2, y2, 0};
        resbuf* list = acutBuildList(RTDXF0, L"LINE", 10, start, 11, end, 0);
        acdbEntMake(list);
        acutRelRb(list);
    }

    // A main view along +X from the origin: side1 (with the section data, or with only
    // some items when complete is false) and side2, made into a part reference of the kind.
    static void MakeAnglePart(const AngleSpec& a, const wchar_t* kind, ads_name reference, bool complete = true) {
        AngleSection& s = CurrentAngleSection();
        s = AngleSection{};
        s.length = a.storedLength;
        s.b1 = a.b1;
        s.b2 = a.b2;
        s.thickness = a.d;
        s.massPerMetre = a.mass;
        s.designation = L"test";
        ads_name side1, side2, set;
        MakeLine(0, 0, a.lineLength, 0);
        Last(side1);
        WriteXDataText(L"side1", side1, kSteelSideTypeApp);
        if (complete) {
            WriteAngleSectionData(side1, kAngleSectionDataApp);
        } else {
            acdbRegApp(kAngleSectionDataApp);
            SetXDataKit(acutBuildList(1000, L"角钢", 1040, a.storedLength, 0), side1, kAngleSectionDataApp);
        }
        MakeLine(0, a.b1, a.lineLength, a.b1);
        Last(side2);
        WriteXDataText(L"side2", side2, kSteelSideTypeApp);
        acedSSAdd(side1, nullptr, set);
        acedSSAdd(side2, set, set);
        ASSERT_EQ(MakeAnonymousBlock(set), 1);
        acedSSFree(set);
        acdbEntDel(side1);
        acdbEntDel(side2);
        Last(reference);
        WriteXDataText(kind, reference, kSteelPartIdApp);
        const ads_point origin = {0, 0, 0};
        WriteXDataPoint(origin, reference, kSteelPosition1App);
    }

    // The NUTGB items after the application name as texts ("1070:1000" for the integer);
    // empty when the reference has no NUTGB.
    static std::vector<std::wstring> StandardPartData(const ads_name reference) {
        std::vector<std::wstring> items;
        resbuf* xdata = GetXDataOf(reference, L"NUTGB");
        for (const resbuf* rb = xdata ? xdata->rbnext->rbnext : nullptr; rb && rb->restype != 1001; rb = rb->rbnext)
            items.push_back(rb->restype == 1070 ? L"1070:" + std::to_wstring(rb->resval.rint) : rb->resval.rstring);
        acutRelRb(xdata);
        return items;
    }

    static int CountApps(const ads_name entity, const wchar_t* app) {
        resbuf* xdata = GetXDataOf(entity, app);
        int count = 0;
        for (const resbuf* rb = xdata; rb; rb = rb->rbnext) count += rb->restype == 1001 ? 1 : 0;
        acutRelRb(xdata);
        return count;
    }
};

TEST_F(SteelWeightTest, NameAndWeightFollowTheSectionAndTheSide1Line) {
    struct Case {
        AngleSpec angle;
        const wchar_t* name;
        const wchar_t* weight;
    } cases[] = {
        {{50, 50, 5, 3.77, 1000, 1000}, L"热轧等边角钢 50×50×5—1000", L"3.77"},
        // Stretched side1 line: the measured length wins.
        {{50, 50, 5, 3.77, 1000, 1250}, L"热轧等边角钢 50×50×5—1250", L"4.7125"},
        // A change under 1e-4 keeps the stored length.
        {{50, 50, 5, 3.77, 1000, 1000.00005}, L"热轧等边角钢 50×50×5—1000", L"3.77"},
        {{40, 40, 4, 2, 1500, 1500}, L"热轧等边角钢 40×40×4—1500", L"3"},
        // An unequal angle is named and coded like an equal one.
        {{100, 63, 8, 9.878, 1000, 1000}, L"热轧等边角钢 100×63×8—1000", L"9.878"},
        {{63, 63, 6, 5.721, 1200, 1200}, L"热轧等边角钢 63×63×6—1200", L"6.8652"},
    };
    for (const Case& c : cases) {
        ads_name reference;
        MakeAnglePart(c.angle, kAngleSteelMain, reference);
        ASSERT_EQ(Zrv_Upd_Steel_Weight(), RTNORM);
        const std::vector<std::wstring> expected = {L"1070:1000", c.name, L"GB/T 9787-1988", c.weight, c.weight, L"1", L"1"};
        EXPECT_EQ(StandardPartData(reference), expected) << c.name;
    }
    EXPECT_EQ(transcript().find(L"Can't"), std::wstring::npos);
}

// A length of 1e100 typed in the dialog is written with all its digits, the texts holding
// nothing after the number; a table row's mass of 1e308 gives a weight no real holds,
// which is said and not written.
TEST_F(SteelWeightTest, HugeLengthsAreWrittenWholeAndWeightsBeyondAnyRealAreRefused) {
    const auto digits = [](const std::wstring& text) {
        return !text.empty() && text.find_first_not_of(L"0123456789") == std::wstring::npos;
    };
    ads_name reference;
    MakeAnglePart({63, 63, 6, 5.721, 1e100, 1e100}, kAngleSteelMain, reference);
    ASSERT_EQ(Zrv_Upd_Steel_Weight(), RTNORM);
    const std::vector<std::wstring> items = StandardPartData(reference);
    ASSERT_EQ(items.size(), 7u);
    const std::wstring prefix = L"热轧等边角钢 63×63×6—";
    ASSERT_EQ(items[1].substr(0, prefix.size()), prefix);
    const std::wstring length = items[1].substr(prefix.size());
    EXPECT_TRUE(digits(length)) << length;
    EXPECT_EQ(length.size(), 101u);
    EXPECT_TRUE(digits(items[3])) << items[3];
    EXPECT_EQ(items[3].size(), 98u);
    EXPECT_EQ(items[4], items[3]);

    ads_name heavy;
    MakeAnglePart({63, 63, 6, 1e308, 1000, 1000}, kAngleSteelMain, heavy);
    ASSERT_EQ(Zrv_Upd_Steel_Weight(), RTNORM);
    EXPECT_TRUE(StandardPartData(heavy).empty());
    EXPECT_NE(transcript().find(L"热轧等边角钢 63×63×6—1000的重量超出数值范围，未写入。"), std::wstring::npos)
        << transcript();

    // A line of 1e308 is measured as it is, not as inf (its squares would overflow).
    ads_name longest;
    MakeAnglePart({63, 63, 6, 5.721, 1e308, 1e308}, kAngleSteelMain, longest);
    ASSERT_EQ(Zrv_Upd_Steel_Weight(), RTNORM);
    EXPECT_TRUE(StandardPartData(longest).empty());
    const size_t said = transcript().find(L"热轧等边角钢 63×63×6—1");
    ASSERT_NE(said, std::wstring::npos) << transcript();
    EXPECT_EQ(transcript().find(L"inf", said), std::wstring::npos) << transcript();
    EXPECT_NE(transcript().find(L"的重量超出数值范围，未写入。", said), std::wstring::npos) << transcript();
}

TEST_F(SteelWeightTest, OnlyCompleteAngleMainViewsAreWeighed) {
    const AngleSpec angle = {50, 50, 5, 3.77, 1000, 1000};
    ads_name side, channel, partial, weighed;
    MakeAnglePart(angle, L"angle_steel_side", side);
    MakeAnglePart(angle, L"channel_steel_main", channel);
    MakeAnglePart(angle, kAngleSteelMain, partial, false);
    acdbRegApp(L"NUTGB");
    SetXDataKit(acutBuildList(1070, 1000, 1000, L"old", 0), partial, L"NUTGB");
    MakeAnglePart(angle, L"ANGLE_STEEL_MAIN", weighed);
    ASSERT_EQ(Zrv_Upd_Steel_Weight(), RTNORM);
    EXPECT_TRUE(StandardPartData(side).empty());
    EXPECT_TRUE(StandardPartData(channel).empty());
    EXPECT_EQ(StandardPartData(partial), (std::vector<std::wstring>{L"1070:1000", L"old"}));
    EXPECT_EQ(StandardPartData(weighed).size(), 7u);
    // ComputeAngleSteelWeight leaves its outputs alone when it refuses.
    std::wstring name = L"kept";
    double weight = -1;
    EXPECT_EQ(ComputeAngleSteelWeight(side, name, weight), 0);
    EXPECT_EQ(name, L"kept");
    EXPECT_EQ(weight, -1);
}

TEST_F(SteelWeightTest, RepeatedRunsAndRewritesKeepOneListPerApplication) {
    ads_name reference;
    MakeAnglePart({50, 50, 5, 3.77, 1000, 1000}, L"channel_steel_main", reference);
    WriteXDataText(kAngleSteelMain, reference, kSteelPartIdApp);
    ASSERT_EQ(Zrv_Upd_Steel_Weight(), RTNORM);
    ASSERT_EQ(Zrv_Upd_Steel_Weight(), RTNORM);
    EXPECT_EQ(CountApps(reference, L"NUTGB"), 1);
    EXPECT_EQ(CountApps(reference, kSteelPartIdApp), 1);
    EXPECT_EQ(StandardPartData(reference).size(), 7u);
    // The other applications' data stays on the reference.
    EXPECT_EQ(CountApps(reference, kSteelPosition1App), 1);
}

TEST_F(SteelWeightTest, ADrawingWithoutSteelPartsGetsNothing) {
    MakeLine(0, 0, 10, 0);
    ASSERT_EQ(Zrv_Upd_Steel_Weight(), RTNORM);
    EXPECT_EQ(transcript(), L"");
    resbuf* app = acdbTblSearch(L"APPID", L"NUTGB", 0);
    EXPECT_EQ(app, nullptr);
    acutRelRb(app);
}

}  // namespace
