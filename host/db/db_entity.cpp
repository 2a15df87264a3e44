// AcDbEntity: common properties, their filing and the default entity protocol.
#include "db/db_entity.h"

#include <string_view>

#include "db/db_database.h"
#include "db/db_stub.h"
#include "db/file_values.h"
#include "db/filers/dwg_filer.h"
#include "db/filers/dxf_filer.h"
#include "db/resident_records.h"
#include "db/tables/symbol_tables.h"
#include "ed/transcript.h"
#include "gi/entity_picking.h"
#include "gi/primitive_queries.h"
#include "rx/rx_class.h"
#include "win/case_fold.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbEntity, AcDbObject)
ACRX_HOST_CLASS_REGISTRATION(AcDbEntity)

namespace {
// The same-named record of another database's table, for properties that move with an
// entity between databases.
AcDbObjectId sameRecordIn(AcDbDatabase* db, AcDbObjectId tableId, AcDbObjectId record) {
    if (record.isNull() || record.database() == db) return record;
    return db ? hostFindRecordId(tableId, hostRecordName(record, L"")) : AcDbObjectId();
}
}  // namespace

AcDbEntity::AcDbEntity() = default;
AcDbEntity::~AcDbEntity() = default;

static AcDbDatabase* contextDatabase(const AcDbEntity* e) {
    AcDbDatabase* db = e->database();
    return db ? db : acdbHostApplicationServices()->workingDatabase();
}

ACHAR* AcDbEntity::layer() const { return acdbNewText(hostRecordName(m_layer, L"0")); }

AcDbObjectId AcDbEntity::layerId() const { return m_layer; }

Acad::ErrorStatus AcDbEntity::hostWriteRefusal() const {
    // The layer record is read in place: it may be open for write itself (the LAYER
    // command changing it) while its entities are looked at.
    const AcDbStub* stub = m_layer.stub();
    if (!AcDbStub::isLive(stub)) return Acad::eOk;
    const auto* layer = AcDbLayerTableRecord::cast(stub->object());
    return layer && layer->isLocked() ? Acad::eOnLockedLayer : Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLayer(const ACHAR* layerName, Adesk::Boolean doSubents, bool allowHiddenLayer) {
    AcDbDatabase* db = contextDatabase(this);
    if (!db) return Acad::eNoDatabase;
    AcDbObjectId id = hostFindRecordId(db->layerTableId(), layerName);
    if (id.isNull()) return Acad::eKeyNotFound;
    return setLayer(id, doSubents, allowHiddenLayer);
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId layerId, Adesk::Boolean doSubents, bool) {
    if (layerId.isNull()) return Acad::eNullObjectId;
    if (!layerId.isValid() || !AcDbLayerTableRecord::cast(layerId.stub()->object())) return Acad::eWrongObjectType;
    if (database() && layerId.database() != database()) return Acad::eWrongDatabase;
    assertWriteEnabled();
    hostBaseFieldsChanging();
    m_layer = layerId;
    if (doSubents) subSetPropertiesOnSubents(this);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setColorIndex(Adesk::UInt16 colorIndex, Adesk::Boolean doSubents) {
    if (colorIndex > 257) return Acad::eOutOfRange;
    assertWriteEnabled();
    hostBaseFieldsChanging();
    m_colorIndex = colorIndex;
    m_trueColor = -1;
    if (doSubents) subSetPropertiesOnSubents(this);
    return Acad::eOk;
}

AcCmColor AcDbEntity::color() const {
    AcCmColor c;
    c.setColorIndex(m_colorIndex);
    if (m_trueColor >= 0)
        c.setRGB(static_cast<Adesk::UInt8>(m_trueColor >> 16), static_cast<Adesk::UInt8>(m_trueColor >> 8),
                 static_cast<Adesk::UInt8>(m_trueColor));
    return c;
}

Acad::ErrorStatus AcDbEntity::setColor(const AcCmColor& color, Adesk::Boolean doSubents) {
    Acad::ErrorStatus es = setColorIndex(color.colorIndex(), doSubents);
    if (es == Acad::eOk && color.isByColor())
        m_trueColor = (static_cast<Adesk::Int32>(color.red()) << 16) | (color.green() << 8) | color.blue();
    return es;
}

ACHAR* AcDbEntity::linetype() const { return acdbNewText(hostRecordName(m_linetype, L"ByLayer")); }

AcDbObjectId AcDbEntity::linetypeId() const { return m_linetype; }

Acad::ErrorStatus AcDbEntity::setLinetype(const ACHAR* linetypeName, Adesk::Boolean doSubents) {
    AcDbDatabase* db = contextDatabase(this);
    if (!db) return Acad::eNoDatabase;
    AcDbObjectId id = hostFindRecordId(db->linetypeTableId(), linetypeName);
    if (id.isNull()) return Acad::eKeyNotFound;
    return setLinetype(id, doSubents);
}

Acad::ErrorStatus AcDbEntity::setLinetype(AcDbObjectId linetypeId, Adesk::Boolean doSubents) {
    if (linetypeId.isNull()) return Acad::eNullObjectId;
    if (!linetypeId.isValid() || !AcDbLinetypeTableRecord::cast(linetypeId.stub()->object())) return Acad::eWrongObjectType;
    if (database() && linetypeId.database() != database()) return Acad::eWrongDatabase;
    assertWriteEnabled();
    hostBaseFieldsChanging();
    m_linetype = linetypeId;
    if (doSubents) subSetPropertiesOnSubents(this);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLinetypeScale(double scale, Adesk::Boolean doSubents) {
    if (scale <= 0) return Acad::eInvalidInput;
    assertWriteEnabled();
    hostBaseFieldsChanging();
    m_linetypeScale = scale;
    if (doSubents) subSetPropertiesOnSubents(this);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLineWeight(AcDb::LineWeight weight, Adesk::Boolean doSubents) {
    // Only a weight the files keep (their readers refuse any other).
    if (!hostIsLineWeight(weight)) return Acad::eOutOfRange;
    assertWriteEnabled();
    hostBaseFieldsChanging();
    m_lineWeight = weight;
    if (doSubents) subSetPropertiesOnSubents(this);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setVisibility(AcDb::Visibility visibility, Adesk::Boolean doSubents) {
    assertWriteEnabled();
    hostBaseFieldsChanging();
    m_visibility = visibility;
    if (doSubents) subSetPropertiesOnSubents(this);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setPropertiesFrom(const AcDbEntity* other, Adesk::Boolean doSubents) {
    if (!other) return Acad::eNullEntityPointer;
    assertWriteEnabled();
    hostBaseFieldsChanging();
    // An entity not yet in a drawing takes the records of the drawing it copies from, not
    // those of the working drawing (which may be another one, as while a file is read).
    AcDbDatabase* db = database() ? database() : other->database() ? other->database() : contextDatabase(this);
    AcDbObjectId layer = db ? sameRecordIn(db, db->layerTableId(), other->m_layer) : other->m_layer;
    AcDbObjectId linetype = db ? sameRecordIn(db, db->linetypeTableId(), other->m_linetype) : other->m_linetype;
    if (!layer.isNull()) m_layer = layer;
    if (!linetype.isNull()) m_linetype = linetype;
    m_colorIndex = other->m_colorIndex;
    m_trueColor = other->m_trueColor;
    m_linetypeScale = other->m_linetypeScale;
    m_lineWeight = other->m_lineWeight;
    m_visibility = other->m_visibility;
    if (doSubents) subSetPropertiesOnSubents(this);
    return Acad::eOk;
}

void AcDbEntity::setDatabaseDefaults() { setDatabaseDefaults(contextDatabase(this)); }

// Fills the layer and linetype from db: a record of another database is replaced by
// db's record of the same name when there is one, a missing one by db's current layer
// and linetype.
void AcDbEntity::setDatabaseDefaults(AcDbDatabase* db) {
    if (!db) return;
    AcDbObjectId layer = sameRecordIn(db, db->layerTableId(), m_layer);
    if (layer.isNull() || layer.database() != db) layer = db->clayer().isNull() ? db->layerZero() : db->clayer();
    AcDbObjectId linetype = sameRecordIn(db, db->linetypeTableId(), m_linetype);
    if (linetype.isNull() || linetype.database() != db)
        linetype = db->celtype().isNull() ? db->byLayerLinetype() : db->celtype();
    hostBaseFieldsChanging();
    m_layer = layer;
    m_linetype = linetype;
}

Adesk::Boolean AcDbEntity::subWorldDraw(AcGiWorldDraw*) { return Adesk::kTrue; }

void AcDbEntity::subViewportDraw(AcGiViewportDraw*) {}

void AcDbEntity::saveAs(AcGiWorldDraw* mode, AcDb::SaveType) { worldDraw(mode); }

void AcDbEntity::subList() const {
    std::wstring text = L"\n                  ";
    text += isA() && isA()->dxfName() && *isA()->dxfName() ? isA()->dxfName() : (isA() ? isA()->name() : L"");
    text += L"  Layer: \"";
    text += hostRecordName(m_layer, L"0");
    text += L"\"\n";
    AcDbDatabase* db = database();
    bool paper = db && ownerId() == db->paperSpaceId();
    text += paper ? L"                            Space: Paper space\n" : L"                            Space: Model space\n";
    if (m_colorIndex != 256) text += L"                   Color: " + std::to_wstring(m_colorIndex) + L"\n";
    if (m_linetype.isValid() && m_linetype != (db ? db->byLayerLinetype() : AcDbObjectId()))
        text += std::wstring(L"                   Linetype: \"") + hostRecordName(m_linetype, L"") + L"\"\n";
    std::wstring h = handle().text();
    for (wchar_t& c : h) c = static_cast<wchar_t>(towlower(c));
    text += L"                   Handle = " + h;
    currentTranscript().append(text);
}

// Entities that do not compute their extents have those of what they draw.
Acad::ErrorStatus AcDbEntity::subGetGeomExtents(AcDbExtents& extents) const {
    std::vector<gi::RecordedPrimitive> record = gi::recordEntity(const_cast<AcDbEntity*>(this));
    std::optional<gi::WorldExtents> box = gi::recordExtents(record);
    if (!box) return Acad::eInvalidExtents;
    return extents.set(box->min, box->max);
}

Acad::ErrorStatus AcDbEntity::subTransformBy(const AcGeMatrix3d&) { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbEntity::transformBy(const AcGeMatrix3d& transform) {
    const Acad::ErrorStatus es = subTransformBy(transform);
    if (es != Acad::eOk) return es;
    resbuf* xdata = xData(nullptr);
    bool moved = false;
    for (resbuf* item = xdata; item; item = item->rbnext) {
        double* p = item->resval.rpoint;
        if (item->restype == 1011) {
            AcGePoint3d point(p[0], p[1], p[2]);
            point.transformBy(transform);
            p[0] = point.x, p[1] = point.y, p[2] = point.z;
        } else if (item->restype == 1012 || item->restype == 1013) {
            AcGeVector3d vector(p[0], p[1], p[2]);
            vector.transformBy(transform);
            if (item->restype == 1013 && !vector.isZeroLength()) vector.normalize();
            p[0] = vector.x, p[1] = vector.y, p[2] = vector.z;
        } else if (item->restype == 1041 || item->restype == 1042) {
            item->resval.rreal *= transform.scale();
        } else {
            continue;
        }
        moved = true;
    }
    if (moved) setXData(xdata);
    acutRelRb(xdata);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::subGetTransformedCopy(const AcGeMatrix3d& transform, AcDbEntity*& copy) const {
    copy = nullptr;
    AcRxObject* made = clone();
    auto* entity = AcDbEntity::cast(made);
    if (!entity) {
        delete made;
        return Acad::eNotApplicable;
    }
    Acad::ErrorStatus es = entity->transformBy(transform);
    if (es != Acad::eOk) {
        delete entity;
        return es;
    }
    copy = entity;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::subExplode(AcDbVoidPtrArray&) const { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbEntity::subGetOsnapPoints(AcDb::OsnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray&,
                                                AcDbIntArray&) const {
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const {
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::subMoveGripPointsAt(const AcDbIntArray&, const AcGeVector3d&) {
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbEntity::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
    AcDbIntArray modes, ids;
    return getGripPoints(stretchPoints, modes, ids);
}

Acad::ErrorStatus AcDbEntity::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    return moveGripPointsAt(indices, offset);
}

Acad::ErrorStatus AcDbEntity::subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&,
                                               Adesk::GsMarker, Adesk::GsMarker) const {
    return Acad::eNotApplicable;
}

// ---- filing ----

Acad::ErrorStatus AcDbEntity::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbObject::dwgOutFields(filer);
    filer->writeHardPointerId(m_layer);
    filer->writeHardPointerId(m_linetype);
    filer->writeInt16(static_cast<Adesk::Int16>(m_colorIndex));
    filer->writeInt32(m_trueColor);
    filer->writeDouble(m_linetypeScale);
    filer->writeInt16(static_cast<Adesk::Int16>(m_lineWeight));
    filer->writeInt16(static_cast<Adesk::Int16>(m_visibility));
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbEntity::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    AcDbHardPointerId layer, linetype;
    Adesk::Int16 color = 256, weight = -1, visibility = 0;
    Adesk::Int32 trueColor = -1;
    double scale = 1.0;
    filer->readHardPointerId(&layer);
    filer->readHardPointerId(&linetype);
    filer->readInt16(&color);
    filer->readInt32(&trueColor);
    filer->readDouble(&scale);
    filer->readInt16(&weight);
    filer->readInt16(&visibility);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (!hostIsColorIndex(color) || !hostIsLineWeight(weight) || !hostIsVisibility(visibility)) return Acad::eOutOfRange;
    if (!hostIdIsNullOr<AcDbLayerTableRecord>(layer) || !hostIdIsNullOr<AcDbLinetypeTableRecord>(linetype))
        return Acad::eWrongObjectType;
    hostBaseFieldsChanging();
    m_layer = layer;
    m_linetype = linetype;
    m_colorIndex = static_cast<Adesk::UInt16>(color);
    m_trueColor = trueColor;
    m_linetypeScale = scale;
    m_lineWeight = static_cast<AcDb::LineWeight>(weight);
    m_visibility = static_cast<AcDb::Visibility>(visibility);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeString(AcDb::kDxfSubclass, L"AcDbEntity");
    AcDbDatabase* db = database();
    if (db && ownerId() == db->paperSpaceId()) filer->writeInt16(AcDb::kDxfViewportVisibility, 1);
    filer->hostWriteRecordName(AcDb::kDxfLayerName, m_layer, L"0");
    if (!(db && m_linetype == db->byLayerLinetype()) && m_linetype.isValid())
        filer->hostWriteRecordName(AcDb::kDxfLinetypeName, m_linetype, L"ByLayer");
    if (m_colorIndex != 256) filer->writeInt16(AcDb::kDxfColor, static_cast<Adesk::Int16>(m_colorIndex));
    if (m_trueColor >= 0) filer->writeInt32(static_cast<AcDb::DxfCode>(420), m_trueColor);
    if (m_lineWeight != AcDb::kLnWtByLayer) filer->writeInt16(AcDb::kDxfLineWeight, static_cast<Adesk::Int16>(m_lineWeight));
    if (m_linetypeScale != 1.0) filer->writeDouble(static_cast<AcDb::DxfCode>(48), m_linetypeScale);
    if (m_visibility == AcDb::kInvisible) filer->writeInt16(AcDb::kDxfVisibility, 1);
    return filer->filerStatus();
}

bool hostIsCommonEntityGroupCode(int code) {
    switch (code) {
    case AcDb::kDxfHandle:
    case AcDb::kDxfControlString:
    case AcDb::kDxfHardOwnershipId:
    case AcDb::kDxfSoftPointerId:
    case AcDb::kDxfSubclass:
    case AcDb::kDxfViewportVisibility:
    case AcDb::kDxfLayerName:
    case AcDb::kDxfLinetypeName:
    case AcDb::kDxfColor:
    case 420:
    case AcDb::kDxfLineWeight:
    case 48:
    case AcDb::kDxfVisibility: return true;
    default: return false;
    }
}

// The common groups, up to the first group of the entity's own subclass, before or after
// the "AcDbEntity" marker. A layer that
// the drawing lacks is made (as entity lists and files expect); an unknown linetype is
// refused with eUndefinedLineType.
Acad::ErrorStatus AcDbEntity::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    filer->atSubclassData(L"AcDbEntity");
    AcDbDatabase* db = database() ? database() : filer->database();
    if (!db) db = acdbHostApplicationServices()->workingDatabase();
    resbuf rb;
    while (!filer->atEndOfObject()) {
        if (filer->readItem(&rb) != Acad::eOk) break;
        switch (rb.restype) {
        case 8: {
            const ACHAR* name = rb.resval.rstring ? rb.resval.rstring : L"0";
            if (!db) break;
            AcDbObjectId id = filer->hostFindRecord(db->layerTableId(), name);
            if (id.isNull() && acdbIsValidSymbolName(name)) {
                AcDbLayerTable* table = nullptr;
                if (acdbOpenObject(table, db->layerTableId(), AcDb::kForWrite) == Acad::eOk) {
                    auto* rec = new AcDbLayerTableRecord();
                    rec->setName(name);
                    rec->setLinetypeObjectId(db->continuousLinetype());
                    if (table->add(id, rec) == Acad::eOk) rec->close();
                    else delete rec;
                    table->close();
                }
            }
            if (id.isNull()) return filer->setError(Acad::eInvalidLayer);
            m_layer = id;
            break;
        }
        case 6: {
            if (!db) break;
            AcDbObjectId id = filer->hostFindRecord(db->linetypeTableId(), rb.resval.rstring);
            if (id.isNull()) return filer->setError(Acad::eUndefinedLineType);
            m_linetype = id;
            break;
        }
        case 62: {
            const int color = rb.resval.rint < 0 ? -rb.resval.rint : rb.resval.rint;
            if (!hostIsColorIndex(color)) return filer->setError(Acad::eOutOfRange);
            m_colorIndex = static_cast<Adesk::UInt16>(color);
            break;
        }
        case 370:
            if (!hostIsLineWeight(rb.resval.rint)) return filer->setError(Acad::eOutOfRange);
            m_lineWeight = static_cast<AcDb::LineWeight>(rb.resval.rint);
            break;
        case 48: m_linetypeScale = rb.resval.rreal; break;
        case 60:
            if (!hostIsVisibility(rb.resval.rint)) return filer->setError(Acad::eOutOfRange);
            m_visibility = static_cast<AcDb::Visibility>(rb.resval.rint);
            break;
        case 420: m_trueColor = rb.resval.rlong & 0xFFFFFF; break;
        case 67: case 410: case 347: case 390: case 430: case 440: case 284: case 92: case 160: case 310: break;
        // A handle among the common groups is passed over as at the record's start: the
        // writer puts it first, and what the record holds must read the same from there.
        case AcDb::kDxfHandle: case 105: break;
        case AcDb::kDxfSubclass:
            // Some writers put the common groups before the marker rather than after it.
            if (rb.resval.rstring && std::wstring_view(rb.resval.rstring) == L"AcDbEntity") break;
            filer->pushBackItem();
            return filer->filerStatus();
        default:
            filer->pushBackItem();
            return filer->filerStatus();
        }
    }
    return filer->filerStatus();
}

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
    entity = nullptr;
    AcDbObject* obj = nullptr;
    Acad::ErrorStatus es = acdbOpenAcDbObject(obj, id, mode, openErased);
    if (es != Acad::eOk) return es;
    entity = AcDbEntity::cast(obj);
    if (!entity) {
        obj->close();
        return Acad::eNotAnEntity;
    }
    return Acad::eOk;
}
