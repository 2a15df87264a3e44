// Typed values in .cfg settings files: arrays stored as indexed lists, and named values
// given as variadic lists, read and written either by the library's own parser or
// through the profile-file wrappers.
//
// Value types: 1 int, 2 double, 3 wide-character buffer (ACHAR*), 4 CString (passed as
// CString*). In variadic lists an int travels as int, a double as double, a text for
// writing as const ACHAR* (type 3) or const CString* (type 4), and every destination
// of a reader as a pointer.
#pragma once

#include "mfc/cstring.h"

enum CfgValueType { kCfgInt = 1, kCfgDouble = 2, kCfgCharBuffer = 3, kCfgCString = 4 };

// Elements 0..count-1 of an int, double or CString array as the section's indexed
// list. Type 3 and unknown types are refused with an alert.
int zrv_WriteTypeValueFromArray(const ACHAR* name, const ACHAR* section, const ACHAR* prefix, const void* array,
                                int type, int count);
// Reads the indexed list into elements 0.. (at most count); returns how many were
// stored. Type 3 and unknown types are refused with an alert (result 0).
int zrv_ReadTypeValueToArray(const ACHAR* name, const ACHAR* section, const ACHAR* prefix, void* array, int type,
                             int count);

// Entries of (key, type, destination), ending at a null key or a type below 1; a key
// the section lacks leaves its destination alone. 0 when the section has no entry.
int ReadCfgNamedValues(const ACHAR* name, const ACHAR* section, const ACHAR* key, int type, void* destination,
                       ...);
// Entries of (key, type, value) merged into the section; an empty key is refused with
// an alert and nothing is written.
int WriteCfgNamedValues(const ACHAR* name, const ACHAR* section, const ACHAR* key, int type, ...);

// Entries of (type, key, destination) read through the profile wrappers from
// "<name>.cfg" (a full path) or "<root>\base\zrvParam\<name>.cfg"; the first key that
// cannot be read ends the call with 0. A null key is skipped; the list ends at a type
// of 0 or below.
int ReadCfgProfileValues(CString name, CString section, int type, const ACHAR* key, void* destination, ...);
// Entries of (type, key, value) written through the profile wrappers; the first failed
// write ends the call with 0.
int WriteCfgProfileValues(CString name, CString section, int type, const ACHAR* key, ...);
