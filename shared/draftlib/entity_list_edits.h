// Small edits of entity lists used by the record readers and writers: setting an item's
// value in place and replacing or appending an item by group code (the replaced item is
// released).
#pragma once

#include "ads/resbuf.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

void SetItemText(resbuf* item, const CString& text);
void SetItemPoint(resbuf* item, const AcGePoint3d& point);
// The first item after the head with the new item's code is replaced (and released);
// without one the item is appended.
void ReplaceOrAppend(resbuf* list, resbuf* item);
resbuf* MakeTextItem(int code, const CString& text);
resbuf* MakeRealItem(int code, double value);
resbuf* MakeShortItem(int code, int value);
resbuf* MakePointItem(int code, const AcGePoint3d& point);
