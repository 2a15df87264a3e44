// The application object of a module whose whole interface is its LISP function table:
// it joins the framework's resource chain and unlocks itself when it starts, defines the
// table in every drawing, undefines it with the drawing, dispatches every call and leaves
// the resource chain when it ends. It registers no class, service, reactor or command.
#pragma once

#include "rx/arx_app.h"

template <int (*DefineFunctions)(), int (*UndefineFunctions)(), int (*DispatchFunction)(),
          void (*StartExtensionModule)(), void (*EndExtensionModule)()>
class LispTableArxApp : public AcRxArxApp {
public:
    AcRx::AppRetCode On_kInitAppMsg(void* pkt) override {
        StartExtensionModule();
        AcRx::AppRetCode answer = AcRxArxApp::On_kInitAppMsg(pkt);
        acrxDynamicLinker->unlockApplication(pkt);
        acrxDynamicLinker->registerAppMDIAware(pkt);
        return answer;
    }
    AcRx::AppRetCode On_kUnloadAppMsg(void* pkt) override {
        AcRx::AppRetCode answer = AcRxArxApp::On_kUnloadAppMsg(pkt);
        EndExtensionModule();
        return answer;
    }
    AcRx::AppRetCode On_kLoadDwgMsg(void*) override {
        DefineFunctions();
        return AcRx::kRetOK;
    }
    AcRx::AppRetCode On_kUnloadDwgMsg(void*) override {
        UndefineFunctions();
        return AcRx::kRetOK;
    }
    AcRx::AppRetCode On_kInvkSubrMsg(void*) override {
        DispatchFunction();
        return AcRx::kRetOK;
    }
    // The server-component registration hook: nothing to register.
    void RegisterServerComponents() override {}
};
