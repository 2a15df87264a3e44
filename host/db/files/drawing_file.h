// The stand-in's own drawing file (what callers name a ".dwg" file). It is not the
// original binary format, which cannot be read or written here: it is the database's
// objects as their DWG tapes, each with its class name and handle, after a header with
// the table ids, the current settings and the handle seed. Erased objects are left out.
//
//   "GBDRAFT-DRAWING 3\n", the number of values (64 bits), then in the compact byte form
//   of the tape (see DwgTapeFiler::serialize; files of versions 1 and 2 have the wide one):
//   header tape (handles of the tables, named-objects dictionary, current layer,
//   linetype, text and dimension style; insertion base; UCS; handle seed)
//   object count, then per object: class name, handle, value count, the tape's values
#pragma once

#include <string>

#include "base/error_status.h"

class AcDbDatabase;

Acad::ErrorStatus hostWriteDrawing(AcDbDatabase* db, std::string& bytes);
// Replaces db's contents with the drawing in bytes.
Acad::ErrorStatus hostReadDrawing(AcDbDatabase* db, const std::string& bytes);
