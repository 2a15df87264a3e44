// C:TZZH1: a drawing of another add-on whose objects survive only as proxies becomes a
// drawing of this suite. Each proxy is recognised by the pieces a copy of it explodes into:
// the sheet frame (two closed 5-vertex polylines and a 3-vertex one), the title block (50
// pieces or more, its cells placed by the field layout of section "ChangeEnt" of
// ZRVKavel.ini), a parts-list row (7 to 49) or a balloon (3 to 6). The suite's border is
// drawn at the frame, its title block filled with the texts found in the cells, balloons
// carrying the rows' values are made and the standard parts list is built; the recognised
// proxies are erased.
#pragma once

#include "mfc/cstring.h"

int TZZH1();

// "%s:1" or "1:%s" of the title block's scale (drawing units per nominal unit), one
// decimal without trailing zeros: 2 gives 1:2, 0.5 gives 2:1, 1.5 gives 1:1.5.
CString ScaleText(double scale);
// The sheet size of a sheet-size name, upper-cased first: A0 841X1189 ... A4 210X297;
// empty for another name.
CString ProxySheetSize(CString name);
