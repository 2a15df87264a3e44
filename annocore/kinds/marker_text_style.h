// The text style of a marker kind: the style named in its block, else "standard", with no
// message.
#pragma once

#include "db/db_object_id.h"
#include "mfc/cstring.h"

// The id of the named text style, else of "standard", else the null id.
AcDbObjectId MarkerTextStyle(const CString& name);
