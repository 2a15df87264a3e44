// The outside dialog and calculation libraries the shaft commands call, loaded from the
// module's own folder for one call and freed afterwards: the dialog library "Harnet.dll"
// (shaft table, grooves, keyway, centre hole) and the gear library "VelmoraWin.dll". A
// library that cannot be loaded counts as a cancelled dialog ("\n找不到%s。"), so no
// values left over from an earlier call are used.
#pragma once

#include "mfc/cstring.h"

// The export called without arguments; 1 when it returned 1.
int CallHarnetDialog(const char* exportName);
// The export called with one real (a diameter); 1 when it returned 1.
int CallHarnetDialogWithValue(const char* exportName, double value);
// "PVGearWheel" with the code and the one-character text; 1 when it returned 1.
int RunGearWheelModule(int code, const char* mode);

// The module folder's "Harnet.ini" and "VelmoraWin.dat".
CString HarnetSettingsFile();
CString GearModuleDataFile();
// A real from a settings file (missing file, section or key: 0).
double ReadSettingsReal(const CString& file, const wchar_t* section, const wchar_t* key);
CString ReadSettingsText(const CString& file, const wchar_t* section, const wchar_t* key);
