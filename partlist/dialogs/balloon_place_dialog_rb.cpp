// The RB placement dialog: four fixed classes lead the list ("<标准>", "标准件", "借用件",
// "外购件" at 0..3), the class chosen sets the style of these parts (standard and bought
// parts style 5 with their labels, borrowed parts style 2 with the double circle), and
// check box 384 asks for the class name on balloons of the other classes.
#include "draftlib/profile_settings.h"
#include "mfc/win_styles.h"
#include "partlist/balloons/balloon_settings.h"
#include "partlist/dialogs/balloon_place_dialog.h"
#include "partlist/model/balloon_record.h"

namespace {

constexpr int kBorrowedEntry = 2;
constexpr int kBoughtEntry = 3;

}  // namespace

CDLGDimXH_RB::CDLGDimXH_RB(CWnd* parent) : CDLGDimXH(parent, IDD_DLG_DIMXH_RB, true) {}

void CDLGDimXH_RB::InitClassAndNumber() {
    CDLGDimXH::InitClassAndNumber();
    const bool restyling = m_iMode == 3 && !m_balloonIds.isEmpty();
    CKVDoRev first;
    if (restyling && first.LoadFromId(m_balloonIds[0]) == RTNORM) {
        if (m_iStyle == 6 || m_iStyle == 8) m_iStyle = 5;
        m_bShowClass = first.sFlag.Left(1) == L"1" ? 1 : 0;
    } else if (!restyling) {
        CString flag;
        m_bShowClass = ReadProfileString(m_sIniFile, L"DimDoRev", L"sFlag", flag) == 0 && flag == L"1" ? 1 : 0;
    }
    if (m_iStyle == 5) {
        m_iNoClass = -1;
        m_iClass = 0;
        NumberClass(m_sClassName);
        const int found = FindClassName(m_sClassName);
        if (found >= 0 && found < m_tableNames.GetSize()) m_sTableName = m_tableNames[found];
    } else {
        const int chosen = m_comboClasses.GetCurSel();
        if (chosen >= 0) m_comboClasses.GetLBText(chosen, m_sClassName);
        if (chosen >= 0 && chosen < m_tableNames.GetSize()) m_sTableName = m_tableNames[chosen];
        m_iNoClass = m_sClassName == L"<标准>" ? 0 : -1;
        m_iClass = m_iNoClass == 0 ? -1 : 0;
        NumberClass(m_sClassName);
        Enable(IDC_XH_CLASSES, m_iClass == 0);
    }
    ShowMembers();
    if (m_sClassName.CompareNoCase(L"借用件") == 0) m_iStyle = 2;
    MarkStylePicture();
}

void CDLGDimXH_RB::ApplyClassCheckRule() {
    const bool other = m_comboClasses.GetCurSel() >= 4;
    Show(IDC_XH_SHOW_CLASS, other);
    m_bShowClass = other ? 1 : 0;
    ShowMembers();
}

void CDLGDimXH_RB::RefreshControls() {
    CDLGDimXH::RefreshControls();
    const bool picked = !m_balloonIds.isEmpty();
    if (m_iStyle == 5) {
        Show(IDC_XH_NUMBER_LABEL, true);
        Caption(IDC_XH_NUMBER_LABEL, L"");
        Show(IDC_XH_TYPE5T, false);
        Show(IDC_XH_EXAMPLE, false);
        Caption(IDC_XH_NO_CLASS, L"不指定分类");
        Caption(IDC_XH_CLASS, L"指定分类");
        for (UINT id : {IDC_XH_NEW_CLASS, IDC_XH_DELETE_CLASS, IDC_XH_CLASSES}) Show(id, true);
        if (!picked) {
            Show(IDC_XH_SHOW_CLASS, false);
            Enable(IDC_XH_NO_CLASS, false);
        }
    } else {
        Enable(IDC_XH_NO_CLASS, true);
        Enable(IDC_XH_CLASSES, m_iClass == 0);
        ApplyClassCheckRule();
    }
    if (!picked) {
        if (m_iNumber < m_iNextNumber) {
            m_comboCount.SetCurSel(0);
            Enable(IDC_XH_COUNT, false);
        } else {
            Enable(IDC_XH_COUNT, true);
        }
    }
}

void CDLGDimXH_RB::ShowBorrowedPicture() {
    const bool borrowed = m_comboClasses.GetCurSel() == kBorrowedEntry;
    if (borrowed)
        DrawBitmapInControl(IDC_XH_STYLE2, m_bLine ? IDB_XH_BORROWED : IDB_XH_BORROWED_NO_LEADER);
    else
        DrawBitmapInControl(IDC_XH_STYLE2, m_bLine ? IDB_XH_CIRCLE : IDB_XH_CIRCLE_NO_LEADER);
    DrawBitmapInControl(IDC_XH_STYLE3, m_bLine ? IDB_XH_ELLIPSE : IDB_XH_ELLIPSE_NO_LEADER);
}

void CDLGDimXH_RB::ShowStandardPartPicture() {
    DrawBitmapInControl(IDC_XH_STYLE5,
                        m_comboClasses.GetCurSel() == kBoughtEntry ? IDB_XH_BOUGHT_PART : IDB_XH_STANDARD_PART);
}

void CDLGDimXH_RB::SelectClassFromCombo() {
    CDLGDimXH::SelectClassFromCombo();
    const int chosen = m_comboClasses.GetCurSel();
    CString text;
    if (chosen >= 0) m_comboClasses.GetLBText(chosen, text);
    if (text.CompareNoCase(L"标准件") == 0 || text.CompareNoCase(L"外购件") == 0) {
        SetStyle(5);
        ShowStandardPartPicture();
    } else if (text.CompareNoCase(L"借用件") == 0) {
        SetStyle(2);
        ShowBorrowedPicture();
    } else {
        ShowBorrowedPicture();
        if (m_iStyle == 5) SetStyle(2);
    }
    ApplyClassCheckRule();
    ShowMembers();
}

void CDLGDimXH_RB::OnNoClass() {
    CDLGDimXH::OnNoClass();
    DrawBitmapInControl(IDC_XH_STYLE5, IDB_XH_STANDARD_PART);
}

void CDLGDimXH_RB::OnClass() {
    TakeControls();
    m_iNoClass = -1;
    m_iClass = 0;
    Enable(IDC_XH_CLASSES, true);
    ShowMembers();
    SelectClassFromCombo();
}

void CDLGDimXH_RB::OnStyle5() {
    TakeControls();
    SetStyle(5);
    if (m_comboClasses.GetCurSel() == kBoughtEntry) return;
    m_comboClasses.SetCurSel(1);
    m_iNoClass = -1;
    m_iClass = 0;
    Enable(IDC_XH_CLASSES, true);
    ShowMembers();
    SelectClassFromCombo();
}

void CDLGDimXH_RB::OnStyle2() {
    TakeControls();
    if (m_iStyle != 2) {
        SetStyle(2);
        return;
    }
    m_bLine = m_bLine ? 0 : 1;
    ShowMembers();
    if (m_comboClasses.GetCurSel() != kBorrowedEntry) ShowStandardPartPicture();
    ShowBorrowedPicture();
}

void CDLGDimXH_RB::OnLeaderClicked() {
    TakeControls();
    ShowBorrowedPicture();
}

void CDLGDimXH_RB::PaintPictures() {
    MarkStylePicture();
    ShowArrangementPreview();
    ShowBorrowedPicture();
    ShowStandardPartPicture();
}

void CDLGDimXH_RB::OnType5TChanged() {
    if (!Exchanging()) TakeControls();
}
