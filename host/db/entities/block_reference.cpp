// AcDbBlockReference: the block transform and its decomposition, attributes, drawing
// through the block's entities, extents, explode, transforms, snaps, grips and filing.
#include "db/entities/block_reference.h"

#include <cmath>

#include "db/db_stub.h"
#include "db/entities/attribute.h"
#include "db/entities/attribute_definition.h"
#include "db/entities/block_draw_guard.h"
#include "db/resident_records.h"
#include "db/tables/block_table_record.h"

using namespace dxftable;

// Holds an insertion as a block id plus a decomposed placement: a point in entity coordinates, a
// normal, a rotation and three scales. blockTransform composes these into one matrix and
// setBlockTransform splits a matrix back into them; drawing, extents, explode and transforming all
// go through that pair. The block's entities stay in block space and are reached directly through
// blockEntities, while the attributes lie in world space, so any change of placement has to be
// applied to them separately. DXF and DWG filing share the table in dxfLayout.
ACRX_DXF_DEFINE_MEMBERS(AcDbBlockReference, AcDbEntity, AcDb::kDHL_CURRENT, 0, 0, INSERT, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbBlockReference)

namespace {

// The result can be null, and callers cope with it: blockTransform then takes a zero origin and
// blockEntities returns an empty list.
const AcDbBlockTableRecord* residentBlock(const AcDbObjectId& id) {
    return hostResidentAs<AcDbBlockTableRecord>(id);
}

}  // namespace

// The one table drives writing and reading in both DXF and DWG, so a field added here is filed
// everywhere at once. dxfOutReference takes the groups of the first entry, so the reference's own
// groups must stay at the front.
const Layout<AcDbBlockReference>& AcDbBlockReference::dxfLayout() {
    static const Layout<AcDbBlockReference> layout = {
        {L"AcDbBlockReference",
         {{2, &AcDbBlockReference::m_block, Emit::Always, Symbol::Block},
          {10, &AcDbBlockReference::m_position},
          {41, &AcDbBlockReference::m_sx},
          {42, &AcDbBlockReference::m_sy},
          {43, &AcDbBlockReference::m_sz},
          {50, &AcDbBlockReference::m_rotation},
          {210, &AcDbBlockReference::m_normal}}},
    };
    return layout;
}

// The position is stored without conversion because m_normal starts as the Z axis, for which
// entity and world coordinates are the same.
AcDbBlockReference::AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord)
    : m_block(blockTableRecord), m_position(position) {}

Acad::ErrorStatus AcDbBlockReference::setBlockTableRecord(AcDbObjectId block) { assertWriteEnabled(); m_block = block; return Acad::eOk; }

// The stored point has a meaning only together with the normal. With normal (0,0,-1) the entity X
// axis is world -X, so a stored (5,2,0) is (-5,2,0) in the world.
AcGePoint3d AcDbBlockReference::position() const { assertReadEnabled(); return entitysupport::toWorld(m_position, m_normal); }

Acad::ErrorStatus AcDbBlockReference::setPosition(const AcGePoint3d& position) {
    assertWriteEnabled();
    m_position = entitysupport::toOcs(position, m_normal);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::setScaleFactors(const AcGeScale3d& scale) {
    // A zero scale would flatten the block and leave a transform that has no inverse;
    // setBlockTransform refuses zero columns likewise. Negative scales are allowed and mirror. The
    // test comes before any change, so a refused call leaves the object as it was.
    if (scale.sx == 0.0 || scale.sy == 0.0 || scale.sz == 0.0) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_sx = scale.sx;
    m_sy = scale.sy;
    m_sz = scale.sz;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::setRotation(double angle) { assertWriteEnabled(); m_rotation = angle; return Acad::eOk; }

Acad::ErrorStatus AcDbBlockReference::setNormal(const AcGeVector3d& normal) {
    if (normal.isZeroLength()) return Acad::eInvalidInput;
    assertWriteEnabled();
    // The position is held in the coordinates of the normal, so both are handed over together;
    // assigning m_normal alone would shift the insertion point in the world.
    entitysupport::setNormalKeepingPoint(m_normal, m_position, normal);
    return Acad::eOk;
}

// Reads from right to left: the block's origin is moved to zero, the result is scaled along the
// rotated axes and then placed at the position. With origin (1,0,0), position (10,0,0), rotation
// 90 degrees, scales 2 and the Z normal, block point (3,0,0) becomes (2,0,0), then (0,4,0), then
// (10,4,0).
AcGeMatrix3d AcDbBlockReference::blockTransform() const {
    assertReadEnabled();
    const AcDbBlockTableRecord* block = residentBlock(m_block);
    const AcGePoint3d origin = block ? block->origin() : AcGePoint3d::kOrigin;
    AcGeVector3d x, y, z;
    curvegeom::arbitraryAxes(m_normal, x, y, z);
    const AcGeVector3d rx = x * std::cos(m_rotation) + y * std::sin(m_rotation);
    // Y is derived from Z and the rotated X, so the axes are right-handed and a mirror can come
    // only from the signs of the scales.
    const AcGeVector3d ry = z.crossProduct(rx);
    AcGeMatrix3d m;
    m.setCoordSystem(entitysupport::toWorld(m_position, m_normal), rx * m_sx, ry * m_sy, z * m_sz);
    return m * AcGeMatrix3d::translation(-origin.asVector());
}

// The inverse of blockTransform. Column lengths give the scales, the Z column gives the normal and
// the X column the rotation. The direction of Y is not stored, so the columns are expected to be
// perpendicular to each other.
Acad::ErrorStatus AcDbBlockReference::setBlockTransform(const AcGeMatrix3d& xform) {
    const AcDbBlockTableRecord* block = residentBlock(m_block);
    const AcGePoint3d origin = block ? block->origin() : AcGePoint3d::kOrigin;
    AcGePoint3d place = origin;
    // The position is where the block's origin lands, not the translation part of the matrix,
    // because blockTransform subtracts the origin again. With origin (1,0,0) and a plain move by
    // (5,0,0) the position is (6,0,0).
    place.transformBy(xform);
    AcGeVector3d cx(xform(0, 0), xform(1, 0), xform(2, 0));
    AcGeVector3d cy(xform(0, 1), xform(1, 1), xform(2, 1));
    AcGeVector3d cz(xform(0, 2), xform(1, 2), xform(2, 2));
    if (cx.isZeroLength() || cy.isZeroLength() || cz.isZeroLength()) return Acad::eCannotScaleNonUniformly;
    assertWriteEnabled();
    m_normal = cz.normal();
    m_sx = cx.length();
    m_sy = cy.length();
    m_sz = cz.length();
    // A mirrored transform keeps the normal along Z's image and mirrors the X scale.
    if (cx.crossProduct(cy).dotProduct(cz) < 0.0) {
        // Signs of scales need not survive a round trip, though the matrix does. A pure Y mirror
        // has columns (1,0,0), (0,-1,0), (0,0,1): X scale becomes -1, the X column turns to
        // (-1,0,0), and so the rotation is 180 degrees with Y scale 1.
        m_sx = -m_sx;
        cx = -cx;
    }
    // The angle and the position are both measured in the plane of the new normal, so m_normal
    // must be set first, and the X column must already have been flipped for a mirror.
    m_rotation = entitysupport::ocsAngle(cx, m_normal);
    m_position = entitysupport::toOcs(place, m_normal);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::appendAttribute(AcDbAttribute* attribute) {
    AcDbObjectId id;
    return appendAttribute(id, attribute);
}

Acad::ErrorStatus AcDbBlockReference::appendAttribute(AcDbObjectId& id, AcDbAttribute* attribute) {
    if (!attribute) return Acad::eNullEntityPointer;
    assertWriteEnabled();
    return m_attributes.append(this, attribute, &id);
}

AcDbObjectIterator* AcDbBlockReference::attributeIterator() const {
    assertReadEnabled();
    return m_attributes.newIterator();
}

// Only attributes are accepted; other entity types are refused without touching the reference.
Acad::ErrorStatus AcDbBlockReference::hostAppendSubentity(AcDbEntity*& subentity) {
    if (auto* attribute = AcDbAttribute::cast(subentity)) return appendAttribute(attribute);
    return Acad::eIllegalEntityType;
}

void AcDbBlockReference::subSetPropertiesOnSubents(const AcDbEntity* from) {
    m_attributes.takeOwnerProperties(from);
}

Acad::ErrorStatus AcDbBlockReference::subErase(Adesk::Boolean erasing) {
    m_attributes.followOwnerErase(this, erasing);
    return AcDbEntity::subErase(erasing);
}

Acad::ErrorStatus AcDbBlockReference::subClose() {
    m_attributes.attachOnOwnerClose(this);
    return AcDbEntity::subClose();
}

// The pointers are borrowed: callers must neither delete nor close them. The list is a fresh copy
// in the block's order.
std::vector<AcDbEntity*> AcDbBlockReference::blockEntities() const {
    std::vector<AcDbEntity*> out;
    const AcDbBlockTableRecord* block = residentBlock(m_block);
    if (!block) return out;
    for (const AcDbObjectId& id : block->hostEntityIds()) {
        // The liveness test has to come before the stub is followed to its object on the next
        // line.
        if (id.isErased() || !AcDbStub::isLive(id.stub())) continue;
        if (auto* entity = AcDbEntity::cast(id.stub()->object())) out.push_back(entity);
    }
    return out;
}

Adesk::Boolean AcDbBlockReference::subWorldDraw(AcGiWorldDraw* mode) {
    // The guard must live until the end of the method, so that a nested reference to the same
    // block finds it in the list and stops. In that case the attributes are not drawn either.
    BlockDrawGuard guard(m_block);
    if (!guard.mayEnter()) return Adesk::kTrue;
    mode->geometry().pushModelTransform(blockTransform());
    for (AcDbEntity* entity : blockEntities()) {
        if (entity->visibility() != AcDb::kVisible) continue;
        // Hidden entities were skipped above and cost no budget. This leaves the loop rather than
        // the method, so that the pushed transform is still popped.
        if (!guard.spendEntity()) break;
        // A reference shows the text of its block's constant attribute definitions (the
        // others become attributes of their own); definitions are not drawn as tags.
        if (const auto* def = AcDbAttributeDefinition::cast(entity)) {
            if (def->isConstant() && !def->isInvisible())
                mode->geometry().text(def->position(), def->normal(),
                                      entitysupport::ocsDirection(def->rotation(), def->normal()), def->height(),
                                      def->widthFactor(), def->oblique(), def->textStringConst());
            continue;
        }
        mode->geometry().draw(entity);
    }
    // Attributes are already in world coordinates; drawn before this pop they would be transformed
    // a second time.
    mode->geometry().popModelTransform();
    for (AcDbEntity* attribute : m_attributes.entities())
        if (attribute->visibility() == AcDb::kVisible) mode->geometry().draw(attribute);
    return Adesk::kTrue;
}

void AcDbBlockReference::subList() const {
    AcDbEntity::subList();
    const AcDbBlockTableRecord* block = residentBlock(m_block);
    entitylist::text(L"Block Name: ", block ? block->hostName() : L"");
    entitylist::point(L"at point, ", position());
    entitylist::real(L"X scale factor: ", m_sx);
    entitylist::real(L"Y scale factor: ", m_sy);
    entitylist::real(L"Z scale factor: ", m_sz);
    entitylist::angle(L"rotation angle: ", m_rotation);
}

Acad::ErrorStatus AcDbBlockReference::subGetGeomExtents(AcDbExtents& extents) const {
    assertReadEnabled();
    BlockDrawGuard guard(m_block);
    // A reference met again inside its own block reports no extents, and the outer call then
    // simply leaves that part out of its box.
    if (!guard.mayEnter()) return Acad::eInvalidExtents;
    const AcGeMatrix3d xform = blockTransform();
    AcDbExtents box;
    for (AcDbEntity* entity : blockEntities()) {
        if (AcDbAttributeDefinition::cast(entity)) continue;
        if (!guard.spendEntity()) break;
        AcDbEntity* copy = nullptr;
        AcDbExtents part;
        // Measuring a transformed copy gives a tighter box than transforming the entity's box. A
        // circle of radius 1 turned by 45 degrees keeps a half width of 1, while its turned box
        // would give about 1.41. The box is used only when no copy can be made.
        if (entity->getTransformedCopy(xform, copy) == Acad::eOk && copy) {
            if (copy->getGeomExtents(part) == Acad::eOk) box.addExt(part);
            delete copy;
        } else if (entity->getGeomExtents(part) == Acad::eOk) {
            part.transformBy(xform);
            box.addExt(part);
        }
    }
    for (AcDbEntity* attribute : m_attributes.entities()) {
        AcDbExtents part;
        if (attribute->getGeomExtents(part) == Acad::eOk) box.addExt(part);
    }
    if (!box.isValid()) {
        // An empty block still has a place.
        const AcGePoint3d p = position();
        box.set(p, p);
    }
    extents = box;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subTransformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    // The new transform stands on the left because it acts in world space, after the block has
    // been placed. If the product cannot be decomposed, the return below leaves the attributes
    // unmoved too, so they stay in step with the reference.
    const Acad::ErrorStatus es = setBlockTransform(xform * blockTransform());
    if (es != Acad::eOk) return es;
    forEachForWrite(m_attributes, [&](AcDbEntity* e) { e->transformBy(xform); });
    return Acad::eOk;
}

// Gives all copies or none; on success they belong to the caller. The reference's attributes are
// not among them. A failure deletes and clears the whole array, so it should be empty on entry.
Acad::ErrorStatus AcDbBlockReference::subExplode(AcDbVoidPtrArray& entitySet) const {
    assertReadEnabled();
    const AcGeMatrix3d xform = blockTransform();
    for (AcDbEntity* entity : blockEntities()) {
        AcDbEntity* copy = nullptr;
        const Acad::ErrorStatus es = entity->getTransformedCopy(xform, copy);
        if (es != Acad::eOk || !copy) {
            for (int i = 0; i < entitySet.length(); ++i) delete static_cast<AcDbEntity*>(entitySet[i]);
            entitySet.setLogicalLength(0);
            // A missing copy reported as success is turned into an error, since the set has just
            // been emptied.
            return es == Acad::eOk ? Acad::eCannotExplodeEntity : es;
        }
        entitySet.append(copy);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                       const AcGePoint3d&, const AcGeMatrix3d&,
                                                       AcGePoint3dArray& snapPoints, AcDbIntArray&) const {
    assertReadEnabled();
    // Other snap modes add nothing here and still count as success.
    if (osnapMode != AcDb::kOsModeIns) return Acad::eOk;
    snapPoints.append(position());
    for (AcDbEntity* e : m_attributes.entities())
        if (const auto* a = AcDbAttribute::cast(e)) snapPoints.append(a->isDefaultAlignment() ? a->position() : a->alignmentPoint());
    return Acad::eOk;
}

// The order is a contract with subMoveGripPointsAt: index 0 is the insertion point and the
// attributes follow from 1 in their stored order.
Acad::ErrorStatus AcDbBlockReference::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    assertReadEnabled();
    gripPoints.append(position());
    for (AcDbEntity* e : m_attributes.entities())
        if (const auto* a = AcDbAttribute::cast(e)) gripPoints.append(a->isDefaultAlignment() ? a->position() : a->alignmentPoint());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    assertWriteEnabled();
    bool moveAll = false;
    for (int k = 0; k < indices.length(); ++k) moveAll = moveAll || indices[k] == 0;
    // Grip 0 carries the attributes along, so the method returns here; going on would move a
    // selected attribute twice. Indices 0 and 2 together move everything once, index 2 alone moves
    // just the second attribute.
    if (moveAll) return subTransformBy(AcGeMatrix3d::translation(offset));
    int index = 1;
    forEachForWrite(m_attributes, [&](AcDbEntity* e) {
        for (int k = 0; k < indices.length(); ++k)
            if (indices[k] == index) e->transformBy(AcGeMatrix3d::translation(offset));
        ++index;
    });
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                                      AcGePoint3dArray& points, Adesk::GsMarker, Adesk::GsMarker) const {
    assertReadEnabled();
    return entitysupport::intersectPieces(entitysupport::piecesOf(this), true, entity, intType, points);
}

Acad::ErrorStatus AcDbBlockReference::copyFrom(const AcRxObject* other) {
    const Acad::ErrorStatus es = AcDbEntity::copyFrom(other);
    if (es != Acad::eOk) return es;
    // The cast is unchecked, so other must be a block reference; the base copy has to succeed
    // before the attributes are copied.
    static_cast<const AcDbBlockReference*>(other)->m_attributes.copyInto(m_attributes);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::dxfOutFields(AcDbDxfFiler* filer) const {
    return dxfOutReference(filer, L"AcDbBlockReference");
}

Acad::ErrorStatus AcDbBlockReference::dxfOutReference(AcDbDxfFiler* filer, const ACHAR* marker) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeString(AcDb::kDxfSubclass, marker);
    // Group 66 announces the attributes that follow the entity, so it is left out when there are
    // none.
    if (!m_attributes.entries().empty()) filer->writeInt16(AcDb::kDxfHasSubentities, 1);
    for (const Group<AcDbBlockReference>& g : dxfLayout().front().groups) writeGroup(filer, *this, g);
    return filer->filerStatus();
}

// A reference must name a block the drawing has.
Acad::ErrorStatus AcDbBlockReference::dxfInFields(AcDbDxfFiler* filer) {
    return dxfInReference(filer, dxfLayout(), {});
}

Acad::ErrorStatus AcDbBlockReference::dxfInReference(AcDbDxfFiler* filer, const Layout<AcDbBlockReference>& layout,
                                                     const std::function<void(const resbuf&)>& other) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es == Acad::eOk) es = readLayout(filer, *this, layout, other);
    // Tested after all groups are read, because the block name may come anywhere among them.
    if (es == Acad::eOk && m_block.isNull()) es = Acad::eInvalidBlockName;
    return es;
}

Acad::ErrorStatus AcDbBlockReference::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    es = dwgOutLayout(filer, *this, dxfLayout());
    return es == Acad::eOk ? m_attributes.dwgOut(filer) : es;
}

// Reads in the order dwgOutFields writes: base fields, layout, attributes. Filers other than the
// file filer may pass a null block, which a default-constructed reference has.
Acad::ErrorStatus AcDbBlockReference::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    es = dwgInLayout(filer, *this, dxfLayout());
    // A reference in a drawing file names a block of the file (as in DXF).
    if (es == Acad::eOk && filer->filerType() == AcDb::kFileFiler && m_block.isNull()) return Acad::eInvalidBlockName;
    return es == Acad::eOk ? m_attributes.dwgIn(filer, {AcDbAttribute::desc()}) : es;
}
