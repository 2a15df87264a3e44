// Message boxes answered from the queue; the clipboard's formats; the folder picker.
#include <gtest/gtest.h>

#include <cstring>

#include "ads/input_queue.h"
#include "ed/transcript.h"
#include "mfc/cwnd.h"
#include "win/clipboard.h"
#include "win/code_pages.h"
#include "win/folder_picker.h"
#include "win/message_box.h"

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        currentInputQueue().clear();
        currentTranscript().clear();
    }
};

TEST_F(MessageBoxTest, AnswersComeFromTheFrontEntryOrAsEscape) {
    enum class Front { None, Enter, Cancel, AnswerYes, AnswerNo, AnswerCancel, Text };
    struct Case {
        UINT type;
        Front front;
        int expected;
        bool consumed;
    };
    const Case cases[] = {
        {MB_OK, Front::None, IDOK, false},
        {MB_OKCANCEL, Front::None, IDCANCEL, false},
        {MB_YESNO, Front::None, IDNO, false},  // Escape cannot close it: the refusing answer
        {MB_YESNOCANCEL, Front::Cancel, IDCANCEL, true},
        {MB_YESNO, Front::Enter, IDYES, true},
        {MB_YESNO | MB_DEFBUTTON2, Front::Enter, IDNO, true},
        {MB_YESNO, Front::AnswerNo, IDNO, true},
        {MB_YESNO, Front::AnswerYes, IDYES, true},
        {MB_YESNO, Front::AnswerCancel, IDNO, true},  // no such button: as Escape
        {MB_OKCANCEL, Front::Text, IDCANCEL, true},   // another kind of answer is refused and taken
        {MB_OK, Front::Text, IDOK, false},            // an information box leaves it to its question
    };
    for (const Case& c : cases) {
        InputQueue& q = currentInputQueue();
        q.clear();
        switch (c.front) {
        case Front::None: break;
        case Front::Enter: q.push(InputEntry::makeEnter()); break;
        case Front::Cancel: q.push(InputEntry::makeCancel()); break;
        case Front::AnswerYes: q.push(InputEntry::makeDialogAction(L"answer", L"", L"IDYES")); break;
        case Front::AnswerNo: q.push(InputEntry::makeDialogAction(L"answer", L"", L"no")); break;
        case Front::AnswerCancel: q.push(InputEntry::makeDialogAction(L"answer", L"", L"2")); break;
        case Front::Text: q.push(InputEntry::makeText(L"12")); break;
        }
        size_t before = q.size();
        EXPECT_EQ(MessageBoxW(nullptr, L"请确定是否需要放弃?", L"提示", c.type), c.expected) << c.type << " " << int(c.front);
        EXPECT_EQ(q.size(), c.consumed ? before - 1 : before) << c.type << " " << int(c.front);
    }
}

TEST_F(MessageBoxTest, TheTranscriptShowsCaptionTextAndAnswer) {
    currentInputQueue().push(InputEntry::makeDialogAction(L"answer", L"", L"IDYES"));
    MessageBoxW(nullptr, L"请确定是否需要放弃?", L"ZRV提示", MB_YESNO);
    EXPECT_EQ(currentTranscript().text(), L"\n[ZRV提示] 请确定是否需要放弃? -> IDYES");
}

TEST(Clipboard, TextPutInOneFormatReadsInTheOthers) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(EmptyClipboard());
    const wchar_t text[] = L"总重 12.5";
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(text));
    std::memcpy(GlobalLock(block), text, sizeof(text));
    GlobalUnlock(block);
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, block), block);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));

    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);  // not open
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE narrow = GetClipboardData(CF_TEXT);
    ASSERT_NE(narrow, nullptr);
    EXPECT_EQ(std::string(static_cast<const char*>(GlobalLock(narrow))), winWideToAnsi(text));
    GlobalUnlock(narrow);
    HANDLE wide = GetClipboardData(CF_UNICODETEXT);
    EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(GlobalLock(wide))), text);
    GlobalUnlock(wide);
    CloseClipboard();

    EXPECT_TRUE(OpenClipboard(reinterpret_cast<HWND>(0x10)));
    EXPECT_FALSE(OpenClipboard(reinterpret_cast<HWND>(0x20)));  // held by another window
    CloseClipboard();
}

int selectStartFolder(HWND window, UINT message, LPARAM, LPARAM data) {
    if (message == BFFM_INITIALIZED) {
        SendMessageW(window, BFFM_SETSELECTION, TRUE, data);
    }
    return 0;
}

TEST_F(MessageBoxTest, FolderPickerAnswersWithATextEntryOrCancels) {
    currentInputQueue().push(InputEntry::makeText(L"D:\\图纸\\归档"));
    BROWSEINFOW info;
    wchar_t display[MAX_PATH] = {};
    info.pszDisplayName = display;
    info.lpszTitle = L"选择目录";
    info.lpfn = selectStartFolder;
    info.lParam = reinterpret_cast<LPARAM>(L"D:\\图纸");
    PIDLIST_ABSOLUTE list = SHBrowseForFolderW(&info);
    ASSERT_NE(list, nullptr);
    wchar_t path[MAX_PATH];
    ASSERT_TRUE(SHGetPathFromIDListW(list, path));
    EXPECT_STREQ(path, L"D:\\图纸\\归档");
    EXPECT_STREQ(display, L"归档");
    IMalloc* allocator = nullptr;
    ASSERT_EQ(SHGetMalloc(&allocator), 0);
    allocator->Free(list);
    EXPECT_FALSE(SHGetPathFromIDListW(list, path));  // freed
    EXPECT_EQ(currentTranscript().text(), L"\n[选择目录] D:\\图纸 -> D:\\图纸\\归档");
    EXPECT_EQ(SHBrowseForFolderW(&info), nullptr);  // empty queue
}

}  // namespace
