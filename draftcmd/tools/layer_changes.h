// Moving entities to a layer of the base-layer list. Entities on the marker layers
// "qdn_base" and "qdn_base1" carry the suite's data and never move; entities drawn in a
// centre-line linetype (the names of the LISP symbol "qdn_center_line_list", read from
// "kvcenlin.dat" when it holds no list) may be left where they are. Block references move
// with every entity of their definitions, at any depth, so every reference of a changed
// block shows the change.
#pragma once

#include <string>
#include <vector>

#include "ads/resbuf.h"

// The centre-line linetype names; empty when the symbol holds no list and the file gives
// no lines (the symbol then stays unset and the file is read again next time).
std::vector<std::wstring> GetCentreLineTypes();

// Moves the entity to the layer: an explicit colour becomes BYLAYER and an explicit
// linetype "bylayer" (missing groups are not added). A block reference moves whatever
// its layer, then each entity of its definition; other entities on a marker layer stay,
// and with keepCentreLines 0 so do those whose effective linetype is a centre line. 1.
int ChangeEntityLayer(const ads_name entity, const ACHAR* layer, int keepCentreLines,
                      const std::vector<std::wstring>& centreLines);

// Every member of the set to the layer of the base-layer key (case ignored); an unknown
// key prints "\n您还没有定义所需的层." and changes nothing. RTNORM.
int ChangeSelectionLayer(const ads_name selectionSet, const ACHAR* key, int keepCentreLines);

// LISP (change_layer set key [flag]): the flag is 0 when missing or not a short; a set
// that is no set or empty, or a key that is no text, does nothing. Returns void.
int change_layer();
// LISP (qdn_change_blk_ltscale reference scale): linetype scale group 48 of every entity
// of the reference's definition (not descending further); a scale that is not a real
// does nothing. Returns nil.
int qdn_change_blk_ltscale();
