// The two pages of the accuracy grades dialog, child dialogs inside its tab control. Each
// reads its section of trev.cfg when it starts and writes it only from CollectAndSave,
// that is when OK is pressed on its tab.
//   CDlgJd2001 (229) GB/T 10095.1(2)-2008: face widths and deviation letters of both gears,
//     the backlash class, and the grade of each of the twelve tolerance rows per gear in a
//     grid, with "统一等级" setting one grade for all rows (section Jd2001).
//   CDlgJd1988 (5012) GB/T 10095-1988: per gear the grades of tolerance groups I, II and
//     III, the deviation letters, the face width and the K value, and the backlash class
//     (section Jddj_1988).
#pragma once

#include <initializer_list>

#include "cogsheet/controls/num_edit.h"
#include "cogsheet/involute/accuracy_state.h"
#include "mfc/cdialog.h"
#include "mfc/controls.h"
#include "mfc/grid_ctrl.h"
#include "mfc/message_map.h"

enum AccuracyPageResource : unsigned {
    IDD_JD2001 = 229,
    IDD_JD1988 = 5012,
    IDC_JD_WIDTH1 = 1002,
    IDC_JD_WIDTH2 = 1001,
    IDC_JD_UPDEV1 = 1273,
    IDC_JD_LOWDEV1 = 1274,
    IDC_JD_UPDEV2 = 1264,
    IDC_JD_LOWDEV2 = 1265,
    IDC_JD_COPY = 243,
    IDC_JD2001_GEAR1_FRAME = 5021,
    IDC_JD2001_BACKLASH = 1173,
    IDC_JD2001_UNIFORM = 5022,
    IDC_JD2001_UNIFORM_GRADE = 1174,
    IDC_JD2001_GRID = 5555,
    IDC_JD1988_GEAR1_GROUP1 = 1260,
    IDC_JD1988_GEAR1_GROUP2 = 1261,
    IDC_JD1988_GEAR1_GROUP3 = 1262,
    IDC_JD1988_GEAR2_GROUP1 = 1270,
    IDC_JD1988_GEAR2_GROUP2 = 1271,
    IDC_JD1988_GEAR2_GROUP3 = 1272,
    IDC_JD1988_K1 = 1095,
    IDC_JD1988_K2 = 1096,
    IDC_JD1988_KRANGE1 = 1213,
    IDC_JD1988_KRANGE2 = 1214,
    IDC_JD1988_BACKLASH = 1174,
};

class CDlgJd2001 : public CDialog {
public:
    explicit CDlgJd2001(CWnd* parent = nullptr) : CDialog(IDD_JD2001, parent) {}
    ~CDlgJd2001() override;

    // Takes the page's values into the module-wide 2008 state, checks them (a message and
    // 0 at the first empty width or letter) and writes section Jd2001; 1 on success.
    int CollectAndSave();
    CGridCtrl* Grid() const { return m_pGrid; }

    CString m_strCfgFile;
    CComboBox m_comboUpDev1, m_comboLowDev1, m_comboUpDev2, m_comboLowDev2, m_comboBacklash, m_comboGrade;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnBnClickedUniformGrade();
    afx_msg void OnCbnCloseupUniformGrade();
    afx_msg void OnBnClickedCopy();
    afx_msg void OnGridEndEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void SetupGradeGrid();
    void LoadSettings();
    CGridCtrl* m_pGrid = nullptr;
};

class CDlgJd1988 : public CDialog {
public:
    explicit CDlgJd1988(CWnd* parent = nullptr) : CDialog(IDD_JD1988, parent) {}

    // Takes the lists' texts and the four numbers into m_accuracy and the backlash class
    // into g_nBacklash1988, then writes section Jddj_1988; always 1.
    int CollectAndSave();

    CString m_strCfgFile;
    Accuracy1988 m_accuracy;  // the page's own copy of the 1988 grades
    CComboBox m_comboGrade[2][3], m_comboUpDev[2], m_comboLowDev[2], m_comboBacklash;
    CqimNumEdit m_editWidth[2], m_editK[2];

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnBnClickedCopy();
    DECLARE_MESSAGE_MAP()

private:
    void LoadSettings();
};

// What both pages do first when they start: the deviation letters into each letter list
// and the backlash classes into the backlash list; gives the settings file the gear table
// handed over (g_strCfgFile).
CString StartAccuracyPage(std::initializer_list<CComboBox*> letterLists, CComboBox& backlash);
