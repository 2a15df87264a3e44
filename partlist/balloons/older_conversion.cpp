// The conversion command: the annotation module converts, this module keeps the table.
#include "partlist/balloons/older_conversion.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/resbuf.h"
#include "partlist/model/table_define.h"

int ZrvVHZH2006() {
    resbuf* call = acutBuildList(RTSTR, L"CoverKV2006_lsp", 0);
    resbuf* result = nullptr;
    int status = acedInvoke(call, &result);
    acutRelRb(call);
    const bool invoked = status == RTNORM;
    if (result) {
        if (result->restype == RTSHORT) status = result->resval.rint;
        acutRelRb(result);
    }
    if (!invoked) {
        // Without the conversion nothing was converted: say so instead of "done".
        acutPrintf(L"程序加载错误:函数不存在!\n");
        return status;
    }
    if (status == RTNORM) {
        acedInitGet(0, L"Y N");
        wchar_t answer[16] = {};
        status = acedGetKword(L"\n是否将当前明细表结构保存为系统默认的标准结构,Y是/N否<N>:", answer, 16);
        if (status == RTNORM && CString(answer).CompareNoCase(L"Y") == 0) {
            CKVDoRevTableDefine define;
            if (define.Load(L"<标准>") == RTNORM) define.SaveToFile(GetTableStandardFolder() + L"\\标准.tbl");
        }
    }
    acutPrintf(L"\n转换完成");
    return status;
}
