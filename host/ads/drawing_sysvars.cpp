// System variables held by the drawing's database (see drawing_sysvars.h).
#include "ads/drawing_sysvars.h"

#include <cmath>
#include <string>

#include "db/db_database.h"
#include "ed/document.h"

namespace {

// Passes a few system variables straight through to the current document's database and keeps no
// copy of its own. Both entry points look up the drawing on each call and match the variable's
// name exactly, letter case included. An empty optional means that the name is not handled here or
// that no drawing is current; when storing, false means that the name was known but the value was
// refused.
AcDbDatabase* currentDrawing() {
    AcApDocument* doc = curDoc();
    return doc ? doc->database() : nullptr;
}

}  // namespace

std::optional<SysVarValue> drawingSysVarValue(const SysVarDef* def) {
    AcDbDatabase* db = currentDrawing();
    if (!db) return std::nullopt;
    const std::wstring name = def->name;
    SysVarValue v;
    v.type = def->type;
    if (name == L"LTSCALE") {
        v.number = db->ltscale();
    } else if (name == L"LIMMIN" || name == L"LIMMAX") {
        const AcGePoint2d p = name == L"LIMMIN" ? db->limmin() : db->limmax();
        v.point[0] = p.x;
        v.point[1] = p.y;
    } else if (name == L"INSUNITS") {
        v.number = db->insunits();
    } else {
        return std::nullopt;
    }
    return v;
}

std::optional<bool> storeDrawingSysVar(const SysVarDef* def, const SysVarValue& value) {
    AcDbDatabase* db = currentDrawing();
    if (!db) return std::nullopt;
    const std::wstring name = def->name;
    if (name == L"LTSCALE") {
        // Infinity is greater than zero, so it needs the second test; a refused value leaves the
        // drawing as it was.
        if (!(value.number > 0.0) || !std::isfinite(value.number)) return false;
        db->setLtscale(value.number);
    } else if (name == L"LIMMIN" || name == L"LIMMAX") {
        if (!std::isfinite(value.point[0]) || !std::isfinite(value.point[1])) return false;
        const AcGePoint2d p(value.point[0], value.point[1]);
        if (name == L"LIMMIN") db->setLimmin(p);
        else db->setLimmax(p);
    } else if (name == L"INSUNITS") {
        return db->setInsunits(static_cast<AcDb::UnitsValue>(value.number)) == Acad::eOk;
    } else {
        return std::nullopt;
    }
    return true;
}
