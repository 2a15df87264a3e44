// The record-text editor's data: the data file named relative to the module folder, the
// lines it writes back, and the value history of each record (at most ten values, oldest
// first) in the data file's section of the table settings file trev.cfg.
#pragma once

#include <optional>
#include <vector>

#include "mfc/cstring.h"

constexpr int kRecordHistoryDepth = 10;

// moduleFolder + "\" + the name resolved as NameResolvedInsideFolder resolves it, or
// nothing when it leads outside the module folder.
std::optional<CString> RecordFileInModuleFolder(const CString& moduleFolder, const CString& name);
// The name's parts with "." and ".." worked out ("sub/../x.dat" is "x.dat"; a part of points
// and blanks holding ".." climbs, as the platform reads it), joined by "\"; nothing when it
// climbs out of the folder, starts with a separator or names a drive.
std::optional<CString> NameResolvedInsideFolder(const CString& name);
// The slide file of that name in the "Sld" folder of initFolder; "" (no slide) for a
// name that is empty or would lead outside it.
CString SlideFileInFolder(const CString& initFolder, const CString& name);

// A line of the data file taken apart with SplitBySpace: name, value (with its leading
// blank), slide name ("" when missing) and flag ("0" when missing); further fields ignored.
struct RecordFields {
    CString name, value, slide, flag = L"0";
};
RecordFields ReadRecordLine(const CString& line);
// A flag whose whole-number reading is not 0 restricts the value to the history.
bool FlagRestrictsToHistory(const CString& flag);

// The header line: heading 1, a blank and heading 2 trimmed ("1" when empty).
CString RecordHeaderLine(const CString& heading1, const CString& heading2);
// A record line: name, blank, trimmed value ("1" when empty), blank, trimmed slide name,
// blank, trimmed flag. A row without a record behind it (hasRecord false) is name, blank,
// value and four blanks.
CString RecordLine(const CString& name, const CString& value, bool hasRecord, const CString& slide = CString(),
                   const CString& flag = CString());

// Writes the lines (each ended by CR LF, in the ANSI code page) as the whole record file,
// through a new file and a rename: a write that fails leaves the old file as it was, and
// the user is told why (nothing is said when the file's folder does not exist). False then.
bool WriteRecordLines(const CString& path, const std::vector<CString>& lines);

// The non-empty values of keys "RecTxt<row>-1" .. "RecTxt<row>-10" of the section, in order.
std::vector<CString> LoadRecordHistory(const CString& settingsFile, const CString& section, int row);
// The end of a value edit: the trimmed value joins the history unless it is there already
// (then nothing is written and false returned); a full history drops its oldest entry
// first; every entry is then written under its key, oldest first.
bool AddToRecordHistory(const CString& settingsFile, const CString& section, int row, std::vector<CString>& history,
                        const CString& value);
