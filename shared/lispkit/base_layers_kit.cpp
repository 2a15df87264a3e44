// Base and architectural layers from the support files, and layer conversion.
#include "lispkit/base_layers_kit.h"

#include <cstdlib>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/find_file.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "base/tchar_runtime.h"
#include "db/entlist/entity_lists.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/line_files_kit.h"
#include "lispkit/line_words_kit.h"
#include "lispkit/lisp_list_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "win/file_system.h"
#include "win/text_files.h"

using namespace lispkit;

namespace {

constexpr const ACHAR* kBaseListSymbol = L"qdn_layer_list";
constexpr const ACHAR* kArchListSymbol = L"qdn_layer_list_arch";
constexpr const ACHAR* kEnter = L"";

struct LayerDef {
    std::wstring key, name, color, linetype;
    bool complete() const { return !key.empty() && !name.empty() && !color.empty() && !linetype.empty(); }
};

std::wstring Word(const std::wstring& line, int n) {
    std::vector<ACHAR> word(line.size() + 1);
    GetNthWord(line.c_str(), n, word.data());
    return word.data();
}

LayerDef DefFromLine(const std::wstring& full, size_t limit) {
    std::wstring line = full.substr(0, limit);
    return {Word(line, 1), Word(line, 2), Word(line, 3), Word(line, 4)};
}

std::wstring FoundOnPath(const ACHAR* name) {
    ACHAR found[kKitPathSize];
    return acedFindFile(name, found, kKitPathSize) == RTNORM ? std::wstring(found) : std::wstring();
}

resbuf* ListOf(const std::vector<LayerDef>& defs) {
    resbuf* list = acutNewRb(RTLB);
    for (const LayerDef& d : defs)
        AppendResbufs(list, acutBuildList(RTLB, RTSTR, d.key.c_str(), RTSTR, d.name.c_str(), RTSTR, d.color.c_str(),
                                          RTSTR, d.linetype.c_str(), RTLE, 0));
    AppendResbufs(list, acutNewRb(RTLE));
    return list;
}

// The list held by the symbol (a copy), or null when it holds no list.
resbuf* KeptList(const ACHAR* symbol) {
    resbuf* value = SymbolValue(symbol);
    if (value && value->restype == RTLB) return value;
    if (value) acutRelRb(value);
    return nullptr;
}

// Reads a layer file into definitions; nullopt after the alerts.
std::optional<std::vector<LayerDef>> ReadLayerFile(const ACHAR* name, bool supportFallback) {
    std::wstring path = FoundOnPath(name);
    if (path.empty() && supportFallback) {
        std::wstring folder = SupportFolderKit();
        if (folder.empty()) return std::nullopt;
        if (winIsFile(folder + L"\\" + name)) path = folder + L"\\" + name;
    }
    if (path.empty()) {
        acedAlert((std::wstring(L"找不到文件:") + name + L".").c_str());
        return std::nullopt;
    }
    std::vector<std::wstring> lines;
    if (!winReadTextLines(path, lines)) {
        acedAlert((std::wstring(L"打不开文件:") + name + L".").c_str());
        return std::nullopt;
    }
    std::vector<LayerDef> defs;
    for (const std::wstring& line : lines) defs.push_back(DefFromLine(line, 499));
    return defs;
}

// The key's sublist members (key, name, colour, linetype) from a list, texts only.
std::optional<LayerDef> Lookup(resbuf* list, const ACHAR* key) {
    if (!list || !key) return std::nullopt;
    resbuf* keyItem = acutBuildList(RTSTR, key, 0);
    resbuf* found = AssocResbuf(keyItem, list);
    acutRelRb(keyItem);
    if (!found) return std::nullopt;
    LayerDef def;
    std::wstring* fields[] = {&def.key, &def.name, &def.color, &def.linetype};
    int i = 0;
    bool nameIsText = false;
    for (const resbuf* rb = found->rbnext; rb && rb->restype != RTLE && i < 4; rb = rb->rbnext, ++i) {
        if (rb->restype == RTSTR && rb->resval.rstring) {
            *fields[i] = rb->resval.rstring;
            if (i == 1) nameIsText = true;
        }
    }
    acutRelRb(found);
    if (!nameIsText) return std::nullopt;
    return def;
}

std::optional<LayerDef> BaseLayer(const ACHAR* key) {
    resbuf* list = LoadBaseLayerList();
    std::optional<LayerDef> def = Lookup(list, key);
    if (list) acutRelRb(list);
    return def;
}

std::optional<LayerDef> ArchLayer(const ACHAR* key) {
    resbuf* list = LoadArchLayerList();
    std::optional<LayerDef> def = Lookup(list, key);
    if (list) acutRelRb(list);
    return def;
}

bool TableHas(const ACHAR* table, const std::wstring& name) {
    resbuf* entry = acdbTblSearch(table, name.c_str(), 0);
    if (entry) acutRelRb(entry);
    return entry != nullptr;
}

void MakeCurrent(const LayerDef& def) {
    if (TableHas(L"layer", def.name)) SetCurrentLayer(def.name.c_str());
    else if (!def.color.empty() && !def.linetype.empty())
        MakeLayerWithProps(def.name.c_str(), _wtoi(def.color.c_str()), def.linetype.c_str());
}

bool CopyOut(const std::wstring& text, ACHAR* output) {
    if (output) std::wcscpy(output, text.c_str());
    return !text.empty();
}

bool IsByName(const ACHAR* linetype) { return !_wcsicmp(linetype, L"bylayer") || !_wcsicmp(linetype, L"byblock"); }

}  // namespace

resbuf* LoadBaseLayerList() {
    if (resbuf* kept = KeptList(kBaseListSymbol)) return kept;
    std::optional<std::vector<LayerDef>> defs = ReadLayerFile(L"player.dat", true);
    if (!defs) return nullptr;
    resbuf* list = ListOf(*defs);
    PutSymbolChain(kBaseListSymbol, list);
    return list;
}

int LoadBaseLayers() {
    if (resbuf* kept = KeptList(kBaseListSymbol)) {
        acutRelRb(kept);
        return 1;
    }
    std::wstring path = FoundOnPath(L"player.dat");
    std::vector<std::wstring> lines;
    if (path.empty()) {
        acedAlert(L"找不到文件:player.dat.");
        return 0;
    }
    if (!winReadTextLines(path, lines)) {
        acedAlert(L"打不开文件:player.dat.");
        return 0;
    }
    std::optional<std::wstring> current = SysVarText(L"CLAYER");
    std::vector<LayerDef> defs;
    for (const std::wstring& line : lines) {
        LayerDef def = DefFromLine(line, 499);
        if (!def.complete()) {
            acutPrintf(L"\n有一组图层定义不完整:%s.", line);
            continue;
        }
        defs.push_back(def);
        MakeLayerWithProps(def.name.c_str(), _wtoi(def.color.c_str()), def.linetype.c_str());
    }
    resbuf* list = ListOf(defs);
    PutSymbolChain(kBaseListSymbol, list);
    acutRelRb(list);
    if (current) SetSysVarText(L"CLAYER", *current);
    return 1;
}

void SetBaseLayer(const ACHAR* key) {
    if (std::optional<LayerDef> def = BaseLayer(key)) MakeCurrent(*def);
}

void EnsureBaseLayer(const ACHAR* key, const ACHAR* layer, const ACHAR* color, const ACHAR* linetype) {
    if (!BaseLayer(key)) {
        std::wstring path = FoundOnPath(L"player.dat");
        std::wstring line = std::wstring(key) + L" " + layer + L" " + color + L" " + linetype + L"\r\n";
        if (path.empty() || !winAppendTextFile(path, line)) {
            acedAlert(L"打不开文件:player.dat.");
            return;
        }
        ClearSymbol(kBaseListSymbol);
    }
    SetBaseLayer(key);
}

int GetBaseLayerName(const ACHAR* key, ACHAR* output) {
    std::optional<LayerDef> def = BaseLayer(key);
    return CopyOut(def ? def->name : L"", output) ? 1 : 0;
}

int GetBaseLayerColor(const ACHAR* key, int& color) {
    std::optional<LayerDef> def = BaseLayer(key);
    if (!def || def->color.empty()) return 0;
    color = _wtoi(def->color.c_str());
    return 1;
}

void SetBaseLayerColor(const ACHAR* key) {
    int color = 0;
    if (GetBaseLayerColor(key, color)) SetCurrentColor(color);
}

void MakeLayerWithProps(const ACHAR* layer, int color, const ACHAR* linetype) {
    LoadLinetypeIfMissing(linetype);
    if (color == 0) return;
    acedCommandS(RTSTR, L"._LAYER", RTSTR, L"M", RTSTR, layer, RTSTR, L"C", RTSHORT, color, RTSTR, layer, RTSTR, L"Lt",
                 RTSTR, linetype, RTSTR, layer, RTSTR, kEnter, RTNONE);
    acedCommandS(RTSTR, L"._COLOR", RTSTR, L"BYLAYER", RTNONE);
    acedCommandS(RTSTR, L"._linetype", RTSTR, L"s", RTSTR, L"BYLAYER", RTSTR, kEnter, RTNONE);
}

resbuf* LoadArchLayerList() {
    if (resbuf* kept = KeptList(kArchListSymbol)) return kept;
    std::optional<std::vector<LayerDef>> defs = ReadLayerFile(L"archla.dat", false);
    if (!defs) return nullptr;
    std::vector<LayerDef> complete;
    for (const LayerDef& def : *defs)
        if (def.complete()) complete.push_back(def);
    resbuf* list = ListOf(complete);
    PutSymbolChain(kArchListSymbol, list);
    return list;
}

int GetArchLayerName(const ACHAR* key, ACHAR* output) {
    std::optional<LayerDef> def = ArchLayer(key);
    return CopyOut(def ? def->name : L"", output) ? 1 : 0;
}

int GetArchLayerDef(const ACHAR* key, ACHAR* layer, ACHAR* color, ACHAR* linetype) {
    std::optional<LayerDef> def = ArchLayer(key);
    if (!def) return 0;
    if (!def->name.empty()) CopyOut(def->name, layer);
    if (!def->color.empty()) CopyOut(def->color, color);
    if (!def->linetype.empty()) CopyOut(def->linetype, linetype);
    return 1;
}

void SetArchLayer(const ACHAR* key) {
    if (std::optional<LayerDef> def = ArchLayer(key)) SetCurrentLayer(def->name.c_str());
}

void SetArchLayerByLayerColor(const ACHAR* key) {
    SetArchLayer(key);
    acedCommandS(RTSTR, L"color", RTSTR, L"bylayer", RTNONE);
}

namespace {

// Moves one entity from an old layer name to its base layer (see ConvertSelSetLayers).
void ConvertEntityLayer(const ads_name entity, const resbuf* baseLines, const resbuf* oldLines) {
    resbuf* list = acdbEntGet(entity);
    if (!list) return;
    resbuf* layerItem = FindResbufByCode(list, 8);
    std::wstring layer = layerItem && layerItem->resval.rstring ? layerItem->resval.rstring : L"";
    // The first old-name line whose key has a base-layer line.
    std::wstring baseName, baseColor;
    bool paired = false;
    for (const resbuf* old = oldLines; old && !paired; old = old->rbnext) {
        if (old->restype != RTSTR || _wcsicmp(Word(old->resval.rstring, 2).c_str(), layer.c_str()) != 0) continue;
        std::wstring key = Word(old->resval.rstring, 1);
        for (const resbuf* base = baseLines; base; base = base->rbnext) {
            if (base->restype != RTSTR || _wcsicmp(Word(base->resval.rstring, 1).c_str(), key.c_str()) != 0) continue;
            SetBaseLayer(key.c_str());
            baseName = Word(base->resval.rstring, 2);
            baseColor = Word(base->resval.rstring, 3);
            paired = true;
            break;
        }
    }
    bool ownBase = !_wcsicmp(layer.c_str(), L"qdn_base") || !_wcsicmp(layer.c_str(), L"qdn_base1") ||
                   !_wcsicmp(layer.c_str(), L"qdn_base2");
    auto setColor = [&] {
        resbuf* colorItem = FindResbufByCode(list, 62);
        if (!colorItem) {
            colorItem = acutNewRb(62);
            AppendResbufs(list, colorItem);
        }
        colorItem->resval.rint = static_cast<short>(_wtoi(baseColor.c_str()));
    };
    if (paired && _wcsicmp(baseName.c_str(), layer.c_str()) == 0) {
        if (layer == L"0") {
            setColor();
            acdbEntMod(list);
        }
    } else if (paired && !ownBase && layerItem) {
        std::free(layerItem->resval.rstring);
        layerItem->resval.rstring = acutNewString(baseName.c_str());
        if (baseName == L"0") setColor();
        acdbEntMod(list);
    }
    acutRelRb(list);
}

struct LayerFiles {
    resbuf* baseLines = ReadLinesSupport(L"player.dat");
    resbuf* oldLines = baseLines ? ReadLinesSupport(L"player1.dat") : nullptr;
    ~LayerFiles() {
        if (baseLines) acutRelRb(baseLines);
        if (oldLines) acutRelRb(oldLines);
    }
    bool ok() const { return baseLines && oldLines; }
};

}  // namespace

int ConvertBlockLayers(const ads_name blockReference) {
    LayerFiles files;
    if (!files.ok()) return 0;
    resbuf* reference = acdbEntGet(blockReference);
    if (!reference) {
        acutPrintf(L"\nel is nil.");
        return 0;
    }
    const resbuf* type = FindResbufByCode(reference, 0);
    const resbuf* blockName = FindResbufByCode(reference, 2);
    if (!type || _wcsicmp(type->resval.rstring, L"INSERT") != 0 || !blockName) {
        acutPrintf(L"\nNot a block.");
        acutRelRb(reference);
        return 0;
    }
    resbuf* block = acdbTblSearch(L"block", blockName->resval.rstring, 0);
    acutRelRb(reference);
    const resbuf* first = block ? FindResbufByCode(block, -2) : nullptr;
    if (!first) {
        acutPrintf(L"\nBlock data error.");
        if (block) acutRelRb(block);
        return 0;
    }
    ads_name entity;
    ads_name_set(first->resval.rlname, entity);
    acutRelRb(block);
    for (bool more = true; more;) {
        ConvertEntityLayer(entity, files.baseLines, files.oldLines);
        ads_name next;
        more = acdbEntNext(entity, next) == RTNORM;
        if (more) ads_name_set(next, entity);
    }
    acdbEntUpd(blockReference);
    return 1;
}

int ConvertSelSetLayers(const ads_name selectionSet) {
    LayerFiles files;
    if (!files.ok()) return 0;
    int32_t length = 0;
    acedSSLength(selectionSet, &length);
    for (int32_t i = 0; i < length; ++i) {
        ads_name entity;
        if (acedSSName(selectionSet, i, entity) == RTNORM) ConvertEntityLayer(entity, files.baseLines, files.oldLines);
    }
    return 1;
}

void GetLinetypeGroup(ACHAR* output) {
    if (std::optional<std::wstring> group = SymbolText(L"kv_current_lt_group")) {
        std::wcscpy(output, group->c_str());
        return;
    }
    std::wstring group = L"正常比例";
    if (resbuf* lines = ReadLinesSupport(L"kvltgrou.cfg")) {
        if (lines->resval.rstring) group = lines->resval.rstring;
        acutRelRb(lines);
    }
    std::wcscpy(output, group.c_str());
    PutSymbolText(L"kv_current_lt_group", group);
}

void SetGroupLinetype(const ACHAR* linetype) {
    std::wstring name = linetype;
    std::wstring file = L"acad.lin";
    if (!_wcsicmp(linetype, L"center") || !_wcsicmp(linetype, L"dashed") || !_wcsicmp(linetype, L"phantom")) {
        ACHAR group[256] = L"";
        GetLinetypeGroup(group);
        if (std::wstring(group) == L"大比例") {
            name = L"B" + name;
            file = L"kavel.lin";
        } else if (std::wstring(group) == L"小比例") {
            name = L"s" + name;
            file = L"kavel.lin";
        }
    }
    if (FoundOnPath(file.c_str()).empty()) {
        acutPrintf(L"\n找不到线型文件%s.", file);
        return;
    }
    if (!TableHas(L"ltype", name) && !IsByName(name.c_str()))
        acedCommandS(RTSTR, L"-LINETYPE", RTSTR, L"L", RTSTR, name.c_str(), RTSTR, file.c_str(), RTSTR, L"s", RTSTR,
                     name.c_str(), RTSTR, kEnter, RTNONE);
    else
        acedCommandS(RTSTR, L"-LINETYPE", RTSTR, L"S", RTSTR, name.c_str(), RTSTR, kEnter, RTNONE);
}

void LoadLinetypeIfMissing(const ACHAR* linetype) {
    if (!linetype || TableHas(L"ltype", linetype) || IsByName(linetype)) return;
    acedCommandS(RTSTR, L"-LINETYPE", RTSTR, L"L", RTSTR, linetype, RTSTR, L"ACAD", RTSTR, kEnter, RTNONE);
}
