// The parts-list module's entry: the application object CPartlistApp that turns the
// host's messages into module start and end, the per-drawing definition of the module's
// LISP functions and the dispatch of every call of them. The module registers no class,
// service or reactor and installs no context menu: it finds CZRVDimEntity by name in the
// host's class dictionary when it first needs it, so the annotation module loads first.
#include "partlist/frame/partlist_lisp_table.h"
#include "partlist/frame/partlist_module.h"
#include "rx/arx_app.h"

namespace {

class CPartlistApp : public AcRxArxApp {
public:
    AcRx::AppRetCode On_kInitAppMsg(void* pkt) override {
        StartPartlistExtensionModule();
        AcRx::AppRetCode answer = AcRxArxApp::On_kInitAppMsg(pkt);
        acrxDynamicLinker->unlockApplication(pkt);
        acrxDynamicLinker->registerAppMDIAware(pkt);
        return answer;
    }
    AcRx::AppRetCode On_kUnloadAppMsg(void* pkt) override {
        AcRx::AppRetCode answer = AcRxArxApp::On_kUnloadAppMsg(pkt);
        EndPartlistExtensionModule();
        return answer;
    }
    AcRx::AppRetCode On_kLoadDwgMsg(void*) override {
        DefineLispFunctionsPart();
        return AcRx::kRetOK;
    }
    AcRx::AppRetCode On_kUnloadDwgMsg(void*) override {
        UndefineLispFunctionsPart();
        return AcRx::kRetOK;
    }
    AcRx::AppRetCode On_kInvkSubrMsg(void*) override {
        DispatchLispFunctionPart();
        return AcRx::kRetOK;
    }
    // The server-component registration hook: nothing to register.
    void RegisterServerComponents() override {}
};

}  // namespace

IMPLEMENT_ARX_ENTRYPOINT(CPartlistApp)
