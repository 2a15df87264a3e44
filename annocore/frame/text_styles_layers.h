// The current drawing's text-style and layer tables: finding a style by name, name lists,
// an entity's layer name, and a layer's colour and on/off state. Name lists hold new
// strings the caller frees (acutDelString).
#pragma once

#include "ads/resbuf.h"
#include "base/ac_array.h"
#include "db/db_object_id.h"

using NameList = AcArray<ACHAR*>;

// The first style whose name equals the name without regard to case; null when none.
AcDbObjectId FindTextStyleId(const wchar_t* name);
// Appends every style name in table order; 1 when done; 0 when the table cannot be
// opened (list untouched) or a record cannot be opened (the list emptied and freed).
int ListTextStyleNames(NameList& names);
int ListLayerNames(NameList& names);
// The entity's layer name as a new string (the caller frees it); null when the entity
// has no object id or cannot be opened.
ACHAR* GetEntityLayerName(const ads_name entity);
// Creates the layer (with the table's defaults) when the working drawing has none of that
// name; false when the layer table cannot be opened, or must be written and cannot.
bool EnsureLayer(const wchar_t* name);
// The layer's colour index; -1 when the table or the layer cannot be opened.
int GetLayerColor(const wchar_t* layer);
// Turns the layer off for a non-zero flag, on for 0; a missing layer is passed over.
void SetLayerOff(const wchar_t* layer, int off);
void SetLayersOff(NameList layers, int off);
// Sets the layer's colour; a missing layer is passed over.
void SetLayerColor(const wchar_t* layer, int colour);
void SetLayersColor(NameList layers, int colour);
