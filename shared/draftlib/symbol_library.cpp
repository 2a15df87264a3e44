// Symbol references and the symbol library index.
#include "draftlib/symbol_library.h"

#include <string>
#include <vector>

#include "ads/find_file.h"
#include "base/format.h"
#include "draftlib/install_root.h"
#include "draftlib/point_chains.h"
#include "draftlib/resbuf_chain.h"
#include "draftlib/text_file_lines.h"
#include "lispkit/base_layers_kit.h"
#include "win/case_fold.h"

namespace {

// The base-layer keys of the library layer codes "0" to "4".
constexpr const wchar_t* kBaseLayerKeys[] = {L"粗实线层", L"细实线层", L"虚线层", L"点划线层", L"双点划线层"};

// Turns symbol references of the form path(name) into drawing or library file names, replaces
// one-digit layer codes by layer names, and searches the library index for a symbol. The search
// walks three levels of text files, from the index to libraries to sub-libraries, and collects
// matching entries in a resbuf chain. This constant is the piece length passed to the reader at
// all three levels.
constexpr size_t kIndexLineBytes = 1023;

// Takes off one line feed at most; a line without one is returned unchanged.
std::wstring withoutLineFeed(std::wstring line) {
    if (!line.empty() && line.back() == L'\n') line.pop_back();
    return line;
}

// A path of the index: one beginning with a backslash lies under `base`.
std::wstring indexedPath(const std::wstring& root, const wchar_t* base, const std::wstring& path) {
    // `base` is a format that takes the root first and the path second: with "%s\\kavel%s", root
    // C:\R and path \a.cfg give C:\R\kavel\a.cfg.
    if (!path.empty() && path[0] == L'\\') return hostFormat(base, root.c_str(), path.c_str());
    return path;
}

// The folder of an entry's sub-library, as the entry's prefix.
std::wstring entryFolder(const std::wstring& subLibrary) {
    size_t slash = subLibrary.rfind(L'\\');
    std::wstring folder = slash == std::wstring::npos ? L"" : subLibrary.substr(0, slash + 1);
    size_t kavel = folder.find(L"\\kavel\\base\\");
    if (kavel != std::wstring::npos) folder = folder.substr(kavel + 6);
    return folder;
}

}  // namespace

void ApplyLayerCode(CString& layer) {
    // Besides leaving real layer names alone, the range keeps the index below within the five
    // keys.
    if (layer.GetLength() != 1 || layer.GetAt(0) < L'0' || layer.GetAt(0) > L'4') return;
    ACHAR name[MAX_PATH] = L"";
    // If the lookup fails or gives an empty name, the code itself stays in `layer`.
    if (GetBaseLayerName(kBaseLayerKeys[layer.GetAt(0) - L'0'], name) && name[0]) layer = name;
}

// The result is appended to `drawing`, so the caller must pass it empty to get a bare path. A
// return of 1 does not mean that a file was found.
int ResolveSymbolDrawing(const ACHAR* reference, CString& drawing) {
    if (!reference) return 0;
    std::wstring text = reference;
    ACHAR found[MAX_PATH * 4];
    if (!text.empty() && text.back() == L')') {
        size_t open = text.find(L'(');
        size_t slash = text.rfind(L'\\');
        if (open == std::wstring::npos || slash == std::wstring::npos) return 0;
        // Takes what lies between the first parenthesis and the final one: D:\s\list(A1) gives A1
        // and the candidate D:\s\A1.dwg. The part "list" is dropped.
        std::wstring name = text.substr(open + 1, text.size() - 1 - (open + 1));
        std::wstring candidate = text.substr(0, slash + 1) + name + L".dwg";
        // When the drawing is not found, the reference goes in as it was given; the branch without
        // parentheses below appends nothing in that case.
        drawing += acedFindFile(candidate.c_str(), found, MAX_PATH * 4) == RTNORM ? candidate.c_str() : reference;
        return 1;
    }
    std::wstring candidate = text + L".dwg";
    if (acedFindFile(candidate.c_str(), found, MAX_PATH * 4) == RTNORM) drawing += candidate.c_str();
    return 1;
}

// Works from the last opening parenthesis: D:\s\list(A1) gives D:\s\list.dwb and A1. Text after
// the closing one is ignored, and on 0 both outputs are untouched.
int SplitLibraryReference(const ACHAR* reference, CString& libraryFile, CString& name) {
    if (!reference) return 0;
    std::wstring text = reference;
    size_t open = text.rfind(L'(');
    if (open == std::wstring::npos) return 0;
    size_t close = text.find(L')', open);
    if (close == std::wstring::npos) return 0;
    libraryFile = (text.substr(0, open) + L".dwb").c_str();
    name = text.substr(open + 1, close - open - 1).c_str();
    return 1;
}

// The caller owns the returned chain and releases it. Null stands for no match as well as for a
// null name, a missing install root or an unreadable index.
resbuf* FindSymbolLibraryEntries(const ACHAR* name) {
    if (!name) return nullptr;
    ACHAR rootBuffer[kInstallRootBufferChars];
    if (!GetInstallRoot(rootBuffer, 1)) return nullptr;
    std::wstring root = rootBuffer;
    std::vector<std::wstring> index;
    if (!ReadTextLinePieces(hostFormat(L"%s\\base\\zrv_tuku\\fuhaokuZtk.cfg", rootBuffer).c_str(), kIndexLineBytes,
                           index))
        return nullptr;
    resbuf* entries = nullptr;
    for (const std::wstring& indexLine : index) {
        if (indexLine.size() <= 1) continue;
        std::vector<std::wstring> libraryLines;
        std::wstring library = indexedPath(root, L"%s\\kavel%s", withoutLineFeed(indexLine));
        // An unreadable library or sub-library drops only its own branch; the search goes on with
        // the next line.
        if (!ReadTextLinePieces(library.c_str(), kIndexLineBytes, libraryLines)) continue;
        for (const std::wstring& libraryLine : libraryLines) {
            if (libraryLine.size() < 4) continue;
            size_t first = libraryLine.find(L'\t');
            size_t second = first == std::wstring::npos ? first : libraryLine.find(L'\t', first + 1);
            if (second == std::wstring::npos) continue;
            // The sub-library path is everything after the second tab; lines with fewer tabs were
            // skipped above.
            std::wstring subName = withoutLineFeed(libraryLine.substr(second + 1));
            if (subName.size() < 4) continue;
            // Sub-library paths start one folder deeper than library paths, under kavel\base
            // instead of kavel.
            std::wstring subLibrary = indexedPath(root, L"%s\\kavel\\base%s", subName);
            std::vector<std::wstring> subLines;
            if (!ReadTextLinePieces(subLibrary.c_str(), kIndexLineBytes, subLines)) continue;
            for (const std::wstring& entryLine : subLines) {
                if (entryLine.size() < 4) continue;
                size_t end = entryLine.find_first_of(L"\t\n");
                if (end == std::wstring::npos) continue;
                std::wstring entry = entryLine.substr(0, end);
                std::wstring entryName = entry;
                size_t open = entry.find(L'(');
                size_t close = open == std::wstring::npos ? open : entry.find(L')', open);
                // An entry such as list(A1) is compared by A1 alone, but stored whole below.
                // Without a closing parenthesis the entire entry is compared.
                if (close != std::wstring::npos) entryName = entry.substr(open + 1, close - open - 1);
                if (entry.empty() || !winEqualNoCase(entryName, name)) continue;
                resbuf* item = acutNewRb(RTSTR);
                // The string needs its own allocated copy, because releasing the chain frees it
                // along with the node.
                item->resval.rstring = acutNewString((entryFolder(subLibrary) + entry).c_str());
                entries = InsertResbufs(entries, item, -1);
            }
        }
    }
    return entries;
}
