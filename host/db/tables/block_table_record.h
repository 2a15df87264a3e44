// Block table records: model space, paper space, named blocks and anonymous blocks
// ("*U" given to the block table becomes "*U<n>"). A record owns its entities in the
// order they were appended; iterators pass over erased entities unless asked.
#pragma once

#include "db/db_entity.h"
#include "db/tables/id_snapshot_cursor.h"
#include "db/tables/symbol_table.h"
#include "ge/point3d.h"

class AcDbBlockTableRecordIterator;

class HOST_API AcDbBlockTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbBlockTableRecord);
    AcDbBlockTableRecord();
    ~AcDbBlockTableRecord() override;

    // The entity joins the record's database, owned by the record, and stays open for
    // write. An entity without a layer takes the database's current settings.
    Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity);
    Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity);
    Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;

    AcGePoint3d origin() const { return m_origin; }
    // The layout (a LAYOUT object) of a model or paper space record; null for others.
    AcDbObjectId getLayoutId() const { assertReadEnabled(); return m_layoutId; }
    Acad::ErrorStatus setLayoutId(const AcDbObjectId& id) {
        assertWriteEnabled();
        m_layoutId = id;
        return Acad::eOk;
    }
    Acad::ErrorStatus setOrigin(const AcGePoint3d& origin);
    bool isAnonymous() const;
    bool isLayout() const;
    bool hasAttributeDefinitions() const;
    bool isFromExternalReference() const { return false; }
    Acad::ErrorStatus comments(ACHAR*& text) const;
    Acad::ErrorStatus setComments(const ACHAR* text);

    // Host side.
    const std::vector<AcDbObjectId>& hostEntityIds() const { return m_entities; }
    // Takes an entity that is already resident (clones, file reading).
    void hostAppendEntityId(AcDbObjectId id) { m_entities.push_back(id); }
    void hostTruncateAppended(size_t length) override;
    std::shared_ptr<AcDbFiledState> hostFileAppendedTail(size_t length) const override;
    AcDbFoundReader hostNoteAppendedTail(size_t length, AcDbFoundBytes& found) const override;
    // The draw order is the entity order: moves the entities given (keeping their order
    // among themselves) to the end, drawn last (toFront), or to the start, drawn first.
    void hostMoveInDrawOrder(const std::vector<AcDbObjectId>& ids, bool toFront);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    Adesk::Int16 dxfFlags() const override;

private:
    std::vector<AcDbObjectId> m_entities;
    AcGePoint3d m_origin;
    std::wstring m_comments;
    AcDbObjectId m_layoutId;
};

class HOST_API AcDbBlockTableRecordIterator {
public:
    AcDbBlockTableRecordIterator(const AcDbBlockTableRecord* record, bool atBeginning, bool skipDeleted);
    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    Acad::ErrorStatus getEntityId(AcDbObjectId& id) const;
    Acad::ErrorStatus getEntity(AcDbEntity*& entity, AcDb::OpenMode mode = AcDb::kForRead,
                                bool openErasedEntity = false) const;
    Acad::ErrorStatus seek(AcDbObjectId id);
    Acad::ErrorStatus seek(const AcDbEntity* entity) { return seek(entity ? entity->objectId() : AcDbObjectId()); }
    const AcDbBlockTableRecord* blockTableRecord() const { return m_record; }

private:
    const AcDbBlockTableRecord* m_record;
    IdSnapshotCursor m_cursor;  // over the entities as they were at creation
};
