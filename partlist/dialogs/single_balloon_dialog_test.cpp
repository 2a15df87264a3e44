// The single-balloon dialog: the type, leader and prefix switch it starts from, the
// leader forced by types 1 and 4, texts kept over a type change, what "生成序号" writes
// and that "退出" writes nothing.
#include "partlist/dialogs/single_balloon_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "draftlib/profile_settings.h"
#include "partlist/dialogs/dialog_command_test_fixture.h"
#include "widgets/test_resources.h"
#include "win/code_pages.h"

namespace {

std::string U(const CString& text) { return winWideToUtf8(text.GetString()); }

class SingleBalloonDialogTest : public DialogCommandTest {
protected:
    CString setting(const wchar_t* key) {
        CString value = L"?";
        ReadProfileString(userSettingsFile(), L"DimDoRev", key, value);
        return value;
    }
    void store(const wchar_t* key, const wchar_t* value) {
        WriteProfileString(userSettingsFile(), L"DimDoRev", key, value);
    }
};

TEST_F(SingleBalloonDialogTest, TheTypeDecidesTheLeaderAndGenerateWritesTheChoices) {
    const struct {
        const wchar_t* style;
        const wchar_t* line;
        int type;
        const char* lineWritten;  // after a try to clear the leader
    } cases[] = {{L"2", L"0", 2, "0"}, {L"4", L"0", 4, "1"}, {L"7", L"0", 1, "1"}, {L"3", L"1", 3, "0"}};
    for (const auto& c : cases) {
        store(L"iDoRevStyle", c.style);
        store(L"iLine", c.line);
        CDLGDimXHSingle dialog;
        dialog.m_sClassName = L"甲";
        currentInputQueue().push(Action(L"uncheck", L"231"));
        currentInputQueue().push(Action(L"click", L"240"));
        ASSERT_EQ(dialog.DoModal(), IDOK) << U(c.style);
        EXPECT_EQ(dialog.m_iStyle, c.type) << U(c.style);
        EXPECT_EQ(U(setting(L"iDoRevStyle")), std::to_string(c.type));
        EXPECT_EQ(U(setting(L"iLine")), c.lineWritten) << U(c.style);
        EXPECT_EQ(U(setting(L"ShowXH") + setting(L"XHNums")), "11");
        EXPECT_EQ(U(setting(L"ClassName")), "甲");
        EXPECT_EQ(U(setting(L"Type5_T")), "") << "written empty when it was missing";
    }
}

TEST_F(SingleBalloonDialogTest, PrefixAndSuffixTextsAreKeptAndWrittenEvenWhenSwitchedOff) {
    store(L"Type5_T", L"x");
    const PartlistTestResources pictures;  // the dialog's pictures and icons
    CDLGDimXHSingle dialog;
    const std::string picture = ::testing::TempDir() + "dialog279.png";
    const std::wstring pictureName = winUtf8ToWide(picture);
    for (const InputEntry& e : {Action(L"check", L"233"), Action(L"set", L"242", L"P"), Action(L"set", L"243", L"S"),
                                Action(L"click", L"219"), Action(L"picture", pictureName.c_str()),
                                Action(L"uncheck", L"233"), Action(L"click", L"240")})
        currentInputQueue().push(e);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(U(dialog.m_sDimHead + dialog.m_sDimLast), "PS") << "a type click keeps the texts";
    EXPECT_EQ(U(setting(L"CreateHead")), "0");
    EXPECT_EQ(U(setting(L"DimHead") + setting(L"DimLast")), "PS");
    EXPECT_EQ(U(setting(L"Type5_T")), "x");
    EXPECT_GT(std::filesystem::exists(picture) ? std::filesystem::file_size(picture) : 0u, 1000u);

    store(L"DimHead", L"kept");
    CDLGDimXHSingle left;
    currentInputQueue().push(Action(L"set", L"242", L"Q"));
    currentInputQueue().push(Action(L"check", L"233"));
    currentInputQueue().push(Action(L"click", L"IDCANCEL"));
    EXPECT_EQ(left.DoModal(), IDCANCEL);
    EXPECT_EQ(U(setting(L"DimHead")), "kept");
}

}  // namespace
