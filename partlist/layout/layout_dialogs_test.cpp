// The page layout dialog, the header chooser and the in-frame layout dialog driven by a
// user's actions: what each writes to the settings and the frame, and what it refuses.
#include <gtest/gtest.h>

#include <filesystem>

#include "ads/input_queue.h"
#include "annocore/frame/table_layout_readers.h"
#include "draftlib/path_text.h"
#include "ed/transcript.h"
#include "partlist/dialogs/dialog_seams.h"
#include "partlist/layout/layout_in_dialog.h"
#include "partlist/layout/layout_out_dialog.h"
#include "partlist/layout/layout_settings.h"
#include "partlist/layout/layout_test_fixture.h"
#include "partlist/layout/select_title_head_dialog.h"
#include "partlist/frame/partlist_module.h"
#include "widgets/test_resources.h"

namespace {

class LayoutDialogsTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        currentInputQueue().clear();
        // The dialogs make the module's own resources current: here the test program's.
        setBitmapResourceFolder(PartlistInstance(), PartlistTestResources::Folder());
    }
    void TearDown() override {
        currentInputQueue().clear();
        LayoutTest::TearDown();
    }
    static void act(const std::wstring& verb, const std::wstring& target = L"", const std::wstring& value = L"") {
        currentInputQueue().push(InputEntry::makeDialogAction(verb, target, value));
    }
    PartlistTestResources resources;  // the module's pictures, as the install has them

    static CString listEntry(const wchar_t* key, int n) {
        CString name;
        name.Format(L"%s%d", key, n);
        return ReadLayoutString(name);
    }
};

// Where the dialogs' pictures go, to be looked at.
std::wstring PicturePath(const char* name) {
    return std::filesystem::path(::testing::TempDir() + name).wstring();
}

TEST_F(LayoutDialogsTest, PageDialogWritesItsDefaultsAndRefusesAHeaderItCannotFind) {
    act(L"picture", PicturePath("dialog325.png"));
    act(L"click", L"IDOK");
    EXPECT_EQ(RunLayoutOutDialog(), IDOK);
    EXPECT_EQ(ReadLayoutInt(L"Direction", -1), 1);
    EXPECT_EQ(ReadLayoutInt(L"Alignment", -1), 1);
    EXPECT_EQ(ReadLayoutInt(L"FirstRow", -1), 27);
    EXPECT_EQ(ReadLayoutInt(L"OtherRow", -1), 28);
    EXPECT_EQ(ReadLayoutInt(L"AddEmptyRow", -1), 0);
    EXPECT_EQ(ReadLayoutInt(L"TitleOtherIndex_out", -1), 1);
    EXPECT_EQ(listEntry(L"TitleMain", 1), CString(L"图纸外其余段表头"));
    EXPECT_EQ(GetFileTitle(ReadLayoutString(L"FileTitleMain_out")), CString(L"图纸外第一段表头"));

    // Lists of two entries found nowhere: the message, the dialog stays, nothing written.
    WriteLayoutString(L"TitleMain0", L"nowhere_a");
    WriteLayoutString(L"TitleMain1", L"nowhere_b");
    WriteLayoutInt(L"FirstRow", 5);
    act(L"set", L"348", L"9");
    act(L"click", L"IDOK");
    act(L"answer", L"", L"IDOK");
    act(L"click", L"IDCANCEL");
    currentTranscript().clear();
    EXPECT_EQ(RunLayoutOutDialog(), IDCANCEL);
    EXPECT_NE(currentTranscript().text().find(L"未找到文件 nowhere_a.dwg"), std::wstring::npos);
    EXPECT_EQ(ReadLayoutInt(L"FirstRow", -1), 5);
}

TEST_F(LayoutDialogsTest, HeaderChooserKeepsItsDefaultsAndTheirOrder) {
    CDLGSelectTitleHead chooser;
    chooser.m_listKey = L"TitleOther";
    chooser.m_indexKey = L"TitleOtherIndex";
    act(L"select", L"325", L"#1");
    act(L"picture", PicturePath("dialog322.png"));
    act(L"click", L"331");
    act(L"answer", L"", L"IDOK");  // the default cannot be removed
    act(L"click", L"IDOK");
    EXPECT_EQ(chooser.DoModal(), IDOK);
    EXPECT_EQ(listEntry(L"TitleOther", 0), CString(L"zrv_mxbhead"));
    EXPECT_EQ(listEntry(L"TitleOther", 2), CString(L"图纸外其余段表头"));
    EXPECT_EQ(ReadLayoutInt(L"TitleOtherIndex", -1), 1);
}

TEST_F(LayoutDialogsTest, InFrameDialogWantsEveryPositionAndWritesTheRecord) {
    const AcDbObjectId frame = addFrame({0, 0, 0});
    const double base[3] = {205, 60, 0}, second[3] = {25, 60, 0};
    setFrameData(frame, acutBuildList(1001, L"QDN_MXB_BASE", 1011, base, 1011, second, 0));
    LayoutInRun run;
    run.frame = frame;
    run.rowWidth = 180;
    run.rowHeight = 7;
    // No segment yet: OK asks for the first one's position.
    act(L"click", L"IDOK");
    act(L"answer", L"", L"IDOK");
    act(L"click", L"IDCANCEL");
    currentTranscript().clear();
    EXPECT_EQ(RunLayoutInDialog(run), IDCANCEL);
    EXPECT_NE(currentTranscript().text().find(L"未指定第1段布局位置。"), std::wstring::npos);

    // The default position offered and kept: the record has mode 1 and both headers.
    run.starts.append(AcGePoint3d(205, 60, 0));
    run.ends.append(AcGePoint3d(205, 200, 0));
    run.defaultLayout = 1;
    act(L"picture", PicturePath("dialog321.png"));
    act(L"click", L"IDOK");
    EXPECT_EQ(RunLayoutInDialog(run), IDOK);
    TableLayoutRecord record;
    ASSERT_EQ(ReadTableLayout(frame, record), 1);
    // The first opening wrote the default list with index 0, which this one selects.
    EXPECT_EQ(GetFileTitle(record.firstHeader), CString(L"zrv_mxbhead"));
    EXPECT_EQ(run.counts.GetSize(), 0);
    EXPECT_EQ(ReadLayoutInt(L"TitleMainIndex", -1), 0);
}

}  // namespace
