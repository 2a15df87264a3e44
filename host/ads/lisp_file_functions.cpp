#include "ads/lisp_file_functions.h"

#include <cwctype>
#include <map>
#include <string>
#include <vector>

#include "ads/print.h"
#include "lisp/lisp_engine.h"
#include "win/file_system.h"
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

// The last open that gave nil, with the system's reason: open says nothing, as the
// platform's does, so a later call given nil instead of a file says it.
thread_local std::wstring t_lastFailedOpen;

void noteFailedOpen(const std::wstring& path, const std::wstring& how) {
    const std::wstring reason = winLastSystemErrorText();
    t_lastFailedOpen = L"(open \"" + path + L"\" \"" + how + L"\")" + (reason.empty() ? L"" : L": " + reason);
}

// A call given no open file: says what it was given and, after an open that failed, why
// that one failed; the call is an error.
int noOpenFile(const wchar_t* function, const resbuf* given) {
    const wchar_t* what = !given || given->restype == RTNIL ? L"nil" : L"a value";
    const std::wstring why = t_lastFailedOpen.empty() ? L"" : L"; the last open that gave nil was " + t_lastFailedOpen;
    acutPrintf(L"\n%ls: %ls instead of an open file%ls.", function, what, why.c_str());
    return RTERROR;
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
        winClearSystemError();
        if (!winReadTextFile(file.path, text)) {
            noteFailedOpen(file.path, how);
            return RTNORM;
        }
        file.lines = winSplitLines(text);
    } else {
        file.writing = true;
        file.appending = kind == L'a';
        // Opening for writing empties the file now, as the platform does.
        winClearSystemError();
        const bool ready = file.appending ? winAppendTextFile(file.path, L"") : winWriteTextFile(file.path, L"");
        if (!ready) {
            noteFailedOpen(file.path, how);
            return RTNORM;
        }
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
    if (!file) return noOpenFile(L"read-line", args);
    if (file->writing) return RTERROR;
    if (file->next < file->lines.size()) *result = acutBuildList(RTSTR, file->lines[file->next++].c_str(), 0);
    return RTNORM;
}

// (write-line text file): the text and a line end; the text.
int writeLine(const resbuf* args, resbuf** result) {
    if (!args || args->restype != RTSTR) return RTERROR;
    OpenFile* file = fileOf(args->rbnext);
    if (!file) return noOpenFile(L"write-line", args->rbnext);
    if (!file->writing) return RTERROR;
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
    if (!file) return noOpenFile(L"close", args);
    const bool written = !file->writing || winAppendTextFile(file->path, file->written);
    if (!written) acutPrintf(L"\nCannot write %ls: %ls.", file->path.c_str(), winLastSystemErrorText().c_str());
    openFiles().erase(args->resval.rlong);
    return written ? RTNORM : RTERROR;
}

// (vl-mkdir name): makes one folder, whose parent must exist ('\\' or '/' between the
// names; a relative name counts from the working folder). T when made; nil when the folder
// or a file of that name exists already, or it cannot be made.
int makeFolder(const resbuf* args, resbuf** result) {
    if (!args || args->restype != RTSTR || args->rbnext) return RTERROR;
    const std::wstring name = args->resval.rstring ? args->resval.rstring : L"";
    if (!name.empty() && winCreateDirectory(name)) *result = acutNewRb(RTT);
    return RTNORM;
}

}  // namespace

void hostRegisterFileLispFunctions() {
    lispRegisterFunction(L"open", open);
    lispRegisterFunction(L"read-line", readLine);
    lispRegisterFunction(L"write-line", writeLine);
    lispRegisterFunction(L"close", close);
    lispRegisterFunction(L"vl-mkdir", makeFolder);
}

namespace {
const bool fileLispFunctionsRegistered = (hostRegisterFileLispFunctions(), true);
}  // namespace
