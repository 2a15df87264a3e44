// The double-click switch of the settings file: key DblClickEnable of section ZRV_System
// of ZRVKavel.ini in the user-data folder. 1 lets the module's double-click editing take
// over lines, arcs, circles, dimensions and block references at module start.
#pragma once

// The stored value as an integer (a text that is no number reads as 0, 0.9 as 0). When
// it cannot be read (file, key or value missing) 1 is written under the key and returned.
// Without a user-data folder nothing is written and the answer is 1.
int GetDblClickEnable();
// Writes the value ("%d"), creating the file or section when missing; nothing without a
// user-data folder.
void SetDblClickEnable(int value);
// LISP zrv_GetDblClickSet: hands LISP the integer of GetDblClickEnable; RTNORM.
int zrv_GetDblClickSet();
