// psubstr and psubstr_xhbz (one handler).
#include "draftcmd/tools/word_functions.h"

#include <cwchar>
#include <vector>

#include "ads/lisp_function_table.h"
#include "lispkit/line_words_kit.h"

// Checks the LISP argument types, then has GetNthWord fill a local buffer that is returned as the
// string result.
int psubstr() {
    const resbuf* args = acedGetArgs();
    const resbuf* number = args ? args->rbnext : nullptr;
    if (!args || args->restype != RTSTR || !args->resval.rstring || !number ||
        (number->restype != RTSHORT && number->restype != RTLONG)) {
        acedRetNil();
        return RTERROR;
    }
    int n = number->restype == RTSHORT ? number->resval.rint : number->resval.rlong;
    if (n < 1) n = 1;
    // A word cut from the text cannot be longer than the text, so its length plus the terminator
    // is enough.
    std::vector<wchar_t> word(std::wcslen(args->resval.rstring) + 1);
    GetNthWord(args->resval.rstring, n, word.data());
    acedRetStr(word.data());
    return RTNORM;
}
