// The import dialog's reading of a file into lines and of lines into cells: which route
// a file's extension takes, the separator a text file's first line suggests, and a line
// split at the chosen separator.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

enum class ImportSeparator { kNone, kComma, kTab, kBlank };

enum class ImportRoute {
    kPartsListFile,  // ".mxb": TAB-separated, its first line the identification line
    kSpreadsheet,    // ".xls", ".xlsx": through the exchange file, TAB-separated
    kText,           // anything else: the separator guessed from the first line
};

// By the extension of the path, without regard to case.
ImportRoute ImportRouteOf(const CString& path);

// "," when the line holds a comma; else a blank when it holds no TAB; else TAB.
ImportSeparator GuessSeparator(const CString& firstLine);

// The line's cells: at each "," or TAB, empty pieces kept (a line without the separator
// gives none); at blanks, runs of blanks counting as one; kNone gives none.
void SplitImportLine(const CString& line, ImportSeparator separator, CStringArray& cells);
