// The across-corners width correction of bolt and nut rows: the text work by a table of
// rows, and upd_bolt_nut_e_data through the loaded module with the shipped kavel.cfg.
#include "draftcmd/frame/standard_part_rows.h"

#include <gtest/gtest.h>

#include "draftcmd/frame/draftcmd_module_fixture.h"

namespace {

TEST(StandardPartRows, AcrossCornersWidthFromAcrossFlats) {
    struct Case {
        const wchar_t* names;
        const wchar_t* values;
        const wchar_t* corrected;
    } cases[] = {
        {L"d s e", L"10 16 17.77", L"10 16 18.475209"},
        {L"d E k S", L"8 14.2 5.3 13", L"8 15.011107 5.3 13"},
        {L"d k e", L"10 6.4 17.77", L"10 6.4 17.77"},        // no s column
        {L"d s", L"10 16", L"10 16"},                          // no e column
        {L"d s e", L"10 16", L"10 16"},                        // word counts differ
        {L"d s e k", L"10 16 17.77", L"10 16 17.77"},
        {L"d s e", L"10 x 17.77", L"10 x 17.77"},              // s is no number
    };
    for (const Case& c : cases) EXPECT_EQ(CorrectAcrossCornersWidth(c.names, c.values), c.corrected) << c.names;
    // An s that gives no finite e leaves nothing to draw: no text "inf".
    for (const wchar_t* values : {L"10 1.7e308 17.77", L"10 1e999 17.77", L"10 inf 17.77", L"10 nan 1"})
        EXPECT_FALSE(CorrectAcrossCornersWidth(L"d s e", values).has_value()) << values;
    EXPECT_EQ(CorrectAcrossCornersWidth(L"d s e", L"10 1e300 1")->size(), 9u + 301u + 7u) << "every digit of e";

    EXPECT_TRUE(AcrossCornersCorrectionOn(L"x 1\n  bolt_e_type 1\nBolt_E_Type 0\n"));
    EXPECT_FALSE(AcrossCornersCorrectionOn(L"Bolt_E_Type 0\nBolt_E_Type 1\n")) << "the first line counts";
    EXPECT_FALSE(AcrossCornersCorrectionOn(L"Bolt_E_Type\n"));
    EXPECT_FALSE(AcrossCornersCorrectionOn(L"osmode 37\n"));
}

class BoltNutRowsTest : public DraftModuleTest {};

TEST_F(BoltNutRowsTest, TheShippedSettingCorrectsTheRow) {
    EXPECT_EQ(LispText(L"(cadr (upd_bolt_nut_e_data \"d s e\" \"10 16 17.77\"))"), L"10 16 18.475209");
    EXPECT_EQ(LispText(L"(car (upd_bolt_nut_e_data \"d s e\" \"10 16 17.77\"))"), L"d s e");
    EXPECT_FALSE(LispHolds(L"(upd_bolt_nut_e_data \"d s e\" \"10 1e999 17.77\")"));
    EXPECT_NE(transcript().find(L"对边宽度s的值算不出对角宽度e: 10 1e999 17.77"), std::wstring::npos);
    writeFile(support() / "kavel.cfg", "osmode 37\r\nBolt_E_Type 0\r\n");
    EXPECT_EQ(LispText(L"(cadr (upd_bolt_nut_e_data \"d s e\" \"10 16 17.77\"))"), L"10 16 17.77");
    for (const wchar_t* call : {L"(upd_bolt_nut_e_data \"d s e\")", L"(upd_bolt_nut_e_data 1 \"2\")",
                                L"(upd_bolt_nut_e_data \"a\" \"b\" \"c\")"})
        EXPECT_FALSE(LispHolds(call)) << call;
}

}  // namespace
