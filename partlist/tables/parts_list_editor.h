// CDLGXHTableDetail ("序号明细表", dialog 236): the parts-list editor. It shows the parts
// list of one balloon class of one drawing frame in a grid, one line per parts-list row
// of the class and one per numbered balloon item of the class that has no row yet; the
// line's kind is the text colour of its cells. Cells are edited (weights multiplied out),
// lines checked, moved, swapped, inserted, appended, deleted, renumbered and sorted, the
// class switched and the balloons re-read, and the grid finally written back into the
// drawing as rows linked to their balloons, which ends the dialog with OK for the
// parts-list command to lay the table out.
//
// The general parts-list dialog CDLGXHTableCommon (dialog 341) is the same code with
// fewer controls; its differences are the virtual hooks marked below.
#pragma once

#include <vector>

#include "ads/resbuf.h"
#include "db/db_arrays.h"
#include "ge/ge_arrays.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/controls.h"
#include "mfc/grid_ctrl.h"
#include "mfc/image_list.h"
#include "mfc/message_map.h"
#include "partlist/model/table_define.h"
#include "partlist/tables/read_rows.h"
#include "partlist/tables/written_lines.h"
#include "widgets/img_button.h"

class CKVDoRev;
class CKVDoRevTableRow;
struct StandardPartValues;

enum PartsListEditorResource : unsigned {
    IDD_DLG_XH_TABLE_DETAIL = 236,
    IDD_DLG_XH_TABLE_COMMON = 341,
    IDR_XH_TABLE_MENU = 283,
    IDC_XHT_GRID = 101,
    IDC_XHT_WEIGHT = 240,
    IDC_XHT_CLASS = 241,
    IDC_XHT_SUM_WEIGHT = 242,
    IDC_XHT_GRID_PLACE = 246,
    IDC_XHT_SPIN = 247,
    IDC_XHT_SETTINGS = 239,
    IDC_XHT_EXTRACT = 259,
    IDC_XHT_GENERATE = 260,
    IDC_XHT_LIST = 261,
    IDC_XHT_DELETE = 262,
    IDC_XHT_RENUMBER = 263,
    IDC_XHT_EXPORT = 264,
    IDC_XHT_STANDARD_PARTS = 265,
    IDC_XHT_APPEND = 266,
    IDC_XHT_SWAP = 267,
    IDC_XHT_CLEAR_CHECKS = 268,
    IDC_XHT_CREATE_BALLOON = 269,
    IDC_XHT_CHANGE_NUMBER = 270,
    IDC_XHT_SORT = 271,
    IDC_XHT_SEGMENTS = 272,
    IDC_XHT_IMPORT = 273,
    IDC_XHT_LOOK = 274,
    IDC_XHT_MOVE_UP = 275,
    IDC_XHT_MOVE_DOWN = 276,
    IDC_XHT_LAY_OUT_IN = 277,
    IDC_XHT_LAY_OUT_OUT = 278,
    IDC_XHT_READ_TABLE = 279,
    IDC_XHT_FIND = 280,
    IDC_XHT_UNION = 374,
    IDC_XHT_AUTO_WEIGHT = 380,
    IDC_XHT_TOTAL = 391,
    IDC_XHT_BORDER_WEIGHT = 392,
    // Commands of context menu 283.
    ID_XHT_STANDARD_PART = 32783,
    ID_XHT_INSERT_ROWS = 32786,
    ID_XHT_ROW_UP = 32787,
    ID_XHT_ROW_DOWN = 32788,
    ID_XHT_DELETE_ROW = 32789,
    ID_XHT_ERP = 32791,
    ID_XHT_COPY_ROW = 32794,
    ID_XHT_PASTE_ROW = 32795,
    ID_XHT_INSERT_EMPTY = 32798,
    ID_XHT_TITLE_BLOCK = 32805,
    ID_XHT_CHANGE_ROW_NUMBER = 32806,
    ID_XHT_SUM_ABOVE = 32807,
    ID_XHT_SECTION = 32809,
    ID_XHT_APPEND_EMPTY = 32810,
    ID_XHT_PHRASE_ROW = 32811,
    ID_XHT_CHANGE_EMPTY_NUMBER = 32812,
};

// The line colours (text colours of a line's cells).
inline constexpr COLORREF kLineBalloonOnly = 0x00FF0000;  // blue: a balloon item without a row
inline constexpr COLORREF kLineNoBalloon = 0x00008000;    // green: a row without a balloon

class CDLGXHTableDetail : public CDialog {
public:
    enum { IDD = IDD_DLG_XH_TABLE_DETAIL };
    explicit CDLGXHTableDetail(CWnd* parent = nullptr);
    ~CDLGXHTableDetail() override;

    void SetClassList(const CStringArray& classes);
    void SetupColumns();
    void FillGrid();
    void ExtractBalloons();
    void SetupToolTips();
    // Generation: writes the grid into the drawing; 1 ends the dialog with OK, 0 lays the
    // new rows out, reloads the entries and refills the grid.
    void GenerateTable(int closing);
    void SortByNumber();

    // Settings.
    int iUnionClasses = 0;
    int iAutoWeight = 1;
    int iWriteBorderWeight = 1;
    CString sTotalWeight;
    CString sCaption;
    // Grid columns of the fields (greater than 0 when the table has them).
    int iColDoRev = -9, iColDaiHao = -9, iColMingCheng = -9, iColShuLiang = -9, iColCaiLiao = -9,
        iColDanZhong = -9, iColZongZhong = -9, iColBeiZhu = -9, iColShangBiao = -9, iColXiaBiao = -9;
    // The frame context.
    ads_name frameName = {0, 0};
    AcGePoint3d ptFrameCorner1, ptFrameCorner2;
    double dScale = 1.0;
    // The entry list: object, kind (y: 0 row, 1 balloon item; z: item index), position.
    AcDbObjectIdArray entryIds;
    AcGePoint3dArray entryInfo, entryPos;
    CString sClassName, sTableName;
    // Results.
    AcDbObjectIdArray resultRowIds;
    int iLayoutDone = 0;
    int iResultMode = -1;
    int iTableExisted = 1, iTableExistedResult = 0;
    int iCurClass = -1;
    int iModified = 0;
    CString sIniFile;
    CUIntArray colWidths;
    CKVDoRevTableDefine tableDef;
    COLORREF clrNormal, clrBalloonOnly = kLineBalloonOnly, clrNoBalloon = kLineNoBalloon;
    CGridCtrl* m_pGrid = nullptr;
    CStringArray classList;
    CStringArray columnFields;
    CString sCopiedRow;
    CUIntArray rowEntry, rowShared;
    int iCaptionHeight = 0;
    AcGeVector3d vStackDir{0, 1, 0};
    // The rows UpdateListRows made for lines without one, in the order made.
    AcDbObjectIdArray rowsMadeNow;
    // The rows as the grid last read them: a row that has not changed is not read again.
    ReadRows& readRows = KeptReadRows();
    // The rows as the grid last wrote them: a line written again unchanged is left alone.
    WrittenLines& writtenLines = KeptWrittenLines();
    // Per grid line of the last write (from 1): whether its row was left as it stood, its
    // cells and its order as the line gives them.
    std::vector<bool> linesLeftAsWritten;

protected:
    // For the general dialog: its template and the differences it hooks in.
    CDLGXHTableDetail(UINT templateId, CWnd* parent);
    virtual bool IsCommon() const { return false; }
    virtual const wchar_t* WidthSection() const { return L"DoRevTableWidth"; }
    virtual const wchar_t* WindowSection() const { return L"PARTLIST_CDLGXHTableDetail"; }

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* message) override;
    void OnCancel() override;
    afx_msg void OnClose();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg void OnSelendokClass();
    afx_msg void OnSelchangeClass();
    afx_msg void OnGridRClick(NMHDR* header, LRESULT* result);
    afx_msg void OnGridBeginEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnGridEndEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnGridEditDblClick(NMHDR* header, LRESULT* result);
    afx_msg void OnGridSelChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnGenerateTable();
    afx_msg void OnLayOutInDrawing();
    afx_msg void OnGenerateOutside();
    afx_msg void OnAutoWeight();
    afx_msg void OnWriteBorderWeight();
    // Row editing.
    afx_msg void OnDeleteCheckedRows();
    afx_msg void OnDeleteCurrentRow();
    afx_msg void OnMoveCheckedUp();
    afx_msg void OnMoveCheckedDown();
    afx_msg void OnMoveRowUp();
    afx_msg void OnMoveRowDown();
    afx_msg void OnSwapTwoRows();
    afx_msg void OnClearChecks();
    afx_msg void OnAppendRow();
    afx_msg void OnInsertRows();
    afx_msg void OnInsertEmptyRow();
    afx_msg void OnAppendEmptyRow();
    afx_msg void OnChangeRowNumber();
    afx_msg void OnChangeEmptyRowNumber();
    // Numbers.
    afx_msg void OnRenumber();
    afx_msg void OnSortByNumber();
    afx_msg void OnChangeNumber();
    afx_msg void OnCreateBalloon();
    // Row content tools.
    afx_msg void OnCopyRow();
    afx_msg void OnPasteRow();
    afx_msg void OnRowFromPhrases();
    afx_msg void OnFindReplace();
    afx_msg void OnViewDrawing();
    // Weights and standard parts.
    afx_msg void OnPickStandardParts();
    afx_msg void OnComputeUnitWeight();
    afx_msg void OnSumTotalWeight();
    afx_msg void OnExtractStandardPart();
    afx_msg void OnSumColumn();
    afx_msg void OnSelectSection();
    // A table drawn with lines and texts read into the grid; the segmented layout.
    afx_msg void OnExtractTable();
    afx_msg void OnSegmentLayout();
    // Files.
    afx_msg void OnExport();
    afx_msg void OnImport();
    afx_msg void OnTakeRowFromDrawing();
    DECLARE_MESSAGE_MAP()

public:
    // Row-editing routines (also used by the sort and the re-extraction).
    int GetCheckedRows(CUIntArray& rows) const;
    void SwapRowContents(int a, int b, bool keepEntries);
    void RemoveRow(int row);
    void DeleteRows(const CUIntArray& rows);
    // Generation helpers.
    void FillBalloonItemFromGrid(CKVDoRev& record, int item, int row);
    void FillRowCellsFromGrid(CKVDoRevTableRow& record, int row);
    bool LineShowsRowAsRead(int line, AcDbObjectId id, const std::vector<CString>& cells,
                            const std::vector<int>& cellColumns, double& rowHeight);
    // The texts a line gives its row's cells, one per column field in the fields' order.
    std::vector<CString> LineCells(int row) const;
    // The grid column of each column field (the number's is column 0), for LineCells.
    std::vector<int> LineCellColumns() const;
    std::vector<CString> LineCells(int row, const std::vector<int>& columns) const;
    static void SetRowShowOrder(AcDbObjectId row, int order);
    // The steps of GenerateTable: the grid written into the rows and balloon items that
    // exist (true when a row did; a row gives the row height, the first balloon of a
    // shared number the point its number is looked up from), the rows of a first list
    // made, an update's lines stacked and their rows made or moved, the rows of shared
    // numbers linked with their balloons, and the grid reloaded (false: no class chosen).
    bool WriteGridIntoEntries(int lines, std::vector<AcGePoint3d>& reference, double& rowHeight);
    void CreateFirstListRows(int lines, AcDbObjectIdArray& typedRows);
    void StackUpdatedEntries(int lines, double rowHeight);
    void UpdateListRows(int lines, double rowHeight, AcDbObjectIdArray& typedRows);
    void LinkSharedNumberRows(int lines, const std::vector<AcGePoint3d>& reference);
    bool ReloadGridFromDrawing();
    // The entry of a grid line (from 1) and the kind of an entry (0 row, 1 balloon item).
    int GridLineEntry(int line) const;
    int EntryKind(int entry) const;
    // A row for a line typed into the grid, scaled and marked as the general dialog does.
    void InitTypedRow(int line, CKVDoRevTableRow& record);
    // The entry of a line is now the row made for it.
    void TakeNewRow(int line, int entry, AcDbObjectId row);
    // The whole number a grid text starts with; false for an empty or other text.
    static bool GridCellNumber(const CString& text, int& number);
    bool LayOutGeneratedRows();  // true when laid out in the frame
    bool HasColumns();
    // Weights: the precision's format ("%.8f" unless CalWeightBit gives 0 or more
    // decimals), unit weights from the material library, totals summed into the box.
    CString WeightFormat() const;
    void LookUpUnitWeights();
    void UpdateTotalWeight();
    // Set by the segmented layout: the outside-the-sheet choice of its last OK.
    int iOutsideSheet = 0;

private:
    void Construct();
    void LoadCurrentClass();
    bool ConfirmClassSwitch();
    // The table name the entries give the class (empty when none belongs to it).
    CString FindTableName() const;
    void RestoreGeometry();
    void KeepInView();
    void SaveGeometry();
    void SetCheck(int row, bool checked);
    bool IsChecked(int row) const;
    COLORREF LineColour(int row, int column = 0) const;
    void SetLineColour(int row, COLORREF colour);
    bool HasBalloonNumbers() const;
    // A new grid line at `row` (-1: appended) with a new entry at `position`.
    int AddNewLine(int row, const AcGePoint3d& position);
    void NumberNewLine(int row);
    void GenerateKeepingTopRow();
    // Line r takes the number and the new balloon: linked to its row, or its entry.
    void LinkNewBalloon(int r, int number, AcDbObjectId balloonId);
    int FirstVisibleRow() const;
    void ScrollRowToTop(int row);
    int Ask(const wchar_t* text, const wchar_t* title, UINT flags);
    // Row content: the focus cell in a data row; the content columns joined by "|", and
    // pasted back piece by piece.
    bool HasCurrentDataRow() const;
    CString RowContent(int row) const;
    void PasteRowContent(int row, const CString& content);
    // A cell of a column that may be absent (index 0 or less, or past the grid): empty,
    // and not written.
    CString ColumnText(int row, int column) const;
    void SetColumnText(int row, int column, const CString& text);
    bool HasWeightColumns() const;
    void FillRowFromStandardPart(int row, const StandardPartValues& part, const CStringArray& keys,
                                 const CStringArray& values);
    // Files.
    void ExportDelimited(bool partsListFile, const CString& separator);
    // What the user is told of the hand-over file ("" when all of it was written).
    CString WriteSpreadsheetHandOver();
    void ExportSpreadsheet(const CString& handOverNote);
    int ImportTargetColumn(int k, const CStringArray& titles, bool byTitles) const;
    void MergeImportedRows(const CStringArray& cells, const CStringArray& titles, int rows, int columns,
                           bool byTitles, bool append);

    CImgButton m_buttons[25];
    CComboBox m_classCombo;
    CImgButton m_exitButton;
    CToolTipCtrl* m_tooltip = nullptr;
    CImageList m_checkImages;
    HICON m_smallIcon = nullptr;
    bool m_ready = false;
};
