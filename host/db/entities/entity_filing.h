// What the built-in entities need for filing: the DXF and DWG filer interfaces, the
// geometry types they carry, and helpers for DWG strings, angle groups and the names of
// the symbol table records that entities refer to.
#pragma once

#include <cmath>
#include <string>

#include "ads/resbuf.h"
#include "db/filers/dwg_filer.h"
#include "db/filers/dxf_filer.h"
#include "ge/geometry.h"

namespace dxftable {

// Reads one string of a DWG stream into a wide string ("" on failure).
inline std::wstring readDwgString(AcDbDwgFiler* filer) {
    ACHAR* text = nullptr;
    if (filer->readString(&text) != Acad::eOk || !text) return L"";
    std::wstring value(text);
    acutDelString(text);
    return value;
}

// A run of bytes kept whole (a proxy's kept record, say): its size, then the bytes.
// Reading refuses a size over 4 GiB and gives eFilerError or the filer's status.
inline Acad::ErrorStatus writeDwgBytes(AcDbDwgFiler* filer, const std::string& bytes) {
    filer->writeUInt64(bytes.size());
    if (!bytes.empty()) filer->writeBytes(bytes.data(), bytes.size());
    return filer->filerStatus();
}
inline Acad::ErrorStatus readDwgBytes(AcDbDwgFiler* filer, std::string& bytes) {
    Adesk::UInt64 size = 0;
    filer->readUInt64(&size);
    // The size is checked against the bytes that follow before anything is allocated.
    if (filer->filerStatus() != Acad::eOk || size > filer->hostBytesAhead()) return Acad::eFilerError;
    std::string read(static_cast<size_t>(size), '\0');
    if (size) filer->readBytes(read.data(), read.size());
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    bytes = std::move(read);
    return Acad::eOk;
}

// Angles: entity lists carry radians, DXF files degrees (groups 50-58 of the built-in
// entities). These write and read an angle kept in radians accordingly.
Acad::ErrorStatus writeAngleGroup(AcDbDxfFiler* filer, short code, double radians);
double readAngleGroup(AcDbDxfFiler* filer, double value);
// Hatch angles are degrees in both lists and files. An angle so large that its degrees
// pass the range of reals (1e308 radians) is reduced to its turn first, to the direction
// its sine and cosine give (the direction it is drawn in), so that every finite angle
// gives a finite number of degrees, which the file can hold and give back.
inline double toDegrees(double radians) {
    const double degrees = radians * 57.295779513082320876798;
    if (std::isfinite(degrees) || !std::isfinite(radians)) return degrees;
    return std::atan2(std::sin(radians), std::cos(radians)) * 57.295779513082320876798;
}
inline double toRadians(double degrees) { return degrees / 57.295779513082320876798; }

enum class Symbol;
// The name of the record an id group stands for, or symbolFallback(table) ("Standard"
// for a null text style): the record's own text, valid while the record is unchanged.
const ACHAR* symbolName(const AcDbObjectId& id, Symbol table);
const ACHAR* symbolFallback(Symbol table);
// Whether an id read from a file stands for a record of the table (or for none).
bool symbolIdFits(const AcDbObjectId& id, Symbol table);
// The record of that name in the filer's database (the working database when it has
// none), found through the filer; null when there is none.
AcDbObjectId symbolId(AcDbDxfFiler* filer, Symbol table, const ACHAR* name);

}  // namespace dxftable
