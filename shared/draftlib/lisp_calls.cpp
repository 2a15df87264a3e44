// The colour dialog and the calculator module, reached through acedInvoke.
#include "draftlib/lisp_calls.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/resbuf.h"
#include "draftlib/resbuf_chain.h"
#include "lispkit/install_folder_kit.h"

// Calls LISP functions through acedInvoke and unpacks the result-buffer chains they answer with.
// Each request is built with acutBuildList and released after the call, and the answer is released
// or handed to the caller.
int ShowColorDialog() {
    resbuf* call = acutBuildList(RTSTR, L"acad_colordlg", RTSHORT, 0, 0);
    resbuf* answer = nullptr;
    int status = acedInvoke(call, &answer);
    acutRelRb(call);
    if (status != RTNORM || !answer) {
        acutRelRb(answer);
        return -1;
    }
    int colour = answer->restype == RTLONG ? answer->resval.rlong : answer->resval.rint;
    acutRelRb(answer);
    return colour;
}

int CallCalculator(resbuf* args, resbuf* further, const ACHAR* function, resbuf** rest, resbuf** results) {
    if (!function) return 0;
    if (rest) *rest = nullptr;
    // Counted before further is linked on, so with two items in args and three in further the call
    // passes the count 2 and then five items.
    int count = CountResbufs(args);
    if (args) GetLastResbuf(args)->rbnext = further;
    LoadArxOnce(L"mathkit");

    resbuf* call = acutBuildList(RTSTR, L"zrvjx_lsp", RTSTR, function, RTSHORT, count, 0);
    resbuf* countItem = GetLastResbuf(call);
    countItem->rbnext = args ? args : further;
    resbuf* answer = nullptr;
    int status = acedInvoke(call, &answer);
    countItem->rbnext = nullptr;  // the caller's chains stay the caller's
    acutRelRb(call);
    if (status != RTNORM) {
        acutRelRb(answer);
        acutPrintf(L"\n'mathkit'不存在.");
        return 0;
    }
    if (!answer || answer->restype != RTSHORT || answer->resval.rint < 1) {
        acutRelRb(answer);
        return 0;
    }
    int wanted = answer->resval.rint;
    resbuf* first = answer->rbnext;
    // Cutting the count item off first lets it be released without the items behind it.
    answer->rbnext = nullptr;
    acutRelRb(answer);
    resbuf* last = first;
    // Stops early when the answer is shorter than its count. An answer of 2, a, b, c gives a, b as
    // results and c as the rest.
    for (int i = 1; last && i < wanted; ++i) last = last->rbnext;
    resbuf* after = last ? last->rbnext : nullptr;
    if (last) last->rbnext = nullptr;
    if (results) *results = first; else acutRelRb(first);
    if (rest) *rest = after; else acutRelRb(after);
    return 1;
}
