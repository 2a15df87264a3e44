// The stack of saved system variables of the command environment. Each push saves
// CMDECHO, BLIPMODE, OSMODE, CECOLOR, CELTYPE, LIMCHECK, REGENMODE, TEXTEVAL,
// ORTHOMODE, TEXTSTYLE and CLAYER as a LISP list in the symbol "qdnsysarg<N>" and counts
// N in "qdnsysargnum", so pushes and pops nest (also across modules, since all of it
// lives in the drawing's LISP symbols).
#pragma once

#include "ads/resbuf.h"

// The number of pushes not yet popped ("qdnsysargnum"; 0 when unset).
int SysVarStackDepth();
// Saves the eleven variables and switches the drawing aids off: CMDECHO, BLIPMODE,
// OSMODE and LIMCHECK 0, REGENMODE 1.
void PushSysVars();
// Restores the most recently pushed set (OSMODE only when its saved value is not 0).
void PopSysVars();
// Sets each named variable (string items) to the value at the same position, CECOLOR
// and CELTYPE excepted; stops at the end of the shorter chain.
void SetSysVarsExceptColor(const resbuf* names, const resbuf* values);
// The same pairing for every variable, OSMODE only when its value is not 0.
void RestoreSysVarsFromList(const resbuf* names, const resbuf* values);
// The values of the named variables in order (no list markers); a name the host does
// not know gives a nil item, so positions stay paired. The caller releases the chain.
resbuf* GetSysVarValues(const resbuf* names);
