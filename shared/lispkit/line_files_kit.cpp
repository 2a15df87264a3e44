// Line files on the support path.
#include "lispkit/line_files_kit.h"

#include <cwchar>
#include <cwctype>
#include <vector>

#include "ads/find_file.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "base/tchar_runtime.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/line_words_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "win/file_system.h"
#include "win/text_files.h"

namespace {

// Moves text between files and resbuf chains and looks up words and table values in data files.
// Names are resolved on the support path first; when that fails, the line readers follow their
// fallback mode, and the writer takes a full path as it stands or turns to the support folder. The
// table lookup cuts its rows with the word walk of the line words kit, while the word search
// splits the whole file text itself.
constexpr size_t kLinePiece = 1999;

// An empty result stands for a null name as well as for a file that was not found.
std::wstring FoundOnPath(const ACHAR* name) {
    ACHAR found[kKitPathSize];
    if (!name || acedFindFile(name, found, kKitPathSize) != RTNORM) return L"";
    return found;
}

std::wstring CannotOpen(const ACHAR* name) { return std::wstring(L"不能打开") + (name ? name : L""); }

// The file's lines as items of the code; null for an empty file.
resbuf* LinesAsChain(const std::vector<std::wstring>& lines, int code) {
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    auto append = [&](const std::wstring& text) {
        resbuf* item = acutNewRb(code);
        item->resval.rstring = acutNewString(text.c_str());
        if (tail) tail->rbnext = item;
        else head = item;
        tail = item;
    };
    for (const std::wstring& line : lines) {
        // An empty line takes this branch and becomes an item with empty text; the loop below
        // would make no item for it, and the line would be lost.
        if (line.size() <= kLinePiece) {
            append(line);
            continue;
        }
        // A line of 4000 characters gives pieces of 1999, 1999 and 2. Nothing marks them as
        // belonging together, so a chain written back has each piece on its own line.
        for (size_t at = 0; at < line.size(); at += kLinePiece) append(line.substr(at, kLinePiece));
    }
    return head;
}

// None stays with the search path, Report also tries the support folder and announces a missing
// file, and Create makes the missing file there.
enum class Fallback { None, Report, Create };

resbuf* ReadLines(const ACHAR* name, int code, Fallback fallback) {
    std::wstring path = FoundOnPath(name);
    if (path.empty()) {
        if (fallback == Fallback::None) return nullptr;
        std::wstring folder = SupportFolderKit();
        if (folder.empty()) return nullptr;
        path = folder + L"\\" + name;
        if (!winIsFile(path)) {
            if (fallback == Fallback::Report) {
                acutPrintf(L"\n%s", CannotOpen(name));
                acedAlert(CannotOpen(name).c_str());
                return nullptr;
            }
            // Control goes on to the read below, so a file that could not be created shows up
            // there as one that cannot be opened.
            winWriteFileBytes(path, "");
        }
    }
    std::vector<std::wstring> lines;
    if (!winReadTextLines(path, lines)) {
        // The mode also picks the channel for a failed read: None prints on the command line,
        // Create raises an alert, and Report does both.
        if (fallback != Fallback::Create) acutPrintf(L"\n%s", CannotOpen(name));
        if (fallback != Fallback::None) acedAlert(CannotOpen(name).c_str());
        return nullptr;
    }
    return LinesAsChain(lines, code);
}

// A drive letter, a leading backslash, or the stand-in's own absolute paths.
bool IsFullPath(const ACHAR* name) { return name[0] == L'\\' || name[0] == L'/' || (name[0] && name[1] == L':'); }

// The blank-separated words of a text.
std::vector<std::wstring> Words(const std::wstring& text) {
    std::vector<std::wstring> words;
    std::wstring word;
    // The added blank flushes the last word, so no push is needed after the loop. Tabs and line
    // ends separate words here, unlike in the line words kit.
    for (wchar_t c : text + L" ") {
        if (std::iswspace(c)) {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

std::wstring Word(const std::wstring& line, int n) {
    // The longest possible word is the whole line, so its length plus the terminator is enough
    // room.
    std::vector<ACHAR> word(line.size() + 1);
    GetNthWord(line.c_str(), n, word.data());
    return word.data();
}

}  // namespace

std::wstring SupportFolderKit() {
    ACHAR root[kKitPathSize];
    if (!GetInstallRootKit(root)) return L"";
    return std::wstring(root) + L"\\support";
}

resbuf* ReadLinesOnPath(const ACHAR* name) { return ReadLines(name, RTSTR, Fallback::None); }

resbuf* ReadLinesSupport(const ACHAR* name) { return ReadLines(name, RTSTR, Fallback::Report); }

resbuf* ReadXDataLines(const ACHAR* name) { return ReadLines(name, 1000, Fallback::Create); }

int WriteLinesToFile(const ACHAR* name, const resbuf* lines) {
    if (!name || !*name) return 0;
    std::wstring path = FoundOnPath(name);
    if (path.empty()) {
        if (IsFullPath(name)) {
            path = name;
        } else {
            std::wstring folder = SupportFolderKit();
            if (folder.empty()) return 0;
            path = folder + L"\\" + name;
            if (winWriteFileBytes(path, "")) acutPrintf(L"\n创建文件:%s.", path);
        }
    }
    // Items of other types and null texts are skipped; a null chain leaves the text empty, and the
    // file is then written without lines.
    std::wstring text;
    for (const resbuf* rb = lines; rb; rb = rb->rbnext)
        if (rb->restype == RTSTR && rb->resval.rstring) text += std::wstring(rb->resval.rstring) + L"\r\n";
    if (!winWriteTextFile(path, text)) {
        acutPrintf(L"\n%s", path);
        acutPrintf(L"\n%s.", std::wstring(L"不能打开:") + name);
        return 0;
    }
    return 1;
}

int GetSysName(ACHAR* output) {
    static std::wstring kept;
    static bool read = false;
    // Only a successful read sets the flag, so after a failure the next call searches for the file
    // again.
    if (!read) {
        std::wstring path = FoundOnPath(L"sysname.dat");
        std::vector<std::wstring> lines;
        if (path.empty() || !winReadTextLines(path, lines)) {
            acutPrintf(L"\nCan not find sysname.dat.");
            return 0;
        }
        // An empty file counts as read and gives an empty name with result 1.
        kept = lines.empty() ? L"" : lines[0].substr(0, 19);
        read = true;
    }
    // The caller's buffer needs room for 20 characters: up to 19 of the name and the terminator.
    std::wcscpy(output, kept.c_str());
    return 1;
}

int FindWordInFile(const ACHAR* word, const ACHAR* path) {
    std::wstring text;
    if (!path || !winReadTextFile(path, text)) {
        acutPrintf(L"Data file can not be open.");
        return 0;
    }
    int found = 0;
    // A null word matches nothing but still passes 0 to LISP, unlike the early return above.
    for (const std::wstring& candidate : Words(text))
        if (word && _wcsicmp(candidate.c_str(), word) == 0) {
            found = 1;
            break;
        }
    acedRetInt(found);
    return found;
}

double LookupScrewTable(double x) {
    const ACHAR* name = L"kv_screw.dat";
    std::wstring path = FoundOnPath(name);
    if (path.empty()) {
        acutPrintf(L"\n找不到文件%s.", name);
        return 0.0;
    }
    std::vector<std::wstring> lines;
    if (!winReadTextLines(path, lines)) {
        acutPrintf(L"\n打不开数据文件%s.", path);
        return 0.0;
    }
    for (const std::wstring& full : lines) {
        std::wstring line = full.substr(0, 254);
        double low = _wtof(Word(line, 1).c_str());
        double high = _wtof(Word(line, 2).c_str());
        // With rows "0 5 a" and "5 10 b", x = 5 belongs to the first row only, so touching ranges
        // do not compete. A blank line reads as the range (0, 0], which holds no value and is
        // passed over.
        if (low < x && x <= high) return _wtof(Word(line, 3).c_str());
    }
    return 0.0;
}
