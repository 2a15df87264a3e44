// The kind bits of group 70 of the old-style POLYLINE and VERTEX records. Besides an
// object's own flags, group 70 says which kind the record is (3D polyline 8, polygon
// mesh 16, polyface mesh 64; 3D vertex 32, mesh vertex 64, face 128, polyface vertex
// 128 + 64), and readers choose the class by these bits. An object keeps the bits of its
// own class whatever a file or an entity list gives, so that what is written reads back
// as the same class.
#pragma once

#include "base/platform_types.h"
#include "db/entities/dxf_group_table.h"

namespace oldpolyline {

inline constexpr int kPolylineKindBits = 8 | 16 | 64;
inline constexpr int kVertexKindBits = 32 | 64 | 128;

// flags with the kind bits of one kind: its own set, every other kind's cleared.
inline Adesk::Int16 withKind(int flags, int kindBits, int kind) {
    return static_cast<Adesk::Int16>((flags & ~kindBits) | kind);
}

}  // namespace oldpolyline

// The DWG filing of a vertex kind whose data is its layout, with its kind bits settled
// after reading (KIND: the kind's bits of group 70).
#define VERTEX_KIND_DWG_FILING(CLASS, KIND)                                                      \
    DXFTABLE_DEFINE_DWG_OUT(CLASS, AcDbVertex)                                                   \
    Acad::ErrorStatus CLASS::dwgInFields(AcDbDwgFiler* filer) {                                  \
        assertWriteEnabled();                                                                    \
        Acad::ErrorStatus es = AcDbVertex::dwgInFields(filer);                                   \
        if (es == Acad::eOk) es = dxftable::dwgInLayout(filer, *this, dxfLayout());              \
        m_flags = oldpolyline::withKind(m_flags, oldpolyline::kVertexKindBits, KIND);            \
        return es;                                                                               \
    }

// DXF reading of a vertex kind by a layout (LAYOUT), with its kind bits settled after.
#define VERTEX_KIND_DXF_IN(CLASS, KIND, LAYOUT)                                                  \
    Acad::ErrorStatus CLASS::dxfInFields(AcDbDxfFiler* filer) {                                  \
        assertWriteEnabled();                                                                    \
        Acad::ErrorStatus es = AcDbVertex::dxfInFields(filer);                                   \
        if (es == Acad::eOk) es = dxftable::readLayout(filer, *this, LAYOUT);                    \
        m_flags = oldpolyline::withKind(m_flags, oldpolyline::kVertexKindBits, KIND);            \
        return es;                                                                               \
    }
