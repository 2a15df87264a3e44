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

#include <cstddef>
#include <string>

#include "base/error_status.h"

class AcDbDatabase;
class WinFileReplacement;

Acad::ErrorStatus hostWriteDrawing(AcDbDatabase* db, std::string& bytes);
// Writes the drawing to file in parts as it is made, the number of values last in its
// place; the caller commits the file (or, on failure, drops it).
Acad::ErrorStatus hostWriteDrawingInParts(AcDbDatabase* db, WinFileReplacement& file);
// How a drawing's objects are filed on several threads as it is written: from
// `fromObjects` objects on, in batches of `batchObjects`, on `threads` worker threads (0:
// one less than the processor's, at most a few). The bytes are the same either way.
struct DrawingFileBatching {
    size_t fromObjects = 4096;
    size_t batchObjects = 1024;
    unsigned threads = 0;
};
// Sets how, for writes that start afterwards; returns the setting before. For tests,
// which make small drawings take the threaded path.
DrawingFileBatching hostSetDrawingFileBatching(const DrawingFileBatching& batching);
// Replaces db's contents with the drawing in bytes.
Acad::ErrorStatus hostReadDrawing(AcDbDatabase* db, const std::string& bytes);
// The same for bytes not needed afterwards: their pages are given back to the system as
// the objects are read.
Acad::ErrorStatus hostReadDrawingConsuming(AcDbDatabase* db, std::string&& bytes);
