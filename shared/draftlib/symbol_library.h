// The symbol library's references and index: base-layer codes of library entities,
// drawing and library references of the form "path(name)", and the search of the
// library index "<root>\base\zrv_tuku\fuhaokuZtk.cfg" for a symbol's entries.
#pragma once

#include "ads/resbuf.h"
#include "mfc/cstring.h"

// "0" to "4" become the names of the base layers 粗实线层, 细实线层, 虚线层, 点划线层 and
// 双点划线层; any other text stays.
void ApplyLayerCode(CString& layer);
// Appends the drawing a reference names to `drawing`: for "folder\file(name)" the file
// "folder\name.dwg" when the host finds it, else the reference itself; for a plain
// reference "<reference>.dwg" when found. 0 for a "(...)" reference without "(" or
// without a folder, else 1.
int ResolveSymbolDrawing(const ACHAR* reference, CString& drawing);
// "file(name)" -> "file.dwb" and "name" (the last "(" and the first ")" after it); 0
// when there is no such pair.
int SplitLibraryReference(const ACHAR* reference, CString& libraryFile, CString& name);
// Every entry of that name in the libraries of the index, as RTSTR items "<folder>\<entry
// text>" (the caller releases them); null when there is none.
resbuf* FindSymbolLibraryEntries(const ACHAR* name);
