// The material-rule dialog: "Error open " and the path when MatWeight.mdb is missing, and
// one evaluation's step list, query, template and weight on the installed database.
#include "partlist/material/material_weight_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "ads/input_queue.h"
#include "ed/transcript.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/test_folder.h"

namespace {

// Drives the dialog through a scripted input queue and judges it by the transcript and its public
// members. Actions must be queued before DoModal, which does not return until the dialog ends, and
// in the order in which the dialog will ask for them.
void act(const wchar_t* verb, const wchar_t* target, const wchar_t* value = L"") {
    currentInputQueue().push(InputEntry::makeDialogAction(verb, target, value));
}

class MaterialWeightDialogTest : public ::testing::Test {
protected:
    // Queue and transcript outlive a single test, so leftovers would feed or satisfy the next one.
    void SetUp() override {
        currentInputQueue().clear();
        currentTranscript().clear();
    }
};

}  // namespace

TEST_F(MaterialWeightDialogTest, AMissingDatabaseIsReportedAndCalDoesNothing) {
    TestFolder folder;
    CDLGMatWeight dialog;
    dialog.m_strSupportFolder = folder.path().c_str();
    // This comes first because the message box appears in OnInitDialog, before a button can be
    // clicked.
    act(L"answer", L"", L"IDOK");
    // 240 is the Cal button; OnCal returns at once because the open result is not 0.
    act(L"click", L"240");
    act(L"click", L"IDCANCEL");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    const std::wstring& said = currentTranscript().text();
    EXPECT_NE(said.find(L"[MatWeight] Error open " + folder.path(L"MatWeight.mdb")), std::wstring::npos) << said;
    EXPECT_NE(dialog.m_nOpenResult, 0);
    EXPECT_TRUE(dialog.m_strResult.IsEmpty());
}

TEST_F(MaterialWeightDialogTest, CalShowsTheStepsOfEachRuleAndTheWeightOfTheOneThatRan) {
    CDLGMatWeight dialog;
    // SUITE_INSTALL_DIR must be set, as std::string cannot be built from a null pointer.
    dialog.m_strSupportFolder = winPathFromNative(std::string(std::getenv("SUITE_INSTALL_DIR")) + "/support").c_str();
    EXPECT_EQ(dialog.m_strName, CString(L"扁钢3X20 L=1000"));
    act(L"set", L"201", L"无缝钢管φ57X3.5");
    act(L"click", L"Cal");
    act(L"show", L"203");
    act(L"show", L"377");
    act(L"show", L"378");
    act(L"click", L"IDCANCEL");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    const std::wstring& said = currentTranscript().text();
    EXPECT_EQ(said.find(L"Error open"), std::wstring::npos) << said;
    // The rule's weight 4.62 is printed with four decimals.
    EXPECT_NE(said.find(L"show 203: \"dWeight=4.6200\""), std::wstring::npos) << said;
    EXPECT_NE(said.find(L"show 377: \"Select Weight from GangGuan where D=[D] and S=[S]\""), std::wstring::npos);
    // The same template with its placeholders filled from the name: D is 57 and S is 3.5.
    EXPECT_NE(said.find(L"show 378: \"Select Weight from GangGuan where D=57 and S=3.5\""), std::wstring::npos);
    // The member keeps its text after the window is gone.
    EXPECT_EQ(dialog.m_strResult, CString(L"dWeight=4.6200"));
}
