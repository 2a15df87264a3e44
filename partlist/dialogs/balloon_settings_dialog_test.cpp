// The balloon settings dialog: what it shows without settings and from stored ones, the
// arrow picture stepping round, the number checks of OK in their order, the keys OK
// writes, and the table choice a caller may forbid.
#include "partlist/dialogs/balloon_settings_dialog.h"

#include <gtest/gtest.h>

#include "draftlib/profile_settings.h"
#include "partlist/dialogs/dialog_command_test_fixture.h"
#include "win/code_pages.h"
#include "win/profile.h"

namespace {

std::string U(const CString& text) { return winWideToUtf8(text.GetString()); }

class BalloonSettingsDialogTest : public DialogCommandTest {
protected:
    CString setting(const wchar_t* key) {
        CString value = L"?";
        ReadProfileString(userSettingsFile(), L"DimDoRev", key, value);
        return value;
    }
    void store(const wchar_t* key, const wchar_t* value) {
        WriteProfileString(userSettingsFile(), L"DimDoRev", key, value);
    }
    static void queue(std::initializer_list<InputEntry> entries) {
        for (const InputEntry& e : entries) currentInputQueue().push(e);
    }
};

TEST_F(BalloonSettingsDialogTest, WithoutSettingsTheDefaultsShowAndOkWritesThem) {
    WritePrivateProfileStringW(L"DimDoRev", nullptr, nullptr, userSettingsFile());
    CDLGXHSet dialog;
    queue({Action(L"show", L"245"), Action(L"click", L"IDOK")});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(Printed(L"show 245: \"Standard\"")) << "\"standard\" is the drawing's Standard";
    const struct {
        const wchar_t* key;
        const char* value;
    } written[] = {{L"Value_D", "7"},   {L"Dist_D", "0.5"},   {L"Value_H", "5"},     {L"Value_M", "1.0"},
                   {L"Value_N", "1.0"}, {L"TxtHeight", "3.5"}, {L"Value_S", "0.5"},  {L"ColorLine", "1"},
                   {L"ColorHLine", "1"}, {L"ColorText", "3"},  {L"ArrowType", "0"},  {L"sFlag", "0"},
                   {L"sDoRevFormat", "0"}, {L"TextStyle", "Standard"}};
    for (const auto& w : written) EXPECT_EQ(U(setting(w.key)), w.value) << U(w.key);
    EXPECT_EQ(U(dialog.m_sTableName), "<标准>");
}

TEST_F(BalloonSettingsDialogTest, StoredValuesAreTrimmedAndOutOfRangeOnesIgnored) {
    for (const auto& [key, value] : {std::pair{L"Value_D", L"7.50"}, std::pair{L"Dist_D", L"2.0"},
                                      std::pair{L"ColorText", L"300"}, std::pair{L"ColorLine", L"5"},
                                      std::pair{L"ArrowType", L"4"}, std::pair{L"sFlag", L"1x"},
                                      std::pair{L"sDoRevFormat", L"00"}})
        store(key, value);
    // Four clicks on the arrow come back to the style it opened with.
    CDLGXHSet dialog;
    queue({Action(L"click", L"258"), Action(L"click", L"258"), Action(L"click", L"258"), Action(L"click", L"258"),
           Action(L"click", L"258"), Action(L"click", L"IDOK")});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(U(setting(L"Value_D") + L" " + setting(L"Dist_D")), "7.5 2");
    EXPECT_EQ(U(setting(L"ColorText")), "3");
    EXPECT_EQ(U(setting(L"ColorLine")), "5");
    EXPECT_EQ(U(setting(L"ArrowType")), "1") << "five steps from 0";
    EXPECT_EQ(U(setting(L"sFlag")), "1");
    EXPECT_EQ(U(setting(L"sDoRevFormat")), "00");
}

TEST_F(BalloonSettingsDialogTest, OnlyTheFirstFieldThatIsNoNumberIsReported) {
    store(L"Value_D", L"5");
    CDLGXHSet dialog;
    queue({Action(L"set", L"255", L"abc"), Action(L"set", L"205", L"x"), Action(L"click", L"IDOK"),
           Action(L"answer", L"IDOK"), Action(L"click", L"IDCANCEL")});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(Printed(L"宽度D必须为数字。"));
    EXPECT_FALSE(Printed(L"字高h必须为数字。"));
    EXPECT_EQ(U(setting(L"Value_D")), "5") << "nothing written";
}

TEST_F(BalloonSettingsDialogTest, TheCallersTableIsOfferedAndMayBeFixed) {
    // A name without a definition file is listed last and handed back.
    CDLGXHSet free;
    free.m_sTableName = L"无此表";
    queue({Action(L"show", L"242"), Action(L"click", L"IDOK")});
    ASSERT_EQ(free.DoModal(), IDOK);
    EXPECT_TRUE(Printed(L"show 242: \"无此表\""));
    EXPECT_EQ(U(free.m_sTableName), "无此表");
    // Fixed: the hint shows and the list does not change.
    CDLGXHSet fixed;
    fixed.m_sTableName = L"无此表";
    fixed.m_bCanChooseTable = 0;
    queue({Action(L"select", L"242", L"#0"), Action(L"click", L"IDOK")});
    ASSERT_EQ(fixed.DoModal(), IDOK);
    EXPECT_EQ(U(fixed.m_sTableName), "无此表") << "the list could not be changed";
}

}  // namespace
