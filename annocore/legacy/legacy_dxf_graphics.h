// What an older entity read from a DXF file keeps. The older classes file no DXF fields,
// so such an entity has no values of its own and draws and explodes to nothing; but the
// file carried the symbol's proxy graphics, which other programs show in its place.
// They are kept (moved with the entity) and drawn again when a save stores proxy
// graphics, so that saving the drawing does not lose them.
#pragma once

#include <vector>

#include "db/db_entity.h"
#include "gi/recorded_primitive.h"

class AcDbDwgFiler;
class AcDbDxfFiler;
class AcGiWorldDraw;
class AcGeMatrix3d;

class LegacyDxfGraphics {
public:
    // The entity's DXF reading: the common entity groups, then the proxy graphics at the
    // end of its AcDbEntity subclass kept. The entity counts as read from DXF after it.
    // From an entity list (entmod) only the common groups are read.
    Acad::ErrorStatus ReadEntity(AcDbEntity& entity, AcDbDxfFiler* filer);
    bool IsReadFromDxf() const { return m_readFromDxf; }
    // The kept graphics on a draw that saves proxy graphics; nothing on any other draw.
    Adesk::Boolean Draw(AcGiWorldDraw* mode) const;
    void TransformBy(const AcGeMatrix3d& transform);

    // After the record, for every filer but a drawing file's (undo, copies, clones): whether
    // the entity was read from DXF and, if so, its graphics, so that an undo or a copy keeps
    // them. A drawing file's record stays as the class has always filed it.
    void DwgOut(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus DwgIn(AcDbDwgFiler* filer);

private:
    bool m_readFromDxf = false;
    std::vector<gi::RecordedPrimitive> m_graphics;
};
