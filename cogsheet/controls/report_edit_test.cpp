// The report edit: a double-click by the zoom flag grows it over its dialog and back
// (controls hidden before stay hidden), its menu's item states follow the selection, and
// saving writes the text as ANSI, or nothing when the file cannot be made.
#include "cogsheet/controls/report_edit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ads/input_queue.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "mfc/cwnd.h"
#include "mfc/window_classes.h"
#include "mfc/window_system.h"
#include "win/code_pages.h"
#include "win/full_disk_folder.h"
#include "win/test_folder.h"

namespace {

class ReportEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        acDocManager->createDocument(L"Drawing1.dwg");
        ASSERT_TRUE(dialog.CreateEx(0, L"#32770", L"报告", WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(100, 100, 500, 400),
                                    nullptr, 0));
        button = Child(L"BUTTON", 1, CRect(10, 10, 80, 30), true);
        hiddenStatic = Child(L"STATIC", 2, CRect(10, 40, 80, 60), false);
        ASSERT_TRUE(edit.SubclassWindow(Child(L"EDIT", 1017, CRect(100, 10, 300, 200), true)));
        edit.SetWindowText(L"齿轮计算\r\nm=2");
    }
    void TearDown() override {
        dialog.DestroyWindow();
        currentInputQueue().clear();
        acDocManager->destroyAllDocuments();
    }
    HWND Child(LPCWSTR type, UINT id, const CRect& r, bool visible) {
        return CreateWindowExW(0, type, L"", WS_CHILD | (visible ? WS_VISIBLE : 0), r.left, r.top, r.Width(), r.Height(),
                               dialog.m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
    }
    CRect EditRectInDialog() {
        CRect r;
        edit.GetWindowRect(&r);
        dialog.ScreenToClient(&r);
        return r;
    }
    bool Greyed(UINT id) { return (edit.ContextMenu().GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) != 0; }
    void OpenMenu() {
        edit.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit.m_hWnd), MAKELPARAM(150, 150));
        pumpPostedMessages();  // the picked command is posted
    }

    CWnd dialog;
    HWND button = nullptr, hiddenStatic = nullptr;
    CMyEdit edit;
};

TEST_F(ReportEditTest, ADoubleClickZoomsOverTheDialogAndTheNextOneRestoresIt) {
    EXPECT_TRUE(edit.GetStyle() & ES_READONLY);
    const CRect before = EditRectInDialog();
    edit.m_bZoom = 1;
    edit.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(edit.m_bZoom, 0) << "the click inverts the request";
    CRect frame;
    dialog.GetWindowRect(&frame);
    dialog.ScreenToClient(&frame);
    frame.DeflateRect(5, 25, 5, 5);
    EXPECT_EQ(EditRectInDialog(), frame);
    EXPECT_FALSE(::IsWindowVisible(button));
    EXPECT_TRUE(edit.IsWindowVisible());

    edit.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(edit.m_bZoom, 1);
    EXPECT_EQ(EditRectInDialog(), before);
    EXPECT_TRUE(::IsWindowVisible(button));
    EXPECT_FALSE(::IsWindowVisible(hiddenStatic)) << "hidden before the zoom, hidden after it";
    EXPECT_FALSE(edit.IsWindowVisible()) << "the report goes with the restore";
}

TEST_F(ReportEditTest, TheMenuFollowsTheSelectionAndSelectsAll) {
    edit.SetSel(0, 0);
    OpenMenu();  // no queued answer: dismissed
    EXPECT_FALSE(Greyed(ID_REPORT_SELECT_ALL));
    EXPECT_TRUE(Greyed(ID_REPORT_COPY)) << "nothing selected";
    EXPECT_TRUE(Greyed(ID_REPORT_PASTE)) << "read-only";
    EXPECT_FALSE(Greyed(ID_REPORT_SAVE));

    currentInputQueue().push(InputEntry::makeDialogAction(L"menu", L"", L"全  选(&A)"));
    OpenMenu();
    int start = -1, end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, edit.GetWindowTextLength());
    OpenMenu();
    EXPECT_TRUE(Greyed(ID_REPORT_SELECT_ALL)) << "all is selected already";
    EXPECT_FALSE(Greyed(ID_REPORT_COPY));
}

TEST_F(ReportEditTest, SavingWritesTheTextAsAnsiOrNothing) {
    TestFolder folder;
    const std::wstring path = folder.path(L"报告.txt");
    currentInputQueue().push(InputEntry::makeText(path));
    edit.SendMessage(WM_COMMAND, ID_REPORT_SAVE, 0);
    std::ifstream in(folder.native() + "/" + winWideToUtf8(L"报告.txt"), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), winWideToAnsi(L"齿轮计算\r\nm=2"));

    currentInputQueue().push(InputEntry::makeText(folder.path(L"none\\x.txt")));
    edit.SendMessage(WM_COMMAND, ID_REPORT_SAVE, 0);  // the folder is missing: nothing, no message
    EXPECT_TRUE(currentInputQueue().empty());
}

// A save on a full disk keeps the old file and says why.
TEST_F(ReportEditTest, ASaveOnAFullDiskKeepsTheOldFileAndSaysWhy) {
    FullDiskFolder disk;
    std::ofstream(disk.native() + "/report.txt", std::ios::binary) << "old report";
    if (!disk.fill()) GTEST_SKIP() << "no way to fill a disk here";
    SCOPED_TRACE(disk.way());
    currentTranscript().clear();
    currentInputQueue().push(InputEntry::makeText(disk.path(L"report.txt")));
    currentInputQueue().push(InputEntry::makeEnter());  // yes, replace it
    edit.SendMessage(WM_COMMAND, ID_REPORT_SAVE, 0);
    std::ifstream in(disk.native() + "/report.txt", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), "old report");
    EXPECT_NE(currentTranscript().text().find(L"无法写入文件"), std::wstring::npos);
}

}  // namespace
