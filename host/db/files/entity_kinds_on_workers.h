// The host's entity kinds whose objects worker threads may write while a drawing is saved
// (as DXF text or in the own drawing file): writing one reads the entity, its vertices or
// attributes, the names of the table records it refers to and the class registry, and
// changes nothing. Exact classes: a module's subclass of one is not among them.
#pragma once

inline constexpr const wchar_t* kEntityKindsOnWorkers[] = {
    L"AcDbLine",        L"AcDbCircle",     L"AcDbArc",         L"AcDbEllipse",    L"AcDbPolyline",
    L"AcDb2dPolyline",  L"AcDb2dVertex",   L"AcDb3dPolyline",  L"AcDb3dPolylineVertex", L"AcDbSequenceEnd",
    L"AcDbPoint",       L"AcDbSolid",      L"AcDbTrace",       L"AcDbFace",       L"AcDbText",
    L"AcDbMText",       L"AcDbBlockReference", L"AcDbAttribute", L"AcDbHatch",    L"AcDbSpline",
    L"AcDbXline",       L"AcDbRay"};
