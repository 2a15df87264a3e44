// AcDbLeader: vertices, arrowhead, annotation, drawing through its pieces and filing.
#include "db/dims/leader.h"

#include "db/db_database.h"
#include "db/db_stub.h"
#include "db/dims/dimension_block.h"
#include "db/file_values.h"
#include "db/entities/block_reference.h"
#include "db/entities/line.h"
#include "db/entities/mtext.h"
#include "db/tables/other_table_records.h"
#include "db/tables/symbol_tables.h"
#include "rx/rx_class.h"

// Keeps a chain of vertices with an optional arrowhead and turns it into plain entities on demand.
// Drawing and exploding both go through leaderPieces(), fed with the values that dimVars() takes
// from the dimension style, so the two give the same geometry. The annotation is held by id and
// looked up again at each use, so one that has been erased counts as none. The DXF methods must
// agree on group codes, the DWG methods on the order of values.
ACRX_DXF_DEFINE_MEMBERS(AcDbLeader, AcDbEntity, AcDb::kDHL_CURRENT, 0, 0, LEADER, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbLeader)

namespace {

// Looks through the id's stub without opening the object, so callers have nothing to close. The
// tests run before the stub's object is fetched; a null, invalid or erased id gives a null
// pointer, which callers take as not there.
AcDbObject* residentObject(const AcDbObjectId& id) {
    if (id.isNull() || !id.isValid() || id.isErased() || !AcDbStub::isLive(id.stub())) return nullptr;
    return id.stub()->object();
}

// The pieces of a leader: its segments and its arrowhead.
void leaderPieces(const std::vector<AcGePoint3d>& vertices, bool arrowHead, const DimVars& vars, AcDbDatabase* db,
                  AcDbVoidPtrArray& out) {
    // The segments and the arrowhead are drawn as the dimension line is: DIMCLRD, DIMLWD.
    const dimblock::Pen pen = dimblock::dimensionLinePen(vars);
    // Starts at 1 so that each pass joins a vertex to the one before it: three vertices give two
    // lines, one or none gives no line. The new lines belong to whoever receives the array.
    for (size_t i = 1; i < vertices.size(); ++i) {
        auto* line = new AcDbLine(vertices[i - 1], vertices[i]);
        if (db && !db->layerZero().isNull()) line->setLayer(db->layerZero(), Adesk::kFalse);
        line->setColorIndex(static_cast<Adesk::UInt16>(pen.color), Adesk::kFalse);
        line->setLineWeight(
            static_cast<AcDb::LineWeight>(hostIsLineWeight(pen.lineWeight) ? pen.lineWeight : AcDb::kLnWtByBlock),
            Adesk::kFalse);
        out.append(line);
    }
    // The arrowhead takes its direction from the first segment, so vertices[1] is read only past
    // this test.
    if (!arrowHead || vertices.size() < 2) return;
    // Points from the second vertex to the first. For (0,0,0) and (3,4,0) it is (-3,-4,0), which
    // normal() makes (-0.6,-0.8,0). When the two coincide there is no direction and no arrowhead
    // is made.
    const AcGeVector3d toTip = vertices[0] - vertices[1];
    if (toTip.isZeroLength()) return;
    // The size is DIMASZ times DIMSCALE: 2.5 at a scale of 2 gives 5. The arrowhead goes into the
    // same array, after the segments.
    dimblock::makeArrowhead({vertices[0], toTip.normal(), vars.dimldrblk(), vars.dimasz() * vars.dimscale(), pen},
                            db, out);
}

}  // namespace

Adesk::Boolean AcDbLeader::appendVertex(const AcGePoint3d& point) {
    assertWriteEnabled();
    m_vertices.push_back(point);
    return Adesk::kTrue;
}

void AcDbLeader::removeLastVertex() {
    assertWriteEnabled();
    if (!m_vertices.empty()) m_vertices.pop_back();
}

AcGePoint3d AcDbLeader::firstVertex() const { return vertexAt(0); }
AcGePoint3d AcDbLeader::lastVertex() const { return vertexAt(numVertices() - 1); }

// An index out of range gives the origin, not an error. On an empty leader lastVertex() asks for
// index -1 and firstVertex() for 0, so both return the origin as well.
AcGePoint3d AcDbLeader::vertexAt(int index) const {
    assertReadEnabled();
    if (index < 0 || index >= static_cast<int>(m_vertices.size())) return AcGePoint3d::kOrigin;
    return m_vertices[index];
}

Adesk::Boolean AcDbLeader::setVertexAt(int index, const AcGePoint3d& point) {
    // The range test stands before assertWriteEnabled(), so a refused call does not mark the
    // leader as modified.
    if (index < 0 || index >= static_cast<int>(m_vertices.size())) return Adesk::kFalse;
    assertWriteEnabled();
    m_vertices[index] = point;
    return Adesk::kTrue;
}

void AcDbLeader::enableArrowHead() { assertWriteEnabled(); m_arrowHead = true; }
void AcDbLeader::disableArrowHead() { assertWriteEnabled(); m_arrowHead = false; }
void AcDbLeader::setDimensionStyle(const AcDbObjectId& styleId) { assertWriteEnabled(); m_dimStyle = styleId; }

// Accepts only the id of a live entity that residentObject() finds; a refused id leaves the
// earlier annotation in place.
Acad::ErrorStatus AcDbLeader::attachAnnotation(const AcDbObjectId& annotationId) {
    if (!AcDbEntity::cast(residentObject(annotationId))) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_annotation = annotationId;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLeader::detachAnnotation() {
    assertWriteEnabled();
    m_annotation = AcDbObjectId::kNull;
    return Acad::eOk;
}

DimVars AcDbLeader::dimVars() const {
    return dimVarsOfStyle(m_dimStyle.isNull() ? standardDimStyle(database()) : m_dimStyle);
}

// Anything live that is neither multiline text nor a block reference counts as 1. An annotation
// erased after it was attached gives 3, the same as one never set.
Adesk::Int16 AcDbLeader::annotationKind() const {
    const AcDbObject* annotation = residentObject(m_annotation);
    if (!annotation) return 3;
    if (AcDbMText::cast(annotation)) return 0;
    if (AcDbBlockReference::cast(annotation)) return 2;
    return 1;
}

Adesk::Boolean AcDbLeader::subWorldDraw(AcGiWorldDraw* mode) {
    AcDbVoidPtrArray pieces;
    leaderPieces(m_vertices, m_arrowHead, dimVars(), database(), pieces);
    for (int i = 0; i < pieces.length(); ++i) {
        auto* piece = static_cast<AcDbEntity*>(pieces[i]);
        mode->geometry().draw(piece);
        delete piece;
    }
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDbLeader::subGetGeomExtents(AcDbExtents& extents) const {
    if (m_vertices.empty()) return Acad::eInvalidExtents;
    AcDbExtents box;
    for (const AcGePoint3d& p : m_vertices) box.addPoint(p);
    extents = box;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLeader::subTransformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    for (AcGePoint3d& p : m_vertices) p.transformBy(xform);
    // A vector transform ignores translation, so a move leaves the normal alone. Scaling changes
    // its length, hence the new unit vector; if it collapses to zero the old normal stays. The
    // arrowhead size comes from the style and does not scale here.
    AcGeVector3d n = m_normal;
    n.transformBy(xform);
    if (!n.isZeroLength()) m_normal = n.normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLeader::subExplode(AcDbVoidPtrArray& entitySet) const {
    assertReadEnabled();
    // Unlike in subWorldDraw(), the pieces are not freed: they pass to the caller through
    // entitySet.
    leaderPieces(m_vertices, m_arrowHead, dimVars(), database(), entitySet);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLeader::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    assertReadEnabled();
    for (const AcGePoint3d& p : m_vertices) gripPoints.append(p);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLeader::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    assertWriteEnabled();
    for (int i = 0; i < indices.length(); ++i)
        if (indices[i] >= 0 && indices[i] < static_cast<int>(m_vertices.size())) m_vertices[indices[i]] += offset;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLeader::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeString(AcDb::kDxfSubclass, L"AcDbLeader");
    const auto* style = AcDbDimStyleTableRecord::cast(
        residentObject(m_dimStyle.isNull() ? standardDimStyle(database()) : m_dimStyle));
    filer->writeString(static_cast<AcDb::DxfCode>(3), style ? style->hostName() : L"Standard");
    filer->writeInt16(static_cast<AcDb::DxfCode>(71), m_arrowHead ? 1 : 0);
    filer->writeInt16(static_cast<AcDb::DxfCode>(72), 0);
    filer->writeInt16(static_cast<AcDb::DxfCode>(73), annotationKind());
    filer->writeInt16(static_cast<AcDb::DxfCode>(74), 0);
    filer->writeInt16(static_cast<AcDb::DxfCode>(75), 0);
    filer->writeDouble(static_cast<AcDb::DxfCode>(40), 0.0);
    filer->writeDouble(static_cast<AcDb::DxfCode>(41), 0.0);
    filer->writeInt16(static_cast<AcDb::DxfCode>(76), static_cast<Adesk::Int16>(m_vertices.size()));
    for (const AcGePoint3d& p : m_vertices) filer->writePoint3d(static_cast<AcDb::DxfCode>(10), p);
    // Uses the same lookup as annotationKind(), so 340 is left out exactly when group 73 says 3.
    if (residentObject(m_annotation)) filer->writeObjectId(static_cast<AcDb::DxfCode>(340), m_annotation);
    filer->writeVector3d(static_cast<AcDb::DxfCode>(210), m_normal);
    filer->writeVector3d(static_cast<AcDb::DxfCode>(211), AcGeVector3d(1, 0, 0));
    filer->writeVector3d(static_cast<AcDb::DxfCode>(212), AcGeVector3d(0, 0, 0));
    filer->writeVector3d(static_cast<AcDb::DxfCode>(213), AcGeVector3d(0, 0, 0));
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLeader::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    m_vertices.clear();
    resbuf rb;
    while (!filer->atEndOfObject() && filer->readItem(&rb) == Acad::eOk) {
        switch (rb.restype) {
            case 3: {
                // The filer's database comes first and the leader's own is the fallback. Group 3
                // holds a name, which is resolved to an id here; the table was opened for this and
                // has to be closed again.
                AcDbDatabase* db = filer->database() ? filer->database() : database();
                AcDbDimStyleTable* table = nullptr;
                if (rb.resval.rstring && db && db->getDimStyleTable(table, AcDb::kForRead) == Acad::eOk) {
                    table->getAt(rb.resval.rstring, m_dimStyle);
                    table->close();
                }
                break;
            }
            case 71: m_arrowHead = rb.resval.rint != 0; break;
            case 10: m_vertices.emplace_back(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]); break;
            case 340: {
                AcDbObjectId id;
                m_annotation = id.setFromOldId(rb.resval.rlname[0]);
                break;
            }
            case 210: m_normal.set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]); break;
            default: break;
        }
    }
    return filer->filerStatus();  // a value the filer refused makes the record bad
}

Acad::ErrorStatus AcDbLeader::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    // The values carry no tags, so dwgInFields() must read them in this very order: count, points,
    // arrowhead, style, annotation, normal. The count goes first because the reader's loop needs
    // it.
    filer->writeInt32(static_cast<Adesk::Int32>(m_vertices.size()));
    for (const AcGePoint3d& p : m_vertices) filer->writePoint3d(p);
    filer->writeBool(m_arrowHead);
    // A hard pointer keeps the style from being purged while the leader refers to it; the soft
    // pointer makes no such claim on the annotation.
    filer->writeHardPointerId(m_dimStyle);
    filer->writeSoftPointerId(m_annotation);
    filer->writeVector3d(m_normal);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLeader::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    Adesk::Int32 n = 0;
    filer->readInt32(&n);
    m_vertices.clear();
    // A zero or negative count reads no vertices, and a filer error ends the loop before n is
    // reached.
    for (Adesk::Int32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
        AcGePoint3d p;
        filer->readPoint3d(&p);
        m_vertices.push_back(p);
    }
    filer->readBool(&m_arrowHead);
    AcDbHardPointerId style;
    filer->readHardPointerId(&style);
    m_dimStyle = style;
    AcDbSoftPointerId annotation;
    filer->readSoftPointerId(&annotation);
    m_annotation = annotation;
    filer->readVector3d(&m_normal);
    return filer->filerStatus();
}
