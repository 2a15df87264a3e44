// Text files of one record per line on the host's support search path ("ANSI" text,
// GBK): reading them into chains of text items, writing chains back, the system name,
// a word search and the screw-size table. Several readers fall back to the file of the
// same name in the support folder under the install root.
#pragma once

#include <string>

#include "ads/resbuf.h"

// The support folder under the install root ("" when the root cannot be found).
std::wstring SupportFolderKit();
// Chain of 5005 items, one per line without its line feed (lines longer than 1999
// characters come in pieces); null when the file is not on the search path, cannot be
// opened or is empty.
resbuf* ReadLinesOnPath(const ACHAR* name);
// As ReadLinesOnPath, falling back to the support folder under the install root; a file
// found nowhere is reported on the command line and in an alert.
resbuf* ReadLinesSupport(const ACHAR* name);
// As ReadLinesSupport with 1000 items; a file found nowhere is created empty in the
// support folder under the install root.
resbuf* ReadXDataLines(const ACHAR* name);
// Writes each 5005 item as one line, replacing the file's content: the file found on the
// search path, else the name itself when it is a full path, else a new file in the
// support folder under the install root. 1, or 0 when it cannot be written.
int WriteLinesToFile(const ACHAR* name, const resbuf* lines);
// 1 and the first line of "sysname.dat" (at most 19 characters, without its line end),
// read once per module; 0 when the file is missing.
int GetSysName(ACHAR* output);
// 1 when a blank-separated word of the file equals the word ignoring case, else 0; the
// same number goes to LISP (acedRetInt). 0 without a LISP value when the file cannot be
// opened.
int FindWordInFile(const ACHAR* word, const ACHAR* path);
// The value of the first line of "kv_screw.dat" whose range (low, high] holds x; 0 when
// none or the file is missing.
double LookupScrewTable(double x);
