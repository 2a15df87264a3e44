// The application base classes modules derive their application object from: one
// virtual handler per host message, each answering kRetOK unless overridden, and the
// macro that exports the module's entry points to that object.
#pragma once

#include <new>

#include "rx/dynamic_linker.h"

class AcRxDbxApp {
public:
    virtual ~AcRxDbxApp() = default;

    // Routes a host message to its handler.
    AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* pkt) {
        switch (msg) {
        case AcRx::kInitAppMsg:
            m_appId = pkt;
            return On_kInitAppMsg(pkt);
        case AcRx::kUnloadAppMsg: return On_kUnloadAppMsg(pkt);
        case AcRx::kLoadDwgMsg: return On_kLoadDwgMsg(pkt);
        case AcRx::kUnloadDwgMsg: return On_kUnloadDwgMsg(pkt);
        case AcRx::kInvkSubrMsg: return On_kInvkSubrMsg(pkt);
        case AcRx::kCfgMsg: return On_kCfgMsg(pkt);
        case AcRx::kEndMsg: return On_kEndMsg(pkt);
        case AcRx::kQuitMsg: return On_kQuitMsg(pkt);
        case AcRx::kSaveMsg: return On_kSaveMsg(pkt);
        case AcRx::kDependencyMsg: return On_kDependencyMsg(pkt);
        case AcRx::kNoDependencyMsg: return On_kNoDependencyMsg(pkt);
        case AcRx::kOleUnloadAppMsg: return On_kOleUnloadAppMsg(pkt);
        case AcRx::kPreQuitMsg: return On_kPreQuitMsg(pkt);
        case AcRx::kInitDialogMsg: return On_kInitDialogMsg(pkt);
        case AcRx::kEndDialogMsg: return On_kEndDialogMsg(pkt);
        case AcRx::kSuspendMsg: return On_kSuspendMsg(pkt);
        case AcRx::kNullMsg: return On_kNullMsg(pkt);
        }
        return AcRx::kRetOK;
    }

    virtual AcRx::AppRetCode On_kInitAppMsg(void*) {
        RegisterServerComponents();
        return AcRx::kRetOK;
    }
    virtual AcRx::AppRetCode On_kUnloadAppMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kLoadDwgMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kUnloadDwgMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kInvkSubrMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kCfgMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kEndMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kQuitMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kSaveMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kDependencyMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kNoDependencyMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kOleUnloadAppMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kPreQuitMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kInitDialogMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kEndDialogMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kSuspendMsg(void*) { return AcRx::kRetOK; }
    virtual AcRx::AppRetCode On_kNullMsg(void*) { return AcRx::kRetOK; }
    virtual void RegisterServerComponents() {}

    // The app id the host gave with kInitAppMsg.
    void* appId() const { return m_appId; }

private:
    void* m_appId = nullptr;
};

class AcRxArxApp : public AcRxDbxApp {};

// A module's one application object: made on first use in the module's static storage
// and never destroyed, so that a message the host sends from an exit handler (the unload
// message of a program that unloads its modules at exit, after the module's statics are
// gone) still reaches it. Application objects own nothing on the heap, so nothing is
// left behind when the module is unloaded.
template <class App>
App& ArxApplicationObject() {
    alignas(App) static unsigned char storage[sizeof(App)];
    static App* const app = new (storage) App;
    return *app;
}

// Defines the module's application object and its two exports.
#define IMPLEMENT_ARX_ENTRYPOINT(CLASS_NAME)                                              \
    ACRX_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {      \
        return ArxApplicationObject<CLASS_NAME>().acrxEntryPoint(msg, appId);             \
    }                                                                                     \
    ACRX_EXPORT int acrxGetApiVersion() { return ACRX_API_VERSION; }
