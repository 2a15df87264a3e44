// A stand-in for the outside dialog library "Harnet.dll", the gear library
// "VelmoraWin.dll" and the drawing plug-in "VelmoraCAD24.arx", built only for tests:
// every export confirms at once (returns 1) and leaves the settings files as the test
// wrote them, so a test sets the dialog's answers by writing Harnet.ini or VelmoraWin.dat
// first. PVGearWheel appends its arguments to "stand_in_calls.txt" beside the library.
// Built with STAND_IN_PLUGIN it is a host module (entry point only) for the plug-in's
// file; the drawing functions are then LISP functions the test defines.
#include <dlfcn.h>

#include <cstdio>
#include <string>

#ifdef STAND_IN_PLUGIN
#include "base/platform_types.h"
#include "rx/dynamic_linker.h"

ACRX_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
    if (msg == AcRx::kInitAppMsg) acrxDynamicLinker->unlockApplication(appId);
    return AcRx::kRetOK;
}

ACRX_EXPORT int acrxGetApiVersion() { return ACRX_API_VERSION; }
#else
#define STAND_IN_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

void RecordCall(int code, const char* mode) {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&RecordCall), &info) || !info.dli_fname) return;
    std::string path = info.dli_fname;
    path = path.substr(0, path.find_last_of('/') + 1) + "stand_in_calls.txt";
    if (FILE* file = std::fopen(path.c_str(), "a")) {
        std::fprintf(file, "%d %s\n", code, mode ? mode : "");
        std::fclose(file);
    }
}

}  // namespace

STAND_IN_EXPORT int AxisDesign() { return 1; }
STAND_IN_EXPORT int TuiDaoCao(double) { return 1; }
STAND_IN_EXPORT int AxialCirClip(double) { return 1; }
STAND_IN_EXPORT int NormalSpline(double) { return 1; }
STAND_IN_EXPORT int ZhongXinKong(double) { return 1; }
STAND_IN_EXPORT int PVGearWheel(int code, const char* mode) {
    RecordCall(code, mode);
    return 1;
}
#endif
