// acdbEntMake and acdbEntMakeX: new entities from lists, block definitions made with
// BLOCK ... ENDBLK and complex entities (POLYLINE with VERTEXes, INSERT with ATTRIBs)
// ended by SEQEND.
#include <map>
#include <memory>
#include <vector>

#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/db_stub.h"
#include "db/entlist/entity_lists.h"
#include "db/entlist/list_support.h"
#include "db/tables/symbol_tables.h"
#include "ads/prompts.h"
#include "db/xdata.h"
#include "ed/document.h"
#include "rx/rx_class.h"
#include "win/case_fold.h"

namespace {

// Turns group lists into database objects, keeping one EntMakeState per database because a block
// or complex entity takes several calls. acdbEntMakeX picks its path by the list's type: BLOCK,
// ENDBLK and SEQEND work on the collected state, while other types are built by objectFromList and
// then collected, added to the database or refused. Collected entities are outside the database
// and belong to the state until ENDBLK or SEQEND passes them on; a complex entity finished inside
// a block moves to the block's list. The name of an anonymous block goes out through the pending
// input, which is kept per document.
struct Made {
    AcDbEntity* main = nullptr;
    std::vector<AcDbEntity*> subs;
};

// What a sequence of acdbEntMake calls on one database has collected so far.
struct EntMakeState {
    bool inBlock = false;
    std::wstring blockName;
    AcGePoint3d base;
    std::vector<Made> blockEntities;
    bool hasComplex = false;
    Made complex;
    bool complexInPaper = false;

    // With nothing collected, the deletes meet a null pointer and an empty list and do nothing, so
    // hostForgetEntMakeState can call this without asking hasComplex.
    void dropComplex() {
        delete complex.main;
        for (AcDbEntity* e : complex.subs) delete e;
        complex = Made();
        hasComplex = false;
    }
    void dropBlock() {
        for (Made& m : blockEntities) {
            delete m.main;
            for (AcDbEntity* e : m.subs) delete e;
        }
        blockEntities.clear();
        inBlock = false;
    }
};

std::map<AcDbDatabase*, EntMakeState>& states() {
    // Never destroyed: databases may go away while the program ends.
    static auto* all = new std::map<AcDbDatabase*, EntMakeState>();
    return *all;
}

EntMakeState& stateOf(AcDbDatabase* db) { return states()[db]; }

const resbuf* findGroup(const resbuf* list, int code) {
    for (const resbuf* rb = list; rb; rb = rb->rbnext) {
        // Extended data follows -3 and is out of bounds for this search, so a group there cannot
        // be taken for one of the entity's own.
        if (rb->restype == -3) break;
        if (rb->restype == code || (code == 0 && rb->restype == RTDXF0)) return rb;
    }
    return nullptr;
}

std::wstring typeOf(const resbuf* list) {
    const resbuf* t = findGroup(list, 0);
    return t && t->resval.rstring ? t->resval.rstring : L"";
}

// The class of a list's type. POLYLINE and VERTEX name several classes each: the flags
// (group 70) choose.
AcRxClass* classForList(const resbuf* list) {
    std::wstring type = typeOf(list);
    const resbuf* flags = findGroup(list, 70);
    // A missing group 70 counts as 0, which makes a POLYLINE a 2D one; 9 (8 + 1) has bit 8 and
    // gives AcDb3dPolyline.
    int f = flags ? flags->resval.rint : 0;
    if (winEqualNoCase(type, L"POLYLINE") || winEqualNoCase(type, L"VERTEX"))
        return oldPolylineClassFor(winEqualNoCase(type, L"VERTEX"), f);
    if (winEqualNoCase(type, L"DIMENSION")) return dimensionClassForFlags(f);
    if (winEqualNoCase(type, L"INSERT")) {
        bool marker = false;
        for (const resbuf* rb = list; rb && rb->restype != -3; rb = rb->rbnext) {
            marker = marker || (rb->restype == 100 && rb->resval.rstring && std::wstring(rb->resval.rstring) == L"AcDbMInsertBlock");
        }
        const resbuf* rows = findGroup(list, 71);
        // For INSERT, group 70 is the column count, not a set of flags: (70 . 3) alone is enough
        // for AcDbMInsertBlock, while a list without 70, 71 and the marker gives a plain
        // AcDbBlockReference.
        return insertClassFor(marker, f, rows ? rows->resval.rint : 1);
    }
    return classForDxfName(type);
}

// Makes the object of the list's type and reads the list into it.
AcDbObject* objectFromList(const resbuf* list, AcDbDatabase* db, Acad::ErrorStatus& es) {
    es = Acad::eInvalidInput;
    AcRxClass* cls = classForList(list);
    if (!cls) return nullptr;
    AcRxObject* made = cls->create();
    auto* object = AcDbObject::cast(made);
    if (!object) {
        delete made;
        return nullptr;
    }
    // Defaults go in before the list is read, so that the list's own values win.
    if (auto* entity = AcDbEntity::cast(object)) entity->setDatabaseDefaults(db);
    DxfGroupFiler filer(db, true);
    const resbuf* xdata = loadListGroups(list, object, filer);
    es = object->dxfInFields(&filer);
    if (es == Acad::eOk && xdata) {
        // Extended data is attached only to an object that has read its groups, and after its
        // applications were checked. A failure in either step deletes the object, so the caller
        // gets a fully read one or null.
        es = xdataCheckApps(xdata, db);
        if (es == Acad::eOk) es = object->setXData(xdata);
    }
    if (es != Acad::eOk) {
        delete object;
        return nullptr;
    }
    return object;
}

// Appends made (and its sub-entities) to the block table record; returns the main id.
AcDbObjectId appendTo(AcDbObjectId spaceId, Made& made) {
    AcDbBlockTableRecord* space = nullptr;
    // A null id from here or from the append below means made was not changed and the caller still
    // holds its entities.
    if (acdbOpenObject(space, spaceId, AcDb::kForWrite) != Acad::eOk) return AcDbObjectId();
    AcDbObjectId id;
    if (space->appendAcDbEntity(id, made.main) != Acad::eOk) {
        space->close();
        return AcDbObjectId();
    }
    for (AcDbEntity* sub : made.subs) {
        if (made.main->hostAppendSubentity(sub) == Acad::eOk) {
            // A sub-entity with a valid id belongs to the database now and is closed, not deleted;
            // a refused one is deleted below without stopping the others.
            if (sub->objectId().isValid()) sub->close();
        } else {
            delete sub;
        }
    }
    made.main->close();
    space->close();
    made = Made();
    return id;
}

AcDbObjectId spaceFor(AcDbDatabase* db, const resbuf* list) {
    const resbuf* paper = findGroup(list, 67);
    // (67 . 1) forces paper space; (67 . 0) means the same as no group at all, the current space,
    // which may itself be paper space.
    if (paper && paper->resval.rint == 1) return db->paperSpaceId();
    return db->currentSpaceId();
}

int endBlock(AcDbDatabase* db, EntMakeState& state, ads_name result) {
    bool anonymous = !state.blockName.empty() && state.blockName[0] == L'*';
    AcDbBlockTable* table = nullptr;
    if (db->getBlockTable(table, AcDb::kForWrite) != Acad::eOk) {
        state.dropBlock();
        return RTERROR;
    }
    AcDbObjectId blockId;
    AcDbBlockTableRecord* record = nullptr;
    if (!anonymous && table->getAt(state.blockName.c_str(), record, AcDb::kForWrite) == Acad::eOk) {
        // A named block made again is redefined: its old entities go.
        for (const AcDbObjectId& id : record->hostEntityIds()) {
            AcDbEntity* old = nullptr;
            if (acdbOpenAcDbEntity(old, id, AcDb::kForWrite) == Acad::eOk) {
                old->erase();
                old->close();
            }
        }
        // Keeping the record keeps its object id, so whatever refers to the block by id now gets
        // the new contents.
        record->setOrigin(state.base);
        blockId = record->objectId();
    } else {
        record = new AcDbBlockTableRecord();
        record->setName(anonymous ? L"*U" : state.blockName.c_str());
        record->setOrigin(state.base);
        if (table->add(blockId, record) != Acad::eOk) {
            delete record;
            table->close();
            state.dropBlock();
            return RTERROR;
        }
    }
    // Taken from the record, since for an anonymous block it need not be the name that was set,
    // and copied while the record is still open.
    std::wstring name = record->hostName();
    record->close();
    table->close();
    // appendTo opens the record for write itself, so the record had to be closed first.
    for (Made& made : state.blockEntities) appendTo(blockId, made);
    state.blockEntities.clear();
    state.inBlock = false;
    if (result) nameFromId(blockId, result);
    if (anonymous) {
        acdbSetPendingInput(name);
        return RTKWORD;
    }
    return RTNORM;
}

// A table record (LAYER, STYLE, LTYPE ...) joins its own table under its name; a name the
// table already holds, or an empty one, is refused.
int addTableRecord(AcDbDatabase* db, const std::wstring& type, AcDbSymbolTableRecord* record, ads_name result) {
    // Deletes the record on every refusal below; once the table has taken it, release gives up
    // ownership and the record is just closed.
    std::unique_ptr<AcDbSymbolTableRecord> owned(record);
    const ACHAR* name = nullptr;
    if (record->getName(name) != Acad::eOk || !name || !*name) return RTERROR;
    AcDbSymbolTable* table = nullptr;
    if (acdbOpenObject(table, db->hostTableIdOf(type.c_str()), AcDb::kForWrite) != Acad::eOk) return RTERROR;
    AcDbObjectId id;
    const bool added = !table->has(name) && table->add(id, record) == Acad::eOk;
    table->close();
    if (!added) return RTERROR;
    owned.release()->close();
    if (result) nameFromId(id, result);
    return RTNORM;
}

}  // namespace

int acdbEntMakeX(const resbuf* list, ads_name result) {
    if (result) {
        result[0] = 0;
        result[1] = 0;
    }
    AcDbDatabase* db = listDatabase();
    if (!db || !list) return RTERROR;
    EntMakeState& state = stateOf(db);
    std::wstring type = typeOf(list);
    if (type.empty()) return RTERROR;

    if (winEqualNoCase(type, L"BLOCK")) {
        const resbuf* name = findGroup(list, 2);
        if (state.inBlock || state.hasComplex || !name || !name->resval.rstring || !*name->resval.rstring) return RTERROR;
        state.inBlock = true;
        state.blockName = name->resval.rstring;
        const resbuf* base = findGroup(list, 10);
        state.base = base ? AcGePoint3d(base->resval.rpoint[0], base->resval.rpoint[1], base->resval.rpoint[2])
                          : AcGePoint3d();
        return RTNORM;
    }
    if (winEqualNoCase(type, L"ENDBLK")) {
        // An open POLYLINE or INSERT needs its SEQEND first; the block stays open, so ENDBLK can
        // follow later.
        if (!state.inBlock || state.hasComplex) return RTERROR;
        return endBlock(db, state, result);
    }
    if (winEqualNoCase(type, L"SEQEND")) {
        if (!state.hasComplex) return RTERROR;
        // Taken out of the state before the append, so the state is free for the next sequence
        // whether or not the append succeeds.
        Made made = state.complex;
        state.complex = Made();
        state.hasComplex = false;
        if (state.inBlock) {
            // The entity has no id before ENDBLK, so the result name stays nil despite RTNORM.
            state.blockEntities.push_back(made);
            return RTNORM;
        }
        AcDbObjectId id = appendTo(state.complexInPaper ? db->paperSpaceId() : db->currentSpaceId(), made);
        if (id.isNull()) return RTERROR;
        if (result) nameFromId(id, result);
        return RTNORM;
    }

    Acad::ErrorStatus es;
    AcDbObject* object = objectFromList(list, db, es);
    if (!object) {
        if (state.hasComplex) state.dropComplex();
        return RTERROR;
    }
    auto* entity = AcDbEntity::cast(object);
    if (auto* record = AcDbSymbolTableRecord::cast(object)) {
        if (state.inBlock || state.hasComplex) {
            delete record;
            return RTERROR;
        }
        return addTableRecord(db, type, record, result);
    }
    if (!entity) {
        // Objects that are not entities are made without an owner (entmakex only).
        if (!result || state.inBlock || state.hasComplex) {
            delete object;
            return RTERROR;
        }
        AcDbObjectId id;
        if (db->addAcDbObject(id, object) != Acad::eOk) {
            delete object;
            return RTERROR;
        }
        object->close();
        nameFromId(id, result);
        return RTNORM;
    }
    if (state.hasComplex) {
        bool isSub = winEqualNoCase(type, L"VERTEX") || winEqualNoCase(type, L"ATTRIB");
        if (!isSub) {
            delete entity;
            state.dropComplex();
            return RTERROR;
        }
        state.complex.subs.push_back(entity);
        return RTNORM;
    }
    // A VERTEX or ATTRIB belongs to the POLYLINE or INSERT before it: alone it is refused
    // (a drawing file could not hold it).
    if (winEqualNoCase(type, L"VERTEX") || winEqualNoCase(type, L"ATTRIB")) {
        delete entity;
        return RTERROR;
    }
    // POLYLINE always heads a sequence; an INSERT only with (66 . 1).
    bool takesSubentities = entity->hostTakesSubentities();
    const resbuf* follow = findGroup(list, 66);
    // An explicit 66 can withhold the role but not grant it: (66 . 0) turns it off even for a
    // POLYLINE, while (66 . 1) changes nothing for a type that takes no sub-entities.
    if (follow) takesSubentities = takesSubentities && follow->resval.rint == 1;
    else if (winEqualNoCase(type, L"INSERT")) takesSubentities = false;
    if (takesSubentities) {
        state.hasComplex = true;
        state.complex.main = entity;
        const resbuf* paper = findGroup(list, 67);
        // The space is fixed by the heading entity's list, as SEQEND's own list is not asked for
        // group 67.
        state.complexInPaper = paper && paper->resval.rint == 1;
        return RTNORM;
    }
    Made made;
    made.main = entity;
    if (state.inBlock) {
        state.blockEntities.push_back(made);
        return RTNORM;
    }
    AcDbObjectId id = appendTo(spaceFor(db, list), made);
    if (id.isNull()) {
        delete entity;
        return RTERROR;
    }
    if (result) nameFromId(id, result);
    return RTNORM;
}

void hostForgetEntMakeState(AcDbDatabase* db) {
    // Uses find, not stateOf, so that forgetting an unknown database does not add an entry for it.
    auto it = states().find(db);
    if (it == states().end()) return;
    // Erasing the map entry would free only the vectors, not the entities they point to, so those
    // go first.
    it->second.dropComplex();
    it->second.dropBlock();
    states().erase(it);
}

int acdbEntMake(const resbuf* list) {
    ads_name ignored;
    return acdbEntMakeX(list, ignored);
}

// ---- the text left for acedGetInput ----

namespace {
struct PendingInput {
    // Kept apart from the text so that an empty text can be pending too.
    bool has = false;
    std::wstring text;
};
}  // namespace

void acdbSetPendingInput(const std::wstring& text) {
    PendingInput& p = curDoc()->part<PendingInput>();
    p.has = true;
    p.text = text;
    hostSetLastInput(text);  // what acedGetInput answers next
}

bool acdbTakePendingInput(std::wstring& text) {
    PendingInput& p = curDoc()->part<PendingInput>();
    if (!p.has) return false;
    text = p.text;
    // The text is given out once; a second call returns false until something is set again.
    p.has = false;
    return true;
}

bool acdbHasPendingInput() { return curDoc()->part<PendingInput>().has; }
