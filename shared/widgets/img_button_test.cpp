// The image button: the control becomes owner-drawn, and its painting places image and
// caption as the layout settings say (pressed one pixel right and down), draws the
// caption in the hover colour while the mouse is over it and leaves a focus-only request
// unpainted.
#include "widgets/img_button.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

#include "mfc/cdc.h"
#include "mfc/cdialog.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "widgets/image_button_setup.h"
#include "widgets/test_resources.h"
#include "win/system_metrics.h"

namespace {

enum { IDD_BUTTONS = 9402 };
const DialogTemplate kButtons = {L"按钮", 120, 40, L"宋体", 9, 0,
                                 {{IDOK, DialogControlKind::PushButton, L"确定", 10, 10, 60, 14}}};
DialogTemplateRegistration registerButtons(IDD_BUTTONS, kButtons);

constexpr COLORREF kRed = RGB(255, 0, 0);

// A 16 x 16 red icon file.
std::string RedIconFile() {
    std::string path = ::testing::TempDir() + "/img_button_red.png";
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    return path;
}

class ButtonDialog : public CDialog {
public:
    ButtonDialog() : CDialog(IDD_BUTTONS) {}
    CImgButton ok;

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDOK, ok); }
};

class ImgButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dlg.Create(IDD_BUTTONS));
        dlg.ok.GetClientRect(&client);
    }
    void TearDown() override { dlg.DestroyWindow(); }

    // Paints the button into a fresh white picture of its size.
    void Paint(UINT state = 0, UINT action = ODA_DRAWENTIRE) {
        memory.DeleteDC();
        memory.CreateCompatibleDC(nullptr);
        picture.DeleteObject();
        picture.CreateCompatibleBitmap(&memory, client.Width(), client.Height());
        memory.SelectObject(&picture);
        memory.FillSolidRect(&client, RGB(255, 255, 255));
        memory.SelectObject(dlg.GetFont());
        DRAWITEMSTRUCT item;
        item.itemAction = action;
        item.itemState = state;
        item.hDC = memory.GetSafeHdc();
        item.rcItem = client;
        item.hwndItem = dlg.ok.m_hWnd;
        dlg.ok.DrawItem(&item);
    }
    // The first column, from the left, holding a pixel of the colour (-1: none).
    int FirstColumnWith(COLORREF colour, int from = 0) {
        for (int x = from; x < client.Width(); ++x)
            for (int y = 0; y < client.Height(); ++y)
                if (memory.GetPixel(x, y) == colour) return x;
        return -1;
    }
    // The columns from `from` on that hold dark caption ink: the first and the last.
    std::pair<int, int> Ink(int from) {
        int first = -1, last = -1;
        for (int x = from; x < client.Width() - 3; ++x)
            for (int y = 3; y < client.Height() - 3; ++y) {
                COLORREF c = memory.GetPixel(x, y);
                if (GetRValue(c) < 96 && GetGValue(c) < 96) {
                    if (first < 0) first = x;
                    last = x;
                }
            }
        return {first, last};
    }
    double InkCentre(int from = 0) {
        auto [first, last] = Ink(from);
        return (first + last) / 2.0;
    }

    ButtonDialog dlg;
    CRect client;
    CDC memory;
    CBitmap picture;
};

TEST_F(ImgButtonTest, BecomesOwnerDrawnAndCentresACaptionWithoutImage) {
    EXPECT_EQ(dlg.ok.GetButtonStyle() & 0xF, static_cast<UINT>(BS_OWNERDRAW));
    EXPECT_FALSE(dlg.ok.SetIconFromResource(9999, 16, 16)) << "no such icon";
    Paint();
    int left = Ink(0).first;
    EXPECT_NEAR(InkCentre(), client.Width() / 2.0, 2.0);
    Paint(ODS_SELECTED);
    EXPECT_EQ(Ink(0).first, left + 1) << "pressed: one pixel right";
    EXPECT_NE(memory.GetPixel(1, 1), RGB(255, 255, 255)) << "the push frame";
    Paint(0, ODA_FOCUS);
    EXPECT_EQ(memory.GetPixel(client.Width() / 2, client.Height() / 2), RGB(255, 255, 255)) << "focus only: nothing painted";
}

TEST_F(ImgButtonTest, ImageAtTheMarginAndCaptionCentredInTheRestAsTheDialogsSetIt) {
    ASSERT_TRUE(dlg.ok.SetIconFromFile(CString(RedIconFile().c_str()), 16, 16));
    EXPECT_EQ(dlg.ok.SetImageMargin(8), 4);
    EXPECT_EQ(dlg.ok.SetTextGap(-4), 8);
    dlg.ok.SetHoverTextColor(0xFF0000);
    Paint();
    EXPECT_EQ(FirstColumnWith(kRed), 8);
    int area = 8 + 16 - 4;
    EXPECT_NEAR(InkCentre(24), area + (client.Width() - area) / 2.0, 2.0) << "centred in the area after the gap";
    Paint(ODS_SELECTED);
    EXPECT_EQ(FirstColumnWith(kRed), 9) << "pressed: one pixel right";

    // The mouse over the button: the caption takes the hover colour until it leaves.
    dlg.ok.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(dlg.ok.IsHovering());
    Paint();
    EXPECT_EQ(dlg.ok.CurrentTextColor(), static_cast<COLORREF>(0xFF0000));
    EXPECT_NE(FirstColumnWith(0xFF0000), -1);
    dlg.ok.SendMessage(WM_MOUSELEAVE);
    Paint();
    EXPECT_EQ(dlg.ok.CurrentTextColor(), RGB(0, 0, 0));
}

TEST_F(ImgButtonTest, FlatButtonShowsItsFrameOnlyUnderTheMouse) {
    dlg.ok.SetFlat(TRUE);
    Paint();
    EXPECT_EQ(memory.GetPixel(1, 1), RGB(255, 255, 255));
    dlg.ok.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    Paint();
    EXPECT_NE(memory.GetPixel(1, 1), RGB(255, 255, 255));
}

TEST_F(ImgButtonTest, CornerMarkAndDefaultFrame) {
    constexpr COLORREF kMark = RGB(0, 0, 255);
    dlg.ok.SetCornerMark(kMark);
    dlg.ok.SetFlat(TRUE);
    dlg.ok.SetWindowText(L"");
    for (UINT state : {0u, static_cast<UINT>(ODS_SELECTED)}) {
        SCOPED_TRACE(state);
        Paint(state);
        const int at = 1 + (state ? 1 : 0);
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(memory.GetPixel(at, at + i), kMark) << "line " << i << " starts at the corner";
            EXPECT_EQ(memory.GetPixel(at + 6 - i, at + i), kMark) << "line " << i;
            EXPECT_NE(memory.GetPixel(at + 7 - i, at + i), kMark) << "line " << i << " ends before x0 + 7 - i";
        }
        EXPECT_NE(memory.GetPixel(at, at + 7), kMark) << "the eighth line is empty";
    }
    dlg.SendMessage(DM_SETDEFID, IDCANCEL);
    EXPECT_EQ(dlg.ok.SetDefault(TRUE), FALSE);
    EXPECT_EQ(LOWORD(dlg.SendMessage(DM_GETDEFID)), IDOK) << "the owner hears DM_SETDEFID";
    Paint();
    EXPECT_EQ(memory.GetPixel(0, client.Height() / 2), RGB(0, 0, 0)) << "the black default frame at the edge";
    EXPECT_EQ(memory.GetPixel(2, 2), kMark) << "the mark moves in by the frame";
    EXPECT_EQ(dlg.ok.SetDefault(FALSE), TRUE);
}

TEST_F(ImgButtonTest, TheModulesLayoutPutsAWideCaptionRightAfterTheIcon) {
    PartlistTestResources resources;
    SetUpImageButton(dlg.ok, IDI_PARTLIST_OK);
    dlg.ok.SetWindowText(L"确定确定确定确定");  // wider than the area after the icon
    Paint();
    const int area = 8 + 16 - 4;
    EXPECT_GE(Ink(area).first, area) << "the caption starts where its area starts";
    EXPECT_LE(Ink(area).first, area + 2);
    dlg.ok.SetWindowText(L"确定");
    Paint();
    EXPECT_NEAR(InkCentre(24), area + (client.Width() - area) / 2.0, 2.0);
}

TEST_F(ImgButtonTest, BitmapsMapTheMaskToTheFaceAndToWhiteWhenDisabled) {
    PartlistTestResources resources;
    // Bitmap 247: a white swatch in a black frame; white is the mask colour.
    ASSERT_TRUE(dlg.ok.SetBitmaps(247, 15, 9, RGB(255, 255, 255)));
    dlg.ok.SetWindowText(L"");
    dlg.ok.SetFlat(TRUE);  // no frame under the picture
    Paint();
    const int x = (client.Width() - 15) / 2 + 7, y = (client.Height() - 9) / 2 + 4;
    EXPECT_EQ(memory.GetPixel(x, y), GetSysColor(COLOR_BTNFACE));
    Paint(ODS_DISABLED);
    EXPECT_EQ(memory.GetPixel(x, y), RGB(255, 255, 255)) << "the disabled copy, white for the mask";
    EXPECT_FALSE(dlg.ok.SetBitmaps(9999, 15, 9));
}

TEST_F(ImgButtonTest, TooltipKeepsOneToolAndSeesTheButtonsMessages) {
    dlg.ok.SetTooltipText(L"");
    EXPECT_EQ(dlg.ok.TooltipWindow(), nullptr) << "an empty text makes no tooltip";
    dlg.ok.SetTooltipText(L"导入表头");
    dlg.ok.SetTooltipText(L"移除表头");
    CToolTipCtrl* tip = static_cast<CToolTipCtrl*>(CWnd::FromHandle(dlg.ok.TooltipWindow()));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetToolCount(), 1);
    CString text;
    tip->GetText(text, &dlg.ok, 1);
    EXPECT_EQ(text, L"移除表头");
    EXPECT_TRUE(toolTipIsActive(tip->m_hWnd));
    dlg.ok.ActivateTooltip(FALSE);
    EXPECT_FALSE(toolTipIsActive(tip->m_hWnd));

    // A double-click is a second click; the tooltip sees each message.
    MSG doubleClick{dlg.ok.m_hWnd, WM_LBUTTONDBLCLK, 0, 0};
    dlg.ok.PreTranslateMessage(&doubleClick);
    EXPECT_EQ(doubleClick.message, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(toolTipRelayedMessages(tip->m_hWnd), (std::vector<UINT>{WM_LBUTTONDBLCLK}));
}

}  // namespace
