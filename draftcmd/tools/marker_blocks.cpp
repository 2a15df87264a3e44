// qdn_save_str_xdata_ads.
#include "draftcmd/tools/marker_blocks.h"

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "lispkit/current_props_kit.h"

namespace {

// Replaces the marker blocks of one application on the marker layer and hides the layer again. The
// old markers are found by their extended data and erased, then the set given as second argument
// is moved onto the layer, and last the layer is frozen, turned off and locked.
constexpr const wchar_t* kMarkerLayer = L"QDN_BASE";

}  // namespace

int qdn_save_str_xdata_ads() {
    const resbuf* args = acedGetArgs();
    if (!args || args->restype != RTSTR) {
        acutPrintf(L"\n The 1th argments must be a string.");
        acedRetNil();
        return RTERROR;
    }
    // Group 1001 inside the -3 list limits the match to blocks that carry this application's data,
    // so the markers of other applications stay.
    resbuf* filter = acutBuildList(RTDXF0, L"insert", 8, kMarkerLayer, 62, 1, -3, RTLB, 1001, args->resval.rstring, RTLE, 0);
    ads_name markers;
    if (acedSSGet(L"X", nullptr, nullptr, filter, markers) == RTNORM) {
        int32_t count = 0;
        acedSSLength(markers, &count);
        if (count > 0) {
            // Objects on a locked layer cannot be erased, so the layer is opened first.
            acedCommandS(RTSTR, L"._LAYER", RTSTR, L"S", RTSTR, L"0", RTSTR, L"t", RTSTR, kMarkerLayer, RTSTR, L"On",
                         RTSTR, kMarkerLayer, RTSTR, L"u", RTSTR, kMarkerLayer, RTSTR, L"", RTNONE);
            acedCommandS(RTSTR, L"._ERASE", RTPICKS, markers, RTSTR, L"", RTNONE);
        }
        acedSSFree(markers);
    }
    acutRelRb(filter);
    EnsureLayer(L"qdn_base");
    const resbuf* set = args->rbnext;
    if (set && set->restype == RTPICKS)
        acedCommandS(RTSTR, L"._CHPROP", RTPICKS, set->resval.rlname, RTSTR, L"", RTSTR, L"LA", RTSTR, kMarkerLayer,
                     RTSTR, L"C", RTSHORT, 1, RTSTR, L"", RTNONE);
    // Layer 0 becomes current first, because the current layer cannot be frozen.
    acedCommandS(RTSTR, L"._LAYER", RTSTR, L"S", RTSTR, L"0", RTSTR, L"F", RTSTR, kMarkerLayer, RTSTR, L"OFF", RTSTR,
                 kMarkerLayer, RTSTR, L"LO", RTSTR, kMarkerLayer, RTSTR, L"", RTNONE);
    acedRetNil();
    return RTNORM;
}
