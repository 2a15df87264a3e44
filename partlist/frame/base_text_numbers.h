// Per-drawing numbers kept on the hidden base text: one TEXT "PELECBASETEXT1" at the
// origin on layer "qdn_base" with colour 1 carries, for each application name that
// stores a number, an extended-data group of that application with one 1000 string
// "(12 <number> 5)". The simple balloon-with-leader commands keep their last balloon
// number under "qdn_xh_data". Also the module's append to the current space.
#pragma once

#include "base/error_status.h"

class AcDbEntity;

// The number stored under the application: 0 when there is no base text with its group
// or the group's first item is no 1000 string; 1 when the string's second word is
// missing or reads as 0.
int GetBaseTextNumber(const wchar_t* appName);
// Stores the number under the application, leaving the groups of other applications as
// they are. Without a base text it makes one on layer "qdn_base" (the layer made first,
// off and frozen, when the drawing has none); when the layer cannot be had nothing is
// stored.
void SetBaseTextNumber(const wchar_t* appName, int number);

// Appends the entity (not yet in a database) to "*Paper_Space" while a layout's paper is
// active (TILEMODE 0, CVPORT 1), else to "*Model_Space" of the working drawing, and
// closes it. On failure the entity stays open and is the caller's; without a working
// drawing the status is eNoDatabase.
Acad::ErrorStatus AppendToCurrentSpacePart(AcDbEntity* entity);
// The space the user works in: "*Paper_Space" while a layout's paper is active (TILEMODE
// 0, CVPORT 1), else "*Model_Space".
const wchar_t* CurrentSpaceNamePart();
