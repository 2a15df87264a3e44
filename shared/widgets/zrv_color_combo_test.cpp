// The colour combo in a dialog: the items FillColors makes and selects, indexes set
// from outside, the colour dialog behind "其它" (a standard colour, another index, a
// cancel), the swatches its items paint, and the refused string operations.
#include "widgets/zrv_color_combo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/input_queue.h"
#include "ed/document.h"
#include "mfc/cdc.h"
#include "mfc/cdialog.h"
#include "mfc/ddx.h"
#include "mfc/dialog_actions.h"
#include "mfc/dialog_template.h"
#include "mfc/win_styles.h"
#include "mfc/window_painter.h"
#include "widgets/test_resources.h"

namespace {

enum { IDD_COLOURS = 9403, IDC_COLOUR = 1301 };
const DialogTemplate kColours = {
    L"颜色", 120, 40, L"宋体", 9, 0,
    {{IDC_COLOUR, DialogControlKind::ComboBox, L"", 7, 7, 80, 120, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS},
     {IDOK, DialogControlKind::DefPushButton, L"确定", 7, 22, 40, 14}}};
DialogTemplateRegistration registerColours(IDD_COLOURS, kColours);

class ColourDialog : public CDialog {
public:
    explicit ColourDialog(int start) : CDialog(IDD_COLOURS), m_start(start) {}
    CZrvColorCombo combo;

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_COLOUR, combo); }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        combo.FillColors(m_start);
        return TRUE;
    }

private:
    int m_start;
};

class ColourComboTest : public ::testing::Test {
protected:
    void SetUp() override {
        acDocManager->createDocument(L"colours.dwg");
        currentInputQueue().clear();
    }
    void TearDown() override {
        currentInputQueue().clear();
        acDocManager->destroyAllDocuments();
    }
    static std::vector<std::wstring> Captions(CComboBox& combo) {
        std::vector<std::wstring> out;
        for (int i = 0; i < combo.GetCount(); ++i) {
            CString text;
            combo.GetLBText(i, text);
            out.emplace_back(text.GetString());
        }
        return out;
    }
    static std::wstring Selected(CComboBox& combo) {
        CString text;
        if (combo.GetCurSel() >= 0) combo.GetLBText(combo.GetCurSel(), text);
        return text.GetString();
    }
    // Paints the item into a white picture and answers the colour in the swatch's middle.
    static COLORREF Swatch(CZrvColorCombo& combo, int item) {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap picture;
        picture.CreateCompatibleBitmap(&dc, 120, 17);
        CBitmap* old = dc.SelectObject(&picture);
        dc.FillSolidRect(0, 0, 120, 17, RGB(255, 255, 255));
        DRAWITEMSTRUCT draw;
        draw.CtlType = ODT_COMBOBOX;
        draw.itemID = static_cast<UINT>(item);
        draw.itemAction = ODA_DRAWENTIRE;
        draw.itemState = 0;
        draw.hDC = dc.GetSafeHdc();
        draw.rcItem = CRect(0, 0, 120, 17);
        draw.itemData = combo.GetItemData(item);
        combo.DrawItem(&draw);
        // x = left + 2, y = top + 17 / 2 - 9 / 2 = 4; the swatch is 14 x 8.
        COLORREF c = dc.GetPixel(2 + 7, 4 + 4);
        dc.SelectObject(old);
        return c;
    }
    PartlistTestResources resources;
};

const std::vector<std::wstring> kStandardItems = {L"随块", L"红色", L"黄色", L"绿色", L"青色",
                                                  L"蓝色", L"品红", L"白色", L"随层"};

std::vector<std::wstring> ItemsWithOther(const wchar_t* other) {
    std::vector<std::wstring> items = kStandardItems;
    items.emplace_back(other);
    return items;
}

TEST_F(ColourComboTest, FillColorsSelectsTheItemOfTheIndex) {
    struct Case {
        int index;
        const wchar_t* other;
        const wchar_t* selected;
    } cases[] = {
        {256, L"其它", L"随层"}, {20, L"其它:20", L"其它:20"}, {3, L"其它", L"绿色"},
        {0, L"其它", L"随块"},   {-1, L"其它", L""},           {255, L"其它:255", L"其它:255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        ColourDialog dialog(c.index);
        ASSERT_TRUE(dialog.Create(IDD_COLOURS));
        EXPECT_EQ(Captions(dialog.combo), ItemsWithOther(c.other));
        EXPECT_EQ(Selected(dialog.combo), c.selected);
        EXPECT_EQ(dialog.combo.GetColorIndex(), c.index);
        EXPECT_EQ(dialog.combo.GetItemHeight(0), 9 + 6) << "the bitmaps' height plus 6";
        MEASUREITEMSTRUCT measure;
        dialog.combo.MeasureItem(&measure);
        EXPECT_EQ(measure.itemWidth, 15u + 2);
        EXPECT_EQ(measure.itemHeight, 9u + 2);
        dialog.DestroyWindow();
    }
}

TEST_F(ColourComboTest, SetColorIndexShowsTheIndexAndIgnoresOthers) {
    ColourDialog dialog(1);
    ASSERT_TRUE(dialog.Create(IDD_COLOURS));
    CZrvColorCombo& combo = dialog.combo;
    for (int ignored : {300, -1, 257}) {
        combo.SetColorIndex(ignored);
        EXPECT_EQ(combo.GetColorIndex(), 1) << ignored;
        EXPECT_EQ(Selected(combo), L"红色") << ignored;
    }
    combo.SetColorIndex(30);
    EXPECT_EQ(Captions(combo), ItemsWithOther(L"其它:30"));
    EXPECT_EQ(combo.GetCurSel(), 9);
    combo.SetColorIndex(45);
    EXPECT_EQ(Captions(combo), ItemsWithOther(L"其它:45")) << "item 9 replaced, not added";
    combo.SetColorIndex(256);
    EXPECT_EQ(Selected(combo), L"随层");
    EXPECT_EQ(combo.GetColorIndex(), 256);
    combo.SetColorIndex(0);
    EXPECT_EQ(Selected(combo), L"随块");

    // The plain string operations change nothing.
    EXPECT_EQ(combo.AddString(L"x"), CB_ERR);
    EXPECT_EQ(combo.InsertString(0, L"x"), CB_ERR);
    EXPECT_EQ(combo.DeleteString(0), CB_ERR);
    EXPECT_EQ(combo.GetCount(), 10);
    dialog.DestroyWindow();
}

TEST_F(ColourComboTest, OtherAsksTheColourDialog) {
    struct Case {
        const char* what;
        int start;
        InputEntry answer;
        int stored;
        const wchar_t* selected;
        const wchar_t* other;
    } cases[] = {
        {"red picked", 256, InputEntry::makeNumber(1), 1, L"红色", L"其它"},
        {"another index", 2, InputEntry::makeNumber(30), 30, L"其它:30", L"其它:30"},
        {"ByLayer picked", 5, InputEntry::makeNumber(256), 256, L"随层", L"其它"},
        {"cancelled at ByLayer", 256, InputEntry::makeCancel(), 256, L"随层", L"其它"},
        {"cancelled at another index", 40, InputEntry::makeCancel(), 40, L"其它:40", L"其它:40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ColourDialog dialog(c.start);
        ASSERT_TRUE(dialog.Create(IDD_COLOURS));
        dialog.ShowWindow(SW_SHOW);
        currentInputQueue().push(InputEntry::makeDialogAction(L"select", std::to_wstring(IDC_COLOUR), L"#9"));
        currentInputQueue().push(c.answer);
        runDialogActions(&dialog, FALSE);
        EXPECT_EQ(dialog.combo.GetColorIndex(), c.stored);
        EXPECT_EQ(Selected(dialog.combo), c.selected);
        EXPECT_EQ(Captions(dialog.combo).back(), c.other);
        EXPECT_EQ(currentInputQueue().size(), 0u);
        dialog.DestroyWindow();
    }

    // A plain item stores its own number; ByLayer stores 256.
    ColourDialog dialog(30);
    ASSERT_TRUE(dialog.Create(IDD_COLOURS));
    dialog.ShowWindow(SW_SHOW);
    currentInputQueue().push(InputEntry::makeDialogAction(L"select", std::to_wstring(IDC_COLOUR), L"青色"));
    runDialogActions(&dialog, FALSE);
    EXPECT_EQ(dialog.combo.GetColorIndex(), 4);
    currentInputQueue().push(InputEntry::makeDialogAction(L"select", std::to_wstring(IDC_COLOUR), L"随层"));
    runDialogActions(&dialog, FALSE);
    EXPECT_EQ(dialog.combo.GetColorIndex(), 256);
    dialog.DestroyWindow();
}

TEST_F(ColourComboTest, SwatchesPaintTheColourOfTheirIndex) {
    ColourDialog dialog(30);
    ASSERT_TRUE(dialog.Create(IDD_COLOURS));
    CZrvColorCombo& combo = dialog.combo;
    constexpr COLORREF kGrey = RGB(0x80, 0x80, 0x80);
    EXPECT_EQ(Swatch(combo, 9), RGB(255, 128, 0)) << "index 30: orange";
    EXPECT_EQ(Swatch(combo, 0), kGrey) << "ByBlock";
    EXPECT_EQ(Swatch(combo, 8), kGrey) << "ByLayer";
    EXPECT_EQ(Swatch(combo, 1), RGB(255, 0, 0));
    EXPECT_EQ(Swatch(combo, 5), RGB(0, 0, 255));
    std::string path = ::testing::TempDir() + "/colour_combo.png";
    EXPECT_TRUE(renderWindowToPng(dialog.m_hWnd, path));
    combo.SetColorIndex(255);
    EXPECT_EQ(Swatch(combo, 9), kGrey);
    combo.SetColorIndex(8);
    EXPECT_EQ(Swatch(combo, 9), RGB(128, 128, 128)) << "the palette's own value of 8";
    combo.SetColorIndex(250);
    EXPECT_EQ(Swatch(combo, 9), RGB(0x33, 0x33, 0x33));
    dialog.DestroyWindow();
}

TEST_F(ColourComboTest, AComboNeverFilledIsDestroyedCleanly) {
    auto* unused = new CZrvColorCombo;
    EXPECT_EQ(unused->GetColorIndex(), 0);
    delete unused;
}

}  // namespace
