// The suite's LISP-tool module in its smallest form: the host loads it from the support
// folder before the suite's other modules, it unlocks itself and registers as working
// with several drawings, and it defines nothing. Its file marks the install folder: the
// modules find their support and settings folders from its path.
#include "rx/arx_app.h"

namespace {

class LispToolApp : public AcRxArxApp {
public:
    AcRx::AppRetCode On_kInitAppMsg(void* pkt) override {
        AcRx::AppRetCode answer = AcRxArxApp::On_kInitAppMsg(pkt);
        acrxDynamicLinker->unlockApplication(pkt);
        acrxDynamicLinker->registerAppMDIAware(pkt);
        return answer;
    }
};

}  // namespace

IMPLEMENT_ARX_ENTRYPOINT(LispToolApp)
