// The drafting-command module's entry: the application object CZRVElecApp that turns the
// host's messages into the per-drawing definition of the module's LISP functions and the
// dispatch of every call of them. The module registers no class, service, reactor or menu.
#include "draftcmd/frame/draftcmd_lisp_table.h"
#include "draftcmd/frame/draftcmd_module.h"
#include "rx/arx_app.h"

namespace {

class CZRVElecApp : public AcRxArxApp {
public:
    AcRx::AppRetCode On_kInitAppMsg(void* pkt) override {
        StartDraftExtensionModule();
        AcRx::AppRetCode answer = AcRxArxApp::On_kInitAppMsg(pkt);
        acrxDynamicLinker->unlockApplication(pkt);
        acrxDynamicLinker->registerAppMDIAware(pkt);
        return answer;
    }
    AcRx::AppRetCode On_kUnloadAppMsg(void* pkt) override {
        AcRx::AppRetCode answer = AcRxArxApp::On_kUnloadAppMsg(pkt);
        EndDraftExtensionModule();
        return answer;
    }
    AcRx::AppRetCode On_kLoadDwgMsg(void*) override {
        DefineDraftLispFunctions();
        return AcRx::kRetOK;
    }
    AcRx::AppRetCode On_kUnloadDwgMsg(void*) override {
        UndefineDraftLispFunctions();
        return AcRx::kRetOK;
    }
    AcRx::AppRetCode On_kInvkSubrMsg(void*) override {
        DispatchDraftLispFunction();
        return AcRx::kRetOK;
    }
    void RegisterServerComponents() override {}
};

}  // namespace

IMPLEMENT_ARX_ENTRYPOINT(CZRVElecApp)
