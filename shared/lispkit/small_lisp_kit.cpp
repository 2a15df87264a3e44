// File probe, exclusive or, chain printer.
#include "lispkit/small_lisp_kit.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "win/file_system.h"

// Probes whether a file can be written, gives LISP the exclusive or of two integers, and prints
// value chains for diagnostics. The two LISP entry points take their arguments from acedGetArgs
// and check the item type before they read the value union. Both return RTNORM even for bad
// arguments, which show only as a message or as nil.
int CreateAndDeleteFile(const ACHAR* fileName) {
    if (!fileName || !*fileName || winPathExists(fileName)) return 0;
    // The existence test must come before this write, because from here on the path is treated as
    // the probe's own, to be written and deleted.
    if (!winWriteFileBytes(fileName, "\n ")) return 0;
    return winDeleteFile(fileName) ? 1 : 0;
}

int CreateAndDeleteFileLisp() {
    const resbuf* args = acedGetArgs();
    if (!args || args->restype != RTSTR || !args->resval.rstring) {
        acutPrintf(L"The argment must be a string.");
        return RTNORM;
    }
    CreateAndDeleteFile(args->resval.rstring);
    return RTNORM;
}

int XorIntegersLisp() {
    const resbuf* a = acedGetArgs();
    const resbuf* b = a ? a->rbnext : nullptr;
    if (!a || !b || a->restype != RTSHORT || b->restype != RTSHORT) {
        acedRetNil();
        return RTNORM;
    }
    // Items after the second are ignored. 6 and 3 give 5 (binary 110 and 011 give 101).
    acedRetInt(a->resval.rint ^ b->resval.rint);
    return RTNORM;
}

void PrintResbufList(const resbuf* chain) {
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
        switch (rb->restype) {
        case RTLB: acutPrintf(L"("); break;
        case RTLE: acutPrintf(L")"); break;
        case RTSTR:
        case 1000: acutPrintf(L"\"%s\" ", rb->resval.rstring ? rb->resval.rstring : L""); break;
        case RTSHORT:
        case 1070: acutPrintf(L"%d ", static_cast<int>(rb->resval.rint)); break;
        case RTREAL:
        case 1040: acutPrintf(L"%f ", rb->resval.rreal); break;
        case 1005: acutPrintf(L"%s ", rb->resval.rstring ? rb->resval.rstring : L""); break;
        // Only the first character decides; a null or any other text prints the type code instead,
        // as " ?1002 ".
        case 1002:
            if (rb->resval.rstring && rb->resval.rstring[0] == L'{') {
                acutPrintf(L"{");
                break;
            }
            if (rb->resval.rstring && rb->resval.rstring[0] == L'}') {
                acutPrintf(L"}");
                break;
            }
            acutPrintf(L" ?%d ", static_cast<int>(rb->restype));
            break;
        default: acutPrintf(L" ?%d ", static_cast<int>(rb->restype)); break;
        }
    }
}
