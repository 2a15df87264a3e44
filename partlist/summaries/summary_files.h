// The files of assembly summaries: the summary file that the outside summary program
// writes into the folder it summed up, the program itself and its settings file under
// the support folder, the project folder of the current drawing, and the rules that
// turn a summary table's column options and row count into a parts-list table.
#pragma once

#include "mfc/cstring.h"

// folder + "\" + the folder's own name less its last extension + ".xml":
// D:\Proj\Pump gives D:\Proj\Pump\Pump.xml, D:\Proj\Pump.A1 gives D:\Proj\Pump.A1\Pump.xml.
CString SummaryFilePath(const CString& folder);
// HuiZongBiao\Summator.exe and HuiZongBiao\Summator.ini under the support folder.
CString SummatorProgramPath();
CString SummatorSettingsPath();
// The last folder whose summary file loaded (section Summator, key ActivePath).
CString ReadActiveSummaryFolder();
void WriteActiveSummaryFolder(const CString& folder);
// The drawing's folder (DWGPREFIX less one trailing backslash) when its summary file
// exists there, else the last active folder (empty when none is kept).
CString SummaryProjectFolder();

// A summary column's width in the parts-list table: its ColumnWidth option, 80 when that
// is below 0.001 or no number; its alignment: the integer part of its Align option (0
// when missing).
double SummaryColumnWidth(const CString& options);
int SummaryColumnAlign(const CString& options);

// The empty rows that fill the last segment of n data rows, `first` rows in the first
// segment and `other` in each later one (below 1: `first`): first - n while the first
// segment is not full, none when it is exactly full, and after it other - (n - first)
// mod other, so an exactly full later segment gets a whole further one.
int FillerRowCount(int dataRows, int first, int other);
