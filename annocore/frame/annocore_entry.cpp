// The annotation module's entry: the application object that turns the host's messages
// into module start and end, the per-drawing definition of the module's LISP functions
// and the dispatch of every call of them.
#include "annocore/frame/annocore_lisp_table.h"
#include "annocore/frame/annocore_module.h"
#include "rx/arx_app.h"

namespace {

class CAnnocoreApp : public AcRxArxApp {
public:
    AcRx::AppRetCode On_kInitAppMsg(void* pkt) override {
        AcRx::AppRetCode answer = AcRxArxApp::On_kInitAppMsg(pkt);
        acrxDynamicLinker->unlockApplication(pkt);
        acrxDynamicLinker->registerAppMDIAware(pkt);
        InitAnnotationModule();
        return answer;
    }
    AcRx::AppRetCode On_kUnloadAppMsg(void* pkt) override {
        AcRx::AppRetCode answer = AcRxArxApp::On_kUnloadAppMsg(pkt);
        ShutdownAnnotationModule();
        RemoveDefaultContextMenu();
        return answer;
    }
    AcRx::AppRetCode On_kLoadDwgMsg(void*) override {
        DefineLispFunctions();
        return AcRx::kRetOK;
    }
    AcRx::AppRetCode On_kUnloadDwgMsg(void*) override {
        UndefineLispFunctions();
        return AcRx::kRetOK;
    }
    AcRx::AppRetCode On_kInvkSubrMsg(void*) override {
        DispatchLispFunction();
        return AcRx::kRetOK;
    }
};

}  // namespace

IMPLEMENT_ARX_ENTRYPOINT(CAnnocoreApp)
