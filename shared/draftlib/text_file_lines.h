// Line-oriented text files in the ANSI code page: reading the non-empty lines into a
// string array and writing an array as lines.
#pragma once

#include <string>
#include <vector>

#include "mfc/collections.h"
#include "mfc/cstring.h"

// Clears `lines`; for an existing file appends every non-empty line without its line
// end. A line longer than 10238 bytes arrives in pieces of at most that many bytes.
void ReadTextFileLines(CString path, CStringArray& lines);
// Writes the file anew with every item followed by a line end (CR LF), in the ANSI code
// page (GBK); 1 on success, 0 when the file cannot be written (the old one stays as it
// was). Each character GBK lacks is written as '?' and, when lacking is given, added
// there once, for the caller to tell the user.
int WriteTextFileLines(CString path, const CStringArray& lines, std::wstring* lacking = nullptr);
// What the user is told of characters a GBK file could not hold ("" when there were none).
CString LackingCharactersNote(const CString& path, const std::wstring& lacking);

// The file's lines as the runtime's text mode reads them in pieces of at most maxBytes
// bytes (CR LF read as LF): each piece keeps its line feed when the line ends in it.
// False when the file cannot be opened.
bool ReadTextLinePieces(CString path, size_t maxBytes, std::vector<std::wstring>& pieces);
// Writes the text in the ANSI code page with each LF written as CR LF; false when the
// file cannot be written.
bool WriteTextModeFile(CString path, const std::wstring& text);
