#include "draftcmd/parts/steel/channel_main_views.h"

#include "db/entlist/entity_lists.h"
#include "draftcmd/parts/part_styles.h"
#include "draftcmd/parts/steel/steel_part_record.h"
#include "lispkit/command_wrappers_kit.h"

namespace {

// The edge p + (ax, ay) to p + (bx, by), named, with the view's base point; side1 also
// with the section data.
void DrawEdge(const ads_point p, double ax, double ay, double bx, double by, const wchar_t* side) {
    const ads_point a = {p[0] + ax, p[1] + ay, p[2]};
    const ads_point b = {p[0] + bx, p[1] + by, p[2]};
    CmdLine(a, b);
    ads_name line;
    if (acdbEntLast(line) != RTNORM) return;
    WriteXDataText(side, line, kSteelSideTypeApp);
    WriteXDataPoint(p, line, kSteelViewPointApp);
    if (side[4] == L'1') WriteChannelSectionData(line, kChannelSectionDataApp);
}

void Shifted(const ads_point basePoint, int placement, double size, ads_point p) {
    ads_point_set(basePoint, p);
    if (placement == 2) p[1] += size / 2;
    else if (placement == 3) p[1] += size;
}

// The outline of a view of the length L and the width w, then two lines along it at the
// depths given, hidden when asked.
void DrawView(const ads_point p, double L, double w, double depth1, double depth2, bool hidden) {
    const ChannelSection& s = CurrentChannelSection();
    UseDraftingKey(L"粗实线层", L"continuous", s.visible);
    DrawEdge(p, 0, 0, L, 0, L"side1");
    DrawEdge(p, 0, -w, L, -w, L"side2");
    DrawEdge(p, L, 0, L, -w, L"side6");
    DrawEdge(p, 0, -w, 0, 0, L"side5");
    if (hidden) UseDraftingKey(L"虚线层", L"dashed", 1);
    DrawEdge(p, 0, -depth1, L, -depth1, L"side3");
    DrawEdge(p, 0, -depth2, L, -depth2, L"side4");
}

}  // namespace

void DrawChannelMainView(const ads_point basePoint, int hiddenWeb, int placement) {
    const ChannelSection& s = CurrentChannelSection();
    ads_point p;
    Shifted(basePoint, placement, s.h, p);
    DrawView(p, s.length, s.h, s.d, s.h - s.d, hiddenWeb == 1);
}

void DrawIsteelMainView(const ads_point basePoint, int placement) {
    const ChannelSection& s = CurrentChannelSection();
    ads_point p;
    Shifted(basePoint, placement, s.b, p);
    DrawView(p, s.length, s.b, (s.b - s.d) / 2, (s.b + s.d) / 2, true);
}
