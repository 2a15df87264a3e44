// The colour dialog through acedInvoke.
#include "draftlib/lisp_calls.h"

#include "ads/lisp_function_table.h"
#include "ads/resbuf.h"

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
