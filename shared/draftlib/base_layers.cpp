// Linetype loading and base layers through the LINETYPE and LAYER commands.
#include "draftlib/base_layers.h"

#include "ads/commands/command_processor.h"
#include "ads/find_file.h"
#include "base/tchar_runtime.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/string_split.h"
#include "draftlib/sysvar_access.h"
#include "draftlib/text_file_lines.h"

namespace {

constexpr const wchar_t* kDefaultLinetypeFile = L"acad.lin";
constexpr const wchar_t* kContinuous = L"continuous";

bool tableHas(const wchar_t* table, const CString& name) {
    resbuf* record = acdbTblSearch(table, name, 0);
    acutRelRb(record);
    return record != nullptr;
}

CString chooseLinetypeFile(const CString& file) {
    ACHAR found[MAX_PATH * 4];
    if (!file.IsEmpty() && acedFindFile(file, found, MAX_PATH * 4) == RTNORM) return file;
    return kDefaultLinetypeFile;
}

void loadIfMissing(const CString& file, const CString& linetype) {
    if (tableHas(L"LTYPE", linetype)) return;
    acedCommandS(RTSTR, L"LINETYPE", RTSTR, L"L", RTSTR, linetype.GetString(), RTSTR, file.GetString(), RTSTR, L"",
                 RTNONE);
}

CString playerFile(CString folder) {
    if (folder.IsEmpty() || folder.GetAt(folder.GetLength() - 1) != L'\\') folder += L'\\';
    return folder + L"Player.dat";
}

// Makes (or remakes) the layer with its colour and linetype.
void makeLayer(const CString& name, int colour, const CString& linetype) {
    if (linetype.CompareNoCase(kContinuous) != 0) LoadLinetype(kDefaultLinetypeFile, linetype);
    acedCommandS(RTSTR, L"LAYER", RTSTR, L"M", RTSTR, name.GetString(), RTSTR, L"C", RTSHORT, colour, RTSTR,
                 name.GetString(), RTSTR, L"L", RTSTR, linetype.GetString(), RTSTR, name.GetString(), RTSTR, L"",
                 RTNONE);
}

}  // namespace

void LoadLinetype(CString file, CString linetype) { loadIfMissing(chooseLinetypeFile(file), linetype); }

void LoadLinetypes(CString file, const CStringArray& linetypes) {
    CString chosen = chooseLinetypeFile(file);
    for (const CString& linetype : linetypes) loadIfMissing(chosen, linetype);
}

CString SetCurrentBaseLayer(CString key, CString folder) {
    CStringArray lines;
    ReadTextFileLines(playerFile(folder), lines);
    for (const CString& line : lines) {
        if (line.GetLength() <= 2) continue;
        int blank = line.Find(L' ');
        if (blank <= 0 || line.Left(blank).CompareNoCase(key) != 0) continue;
        CStringArray words;
        SplitAtSpaces(line, words);
        if (words.GetSize() < 2) return CString();
        CString name = words[1];
        if (tableHas(L"LAYER", name)) {
            acedCommandS(RTSTR, L"LAYER", RTSTR, L"S", RTSTR, name.GetString(), RTSTR, L"", RTNONE);
        } else {
            int colour = words.GetSize() > 2 ? _wtoi(words[2]) : 0;
            CString linetype = words.GetSize() > 3 ? words[3] : CString(kContinuous);
            makeLayer(name, colour, linetype);
        }
        SetSysVarString(L"CLAYER", name);
        return name;
    }
    return CString();
}

void ResetBaseLayers(CString folder) {
    CString current;
    GetSysVarString(L"CLAYER", current);
    CStringArray lines;
    ReadTextFileLines(playerFile(folder), lines);
    int colour = 0;
    CString linetype = kContinuous;
    for (const CString& line : lines) {
        CStringArray words;
        SplitAtSpaces(line, words);
        if (words.GetSize() < 2) continue;
        if (words.GetSize() > 2) colour = _wtoi(words[2]);
        if (words.GetSize() > 3) linetype = words[3];
        if (tableHas(L"LAYER", words[1])) makeLayer(words[1], colour, linetype);
    }
    SetSysVarString(L"CLAYER", current);
}
