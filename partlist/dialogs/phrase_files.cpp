// Reading, writing, listing and searching the phrase files.
#include "partlist/dialogs/phrase_files.h"

#include "draftlib/path_text.h"
#include "draftlib/text_file_lines.h"
#include "lispkit/file_write_report_kit.h"
#include "mfc/file_find.h"
#include "mfc/stdio_file.h"
#include "win/file_system.h"
#include "win/last_error.h"

namespace {

// Keeps phrase lists as text files in one folder and finds which file holds a given phrase.
// Loading, saving and listing work straight on the disk and share no state, so a change is seen by
// the next call. Loading and saving pass a name through IsPhraseFileName before they touch the
// disk, while listing and searching walk the same folder pattern. One title, UseWord, is left out
// of the listing and gives way to other files in a search.
constexpr const wchar_t* kUseWord = L"UseWord";

CString PhrasePattern(const CString& phraseFolder) { return phraseFolder + L"\\phrase\\*.txt"; }

}  // namespace

// Only joins text and does not check the name; callers test it with IsPhraseFileName before using
// the path.
CString PhraseFilePath(const CString& phraseFolder, const CString& name) {
    CString path;
    path.Format(L"%s\\phrase\\%s.txt", phraseFolder.GetString(), name.GetString());
    return path;
}

// An empty name passes here, so loading and saving each handle it themselves.
bool IsPhraseFileName(const CString& name) {
    return name.FindOneOf(L"\\/:") < 0 && name.Find(L"..") < 0;
}

void ListPhraseFileTitles(const CString& phraseFolder, CStringArray& titles) {
    CFileFind find;
    BOOL more = find.FindFile(PhrasePattern(phraseFolder));
    while (more) {
        // FindNextFile loads the current entry and tells whether another follows. The last entry
        // therefore arrives with more already false and must still be handled below.
        more = find.FindNextFile();
        // A folder called "x.txt" matches the pattern too.
        if (find.IsDots() || find.IsDirectory()) continue;
        CString title = GetFileTitle(find.GetFilePath());
        if (title != kUseWord) titles.Add(title);
    }
}

int LoadPhraseFile(const CString& phraseFolder, const CString& name, CStringArray& phrases) {
    phrases.RemoveAll();
    if (!IsPhraseFileName(name)) return 1;
    const CString path = PhraseFilePath(phraseFolder, name);
    if (!winIsFile(path.GetString())) {
        // Created only when nothing at all has this path; a folder with the same name is left
        // alone.
        if (!name.IsEmpty() && !winPathExists(path.GetString())) {
            CStdioFile created;
            if (created.Open(path, CStdioFile::modeCreate | CStdioFile::modeWrite | CStdioFile::typeText)) created.Close();
        }
        return 1;
    }
    CStdioFile file;
    if (!file.Open(path, CStdioFile::modeRead | CStdioFile::typeText)) return -1;
    CString line;
    while (file.ReadString(line)) {
        // Only lines of length zero are dropped; a line of blanks stays.
        if (!line.IsEmpty()) phrases.Add(line);
    }
    return 1;
}

bool SavePhraseFile(const CString& phraseFolder, CString name, CStringArray& items) {
    const CString path = PhraseFilePath(phraseFolder, name);
    name.Trim();
    if (name.IsEmpty() || !IsPhraseFileName(name)) return false;
    std::wstring text;
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        // Changes the caller's array, not a copy.
        items[i].Trim();
        if (!items[i].IsEmpty()) text += std::wstring(items[i].GetString()) + L"\n";
    }
    // Through a new file and a rename: a write that fails leaves the old phrases.
    if (WriteTextModeFile(path, text)) return true;
    // Read right after the failed write, since a later system call could replace the error code.
    if (GetLastError() != ERROR_PATH_NOT_FOUND) PrintFileNotWritten(path.GetString());
    return false;
}

int FindPhraseFileOf(const CString& phraseFolder, const CString& searchText, CString& title) {
    title.Empty();
    CFileFind find;
    BOOL more = find.FindFile(PhrasePattern(phraseFolder));
    while (more) {
        more = find.FindNextFile();
        if (find.IsDots() || find.IsDirectory()) continue;
        CStringArray lines;
        ReadTextFileLines(find.GetFilePath(), lines);
        for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
            CString line = lines[i];
            line.Trim();
            // Only the line is trimmed here; ChoosePhraseIn trims the search text before it calls.
            if (line.CompareNoCase(searchText) != 0) continue;
            title = GetFileTitle(find.GetFilePath());
            if (title != kUseWord) return 1;
            // Leaves only the loop over lines. The title stays UseWord while the remaining files
            // are searched, and a later match replaces it; if none comes, the function returns 0
            // with UseWord as title.
            break;
        }
    }
    return 0;
}
