// Window geometry, saved window positions and combo-box histories on headless windows.
#include <gtest/gtest.h>

#include "draftlib/cfg_combo.h"
#include "draftlib/cfg_files.h"
#include "draftlib/window_geometry.h"
#include "draftlib/window_positions.h"
#include "mfc/controls.h"
#include "mfc/win_geometry.h"
#include "mfc/win_styles.h"
#include "win/file_system.h"
#include "win/profile.h"
#include "win/modules.h"
#include "win/system_metrics.h"
#include "win/test_folder.h"

namespace {

constexpr int kEditId = 1001;
constexpr int kComboId = 1002;

class WindowSettings : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.CreateEx(0, L"#32770", L"对话框", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                                    CRect(100, 100, 500, 400), nullptr, 0));
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 20, 110, 45), &dialog, kEditId));
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(10, 60, 200, 200), &dialog, kComboId));
    }
    void TearDown() override { dialog.DestroyWindow(); }

    CRect windowRectOf(CWnd& w) {
        CRect r;
        w.GetWindowRect(&r);
        return r;
    }
    std::vector<std::wstring> comboItems() {
        std::vector<std::wstring> items;
        for (int i = 0; i < combo.GetCount(); ++i) {
            CString text;
            combo.GetLBText(i, text);
            items.push_back(text.str());
        }
        return items;
    }

    TestFolder folder;
    CString file = folder.path(L"WinPos.ini").c_str();
    CWnd dialog;
    CEdit edit;
    CComboBox combo;
};

using Texts = std::vector<std::wstring>;

}  // namespace

TEST_F(WindowSettings, GeometryOfItemsAndWindows) {
    CRect client;
    edit.GetClientRect(&client);
    EXPECT_EQ(GetItemClientWidth(&dialog, kEditId), client.Width());
    EXPECT_EQ(GetItemClientHeight(&dialog, kEditId), client.Height());
    EXPECT_EQ(GetItemLeftInWindow(&dialog, kEditId), windowRectOf(edit).left - windowRectOf(dialog).left);
    EXPECT_EQ(GetItemTopInWindow(&dialog, kEditId), windowRectOf(edit).top - windowRectOf(dialog).top);
    EXPECT_GT(GetItemTopInWindow(&dialog, kEditId), 20);  // below the caption
    EXPECT_EQ(GetLeftInParent(&edit), 10);
    EXPECT_EQ(GetTopInParent(&edit), 20);
    EXPECT_EQ(GetLeftInParent(&dialog), 100);
    dialog.GetClientRect(&client);
    EXPECT_EQ(GetClientWidth(&dialog), client.Width());
    EXPECT_EQ(GetClientHeight(&dialog), client.Height());
    EXPECT_EQ(GetItemClientWidth(&dialog, 4711), 0);
    EXPECT_EQ(GetClientWidth(nullptr), 0);

    edit.EnableWindow(FALSE);
    EnableWindowIfAny(edit.GetSafeHwnd());
    EXPECT_TRUE(edit.IsWindowEnabled());
    EnableWindowIfAny(nullptr);
}

TEST_F(WindowSettings, PositionsAreSavedAndClampedToTheScreen) {
    EXPECT_EQ(RestoreWindowPos(&dialog, L"Dlg", file), -1);
    SaveWindowPos(&dialog, L"Dlg", file);
    dialog.MoveWindow(0, 0, 400, 300);
    EXPECT_EQ(RestoreWindowPos(&dialog, L"Dlg", file), 0);
    EXPECT_EQ(windowRectOf(dialog), CRect(100, 100, 500, 400));

    struct Case {
        int left, top;
        CRect expected;
    };
    int screenW = GetSystemMetrics(SM_CXFULLSCREEN), screenH = GetSystemMetrics(SM_CYFULLSCREEN);
    const Case cases[] = {
        {-50, -10, CRect(0, 0, 400, 300)},
        {5000, 5000, CRect(screenW - 400, screenH - 300, screenW, screenH)},
    };
    for (const Case& c : cases) {
        CString left, top;
        left.Format(L"%d", c.left);
        top.Format(L"%d", c.top);
        WritePrivateProfileStringW(L"Dlg", L"Left", left, file);
        WritePrivateProfileStringW(L"Dlg", L"Top", top, file);
        EXPECT_EQ(RestoreWindowPos(&dialog, L"Dlg", file), 0);
        EXPECT_EQ(windowRectOf(dialog), c.expected) << c.left;
    }
}

TEST_F(WindowSettings, RectsAreSavedAndNarrowedToTheScreen) {
    SaveWindowRect(&dialog, L"Big", file);
    dialog.MoveWindow(0, 0, 50, 50);
    EXPECT_EQ(RestoreWindowRect(&dialog, L"Big", file), 0);
    EXPECT_EQ(windowRectOf(dialog), CRect(100, 100, 500, 400));

    int screenW = GetSystemMetrics(SM_CXFULLSCREEN), caption = GetSystemMetrics(SM_CYCAPTION);
    WritePrivateProfileStringW(L"Big", L"Width", L"5000", file);
    WritePrivateProfileStringW(L"Big", L"Height", L"3", file);  // below the caption: kept
    EXPECT_EQ(RestoreWindowRect(&dialog, L"Big", file), 0);
    CRect placed = windowRectOf(dialog);
    EXPECT_EQ(placed.left, caption);
    EXPECT_EQ(placed.Width(), screenW - 2 * caption);
    EXPECT_EQ(placed.top, 100);
    EXPECT_EQ(placed.Height(), 300);
}

TEST_F(WindowSettings, ComboHistoryKeepsTheNewestFirst) {
    EXPECT_EQ(PushComboRecentText(&combo, L"A", 0), 0);
    EXPECT_EQ(PushComboRecentText(&combo, L"A", 3), 1);
    PushComboRecentText(&combo, L"B", 3);
    PushComboRecentText(&combo, L"a", 3);
    PushComboRecentText(&combo, L"A", 3);
    EXPECT_EQ(comboItems(), (Texts{L"A", L"a", L"B"}));
    PushComboRecentText(&combo, L"C", 3);
    EXPECT_EQ(comboItems(), (Texts{L"C", L"A", L"a"}));
    CString edited;
    combo.GetWindowText(edited);
    EXPECT_EQ(edited, L"C");
    CComboBox none;
    EXPECT_EQ(PushComboRecentText(&none, L"x", 3), 0);
}

TEST_F(WindowSettings, ComboItemsThroughACfgFile) {
    std::wstring cfg = folder.path(L"combo.cfg");
    ASSERT_TRUE(winWriteFileBytes(cfg, ""));
    EXPECT_EQ(SaveComboItemsToCfg(cfg.c_str(), L"S", L"Item", &combo), 0);  // empty combo: nothing written
    combo.AddString(L"甲");
    combo.AddString(L"乙");
    EXPECT_EQ(SaveComboItemsToCfg(cfg.c_str(), L"S", L"Item", &combo), 1);
    CComboBox loaded;
    ASSERT_TRUE(loaded.Create(WS_CHILD | CBS_DROPDOWN, CRect(0, 0, 10, 10), &dialog, 1003));
    EXPECT_EQ(LoadComboItemsFromCfg(cfg.c_str(), L"S", L"Item", &loaded), 1);
    EXPECT_EQ(loaded.GetCount(), 2);
    EXPECT_EQ(LoadComboItemsFromCfg(cfg.c_str(), L"Missing", L"Item", &loaded), 1);
    EXPECT_EQ(loaded.GetCount(), 2);
}
