// Wireframe drawing, extents, pieces and filing shared by regions and 3D solids.
#include "db/entities/modeler_shape.h"

#include <string>

#include "db/filers/dwg_filer.h"
#include "db/filers/dxf_filer.h"
#include "gi/gi.h"

namespace {
// The largest chain and chain count a drawing file may give (damaged files refused).
constexpr Adesk::Int32 kMostChains = 1 << 16;
// Bounds one chain at 1048576 points, about 25 MB of coordinates, before readChains allocates it.
constexpr Adesk::Int32 kMostPoints = 1 << 20;
}  // namespace

// Turns a chain of n points into n - 1 straight pieces, so five points that close a rectangle give
// four. Chains of one point or none give nothing. The inner loop starts at 1 to avoid computing
// size() - 1, which would wrap for an empty chain.
curvegeom::Pieces ModelerShape::curvePieces() const {
    curvegeom::Pieces pieces;
    for (const Chain& chain : wireframe())
        for (size_t i = 1; i < chain.size(); ++i) pieces.push_back(curvegeom::CurvePiece::line(chain[i - 1], chain[i]));
    return pieces;
}

Adesk::Boolean ModelerShape::subWorldDraw(AcGiWorldDraw* mode) {
    for (const Chain& chain : wireframe())
        if (chain.size() > 1) mode->geometry().polyline(static_cast<Adesk::UInt32>(chain.size()), chain.data());
    return Adesk::kTrue;
}

Acad::ErrorStatus ModelerShape::subGetGeomExtents(AcDbExtents& extents) const {
    assertReadEnabled();
    // A shape without points, such as one read back from DXF, reports invalid extents and leaves
    // the caller's box untouched. Points are added to what the box already holds.
    bool any = false;
    for (const Chain& chain : wireframe())
        for (const AcGePoint3d& p : chain) {
            extents.addPoint(p);
            any = true;
        }
    return any ? Acad::eOk : Acad::eInvalidExtents;
}

Acad::ErrorStatus ModelerShape::writeModelerGeometry(AcDbDxfFiler* filer) const {
    filer->writeString(AcDb::kDxfSubclass, L"AcDbModelerGeometry");
    filer->writeInt16(static_cast<AcDb::DxfCode>(70), 1);
    return filer->filerStatus();
}

Acad::ErrorStatus ModelerShape::readModelerGeometry(AcDbDxfFiler* filer) {
    resbuf item;
    while (!filer->atEndOfObject()) {
        if (filer->readItem(&item) != Acad::eOk) return filer->filerStatus();
        if (item.restype == AcDb::kDxfSubclass && item.resval.rstring &&
            std::wstring(item.resval.rstring) != L"AcDbModelerGeometry") {
            // The marker of the next subclass is put back so that the caller's own reader finds
            // it. The string is tested for null before it is compared.
            filer->pushBackItem();
            break;
        }
    }
    return Acad::eOk;
}

namespace modelerfiling {

void writeChains(AcDbDwgFiler* filer, const std::vector<ModelerShape::Chain>& chains) {
    filer->writeInt32(static_cast<Adesk::Int32>(chains.size()));
    for (const ModelerShape::Chain& chain : chains) {
        filer->writeInt32(static_cast<Adesk::Int32>(chain.size()));
        for (const AcGePoint3d& p : chain) filer->writePoint3d(p);
    }
}

bool readChains(AcDbDwgFiler* filer, std::vector<ModelerShape::Chain>& chains) {
    // On failure the list keeps the chains read so far, so a caller must go by the result and not
    // by the contents.
    chains.clear();
    Adesk::Int32 count = 0;
    filer->readInt32(&count);
    if (filer->filerStatus() != Acad::eOk || count > kMostChains || !hostCountFits(filer, count, 1)) return false;
    for (Adesk::Int32 i = 0; i < count; ++i) {
        Adesk::Int32 points = 0;
        filer->readInt32(&points);
        // The point count is checked before the vector is sized by it, so a damaged count is
        // refused before any memory is taken for it.
        if (filer->filerStatus() != Acad::eOk || points > kMostPoints || !hostCountFits(filer, points, 1)) return false;
        ModelerShape::Chain chain(static_cast<size_t>(points));
        for (AcGePoint3d& p : chain) filer->readPoint3d(&p);
        chains.push_back(std::move(chain));
    }
    return filer->filerStatus() == Acad::eOk;
}

void writeMatrix(AcDbDwgFiler* filer, const AcGeMatrix3d& m) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) filer->writeDouble(m.entry[r][c]);
}

// Reads sixteen numbers row by row, the order writeMatrix uses. Nothing is reported here, so the
// caller has to look at the filer's status afterwards.
void readMatrix(AcDbDwgFiler* filer, AcGeMatrix3d& m) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) filer->readDouble(&m.entry[r][c]);
}

}  // namespace modelerfiling

bool hostWritesWireframeProxyGraphics(const AcDbObject* object) {
    // The cast finds anything derived from ModelerShape, and a null pointer gives false.
    return dynamic_cast<const ModelerShape*>(object) != nullptr;
}
