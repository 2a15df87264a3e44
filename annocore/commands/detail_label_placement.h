// The LISP functions that make enlarged-detail labels: DragFDBZ drags a label whose
// texts come from the settings section "FangDaTu"; zrv_CreateFangDa makes one from the
// points and texts a program passes.
#pragma once

#include "annocore/kinds/callout_params.h"

// A label block with the start values and the size, style and colour keys of "FangDaTu"
// at the scale; with `readTexts` also its texts from "Dim1" and "Dim2".
FangDaParam DetailLabelDefaults(double scale, bool readTexts);

// (DragFDBZ): 5100 placed, -5002 the drag was cancelled, 5000 when the settings give
// neither text.
int DragFDBZ();
// (zrv_CreateFangDa centre direction [name [scale]]): LISP gets the new label's name
// itself, or nil (also when both texts are empty).
int zrv_CreateFangDa();
