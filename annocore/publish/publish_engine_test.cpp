// The engine's paper keys and plot-setting answers; the XML it always writes, the TIF it
// plots for an image PDF, the message for a file a plot did not make, and the viewer
// windows it closes.
#include "annocore/publish/publish_engine.h"

#include <gtest/gtest.h>

#include <map>

#include "annocore/frame/library_test_fixture.h"
#include "mfc/window_classes.h"
#include "win/file_system.h"
#include "win/test_folder.h"

namespace {

TEST(PublishEngine, PaperKeysAndPlotSettingAnswers) {
    EXPECT_EQ(PaperKey(L"A4x3"), L"A4×3");
    EXPECT_EQ(PaperKey(L"A4X3"), L"A4X3") << "only the lower-case x";
    // A fifth piece is ignored, and a text ending in a bar keeps its first three answers with an
    // empty fourth. A doubled bar in the middle is different: that row expects four empty answers.
    struct Case {
        const wchar_t* setting;
        const wchar_t* answers[4];
    } cases[] = {
        {L"ISO A3|L|monochrome.ctb|N", {L"ISO A3", L"L", L"monochrome.ctb", L"N"}},
        {L"ISO A3|L|monochrome.ctb|N|more", {L"ISO A3", L"L", L"monochrome.ctb", L"N"}},
        {L"ISO A3|L|monochrome.ctb", {L"", L"", L"", L""}},
        {L"ISO A3||monochrome.ctb|N", {L"", L"", L"", L""}},
        {L"ISO A3|L|monochrome.ctb|", {L"ISO A3", L"L", L"monochrome.ctb", L""}},
        {L"", {L"", L"", L"", L""}},
    };
    for (const Case& c : cases) {
        CString answers[4];
        PlotSettingAnswers(c.setting, answers);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(answers[i], c.answers[i]) << c.setting << " " << i;
    }
}



// WM_CLOSE messages received by each window; operator[] gives 0 for a window that got none, so the
// checks can ask about any handle.
std::map<HWND, int> closeRequests;

LRESULT CountCloses(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        ++closeRequests[window];
        // WM_CLOSE stops here: DefWindowProcW would destroy the window, and the handle must stay
        // valid for the checks and for DestroyWindow.
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Viewer windows showing a published file are asked to close: Acrobat titles compared in
// capitals, other titles as they are; empty titles and empty list entries close nothing.
TEST(PublishEngineWindows, ViewerWindowsOfPublishedFilesAreClosed) {
    for (const wchar_t* name : {L"AcrobatSDIWindow", L"Notepad"}) {
        WNDCLASSW wc;
        wc.lpfnWndProc = CountCloses;
        wc.lpszClassName = name;
        RegisterClassW(&wc);
    }
    auto make = [](const wchar_t* className, const wchar_t* title) {
        // A WS_POPUP window without a parent is top-level, and EnumWindows lists only top-level
        // windows; it need not be visible.
        return CreateWindowExW(0, className, title, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    };
    HWND acrobat = make(L"AcrobatSDIWindow", L"box.pdf - Adobe Acrobat");
    HWND untitled = make(L"AcrobatSDIWindow", L"");
    HWND notepad = make(L"Notepad", L"box.txt");
    HWND shown = make(L"Notepad", L"BOX.tif");
    PublishedTitleList().RemoveAll();
    PublishedTitleList().Add(L"BOX");
    PublishedTitleList().Add(L"");
    closeRequests.clear();
    // Two of the four windows must get a request in this one pass, so the callback has to let the
    // enumeration go on after a match.
    EnumWindows(CloseViewerWindowProc, 0);
    EXPECT_EQ(closeRequests[acrobat], 1);
    EXPECT_EQ(closeRequests[untitled], 0);
    EXPECT_EQ(closeRequests[notepad], 0) << "not an Acrobat title: compared as it is";
    EXPECT_EQ(closeRequests[shown], 1);
    for (HWND window : {acrobat, untitled, notepad, shown}) DestroyWindow(window);
    PublishedTitleList().RemoveAll();
}

// Gives each test the current drawing box.dwg with one frame: a reference to the 420 by 297 block
// TK, its paper size and title text in extended data. The folder member is constructed before
// SetUp runs, so its path can already name the drawing.
class PublishEngineTest : public AnnoLibraryTest {
protected:
    void SetUp() override {
        AnnoLibraryTest::SetUp();
        curDoc()->setFileName(folder.path(L"box.dwg"));
        auto* reference = new AcDbBlockReference(AcGePoint3d(0, 0, 0), defineRectangleBlock(L"TK", 420, 297));
        // Both application names must be registered before setXData, which refuses data under an
        // unknown 1001 name.
        acdbRegApp(L"qdn_tk_data");
        acdbRegApp(L"qdn_title_table_data");
        // The A3 text and the two reals come back in the XML as BorderSize="A3|420|297", which the
        // first test below looks for.
        resbuf* data = acutBuildList(1001, L"qdn_tk_data", 1002, L"{", 1000, L"A3", 1040, 420.0, 1040, 297.0, 1002, L"}",
                                     1001, L"qdn_title_table_data", 1000, L"图样代号 A", 0);
        reference->setXData(data);
        acutRelRb(data);
        add(reference);
    }
    bool exists(const wchar_t* relative) { return winPathExists(folder.path(relative)); }
    TestFolder folder;
};

// Both plot flags are 0, so only the XML is expected: the plot folders must not even be made.
TEST_F(PublishEngineTest, NothingToPlotStillWritesTheXml) {
    EXPECT_EQ(PublishCurrentDrawing(L"TIFF Version 6 (不压缩).pc3", 0, 0, L"0", L"3", L"XM-3"), RTNORM);
    std::string xml;
    winReadFileBytes(folder.path(L"box.xml"), xml);
    EXPECT_NE(xml.find("流水号=\"3\" 加前缀流水号=\"XM-3\" BorderSize=\"A3|420|297\""), std::string::npos) << xml;
    EXPECT_NE(transcript().find(L"\n <A3,>"), std::wstring::npos);
    EXPECT_FALSE(exists(L"TIF"));
    EXPECT_FALSE(exists(L"PDF"));
}

TEST_F(PublishEngineTest, AnImagePdfWithoutItsConverterIsPlottedDirectly) {
    EXPECT_EQ(PublishCurrentDrawing(L"TIFF Version 6 (不压缩).pc3", 1, 0, L"1", L"1", L"1"), RTNORM);
    EXPECT_TRUE(exists(L"TIF\\box.tif")) << "the image is plotted for the PDF";
    EXPECT_TRUE(exists(L"PDF\\box.pdf"));
    EXPECT_EQ(transcript().find(L"没有生成文件"), std::wstring::npos);
}

// The call still returns RTNORM: the missing file shows in the printed text and the alert, not in
// the return value.
TEST_F(PublishEngineTest, AFileThePlotDidNotMakeIsReported) {
    // An unknown device plots nothing.
    EXPECT_EQ(PublishCurrentDrawing(L"Laser.pc3", 0, 1, L"0", L"1", L"1"), RTNORM);
    EXPECT_NE(transcript().find(L"请检查打印命令中的打印机：Laser.pc3"), std::wstring::npos);
    EXPECT_NE(transcript().find(L"[Alert]"), std::wstring::npos);
}

}  // namespace
