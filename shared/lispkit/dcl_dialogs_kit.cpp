// DCL cache, confirmation, tile snapshots, the layer/linetype chooser, host dialogs.
#include "lispkit/dcl_dialogs_kit.h"

#include <cstdlib>
#include <cwchar>
#include <string>

#include "ads/conversions.h"
#include "ads/find_file.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "base/tchar_runtime.h"
#include "db/entlist/entity_lists.h"
#include "lisp/lisp_engine.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/kit_items.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/number_vars_kit.h"
#include "lispkit/resbuf_chain_kit.h"

namespace {

// Loads and runs DCL dialogs and carries values between their tiles, LISP symbols and the caller.
// The dialog cache and the tile snapshots are LISP lists that are read as a chain, changed or
// rebuilt, and put back whole, while the chain itself stays with the function that must free it.
// The chooser fills a list box, lets its OK callback write the selected row into a local variable,
// and turns that row back into a name after the dialog closes. Sorting, colours and help go
// through acedInvoke to functions registered with the host.
constexpr const ACHAR* kCacheSymbol = L"qdn_dcl_list";

bool IsText(const resbuf* rb) { return rb && rb->restype == RTSTR && rb->resval.rstring; }

}  // namespace

int LoadDialogCached(const ACHAR* dclFile, const ACHAR* key, int& dclId) {
    resbuf* cache = lispkit::SymbolValue(kCacheSymbol);
    // Walks the nested list as a flat chain, brackets included; a text directly followed by a
    // short integer is taken as a key and its id.
    for (const resbuf* rb = cache; rb; rb = rb->rbnext) {
        if (IsText(rb) && !_wcsicmp(rb->resval.rstring, key) && rb->rbnext && rb->rbnext->restype == RTSHORT) {
            dclId = rb->rbnext->resval.rint;
            acutRelRb(cache);
            return 1;
        }
    }
    ACHAR path[kKitPathSize];
    bool loaded = false;
    if (acedFindFile(dclFile, path, kKitPathSize) != RTNORM) {
        acutPrintf(L"\n找不到文件%s", dclFile);
    } else {
        int id = -1;
        if (ads_load_dialog(path, &id) != RTNORM || id <= 0) {
            acutPrintf(L"\n加载对话框文件%s失败", path);
        } else {
            resbuf* pair = acutBuildList(RTLB, RTSTR, key, RTSHORT, id, RTLE, 0);
            if (cache && cache->restype == RTLB) {
                // Splices the pair in right after the outer opening bracket: its closing bracket
                // is linked to the old first pair.
                lispkit::LastItem(pair)->rbnext = cache->rbnext;
                cache->rbnext = pair;
            } else {
                // The symbol is unset or holds something other than a list, so a new outer list is
                // built around the pair.
                FreeResbufs(cache);
                cache = AppendResbufs(acutNewRb(RTLB), AppendResbufs(pair, acutNewRb(RTLE)));
            }
            lispkit::PutSymbolChain(kCacheSymbol, cache);
            dclId = id;
            loaded = true;
        }
    }
    // Reached with the old, the extended or a new chain, or with null; putting it in the symbol
    // did not give it away.
    FreeResbufs(cache);
    if (loaded) return 1;
    acutPrintf(L"\n找不到对话框文件 %s.", dclFile);
    dclId = -1;
    return 0;
}

int ShowConfirmDialog(const ACHAR* prompt, const ACHAR* key) {
    // Stays in force for a key that matches none of the names below.
    const ACHAR* dialog = L"qdn_confirm";
    if (!_wcsicmp(key, L"kvdimdrv_xg"))
        dialog = L"kvdimdrv_xg";
    else if (!_wcsicmp(key, L"hatch"))
        dialog = L"kvdimdrv_hatch";
    else if (!_wcsicmp(key, L"qdn_confirm1"))
        dialog = L"qdn_confirm1";
    else if (!_wcsicmp(key, L"qdn_yn"))
        dialog = L"qdn_yn";
    int id = -1;
    // The dialog name serves as the cache key, so the DCL file is loaded once for each dialog name
    // used, not once in all.
    LoadDialogCached(L"pconfirm.dcl", dialog, id);
    ads_hdlg handle = nullptr;
    ads_new_dialog(dialog, id, NULLCB, &handle);
    // The result of loading is not looked at; the null handle is what tells that no dialog was
    // made.
    if (!handle) {
        acutPrintf(L"\n没有载入对话框: %s.", dialog);
        return -1;
    }
    ads_set_tile(handle, L"prompt_text", prompt);
    int status = -1;
    ads_start_dialog(handle, &status);
    return status;
}

int SaveTilesToSymbol(const ACHAR* key, const ACHAR* symbol, const resbuf* tiles, ads_hdlg dialog) {
    // Values are stored without their tile names, so saving and loading must be given the same
    // tiles in the same order.
    resbuf* snapshot = acutBuildList(RTLB, RTSTR, key, 0);
    for (const resbuf* tile = tiles; tile; tile = tile->rbnext) {
        if (!IsText(tile)) continue;
        // Holds 49 characters and the terminator.
        ACHAR value[50] = L"";
        ads_get_tile(dialog, tile->resval.rstring, value, 50);
        AppendResbufs(snapshot, acutBuildList(RTSTR, value, 0));
    }
    AppendResbufs(snapshot, acutNewRb(RTLE));
    lispkit::PutSymbolChain(symbol, snapshot);
    acutRelRb(snapshot);
    return 1;
}

void LoadTilesFromSymbol(const ACHAR* key, const ACHAR* symbol, const resbuf* tiles, ads_hdlg dialog) {
    resbuf* snapshot = lispkit::SymbolValue(symbol);
    // The key is compared because several dialogs may share one symbol; a snapshot of another
    // dialog must not reach these tiles.
    if (!snapshot || snapshot->restype != RTLB || !IsText(snapshot->rbnext) ||
        _wcsicmp(snapshot->rbnext->resval.rstring, key) != 0) {
        FreeResbufs(snapshot);
        return;
    }
    const resbuf* value = snapshot->rbnext->rbnext;
    // Ends at the shorter of the two lists, so a snapshot with fewer values leaves the remaining
    // tiles alone.
    for (const resbuf* tile = tiles; tile && value && value->restype != RTLE;
         tile = tile->rbnext, value = value->rbnext)
        if (IsText(tile) && IsText(value)) ads_set_tile(dialog, tile->resval.rstring, value->resval.rstring);
    acutRelRb(snapshot);
}

void LayerListAccept(ads_callback_packet* packet) {
    ACHAR value[100] = L"";
    ads_get_tile(packet->dialog, L"layer_list", value, 100);
    // A list box gives its selected row as text, so "3" becomes 3. Client data is attached only
    // once the list is filled; without it the row stays -1 and nothing is chosen.
    if (packet->client_data) *static_cast<int*>(packet->client_data) = _wtoi(value);
    ads_done_dialog(packet->dialog, DLGOK);
}

int ChooseLayerOrLinetype(ACHAR** chosen, int linetypes) {
    const ACHAR* table = linetypes ? L"LTYPE" : L"LAYER";
    // Loaded before the table is read, so that they appear among the choices.
    if (linetypes)
        for (const ACHAR* name : {L"dashed", L"center", L"phantom"}) LoadLinetypeIfMissing(name);
    int id = -1;
    if (ads_load_dialog(L"kavel.dcl", &id) != RTNORM || id < 0) {
        acedAlert(L"Error loading\"layer.dcl\"");
        return 0;
    }
    ads_hdlg dialog = nullptr;
    ads_new_dialog(L"layer", id, NULLCB, &dialog);
    if (!dialog) {
        acutPrintf(L"new_dialog for layer failed\n");
        return 0;
    }
    ads_action_tile(dialog, L"accept", LayerListAccept);
    ads_set_tile(dialog, L"layer", linetypes ? L"选择线型" : L"选择图层");

    resbuf* names = nullptr;
    // The argument 1 rewinds the table and 0 steps on. Each entry is a chain of its own, with the
    // name under code 2.
    for (resbuf* entry = acdbTblNext(table, 1); entry; entry = acdbTblNext(table, 0)) {
        for (const resbuf* rb = entry; rb; rb = rb->rbnext)
            if (rb->restype == 2 && rb->resval.rstring)
                names = AppendResbufs(names, acutBuildList(RTSTR, rb->resval.rstring, 0));
        acutRelRb(entry);
    }
    // Builds the function name followed by one list argument. The names are copied because this
    // chain is released after the call.
    resbuf* call = AppendResbufs(acutBuildList(RTSTR, L"ACAD_STRLSORT", RTLB, 0),
                                 AppendResbufs(acutCopyRbList(names), acutNewRb(RTLE)));
    resbuf* sorted = nullptr;
    int index = -1;
    if (acedInvoke(call, &sorted) == RTNORM) {
        FreeResbufs(names);
        names = sorted;
        // Added after sorting, so these two stay at the end of the list.
        if (linetypes) names = AppendResbufs(names, acutBuildList(RTSTR, L"bylayer", RTSTR, L"byblock", 0));
        // A row number is later used as a position in names, so the box must be filled in exactly
        // that order.
        ads_start_list(dialog, L"layer_list", LIST_NEW, 0);
        for (const resbuf* rb = names; rb; rb = rb->rbnext)
            if (IsText(rb)) ads_add_list(rb->resval.rstring);
        ads_end_list();
        names = AppendResbufs(names, acutBuildList(RTSTR, L"", 0));
        // The callback writes into this local variable while ads_start_dialog runs, so it must
        // outlive the dialog.
        ads_client_data_tile(dialog, L"accept", &index);
    } else {
        FreeResbufs(sorted);
        acutPrintf(L"\n程序acad_strlsort没有正确执行.");
        acedAlert(L"\n程序acad_strlsort没有正确执行.");
    }
    acutRelRb(call);

    int status = DLGCANCEL;
    ads_start_dialog(dialog, &status);
    int result = 0;
    resbuf* item = status == DLGOK && index >= 0 ? NthResbuf(index, names) : nullptr;
    if (IsText(item)) {
        *chosen = item->resval.rstring;
        // The caller now owns the text; without the null it would be freed with the rest of the
        // names.
        item->resval.rstring = nullptr;
        result = 1;
    }
    FreeResbufs(names);
    return result;
}

int PickColorDialog(const ACHAR* prompt, int& color, int initialColor) {
    acutPrintf(L"%s", prompt ? prompt : L"");
    resbuf* call = acutBuildList(RTSTR, L"acad_colordlg", RTSHORT, initialColor, 0);
    resbuf* result = nullptr;
    int status = acedInvoke(call, &result);
    acutRelRb(call);
    int picked = 0;
    // The number may come back as a short or a long. Any other result, such as nil after a cancel,
    // leaves the caller's colour unchanged.
    if (status == RTNORM && result && result->restype == RTSHORT) {
        color = result->resval.rint;
        picked = 1;
    } else if (status == RTNORM && result && result->restype == RTLONG) {
        color = result->resval.rlong;
        picked = 1;
    }
    FreeResbufs(result);
    return picked;
}

void ShowHelpTopic(const ACHAR* helpFile, const ACHAR* topic) {
    resbuf* call = acutBuildList(RTSTR, L"ACAD_HELPDLG", RTSTR, helpFile, RTSTR, topic, 0);
    resbuf* result = nullptr;
    if (acedInvoke(call, &result) != RTNORM) acedAlert(L"Help dialogue not found - xload acadapp.");
    acutRelRb(call);
    FreeResbufs(result);
}

void SetTileReal(ads_hdlg dialog, const ACHAR* key, double value) {
    ACHAR text[133] = L"";
    // Mode 2 is decimal notation with 8 places; depending on DIMZIN 12.5 may come out as
    // 12.50000000, and trimming makes it 12.5 again.
    acdbRToS(value, 2, 8, text);
    TrimTrailingZeros(text);
    ads_set_tile(dialog, key, text);
}

int ShowSlideInTile(const ACHAR* slide, const ACHAR* library, int width, int height) {
    if (!slide || !*slide) return 1;
    std::wstring name = std::wstring(library ? library : L"") + L"(" + slide + L")";
    // Draws into the image tile opened by ads_start_image, so the caller must have started one and
    // must end it.
    ads_slide_image(0, 0, width, height, name.c_str());
    return 1;
}
