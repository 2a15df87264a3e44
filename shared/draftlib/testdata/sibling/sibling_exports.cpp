// A stand-in for the suite's sibling modules, built only for tests: a host module (it
// unlocks itself so that the host can unload it) exporting the narrow functions the
// loaders look up. Each export records the arguments it got and returns a known value.
// Built with SIBLING_WITHOUT_EXPORTS it keeps only the module entry point, for the
// loaders' missing-export path.
#include <initializer_list>

#include "draftlib/testdata/sibling/sibling_call.h"
#include "base/platform_types.h"
#include "rx/dynamic_linker.h"

namespace {

SiblingCall lastCall{};

[[maybe_unused]] void record(const char* exportName, std::initializer_list<long long> arguments) {
    lastCall = SiblingCall{};
    lastCall.exportName = exportName;
    for (long long value : arguments) lastCall.arguments[lastCall.argumentCount++] = value;
}

}  // namespace

ACRX_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
    if (msg == AcRx::kInitAppMsg) acrxDynamicLinker->unlockApplication(appId);
    return AcRx::kRetOK;
}

ACRX_EXPORT int acrxGetApiVersion() { return ACRX_API_VERSION; }

ACRX_EXPORT SiblingCall* TestSiblingLastCall() { return &lastCall; }

#ifndef SIBLING_WITHOUT_EXPORTS

ACRX_EXPORT int Wqx_Viewbox(INT_PTR a1, INT_PTR a2, INT_PTR a3, int n1, int n2, int n3, int n4, INT_PTR b1, INT_PTR b2,
                            INT_PTR b3, INT_PTR b4, INT_PTR b5) {
    record("Wqx_Viewbox", {a1, a2, a3, n1, n2, n3, n4, b1, b2, b3, b4, b5});
    return 101;
}

ACRX_EXPORT int Wqx_DrawTable(int n1, INT_PTR a1, INT_PTR a2, INT_PTR a3, INT_PTR a4) {
    record("Wqx_DrawTable", {n1, a1, a2, a3, a4});
    return 102;
}

ACRX_EXPORT int zrv_sheetchooser(INT_PTR a1, INT_PTR a2, INT_PTR a3, int n1, int n2, INT_PTR b1, INT_PTR b2) {
    record("zrv_sheetchooser", {a1, a2, a3, n1, n2, b1, b2});
    return 103;
}

// A result wider than 32 bits, so that a caller cutting it short shows.
ACRX_EXPORT LONGLONG GetPartstoreData(int n1, INT_PTR a1, INT_PTR a2, INT_PTR a3, INT_PTR a4, INT_PTR a5, INT_PTR a6) {
    record("GetPartstoreData", {n1, a1, a2, a3, a4, a5, a6});
    return 0x123456789LL;
}

ACRX_EXPORT int ExportMxbData(INT_PTR a1) {
    record("ExportMxbData", {a1});
    return 105;
}

ACRX_EXPORT int UpdateUpdateMxb(INT_PTR a1) {
    record("UpdateUpdateMxb", {a1});
    return 106;
}

#endif
