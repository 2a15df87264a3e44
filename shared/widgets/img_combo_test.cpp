// The image combo and the bitmap helpers: items from captions and bitmap ids, the
// selection kept only in range, items painted with their bitmap beside the caption or
// centred without one, a disabled combo painted without highlight; bitmaps copied to a
// point or centred, and a missing bitmap drawing nothing.
#include "widgets/img_combo.h"

#include <gtest/gtest.h>

#include "mfc/cdc.h"
#include "mfc/cdialog.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/win_styles.h"
#include "widgets/bitmap_drawing.h"
#include "widgets/test_resources.h"
#include "win/system_metrics.h"

namespace {

enum { IDD_PATTERNS = 9404, IDC_PATTERN = 1401, IDC_PICTURE = 1402 };
const DialogTemplate kPatterns = {
    L"线型", 160, 60, L"宋体", 9, 0,
    {{IDC_PATTERN, DialogControlKind::ComboBox, L"", 7, 7, 120, 80, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS},
     {IDC_PICTURE, DialogControlKind::LText, L"", 7, 30, 40, 12}}};
DialogTemplateRegistration registerPatterns(IDD_PATTERNS, kPatterns);

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

class PatternDialog : public CDialog {
public:
    PatternDialog() : CDialog(IDD_PATTERNS) {}
    CImgCombo combo;

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_PATTERN, combo); }
};

// A white picture to paint items and bitmaps into.
class Canvas {
public:
    Canvas(int width, int height) {
        dc.CreateCompatibleDC(nullptr);
        picture.CreateCompatibleBitmap(&dc, width, height);
        old = dc.SelectObject(&picture);
        dc.FillSolidRect(0, 0, width, height, kWhite);
    }
    ~Canvas() { dc.SelectObject(old); }
    // The columns holding a black pixel: the first and the last (-1 when none).
    std::pair<int, int> InkColumns(int width, int height) {
        int first = -1, last = -1;
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                if (dc.GetPixel(x, y) == kBlack) {
                    if (first < 0) first = x;
                    last = x;
                }
        return {first, last};
    }
    CDC dc;
    CBitmap picture;
    CBitmap* old = nullptr;
};

class ImgComboTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dialog.Create(IDD_PATTERNS)); }
    void TearDown() override { dialog.DestroyWindow(); }
    void Fill(int selected, std::initializer_list<const wchar_t*> captions, std::initializer_list<UINT> ids) {
        CStringArray texts;
        for (const wchar_t* c : captions) texts.Add(c);
        CUIntArray bitmapIds;
        for (UINT id : ids) bitmapIds.Add(id);
        dialog.combo.SetItems(selected, texts, bitmapIds);
    }
    static DRAWITEMSTRUCT Item(CImgCombo& combo, Canvas& canvas, int item, UINT state, const CRect& rect) {
        DRAWITEMSTRUCT draw;
        draw.CtlType = ODT_COMBOBOX;
        draw.itemID = static_cast<UINT>(item);
        draw.itemAction = ODA_DRAWENTIRE;
        draw.itemState = state;
        draw.hDC = canvas.dc.GetSafeHdc();
        draw.rcItem = rect;
        draw.itemData = combo.GetItemData(item);
        return draw;
    }
    PartlistTestResources resources;
    PatternDialog dialog;
};

TEST_F(ImgComboTest, ItemsComeInPairsAndTheSelectionStaysInRange) {
    Fill(1, {L"下滑线", L"点画线", L"第三个"}, {203, 204});
    ASSERT_EQ(dialog.combo.GetCount(), 2) << "as many items as the shorter list";
    CString text;
    dialog.combo.GetLBText(1, text);
    EXPECT_EQ(text, L"点画线");
    EXPECT_EQ(dialog.combo.GetCurSel(), 1);
    EXPECT_EQ(dialog.combo.GetItemHeight(0), 9 + 6);

    Fill(2, {L"下滑线", L"点画线"}, {203, 204});
    EXPECT_EQ(dialog.combo.GetCount(), 2) << "the old items are gone";
    EXPECT_EQ(dialog.combo.GetCurSel(), -1) << "an index equal to the count selects nothing";
    EXPECT_EQ(dialog.combo.GetSelectedItem(), -1);

    EXPECT_EQ(dialog.combo.AddString(L"x"), CB_ERR);
    EXPECT_EQ(dialog.combo.InsertString(0, L"x"), CB_ERR);
    EXPECT_EQ(dialog.combo.DeleteString(0), CB_ERR);
    EXPECT_EQ(dialog.combo.GetCount(), 2);
}

TEST_F(ImgComboTest, ItemsPaintTheirBitmapBesideTheCaptionOrCentred) {
    Fill(0, {L"下滑线"}, {203});
    auto* alone = new CBitmap;
    ASSERT_TRUE(alone->LoadBitmap(204));
    dialog.combo.AddItem(alone, nullptr);
    const CRect rect(0, 0, 120, 15);

    Canvas withCaption(120, 15);
    DRAWITEMSTRUCT draw = Item(dialog.combo, withCaption, 0, 0, rect);
    dialog.combo.DrawItem(&draw);
    EXPECT_EQ(withCaption.dc.GetPixel(2 + 10, 3 + 7), kBlack) << "the underline of bitmap 203 at (2, 3)";
    EXPECT_EQ(withCaption.dc.GetPixel(1, 1), GetSysColor(COLOR_WINDOW));

    Canvas centred(120, 15);
    draw = Item(dialog.combo, centred, 1, 0, rect);
    dialog.combo.DrawItem(&draw);
    auto [first, last] = centred.InkColumns(120, 15);
    EXPECT_EQ(first, 60 - 24 + 1) << "the 48-pixel bitmap centred: its dashes start a pixel in";
    EXPECT_LE(last, 60 + 24);

    Canvas selected(120, 15);
    draw = Item(dialog.combo, selected, 0, ODS_SELECTED, rect);
    dialog.combo.DrawItem(&draw);
    EXPECT_EQ(selected.dc.GetPixel(100, 1), GetSysColor(COLOR_HIGHLIGHT));

    dialog.combo.EnableWindow(FALSE);
    Canvas disabled(120, 15);
    draw = Item(dialog.combo, disabled, 0, ODS_SELECTED, rect);
    dialog.combo.DrawItem(&draw);
    EXPECT_EQ(disabled.dc.GetPixel(100, 1), kWhite) << "no highlight, no background";
    EXPECT_EQ(disabled.dc.GetPixel(2 + 10, 3 + 7), kBlack) << "the bitmap still drawn";
}

TEST_F(ImgComboTest, BitmapHelpersCopyOrCentreAndSkipMissingBitmaps) {
    CBitmap pattern;
    ASSERT_TRUE(pattern.LoadBitmap(203));
    Canvas canvas(100, 30);
    DrawBitmapAt(&pattern, &canvas.dc, CPoint(10, 5));
    EXPECT_EQ(canvas.InkColumns(100, 30).first, 12);
    Canvas centred(100, 30);
    DrawBitmapCentered(&pattern, &centred.dc, CRect(0, 0, 100, 30));
    EXPECT_EQ(centred.InkColumns(100, 30).first, 50 - 24 + 2);

    Canvas untouched(100, 30);
    CBitmap empty;
    DrawBitmapAt(&empty, &untouched.dc, 0, 0);
    DrawBitmapAt(nullptr, &untouched.dc, 0, 0);
    DrawBitmapCentered(&empty, &untouched.dc, CRect(0, 0, 100, 30));
    EXPECT_EQ(untouched.InkColumns(100, 30).first, -1);

    // Dialog items: a missing control is skipped; a frame and a bitmap reach the control.
    PaintDlgItemBitmap(&dialog, 9999, 203);
    FrameDlgItem(&dialog, 9999, RGB(255, 0, 0));
    PaintDlgItemBitmap(&dialog, IDC_PICTURE, 203);
    CWnd* picture = dialog.GetDlgItem(IDC_PICTURE);
    CClientDC dc(picture);
    EXPECT_EQ(dc.GetPixel(10, 7), kBlack) << "the bitmap's underline darkens the face";
    EXPECT_EQ(dc.GetPixel(10, 1), GetSysColor(COLOR_BTNFACE));
}

}  // namespace
