// The border's sheet record read off the border insert, and the module's working drawing
// scale that the table fills set before they draw and read when they size texts.
#pragma once

#include <string>

#include "ads/resbuf.h"
#include "draftcmd/tools/border_records.h"

// The border's QDN_TK_DATA record (not present when it has none or cannot be read).
FrameRecord ReadFrameRecordOf(const ads_name border);
// Sets the working drawing scale to the border's scale item, else to the drawing scale
// (asked for when the drawing has none). 1.
int LoadFrameScale(const ads_name border);
// The sheet count text of the border ("折算图幅"); empty without a sheet size.
std::wstring ComputeSheetCount(const ads_name border);

double WorkingDrawingScale();
void SetWorkingDrawingScale(double scale);
