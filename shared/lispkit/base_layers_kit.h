// The suite's layer conventions from the support files: "player.dat" maps keys to base
// layers (key, layer name, colour, linetype per line), "archla.dat" the same for
// architectural layers, "player1.dat" maps old layer names to keys. The lists are kept in
// the LISP symbols "qdn_layer_list" and "qdn_layer_list_arch" (lists of four-text
// sublists) once read; setting them to nil forces a reload. Keys and names compare
// without regard to case.
#pragma once

#include "ads/resbuf.h"

// A copy of the base-layer list (the caller releases it), or null.
resbuf* LoadBaseLayerList();
// Reads "player.dat" from the search path and creates every completely defined layer;
// the current layer stays. 1, or 0 when the file is missing.
int LoadBaseLayers();
// Makes the key's layer current (creating it from its definition when the drawing lacks
// it); nothing for an unknown key.
void SetBaseLayer(const ACHAR* key);
// Appends the definition to "player.dat" for a new key, then as SetBaseLayer; for a
// known key the file's definition wins.
void EnsureBaseLayer(const ACHAR* key, const ACHAR* layer, const ACHAR* color, const ACHAR* linetype);
// 1 and the key's layer name, or 0 (output empty).
int GetBaseLayerName(const ACHAR* key, ACHAR* output);
// 1 and the key's colour index, or 0 when the key or its colour is missing.
int GetBaseLayerColor(const ACHAR* key, int& color);
// The key's colour made current.
void SetBaseLayerColor(const ACHAR* key);
// Loads the linetype when missing; for a colour other than 0 makes the layer (with the
// colour and linetype) current and the current colour and linetype BYLAYER.
void MakeLayerWithProps(const ACHAR* layer, int color, const ACHAR* linetype);

// A copy of the architectural layer list, or null.
resbuf* LoadArchLayerList();
int GetArchLayerName(const ACHAR* key, ACHAR* output);
// The three texts of the key, each filled while present; 1 when the key is known.
int GetArchLayerDef(const ACHAR* key, ACHAR* layer, ACHAR* color, ACHAR* linetype);
void SetArchLayer(const ACHAR* key);
// As SetArchLayer, then the current colour BYLAYER.
void SetArchLayerByLayerColor(const ACHAR* key);

// Moves the entities of a block reference's definition from old layer names to base
// layers. 1 after the walk, else 0 (with a message when the entity is no block).
int ConvertBlockLayers(const ads_name blockReference);
// The same for the entities of a selection set; 0 when a layer file is missing.
int ConvertSelSetLayers(const ads_name selectionSet);

// The current linetype group ("正常比例", "小比例" or "大比例"), kept in
// "kv_current_lt_group", read from "kvltgrou.cfg" when unset.
void GetLinetypeGroup(ACHAR* output);
// Makes the linetype current, loading it first when the drawing lacks it; center, dashed
// and phantom come from "kavel.lin" with the prefix B or s in the large- and small-scale
// groups.
void SetGroupLinetype(const ACHAR* linetype);
// Loads the linetype from the ACAD file when the drawing lacks it.
void LoadLinetypeIfMissing(const ACHAR* linetype);
