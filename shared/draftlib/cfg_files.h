// Per-user .cfg settings files under the install root's base\zrvParam folder, parsed
// and rewritten by the library itself (see cfg_text.h for the format). A file name
// that is a full path (it holds ":\" or starts with "\") is used unchanged; any other
// name is the base name of "<root>\base\zrvParam\<name>.cfg". Chains handed in and
// out are resbuf chains of RTSTR texts; a returned chain belongs to the caller.
//
// Indexed lists keep their N-th value under prefix + N (from 1). The writer consumes a
// module-wide pending value list, which it always leaves empty.
//
// Results are 1 for success and 0 for failure unless stated otherwise.
#pragma once

#include "ads/resbuf.h"
#include "mfc/cstring.h"

// The file of a name: the full path itself or the file under the install root; false
// when the root cannot be found. `fromRoot` tells which.
bool ResolveCfgFile(const ACHAR* name, CString& path, bool* fromRoot = nullptr);

// Appends a section with one key=value line per pair (walking both chains until either
// ends) to an existing file, exactly one blank line before its header.
int AppendCfgSection(const ACHAR* path, const ACHAR* section, const resbuf* keys, const resbuf* values);
// The same with prefix1=..., prefix2=... for every value, empty ones included.
int AppendCfgIndexedSection(const ACHAR* path, const ACHAR* section, const ACHAR* prefix, const resbuf* values);
// The values of the section's indexed entries (prefix then a digit 1-9, exact case), in
// line order; null when none, or when the file or root is missing.
resbuf* ReadCfgIndexedValues(const ACHAR* name, const ACHAR* section, const ACHAR* prefix);
// The text before the last backslash (a final backslash is skipped over); 0 when either
// pointer is null or there is no backslash after the first character.
int GetParentFolder(const ACHAR* path, ACHAR* parent);

void AddPendingCfgValue(const ACHAR* text);
void ClearPendingCfgValues();
// Replaces the section's indexed entries (any case, digits 0-9) by the non-empty
// pending values, numbered from 1; creates the file or appends the section when
// missing. 0 at once with nothing pending.
int WriteCfgIndexedValues(const ACHAR* name, const ACHAR* section, const ACHAR* prefix);
// The chain's texts as the pending list, then WriteCfgIndexedValues.
int WriteCfgIndexedList(const ACHAR* name, const ACHAR* section, const ACHAR* prefix, const resbuf* values);
// A most-recent-first history of at most maxCount values: the text first, then the
// stored values that differ from it without regard to case (all of them with
// keepDuplicates 1).
int PushCfgRecentValue(const ACHAR* name, const ACHAR* section, const ACHAR* prefix, const ACHAR* text,
                       int maxCount, int keepDuplicates);
// Merges key/value pairs into the section of the file at path: matching keys (any case)
// get the new value in place, the others are appended. Creates the file (and one
// missing parent folder) or the section as needed.
int UpdateCfgSection(const ACHAR* path, const ACHAR* section, const resbuf* keys, const resbuf* values);
