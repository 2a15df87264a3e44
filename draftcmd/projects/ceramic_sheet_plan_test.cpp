// Sheet-list lines, the format and sheet tables, requirements and array positions of the
// ceramic sheets, without a host.
#include "draftcmd/projects/ceramic_sheet_plan.h"

#include <gtest/gtest.h>

namespace ceramic {
namespace {

TEST(CeramicSheetPlan, LineOfAUnitSheet) {
    SheetLine line;
    ASSERT_EQ(ParseSheetLine(L"L2层单元冲孔图#HX-01#TH-7#Al2O3#Ni#无#格式一竖版# # ", line), LineResult::Sheet);
    EXPECT_EQ(line.drawingName, L"HX-01");
    EXPECT_FALSE(line.wantsRequirements());
    EXPECT_FALSE(line.arrayParams);
    EXPECT_EQ(line.firedPartFactor(), 0);
    const SheetPlan* plan = FindSheetPlan(line.title);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->kind, SheetKind::Unit);
    EXPECT_EQ(plan->blocks(), (std::vector<int>{6, 14, 15}));
    ASSERT_NE(FindFormat(line.format), nullptr);
    EXPECT_EQ(FindFormat(line.format)->number, 1);
}

TEST(CeramicSheetPlan, VoidBlankAndShortLines) {
    SheetLine line;
    struct Case {
        const wchar_t* text;
        LineResult result;
    } cases[] = {
        {L"", LineResult::Empty},
        {L"L1层单元冲孔图#a#b#c#d#无# #1# ", LineResult::Void},   // format " "
        {L" #a#b#c#d#无#格式三#1# ", LineResult::Void},               // title " "
        {L"L1层单元冲孔图#a#b#c#d#无#  #1# ", LineResult::Sheet},  // "  " is no void form
        {L"L1层单元冲孔图#a##c#d#无#格式三#1# ", LineResult::TooFewFields},  // an empty field ends the split
        {L"L1层单元冲孔图#a#b#c#d#无#格式三", LineResult::TooFewFields},
        {L"L1层阵列冲孔图#a#b#c#d#无#格式三# #1，2，3", LineResult::TooFewArrayItems},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseSheetLine(c.text, line), c.result) << c.text;
    ParseSheetLine(L"L1层单元冲孔图#a#b#c#d#无#  #1# ", line);
    EXPECT_EQ(FindFormat(line.format), nullptr);
}

TEST(CeramicSheetPlan, ArrayParametersAndPositions) {
    SheetLine line;
    ASSERT_EQ(ParseSheetLine(L"L1层阵列冲孔图#a#b#c#d# #格式一横版#0.85#0，0.5，3.2，0.6，3.5，60，70，8 寸板", line),
              LineResult::Sheet);
    ASSERT_TRUE(line.arrayParams);
    const ArrayParams& p = *line.arrayParams;
    EXPECT_EQ(p.gY, 0.5);
    EXPECT_EQ(p.pY, 3.2);
    EXPECT_EQ(p.gX, 0.6);
    EXPECT_EQ(p.pX, 3.5);
    EXPECT_EQ(p.eY, 60);
    EXPECT_EQ(p.eX, 70);
    EXPECT_EQ(p.plateSize, L"8寸板");
    EXPECT_DOUBLE_EQ(line.firedPartFactor(), 0.85);
    EXPECT_TRUE(PlateTemplateFile(p.plateSize, L"阵列冲孔.dwg"));
    EXPECT_FALSE(PlateTemplateFile(L"6寸板", L"阵列冲孔.dwg"));

    // eX 60, gX 1, pX 5: 11.8 gives 10 columns, 5 a side from ±3 every 5; eY 20, gY 0,
    // pY 10: one row above and one below at ±5.
    const std::vector<Position> at = ArrayPositions({0, 10, 1, 5, 20, 60, L""}, 100, 200);
    ASSERT_EQ(at.size(), 20u);
    EXPECT_DOUBLE_EQ(at[0].x, 103);
    EXPECT_DOUBLE_EQ(at[0].y, 205);
    EXPECT_DOUBLE_EQ(at[4].x, 123);
    EXPECT_DOUBLE_EQ(at[5].x, 97) << "then the (-,+) quadrant";
    EXPECT_DOUBLE_EQ(at[10].y, 195);
    EXPECT_TRUE(ArrayPositions({0, 10, 1, 0, 20, 60, L""}, 0, 0).empty()) << "a zero pitch";
}

TEST(CeramicSheetPlan, LookupsRequirementsAndFileNames) {
    EXPECT_NE(FindSheetPlan(L"l1层单元冲孔图"), nullptr) << "letter case ignored";
    EXPECT_EQ(FindSheetPlan(L"L9层"), nullptr);
    EXPECT_EQ(FindSheetPlan(L"熟瓷件图")->kind, SheetKind::FiredPart);
    EXPECT_EQ(RequirementText(L"1.未注公差按GB/T 1804"), L"未注公差按GB/T 1804");
    EXPECT_EQ(RequirementText(L"去毛刺"), L"去毛刺");
    EXPECT_EQ(RequirementText(L"2.尺寸3.5处"), L"尺寸3.5处");
    EXPECT_EQ(NumberedRequirements({L"1.A", L"", L"3.B"}), L"1、A\n3、B\n");
    const wchar_t* names[][2] = {{L"a.dwg", L"1"}, {L"b.DWG", L"0"}, {L"c.dwg.bak", L"0"}, {L"dwg", L"1"}};
    for (const auto& n : names) EXPECT_EQ(IsDrawingFileName(n[0]), n[1][0] == L'1') << n[0];
    EXPECT_EQ(BlockFile(16), L"\\base\\2017\\Block\\ZrvBlock16.dwg");
}

}  // namespace
}  // namespace ceramic
