#include "draftcmd/parts/steel/angle_main_view.h"

#include "db/entlist/entity_lists.h"
#include "draftcmd/parts/part_styles.h"
#include "draftcmd/parts/steel/steel_part_record.h"
#include "lispkit/command_wrappers_kit.h"

namespace {

struct Offset {
    double x, y;
};

// Draws the edge p + from to p + to and names it; every edge carries the view's base
// point, side1 also the section data.
void DrawEdge(const ads_point p, Offset from, Offset to, const wchar_t* side, bool sectionData = false,
              bool channel = false) {
    const ads_point a = {p[0] + from.x, p[1] + from.y, p[2]};
    const ads_point b = {p[0] + to.x, p[1] + to.y, p[2]};
    CmdLine(a, b);
    ads_name line;
    if (acdbEntLast(line) != RTNORM) return;
    WriteXDataText(side, line, kSteelSideTypeApp);
    WriteXDataPoint(p, line, kSteelViewPointApp);
    if (sectionData && channel) WriteChannelSectionData(line, kChannelSectionDataApp);
    else if (sectionData) WriteAngleSectionData(line, kAngleSectionDataApp);
}

}  // namespace

void DrawAngleMainView(const ads_point basePoint, int orientation, int referenceEdge) {
    const AngleSection& s = CurrentAngleSection();
    DrawFlangeMainView(basePoint, orientation, referenceEdge, s.longSide == 1 ? s.b1 : s.b2, s.thickness, s.length,
                       s.visible, false);
}

void DrawFlangeMainView(const ads_point basePoint, int orientation, int referenceEdge, double w, double t, double L,
                        int visible, bool channel) {
    const bool bottomSide1 = orientation == 2 || orientation == 4;
    double shift = 0.0;
    if (bottomSide1) shift = referenceEdge == 1 ? w : w / 2;
    else if (referenceEdge == 2) shift = w / 2;
    const ads_point p = {basePoint[0], basePoint[1] + shift, basePoint[2]};
    const double depth = bottomSide1 ? w - t : t;

    UseDraftingKey(L"粗实线层", L"continuous", visible);
    const Offset top0 = {0, 0}, top1 = {L, 0}, bottom0 = {0, -w}, bottom1 = {L, -w};
    if (bottomSide1) {
        DrawEdge(p, bottom0, bottom1, L"side1", true, channel);
        DrawEdge(p, top0, top1, L"side2");
    } else {
        DrawEdge(p, top0, top1, L"side1", true, channel);
        DrawEdge(p, bottom0, bottom1, L"side2");
    }
    DrawEdge(p, bottom0, top0, L"side5");
    DrawEdge(p, top1, bottom1, L"side6");
    if (orientation == 1 || orientation == 2) UseDraftingKey(L"虚线层", L"dashed", 1);
    DrawEdge(p, {0, -depth}, {L, -depth}, L"side3");
}
