// The phrase files of the phrase library: plain ANSI text files, one phrase a line,
// under the phrase folder's "phrase" subfolder, named by their title ("词组1" is
// "<phrase folder>\phrase\词组1.txt"). The file titled UseWord is never listed and is
// searched last.
//
// A name that holds "\", "/", ":" or ".." would reach a file outside that subfolder: it
// names no phrase file. Loading it gives an empty list without creating anything, and
// saving under it writes nothing.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

// "<phrase folder>\phrase\<name>.txt".
CString PhraseFilePath(const CString& phraseFolder, const CString& name);
// Whether the name can name a phrase file (none of "\", "/", ":", "..").
bool IsPhraseFileName(const CString& name);
// The titles of the phrase files in the folder's listing order, UseWord left out.
void ListPhraseFileTitles(const CString& phraseFolder, CStringArray& titles);
// Empties the list; for an existing file appends its non-empty lines unchanged and
// returns 1, or -1 when it cannot be opened. A missing file is created empty (unless the
// name is empty) and gives 1 with the list empty.
int LoadPhraseFile(const CString& phraseFolder, const CString& name, CStringArray& phrases);
// Rewrites the file whole with the trimmed non-empty items (trimmed in place), one a
// line; nothing for an empty (trimmed) name. False when nothing was written: a write that
// fails leaves the old file as it was and the user is told why.
bool SavePhraseFile(const CString& phraseFolder, CString name, CStringArray& items);
// The title of the first phrase file with a line that equals the text (both trimmed,
// without regard to case), UseWord only when no other file holds it: 1 and the title
// from another file; 0 otherwise, the title being "UseWord" or empty.
int FindPhraseFileOf(const CString& phraseFolder, const CString& searchText, CString& title);
