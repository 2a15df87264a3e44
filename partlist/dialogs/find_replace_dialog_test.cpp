// The find-and-replace dialog: the scope offered with and without a column, the
// histories read and written (the typed text first, then the sorted list, a text kept
// once, 20 at most), an empty text to find refused and an empty replacement taken; its
// picture.
#include "partlist/dialogs/find_replace_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "draftlib/profile_settings.h"
#include "partlist/dialogs/dialog_command_test_fixture.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/frame/partlist_module.h"
#include "win/code_pages.h"
#include "win/profile.h"

namespace {

class SeenFindReplace : public CDLGFindReplace {
public:
    std::vector<std::wstring> scopes, finds;
    bool looked = false;

protected:
    void OnCancel() override {
        Look();
        CDLGFindReplace::OnCancel();
    }
    void OnOK() override {
        Look();
        CDLGFindReplace::OnOK();
    }

private:
    void Look() {
        if (looked) return;
        looked = true;
        for (CComboBox* combo : {&m_scopeList, &m_findCombo}) {
            auto& out = combo == &m_scopeList ? scopes : finds;
            for (int i = 0; i < combo->GetCount(); ++i) {
                CString text;
                combo->GetLBText(i, text);
                out.emplace_back(text.GetString());
            }
        }
    }
};

class FindReplaceDialogTest : public DialogCommandTest {
protected:
    void SetUp() override {
        DialogCommandTest::SetUp();
        UseModuleImages();
        ini = GetUserDataFolderPart() + L"\\ZRVKavel.ini";
    }
    void WriteHistory(const wchar_t* prefix, const std::vector<std::wstring>& texts) {
        for (size_t i = 0; i < texts.size(); ++i)
            WriteProfileString(ini, L"FindAndReplace", CString(prefix) + std::to_wstring(i).c_str(), texts[i].c_str());
    }
    std::vector<std::wstring> History(const wchar_t* prefix) {
        std::vector<std::wstring> texts;
        for (int i = 0; i < 20; ++i) {
            CString value;
            ReadProfileString(ini, L"FindAndReplace", CString(prefix) + std::to_wstring(i).c_str(), value);
            texts.emplace_back(value.GetString());
        }
        while (!texts.empty() && texts.back().empty()) texts.pop_back();
        return texts;
    }
    int Run(SeenFindReplace& dialog, const std::vector<InputEntry>& actions) {
        for (const InputEntry& e : actions) currentInputQueue().push(e);
        return static_cast<int>(dialog.DoModal());
    }
    CString ini;
    PartlistResourceScope resources;
};

TEST_F(FindReplaceDialogTest, TheColumnScopeIsOfferedOnlyWithAColumnTitle) {
    SeenFindReplace plain;
    ASSERT_EQ(Run(plain, {Action(L"click", L"IDCANCEL")}), IDCANCEL);
    EXPECT_EQ(plain.scopes, (std::vector<std::wstring>{L"全部内容"}));

    SeenFindReplace column;
    column.m_strColumn = L"名称";
    ASSERT_EQ(Run(column, {Action(L"set", L"393", L"垫圈"), Action(L"select", L"395", L"仅[名称]列"),
                           Action(L"check", L"204"), Action(L"check", L"394"), Action(L"click", L"IDOK")}),
              IDOK);
    EXPECT_EQ(column.scopes, (std::vector<std::wstring>{L"全部内容", L"仅[名称]列"}));
    EXPECT_EQ(column.m_nScope, 1);
    EXPECT_EQ(column.m_strFind, L"垫圈");
    EXPECT_EQ(column.m_strReplace, L"") << "an empty replacement is taken";
    EXPECT_EQ(column.m_bMatchCase, 1);
    EXPECT_EQ(column.m_bWholeCell, 1);
    EXPECT_EQ(History(L"Replace"), std::vector<std::wstring>{});
}

TEST_F(FindReplaceDialogTest, AnEmptyTextToFindKeepsTheDialogOpenAndWritesNothing) {
    WriteHistory(L"Find", {L"b"});
    SeenFindReplace dialog;
    ASSERT_EQ(Run(dialog, {Action(L"click", L"IDOK"), Action(L"set", L"201", L"x"), Action(L"click", L"IDCANCEL")}),
              IDCANCEL);
    EXPECT_EQ(History(L"Find"), std::vector<std::wstring>{L"b"});
    EXPECT_EQ(History(L"Replace"), std::vector<std::wstring>{});
}

TEST_F(FindReplaceDialogTest, HistoriesKeepTheTypedTextFirstThenTheSortedList) {
    struct Case {
        const char* name;
        std::vector<std::wstring> before;
        std::vector<InputEntry> find;
        std::vector<std::wstring> after;
    };
    std::vector<std::wstring> full;
    for (int i = 0; i < 20; ++i) full.push_back(L"t" + std::to_wstring(10 + i));
    std::vector<std::wstring> fullAfter = {L"new"};
    fullAfter.insert(fullAfter.end(), full.begin(), full.end() - 1);
    const Case cases[] = {
        {"a typed text first, the stored ones sorted", {L"zeta", L"alpha"}, {Action(L"set", L"393", L"mid")},
         {L"mid", L"alpha", L"zeta"}},
        {"a chosen item stays in its place", {L"zeta", L"alpha", L"mid"}, {Action(L"select", L"393", L"mid")},
         {L"alpha", L"mid", L"zeta"}},
        {"a typed text already kept is written once, first", {L"alpha", L"zeta"}, {Action(L"set", L"393", L"zeta")},
         {L"zeta", L"alpha"}},
        {"twenty texts at most: the last sorted one drops out", full, {Action(L"set", L"393", L"new")}, fullAfter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WritePrivateProfileStringW(L"FindAndReplace", nullptr, nullptr, ini);
        WriteHistory(L"Find", c.before);
        SeenFindReplace dialog;
        std::vector<InputEntry> actions = c.find;
        actions.push_back(Action(L"set", L"201", L"R"));
        actions.push_back(Action(L"click", L"IDOK"));
        ASSERT_EQ(Run(dialog, actions), IDOK);
        EXPECT_EQ(History(L"Find"), c.after);
        EXPECT_EQ(History(L"Replace"), std::vector<std::wstring>{L"R"});
    }
}

TEST_F(FindReplaceDialogTest, Picture) {
    WriteHistory(L"Find", {L"Q235", L"45"});
    WriteHistory(L"Replace", {L"Q345"});
    SeenFindReplace dialog;
    dialog.m_strColumn = L"材料";
    const std::string file = std::string(std::getenv("SUITE_BINARY_DIR")) + "/dialog355.png";
    ASSERT_EQ(Run(dialog, {Action(L"set", L"393", L"Q235"), Action(L"set", L"201", L"Q345"),
                           Action(L"check", L"394"), Action(L"picture", L"", winUtf8ToWide(file).c_str()),
                           Action(L"click", L"IDCANCEL")}),
              IDCANCEL);
    EXPECT_EQ(dialog.finds, (std::vector<std::wstring>{L"45", L"Q235"}));
}

}  // namespace
