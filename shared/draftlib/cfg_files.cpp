// Reading, appending and rewriting sections of .cfg settings files, and the pending
// value list of the indexed writer.
#include "draftlib/cfg_files.h"

#include <cwchar>
#include <string>
#include <vector>

#include "draftlib/cfg_text.h"
#include "draftlib/install_root.h"
#include "lispkit/file_write_report_kit.h"
#include "win/case_fold.h"
#include "win/code_pages.h"
#include "win/file_system.h"

namespace {

// The values waiting for WriteCfgIndexedValues.
resbuf* g_pendingValues = nullptr;

// Turns a settings name into a path, reads the file's bytes and changes one section of them, then
// writes the whole file back. The writers hand rewriteCfgSection a callback that gets the
// section's old entries and returns the new ones; when it yields no result, they append the
// section instead. Indexed writes take their values from one module-wide pending chain, so values
// must be added before the write, which empties the chain whatever its result. That shared chain
// also means two lists cannot be gathered at the same time.
bool isFullPath(const std::wstring& name) {
    return name.find(L":\\") != std::wstring::npos || (!name.empty() && name[0] == L'\\');
}

// A node that holds no text becomes an empty string instead of being dropped, so that the
// positions of a key chain and a value chain still match.
std::vector<std::wstring> chainTexts(const resbuf* chain) {
    std::vector<std::wstring> texts;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext)
        texts.push_back(rb->restype == RTSTR && rb->resval.rstring ? rb->resval.rstring : L"");
    return texts;
}

// The nodes and their strings are new copies that the receiver releases with acutRelRb. No texts
// give a null chain.
resbuf* textChain(const std::vector<std::wstring>& texts) {
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    for (const std::wstring& text : texts) {
        resbuf* rb = acutNewRb(RTSTR);
        rb->resval.rstring = acutNewString(text.c_str());
        if (tail) tail->rbnext = rb; else head = rb;
        tail = rb;
    }
    return head;
}

// The whole file anew (the old one stays as it was when that fails, and the user is told).
int writeWhole(const ACHAR* path, const std::string& bytes) {
    if (winWriteFileBytes(path, bytes)) return 1;
    PrintFileNotWritten(path);
    return 0;
}

bool readFile(const CString& path, std::string& bytes) {
    return winIsFile(path.GetString()) && winReadFileBytes(path.GetString(), bytes);
}

// Appends a section to an existing file: the header at the start of an empty file,
// else after exactly one blank line.
int appendSection(const ACHAR* path, const ACHAR* section, const CfgEntries& entries) {
    if (!path || !section) return 0;
    // Mode "r+b" neither creates nor truncates, so a file that is missing or cannot be opened for
    // writing ends the call here, before anything is read.
    FILE* existing = winOpenFile(path, "r+b");
    if (!existing) return 0;
    std::fclose(existing);
    std::string bytes;
    if (!winReadFileBytes(path, bytes)) return 0;
    std::wstring text;
    // A file that ends with a line feed needs one more line end to get the blank line. Any other
    // file needs two, the first of which closes its last line: "x=1" is continued as
    // "x=1\r\n\r\n[S]".
    if (bytes.empty())
        text = L"[" + std::wstring(section) + L"]\r\n";
    else
        text = std::wstring(bytes.back() == '\n' ? L"\r\n" : L"\r\n\r\n") + L"[" + section + L"]\r\n";
    for (const CfgEntry& entry : entries) text += entry.key + L"=" + entry.value + L"\r\n";
    // Only the new text is converted to ANSI; the bytes already in the file are passed on
    // unchanged.
    return writeWhole(path, bytes + winWideToAnsi(text));
}

// The number grows only for values that are kept. The values a, empty, c give P1=a, P2=c with
// skipEmpty, and P1=a, P2=, P3=c without it.
CfgEntries indexedEntries(const std::wstring& prefix, const std::vector<std::wstring>& values, bool skipEmpty) {
    CfgEntries entries;
    int number = 0;
    for (const std::wstring& value : values) {
        if (skipEmpty && value.empty()) continue;
        entries.push_back({prefix + std::to_wstring(++number), value});
    }
    return entries;
}

CfgEntries pairedEntries(const resbuf* keys, const resbuf* values) {
    CfgEntries entries;
    std::vector<std::wstring> k = chainTexts(keys), v = chainTexts(values);
    for (size_t i = 0; i < k.size() && i < v.size(); ++i) entries.push_back({k[i], v[i]});
    return entries;
}

int writeIndexed(const ACHAR* name, const ACHAR* section, const ACHAR* prefix) {
    // Comes before the path is resolved, so a call with nothing pending cannot create an empty
    // file.
    if (!g_pendingValues || !name || !section || !prefix) return 0;
    CString path;
    if (!ResolveCfgFile(name, path)) return 0;
    std::vector<std::wstring> values = chainTexts(g_pendingValues);
    std::string bytes;
    if (!winIsFile(path.GetString()) && !winWriteFileBytes(path.GetString(), "")) return 0;
    if (!readFile(path, bytes)) return 0;
    std::wstring listPrefix = prefix;
    auto rewritten = rewriteCfgSection(bytes, section, [&](const CfgEntries& old) {
        CfgEntries kept;
        // Other entries of the section keep their order and the new list follows them. With prefix
        // Col, the keys Col1 and col12 are dropped while Colx stays, since a digit must follow the
        // prefix.
        for (const CfgEntry& entry : old)
            if (!isCfgIndexedKey(entry.key, listPrefix)) kept.push_back(entry);
        for (const CfgEntry& entry : indexedEntries(listPrefix, values, true)) kept.push_back(entry);
        return kept;
    });
    // An appended section numbers every value, empty ones included, whereas the rewrite above
    // leaves empty ones out.
    if (!rewritten) return appendSection(path, section, indexedEntries(listPrefix, values, false));
    return writeWhole(path.GetString(), *rewritten);
}

}  // namespace

// On failure neither path nor fromRoot is assigned, so callers must test the result before using
// them.
bool ResolveCfgFile(const ACHAR* name, CString& path, bool* fromRoot) {
    if (!name) return false;
    if (isFullPath(name)) {
        path = name;
        if (fromRoot) *fromRoot = false;
        return true;
    }
    ACHAR root[kInstallRootBufferChars];
    if (!GetInstallRoot(root, 1)) return false;
    path.Format(L"%s\\base\\zrvParam\\%s.cfg", root, name);
    if (fromRoot) *fromRoot = true;
    return true;
}

int AppendCfgSection(const ACHAR* path, const ACHAR* section, const resbuf* keys, const resbuf* values) {
    return appendSection(path, section, pairedEntries(keys, values));
}

int AppendCfgIndexedSection(const ACHAR* path, const ACHAR* section, const ACHAR* prefix, const resbuf* values) {
    // Checked here because indexedEntries takes a std::wstring, which must not be built from a
    // null pointer.
    if (!prefix) return 0;
    return appendSection(path, section, indexedEntries(prefix, chainTexts(values), false));
}

resbuf* ReadCfgIndexedValues(const ACHAR* name, const ACHAR* section, const ACHAR* prefix) {
    if (!name || !section || !prefix) return nullptr;
    CString path;
    std::string bytes;
    if (!ResolveCfgFile(name, path) || !readFile(path, bytes)) return nullptr;
    std::optional<CfgEntries> entries = readCfgSection(bytes, section);
    if (!entries) return nullptr;
    // A section that exists but holds no matching entry also ends as null, because no texts make
    // no chain.
    return textChain(cfgIndexedValues(*entries, prefix));
}

int GetParentFolder(const ACHAR* path, ACHAR* parent) {
    if (!path || !parent) return 0;
    std::wstring text = path;
    size_t searchFrom = text.size();
    if (!text.empty() && text.back() == L'\\') --searchFrom;
    // An empty text or a lone backslash leaves nothing to search, and searchFrom - 1 would wrap
    // around.
    if (searchFrom == 0) return 0;
    size_t at = text.rfind(L'\\', searchFrom - 1);
    if (at == std::wstring::npos || at < 1) return 0;
    // The buffer needs room for at + 1 characters. For "C:\a\b\" the search starts at index 5,
    // finds the backslash at 4 and copies "C:\a".
    std::wmemcpy(parent, text.c_str(), at);
    parent[at] = L'\0';
    return 1;
}

// Stores its own copy of the text at the end of the chain, so the order of calls becomes the order
// of the numbers. Null is kept as an empty value.
void AddPendingCfgValue(const ACHAR* text) {
    resbuf* rb = acutNewRb(RTSTR);
    rb->resval.rstring = acutNewString(text ? text : L"");
    if (!g_pendingValues) {
        g_pendingValues = rb;
        return;
    }
    resbuf* tail = g_pendingValues;
    while (tail->rbnext) tail = tail->rbnext;
    tail->rbnext = rb;
}

void ClearPendingCfgValues() {
    acutRelRb(g_pendingValues);
    // Without the reset, the next added value would be linked to a released node.
    g_pendingValues = nullptr;
}

int WriteCfgIndexedValues(const ACHAR* name, const ACHAR* section, const ACHAR* prefix) {
    int result = writeIndexed(name, section, prefix);
    // Also runs after a failed write, so that its values do not turn up in the next list.
    ClearPendingCfgValues();
    return result;
}

int WriteCfgIndexedList(const ACHAR* name, const ACHAR* section, const ACHAR* prefix, const resbuf* values) {
    ClearPendingCfgValues();
    for (const std::wstring& text : chainTexts(values)) AddPendingCfgValue(text.c_str());
    return WriteCfgIndexedValues(name, section, prefix);
}

int PushCfgRecentValue(const ACHAR* name, const ACHAR* section, const ACHAR* prefix, const ACHAR* text,
                       int maxCount, int keepDuplicates) {
    if (!name || !section || !prefix || !text || maxCount < 1) return 0;
    // The new text goes in first and takes one of the maxCount places. With x, y, z stored and a
    // limit of 3, pushing Y leaves two places: x takes one, y is skipped as equal, and z takes the
    // last.
    AddPendingCfgValue(text);
    resbuf* stored = ReadCfgIndexedValues(name, section, prefix);
    int places = maxCount - 1;
    for (const std::wstring& value : chainTexts(stored)) {
        if (places == 0) break;
        if (keepDuplicates != 1 && winEqualNoCase(value, text)) continue;
        AddPendingCfgValue(value.c_str());
        --places;
    }
    acutRelRb(stored);
    return WriteCfgIndexedValues(name, section, prefix);
}

int UpdateCfgSection(const ACHAR* path, const ACHAR* section, const resbuf* keys, const resbuf* values) {
    if (!path || !section) return 0;
    // Creating the file fails when its folder is missing, so the parent folder is made and the
    // write is tried once more. The second write decides the result, whatever the folder creation
    // returned.
    if (!winIsFile(path) && !winWriteFileBytes(path, "")) {
        ACHAR parent[kInstallRootBufferChars];
        if (!GetParentFolder(path, parent)) return 0;
        winCreateDirectory(parent);
        if (!winWriteFileBytes(path, "")) return 0;
    }
    std::string bytes;
    if (!winReadFileBytes(path, bytes)) return 0;
    CfgEntries given = pairedEntries(keys, values);
    auto rewritten = rewriteCfgSection(bytes, section, [&](const CfgEntries& old) {
        // An existing entry keeps its place and the spelling of its key; only the value changes.
        // Merging B=5 and c=7 into a=1, b=2 gives a=1, b=5, c=7. If a key is given twice, the
        // first pair sets the value.
        CfgEntries merged = old;
        std::vector<bool> used(given.size(), false);
        for (CfgEntry& entry : merged) {
            for (size_t i = 0; i < given.size(); ++i) {
                if (winEqualNoCase(entry.key, given[i].key)) {
                    entry.value = given[i].value;
                    break;
                }
            }
        }
        // Marks the given pairs whose key was already in the section, so that only the others are
        // appended.
        for (size_t i = 0; i < given.size(); ++i)
            for (const CfgEntry& entry : old)
                if (winEqualNoCase(entry.key, given[i].key)) used[i] = true;
        for (size_t i = 0; i < given.size(); ++i)
            if (!used[i]) merged.push_back(given[i]);
        return merged;
    });
    if (!rewritten) return AppendCfgSection(path, section, keys, values);
    return writeWhole(path, *rewritten);
}
