// The section data writers: the items of each list in order, taken from the current
// section record, and a rewrite replacing only its own application's data.
#include "draftcmd/parts/steel/steel_part_record.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/drawing_test_fixture.h"
#include "lispkit/xdata_kit.h"

namespace {

class SteelPartRecordTest : public DraftDrawingTest {
protected:
    static void MakeLine(ads_name line) {
        const ads_point a = {0, 0, 0}, b = {100, 0, 0};
        // The line is needed only as a carrier for extended data; its geometry plays no part in
        // the expectations.
        resbuf* list = acutBuildList(RTDXF0, L"LINE", 10, a, 11, b, 0);
        acdbEntMake(list);
        acutRelRb(list);
        acdbEntLast(line);
    }
    // The application's items as "code:value" texts.
    static std::vector<std::wstring> Items(const ads_name entity, const wchar_t* app) {
        std::vector<std::wstring> items;
        resbuf* xdata = GetXDataOf(entity, app);
        // The first two nodes, the -3 head and the application name, are skipped; the walk ends at
        // the next 1001, where another application's data would begin. An entity without data for
        // the application gives an empty list.
        for (const resbuf* rb = xdata ? xdata->rbnext->rbnext : nullptr; rb && rb->restype != 1001; rb = rb->rbnext) {
            wchar_t text[128];
            // %g drops trailing zeros, so 1000.0 reads "1040:1000" and 4.5 stays "1040:4.5". Of a
            // point only x and y are compared.
            if (rb->restype == 1040) std::swprintf(text, 128, L"1040:%g", rb->resval.rreal);
            else if (rb->restype == 1011) std::swprintf(text, 128, L"1011:%g,%g", rb->resval.rpoint[0], rb->resval.rpoint[1]);
            else std::swprintf(text, 128, L"%d:%ls", rb->restype, rb->resval.rstring);
            items.push_back(text);
        }
        acutRelRb(xdata);
        return items;
    }
};

TEST_F(SteelPartRecordTest, SectionListsHoldTheirItemsInOrder) {
    AngleSection& a = CurrentAngleSection();
    // The record is shared by the whole process, so it is reset first; values left by another test
    // would otherwise show up in the list. The kind keeps its default and is expected as the first
    // item.
    a = AngleSection{};
    a.length = 1000;
    // The two legs differ so that an exchange of b1 and b2 in the list would be noticed. The spare
    // value is not set and must appear as "1040:0" in the seventh place.
    a.b1 = 63;
    a.b2 = 40;
    a.thickness = 6;
    a.innerRadius = 7;
    a.secondValue = 5.908;
    a.massPerMetre = 4.638;
    a.designation = L"6.3/4";
    ChannelSection& c = CurrentChannelSection();
    c = ChannelSection{};
    // This differs from the record's default kind, which proves that the text is read from the
    // record.
    c.kind = L"工字钢";
    c.length = 2000;
    c.h = 100;
    c.b = 68;
    c.d = 4.5;
    c.t = 7.6;
    c.r = 6.5;
    c.r1 = 3.3;
    c.word8 = 14.345;
    c.word9 = 11.261;
    c.designation = L"10";
    ads_name line;
    MakeLine(line);
    WriteAngleSectionData(line, kAngleSectionDataApp);
    // Both lists go onto the same line, so this second write also checks that the angle's data
    // survives it.
    WriteChannelSectionData(line, kChannelSectionDataApp);
    EXPECT_EQ(Items(line, kAngleSectionDataApp),
              (std::vector<std::wstring>{L"1000:角钢", L"1040:1000", L"1040:63", L"1040:40", L"1040:6", L"1040:7",
                                         L"1040:0", L"1040:5.908", L"1040:4.638", L"1000:6.3/4"}));
    EXPECT_EQ(Items(line, kChannelSectionDataApp),
              (std::vector<std::wstring>{L"1000:工字钢", L"1040:2000", L"1040:100", L"1040:68", L"1040:4.5",
                                         L"1040:7.6", L"1040:6.5", L"1040:3.3", L"1040:14.345", L"1040:11.261",
                                         L"1000:10"}));
    // A second point replaces the first; the section lists stay.
    const ads_point first = {1, 2, 0}, second = {3, 4, 0};
    WriteXDataPoint(first, line, kSteelPosition1App);
    WriteXDataPoint(second, line, kSteelPosition1App);
    EXPECT_EQ(Items(line, kSteelPosition1App), (std::vector<std::wstring>{L"1011:3,4"}));
    // The full counts of ten and eleven items show that neither list was lost or shortened by the
    // two point writes.
    EXPECT_EQ(Items(line, kAngleSectionDataApp).size(), 10u);
    EXPECT_EQ(Items(line, kChannelSectionDataApp).size(), 11u);
}

}  // namespace
