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

// Files whose bytes hold no key as the suite writes them.
struct DamagedFile {
    const char* what;
    std::string bytes;
};
const DamagedFile kDamagedFiles[] = {
    {"empty", ""},
    {"binary", std::string("\xff\xfe\x00i\x00f\x00\x01\x02\x00\xfe\xff\x80", 13)},
    {"cut off in its first key", "if_data_ed"},
    {"bytes that are no text", "\x81\x20\xfe\xff \x80\r\n\xa1\r\n"},
};

// An empty or damaged kavel.cfg gives every key its default, as a missing one does (and,
// as the file is there, without the message of a missing file).
TEST_F(BorderSettingsTest, AnEmptyOrDamagedFileGivesTheDefaults) {
    std::filesystem::remove(kavel());
    const std::wstring missing = AllSettings();
    for (const DamagedFile& f : kDamagedFiles) {
        writeFile(kavel(), f.bytes);
        currentTranscript().clear();
        EXPECT_EQ(AllSettings(), missing) << f.what;
        EXPECT_EQ(transcript().find(L"不能打开"), std::wstring::npos) << f.what;
    }
}

// An empty or damaged trev.cfg reads as a missing one: every value of the border section
// is empty.
TEST_F(BorderSettingsTest, AnEmptyOrDamagedProfileReadsAsAMissingOne) {
    const std::filesystem::path trev = userData() / "trev.cfg";
    for (const DamagedFile& f : kDamagedFiles) {
        writeFile(trev, f.bytes);
        EXPECT_EQ(BorderProfileValue(kProfileMarkFieldsKey), L"") << f.what;
        EXPECT_EQ(BorderProfileValue(kProfileTextStyleKey), L"") << f.what;
    }
    writeFile(trev, winEncodeText(L"[绘制图\r\n代号栏数据项=图号\r\n"));
    EXPECT_EQ(BorderProfileValue(kProfileMarkFieldsKey), L"") << "a section name cut off";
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
