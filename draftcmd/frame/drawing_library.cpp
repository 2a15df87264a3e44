// c:dytk_class and c:ZRVdy.
#include "draftcmd/frame/drawing_library.h"

#include <cmath>
#include <string>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "draftcmd/tools/small_routines.h"
#include "draftlib/sysvar_access.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "win/case_fold.h"

namespace {

// A well-formed list held by the symbol, or null (the caller releases it).
resbuf* SymbolList(const wchar_t* name) {
    resbuf* value = lispkit::SymbolValue(name);
    if (IsBalancedLispList(value)) return value;
    FreeResbufs(value);
    return nullptr;
}

resbuf* Wrapped(resbuf* items) {
    resbuf* list = acutBuildList(RTLB, 0);
    AppendResbufs(list, items);
    AppendResbufs(list, acutBuildList(RTLE, 0));
    return list;
}

// Invokes the function with the arguments (released here); RTNORM and *result, which the
// caller releases, on success.
int InvokeWith(const wchar_t* function, resbuf* arguments, resbuf** result) {
    resbuf* call = acutBuildList(RTSTR, function, 0);
    call->rbnext = arguments;
    const int status = acedInvoke(call, result);
    acutRelRb(call);
    return status;
}

// The texts of a list whose first seven or three characters name the library's folder
// and title frame.
const resbuf* TextStarting(const resbuf* list, const wchar_t* start) {
    const size_t length = std::wcslen(start);
    for (const resbuf* item = list; item; item = item->rbnext)
        if (item->restype == RTSTR && std::wcslen(item->resval.rstring) >= length &&
            winEqualNoCase(std::wstring_view(item->resval.rstring, length), start))
            return item;
    return nullptr;
}

bool HoldsText(const resbuf* list, const wchar_t* text) {
    for (const resbuf* item = list; item; item = item->rbnext)
        if (item->restype == RTSTR && winEqualNoCase(item->resval.rstring, text)) return true;
    return false;
}

// The items between the outer list markers.
resbuf* InnerItems(const resbuf* list) {
    resbuf* copy = acutCopyRbList(list);
    copy = RemoveFirstResbuf(copy);
    return RemoveLastResbuf(copy);
}

}  // namespace

int dytk_class() {
    int cmdecho = 0;
    GetSysVarInt(L"CMDECHO", cmdecho);
    SetSysVarInt(L"CMDECHO", 0);
    resbuf* first = SymbolList(L"zrv_cadlib_list1");
    if (!first) {
        first = acutBuildList(RTLB, RTSTR, L"TK=standard", RTLE, 0);
        lispkit::PutSymbolChain(L"zrv_cadlib_list1", first);
    }
    resbuf* second = SymbolList(L"zrv_cadlib_list2");
    if (!ResbufListsEqual(first, second)) {
        const resbuf* folder = TextStarting(first, L"DIRNAME");
        const resbuf* frame = TextStarting(first, L"TK=");
        const bool keepSecond = second && folder && frame && HoldsText(second, folder->resval.rstring) &&
                                HoldsText(second, frame->resval.rstring);
        if (!keepSecond) lispkit::PutSymbolChain(L"zrv_cadlib_list2", first);
    }
    FreeResbufs(first);
    FreeResbufs(second);

    resbuf* arguments = SymbolList(L"zrv_cadlib_list2");
    const bool wellFormed = arguments != nullptr;
    resbuf* items = wellFormed ? InnerItems(arguments) : acutBuildList(RTSTR, L"TK=standard", 0);
    FreeResbufs(arguments);
    resbuf* result = nullptr;
    if (InvokeWith(L"zrv_startCadLib", items, &result) == RTNORM && result) {
        resbuf* choice = Wrapped(result);
        if (wellFormed) lispkit::PutSymbolChain(L"zrv_cadlib_list1", choice);
        lispkit::PutSymbolChain(L"zrv_cadlib_list2", choice);
        acutRelRb(choice);
    } else {
        FreeResbufs(result);
    }
    SetSysVarInt(L"CMDECHO", cmdecho);
    return RTNORM;
}

int ZRVdy() {
    const std::optional<double> release = lispkit::SymbolNumber(L"Zrv_Kavel_Release");
    const bool release2014 = release && std::fabs(*release - 2014.0) < 1e-4;
    lispkit::PutSymbolShort(L"dimdrv_draw_drvdy", 1);
    resbuf* saved = lispkit::SymbolValue(L"zrv_cadlib_list_for_dy");
    const bool haveSaved = saved && (saved->restype == RTSTR || saved->restype == RTLB);
    resbuf* arguments = nullptr;
    if (haveSaved) {
        for (const resbuf* item = saved; item; item = item->rbnext)
            if (item->restype == RTSTR || (release2014 && item->restype == RTSHORT))
                arguments = AppendResbufs(arguments, acutCopyRb(item));
    } else if (release2014) {
        arguments = acutBuildList(RTSTR, L"标准件-操作件", RTSTR, L"二维标准件", RTSHORT, 1, RTSHORT, 1, RTSTR, L"",
                                  RTSHORT, 2, RTSHORT, 10, 0);
    } else {
        arguments = acutBuildList(RTSTR, L"TK=STANDARD", RTSTR, L"SelTK=1", RTSTR, L"WinSize=9", 0);
    }
    FreeResbufs(saved);
    if (!release2014) {
        const std::optional<std::wstring> version = lispkit::SymbolText(L"zrvver");
        const bool newer = version && (winEqualNoCase(*version, L"20.0") || winEqualNoCase(*version, L"30.0"));
        arguments = AppendResbufs(arguments, acutBuildList(RTSTR, newer ? L"ver=1" : L"ver=0", 0));
    }
    resbuf* result = nullptr;
    if (InvokeWith(release2014 ? L"CadLibInvoke" : L"zrv_startCadLib", arguments, &result) == RTNORM) {
        if (result) {
            resbuf* choice = Wrapped(result);
            lispkit::PutSymbolChain(L"zrv_cadlib_list_for_dy", choice);
            acutRelRb(choice);
        }
    } else {
        FreeResbufs(result);
        acutPrintf(release2014 ? L"\n CadLibInvoke 不存在。" : L"\nStartcadlib 不存在。");
    }
    lispkit::ClearSymbol(L"dimdrv_draw_drvdy");
    return RTNORM;
}
