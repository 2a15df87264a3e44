// The accuracy grades dialog 227 run from queued actions (pictures of both tabs in
// build/cogsheet_pictures): first use, the 2008 page's check and its grades, the uniform
// grade, the copy buttons, the tab that decides the standard, and Cancel.
#include "cogsheet/involute/accuracy_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ads/input_queue.h"
#include "cogsheet/controls/cogsheet_test_paths.h"
#include "cogsheet/involute/jkxcl_settings.h"
#include "draftlib/profile_settings.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "win/file_system.h"

namespace {

// Runs the modal dialog without a user: a test queues its actions with Act, and DoModal then works
// through them up to the IDOK or IDCANCEL that closes it. The actions must therefore be queued
// before DoModal and end with one that closes the dialog. Outcomes are read from the shared
// globals, from the settings file through Read and from the transcript, which holds messages and
// shown values. SetUp resets the queue, the transcript and several globals, because they outlive a
// single test.
class AccuracyDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        acDocManager->createDocument(L"Drawing1.dwg");
        currentInputQueue().clear();
        currentTranscript().clear();
        // The folder carries the running test's name, so no two tests here share a settings file.
        folder = PictureFolder() / "accuracy_dialog" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A settings file left by an earlier run would defeat the checks that expect "(missing)".
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        g_strCfgFile = winPathFromNative((folder / "trev.cfg").string()).c_str();
        g_strKRange1 = L"2~20";
        g_strKRange2 = L"2~41";
        // Starting from 0 means that a -1 seen later can only have been set by the dialog.
        g_nTabSel = 0;
        g_accuracy1988 = Accuracy1988();
    }
    void TearDown() override { acDocManager->destroyAllDocuments(); }
    static void Act(const wchar_t* verb, const wchar_t* target, const wchar_t* value = L"") {
        currentInputQueue().push(InputEntry::makeDialogAction(verb, target, value));
    }
    CString Read(const wchar_t* section, const wchar_t* key) const {
        // The marker keeps an absent key apart from one stored with an empty value.
        CString value;
        return ReadProfileString(g_strCfgFile, section, key, value) == 0 ? value : CString(L"(missing)");
    }
    std::wstring Transcript() const { return currentTranscript().text(); }
    std::filesystem::path folder;
};

TEST_F(AccuracyDialogTest, FirstUseOpensOnTheNewStandardAndRefusesAnEmptyWidth) {
    // This OK is refused for the empty width, so the dialog is still open for the picture and
    // needs the Cancel that follows.
    Act(L"click", L"IDOK");
    Act(L"picture", L"", (PictureFolder() / "dialog_227_tab0.png").wstring().c_str());
    Act(L"click", L"IDCANCEL");
    CDlgJddj dialog;
    // Checked between construction and DoModal, because closing the dialog overwrites the -1.
    EXPECT_EQ(g_nTabSel, -1) << "while the dialog object lives";
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_NE(Transcript().find(L"[提示] 齿轮1齿宽不能为空。 -> IDOK"), std::wstring::npos) << Transcript();
    EXPECT_EQ(g_nTabSel, 0);
    EXPECT_EQ(Read(L"Jd2001", L"Clk"), CString(L"(missing)")) << "a refused page writes nothing";
    EXPECT_EQ(Read(L"Jddj", L"TabSel"), CString(L"(missing)"));
}

TEST_F(AccuracyDialogTest, TheNewStandardsGradesUniformGradeAndCopy) {
    Act(L"set", L"1002", L"20");
    Act(L"select", L"1273", L"F");
    Act(L"select", L"1274", L"J");
    // The button copies what is set at that moment, so the width and both letters are entered
    // before it.
    Act(L"click", L"243");
    Act(L"select", L"1173", L"中等侧隙");
    Act(L"check", L"5022");
    Act(L"select", L"1174", L"7");
    // The value reads as row, column and grade: "3,3 6" gives the third row of the paired gear
    // grade 6, and "12,2 8" gives row 12 grade 8. Both edits follow the uniform grade 7, which the
    // first row still shows.
    Act(L"set", L"5555", L"3,3 6");
    Act(L"set", L"5555", L"12,2 8");
    Act(L"click", L"IDOK");
    CDlgJddj dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK) << Transcript();
    EXPECT_EQ(g_nTabSel, 0);
    EXPECT_EQ(g_strWidth1, CString(L"20"));
    EXPECT_EQ(g_strWidth2, CString(L"20")) << "the copy button takes the width";
    EXPECT_EQ(g_strUpDev2, CString(L"F"));
    EXPECT_EQ(g_strLowDev2, CString(L"J"));
    EXPECT_EQ(g_strBacklash2008, CString(L"1"));
    ASSERT_EQ(g_arrGrades1.size(), 12u);
    ASSERT_EQ(g_arrGrades2.size(), 12u);
    EXPECT_EQ(g_arrGrades1[0], CString(L"7"));
    EXPECT_EQ(g_arrGrades2[2], CString(L"6"));
    EXPECT_EQ(g_arrGrades1[11], CString(L"8")) << "the pair's row";
    EXPECT_EQ(g_arrGrades2[11], CString(L"8")) << "one grade for the pair";
    struct Key {
        const wchar_t* key;
        // The letters are expected as numbers, 3 for F and 6 for J, on both gears, while the width
        // keeps its typed text.
        const wchar_t* value;
    } keys[] = {{L"Clk", L"20"},  {L"Pdck", L"20"},  {L"SpcSel", L"3"}, {L"XpcSel", L"6"},  {L"PspcSel", L"3"},
                {L"PxpcSel", L"6"}, {L"ChkSel", L"1"}, {L"DjSel", L"7"}, {L"CxzjSel", L"1"}, {L"Dj1", L"7"},
                {L"Pddj3", L"6"},   {L"Dj12", L"8"},   {L"Pddj12", L"8"}};
    for (const Key& k : keys) EXPECT_EQ(Read(L"Jd2001", k.key), CString(k.value)) << k.key;
    // The grades have 12 rows, so the numbered keys must stop at Dj12.
    EXPECT_EQ(Read(L"Jd2001", L"Dj13"), CString(L"(missing)"));
    EXPECT_EQ(Read(L"Jddj", L"TabSel"), CString(L"0"));

    // A second run shows what was saved.
    Act(L"show", L"1002");
    Act(L"show", L"1264");
    Act(L"click", L"IDCANCEL");
    CDlgJddj again;
    EXPECT_EQ(again.DoModal(), IDCANCEL);
    EXPECT_NE(Transcript().find(L"show 1002: \"20\""), std::wstring::npos) << Transcript();
    EXPECT_NE(Transcript().find(L"show 1264: \"F\""), std::wstring::npos) << Transcript();
}

TEST_F(AccuracyDialogTest, TheOldStandardsPageDecidesWhenOkIsPressedOnIt) {
    // Only one grade is stored beforehand, so the test can tell a grade read from the file, 6,
    // from one that falls back to the first item, 5.
    WriteProfileString(g_strCfgFile, L"Jddj_1988", L"齿轮1第二组", L"6");
    // The tab is switched first because the pages share control numbers: 1174 takes a grade on one
    // page and a backlash on the other, and the actions are meant for the page in front.
    Act(L"select", L"234", L"GB/T 10095-1988");
    Act(L"show", L"1213");
    Act(L"select", L"1260", L"7");
    Act(L"select", L"1273", L"F");
    Act(L"select", L"1274", L"L");
    Act(L"set", L"1002", L"20");
    Act(L"set", L"1095", L"3");
    // The position of the copy matters: 20 and the K value 3 are entered before it, and the 25
    // after it replaces the copied width. The paired gear thus ends with width 25 and K value 0.
    Act(L"click", L"243");
    Act(L"set", L"1001", L"25");
    Act(L"select", L"1174", L"较大侧隙");
    Act(L"picture", L"", (PictureFolder() / "dialog_227_tab1.png").wstring().c_str());
    Act(L"click", L"IDOK");
    CDlgJddj dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK) << Transcript();
    EXPECT_NE(Transcript().find(L"show 1213: \"2~20\""), std::wstring::npos) << Transcript();
    EXPECT_EQ(g_nTabSel, 1);
    // The page is a member of the dialog object, so its values can still be read after the window
    // has closed.
    const Accuracy1988& a = dialog.m_page1988.m_accuracy;
    EXPECT_EQ(a.grade[0][0], CString(L"7"));
    EXPECT_EQ(a.grade[0][1], CString(L"6")) << "the stored grade";
    EXPECT_EQ(a.grade[0][2], CString(L"5")) << "a missing grade selects the first item";
    EXPECT_EQ(a.grade[1][0], CString(L"7")) << "copied";
    EXPECT_EQ(a.upDev[1], CString(L"F"));
    EXPECT_EQ(a.lowDev[1], CString(L"L"));
    EXPECT_EQ(a.faceWidth[0], 20);
    EXPECT_EQ(a.faceWidth[1], 25);
    EXPECT_EQ(a.kValue[0], 3);
    EXPECT_EQ(a.kValue[1], 0) << "the K value is not copied";
    EXPECT_EQ(g_nBacklash1988, 2);
    EXPECT_EQ(Read(L"Jddj_1988", L"齿轮1下偏差代号"), CString(L"L"));
    // This page saves the width as a number with six decimals, unlike the 2008 page, which saves
    // the text as typed.
    EXPECT_EQ(Read(L"Jddj_1988", L"配对齿轮齿宽"), CString(L"25.000000"));
    EXPECT_EQ(Read(L"Jddj", L"TabSel"), CString(L"1"));
    EXPECT_EQ(Read(L"Jd2001", L"Clk"), CString(L"(missing)")) << "the other page saves nothing";
    EXPECT_EQ(g_accuracy1988.grade[0][0], CString()) << "the gear table takes the page's grades itself";

    // The stored tab opens the next time; Cancel on the other tab saves nothing but says
    // which tab was shown.
    Act(L"show", L"1260");
    Act(L"select", L"234", L"GB/T 10095.1(2)-2008");
    Act(L"click", L"IDCANCEL");
    CDlgJddj again;
    EXPECT_EQ(again.DoModal(), IDCANCEL);
    EXPECT_NE(Transcript().find(L"show 1260: \"7\""), std::wstring::npos) << Transcript();
    // After Cancel the global follows the tab that was shown, 0, while the file keeps the tab of
    // the last OK, 1.
    EXPECT_EQ(g_nTabSel, 0);
    EXPECT_EQ(Read(L"Jddj", L"TabSel"), CString(L"1"));
}

}  // namespace
