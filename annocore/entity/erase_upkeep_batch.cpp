// The erase upkeep of one ERASE command, run when it ends (see erase_upkeep_batch.h).
#include "annocore/entity/erase_upkeep_batch.h"

#include <cwchar>
#include <unordered_set>
#include <vector>

#include "annocore/entity/annotation_index.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/entity/erase_upkeep.h"
#include "annocore/entity/erase_upkeep_at_once.h"
#include "annocore/entity/locked_class_layers.h"
#include "annocore/entity/upkeep_symbols.h"
#include "ed/editor_reactor.h"
#include "shared/draftlib/sysvar_access.h"

namespace {

struct EraseBatch {
    int depth = 0;           // ERASE commands running (one, unless one runs inside another)
    bool replaying = false;  // the upkeep runs at once while the batch is worked off
    bool settling = false;   // the upkeep of the whole batch is being made: erases need none
    AcDbDatabase* database = nullptr;
    uint64_t logStart = 0;  // the change log's end when the command started
    std::vector<AcDbObjectId> noted;  // balloons and rows erased, in erase order
};

EraseBatch& Batch() {
    static EraseBatch batch;
    return batch;
}

bool IsBalloonOrRow(const CZRVDimEntity& entity) {
    const CString kind = entity.GetKindName();
    return kind.CompareNoCase(kDoRevKind) == 0 || kind.CompareNoCase(kTableRowKind) == 0;
}

// True when no balloon or row of model space is left and every id the noted ones link to
// is null or erased: then no upkeep of theirs could change an entity that stays.
bool NothingLeftToKeepInStep(const std::vector<AcDbObjectId>& noted) {
    bool left = false;
    EachIndexedAnnotation([&](const AnnotationFacts&) { left = true; }, [&](CZRVDimEntity*) { left = true; });
    if (left) return false;
    for (const AcDbObjectId& id : noted) {
        CZRVDimEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead, true) != Acad::eOk) continue;
        const AcDbObjectIdArray links = entity->GetDoRevLinkIds();
        entity->close();
        for (int i = 0; i < links.length(); ++i)
            if (!links[i].isNull() && !links[i].isErased()) return false;
    }
    return true;
}

// The symbols as the upkeep of each erase would leave them: the first row's upkeep takes
// back the row switch, each balloon's (while the balloon switch is off) notes the time.
void SetSymbolsAsErasesWould(const std::vector<AcDbObjectId>& noted) {
    bool balloon = false, row = false;
    for (const AcDbObjectId& id : noted) {
        CZRVDimEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead, true) != Acad::eOk) continue;
        const CString kind = entity->GetKindName();
        entity->close();
        if (kind.CompareNoCase(kDoRevKind) == 0) balloon = true;
        else row = true;
    }
    if (row && UpkeepSymbolHoldsOne(kNoUpdateTableRowSymbol)) SetUpkeepSymbolInteger(kNoUpdateTableRowSymbol, 0);
    if (balloon && !UpkeepSymbolHoldsOne(kNoUpdateDoRevSymbol)) {
        double date = 0.0;
        GetSysVarReal(L"DATE", date);
        SetUpkeepSymbolReal(kLastDelDoRevSymbol, date);
    }
}

// The objects the command erased, in its order: from the database's change log, so that
// drawing frames and other objects erased with the annotations keep their place; the
// noted annotations alone when the log no longer reaches back.
std::vector<AcDbObjectId> ErasedByCommand(const EraseBatch& batch, const std::vector<AcDbObjectId>& noted) {
    std::vector<AcDbObjectId> changed;
    if (!batch.database || !batch.database->hostChangesSince(batch.logStart, changed)) return noted;
    std::vector<AcDbObjectId> erased;
    std::unordered_set<AcDbObjectId> seen;
    for (const AcDbObjectId& id : changed)
        if (!id.isNull() && id.isErased() && seen.insert(id).second) erased.push_back(id);
    for (const AcDbObjectId& id : noted)
        if (seen.insert(id).second) erased.push_back(id);
    return erased;
}

// Puts the erased objects back.
void PutBack(const std::vector<AcDbObjectId>& ids) {
    for (const AcDbObjectId& id : ids) {
        AcDbObject* object = nullptr;
        if (acdbOpenObject(object, id, AcDb::kForWrite, true) != Acad::eOk) continue;
        if (object->isErased()) object->erase(false);
        object->close();
    }
}

// The upkeep renumbers and restacks the balloons and rows of the noted ones' classes in
// their frames (a switch set leaves that kind's upkeep out). When one of those stands on
// a locked layer the upkeep could not follow through, so the erase is refused: the layer
// is named and true answered.
bool RefusedForLockedLayer(const std::vector<AcDbObjectId>& noted) {
    std::vector<RenumberScope> scopes;
    for (const AcDbObjectId& id : noted) {
        CZRVDimEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead, true) != Acad::eOk) continue;
        AddEraseUpkeepScope(*entity, scopes);
        entity->close();
    }
    return RefusedForLockedLayer(scopes);
}

// Puts the objects back, then erases them again one at a time in order; one that an
// earlier one's upkeep erased meanwhile is passed over, as the command would have.
void EraseAgainInOrder(const std::vector<AcDbObjectId>& ids) {
    PutBack(ids);
    for (const AcDbObjectId& id : ids) {
        AcDbObject* object = nullptr;
        if (acdbOpenObject(object, id, AcDb::kForWrite) != Acad::eOk) continue;
        object->erase();
        object->close();
    }
}

void WorkOff(EraseBatch& batch) {
    std::vector<AcDbObjectId> noted;
    noted.swap(batch.noted);
    if (noted.empty()) return;
    if (NothingLeftToKeepInStep(noted)) {
        SetSymbolsAsErasesWould(noted);
        return;
    }
    const std::vector<AcDbObjectId> erased = ErasedByCommand(batch, noted);
    if (RefusedForLockedLayer(noted)) {
        PutBack(erased);
        return;
    }
    // The check is made for every erase the upkeep makes from here on.
    const LockedLayersChecked checked;
    batch.settling = true;
    // One balloon's upkeep alone costs less than reading what the upkeep at once reads.
    const bool settled = noted.size() > 1 && RunBalloonUpkeepAtOnce(noted, erased);
    batch.settling = false;
    if (settled) return;
    batch.replaying = true;
    EraseAgainInOrder(erased);
    batch.replaying = false;
}

bool IsErase(const ACHAR* name) { return name && std::wcscmp(name, L"ERASE") == 0; }

class EraseCommandReactor : public AcEditorReactor {
public:
    void commandWillStart(const ACHAR* name) override {
        if (!IsErase(name)) return;
        EraseBatch& batch = Batch();
        if (batch.depth++ > 0) return;
        batch.database = acdbHostApplicationServices()->workingDatabase();
        batch.logStart = batch.database ? batch.database->hostChangeLogEnd() : 0;
        batch.noted.clear();
    }
    void commandEnded(const ACHAR* name) override { End(name); }
    void commandCancelled(const ACHAR* name) override { End(name); }
    void commandFailed(const ACHAR* name) override { End(name); }

private:
    static void End(const ACHAR* name) {
        EraseBatch& batch = Batch();
        if (!IsErase(name) || batch.depth == 0 || --batch.depth > 0) return;
        WorkOff(batch);
        batch.database = nullptr;
    }
};

EraseCommandReactor*& Reactor() {
    static EraseCommandReactor* reactor = nullptr;
    return reactor;
}

}  // namespace

void AttachEraseUpkeepBatch() {
    if (Reactor() || !acedEditor) return;
    Reactor() = new EraseCommandReactor;
    acedEditor->addReactor(Reactor());
}

void DetachEraseUpkeepBatch() {
    if (!Reactor()) return;
    if (acedEditor) acedEditor->removeReactor(Reactor());
    delete Reactor();
    Reactor() = nullptr;
    Batch() = EraseBatch();
}

bool DeferEraseUpkeep(CZRVDimEntity& entity) {
    EraseBatch& batch = Batch();
    if (batch.settling) return true;
    if (batch.depth == 0 || batch.replaying || entity.database() != batch.database || !IsBalloonOrRow(entity))
        return false;
    batch.noted.push_back(entity.objectId());
    return true;
}
