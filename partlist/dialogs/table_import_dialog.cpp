// The import dialog: its template, the file read by its route, the preview grid and the
// hand-over on OK.
#include "partlist/dialogs/table_import_dialog.h"

#include <string>

#include "ads/resbuf.h"
#include "draftlib/text_file_lines.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/dialogs/spreadsheet_exchange.h"
#include "partlist/extraction/grid_in_placeholder.h"
#include "partlist/frame/partlist_folders.h"
#include "spreadsheet/sheet_reader.h"
#include "widgets/image_button_setup.h"
#include "win/file_system.h"
#include "win/system_metrics.h"

namespace {

// Turns a file into lines, shows them as grid cells and copies the cells out on OK. LoadFile picks
// the route by the extension and fills m_lines; FillGrid splits those lines at the separator that
// the three radio members stand for. Choosing another separator splits the kept lines again
// without reading the file. OnOK takes the cells from the grid, so what is handed over is what the
// preview showed. The path has to be set before the dialog opens, because OnInitDialog loads the
// file.
const DialogTemplate kImportDialog = {
    L"从外部导入明细表内容", 360, 230, L"宋体", 9, 0,
    {
        {-1, DialogControlKind::GroupBox, L"文本格式", 6, 4, 168, 24},
        {IDC_IMPORT_COMMA, DialogControlKind::RadioButton, L"用,分隔", 14, 14, 48, 10, WS_GROUP | WS_TABSTOP},
        {IDC_IMPORT_TAB, DialogControlKind::RadioButton, L"用TAB分隔", 66, 14, 52, 10, WS_GROUP | WS_TABSTOP},
        {IDC_IMPORT_BLANK, DialogControlKind::RadioButton, L"空格分隔", 122, 14, 48, 10, WS_GROUP | WS_TABSTOP},
        {-1, DialogControlKind::GroupBox, L"导入方式", 180, 4, 174, 24, WS_GROUP},
        {IDC_IMPORT_REPLACE, DialogControlKind::RadioButton, L"按序号替换明细内容", 188, 14, 86, 10,
         WS_GROUP | WS_TABSTOP},
        {IDC_IMPORT_APPEND, DialogControlKind::RadioButton, L"追加到结尾", 280, 14, 60, 10, WS_GROUP | WS_TABSTOP},
        {IDC_IMPORT_TITLES, DialogControlKind::CheckBox, L"按首行标题对应", 6, 34, 80, 10, WS_GROUP | WS_TABSTOP},
        {IDC_IMPORT_GRID_PLACE, DialogControlKind::LText, L"Static", 6, 48, 348, 156},
        {IDOK, DialogControlKind::PushButton, L"确定", 250, 210, 50, 16, BS_OWNERDRAW | WS_GROUP},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 304, 210, 50, 16, BS_OWNERDRAW},
    }};
DialogTemplateRegistration registerImportDialog(IDD_DLG_TABLE_IMPORT, kImportDialog);

// The folder of the spreadsheet exchange file, under the module's folder.
CString ExchangeFolder() { return GetSupportFolderPart() + L"\\supportMgd"; }

// A valid UTF-8 sequence of two to four bytes starts at `at`: its length, else 0.
size_t Utf8SequenceAt(const std::string& bytes, size_t at) {
    const unsigned char lead = static_cast<unsigned char>(bytes[at]);
    // Bytes 0x80 to 0xC1 can't start a sequence and give 0. A lead of 0xF5 or more falls into the
    // three-byte branch here and is turned down by the next line.
    const size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead <= 0xDF ? 2 : 0;
    // A sequence cut off by the end of the file counts as invalid, which also keeps the loop below
    // inside the string.
    if (length == 0 || lead >= 0xF5 || at + length > bytes.size()) return 0;
    // Continuation bytes have the form 10xxxxxx, so their top two bits must be exactly 0x80.
    for (size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(bytes[at + k]) & 0xC0) != 0x80) return 0;
    return length;
}

// Why the file is no text the import can read in the ANSI code page: a byte of a binary
// file (NUL or another control byte but TAB, CR and LF), or UTF-8 without its byte-order
// mark (Chinese texts of it would read as other characters); empty when it is readable.
const wchar_t* UnreadableTextReason(const std::string& bytes) {
    // Files with a byte-order mark are accepted before the byte checks, since UTF-16 text holds
    // NUL bytes for plain letters and would be taken for binary.
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0 || bytes.rfind("\xFF\xFE", 0) == 0) return L"";
    bool multibyte = false, utf8 = true;
    for (size_t at = 0; at < bytes.size(); ++at) {
        const unsigned char byte = static_cast<unsigned char>(bytes[at]);
        if (byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') return L"不是文本文件";
        // Once one sequence has failed, the loop goes on only to look for control bytes. The ANSI
        // bytes D6 D0 (中) show this: D6 announces two bytes, D0 is no continuation byte, so the
        // text isn't UTF-8 and passes as ANSI.
        if (byte < 0x80 || !utf8) continue;
        const size_t length = Utf8SequenceAt(bytes, at);
        if (length == 0) {
            utf8 = false;
            continue;
        }
        multibyte = true;
        // The loop's own increment adds the last step: a three-byte sequence at 10 moves to 12
        // here and to 13 for the next round.
        at += length - 1;
    }
    // Plain ASCII leaves multibyte false and is accepted, because it reads the same in both
    // encodings.
    return multibyte && utf8 ? L"是UTF-8编码的文本，请存为ANSI编码后再导入" : L"";
}

// Why a workbook gave no lines.
const wchar_t* UnreadWorkbookReason(SheetReadStatus status) {
    switch (status) {
        case SheetReadStatus::kMissing: return L"不存在";
        case SheetReadStatus::kNotWorkbook: return L"不是可读的Excel工作簿";
        case SheetReadStatus::kDamaged: return L"已损坏或超出可读的大小，无法读取";
        case SheetReadStatus::kRead: break;
    }
    // Also the answer when the conversion failed without reporting a status, as LoadFile starts
    // with kRead.
    return L"无法转为导入用的交换文件";
}

}  // namespace

BEGIN_MESSAGE_MAP(CDLGTableImport, CDialog)
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_IMPORT_COMMA, &CDLGTableImport::OnComma)
    ON_BN_CLICKED(IDC_IMPORT_TAB, &CDLGTableImport::OnTab)
    ON_BN_CLICKED(IDC_IMPORT_BLANK, &CDLGTableImport::OnBlank)
    ON_BN_CLICKED(IDC_IMPORT_REPLACE, &CDLGTableImport::OnReplace)
    ON_BN_CLICKED(IDC_IMPORT_APPEND, &CDLGTableImport::OnAppend)
END_MESSAGE_MAP()

CDLGTableImport::CDLGTableImport(CWnd* parent) : CDialog(IDD_DLG_TABLE_IMPORT, parent) {
    SetUpImageButton(m_okButton, IDI_PARTLIST_OK);
    SetUpImageButton(m_cancelButton, IDI_PARTLIST_CANCEL);
    m_rowHeight = GetSystemMetrics(SM_CYCAPTION);
}

CDLGTableImport::~CDLGTableImport() { delete m_pGrid; }

void CDLGTableImport::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    // Every radio here has WS_GROUP, so each is a group of one with 0 for chosen and -1 for not.
    // Excluding the others is left to SetSeparator, OnReplace and OnAppend.
    DDX_Radio(dx, IDC_IMPORT_COMMA, m_comma);
    DDX_Radio(dx, IDC_IMPORT_TAB, m_tab);
    DDX_Radio(dx, IDC_IMPORT_BLANK, m_blank);
    DDX_Radio(dx, IDC_IMPORT_REPLACE, m_replace);
    DDX_Radio(dx, IDC_IMPORT_APPEND, m_append);
    DDX_Check(dx, IDC_IMPORT_TITLES, m_bTitles);
}

BOOL CDLGTableImport::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL)), FALSE);
    m_pGrid = CreateGridInPlaceholder(*this, IDC_IMPORT_GRID_PLACE, IDC_IMPORT_GRID);
    m_pGrid->SetEditable(FALSE);
    m_pGrid->SetColumnCount(0);
    m_pGrid->InsertColumn(L"", DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    m_pGrid->SetFixedColumnCount(1);
    // Row 0 is the fixed heading and takes the file's first line, which is why FillGrid inserts
    // rows only from the second line on.
    m_pGrid->SetFixedRowCount(1);
    if (m_pGrid->GetRowCount() > 0) m_pGrid->SetRowHeight(0, m_rowHeight);
    // Comes last because it fills the grid prepared above. If it fails, the dialog still opens,
    // with an empty preview.
    LoadFile();
    return TRUE;
}

void CDLGTableImport::OnDestroy() {
    CDialog::OnDestroy();
    delete m_pGrid;
    // The destructor deletes the same pointer; without this reset the grid would be freed twice.
    m_pGrid = nullptr;
}

// With no radio chosen the result is kNone, at which a line splits into no cells. That is the
// state of a text file without lines.
ImportSeparator CDLGTableImport::Separator() const {
    if (m_comma == 0) return ImportSeparator::kComma;
    if (m_tab == 0) return ImportSeparator::kTab;
    if (m_blank == 0) return ImportSeparator::kBlank;
    return ImportSeparator::kNone;
}

// Changes the members only. The radios follow when the caller runs UpdateData(FALSE), and kNone
// clears all three.
void CDLGTableImport::SetSeparator(ImportSeparator separator) {
    m_comma = separator == ImportSeparator::kComma ? 0 : -1;
    m_tab = separator == ImportSeparator::kTab ? 0 : -1;
    m_blank = separator == ImportSeparator::kBlank ? 0 : -1;
}

void CDLGTableImport::EnableSeparators(BOOL enable) {
    for (UINT id : {IDC_IMPORT_COMMA, IDC_IMPORT_TAB, IDC_IMPORT_BLANK}) GetDlgItem(static_cast<int>(id))->EnableWindow(enable);
}

void CDLGTableImport::LoadFile() {
    m_lines.RemoveAll();
    m_told = false;
    if (!winIsFile(m_strPath.GetString())) {
        TellNotImported(L"不存在");
        return;
    }
    std::string bytes;
    const ImportRoute route = ImportRouteOf(m_strPath);
    // Workbooks skip this check, as they are not read as text here. If the bytes can't be read,
    // the check is passed over and the route below tries the file itself.
    if (route != ImportRoute::kSpreadsheet && winReadFileBytes(m_strPath.GetString(), bytes)) {
        const wchar_t* reason = UnreadableTextReason(bytes);
        if (*reason) {
            TellNotImported(reason);
            return;
        }
    }
    switch (route) {
        case ImportRoute::kPartsListFile:
            ReadTextFileLines(m_strPath, m_lines);
            // The identification line is no table content; the line after it becomes the heading
            // row.
            if (m_lines.GetSize() > 0) m_lines.RemoveAt(0);
            SetSeparator(ImportSeparator::kTab);
            // The separator is fixed for this route, so splitting at another one is not offered.
            EnableSeparators(FALSE);
            break;
        case ImportRoute::kSpreadsheet: {
            const CString folder = ExchangeFolder();
            SheetReadStatus read = SheetReadStatus::kRead;
            if (ImportSpreadsheetToExchangeFile(folder, m_strPath, &read) != RTNORM) {
                TellNotImported(UnreadWorkbookReason(read));
                // Leaves the switch with m_lines empty, so the radios are still refreshed but the
                // grid is not filled.
                break;
            }
            ReadTextFileLines(folder + L"\\" + kExcelImportFile, m_lines);
            // The exchange file parts its cells with "|". Turned into TABs, "1|A|2" splits into
            // three cells by the same path as a parts-list file.
            for (INT_PTR i = 0; i < m_lines.GetSize(); ++i) m_lines[i].Replace(L"|", L"\t");
            SetSeparator(ImportSeparator::kTab);
            EnableSeparators(FALSE);
            break;
        }
        case ImportRoute::kText:
            ReadTextFileLines(m_strPath, m_lines);
            // An empty file has no first line to guess from and keeps the separator unset.
            if (m_lines.GetSize() > 0) SetSeparator(GuessSeparator(m_lines[0]));
            EnableSeparators(TRUE);
            break;
    }
    UpdateData(FALSE);
    if (m_lines.GetSize() > 0) FillGrid();
}

void CDLGTableImport::TellNotImported(const wchar_t* reason) {
    m_told = true;
    MessageBox(L"文件" + m_strPath + reason + L"，未导入。", L"从外部导入明细表内容", MB_OK | MB_ICONWARNING);
}

void CDLGTableImport::FillGrid() {
    // Shrinks the grid first, so that a new split leaves no rows or columns of the one before.
    m_pGrid->SetRowCount(1);
    m_pGrid->SetColumnCount(1);
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const ImportSeparator separator = Separator();
    for (INT_PTR i = 0; i < m_lines.GetSize(); ++i) {
        CStringArray cells;
        SplitImportLine(m_lines[i], separator, cells);
        // The grid grows to the widest line met so far: lines of 3 and 5 cells end in 5 columns,
        // and the shorter row's last two stay empty.
        while (m_pGrid->GetColumnCount() < cells.GetSize())
            m_pGrid->InsertColumn(L"", DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        int row = 0;
        if (i > 0) {
            row = m_pGrid->InsertRow(L"");
            m_pGrid->SetRowHeight(row, m_rowHeight);
        }
        for (INT_PTR c = 0; c < cells.GetSize(); ++c) {
            m_pGrid->SetItemText(row, static_cast<int>(c), cells[c]);
            m_pGrid->SetItemFgColour(row, static_cast<int>(c), text);
        }
    }
    m_pGrid->AutoSizeColumns();
    m_pGrid->Invalidate();
}

void CDLGTableImport::ChooseSeparator(ImportSeparator separator) {
    // Fetches the title box and the import mode first, or the write-back below would reset them to
    // older values. The separator is set afterwards, because the radio clicked and the one chosen
    // before can both read as 0.
    UpdateData(TRUE);
    SetSeparator(separator);
    UpdateData(FALSE);
    FillGrid();
}

void CDLGTableImport::OnComma() { ChooseSeparator(ImportSeparator::kComma); }
void CDLGTableImport::OnTab() { ChooseSeparator(ImportSeparator::kTab); }
void CDLGTableImport::OnBlank() { ChooseSeparator(ImportSeparator::kBlank); }

void CDLGTableImport::OnReplace() {
    UpdateData(TRUE);
    // The pair is kept opposite by hand here and in OnAppend. Appends() looks at m_append alone,
    // so the two must change together.
    m_replace = 0;
    m_append = -1;
    UpdateData(FALSE);
}

void CDLGTableImport::OnAppend() {
    UpdateData(TRUE);
    m_replace = -1;
    m_append = 0;
    UpdateData(FALSE);
}

// A file that gave no lines hands back no rows (the empty preview grid is not a row).
void CDLGTableImport::OnOK() {
    UpdateData(TRUE);
    m_nColumns = m_pGrid->GetColumnCount();
    m_titles.RemoveAll();
    m_cells.RemoveAll();
    m_nDataRows = 0;
    if (m_lines.GetSize() > 0) {
        int first = 0;
        // With titles, row 0 goes to m_titles and is not counted: 4 lines in 3 columns give 3 data
        // rows and 9 cells, against 4 rows and 12 cells without.
        if (m_bTitles) {
            for (int c = 0; c < m_nColumns; ++c) m_titles.Add(m_pGrid->GetItemText(0, c));
            first = 1;
        }
        m_nDataRows = m_pGrid->GetRowCount() - first;
        for (int r = first; r < m_pGrid->GetRowCount(); ++r)
            for (int c = 0; c < m_nColumns; ++c) m_cells.Add(m_pGrid->GetItemText(r, c));
    }
    // A file that holds no line to import (empty, cut short before its first row, or a
    // binary file the text reading gave nothing of) says so, unless its reason was told.
    bool anyLine = false;
    // Lines of blanks alone don't count, nor does the title line, so a file with nothing but
    // titles ends up as empty. Trim works on a copy and leaves m_lines as it is.
    for (INT_PTR i = m_bTitles ? 1 : 0; i < m_lines.GetSize(); ++i) anyLine = anyLine || !CString(m_lines[i]).Trim().IsEmpty();
    if (!anyLine) {
        // Drops the rows of blank lines collected above. Titles and column count stay, so a caller
        // has to go by m_nDataRows.
        m_cells.RemoveAll();
        m_nDataRows = 0;
        if (!m_told) TellNotImported(L"中没有可导入的明细内容");
    }
    // Closes with IDOK even when nothing was imported; the result code alone doesn't tell that
    // there are rows.
    CDialog::OnOK();
}

void CDLGTableImport::GetTitles(CStringArray& titles) const { titles.Copy(m_titles); }

// Usable after the window is gone, because OnOK copied the texts before OnDestroy freed the grid.
void CDLGTableImport::GetCells(CStringArray& cells) const { cells.Copy(m_cells); }
