// The forwarding rows and qdn_kvdata11.
#include "draftcmd/frame/forwarding_rows.h"

#include <cstring>
#include <vector>

#include "ads/lisp_function_table.h"
#include "draftcmd/frame/draftcmd_lisp_table.h"
#include "draftlib/resbuf_chain.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/resbuf_chain_kit.h"

namespace {

struct ForwardingRow {
    const char* row;
    const char* target;
};

// The first target is the gear-table module's involute gear table command; the others
// are commands of the suite's LISP programs.
constexpr ForwardingRow kForwardingRows[] = {
    {"c:ZrvCLCSB1", "c:ZrvCLCSB"}, {"c:ZrvBWXS1", "c:ZrvBWXS"}, {"c:ZrvCLCK21", "c:ZrvCLCK2"},
    {"c:ZRVccd1", "c:ZRVccd"},     {"c:ZRVccdv21", "c:ZRVccdv2"}, {"c:ZRVjzbz1", "c:ZRVjzbz"},
    {"c:ZRVhjbz1", "c:ZRVhjbz"},   {"c:ZRVyxbz1", "c:ZRVyxbz"},   {"c:ZRVxwgc1", "c:ZRVxwgc"},
    {"c:ZRVgcph1", "c:ZRVgcph"},   {"c:ZrvTK1", "c:ZrvTK"},
};

std::vector<wchar_t> Wide(const char* text) {
    std::vector<wchar_t> wide(std::strlen(text) + 1);
    AnsiToWide(text, wide.data());
    return wide;
}

}  // namespace

const char* ForwardingTarget(const char* rowName) {
    for (const ForwardingRow& row : kForwardingRows)
        if (std::strcmp(row.row, rowName) == 0) return row.target;
    return nullptr;
}

int ForwardToLispCommand() {
    const int code = acedGetFunCode();
    if (code < 1 || code > kDraftLispFunctionCount) return RTERROR;
    const char* target = ForwardingTarget(kDraftLispFunctionTable[code].name);
    if (!target) return RTERROR;
    resbuf* call = acutBuildList(RTSTR, Wide(target).data(), 0);
    resbuf* result = nullptr;
    acedInvoke(call, &result);
    acutRelRb(call);
    FreeResbufs(result);
    return RTNORM;
}

int qdn_kvdata11() {
    const resbuf* args = acedGetArgs();
    const resbuf* item = args;
    for (int k = 0; k < 3; ++k, item = item->rbnext)
        if (!item || item->restype != RTSTR) return RTERROR;
    resbuf* call = acutBuildList(RTSTR, L"qdn_kvdata1", RTSTR, args->resval.rstring, RTSTR,
                                 args->rbnext->resval.rstring, RTSTR, args->rbnext->rbnext->resval.rstring, 0);
    resbuf* result = nullptr;
    acedInvoke(call, &result);
    acutRelRb(call);
    // The host hands a list value back as its items: the row list is rebuilt around them
    // and wrapped in one more list.
    resbuf* wrapped = acutBuildList(RTLB, 0);
    if (result) AppendResbufs(wrapped, AppendResbufs(acutBuildList(RTLB, 0), AppendResbufs(result, acutBuildList(RTLE, 0))));
    AppendResbufs(wrapped, acutBuildList(RTLE, 0));
    lispkit::PutSymbolChain(L"ZrvSysini", wrapped);
    acutRelRb(wrapped);
    return RTNORM;
}
