// The gear-table module's entry: the application object CCogsheetApp, which defines the
// module's six LISP functions in every drawing, dispatches their calls and adds the
// context-menu entry when the marker file is present. The build gives the module's
// interface version (COGSHEET_API_VERSION), so that one source tree builds the module for
// either host release line.
#include "cogsheet/frame/cogsheet_context_menu.h"
#include "cogsheet/frame/cogsheet_lisp_table.h"
#include "cogsheet/frame/cogsheet_module.h"
#include "draftlib/lisp_table_app.h"

#ifndef COGSHEET_API_VERSION
#error "the build names the host interface version of the module"
#endif

namespace {

class CCogsheetApp : public LispTableArxApp<DefineCogsheetLispFunctions, UndefineCogsheetLispFunctions,
                                            DispatchCogsheetLispFunction, StartCogsheetExtensionModule,
                                            EndCogsheetExtensionModule> {
public:
    AcRx::AppRetCode On_kInitAppMsg(void* pkt) override {
        AcRx::AppRetCode answer = LispTableArxApp::On_kInitAppMsg(pkt);
        AddCogsheetContextMenu(GetModuleFolder(), pkt);
        return answer;
    }
    AcRx::AppRetCode On_kUnloadAppMsg(void* pkt) override {
        RemoveCogsheetContextMenu();
        LispTableArxApp::On_kUnloadAppMsg(pkt);
        return AcRx::kRetOK;
    }
};

}  // namespace

ACRX_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
    return ArxApplicationObject<CCogsheetApp>().acrxEntryPoint(msg, appId);
}

ACRX_EXPORT int acrxGetApiVersion() { return COGSHEET_API_VERSION; }
