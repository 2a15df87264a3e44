// The preview of a drawing file in a dialog's picture frame: the file's lines show in the
// frame's pixels; a file that does not read answers false and leaves the frame as it was.
#include "mfc/dwg_preview.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ads/input_queue.h"
#include "db/db.h"
#include "db/entities/line.h"
#include "mfc/cdc.h"
#include "mfc/cdialog.h"
#include "mfc/window_painter.h"

namespace {

enum { IDD_PREVIEW = 9251, IDC_PICTURE = 1351 };

const DialogTemplate kPreview = {L"预览", 200, 120, L"宋体", 9, 0,
                                 {{IDC_PICTURE, DialogControlKind::Picture, L"", 10, 10, 120, 80, SS_BLACKFRAME}}};
DialogTemplateRegistration registerPreview(IDD_PREVIEW, kPreview);

// Pixels of the frame's client area that are neither white nor the dialog's face.
int InkInside(CDialog& dlg) {
    CRect r;
    dlg.GetDlgItem(IDC_PICTURE)->GetWindowRect(&r);
    dlg.ScreenToClient(&r);
    CClientDC dc(&dlg);
    int ink = 0;
    for (int y = r.top + 2; y < r.bottom - 2; ++y)
        for (int x = r.left + 2; x < r.right - 2; ++x) {
            const COLORREF c = dc.GetPixel(x, y);
            if (c != RGB(255, 255, 255) && c != RGB(240, 240, 240)) ++ink;
        }
    return ink;
}

TEST(DwgPreview, PaintsTheFilesModelSpaceIntoTheWindow) {
    currentInputQueue().clear();
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "dwg_preview";
    std::filesystem::create_directories(folder);
    const std::wstring path = (folder / "cross.dxf").wstring();
    {
        AcDbDatabase drawing(true);
        AcDbBlockTableRecord* space = nullptr;
        acdbOpenObject(space, drawing.modelSpaceId(), AcDb::kForWrite);
        for (auto* line : {new AcDbLine({0, 0, 0}, {100, 60, 0}), new AcDbLine({0, 60, 0}, {100, 0, 0})}) {
            space->appendAcDbEntity(line);
            line->close();
        }
        space->close();
        ASSERT_EQ(drawing.dxfOut(path.c_str()), Acad::eOk);
    }
    CDialog dlg(IDD_PREVIEW);
    ASSERT_TRUE(dlg.Create(IDD_PREVIEW));
    dlg.ShowWindow(SW_SHOW);
    paintWindowTree(dlg.m_hWnd);
    HWND frame = dlg.GetDlgItem(IDC_PICTURE)->m_hWnd;
    const int before = InkInside(dlg);

    EXPECT_FALSE(acdbDisplayPreviewFromDwg((folder / "missing.dxf").wstring().c_str(), frame));
    EXPECT_EQ(InkInside(dlg), before);
    EXPECT_FALSE(acdbDisplayPreviewFromDwg(path.c_str(), nullptr));

    const Adesk::UInt32 white = 0xFFFFFF;
    EXPECT_TRUE(acdbDisplayPreviewFromDwg(path.c_str(), frame, &white));
    EXPECT_GT(InkInside(dlg), before + 100);  // two diagonals across the frame
    dlg.DestroyWindow();
}

}  // namespace
