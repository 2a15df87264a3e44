// Entry of the annotation module until its frame is built: starts and stops with the
// host and defines one LISP function per drawing, zrv_annocore_version, which returns
// the module's version text.
#include "ads/lisp_function_table.h"
#include "rx/arx_app.h"

namespace {

constexpr const ACHAR* kVersionFunction = L"zrv_annocore_version";
constexpr int kVersionFunctionCode = 1;
constexpr const ACHAR* kVersionText = L"annocore 0.1";

class CAnnocoreApp : public AcRxArxApp {
public:
    AcRx::AppRetCode On_kInitAppMsg(void* pkt) override {
        AcRx::AppRetCode answer = AcRxArxApp::On_kInitAppMsg(pkt);
        acrxDynamicLinker->unlockApplication(pkt);
        acrxDynamicLinker->registerAppMDIAware(pkt);
        return answer;
    }
    AcRx::AppRetCode On_kLoadDwgMsg(void*) override {
        acedDefun(kVersionFunction, kVersionFunctionCode);
        return AcRx::kRetOK;
    }
    AcRx::AppRetCode On_kUnloadDwgMsg(void*) override {
        acedUndef(kVersionFunction, kVersionFunctionCode);
        return AcRx::kRetOK;
    }
    AcRx::AppRetCode On_kInvkSubrMsg(void*) override {
        if (acedGetFunCode() == kVersionFunctionCode) acedRetStr(kVersionText);
        return AcRx::kRetOK;
    }
};

}  // namespace

IMPLEMENT_ARX_ENTRYPOINT(CAnnocoreApp)
