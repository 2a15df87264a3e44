// Readers, writers and makers of the line, circle, arc, solid and polyline records.
#include "draftlib/entity_data_io.h"

#include <cmath>

#include "db/entlist/entity_lists.h"
#include "draftlib/entity_list_edits.h"
#include "draftlib/resbuf_chain.h"
#include "ge/ads_conversions.h"

namespace {

constexpr double kZeroElevation = 1e-6;
// Record element i of a SOLID (outline order) is stored in this group.
constexpr int kSolidCornerGroups[4] = {10, 11, 13, 12};

AcGePoint3d pointOf(const resbuf* rb) { return AcGePoint3d(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]); }

bool isByLayer(const CString& linetype) { return linetype.CompareNoCase(L"ByLayer") == 0; }

void resetCommon(CGeoEntity_Data& record) {
    record.thickness = 0.0;
    record.color = 256;
    record.linetype = L"ByLayer";
}

// The entity's list when its group 0 names the kind; null (list released) otherwise.
resbuf* listOfKind(const ads_name entity, const wchar_t* kind) {
    resbuf* data = acdbEntGet(entity);
    if (!data) return nullptr;
    resbuf* type = FindResbuf(data, 0);
    if (!type || !type->resval.rstring || CString(type->resval.rstring).CompareNoCase(kind) != 0) {
        acutRelRb(data);
        return nullptr;
    }
    return data;
}

// Copies a group every record has into the record; false for other groups.
bool readCommonGroup(const resbuf* rb, CGeoEntity_Data& record) {
    switch (rb->restype) {
    case 5: record.handle = rb->resval.rstring; return true;
    case 6: record.linetype = rb->resval.rstring; return true;
    case 8: record.layer = rb->resval.rstring; return true;
    case 39: record.thickness = rb->resval.rreal; return true;
    case 62: record.color = rb->resval.rint; return true;
    case 210: record.normal = pointOf(rb); return true;
    default: return false;
    }
}

// Which of the optional groups a writer found.
struct Present {
    bool colour = false, linetype = false, thickness = false, elevation = false, normal = false;
};

// Writes a group every record has; false for other groups.
bool writeCommonGroup(resbuf* rb, const CGeoEntity_Data& record, Present& present) {
    switch (rb->restype) {
    case 6:
        present.linetype = true;
        if (!record.linetype.IsEmpty()) SetItemText(rb, record.linetype);
        return true;
    case 8:
        if (!record.layer.IsEmpty()) SetItemText(rb, record.layer);
        return true;
    case 39: present.thickness = true; rb->resval.rreal = record.thickness; return true;
    case 62: present.colour = true; rb->resval.rint = static_cast<short>(record.color); return true;
    case 210: present.normal = true; SetItemPoint(rb, record.normal); return true;
    default: return false;
    }
}

void appendMissing(resbuf* list, const CGeoEntity_Data& record, const Present& present) {
    if (!present.colour && record.color != 256) InsertResbufs(list, MakeShortItem(62, record.color), -1);
    if (!present.linetype && !isByLayer(record.linetype)) InsertResbufs(list, MakeTextItem(6, record.linetype), -1);
    if (!present.thickness && record.thickness > 0) InsertResbufs(list, MakeRealItem(39, record.thickness), -1);
}

// Reads a list of the kind; `group` copies the kind's own groups.
template <class Record, class Group>
int readRecord(const ads_name entity, const wchar_t* kind, Record& record, Group group) {
    resetCommon(record);
    resbuf* data = listOfKind(entity, kind);
    if (!data) return RTNONE;
    for (const resbuf* rb = data; rb; rb = rb->rbnext)
        if (!readCommonGroup(rb, record)) group(rb);
    acutRelRb(data);
    return RTNORM;
}

// Writes a record into a list of the kind; `group` writes the kind's own groups.
template <class Record, class Group>
int writeRecord(const ads_name entity, const wchar_t* kind, const Record& record, Group group) {
    resbuf* data = listOfKind(entity, kind);
    if (!data) return RTNONE;
    Present present;
    for (resbuf* rb = data; rb; rb = rb->rbnext)
        if (!writeCommonGroup(rb, record, present)) group(rb);
    appendMissing(data, record, present);
    int status = acdbEntMod(data);
    acutRelRb(data);
    return status;
}

// Appends the optional groups of a maker's list, makes the entity and names it.
int makeRecord(ads_name made, resbuf* list, const CGeoEntity_Data& record, bool secondThickness) {
    if (record.color != 256) InsertResbufs(list, MakeShortItem(62, record.color), -1);
    if (!isByLayer(record.linetype)) InsertResbufs(list, MakeTextItem(6, record.linetype), -1);
    if (secondThickness && record.thickness > 0) InsertResbufs(list, MakeRealItem(39, record.thickness), -1);
    if (!record.layer.IsEmpty()) InsertResbufs(list, MakeTextItem(8, record.layer), -1);
    int status = acdbEntMake(list);
    acutRelRb(list);
    if (status != RTNORM) return status;
    return acdbEntLast(made);
}

void padWidths(CGeoEntity_DataPolyline& record) {
    while (record.widths.length() < record.vertices.length())
        record.widths.append(AcGePoint3d(record.constantWidth, record.constantWidth, 0));
}

}  // namespace

// Lines.

int ReadLineData(const ads_name entity, CGeoEntity_DataLine& record) {
    return readRecord(entity, L"LINE", record, [&](const resbuf* rb) {
        if (rb->restype == 10) record.start = pointOf(rb);
        if (rb->restype == 11) record.end = pointOf(rb);
    });
}

int WriteLineData(const ads_name entity, const CGeoEntity_DataLine& record) {
    return writeRecord(entity, L"LINE", record, [&](resbuf* rb) {
        if (rb->restype == 10) SetItemPoint(rb, record.start);
        if (rb->restype == 11) SetItemPoint(rb, record.end);
    });
}

int MakeLineFromData(ads_name made, const CGeoEntity_DataLine& record) {
    resbuf* list = acutBuildList(RTDXF0, L"LINE", 10, asDblArray(record.start), 11, asDblArray(record.end), 210,
                                 asDblArray(record.normal), 39, record.thickness, 0);
    return makeRecord(made, list, record, true);
}

// Circles.

int ReadCircleData(const ads_name entity, CGeoEntity_DataCircle& record) {
    return readRecord(entity, L"CIRCLE", record, [&](const resbuf* rb) {
        if (rb->restype == 10) record.center = pointOf(rb);
        if (rb->restype == 40) record.radius = rb->resval.rreal;
    });
}

int WriteCircleData(const ads_name entity, const CGeoEntity_DataCircle& record) {
    return writeRecord(entity, L"CIRCLE", record, [&](resbuf* rb) {
        if (rb->restype == 10) SetItemPoint(rb, record.center);
        if (rb->restype == 40) rb->resval.rreal = record.radius;
    });
}

int MakeCircleFromData(ads_name made, const CGeoEntity_DataCircle& record) {
    resbuf* list = acutBuildList(RTDXF0, L"CIRCLE", 10, asDblArray(record.center), 40, record.radius, 210,
                                 asDblArray(record.normal), 39, record.thickness, 0);
    return makeRecord(made, list, record, true);
}

// Arcs.

int ReadArcData(const ads_name entity, CGeoEntity_DataArc& record) {
    return readRecord(entity, L"ARC", record, [&](const resbuf* rb) {
        if (rb->restype == 10) record.center = pointOf(rb);
        if (rb->restype == 40) record.radius = rb->resval.rreal;
        if (rb->restype == 50) record.startAngle = rb->resval.rreal;
        if (rb->restype == 51) record.endAngle = rb->resval.rreal;
    });
}

int WriteArcData(const ads_name entity, const CGeoEntity_DataArc& record) {
    return writeRecord(entity, L"ARC", record, [&](resbuf* rb) {
        if (rb->restype == 10) SetItemPoint(rb, record.center);
        if (rb->restype == 40) rb->resval.rreal = record.radius;
        if (rb->restype == 50) rb->resval.rreal = record.startAngle;
        if (rb->restype == 51) rb->resval.rreal = record.endAngle;
    });
}

int MakeArcFromData(ads_name made, const CGeoEntity_DataArc& record) {
    resbuf* list = acutBuildList(RTDXF0, L"ARC", 10, asDblArray(record.center), 40, record.radius, 50,
                                 record.startAngle, 51, record.endAngle, 210, asDblArray(record.normal), 39,
                                 record.thickness, 0);
    return makeRecord(made, list, record, true);
}

// Solids.

int ReadSolidData(const ads_name entity, CGeoEntity_DataSolid& record) {
    AcGePoint3d corners[4];
    int status = readRecord(entity, L"SOLID", record, [&](const resbuf* rb) {
        for (int i = 0; i < 4; ++i)
            if (rb->restype == kSolidCornerGroups[i]) corners[i] = pointOf(rb);
    });
    if (status != RTNORM) return status;
    record.corners.removeAll();
    for (const AcGePoint3d& corner : corners) record.corners.append(corner);
    return RTNORM;
}

int WriteSolidData(const ads_name entity, const CGeoEntity_DataSolid& record) {
    return writeRecord(entity, L"SOLID", record, [&](resbuf* rb) {
        for (int i = 0; i < 4 && i < record.corners.length(); ++i)
            if (rb->restype == kSolidCornerGroups[i]) SetItemPoint(rb, record.corners[i]);
    });
}

int MakeSolidFromData(ads_name made, const CGeoEntity_DataSolid& record) {
    int count = record.corners.length() < 4 ? record.corners.length() : 4;
    if (count < 3) return RTERROR;
    AcGePoint3d byGroup[4];  // groups 10, 11, 12, 13
    for (int i = 0; i < 4; ++i) {
        const AcGePoint3d& corner = i < count ? record.corners[i] : record.corners[0];
        byGroup[kSolidCornerGroups[i] - 10] = corner;
    }
    resbuf* list = acutBuildList(RTDXF0, L"SOLID", 10, asDblArray(byGroup[0]), 11, asDblArray(byGroup[1]), 12,
                                 asDblArray(byGroup[2]), 13, asDblArray(byGroup[3]), 39, record.thickness, 0);
    return makeRecord(made, list, record, false);
}

// Lightweight polylines.

int ReadPolylineData(const ads_name entity, CGeoEntity_DataPolyline& record) {
    record.flags = 0;
    record.constantWidth = 0.0;
    AcGePoint3dArray vertices, widths;
    AcGePoint3d pendingVertex, pendingWidths;
    bool anyVertex = false;
    int status = readRecord(entity, L"LWPOLYLINE", record, [&](const resbuf* rb) {
        switch (rb->restype) {
        case 38: record.elevation = rb->resval.rreal; break;
        case 43: record.constantWidth = rb->resval.rreal; break;
        case 70: record.flags = static_cast<uint8_t>(rb->resval.rint & 0xFF); break;
        case 10:
            if (anyVertex) {
                vertices.append(pendingVertex);
                widths.append(pendingWidths);
            }
            anyVertex = true;
            pendingVertex = pointOf(rb);
            break;
        case 42: pendingVertex.z = rb->resval.rreal; break;
        case 40: pendingWidths.x = rb->resval.rreal; break;
        case 41: pendingWidths.y = rb->resval.rreal; break;
        default: break;
        }
    });
    if (status != RTNORM) return status;
    if (anyVertex) {
        vertices.append(pendingVertex);
        widths.append(pendingWidths);
    }
    record.vertices = vertices;
    record.widths = widths;
    record.vertexCount = vertices.length();
    return RTNORM;
}

int WritePolylineData(const ads_name entity, CGeoEntity_DataPolyline& record) {
    const AcGePoint3dArray vertices = record.vertices;
    const AcGePoint3dArray widths = record.widths;
    padWidths(record);
    resbuf* data = listOfKind(entity, L"LWPOLYLINE");
    if (!data) return RTNONE;
    Present present;
    resbuf* beforeVertices = nullptr;
    for (resbuf* rb = data; rb && rb->restype != 10; beforeVertices = rb, rb = rb->rbnext) {
        if (writeCommonGroup(rb, record, present)) continue;
        switch (rb->restype) {
        case 38: present.elevation = true; rb->resval.rreal = record.elevation; break;
        case 43: rb->resval.rreal = record.constantWidth; break;
        case 70: rb->resval.rint = record.flags; break;
        case 90: rb->resval.rlong = vertices.length(); break;
        default: break;
        }
    }
    if (beforeVertices && beforeVertices->rbnext) {
        acutRelRb(beforeVertices->rbnext);
        beforeVertices->rbnext = nullptr;
    }
    appendMissing(data, record, present);
    if (!present.elevation && std::fabs(record.elevation) > kZeroElevation)
        InsertResbufs(data, MakeRealItem(38, record.elevation), -1);
    for (int i = 0; i < vertices.length(); ++i) {
        double start = i < widths.length() ? widths[i].x : record.constantWidth;
        double end = i < widths.length() ? widths[i].y : record.constantWidth;
        AcGePoint3d at(vertices[i].x, vertices[i].y, record.elevation);
        InsertResbufs(data, acutBuildList(10, asDblArray(at), 40, start, 41, end, 42, vertices[i].z, 0), -1);
    }
    // The extrusion direction follows the vertices in the host's lists; it was cut with
    // them and goes back after them.
    if (!present.normal) InsertResbufs(data, MakePointItem(210, record.normal), -1);
    int status = acdbEntMod(data);
    acutRelRb(data);
    return status;
}

int MakePolylineFromData(ads_name made, CGeoEntity_DataPolyline& record) {
    padWidths(record);
    resbuf* list = acutBuildList(RTDXF0, L"LWPOLYLINE", 100, L"AcDbEntity", 100, L"AcDbPolyline", 90,
                                 static_cast<int32_t>(record.vertexCount), 70, static_cast<int>(record.flags), 38,
                                 record.elevation, 39, record.thickness, 43, record.constantWidth, 210,
                                 asDblArray(record.normal), 0);
    for (int i = 0; i < record.vertexCount && i < record.vertices.length() && i < record.widths.length(); ++i) {
        AcGePoint3d at(record.vertices[i].x, record.vertices[i].y, record.elevation);
        InsertResbufs(list, acutBuildList(10, asDblArray(at), 40, record.widths[i].x, 41, record.widths[i].y, 42,
                                          record.vertices[i].z, 0),
                      -1);
    }
    return makeRecord(made, list, record, true);
}
