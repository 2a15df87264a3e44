// Shared prompts and drawing steps of the curtain-wall commands.
#include "draftcmd/projects/panel_prompts.h"

#include <cstdlib>

#include "ads/print.h"
#include "ads/prompts.h"
#include "db/entlist/entity_lists.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/install_folder_kit.h"

namespace curtainwall {

// Wraps host prompts and drawing calls so that the outcome is a plain bool and a failed prompt
// leaves the caller's value alone. The Ask functions print the default themselves and then read
// with no prompt of their own, copying the answer over only on RTNORM. DrawLine converts its
// points with ToAds, runs the command and learns the new entity by asking for the last one;
// DrawLineOnLayer then passes that name to MoveToLayer.
bool AskRealKeeping(const ACHAR* promptFormat, double& value) {
    acutPrintf(promptFormat, value);
    double typed = value;
    const int status = acedGetReal(nullptr, &typed);
    if (status == RTNORM) value = typed;
    return status == RTNORM || status == RTNONE;
}

bool AskIntKeeping(const ACHAR* promptFormat, int& value) {
    acutPrintf(promptFormat, value);
    int typed = value;
    const int status = acedGetInt(nullptr, &typed);
    if (status == RTNORM) value = typed;
    return status == RTNORM || status == RTNONE;
}

bool LastEntity(ads_name entity) { return acdbEntLast(entity) == RTNORM; }

void MoveToLayer(const ads_name entity, const ACHAR* layer) {
    resbuf* data = acdbEntGet(entity);
    if (!data) return;
    for (resbuf* rb = data; rb; rb = rb->rbnext) {
        if (rb->restype != 8) continue;
        // The list owns its strings: the old name is freed before the new copy replaces it, and
        // acutRelRb releases that copy later.
        std::free(rb->resval.rstring);
        rb->resval.rstring = acutNewString(layer);
        break;
    }
    // The edits so far touch just the fetched list; this call writes them to the drawing.
    acdbEntMod(data);
    acutRelRb(data);
}

bool DrawLine(Point start, Point end, ads_name line) {
    ads_point a, b;
    ToAds(start, a);
    ToAds(end, b);
    ads_name before = {0, 0};
    const bool hadOne = LastEntity(before);
    CmdLine(a, b);
    if (!LastEntity(line)) return false;
    // If the command drew nothing, the last entity is still the earlier one, so an unchanged name
    // means failure. In a drawing that was empty, any last entity is new.
    return !hadOne || line[0] != before[0] || line[1] != before[1];
}

bool DrawLineOnLayer(Point start, Point end, const ACHAR* layer, ads_name line) {
    if (!DrawLine(start, end, line)) return false;
    MoveToLayer(line, layer);
    return true;
}

void ToAds(Point p, ads_point out) {
    out[0] = p.x;
    out[1] = p.y;
    out[2] = 0;
}

// Drops z, so a point taken through here and back through ToAds lands at z 0.
Point FromAds(const ads_point p) { return {p[0], p[1]}; }

std::wstring InstallPath(const ACHAR* relative) {
    ACHAR root[kKitPathSize] = L"";
    if (!GetInstallRootKit(root)) return {};
    return std::wstring(root) + relative;
}

}  // namespace curtainwall
