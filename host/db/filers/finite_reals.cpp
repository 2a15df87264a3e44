// The finite-numbers check of an object: its fields filed into a buffer, whose writer
// notes any real that is not finite.
#include "db/filers/finite_reals.h"

#include <string>

#include "db/db_entity.h"
#include "db/db_object.h"
#include "db/filers/dwg_tape_filer_bytes.h"

bool filesOnlyFiniteNumbers(const AcDbObject* object) {
    // One buffer serves every check of the thread.
    thread_local std::string scratch;
    scratch.clear();
    DwgTapeBytesOut out(scratch, AcDb::kFileFiler, object->database());
    object->dwgOutFields(&out);
    return out.realsAreFinite();
}

bool piecesFileOnlyFiniteNumbers(const AcDbVoidPtrArray& pieces) {
    for (int i = 0; i < pieces.length(); ++i)
        if (!filesOnlyFiniteNumbers(static_cast<const AcDbEntity*>(pieces[i]))) return false;
    return true;
}

bool piecesFileOnlyFiniteNumbers(const std::vector<AcDbEntity*>& pieces) {
    for (const AcDbEntity* piece : pieces)
        if (!filesOnlyFiniteNumbers(piece)) return false;
    return true;
}
