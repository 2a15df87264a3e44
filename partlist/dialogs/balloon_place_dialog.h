// CDLGDimXH ("绘制、插入序号", dialog 211) and its RB twin CDLGDimXH_RB (dialog 342): how
// new part-number balloons are placed (style, class and table, first number and
// quantity, arrangement, prefix and suffix, leader, rows made with them), or how picked
// balloons are restyled. The balloon commands set the mode, caption, frame box and the
// picked balloons, fill the class lists and run it; after IDOK they read the members.
// Radio members hold 0 when their button is selected and -1 when not (every radio is a
// group of its own). Button 240 stores the choices (placement: IDOK) or restyles the
// picked balloons itself (IDCANCEL); the hidden buttons 235, 246 and 237 take balloons
// of the drawing into the dialog when their command reaches it.
#pragma once

#include <map>

#include "db/db_arrays.h"
#include "ge/point3d.h"
#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"

struct BalloonDialogRun;

enum BalloonPlaceResource : unsigned {
    IDD_DLG_DIMXH = 211,
    IDD_DLG_DIMXH_RB = 342,
    IDC_XH_DIM_UP = 203,
    IDC_XH_DIM_DOWN = 204,
    IDC_XH_NUMBER = 205,
    IDC_XH_STYLE1 = 218,  // the style pictures 218..222
    IDC_XH_STYLE2 = 219,
    IDC_XH_STYLE3 = 220,
    IDC_XH_STYLE4 = 221,
    IDC_XH_STYLE5 = 222,
    IDC_XH_NO_CLASS = 223,
    IDC_XH_CLASS = 224,
    IDC_XH_ARRAY = 227,
    IDC_XH_ARRAY_V = 228,
    IDC_XH_ORDER = 229,
    IDC_XH_ORDER_DOWN = 230,
    IDC_XH_LINE = 231,
    IDC_XH_DETAIL = 232,
    IDC_XH_HEAD = 233,
    IDC_XH_TABLE = 234,
    IDC_XH_SELECT = 235,
    IDC_XH_CHANGE = 237,
    IDC_XH_SETTINGS = 239,
    IDC_XH_GENERATE = 240,
    IDC_XH_CLASSES = 241,
    IDC_XH_PREFIX = 242,
    IDC_XH_SUFFIX = 243,
    IDC_XH_COUNT = 244,
    IDC_XH_TAKE = 246,
    IDC_XH_NEW_CLASS = 252,
    IDC_XH_DELETE_CLASS = 253,
    IDC_XH_COUNT_LABEL = 274,
    IDC_XH_SHOW = 276,
    IDC_XH_GET_GB = 291,
    IDC_XH_PREVIEW = 294,
    IDC_XH_NUMBER_LABEL = 352,
    IDC_XH_PREFIX_LABEL = 353,
    IDC_XH_SUFFIX_LABEL = 354,
    IDC_XH_EXAMPLE = 355,
    IDC_XH_TYPE5T = 356,
    IDC_XH_SHOW_CLASS = 384,
};

// The dialogs' bitmaps.
enum BalloonPlaceBitmap : unsigned {
    IDB_XH_STYLE1 = 212,
    IDB_XH_CIRCLE = 213,
    IDB_XH_ELLIPSE = 214,
    IDB_XH_STYLE4 = 215,
    IDB_XH_STANDARD_PART = 216,
    IDB_XH_SIDE_RIGHT = 217,
    IDB_XH_SIDE_LEFT = 314,
    IDB_XH_STACK_DOWN = 315,
    IDB_XH_STACK_UP = 316,
    IDB_XH_CIRCLE_NO_LEADER = 318,
    IDB_XH_ELLIPSE_NO_LEADER = 319,
    IDB_XH_BORROWED = 343,
    IDB_XH_BORROWED_NO_LEADER = 344,
    IDB_XH_BOUGHT_PART = 349,
};

class CDLGDimXH : public CDialog {
public:
    explicit CDLGDimXH(CWnd* parent = nullptr);
    ~CDLGDimXH() override;

    int m_bCreateTable = 0;
    int m_bCreateDetail = 0;
    int m_bCreateHead = 0;
    int m_bLine = 0;
    CString m_sDimDown;
    CString m_sDimHead;
    CString m_sDimLast;
    int m_iNumber = 1;
    CString m_sDimUp;
    int m_iOrderDown = -1;
    int m_iArray = 0;
    int m_iArrayV = -1;
    int m_iClass = -1;
    int m_iOrder = 0;
    int m_iNoClass = 0;
    int m_bShowXH = 0;
    int m_bGetGB = 0;
    CString m_sType5T = L"-";
    int m_bShowClass = 0;  // the RB dialog's "标注分类"
    int m_iMode = 0;       // 0 draw or insert, 1 draw, 2 insert, 3 restyle picked balloons
    int m_iStyle = 1;
    int m_iCountIndex = 0;
    int m_iNextNumber = 1;
    CString m_sCaption;
    CString m_sIniFile;
    CString m_sTableName;
    CString m_sClassName;
    AcGePoint3d m_ptFrameMin, m_ptFrameMax;
    AcDbObjectIdArray m_balloonIds;
    CStringArray m_classNames, m_tableNames, m_fixedTables;

    bool IsRB() const { return m_rb; }

protected:
    CDLGDimXH(CWnd* parent, UINT templateId, bool rb);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Enter runs button 240's work.
    void OnOK() override;

    // Start-up between the settings fill and the refresh; the RB dialog has its own.
    virtual void InitClassAndNumber();
    virtual void RefreshControls();
    virtual void SelectClassFromCombo();
    virtual void OnNoClass();
    virtual void OnClass();
    virtual void OnStyle2();
    virtual void OnStyle5();
    virtual void OnLeaderClicked();
    virtual void PaintPictures();
    virtual void OnType5TChanged();
    // Whether a refresh while placing ends with the class radio's handler.
    virtual bool RefreshRunsClassHandlers() const { return true; }

    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    afx_msg void OnNoClassClicked() { OnNoClass(); }
    afx_msg void OnClassClicked() { OnClass(); }
    afx_msg void OnClassSelected() { SelectClassFromCombo(); }
    afx_msg void OnNewClass();
    afx_msg void OnDeleteClass();
    afx_msg void OnBalloonSettings();
    afx_msg void CycleArrangement();
    afx_msg void OnStyle1();
    afx_msg void OnStyle2Clicked() { OnStyle2(); }
    afx_msg void OnStyle3();
    afx_msg void OnStyle4();
    afx_msg void OnStyle5Clicked() { OnStyle5(); }
    afx_msg void OnArray();
    afx_msg void OnArrayV();
    afx_msg void OnOrder();
    afx_msg void OnOrderDown();
    afx_msg void OnLeader() { OnLeaderClicked(); }
    afx_msg void OnCreateHeadClicked();
    afx_msg void OnShowNumberClicked();
    afx_msg void OnCreateTableClicked();
    afx_msg void OnNumberChanged();
    afx_msg void OnType5T() { OnType5TChanged(); }
    afx_msg void OnTextsChanged();
    // Button 240 (balloon_place_generate.cpp).
    afx_msg void OnGenerateBalloons();
    // The hidden buttons 235, 246 and 237 (balloon_place_take.cpp).
    afx_msg void OnSelectBalloons();
    afx_msg void OnTakeSettings();
    afx_msg void OnChangeBalloons();
    DECLARE_MESSAGE_MAP()

    // Takes the controls into the members; false when the number is refused.
    bool TakeControls();
    // Putting the members into the controls sends the edits' change notices, which must
    // not read the controls back halfway.
    void ShowMembers();
    bool Exchanging() const { return !m_ready || m_showing; }
    void Show(UINT id, bool shown);
    void Enable(UINT id, bool enabled);
    void Caption(UINT id, const wchar_t* text);
    void SetStyle(int style);
    void MarkStylePicture();
    void DrawBitmapInControl(UINT controlId, UINT bitmapId);
    void FrameControl(UINT controlId, COLORREF colour);
    void ShowLeaderPictures();
    void ShowArrangementPreview();
    void ShowExample();
    // The number and next free number of a class in the frame box.
    void NumberClass(const CString& className);
    int FindClassName(const CString& className) const;
    void StepOut();
    void StepIn();
    // A picked balloon's class, order, arrangement and leader into the dialog
    // (balloon_place_take.cpp).
    void TakeBalloonClass(const CString& className, bool alsoNumber);
    void TakeBalloonLayout(int order, int arrangement, int line);
    // Selects one radio of a pair and shows the arrangement preview.
    void ChooseRadio(int& chosen, int& partner);
    // Styles 2 and 3: a click on the chosen style's picture toggles the leader.
    void ToggleLeaderOrChoose(int style);
    // The dialog's own results of button 240 (balloon_place_generate.cpp).
    void WritePlacement();
    void RestylePicked();

    CComboBox m_comboClasses, m_comboCount;
    CImgButton m_exitButton, m_generateButton, m_selectButton, m_changeButton, m_settingsButton, m_takeButton;

private:
    bool m_rb = false;
    bool m_ready = false;
    bool m_showing = false;
    std::map<UINT, HBITMAP> m_bitmaps;
    HICON m_hSmallIcon = nullptr;
};

class CDLGDimXH_RB : public CDLGDimXH {
public:
    explicit CDLGDimXH_RB(CWnd* parent = nullptr);

protected:
    void InitClassAndNumber() override;
    void RefreshControls() override;
    void SelectClassFromCombo() override;
    void OnNoClass() override;
    void OnClass() override;
    void OnStyle2() override;
    void OnStyle5() override;
    void OnLeaderClicked() override;
    void PaintPictures() override;
    void OnType5TChanged() override;
    bool RefreshRunsClassHandlers() const override { return false; }

private:
    // Check box 384 shown (and ticked) only for a class beyond the four fixed ones.
    void ApplyClassCheckRule();
    void ShowBorrowedPicture();
    void ShowStandardPartPicture();
};

// The seam's form of the dialogs: constructs the one `run.rb` asks for, runs it and puts
// its results into the run after IDOK.
int RunBalloonPlaceDialog(BalloonDialogRun& run);
