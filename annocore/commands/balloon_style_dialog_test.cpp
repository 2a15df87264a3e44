// The balloon style dialog run modally with the module's resources: the style chosen by
// the pictures, the red frame around the chosen one, and the pictures drawn for it.
#include "annocore/commands/balloon_style_dialog.h"

#include <gtest/gtest.h>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/frame/annocore_resources.h"
#include "mfc/cdc.h"
#include "mfc/controls.h"
#include "mfc/gdi_objects.h"
#include "mfc/resource_handle.h"
#include "mfc/window_painter.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The dialog that notes, when OK or Cancel is clicked, the colours just outside the
// left edge of both pictures, and what the pictures show.
class WatchedStyleDialog : public CDLGXHStyle_RB {
public:
    // CLR_INVALID equals neither frame colour, so a pixel that was never read cannot pass for a
    // frame.
    COLORREF besideSide = CLR_INVALID;
    COLORREF besideBelow = CLR_INVALID;
    BITMAP side{}, below{};
    CRect pictureClient;
    bool picturesDiffer = false;
    // The frames again after the whole dialog is painted (pictures over the dialog).
    COLORREF repaintedSide = CLR_INVALID;
    COLORREF repaintedBelow = CLR_INVALID;

protected:
    void OnOK() override {
        // The colours are noted before the base call ends the dialog, because its windows are gone
        // once DoModal returns.
        Note();
        CDLGXHStyle_RB::OnOK();
    }
    void OnCancel() override {
        Note();
        CDLGXHStyle_RB::OnCancel();
    }

private:
    static COLORREF Beside(CWnd* picture) {
        CClientDC dc(picture);
        CRect r;
        picture->GetClientRect(&r);
        // FrameControl inflates the client area by one pixel and uses a 2-pixel pen, so x = -1
        // lies on the left edge of the frame. Half the height keeps the sample clear of the
        // corners.
        return dc.GetPixel(-1, r.Height() / 2);
    }
    void Note() {
        CWnd* sidePicture = GetDlgItem(IDC_XHSTYLE_SIDE);
        CWnd* belowPicture = GetDlgItem(IDC_XHSTYLE_BELOW);
        besideSide = Beside(sidePicture);
        besideBelow = Beside(belowPicture);
        sidePicture->GetClientRect(&pictureClient);
        HBITMAP sideBitmap = static_cast<CStatic*>(sidePicture)->GetBitmap();
        HBITMAP belowBitmap = static_cast<CStatic*>(belowPicture)->GetBitmap();
        // Without a bitmap the structure stays zeroed, and the size comparison in
        // PicturesFillTheirControls then fails.
        if (sideBitmap) GetObjectW(sideBitmap, sizeof(side), &side);
        if (belowBitmap) GetObjectW(belowBitmap, sizeof(below), &below);
        picturesDiffer = sideBitmap && belowBitmap && Differ(sideBitmap, belowBitmap, side.bmWidth, side.bmHeight);
        // Repaints only after the first pair of colours is taken, so the second pair shows whether
        // OnPaint restores the frames and the first shows what the clicks drew.
        paintWindowTree(m_hWnd);
        repaintedSide = Beside(sidePicture);
        repaintedBelow = Beside(belowPicture);
    }
    // Both inked, and not alike.
    static bool Differ(HBITMAP a, HBITMAP b, int width, int height) {
        // Two memory DCs, because a bitmap can be selected into only one DC at a time and both are
        // read side by side.
        CDC first, second;
        first.CreateCompatibleDC(nullptr);
        second.CreateCompatibleDC(nullptr);
        HGDIOBJ oldFirst = first.SelectObject(static_cast<HGDIOBJ>(a));
        HGDIOBJ oldSecond = second.SelectObject(static_cast<HGDIOBJ>(b));
        int differing = 0, inked = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const COLORREF p = first.GetPixel(x, y), q = second.GetPixel(x, y);
                // The comparisons add 0 or 1 for each pixel. One differing pixel is enough to tell
                // the pictures apart, but a first picture that is white throughout fails, so a
                // blank one does not count as drawn.
                differing += p != q;
                inked += p != RGB(255, 255, 255);
            }
        // The bitmaps are still shown by the dialog's controls, so they are taken out of the
        // memory DCs before those are destroyed.
        first.SelectObject(oldFirst);
        second.SelectObject(oldSecond);
        return differing > 0 && inked > 0;
    }
};

class XHStyleDialogTest : public AnnocoreModuleTest {
protected:
    // The module's pictures are those of the install copy (the test program stands for
    // the module file).
    INT_PTR Run(CDLGXHStyle_RB& dialog, std::vector<InputEntry> actions) {
        // The clicks are queued before DoModal, which does not return until one of them closes the
        // dialog.
        for (const InputEntry& a : actions) answer({a});
        setBitmapResourceFolder(AnnocoreResourceModule(), (support() / "res" / "annocore").wstring());
        // A scoped override: the module's resources are in force until DoModal has returned and
        // the function ends.
        CAcModuleResourceOverride resources(AnnocoreResourceModule());
        return dialog.DoModal();
    }
    static InputEntry Click(const wchar_t* control) { return InputEntry::makeDialogAction(L"click", control); }
};

TEST_F(XHStyleDialogTest, PicturesChooseTheStyleAndTheChosenOneIsFramedRed) {
    // Control 385 is the side picture and 386 the one below. Each row gives the style set
    // beforehand, the clicks, and then the result, style and frame colours expected. The cancelled
    // row expects 5, as a click changes the style at once.
    struct Case {
        const char* what;
        int start;
        std::vector<InputEntry> actions;
        INT_PTR result;
        int style;
        COLORREF side, below;
    } cases[] = {
        {"style 5 clicked", 6, {Click(L"386"), Click(L"IDOK")}, IDOK, 5, kBlack, kRed},
        {"back to style 6", 5, {Click(L"386"), Click(L"385"), Click(L"IDOK")}, IDOK, 6, kRed, kBlack},
        {"style 5 offered", 5, {Click(L"IDOK")}, IDOK, 5, kBlack, kRed},
        {"neither 5 nor 6: the first picture framed, the value kept", 3, {Click(L"IDOK")}, IDOK, 3, kRed, kBlack},
        {"cancelled", 6, {Click(L"386"), Click(L"IDCANCEL")}, IDCANCEL, 5, kBlack, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new dialog for each case, so that no style or noted colour carries over from the one
        // before.
        WatchedStyleDialog dialog;
        dialog.m_style = c.start;
        // The assertion leaves the test on a wrong result, since the colours below mean something
        // only after a run that ended as planned.
        ASSERT_EQ(Run(dialog, c.actions), c.result);
        EXPECT_EQ(dialog.m_style, c.style);
        EXPECT_EQ(dialog.besideSide, c.side);
        EXPECT_EQ(dialog.besideBelow, c.below);
        EXPECT_EQ(dialog.repaintedSide, c.side) << "painting the dialog draws the frames again";
        EXPECT_EQ(dialog.repaintedBelow, c.below);
    }
}

TEST_F(XHStyleDialogTest, PicturesFillTheirControls) {
    WatchedStyleDialog dialog;
    ASSERT_EQ(Run(dialog, {Click(L"IDOK")}), IDOK);
    // The bitmap must match the client area exactly, with neither a gap nor a cut edge; the second
    // picture is then held to the size of the first.
    EXPECT_EQ(dialog.side.bmWidth, dialog.pictureClient.Width());
    EXPECT_EQ(dialog.side.bmHeight, dialog.pictureClient.Height());
    EXPECT_EQ(dialog.below.bmWidth, dialog.side.bmWidth);
    EXPECT_EQ(dialog.below.bmHeight, dialog.side.bmHeight);
    EXPECT_TRUE(dialog.picturesDiffer) << "two drawn pictures, one for each style";
}

}  // namespace
