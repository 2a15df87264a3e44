// The border tables' settings: kavel.cfg keys with their defaults (the shipped file
// holds them, but for the record editor), the first line of a key counting, and trev.cfg
// values.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "draftcmd/frame/draftcmd_module_fixture.h"
#include "draftcmd/tools/border_settings.h"
#include "win/text_files.h"

namespace {

class BorderSettingsTest : public DraftModuleTest {
protected:
    std::filesystem::path kavel() const { return support() / "kavel.cfg"; }
    void writeKavel(const std::wstring& text) const { winWriteTextFile(kavel().wstring(), text); }
};

// Every setting as one comparable line, so that a table of files can name what it expects.
std::wstring AllSettings() {
    std::wstring text;
    text += TitleBlockIsAttributeBlock() ? L"att " : L"layout ";
    text += BorderTablesInBlock() ? L"block " : L"plain ";
    text += RotateMarkColumnTexts() ? L"rotate " : L"still ";
    text += RefillMarkColumnAfterTitle() ? L"refill " : L"keep ";
    text += BorderTableEditorName() + L" " + TypedTableEditorName() + L" ";
    text += std::to_wstring(SplitCellPitchFactor()).substr(0, 4) + L" ";
    text += CellTextsUseProfileStyle() ? L"style " : L"dimclrt ";
    return text + WeightFieldName();
}

// The shipped file chooses the gear-table module's record editor, which the suite has,
// for every table; its other keys hold their defaults.
TEST_F(BorderSettingsTest, TheShippedFileChoosesTheModulesOwnEditorAndHoldsTheDefaults) {
    EXPECT_EQ(AllSettings(), L"layout plain rotate refill qdn_kvdata3 qdn_kvdata3 1.50 dimclrt 重量");
    const std::wstring defaults = L"layout plain rotate refill qdn_kvdata3_new qdn_kvdata3_new 1.50 dimclrt 重量";
    writeKavel(L"osmode 37\r\n");
    EXPECT_EQ(AllSettings(), defaults) << "missing keys take their defaults";
}

TEST_F(BorderSettingsTest, KeysValuesAndOddLines) {
    const struct {
        const wchar_t* file;
        const wchar_t* settings;
    } cases[] = {
        {L"IF_BORDER_BLK 0\r\nif_border_blk 1\r\n",
         L"layout plain rotate refill qdn_kvdata3_new qdn_kvdata3_new 1.50 dimclrt 重量"},
        {L"  if_border_blk    1\r\nif_border_att 0\r\nif_fill_mark_col\r\nif_rotate_mark_text 2\r\n",
         L"att block still keep qdn_kvdata3_new qdn_kvdata3_new 1.50 dimclrt 重量"},
        {L"if_data_edit_new 2\r\nbtl_txt_dis_sca 0\r\n",
         L"layout plain rotate refill qdn_kvdata3 qdn_kvdata3_new 1.50 dimclrt 重量"},
        {L"if_data_edit_new 0\r\nbtl_txt_dis_sca -2\r\n",
         L"layout plain rotate refill qdn_kvdata3 qdn_kvdata3 1.50 dimclrt 重量"},
        {L"if_data_edit_new 1abc\r\nbtl_txt_dis_sca 2.5mm\r\nuser_select_text_style_and_color 1\r\nWeight 质量\r\n",
         L"layout plain rotate refill qdn_kvdata3_new qdn_kvdata3_new 2.50 style 质量"},
        {L"if_border_att abc\r\nif_fill_mark_col x1\r\nWeight\r\n",
         L"att plain rotate keep qdn_kvdata3_new qdn_kvdata3_new 1.50 dimclrt 重量"},
    };
    for (const auto& c : cases) {
        writeKavel(c.file);
        EXPECT_EQ(AllSettings(), c.settings) << std::filesystem::path(c.file).string();
    }
}

TEST_F(BorderSettingsTest, AMissingFileIsReportedAtEveryLookup) {
    std::filesystem::remove(kavel());
    EXPECT_TRUE(BorderTableEditorName() == L"qdn_kvdata3_new");
    EXPECT_FALSE(BorderTablesInBlock());
    const std::wstring text = transcript();
    const size_t first = text.find(L"不能打开kavel.cfg");
    ASSERT_NE(first, std::wstring::npos);
    EXPECT_NE(text.find(L"不能打开kavel.cfg", first + 1), std::wstring::npos);
}

TEST(SettingsWords, LeadingNumbers) {
    const struct {
        const wchar_t* word;
        int integer;
        double number;
    } cases[] = {{L"12", 12, 12},      {L"-3", -3, -3},     {L"1.5", 1, 1.5}, {L"2.5mm", 2, 2.5},
                 {L".5", 0, 0.5},      {L"abc", 0, 0},      {L"", 0, 0},      {L"-", 0, 0},
                 {L"1e3", 1, 1},       {L"+7", 7, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(LeadingInteger(c.word), c.integer) << std::filesystem::path(c.word).string();
        EXPECT_EQ(LeadingNumber(c.word), c.number) << std::filesystem::path(c.word).string();
    }
}

TEST_F(BorderSettingsTest, ProfileValuesOfTheBorderSection) {
    const std::filesystem::path trev = userData() / "trev.cfg";
    std::wstring text;
    winReadTextFile(trev.wstring(), text);
    // The shipped file names the two fields the mark column takes its code from.
    EXPECT_EQ(BorderProfileValue(kProfileMarkFieldsKey), L"图样代号|图号");
    const std::wstring shipped = L"代号栏数据项=图样代号|图号";
    ASSERT_NE(text.find(shipped), std::wstring::npos);
    text.replace(text.find(shipped), shipped.size(), L"代号栏数据项=代号|图号\r\n图名对齐=1");
    winWriteTextFile(trev.wstring(), text);
    EXPECT_EQ(BorderProfileValue(kProfileMarkFieldsKey), L"代号|图号");
    EXPECT_EQ(BorderProfileValue(FieldAlignKey(L"图名")), L"1");
    EXPECT_EQ(BorderProfileValue(FieldColorKey(L"图名")), L"");
    std::filesystem::remove(trev);
    EXPECT_EQ(BorderProfileValue(kProfileMarkFieldsKey), L"");
}

}  // namespace
