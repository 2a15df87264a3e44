// Title blocks filled from title_table.dat.
#include "partlist/summaries/title_block_fill.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "lisp/lisp_engine.h"
#include "lispkit/line_files_kit.h"
#include "partlist/frame/partlist_folders.h"

// Takes ownership of the call list, so the caller must not use or release it afterwards. Both
// lists are released whatever the status; result starts as null for a call that hands nothing
// back.
int InvokeAndRelease(resbuf* call) {
    resbuf* result = nullptr;
    const int status = acedInvoke(call, &result);
    acutRelRb(call);
    acutRelRb(result);
    return status;
}

// The file and the symbol must both be in place before the invocation, because arx_ZRVbtl reads
// them while it runs.
void FillTitleBlock(const CStringArray& lines, const ads_name* border, bool clearAfter) {
    resbuf* list = nullptr;
    resbuf* tail = nullptr;
    for (int i = 0; i < lines.GetSize(); ++i) {
        resbuf* line = acutBuildList(5005, lines[i].GetString(), 0);
        // Appending at the tail keeps the order of the lines without walking the chain. The first
        // buffer becomes the head, through which the whole chain is later written and released.
        if (tail) tail->rbnext = line;
        else list = line;
        tail = line;
    }
    WriteLinesToFile((GetSupportFolderPart() + L"\\title_table.dat").GetString(), list);
    acutRelRb(list);
    resbuf* zero = acutBuildList(RTSHORT, static_cast<short>(0), 0);
    acedPutSym(L"Zrv_Btl_Edit_Data", zero);
    acutRelRb(zero);
    const int status = InvokeAndRelease(border ? acutBuildList(RTSTR, L"arx_ZRVbtl", RTENAME, *border, 0)
                                               : acutBuildList(RTSTR, L"arx_ZRVbtl", 0));
    // Without the drafting module the file stays written for a later fill.
    if (status != RTNORM) acutPrintf(L"程序加载错误:函数不存在!\n");
    if (!clearAfter) return;
    resbuf* nil = acutBuildList(RTNIL, 0);
    acedPutSym(L"Zrv_Btl_Edit_Data", nil);
    acutRelRb(nil);
}
