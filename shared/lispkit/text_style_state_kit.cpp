// Fixed text heights and missing fonts around a command.
#include "lispkit/text_style_state_kit.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "ads/find_file.h"
#include "ads/print.h"
#include "db/db_database.h"
#include "db/entlist/entity_lists.h"
#include "db/tables/style_table_records.h"
#include "db/tables/symbol_tables.h"
#include "base/tchar_runtime.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/resbuf_chain_kit.h"

using namespace lispkit;

namespace {

// Zeroes the fixed heights of text styles and writes them back later, and replaces .shx fonts that
// the search path lacks. What is saved lives in LISP symbols between the calls: qdnstylename and
// qdnstylehei for the current style, all_style_height for the whole style table. Save and restore
// therefore have to be paired, since a second save finds the heights already at 0 and overwrites
// what the first one kept. Heights are read from table entries but written through the database
// record, while fonts are changed through the entity list. A height below 1e-4 in size counts as
// not fixed.
bool HasFixedHeight(double height) { return std::fabs(height) >= 1e-4; }

// The style table entry of a style, or null (the caller releases it).
resbuf* StyleEntry(const std::wstring& style) { return acdbTblSearch(L"style", style.c_str(), 0); }

// The result points into the entry, so it must be used or copied before the entry is released.
const resbuf* Group(const resbuf* entry, int code) {
    for (; entry; entry = entry->rbnext)
        if (entry->restype == code) return entry;
    return nullptr;
}

// Writes a style's fixed height through the database.
void WriteStyleHeight(const std::wstring& style, double height) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbTextStyleTable* table = nullptr;
    if (!db || db->getTextStyleTable(table, AcDb::kForRead) != Acad::eOk) return;
    AcDbTextStyleTableRecord* record = nullptr;
    // The record is opened for write and closed again before the table; an object left open would
    // block later attempts to open it.
    if (table->getAt(style.c_str(), record, AcDb::kForWrite) == Acad::eOk) {
        record->setTextSize(height);
        record->close();
    }
    table->close();
}

// The font in the entry's group `code` when it is an .shx file the search path lacks.
bool FontIsMissing(const ACHAR* font) {
    std::wstring name = font ? font : L"";
    // A name of three characters or fewer, or one with another ending such as "ttf", is never
    // reported as missing. The comparison ignores case, so "TXT.SHX" is looked up.
    if (name.size() <= 3 || _wcsicmp(name.substr(name.size() - 3).c_str(), L"shx") != 0) return false;
    ACHAR found[kKitPathSize];
    return acedFindFile(name.c_str(), found, kKitPathSize) != RTNORM;
}

void ReplaceStyleFont(const std::wstring& style, int code, const ACHAR* replacement) {
    ads_name entity;
    if (acdbTblObjName(L"style", style.c_str(), entity) != RTNORM) return;
    resbuf* list = acdbEntGet(entity);
    if (!list) return;
    if (resbuf* item = FindResbufByCode(list, code)) {
        // The list owns its strings: the old one is freed before it is replaced, and the new one
        // goes when the list is released.
        std::free(item->resval.rstring);
        item->resval.rstring = acutNewString(replacement);
        acdbEntMod(list);
    }
    acutRelRb(list);
}

}  // namespace

int ZeroCurrentStyleHeight(double& height) {
    std::optional<std::wstring> style = SysVarText(L"TEXTSTYLE");
    if (!style) return 0;
    resbuf* entry = StyleEntry(*style);
    if (!entry) return 0;
    const resbuf* fixed = Group(entry, 40);
    height = fixed ? fixed->resval.rreal : 0.0;
    acutRelRb(entry);
    if (!HasFixedHeight(height)) {
        // A negligible height is reported as exactly 0 and the style is not written.
        height = 0.0;
        return 1;
    }
    WriteStyleHeight(*style, 0.0);
    return 1;
}

int SetCurrentStyleHeight(double height) {
    std::optional<std::wstring> style = SysVarText(L"TEXTSTYLE");
    if (!style) return 0;
    // A height of 0 leaves the style as it is, so restoring a style that had no fixed height
    // writes nothing.
    if (HasFixedHeight(height)) WriteStyleHeight(*style, height);
    return 1;
}

int SaveCurrentTextStyle() {
    double height = 0.0;
    // A failure is stored as height 0, which the restore then passes over.
    if (!ZeroCurrentStyleHeight(height)) height = 0.0;
    PutSymbolReal(L"qdnstylehei", height);
    return SaveTextStyleName();
}

int RestoreCurrentTextStyle() {
    if (!RestoreTextStyleName()) return 0;
    // The style name has to be restored first, because the height goes to whichever style
    // TEXTSTYLE names at this moment.
    if (std::optional<double> height = SymbolReal(L"qdnstylehei")) SetCurrentStyleHeight(*height);
    return 1;
}

int SaveTextStyleName() {
    if (std::optional<std::wstring> style = SysVarText(L"TEXTSTYLE")) PutSymbolText(L"qdnstylename", *style);
    return 1;
}

int RestoreTextStyleName() {
    std::optional<std::wstring> style = SymbolText(L"qdnstylename");
    if (!style) return 0;
    SetSysVarText(L"TEXTSTYLE", *style);
    return 1;
}

int ZeroAllStyleHeights() {
    // The heights are gathered before any is written, so the table is not modified while
    // acdbTblNext is walking through it.
    std::vector<std::pair<std::wstring, double>> fixed;
    // The argument 1 starts again at the first entry, and 0 steps on to the next.
    for (resbuf* entry = acdbTblNext(L"style", 1); entry; entry = acdbTblNext(L"style", 0)) {
        const resbuf* name = Group(entry, 2);
        const resbuf* height = Group(entry, 40);
        if (name && name->resval.rstring && height && HasFixedHeight(height->resval.rreal))
            fixed.emplace_back(name->resval.rstring, height->resval.rreal);
        acutRelRb(entry);
    }
    if (fixed.empty()) {
        // Removes a list left by an earlier call, which a restore would otherwise write back.
        ClearSymbol(L"all_style_height");
        return 1;
    }
    // The list is flat, with names and heights in turn, for example ( "A" 2.5 "B" 3 ).
    resbuf* list = acutNewRb(RTLB);
    for (const auto& [name, height] : fixed) {
        AppendResbufs(list, acutBuildList(RTSTR, name.c_str(), RTREAL, height, 0));
        WriteStyleHeight(name, 0.0);
    }
    AppendResbufs(list, acutNewRb(RTLE));
    PutSymbolChain(L"all_style_height", list);
    acutRelRb(list);
    return 1;
}

int RestoreAllStyleHeights() {
    resbuf* list = SymbolValue(L"all_style_height");
    if (!list) return 1;
    const resbuf* item = list->restype == RTLB ? list->rbnext : list;
    // Moves on by a name and its height at a time, also after `continue`. The closing marker has
    // no successor, so it ends the loop.
    for (; item && item->rbnext; item = item->rbnext->rbnext) {
        const resbuf* height = item->rbnext;
        if (item->restype != RTSTR || !item->resval.rstring) continue;
        // A height held as a short integer is accepted too; any other type counts as 0 and is
        // skipped.
        double value = height->restype == RTREAL ? height->resval.rreal
                       : height->restype == RTSHORT ? height->resval.rint : 0.0;
        if (HasFixedHeight(value)) WriteStyleHeight(item->resval.rstring, value);
    }
    acutRelRb(list);
    // Once cleared, a second restore finds no list and changes nothing.
    ClearSymbol(L"all_style_height");
    return 1;
}

int ReplaceMissingStyleFonts() {
    std::optional<std::wstring> style = SysVarText(L"TEXTSTYLE");
    if (!style) return 0;
    resbuf* entry = StyleEntry(*style);
    if (!entry) return 0;
    struct Font {
        int code;
        const ACHAR* replacement;
        const ACHAR* message;
    };
    // Group 3 holds the style's main font file and group 4 its big font file; %s takes the name of
    // the file not found.
    const Font fonts[] = {{3, L"gbenor.shx", L"\n 找不到字体文件%s,已被更换成gbenor.shx."},
                          {4, L"gbcbig.shx", L"\n 找不到字体文件%s,已被更换成gbcbig.shx."}};
    int examined = 1;
    for (const Font& font : fonts) {
        const resbuf* file = Group(entry, font.code);
        if (!file) {
            // An entry without the group ends the check with 0, though a font replaced in the
            // round before stays replaced.
            examined = 0;
            break;
        }
        if (!FontIsMissing(file->resval.rstring)) continue;
        acutPrintf(font.message, file->resval.rstring);
        ReplaceStyleFont(*style, font.code, font.replacement);
    }
    acutRelRb(entry);
    return examined;
}
