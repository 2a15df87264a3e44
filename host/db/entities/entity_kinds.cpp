// Built-in classes by DXF name.
#include "db/entities/entity_kinds.h"

#include <cwctype>
#include <string>

namespace {
// Finds the class for a DXF name regardless of letter case: the name is put in capitals, POLYLINE
// and VERTEX are decided by their flags, and other names are looked up in a fixed table. A null
// name becomes an empty string, matches nothing and gives null. The names returned are literals,
// so callers must not free them.
std::wstring upper(const ACHAR* s) {
    std::wstring out;
    for (; s && *s; ++s) out += static_cast<wchar_t>(std::towupper(*s));
    return out;
}
}  // namespace

const ACHAR* builtInEntityClassName(const ACHAR* dxfName, int flags70) {
    struct Kind { const wchar_t* dxf; const wchar_t* cls; };
    static const Kind kinds[] = {
        {L"LINE", L"AcDbLine"}, {L"CIRCLE", L"AcDbCircle"}, {L"ARC", L"AcDbArc"}, {L"ELLIPSE", L"AcDbEllipse"},
        {L"LWPOLYLINE", L"AcDbPolyline"}, {L"POINT", L"AcDbPoint"}, {L"SOLID", L"AcDbSolid"},
        {L"3DFACE", L"AcDbFace"}, {L"TEXT", L"AcDbText"}, {L"MTEXT", L"AcDbMText"},
        {L"ATTDEF", L"AcDbAttributeDefinition"}, {L"ATTRIB", L"AcDbAttribute"}, {L"INSERT", L"AcDbBlockReference"},
        {L"HATCH", L"AcDbHatch"}, {L"SPLINE", L"AcDbSpline"}, {L"SEQEND", L"AcDbSequenceEnd"},
        {L"ACAD_PROXY_ENTITY", L"AcDbProxyEntity"},
    };
    const std::wstring name = upper(dxfName);
    // Other bits do not matter: 9 is 8 + 1 and still gives the 3D class.
    if (name == L"POLYLINE") return (flags70 & 8) ? L"AcDb3dPolyline" : L"AcDb2dPolyline";
    if (name == L"VERTEX") return (flags70 & 32) ? L"AcDb3dPolylineVertex" : L"AcDb2dVertex";
    for (const Kind& k : kinds)
        if (name == k.dxf) return k.cls;
    return nullptr;
}
