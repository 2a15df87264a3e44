// Where the summary files lie and the rules of their columns and rows.
#include "partlist/summaries/summary_files.h"

#include "draftlib/number_text.h"
#include "draftlib/path_text.h"
#include "draftlib/profile_settings.h"
#include "draftlib/sysvar_access.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/summaries/name_value_list.h"
#include "win/file_api.h"

// Builds the paths of the summary files, reads and keeps the last active folder, and turns column
// options and row counts into numbers. SummaryProjectFolder ties the paths together: it tests
// SummaryFilePath of the drawing's folder on disk and falls back on ReadActiveSummaryFolder. No
// result is kept in memory between calls.
CString SummaryFilePath(const CString& folder) { return folder + L"\\" + GetFileTitle(folder) + L".xml"; }

CString SummatorProgramPath() { return GetSupportFolderPart() + L"\\HuiZongBiao\\Summator.exe"; }

CString SummatorSettingsPath() { return GetSupportFolderPart() + L"\\HuiZongBiao\\Summator.ini"; }

CString ReadActiveSummaryFolder() {
    CString folder;
    ReadProfileString(SummatorSettingsPath(), L"Summator", L"ActivePath", folder);
    return folder;
}

void WriteActiveSummaryFolder(const CString& folder) {
    WriteProfileString(SummatorSettingsPath(), L"Summator", L"ActivePath", folder);
}

CString SummaryProjectFolder() {
    CString folder;
    GetSysVarString(L"DWGPREFIX", folder);
    // SummaryFilePath adds its own backslash and takes the folder's last name part, so the
    // trailing one goes first.
    if (folder.Right(1) == L"\\") folder = folder.Left(folder.GetLength() - 1);
    if (PathFileExistsW(SummaryFilePath(folder).GetString())) return folder;
    return ReadActiveSummaryFolder();
}

double SummaryColumnWidth(const CString& options) {
    NameValueList list;
    list.ParseQuoted(options);
    double width = 0;
    if (!TextToDouble(list.GetValue(L"ColumnWidth"), width)) width = 0;
    return width < 0.001 ? 80.0 : width;
}

int SummaryColumnAlign(const CString& options) {
    NameValueList list;
    list.ParseQuoted(options);
    double align = 0;
    if (!TextToDouble(list.GetValue(L"Align"), align)) align = 0;
    // The cast cuts toward zero, so 2.7 gives 2.
    return static_cast<int>(align);
}

int FillerRowCount(int dataRows, int first, int other) {
    // With first 5 and other 0, 7 rows need 5 - (7 - 5) % 5 = 3 more.
    if (other < 1) other = first;
    if (dataRows < first) return first - dataRows;
    // Here other is below 1 only if first is too; returning now avoids a remainder by zero below.
    if (dataRows == first || other < 1) return 0;
    return other - (dataRows - first) % other;
}
