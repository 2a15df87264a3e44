// Filling a title block through the drafting-command module: the field names and values
// go to title_table.dat of the support folder (a header line, then a name line and a
// value line per field), the LISP symbol Zrv_Btl_Edit_Data holds 0 so that arx_ZRVbtl
// reads the file without opening its editor, and arx_ZRVbtl is invoked, with the title
// block's entity name when one is given.
#pragma once

#include "ads/resbuf.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

// The lines as they stand (header first); `border` may be null. With `clearAfter` the
// symbol is set to nil again afterwards, else it keeps the 0. Without arx_ZRVbtl the
// load-error line is printed (the file stays written).
void FillTitleBlock(const CStringArray& lines, const ads_name* border, bool clearAfter);
// Invokes a LISP function of another module (the call list is released) and releases its
// result; the status of the call.
int InvokeAndRelease(resbuf* call);
