#include "ads/lisp_file_functions.h"

#include <cwctype>
#include <map>
#include <string>
#include <vector>

#include "ads/print.h"
#include "lisp/lisp_engine.h"
#include "win/last_error.h"
#include "win/text_files.h"

namespace {

struct OpenFile {
    std::wstring path;
    bool writing = false;
    bool appending = false;
    std::vector<std::wstring> lines;  // what is left to read
    size_t next = 0;
    std::wstring written;  // what close writes
};

// Kept for the whole process: never destroyed, so that a file closed at exit finds it.
std::map<long, OpenFile>& openFiles() {
    static auto* files = new std::map<long, OpenFile>();
    return *files;
}

OpenFile* fileOf(const resbuf* item) {
    if (!item || item->restype != kLispFileRestype) return nullptr;
    auto it = openFiles().find(item->resval.rlong);
    return it == openFiles().end() ? nullptr : &it->second;
}

resbuf* fileItem(long number) {
    resbuf* item = acutNewRb(kLispFileRestype);
    item->resval.rlong = number;
    return item;
}

// (open name mode): mode "r", "w" or "a" (either case); nil when the file cannot be
// opened that way.
int open(const resbuf* args, resbuf** result) {
    const resbuf* mode = args ? args->rbnext : nullptr;
    if (!args || args->restype != RTSTR || !mode || mode->restype != RTSTR || mode->rbnext) return RTERROR;
    const std::wstring how = mode->resval.rstring ? mode->resval.rstring : L"";
    const wchar_t kind = how.size() == 1 ? static_cast<wchar_t>(std::towlower(how[0])) : L'?';
    if (kind != L'r' && kind != L'w' && kind != L'a') return RTERROR;
    OpenFile file;
    file.path = args->resval.rstring ? args->resval.rstring : L"";
    if (kind == L'r') {
        std::wstring text;
        if (!winReadTextFile(file.path, text)) return RTNORM;
        file.lines = winSplitLines(text);
    } else {
        file.writing = true;
        file.appending = kind == L'a';
        // Opening for writing empties the file now, as the platform does.
        const bool ready = file.appending ? winAppendTextFile(file.path, L"") : winWriteTextFile(file.path, L"");
        if (!ready) return RTNORM;
    }
    static long serial = 0;
    const long number = ++serial;
    openFiles().emplace(number, std::move(file));
    *result = fileItem(number);
    return RTNORM;
}

// (read-line file): the next line without its end, nil at the end of the file.
int readLine(const resbuf* args, resbuf** result) {
    OpenFile* file = fileOf(args);
    if (!file || file->writing) return RTERROR;
    if (file->next < file->lines.size()) *result = acutBuildList(RTSTR, file->lines[file->next++].c_str(), 0);
    return RTNORM;
}

// (write-line text file): the text and a line end; the text.
int writeLine(const resbuf* args, resbuf** result) {
    if (!args || args->restype != RTSTR) return RTERROR;
    OpenFile* file = fileOf(args->rbnext);
    if (!file || !file->writing) return RTERROR;
    const std::wstring text = args->resval.rstring ? args->resval.rstring : L"";
    file->written += text + L"\n";
    *result = acutBuildList(RTSTR, text.c_str(), 0);
    return RTNORM;
}

// (close file): writes what was written and forgets the file; nil. When the lines cannot
// be written (a full disk), none of them is added, the file's name and the system's reason
// are printed and the call is an error.
int close(const resbuf* args, resbuf** result) {
    OpenFile* file = fileOf(args);
    if (!file) return RTERROR;
    const bool written = !file->writing || winAppendTextFile(file->path, file->written);
    if (!written) acutPrintf(L"\nCannot write %ls: %ls.", file->path.c_str(), winLastSystemErrorText().c_str());
    openFiles().erase(args->resval.rlong);
    return written ? RTNORM : RTERROR;
}

}  // namespace

void hostRegisterFileLispFunctions() {
    lispRegisterFunction(L"open", open);
    lispRegisterFunction(L"read-line", readLine);
    lispRegisterFunction(L"write-line", writeLine);
    lispRegisterFunction(L"close", close);
}

namespace {
const bool fileLispFunctionsRegistered = (hostRegisterFileLispFunctions(), true);
}  // namespace
