// Block insertion for commands that place symbols: blocks looked up by name, defined from
// a selection, inserted by name, by drawing file or by a symbol text of the symbol
// library, turned by the rotation their symbol type lists, and recoloured with their
// contents. Files lie under the install root.
#pragma once

#include "ads/resbuf.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"

AcDbObjectId& GetBlockIdByName(AcDbObjectId& id, const ACHAR* name);
// Erases the block definition of that name, when there is one (what an insert exploded
// or deleted leaves of an anonymous block nothing else refers to).
void EraseBlockDefinition(const ACHAR* name);
// Replaces a block of that name by a new one (origin = base) that takes the members.
int MakeNamedBlockFromSelection(const ads_name selection, const ACHAR* name, const AcGePoint3d& base);
// The symbol library drawing ("<root>\base\zrv_tuku\zrv_fuhaoku.dwg", made when missing
// with one circle of radius 5), its path without ".dwg" in the buffer.
int EnsureSymbolLibraryFile(ACHAR* path);
// "<folder>\<name>.dwg" inserts that drawing as block <name> (unless the drawing has
// it); any other text names an existing block.
int InsertBlockFromNameOrFile(const ACHAR* nameOrFile, const AcGePoint3d& at, AcDbObjectId& reference);
// Resolves a symbol text (a drawing reference or "library(name)" of a text symbol
// library) and inserts it.
int ResolveAndInsertBlock(const ACHAR* symbol, const AcGePoint3d& at);
// As ResolveAndInsertBlock, then with the symbol library drawing; the new reference.
int InsertSymbol(const ACHAR* symbol, const AcGePoint3d& at, ads_name reference);
// The rotation the symbol type table lists for the type; 0 when none.
int RotateBySymbolType(const ads_name reference, const ACHAR* symbolType);
// Colours the reference (its contents ByBlock) and widens zero-width polyline segments,
// nested blocks too. Colour 257 and above means none; a width of -1e-6 or less too.
int SetBlockColorAndLineWidth(const ads_name reference, int colour, double width);
