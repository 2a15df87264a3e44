// Reading the sheet record off a border, and the working drawing scale.
#include "draftcmd/tools/frame_scale.h"

#include "db/entlist/entity_lists.h"
#include "lispkit/ucs_scale_kit.h"

namespace {

double workingScale = 1.0;

}  // namespace

FrameRecord ReadFrameRecordOf(const ads_name border) {
    resbuf* apps = acutBuildList(RTSTR, kFrameRecordApp, 0);
    resbuf* list = acdbEntGetX(border, apps);
    acutRelRb(apps);
    if (!list) return {};
    resbuf* xdata = list;
    while (xdata && xdata->restype != -3) xdata = xdata->rbnext;
    FrameRecord record = xdata ? ReadFrameRecord(xdata) : FrameRecord{};
    acutRelRb(list);
    return record;
}

int LoadFrameScale(const ads_name border) {
    const std::optional<double> scale = ReadFrameRecordOf(border).scale();
    // A scale of 0 or less is no scale: the drawing's own is taken instead.
    SetWorkingDrawingScale(scale && *scale > 0.0 ? *scale : GetDrawingScaleAsk());
    return 1;
}

std::wstring ComputeSheetCount(const ads_name border) { return SheetCountText(ReadFrameRecordOf(border)); }

double WorkingDrawingScale() { return workingScale; }
void SetWorkingDrawingScale(double scale) { workingScale = scale; }
