// AcDbDimension: text and style fields, overrides, the block of the picture and the
// entity protocol through it.
#include "db/dims/dimension.h"

#include "db/dims/dim_override_xdata.h"

#include <cmath>

#include "db/db_database.h"
#include "db/db_stub.h"
#include "db/entities/block_draw_guard.h"
#include "db/entities/entity_support.h"
#include "db/filers/finite_reals.h"
#include "db/tables/block_table_record.h"
#include "db/tables/other_table_records.h"
#include "db/tables/symbol_tables.h"
#include "rx/rx_class.h"

// Keeps the fields every dimension shares and an anonymous block that holds its drawn picture. The
// setters that alter the picture store a value and mark the block stale, and closing the dimension
// after a write rebuilds a stale block through recomputeDimBlock. Drawing, extents, explode and
// snaps read the block's entities while it is up to date, and otherwise make temporary ones from
// computePicture, which each concrete kind supplies. The variables behind a picture are the
// style's values with the dimension's own overrides laid over them. The filing members at the end
// carry the style, the block and the stale flag, with a different rule for copies than for other
// filers.
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDimension, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbDimension)

namespace {

// Reaches the object straight through its stub without opening it, so there is nothing to close
// and no open mode is checked. Null, invalid and erased ids and dead stubs all give nullptr, which
// lets callers pass the result directly to a class cast and test once.
AcDbObject* residentObject(const AcDbObjectId& id) {
    if (id.isNull() || !id.isValid() || id.isErased() || !AcDbStub::isLive(id.stub())) return nullptr;
    return id.stub()->object();
}

}  // namespace

AcDbDimension::AcDbDimension() = default;
AcDbDimension::~AcDbDimension() = default;

Acad::ErrorStatus AcDbDimension::setDimBlockId(const AcDbObjectId& id) {
    assertWriteEnabled();
    // The given block is taken as the finished picture: clearing the stale flag stops the next
    // close from rebuilding over it. Any later call that marks the dimension stale will refill
    // this same block.
    m_block = id;
    m_blockStale = false;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::setTextPosition(const AcGePoint3d& position) {
    assertWriteEnabled();
    m_textPosition = position;
    // Without this bit textInput leaves the position out, and the next rebuild would overwrite the
    // stored point with the default place of the label.
    m_flags |= kUserTextPosition;
    markStale();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::useDefaultTextPosition() {
    assertWriteEnabled();
    m_flags &= ~kUserTextPosition;
    // Going back to the default place also drops the user's rotation. The old position stays in
    // the field until recomputeDimBlock replaces it with the label's computed middle.
    m_textRotation = 0.0;
    markStale();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::useSetTextPosition() {
    assertWriteEnabled();
    m_flags |= kUserTextPosition;
    markStale();
    return Acad::eOk;
}

ACHAR* AcDbDimension::dimensionText() const {
    assertReadEnabled();
    return acdbNewText(m_userText.c_str());
}

Acad::ErrorStatus AcDbDimension::setDimensionText(const ACHAR* text) {
    assertWriteEnabled();
    // A null pointer is stored as an empty text, so the string is never built from null.
    m_userText = text ? text : L"";
    markStale();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::setTextRotation(double angle) {
    assertWriteEnabled();
    m_textRotation = angle;
    markStale();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::setHorizontalRotation(double angle) {
    assertWriteEnabled();
    m_horizontalRotation = angle;
    markStale();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::setNormal(const AcGeVector3d& normal) {
    // A zero vector has no direction to normalize, so it is refused before the object is touched;
    // what is stored has unit length.
    if (normal.isZeroLength()) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_normal = normal.normal();
    markStale();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::setDimensionStyle(const AcDbObjectId& styleId) {
    // A null id is accepted and means the standard style, which dimVars and writeStyleName look up
    // when they need it. Any other id must lead to a resident dimension style record.
    if (!styleId.isNull() && !AcDbDimStyleTableRecord::cast(residentObject(styleId))) return Acad::eWrongObjectType;
    assertWriteEnabled();
    m_dimStyle = styleId;
    markStale();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::measurement(double& value) const {
    assertReadEnabled();
    // Worked out afresh from the definition points, so the value is current even while the block
    // is stale; m_measurement is neither read nor changed here.
    value = computePicture(dimVars()).measurement;
    return Acad::eOk;
}

DimVars AcDbDimension::dimOverrides() const {
    assertReadEnabled();
    resbuf* acad = xData(L"ACAD");
    // A dimension outside a database resolves its overrides against the working database.
    // setDimOverrides makes the same choice, so that both directions translate against the same
    // tables.
    DimVars overrides = dstyleFromXData(acad, database() ? database() : acdbHostApplicationServices()->workingDatabase());
    // The list from xData belongs to this method; it is released after the overrides have been
    // read out of it.
    acutRelRb(acad);
    return overrides;
}

Acad::ErrorStatus AcDbDimension::setDimOverrides(const DimVars& overrides) {
    AcDbDatabase* db = database() ? database() : acdbHostApplicationServices()->workingDatabase();
    resbuf* acad = dstyleXData(overrides, db);
    // Goes through the virtual setXData, which marks the picture stale, so there is no markStale
    // here.
    const Acad::ErrorStatus es = setXData(acad);
    acutRelRb(acad);
    return es;
}

Acad::ErrorStatus AcDbDimension::setXData(const resbuf* xdata) {
    // A drawing being read brings the block that goes with its data.
    const Acad::ErrorStatus es = AcDbEntity::setXData(xdata);
    // A new object is skipped so that reading its data does not throw away the block that came
    // with it. One made in memory loses nothing by this, as m_blockStale starts out true.
    if (es == Acad::eOk && !isNewObject()) markStale();
    return es;
}

Acad::ErrorStatus AcDbDimension::setDimVar(const std::wstring& name, double number) {
    const DimVarDef* d = findDimVar(name);
    // Text variables are refused here and numeric ones in setDimVarText, so a value cannot be
    // stored under a code of the other type.
    if (!d || d->kind == DimVarKind::Text) return Acad::eInvalidInput;
    // setDimOverrides writes the whole set, so the present overrides are read first and one is
    // changed among them; starting from an empty set would lose the others.
    DimVars overrides = dimOverrides();
    overrides.setNumber(d->code, number);
    return setDimOverrides(overrides);
}

Acad::ErrorStatus AcDbDimension::setDimVarText(const std::wstring& name, const std::wstring& text) {
    const DimVarDef* d = findDimVar(name);
    if (!d || d->kind != DimVarKind::Text) return Acad::eInvalidInput;
    DimVars overrides = dimOverrides();
    overrides.setText(d->code, text);
    return setDimOverrides(overrides);
}

DimVars AcDbDimension::dimVars() const {
    AcDbObjectId style = m_dimStyle;
    if (style.isNull()) style = standardDimStyle(database());
    // The order matters: an override wins over the style, and a variable without an override shows
    // the style's value.
    return dimOverrides().overlaidOn(dimVarsOfStyle(style));
}

dimblock::TextInput AcDbDimension::textInput() const {
    dimblock::TextInput input;
    input.userText = m_userText;
    // The position is handed on just when the user's bit is set. An absent position tells the
    // picture code to choose the place itself, while a rotation of 0 tells it to keep its own
    // angle.
    if (m_flags & kUserTextPosition) input.userPosition = m_textPosition;
    input.userRotation = m_textRotation;
    return input;
}

std::wstring AcDbDimension::shownText() const {
    const dimblock::Picture p = picture();
    return p.label ? p.label->text : L"";
}

// ---- the block ----

AcDbObjectId AcDbDimension::newDimBlock(AcDbDatabase* db) {
    AcDbBlockTable* table = nullptr;
    if (db->getBlockTable(table, AcDb::kForWrite) != Acad::eOk) return AcDbObjectId::kNull;
    // "*D" with the next number above every "*D<n>" of the drawing.
    const long highest = table->hostHighestAnonymousNumber(AnonymousBlockKind::Dimension);
    auto* record = new AcDbBlockTableRecord();
    // With "*D7" as the highest name in the drawing the new block becomes "*D8". Numbering above
    // the highest, and not by count, avoids a clash when earlier blocks are gone.
    record->setName((L"*D" + std::to_wstring(highest + 1)).c_str());
    AcDbObjectId id;
    if (table->add(id, record) != Acad::eOk) {
        // The table did not take the record, so it is still owned here and must be deleted; after
        // a successful add it is closed instead.
        delete record;
        table->close();
        return AcDbObjectId::kNull;
    }
    record->close();
    table->close();
    return id;
}

// Builds the new entities first, then empties the existing block or creates one, and appends them.
// The block keeps its id across rebuilds as long as it is resident and can be opened. If no block
// can be had, the method returns before the stale flag is cleared, so a later close after a write
// tries again.
Acad::ErrorStatus AcDbDimension::recomputeDimBlock(bool) {
    AcDbDatabase* db = database();
    if (!db) return Acad::eNoDatabase;
    assertWriteEnabled();
    // Taken before settleDefinition and the label can move these points, so that the overflow case
    // below can put them back.
    const AcGePoint3d definedAt = m_defPoint, textWasAt = m_textPosition;
    // Must come before computePicture: a kind may shift its definition point here, and the picture
    // has to be drawn from the shifted one.
    settleDefinition();
    const DimVars vars = dimVars();
    const dimblock::Picture pic = computePicture(vars);
    m_measurement = writableMeasurement(pic.measurement);
    // Stores the computed middle so that readers and the text grip find the text where it is
    // drawn. A position set by the user is left as it is.
    if (pic.label && !(m_flags & kUserTextPosition)) m_textPosition = pic.label->middle;
    settleFlags();
    AcDbVoidPtrArray entities;
    dimblock::makeEntities(pic, db, entities);
    // Definition points so far apart that the picture overflows (each point finite) would
    // leave numbers the drawing file cannot hold: such a dimension keeps its points and
    // text where they were and draws nothing.
    if (!filesOnlyFiniteNumbers(this) || !piecesFileOnlyFiniteNumbers(entities)) {
        // The pieces are not in a database yet, so they are deleted by hand. With the array
        // emptied, the code below still clears the old block and appends nothing, which leaves an
        // empty block and not an outdated picture.
        m_defPoint = definedAt;
        m_textPosition = textWasAt;
        for (int i = 0; i < entities.length(); ++i) delete static_cast<AcDbEntity*>(entities[i]);
        entities.setLogicalLength(0);
    }

    AcDbBlockTableRecord* block = nullptr;
    if (AcDbBlockTableRecord::cast(residentObject(m_block)) &&
        acdbOpenObject(block, m_block, AcDb::kForWrite) == Acad::eOk) {
        // The old picture is erased piece by piece and the record is reused, so references to the
        // block id stay valid.
        for (const AcDbObjectId& id : block->hostEntityIds()) {
            AcDbEntity* old = nullptr;
            if (acdbOpenObject(old, id, AcDb::kForWrite) == Acad::eOk) {
                old->erase();
                old->close();
            }
        }
    } else {
        // Reached when the block id is null, erased, not a block record or cannot be opened, as
        // for a fresh copy whose block id was cleared.
        m_block = newDimBlock(db);
        if (m_block.isNull() || acdbOpenObject(block, m_block, AcDb::kForWrite) != Acad::eOk) return Acad::eInvalidInput;
    }
    for (int i = 0; i < entities.length(); ++i) {
        auto* entity = static_cast<AcDbEntity*>(entities[i]);
        // A successful append leaves the entity open and owned by the database, so it is closed; a
        // refused one still belongs to this method.
        if (block->appendAcDbEntity(entity) == Acad::eOk) entity->close();
        else delete entity;
    }
    block->close();
    m_blockStale = false;
    return Acad::eOk;
}

bool AcDbDimension::blockEntities(std::vector<AcDbEntity*>& entities) const {
    const auto* block = AcDbBlockTableRecord::cast(residentObject(m_block));
    // A stale block counts as no block, which makes drawing, explode and extents fall back on a
    // picture computed now. The pointers handed out on success belong to the database and must not
    // be deleted by callers.
    if (!block || m_blockStale) return false;
    for (const AcDbObjectId& id : block->hostEntityIds())
        if (auto* entity = AcDbEntity::cast(residentObject(id))) entities.push_back(entity);
    return true;
}

Acad::ErrorStatus AcDbDimension::subClose() {
    // Runs ahead of the base close because recomputeDimBlock needs the dimension open for write.
    // Undo is left out, since a rebuild there would add new changes while old ones are being put
    // back. An erased dimension or one without a database gets no block.
    if (isWriteEnabled() && m_blockStale && database() && !isUndoing() && !isErased()) recomputeDimBlock();
    return AcDbEntity::subClose();
}

// ---- the entity protocol ----

Adesk::Boolean AcDbDimension::subWorldDraw(AcGiWorldDraw* mode) {
    BlockDrawGuard guard(m_block);
    if (!guard.mayEnter()) return Adesk::kTrue;
    std::vector<AcDbEntity*> entities;
    if (blockEntities(entities)) {
        for (AcDbEntity* entity : entities) {
            if (entity->visibility() != AcDb::kVisible) continue;
            // Hidden entities are passed over before this call, so they do not count against the
            // guard's allowance; when it runs out the rest of the block is not drawn.
            if (!guard.spendEntity()) break;
            mode->geometry().draw(entity);
        }
        return Adesk::kTrue;
    }
    AcDbVoidPtrArray made;
    // With no current block the picture is made for this one draw. These entities never enter the
    // database and are deleted as soon as each is drawn.
    dimblock::makeEntities(computePicture(dimVars()), database(), made);
    for (int i = 0; i < made.length(); ++i) {
        auto* entity = static_cast<AcDbEntity*>(made[i]);
        mode->geometry().draw(entity);
        delete entity;
    }
    return Adesk::kTrue;
}

void AcDbDimension::subList() const {
    AcDbEntity::subList();
    const auto* block = AcDbBlockTableRecord::cast(residentObject(m_block));
    entitylist::text(L"Block Name: ", block ? block->hostName() : L"");
    entitylist::point(L"text position: ", m_textPosition);
    entitylist::real(L"Measurement: ", computePicture(dimVars()).measurement);
    entitylist::text(L"Default text: ", shownText());
}

Acad::ErrorStatus AcDbDimension::subGetGeomExtents(AcDbExtents& extents) const {
    BlockDrawGuard guard(m_block);
    if (!guard.mayEnter()) return Acad::eInvalidExtents;
    AcDbVoidPtrArray pieces;
    // The pieces are clones or fresh entities, owned here and deleted in the loop. A piece without
    // extents is left out of the box, and the caller's extents are written just when the total is
    // valid.
    Acad::ErrorStatus es = subExplode(pieces);
    if (es != Acad::eOk) return es;
    AcDbExtents box;
    for (int i = 0; i < pieces.length(); ++i) {
        auto* entity = static_cast<AcDbEntity*>(pieces[i]);
        AcDbExtents part;
        if (entity->getGeomExtents(part) == Acad::eOk) box.addExt(part);
        delete entity;
    }
    if (!box.isValid()) return Acad::eInvalidExtents;
    extents = box;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::subTransformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    transformDefinition(xform);
    m_textPosition.transformBy(xform);
    // A rotation of 0 means that the picture chooses the angle, so it must stay 0. Any other is
    // turned as a direction: 0.5 under a quarter turn about Z becomes about 2.07 radians.
    if (m_textRotation != 0.0) {
        AcGeVector3d dir(std::cos(m_textRotation), std::sin(m_textRotation), 0.0);
        dir.transformBy(xform);
        m_textRotation = std::atan2(dir.y, dir.x);
    }
    AcGeVector3d n = m_normal;
    n.transformBy(xform);
    // A transform that flattens the normal to nothing leaves the old one in place, which keeps the
    // stored normal at unit length.
    if (!n.isZeroLength()) m_normal = n.normal();
    markStale();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::subExplode(AcDbVoidPtrArray& entitySet) const {
    assertReadEnabled();
    std::vector<AcDbEntity*> entities;
    if (blockEntities(entities)) {
        for (AcDbEntity* entity : entities) {
            // Clones are returned because the originals stay in the block; the caller owns
            // whatever lands in the set, on this path and on the computed one.
            auto* copy = AcDbEntity::cast(entity->clone());
            if (copy) entitySet.append(copy);
        }
        return Acad::eOk;
    }
    dimblock::makeEntities(computePicture(dimVars()), database(), entitySet);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                   const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                   const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                   AcDbIntArray& geomIds) const {
    assertReadEnabled();
    AcDbVoidPtrArray pieces;
    subExplode(pieces);
    for (int i = 0; i < pieces.length(); ++i) {
        auto* piece = static_cast<AcDbEntity*>(pieces[i]);
        piece->getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
        delete piece;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    assertReadEnabled();
    for (const AcGePoint3d& p : definitionPoints()) gripPoints.append(p);
    gripPoints.append(m_textPosition);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    // subGetGripPoints puts the text after the definition points, so its index equals their count:
    // with one definition point the text is grip 1. Other indices change nothing here, so a kind
    // has to handle its own points.
    const int textGrip = static_cast<int>(definitionPoints().size());
    for (int i = 0; i < indices.length(); ++i)
        if (indices[i] == textGrip) return setTextPosition(m_textPosition + offset);
    return Acad::eOk;
}

// ---- filing ----

Acad::ErrorStatus AcDbDimension::writeStyleName(AcDbDxfFiler* filer) const {
    AcDbObjectId style = m_dimStyle;
    if (style.isNull()) style = standardDimStyle(database());
    const auto* record = AcDbDimStyleTableRecord::cast(residentObject(style));
    // A style that cannot be reached is written by the name "Standard", so the group is present in
    // either case.
    return filer->writeString(static_cast<AcDb::DxfCode>(3), record ? record->hostName() : L"Standard");
}

void AcDbDimension::readOtherGroup(AcDbDxfFiler* filer, const resbuf& item) {
    // Takes group 3, the style name, and ignores other groups the layout did not claim. A name the
    // table does not hold leaves m_dimStyle as it was.
    if (item.restype != 3 || !item.resval.rstring) return;
    AcDbDatabase* db = filer->database() ? filer->database() : database();
    AcDbDimStyleTable* table = nullptr;
    if (!db || db->getDimStyleTable(table, AcDb::kForRead) != Acad::eOk) return;
    AcDbObjectId id;
    if (table->getAt(item.resval.rstring, id) == Acad::eOk) m_dimStyle = id;
    table->close();
}

void AcDbDimension::afterDxfIn(AcDbDxfFiler* filer) {
    // The kind bits are set again from dimKind(), whatever group 70 held, and the user's text bit
    // is kept.
    settleFlags();
    // A list (entmake, entmod) asks for a new picture; a file brings its block along.
    m_blockStale = filer->isEntityList() || !AcDbBlockTableRecord::cast(residentObject(m_block));
}

namespace {
bool isCopyFiler(AcDb::FilerType type) {
    return type == AcDb::kCopyFiler || type == AcDb::kDeepCloneFiler || type == AcDb::kWblockCloneFiler;
}
}  // namespace

Acad::ErrorStatus AcDbDimension::dwgOutBlock(AcDbDwgFiler* filer) const {
    // A copy must not point at the source's block, or a rebuild of one dimension would erase the
    // other's picture. The null is still written so that dwgInBlock finds a value to read.
    return filer->writeHardPointerId(isCopyFiler(filer->filerType()) ? AcDbObjectId::kNull : m_block);
}

Acad::ErrorStatus AcDbDimension::dwgInBlock(AcDbDwgFiler* filer) {
    AcDbHardPointerId block;
    const Acad::ErrorStatus es = filer->readHardPointerId(&block);
    m_block = block;
    return es;
}

void AcDbDimension::afterDwgIn(AcDbDwgFiler* filer) {
    settleFlags();
    // Overrides the stale flag that dwgInFields read, so this has to run after the fields. The
    // copy then gets its own block at its first close in a database.
    if (isCopyFiler(filer->filerType())) {
        m_block = AcDbObjectId::kNull;
        m_blockStale = true;
    }
}

Acad::ErrorStatus AcDbDimension::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    // Style and then stale flag: dwgInFields reads the two in this order, so a change here needs
    // the same change there.
    filer->writeHardPointerId(m_dimStyle);
    filer->writeBool(m_blockStale);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDimension::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    AcDbHardPointerId style;
    filer->readHardPointerId(&style);
    m_dimStyle = style;
    bool stale = false;
    filer->readBool(&stale);
    m_blockStale = stale;
    return filer->filerStatus();
}
