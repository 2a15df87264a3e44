// Drawing copies of settings: POINTs at the origin on layer "QDN_BASE" (made off and
// frozen when missing) carrying the extended data of one application, one POINT per
// name, the name being the first text item after the application item (found without
// regard to case, in the order of a whole-drawing selection of POINTs of the
// application).
#pragma once

#include "ads/resbuf.h"
#include "db/db_object_id.h"
#include "mfc/cstring.h"

// The handle of the first POINT of the application whose name item equals the name.
bool FindDrawingCopy(const wchar_t* app, const CString& name, CString& handle);
// The application's extended data of the entity of the handle, from its 1001 item on
// (the caller releases it); null when there is none.
resbuf* ReadDrawingCopy(const wchar_t* app, const CString& handle);
// Appends a new POINT carrying the data; its handle on success. A failed append has
// been reported by the host's alert.
bool AppendDrawingCopy(const resbuf* data, CString& handle);
// Replaces the application's data of the entity of the handle (and sets its layer when
// one is given); false when the handle names nothing that opens for writing.
bool RewriteDrawingCopy(const CString& handle, const resbuf* data, AcDbObjectId layer);
void EraseDrawingCopy(const CString& handle);
