// Block table records: appending entities, iteration, origin and filing.
#include "db/tables/block_table_record.h"

#include <algorithm>
#include <string_view>
#include <array>
#include <set>

#include "db/db_database.h"
#include "db/db_stub.h"
#include "db/db_entity.h"
#include "db/file_values.h"
#include "db/filers/dwg_filer.h"
#include "db/filers/dxf_filer.h"
#include "db/undo/appended_tail_state.h"
#include "rx/rx_class.h"
#include "win/case_fold.h"

// Keeps a block's entities as an ordered list of ids, which is at once ownership, draw order and
// iteration order. Appending puts an entity in the database and then its id at the end of the
// list; the undo hooks cut that tail off or append it again. The DWG methods file the whole list,
// while the DXF methods carry only the record's own properties. Iterators walk a copy of the list
// taken when they are made.
ACRX_DXF_DEFINE_MEMBERS(AcDbBlockTableRecord, AcDbSymbolTableRecord, 0, 0, 0, BLOCK_RECORD, AcDb)
ACRX_HOST_CLASS_REGISTRATION(AcDbBlockTableRecord)

AcDbBlockTableRecord::AcDbBlockTableRecord() = default;
AcDbBlockTableRecord::~AcDbBlockTableRecord() = default;

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* entity) {
    AcDbObjectId id;
    return appendAcDbEntity(id, entity);
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity) {
    id.setNull();
    if (!entity) return Acad::eNullEntityPointer;
    AcDbDatabase* db = database();
    if (!db) return Acad::eMustFirstAddBlockToDb;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    // An entity that already has an id is refused, so an append cannot list it a second time or
    // take it from another owner.
    if (entity->objectId().isValid()) return Acad::eAlreadyInDb;
    // A layer id from another database would point out of this drawing, so it is treated like a
    // missing layer.
    if (entity->layerId().isNull() || entity->layerId().database() != db) {
        // Properties given by name before the entity had a database are kept by name.
        entity->setDatabaseDefaults(db);
    }
    // Takes the length before the new id goes in: that is the length hostTruncateAppended has to
    // cut back to. It must therefore stay ahead of push_back.
    assertAppendEnabled(m_entities.size());
    Acad::ErrorStatus es = db->addAcDbObject(id, entity);
    // The list is still untouched here, so it never names an entity the database refused.
    if (es != Acad::eOk) return es;
    entity->hostSetOwnerId(objectId());
    m_entities.push_back(id);
    return Acad::eOk;
}

// The ids serve as a set: their own order does not matter, and ids that are not in this block have
// no effect. With entities A B C D and ids D B, toFront gives A C B D, otherwise B D A C.
void AcDbBlockTableRecord::hostMoveInDrawOrder(const std::vector<AcDbObjectId>& ids, bool toFront) {
    assertWriteEnabled();
    const std::set<AcDbObjectId> moved(ids.begin(), ids.end());
    const auto stays = [&](const AcDbObjectId& id) { return moved.count(id) == 0; };
    if (toFront) std::stable_partition(m_entities.begin(), m_entities.end(), stays);
    else std::stable_partition(m_entities.begin(), m_entities.end(), [&](const AcDbObjectId& id) { return !stays(id); });
}

void AcDbBlockTableRecord::hostTruncateAppended(size_t length) {
    // Only ever shortens the list; a length at or beyond the end changes nothing.
    if (length < m_entities.size()) m_entities.resize(length);
}

namespace {

// How an undo of the appends appends each item again.
void appendEntity(AcDbObject* owner, const AcDbObjectId& id) {
    // The cast is unchecked. It holds because this function is handed out only by the two methods
    // below, for a block table record's own list.
    static_cast<AcDbBlockTableRecord*>(owner)->hostAppendEntityId(id);
}

}  // namespace

std::shared_ptr<AcDbFiledState> AcDbBlockTableRecord::hostFileAppendedTail(size_t length) const {
    return std::make_shared<AcDbAppendedTailState>(m_entities, length, appendEntity);
}

AcDbFoundReader AcDbBlockTableRecord::hostNoteAppendedTail(size_t length, AcDbFoundBytes& found) const {
    AcDbAppendedTailState::Note(m_entities, length, found);
    return &AcDbAppendedTailState::ReadAppendedBy<appendEntity>;
}

Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning,
                                                    bool skipDeleted) const {
    // The caller owns the iterator and deletes it.
    iterator = new AcDbBlockTableRecordIterator(this, atBeginning, skipDeleted);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::setOrigin(const AcGePoint3d& origin) {
    assertWriteEnabled();
    m_origin = origin;
    return Acad::eOk;
}

bool AcDbBlockTableRecord::isAnonymous() const {
    const ACHAR* n = hostName();
    // Layout names begin with an asterisk too, so they are taken out: "*U5" is anonymous,
    // "*Model_Space" is not.
    return n[0] == L'*' && !isLayout();
}

bool AcDbBlockTableRecord::isLayout() const {
    std::wstring n = hostName();
    // Model space must match in full, paper space by its first 12 characters, so "*Paper_Space0"
    // is a layout as well. Letter case is ignored in both.
    return winEqualNoCase(n, L"*Model_Space") || winEqualNoCase(n.substr(0, 12), L"*Paper_Space");
}

bool AcDbBlockTableRecord::hasAttributeDefinitions() const {
    AcRxClass* attdef = acrxFindClass(L"AcDbAttributeDefinition");
    if (!attdef) return false;
    // The record's own entries live as long as its drawing: asked directly.
    for (const AcDbObjectId& id : m_entities) {
        // Erased entities do not count, and entities that are not resident are passed over rather
        // than loaded.
        if (!id.stub() || id.stub()->isErased() || !id.stub()->object()) continue;
        if (id.stub()->object()->isKindOf(attdef)) return true;
    }
    return false;
}

Acad::ErrorStatus AcDbBlockTableRecord::comments(ACHAR*& text) const {
    text = acdbNewText(m_comments.c_str());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::setComments(const ACHAR* text) {
    assertWriteEnabled();
    m_comments = text ? text : L"";
    return Acad::eOk;
}

// Worked out anew from the name and the entities at each call, nothing is stored: "*U3" with an
// attribute definition gives 1 + 2 = 3.
Adesk::Int16 AcDbBlockTableRecord::dxfFlags() const {
    Adesk::Int16 flags = 0;
    if (isAnonymous()) flags |= 1;
    if (hasAttributeDefinitions()) flags |= 2;
    return flags;
}

// dwgInFields reads these values back in the same order, with the entity count ahead of the ids; a
// change here needs the same change there.
Acad::ErrorStatus AcDbBlockTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbSymbolTableRecord::dwgOutFields(filer);
    filer->writePoint3d(m_origin);
    filer->writeString(m_comments.c_str());
    filer->writeInt32(static_cast<Adesk::Int32>(m_entities.size()));
    for (const AcDbObjectId& id : m_entities) filer->writeHardOwnershipId(id);
    filer->writeHardPointerId(m_layoutId);
    return filer->filerStatus();
}

namespace {
// A vertex, an attribute or a SEQEND: entities that their owner lists (writers put them
// after it), never a block.
bool isPartOfAnEntity(const AcDbObjectId& id) {
    // Looked up once, at the first call. A class not found then stays null and is passed over
    // below.
    static const AcRxClass* const parts[] = {acrxFindClass(L"AcDbVertex"), acrxFindClass(L"AcDbAttribute"),
                                             acrxFindClass(L"AcDbSequenceEnd")};
    const AcDbObject* object = id.isNull() ? nullptr : id.stub()->object();
    if (!object) return false;
    for (const AcRxClass* part : parts)
        if (part && object->isKindOf(part)) return true;
    return false;
}
}  // namespace

Acad::ErrorStatus AcDbBlockTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbSymbolTableRecord::dwgInFields(filer);
    filer->readPoint3d(&m_origin);
    dwgReadText(filer, m_comments);
    Adesk::Int32 n = 0;
    if (filer->readInt32(&n) != Acad::eOk) return filer->filerStatus();
    // The count is the file's: checked against the values left before room is made for it.
    if (!hostCountFits(filer, n, 1)) return Acad::eFilerError;
    // Collected apart from m_entities, so that a list that breaks off or holds a wrong object
    // leaves the present entities in place.
    std::vector<AcDbObjectId> ids;
    ids.reserve(static_cast<size_t>(n));
    // A block's entities are mostly of a few classes: the last few classes found fit are
    // kept, so that each class is looked at once.
    std::array<const AcRxClass*, 8> accepted{};
    size_t acceptedCount = 0;
    for (Adesk::Int32 i = 0; i < n; ++i) {
        AcDbHardOwnershipId id;
        if (filer->readHardOwnershipId(&id) != Acad::eOk) return filer->filerStatus();
        // Null ids are dropped, so the list can end up shorter than the count in the file.
        if (id.isNull()) continue;
        // A block of a drawing file holds entities only, and none that is a part of another
        // (the file is damaged otherwise).
        if (filer->filerType() == AcDb::kFileFiler) {
            const AcDbObject* object = id.stub()->object();
            if (!object) return Acad::eWrongObjectType;
            // This is the exact class, so a class derived from an accepted one is still checked by
            // itself.
            const AcRxClass* cls = object->isA();
            if (std::find(accepted.begin(), accepted.end(), cls) == accepted.end()) {
                if (!hostIdIsNullOr<AcDbEntity>(id) || isPartOfAnEntity(id)) return Acad::eWrongObjectType;
                // The slots are used in turn: the ninth class found fit overwrites the first. A
                // class pushed out is merely checked again when it next turns up.
                accepted[acceptedCount++ % accepted.size()] = cls;
            }
        }
        ids.push_back(id);
    }
    m_entities = std::move(ids);
    AcDbHardPointerId layout;
    if (filer->readHardPointerId(&layout) != Acad::eOk) return filer->filerStatus();
    m_layoutId = layout;
    return filer->filerStatus();
}

// The BLOCK_RECORD entry of the tables section; the block's origin and entities are
// written in the BLOCKS section by the file writer.
Acad::ErrorStatus AcDbBlockTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbSymbolTableRecord::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbBlockTableRecord");
    filer->writeString(AcDb::kDxfSymbolTableName, hostName());
    // An entity list gets the flags and the origin. A file's table entry gets the layout reference
    // instead, with a plain 0 in group 70.
    if (filer->isEntityList()) {
        filer->writeInt16(AcDb::kDxfInt16, dxfFlags());
        filer->writePoint3d(AcDb::kDxfXCoord, m_origin);
    } else {
        filer->writeObjectId(static_cast<AcDb::DxfCode>(340), m_layoutId);
        filer->writeInt16(static_cast<AcDb::DxfCode>(70), 0);
        filer->writeInt16(static_cast<AcDb::DxfCode>(280), 1);
        filer->writeInt16(static_cast<AcDb::DxfCode>(281), 0);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    filer->atSubclassData(L"AcDbBlockTableRecord");
    resbuf rb;
    while (!filer->atEndOfObject() && filer->readItem(&rb) == Acad::eOk) {
        // Only group 2 is passed on, so a group 70 in the input has no effect: dxfFlags derives
        // the flags.
        if (rb.restype == 2) dxfInNameOrFlags(rb);
        else if (rb.restype == 10) m_origin.set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
        else if (rb.restype == 4) m_comments = rb.resval.rstring ? rb.resval.rstring : L"";
        else if (rb.restype == 340 && !filer->isEntityList()) m_layoutId = AcDbObjectId().setFromOldId(rb.resval.rlname[0]);
    }
    return filer->filerStatus();
}

// ---- iterator ----

AcDbBlockTableRecordIterator::AcDbBlockTableRecordIterator(const AcDbBlockTableRecord* record, bool atBeginning,
                                                           bool skipDeleted)
    : m_record(record), m_cursor(record->hostEntityIds()) {
    // The cursor has to be started even for a walk from the beginning, since the first entity may
    // be an erased one to pass over.
    start(atBeginning, skipDeleted);
}

void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted) { m_cursor.start(atBeginning, skipDeleted); }

bool AcDbBlockTableRecordIterator::done() const { return m_cursor.done(); }

// skipDeleted holds for this step, whatever start was given. An erased entity is passed over in
// the direction of the step.
void AcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted) { m_cursor.step(forward, skipDeleted); }

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& id) const { return m_cursor.current(id); }

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                                                          bool openErasedEntity) const {
    // Cleared first, so the caller gets null when the walk is done. An iterator that stops at
    // erased entities needs openErasedEntity to open them.
    entity = nullptr;
    AcDbObjectId id;
    Acad::ErrorStatus es = getEntityId(id);
    if (es != Acad::eOk) return es;
    return acdbOpenObject(entity, id, mode, openErasedEntity);
}

// Looks in the snapshot, so an entity appended after the iterator was made gives eInvalidInput and
// the position stays. An erased entity can be sought, as nothing is passed over here.
Acad::ErrorStatus AcDbBlockTableRecordIterator::seek(AcDbObjectId id) { return m_cursor.seek(id); }
