// The samplers of the line drag and the option drag (acedDragGen callbacks: the cursor
// point in, the transformation of the dragged set out, RTNORM to accept the sample),
// and the line drag's prompt. The dragged set has its base point at the origin.
#pragma once

#include "ads/resbuf.h"

int LineDragSampler(ads_point point, ads_matrix matrix);
int OptionDragSampler(ads_point point, ads_matrix matrix);
void PrintLineDragPrompt();
