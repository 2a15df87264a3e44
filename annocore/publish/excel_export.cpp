/*
 * Writes the drawing's frame data to an exchange file and passes its path, with the support folder
 * and the drawing's full name, to a LISP-callable writer. If the managed module's file is absent,
 * nothing is collected or written. The writer is called first without loading anything; only when
 * that fails is the module loaded and the call repeated once.
 */
#include "annocore/publish/excel_export.h"

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/resbuf.h"
#include "annocore/frame/support_folders.h"
#include "annocore/publish/frame_xml.h"
#include "draftlib/sysvar_access.h"
#include "win/file_system.h"

namespace {

int CallSpreadsheetWriter(const CString& support, const CString& exchange, const CString& drawing) {
    resbuf* args = acutBuildList(RTSTR, L"zrv_writeToExcel", RTSTR, support.GetString(), RTSTR, exchange.GetString(),
                                 RTSTR, drawing.GetString(), 0);
    resbuf* result = nullptr;
    const int status = acedInvoke(args, &result);
    acutRelRb(args);
    if (status == RTNORM) acutRelRb(result);
    return status;
}

}  // namespace

int WriteToExcel() {
    const CString support = GetSupportFolder();
    const CString module = support + L"\\supportMgd\\zrvkavelsnet2014.dll";
    if (!winIsFile(module.GetString())) {
        acutPrintf(L"\n未找到应用程序%s", module.GetString());
        return RTNONE;
    }
    const CString exchange = GetUserDataFolder() + L"\\WriteToExcelTemplete.xml";
    FrameData data;
    CollectFrameData(CString(), data);
    FrameXmlOptions options;
    options.readingOrder = true;
    // Only this status ends the command; any other result goes on to the writer.
    if (WriteFrameXml(exchange, data, options) == -5001) return -5001;
    CString name, prefix;
    GetSysVarString(L"DWGNAME", name);
    GetSysVarString(L"DWGPREFIX", prefix);
    if (CallSpreadsheetWriter(support, exchange, prefix + name) != RTNORM) {
        // The failed call is taken to mean that the writer is not defined yet.
        acedCommandS(RTSTR, L"_.netload", RTSTR, module.GetString(), RTNONE);
        if (CallSpreadsheetWriter(support, exchange, prefix + name) != RTNORM)
            acutPrintf(L"\n无法加载%s", module.GetString());
    }
    return RTNORM;
}
