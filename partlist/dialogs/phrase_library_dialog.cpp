// The phrase-library dialog: its template and settings, the file tree, the phrase grid
// beside it behind a splitter bar, composing the text from clicked phrases, saving the
// grid back into a phrase file, and the layout when the window is sized.
#include "partlist/dialogs/phrase_library_dialog.h"

#include "draftlib/profile_settings.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/dialogs/phrase_files.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/frame/partlist_module.h"
#include "widgets/grid_options.h"
#include "widgets/image_button_setup.h"
#include "win/system_metrics.h"

namespace {

// Lets the user compose a text from stored phrases and returns it to the caller. ChoosePhraseIn
// puts the folders and the search text into the shared PhraseLibrary state and opens the dialog,
// which reads its settings, fills the tree with phrase files and shows the chosen file's phrases
// in the grid. Clicks and typing update state.currentText, which is the text handed back on OK.
// Window place, bar position and current file are written to the settings file on OK only, while
// phrases are saved to their file by the save button.
const DialogTemplate kPhraseLibraryDialog = {
    L"词组库", 268, 231, L"宋体", 9, WS_THICKFRAME,
    {
        {IDC_PHRASE_TREE, DialogControlKind::TreeView, L"", 4, 4, 91, 170},
        {IDC_PHRASE_LABEL, DialogControlKind::LText, L"词组:", 4, 181, 22, 9},
        {IDC_PHRASE_TEXT, DialogControlKind::Edit, L"", 26, 179, 163, 13, ES_AUTOHSCROLL},
        {IDC_PHRASE_CLEAR, DialogControlKind::PushButton, L"清除", 190, 179, 31, 13},
        {IDC_PHRASE_SAVE, DialogControlKind::PushButton, L"保存到词组库", 4, 210, 65, 17},
        {IDC_PHRASE_OK, DialogControlKind::PushButton, L"确定", 71, 210, 50, 17, BS_OWNERDRAW},
        {IDC_PHRASE_CANCEL, DialogControlKind::PushButton, L"放弃", 141, 210, 50, 17, BS_OWNERDRAW},
    }};
// Defined after the template because it is constructed from it when the module loads.
DialogTemplateRegistration registerPhraseLibraryDialog(IDD_DLG_PHRASE_LIB, kPhraseLibraryDialog);

constexpr const wchar_t* kSection = L"DimTxt";
constexpr const wchar_t* kRootText = L"词组库";
constexpr UINT kCellFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr int kMarginColumnWidth = 10;
constexpr int kPhraseColumnWidth = 80;

// Reads an integer key; a missing or empty one takes the default, written back at once.
void ReadIntSetting(const CString& file, const wchar_t* key, int defaultValue, int& value) {
    CString text;
    // A result of 0 means the key has a text; the integer is then read separately.
    if (ReadProfileString(file, kSection, key, text) == 0) {
        value = 0;
        ReadProfileInt(file, kSection, key, value);
        return;
    }
    value = defaultValue;
    WriteProfileInt(file, kSection, key, defaultValue);
}

}  // namespace

// One state for the whole module, created on first use and kept between openings. ChoosePhraseIn
// must set the folders and the search text before each dialog, because the values of the last
// opening are still there.
PhraseLibraryState& PhraseLibrary() {
    static PhraseLibraryState state;
    return state;
}

int ChoosePhrase(CWnd* parent, CString& text) {
    return ChoosePhraseIn(parent, text, GetSupportFolderPart(), GetBaseFolder() + L"\\2008\\UsefulPart\\Wzbz");
}

// Returns 5100 with the new text after OK, and 5000 after cancel, when text is left unchanged.
int ChoosePhraseIn(CWnd* parent, CString& text, const CString& supportFolder, const CString& phraseFolder) {
    PhraseLibraryState& state = PhraseLibrary();
    state.supportFolder = supportFolder;
    state.phraseFolder = phraseFolder;
    state.searchText = text;
    // The search compares whole trimmed lines, so blanks around the caller's text would prevent a
    // match. The edit still gets the text untrimmed.
    state.searchText.Trim();
    // Must stand before the dialog: the constructor already loads icons through the resource
    // handle. Being declared first, it also outlives the dialog.
    PartlistResourceScope resources;
    CDlgPhraseLib dialog(parent);
    dialog.m_strText = text;
    if (dialog.DoModal() != IDOK) return 5000;
    // Taken from the state and not from m_strText, because a double click in the grid sets only
    // the state.
    text = state.currentText;
    return 5100;
}

BEGIN_MESSAGE_MAP(CDlgPhraseLib, CDialog)
    ON_NOTIFY(TVN_SELCHANGED, IDC_PHRASE_TREE, &CDlgPhraseLib::OnTreeSelChanged)
    ON_NOTIFY(GVN_SELCHANGED, IDC_PHRASE_GRID, &CDlgPhraseLib::OnGridFocusChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_PHRASE_GRID, &CDlgPhraseLib::OnGridDblClick)
    ON_EN_CHANGE(IDC_PHRASE_TEXT, &CDlgPhraseLib::OnTextChanged)
    ON_BN_CLICKED(IDC_PHRASE_CLEAR, &CDlgPhraseLib::OnClear)
    ON_BN_CLICKED(IDC_PHRASE_SAVE, &CDlgPhraseLib::OnSave)
    ON_BN_CLICKED(IDC_PHRASE_OK, &CDlgPhraseLib::OnConfirm)
    ON_BN_CLICKED(IDC_PHRASE_CANCEL, &CDlgPhraseLib::OnGiveUp)
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CDlgPhraseLib::CDlgPhraseLib(CWnd* parent) : CDialog(IDD_DLG_PHRASE_LIB, parent) {
    m_hSmallIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL));
    SetUpImageButton(m_btnOK, IDI_PARTLIST_OK);
    SetUpImageButton(m_btnCancel, IDI_PARTLIST_CANCEL_RING);
}

CDlgPhraseLib::~CDlgPhraseLib() {
    if (m_hSmallIcon) DestroyIcon(m_hSmallIcon);
}

void CDlgPhraseLib::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PHRASE_TREE, m_treeFiles);
    DDX_Control(dx, IDC_PHRASE_TEXT, m_editText);
    DDX_Control(dx, IDC_PHRASE_OK, m_btnOK);
    DDX_Control(dx, IDC_PHRASE_CANCEL, m_btnCancel);
    DDX_Text(dx, IDC_PHRASE_TEXT, m_strText);
}

BOOL CDlgPhraseLib::OnInitDialog() {
    PhraseLibraryState& state = PhraseLibrary();
    // The current text starts as the caller's text, so that OK before any change returns
    // what the edit shows.
    state.currentText = m_strText;
    // Attaches the tree, the edit and the buttons to their windows; the code below uses them and
    // must not run earlier.
    CDialog::OnInitDialog();
    state.captionHeight = GetSystemMetrics(SM_CYCAPTION);
    SetIcon(m_hSmallIcon, FALSE);

    m_strSettingsFile = state.supportFolder + L"\\ZRVKavel.ini";
    // Needs the tree window, whose width is the default bar position, and must come before the
    // grid, whose column count it reads.
    LoadPhraseDlgSettings();

    m_hRoot = m_treeFiles.InsertItem(kRootText, TVI_ROOT, TVI_LAST);
    FillPhraseFileTree();

    GetClientRect(&m_rcSplitterRange);
    m_rcSplitterRange.left += 5;
    m_rcSplitterRange.top += 5;
    m_rcSplitterRange.right -= 5;

    m_pGrid = new CGridCtrl;
    m_pGrid->Create(m_rcSplitterRange, this, IDC_PHRASE_GRID, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    SetGridOptionAndRefresh(m_pGrid, 0);
    m_pGrid->SetFont(GetFont());
    m_pGrid->SetRowResize(FALSE);
    m_pGrid->EnableSelection(FALSE);
    m_pGrid->SetColumnCount(0);
    // A narrow fixed margin comes first, then the phrase columns: the default of 5 gives 6 columns
    // in all, with phrases from column 1 on.
    m_pGrid->SetColumnWidth(m_pGrid->InsertColumn(L"", kCellFormat), kMarginColumnWidth);
    for (int i = 0; i < state.columnCount; ++i)
        m_pGrid->SetColumnWidth(m_pGrid->InsertColumn(L"", kCellFormat), kPhraseColumnWidth);
    m_pGrid->SetRowCount(1);
    m_pGrid->SetRowHeight(0, state.captionHeight);
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->SetFixedColumnCount(1);
    m_pGrid->SetEditable(TRUE);

    // Created after the grid, since the tree and the grid are its two panes.
    m_splitter.Create(WS_CHILD | WS_VISIBLE, m_rcSplitterRange, this, IDC_PHRASE_SPLITTER, FALSE);
    m_splitter.SetPanes(&m_treeFiles, m_pGrid);
    m_splitter.SetBarPosition(state.barPosition);

    m_nMinimizedWidth = GetSystemMetrics(SM_CXMINIMIZED);
    m_nMinimizedHeight = GetSystemMetrics(SM_CYMINIMIZED);
    // The two checks as they stand: the horizontal one against the minimised height, the
    // vertical one against the minimised width.
    if (m_nLeft + m_nWidth < m_nMinimizedHeight) {
        m_nLeft = 0;
        m_nWidth = 444;
    }
    if (m_nTop + m_nHeight < m_nMinimizedWidth) {
        m_nTop = 0;
        m_nHeight = 426;
    }
    // Changes the size, which brings OnSize and with it LayOut; that is why the grid and the
    // splitter are created first.
    MoveWindow(m_nLeft, m_nTop, m_nWidth, m_nHeight);
    // The move laid the controls out, which moved the range's left edge from 5 pixels to
    // its layout place; the bar is put again from that edge, so that the first pane comes
    // back exactly as wide as it was saved.
    m_splitter.SetBarPosition(state.barPosition);

    if (!state.searchText.IsEmpty()) {
        CString found;
        // The result is ignored on purpose of the title: a phrase held only by UseWord gives 0 but
        // still names that file. A title found here takes precedence over the file saved in the
        // settings.
        FindPhraseFileOf(state.phraseFolder, state.searchText, found);
        if (!found.IsEmpty()) state.currentFileName = found;
    }
    // If the file cannot be opened, the dialog still opens, with an empty grid and no file
    // selected.
    if (LoadPhraseFile(state.phraseFolder, state.currentFileName, state.phrases) < 0) return TRUE;
    FillPhraseGrid();
    for (HTREEITEM item = m_treeFiles.GetChildItem(m_hRoot); item; item = m_treeFiles.GetNextSiblingItem(item)) {
        if (m_treeFiles.GetItemText(item).CompareNoCase(state.currentFileName) == 0) {
            // The selection notifies OnTreeSelChanged, which loads the file and fills the grid
            // again. UseWord has no entry in the tree, so its phrases show without a selection.
            m_treeFiles.SelectItem(item);
            break;
        }
    }
    return TRUE;
}

void CDlgPhraseLib::LoadPhraseDlgSettings() {
    PhraseLibraryState& state = PhraseLibrary();
    ReadIntSetting(m_strSettingsFile, L"Column", 5, state.columnCount);
    // Any result but 0 means that no file name is stored; the default is then written back, as
    // ReadIntSetting does for numbers.
    if (ReadProfileString(m_strSettingsFile, kSection, L"ItemTxt", state.currentFileName) != 0) {
        state.currentFileName = L"词组1";
        WriteProfileString(m_strSettingsFile, kSection, L"ItemTxt", state.currentFileName);
    }
    ReadIntSetting(m_strSettingsFile, L"DlgTop", 0, m_nTop);
    ReadIntSetting(m_strSettingsFile, L"DlgLeft", 0, m_nLeft);
    ReadIntSetting(m_strSettingsFile, L"DlgWid", 444, m_nWidth);
    ReadIntSetting(m_strSettingsFile, L"DlgHei", 426, m_nHeight);
    CRect treeClient;
    m_treeFiles.GetClientRect(&treeClient);
    // Without a stored value the bar goes where the template's tree ends.
    ReadIntSetting(m_strSettingsFile, L"BarPos", treeClient.Width(), state.barPosition);
    UpdateData(FALSE);
}

// Called on the way to OK only. The column count is read at opening but not written here.
void CDlgPhraseLib::SavePhraseDlgSettings() {
    const PhraseLibraryState& state = PhraseLibrary();
    WriteProfileString(m_strSettingsFile, kSection, L"TxtConent", state.currentText);
    WriteProfileString(m_strSettingsFile, kSection, L"ItemTxt", state.currentFileName);
    WriteProfileInt(m_strSettingsFile, kSection, L"DlgTop", m_nTop);
    WriteProfileInt(m_strSettingsFile, kSection, L"DlgLeft", m_nLeft);
    WriteProfileInt(m_strSettingsFile, kSection, L"DlgWid", m_nWidth);
    WriteProfileInt(m_strSettingsFile, kSection, L"DlgHei", m_nHeight);
    WriteProfileInt(m_strSettingsFile, kSection, L"BarPos", state.barPosition);
}

void CDlgPhraseLib::FillPhraseFileTree() {
    CStringArray titles;
    ListPhraseFileTitles(PhraseLibrary().phraseFolder, titles);
    for (INT_PTR i = 0; i < titles.GetSize(); ++i) m_treeFiles.InsertItem(titles[i], m_hRoot, TVI_LAST);
    // Expanded after the titles are in, because a tree item without children has nothing to
    // expand.
    m_treeFiles.Expand(m_hRoot, TVE_EXPAND);
}

// Fills row by row from the left: 7 phrases in 5 phrase columns give a row of 5 and a row of 2.
// Cutting the grid to one row first removes the old phrases and keeps the header.
void CDlgPhraseLib::FillPhraseGrid() {
    const PhraseLibraryState& state = PhraseLibrary();
    m_pGrid->SetRowCount(1);
    if (state.phrases.GetSize() == 0) {
        m_pGrid->Invalidate();
        return;
    }
    auto appendRow = [&] {
        int row = m_pGrid->InsertRow(L"");
        m_pGrid->SetRowHeight(row, state.captionHeight);
        for (int c = 1; c < m_pGrid->GetColumnCount(); ++c) m_pGrid->SetItemFgColour(row, c, GetSysColor(COLOR_WINDOWTEXT));
        return row;
    };
    int row = appendRow();
    int column = 1;
    for (INT_PTR i = 0; i < state.phrases.GetSize(); ++i) {
        // A new row is added only when another phrase needs it, so an exact fit such as 5 phrases
        // in 5 columns leaves no empty row.
        if (column >= m_pGrid->GetColumnCount()) {
            row = appendRow();
            column = 1;
        }
        m_pGrid->SetItemText(row, column, state.phrases[i]);
        ++column;
    }
    m_pGrid->AutoSizeColumns();
    // The automatic sizing covers the margin column as well, so its fixed width is put back.
    m_pGrid->SetColumnWidth(0, kMarginColumnWidth);
    m_pGrid->Invalidate();
}

void CDlgPhraseLib::InsertPhrase(const CString& phrase) {
    // Takes in what the user typed; otherwise UpdateData(FALSE) below would overwrite it.
    UpdateData(TRUE);
    int start = 0, end = 0;
    m_editText.GetSel(start, end);
    const int length = m_strText.GetLength();
    // A caret at the very start counts as "no place chosen" and appends, just like one at the end.
    // With "ABCD" and the caret after B, the phrase x gives "ABxCD". Selected text is not
    // replaced, since only the start of the selection is used.
    if (start == 0 || start == length) m_strText += phrase;
    else m_strText = m_strText.Left(start) + phrase + m_strText.Mid(start);
    // Stored here directly, so the result does not depend on the edit reporting a change made by
    // the program.
    PhraseLibrary().currentText = m_strText;
    UpdateData(FALSE);
}

// Rewrites the selected phrase file from the grid, plus the text in the edit if no cell holds it
// yet. The cells count as they stand now, so phrases edited in the grid are saved and emptied ones
// disappear.
void CDlgPhraseLib::SaveGridToLibrary() {
    HTREEITEM target = m_treeFiles.GetSelectedItem();
    // With nothing selected the first file is taken; if there is no file either, target stays null
    // and nothing is saved.
    if (target == nullptr) target = m_treeFiles.GetChildItem(m_hRoot);
    UpdateData(TRUE);
    CStringArray collected;
    bool textInGrid = false;
    for (int r = 1; r < m_pGrid->GetRowCount(); ++r) {
        for (int c = 1; c < m_pGrid->GetColumnCount(); ++c) {
            CString cell = m_pGrid->GetItemText(r, c);
            cell.Trim();
            if (cell.IsEmpty()) continue;
            collected.Add(cell);
            // Ignores case, so a text that differs from a cell only in capitals is not added a
            // second time.
            if (cell.CompareNoCase(m_strText) == 0) textInGrid = true;
        }
    }
    // An empty text may be added here; SavePhraseFile leaves it out when it writes.
    if (!textInGrid) collected.Add(m_strText);
    if (target && collected.GetSize() > 0)
        SavePhraseFile(PhraseLibrary().phraseFolder, m_treeFiles.GetItemText(target), collected);
}

void CDlgPhraseLib::CollectGridPhrases(CStringArray& phrases) const {
    for (int r = 1; r < m_pGrid->GetRowCount(); ++r) {
        for (int c = 0; c < m_pGrid->GetColumnCount(); ++c) {
            CString cell = m_pGrid->GetItemText(r, c);
            cell.Trim();
            if (!cell.IsEmpty()) phrases.Add(cell);
        }
    }
}

void CDlgPhraseLib::OnTreeSelChanged(NMHDR* header, LRESULT* result) {
    *result = 0;
    HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(header)->itemNew.hItem;
    // The root is only a heading and stands for no file.
    if (item == nullptr || item == m_hRoot) return;
    PhraseLibraryState& state = PhraseLibrary();
    state.currentFileName = m_treeFiles.GetItemText(item);
    // LoadPhraseFile empties the list before it reads, so phrases of the former file cannot mix
    // with the new ones.
    if (LoadPhraseFile(state.phraseFolder, state.currentFileName, state.phrases) >= 0) FillPhraseGrid();
}

void CDlgPhraseLib::OnGridFocusChanged(NMHDR*, LRESULT* result) {
    *result = 0;
    m_pGrid->Invalidate();
    const CCellID cell = m_pGrid->GetFocusCell();
    // Row 0 is the header. The margin column is let through, but an empty cell inserts nothing.
    if (cell.row < 1 || cell.row >= m_pGrid->GetRowCount() || cell.col < 0 || cell.col >= m_pGrid->GetColumnCount()) return;
    const CString phrase = m_pGrid->GetItemText(cell.row, cell.col);
    if (!phrase.IsEmpty()) InsertPhrase(phrase);
}

// Takes the cell's text as the whole result, in place of anything composed in the edit, and closes
// with OK. A double click outside the valid cells returns an empty text.
void CDlgPhraseLib::OnGridDblClick(NMHDR*, LRESULT* result) {
    *result = 0;
    const CCellID cell = m_pGrid->GetFocusCell();
    PhraseLibrary().currentText = m_pGrid->IsValid(cell) ? m_pGrid->GetItemText(cell.row, cell.col) : CString();
    ConfirmWithCurrentText();
}

// Keeps the state in step with each typed change, so that ConfirmWithCurrentText finds the
// finished text there.
void CDlgPhraseLib::OnTextChanged() {
    UpdateData(TRUE);
    PhraseLibrary().currentText = m_strText;
}

void CDlgPhraseLib::OnClear() {
    m_strText.Empty();
    UpdateData(FALSE);
}

void CDlgPhraseLib::OnSave() { SaveGridToLibrary(); }

void CDlgPhraseLib::OnConfirm() {
    UpdateData(TRUE);
    ConfirmWithCurrentText();
}

// Common end of the OK button and the double click. It must not copy m_strText into currentText,
// or the double-clicked phrase would be replaced by the text of the edit.
void CDlgPhraseLib::ConfirmWithCurrentText() {
    CRect window;
    // Window place and pane width must be read and saved while the windows exist, so before
    // EndDialog.
    GetWindowRect(&window);
    m_nLeft = window.left;
    m_nTop = window.top;
    m_nWidth = window.Width();
    m_nHeight = window.Height();
    UpdateData(TRUE);
    PhraseLibrary().barPosition = m_splitter.GetFirstPaneExtent();
    SavePhraseDlgSettings();
    EndDialog(IDOK);
}

// Writes no settings; ChoosePhraseIn then leaves the caller's text alone.
void CDlgPhraseLib::OnGiveUp() { EndDialog(IDCANCEL); }

void CDlgPhraseLib::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    // A minimised window has no useful client size, and laying out for it would squeeze the
    // controls together.
    if (type != SIZE_MINIMIZED) LayOut(cx, cy);
}

// Builds the layout from the bottom up: the button row, the label and edit above it, and the
// splitter range in the space that is left.
void CDlgPhraseLib::LayOut(int cx, int cy) {
    // Size messages can arrive while the window is being created, before the data exchange has
    // attached the controls.
    if (m_treeFiles.m_hWnd == nullptr) return;
    const int b = GetSystemMetrics(SM_CXFRAME) / 2;
    CRect ok;
    m_btnOK.GetWindowRect(&ok);
    const int w = ok.Width(), h = ok.Height();
    const int top = cy - b - h;
    // With cx = 600, w = 80 and b = 4, OK covers 220 to 300, cancel 344 to 424, and the wider save
    // button 60 to 180.
    m_btnOK.MoveWindow(cx / 2 - w, top, w, h);
    m_btnCancel.MoveWindow(cx / 2 + b + w / 2, top, w, h);
    const int saveLeft = cx / 2 - 3 * w;
    if (CWnd* save = GetDlgItem(IDC_PHRASE_SAVE)) save->MoveWindow(saveLeft, top, static_cast<int>(w * 1.5), h);
    CRect label;
    CWnd* labelWindow = GetDlgItem(IDC_PHRASE_LABEL);
    if (labelWindow) {
        labelWindow->GetWindowRect(&label);
        labelWindow->MoveWindow(2 * b, top - h, label.Width(), label.Height());
        // GetWindowRect gave screen coordinates; the rectangle is rebuilt in client coordinates
        // because the edit is placed from it below.
        label = CRect(CPoint(2 * b, top - h), CSize(label.Width(), label.Height()));
    }
    // Keeps its top and takes the rest from the window: with cy = 400, h = 24 and b = 4 it ends at
    // 328, while the edit starts at 344.
    m_rcSplitterRange = CRect(2 * b, m_rcSplitterRange.top, cx - 2 * b, cy - 2 * h - 6 * b);
    // Must come before the grid is measured, since the edit and the clear button line up with the
    // grid's right edge.
    if (m_splitter.m_hWnd) m_splitter.SetRange(m_rcSplitterRange);
    CRect grid;
    if (m_pGrid && m_pGrid->m_hWnd) {
        m_pGrid->GetWindowRect(&grid);
        ScreenToClient(&grid);
    }
    const int editTop = label.top - b;
    // The edit fills the space between the label and the clear button, whose right edge meets the
    // grid's.
    m_editText.MoveWindow(label.right, editTop, grid.right - w - label.right, 20);
    if (CWnd* clear = GetDlgItem(IDC_PHRASE_CLEAR)) clear->MoveWindow(grid.right - w, editTop, w, 20);
}

void CDlgPhraseLib::OnDestroy() {
    CDialog::OnDestroy();
    if (m_pGrid) {
        // The window goes before its object, so no message can reach a deleted grid. The null
        // pointer afterwards makes LayOut skip the grid.
        if (m_pGrid->m_hWnd) m_pGrid->DestroyWindow();
        delete m_pGrid;
        m_pGrid = nullptr;
    }
}
