// The preview of a header drawing in a static frame of a dialog: the drawing's model
// space on white, a grey box for no file, and a red note on grey when it cannot be shown
// ("不能成功预览图形" for a file that exists, "指定的图形不存在" for one that does not).
#pragma once

#include "mfc/cstring.h"

class CWnd;

void DrawHeaderPreview(CWnd* dialog, unsigned controlId, const CString& path);
