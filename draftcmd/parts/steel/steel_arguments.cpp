#include "draftcmd/parts/steel/steel_arguments.h"

#include "ads/print.h"

bool IntegerArgument(const resbuf*& arg, const wchar_t* message, int& value) {
    if (!arg || arg->restype != RTSHORT) {
        acutPrintf(message);
        return false;
    }
    value = arg->resval.rint;
    arg = arg->rbnext;
    return true;
}
