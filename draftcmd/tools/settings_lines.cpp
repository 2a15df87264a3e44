// kavel.cfg keys through the helper kit's line reader and writer.
#include "draftcmd/tools/settings_lines.h"

#include <cstdlib>
#include <cwchar>
#include <vector>

#include "lispkit/line_files_kit.h"
#include "lispkit/line_words_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "win/case_fold.h"
#include "win/text_files.h"

namespace {

constexpr const wchar_t* kKavelFile = L"kavel.cfg";

std::wstring Word(const wchar_t* line, int n) {
    std::vector<wchar_t> word(std::wcslen(line) + 1);
    GetNthWord(line, n, word.data());
    return word.data();
}

// The first text item of the chain whose first word is the key.
resbuf* FindKeyLine(resbuf* lines, const wchar_t* key) {
    for (resbuf* line = lines; line; line = line->rbnext)
        if (line->restype == RTSTR && winEqualNoCase(Word(line->resval.rstring, 1), key)) return line;
    return nullptr;
}

}  // namespace

std::optional<std::wstring> ReadKavelSetting(const wchar_t* key) {
    resbuf* lines = ReadLinesSupport(kKavelFile);
    std::optional<std::wstring> value;
    if (resbuf* line = FindKeyLine(lines, key)) value = Word(line->resval.rstring, 2);
    FreeResbufs(lines);
    return value;
}

void ReplaceKavelSetting(const wchar_t* key, const std::wstring& value) {
    resbuf* lines = ReadLinesSupport(kKavelFile);
    if (resbuf* line = FindKeyLine(lines, key)) {
        std::free(line->resval.rstring);
        line->resval.rstring = acutNewString((std::wstring(key) + L"   " + value).c_str());
    }
    WriteLinesToFile(kKavelFile, lines);
    FreeResbufs(lines);
}

int ReadTextFileLinesDraft(const CString& path, CStringArray& lines) {
    std::vector<std::wstring> read;
    if (!winReadTextLines(path.GetString(), read)) return 0;
    lines.RemoveAll();
    for (const std::wstring& line : read) lines.Add(CString(line.c_str()));
    return static_cast<int>(read.size());
}
