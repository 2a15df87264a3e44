// The two delete commands.
#include "partlist/balloons/balloon_deletion.h"

#include "ads/print.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "annocore/entity/balloon_number_removal.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/frame_list_rule.h"
#include "annocore/entity/locked_class_layers.h"
#include "annocore/frame/array_texts.h"
#include "annocore/frame/selection_ids.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "db/entities/block_reference.h"
#include "db/entities/text.h"
#include "lispkit/command_environment_kit.h"
#include "mfc/win_styles.h"
#include "partlist/dialogs/balloon_delete_dialog.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/frame/upkeep_flags.h"
#include "partlist/model/table_row_record.h"

namespace {

// Two commands that take numbers out of balloons; both end in RemoveDoRevNumbers, which gets a
// balloon id and an item index counted from 0, or -1 for the whole balloon. The first command
// gathers a selection and asks its options once for all of it; the second loops over single picks
// and works out the item from the nearest drawn text or from the picked row. In both, locked
// layers are checked before anything is removed. The balloon upkeep flag is shared state: it is
// off during removals and on again after them.
constexpr const wchar_t* kBalloonKind = L"_ZRV_REG_DOREV";
constexpr const wchar_t* kRowKind = L"_ZRV_REG_TABLEROW";

// The number texts of a detail: the text before the first "|" of each item holding one.
void CollectNumbers(const CString& detail, CStringArray& numbers) {
    // A detail of {3|0||||}{5|0||||} gives the texts 3 and 5, in item order, so a position in the
    // list can serve as the item index.
    CStringArray items;
    SplitBraceFields(detail, items);
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        const int bar = items[i].Find(L'|');
        if (bar >= 0) numbers.Add(items[i].Left(bar));
    }
}

// Removes numbers of a balloon with the balloon upkeep switched off.
void RemoveNumbers(AcDbObjectId balloon, int index, int deleteSame, int renumber) {
    // The flag goes back to 1 whatever it was before, so this helper must not be called inside a
    // longer stretch that needs the upkeep off.
    SetBalloonUpdateFlag(0);
    RemoveDoRevNumbers(balloon, index, deleteSame, renumber);
    SetBalloonUpdateFlag(1);
}

}  // namespace

// Works in three stages: collect the balloons, ask and check, then remove. Every early return
// comes before the first change to the drawing.
int ZrvVHSCXH() {
    PartlistResourceScope resources;
    acutPrintf(L"\n请选择要删除的序号标注:");
    resbuf* filter = acutBuildList(1, kBalloonKind, 0);
    AcDbObjectIdArray selected, balloons;
    const int status = SelectIds(nullptr, filter, selected);
    // Released before the status is looked at, so a cancelled selection frees the filter too.
    acutRelRb(filter);
    if (status != RTNORM) return status;
    CString detail;
    for (int i = 0; i < selected.length(); ++i) {
        CZRVDimEntity* entity = nullptr;
        if (acdbOpenObject(entity, selected[i], AcDb::kForRead) != Acad::eOk) continue;
        if (IsAnnotationKind(entity, kBalloonKind)) {
            balloons.append(selected[i]);
            PropertyValueRecord record;
            // Only the first balloon's detail is kept. It is used for the number list when no
            // second balloon follows, and ignored otherwise.
            if (balloons.length() == 1 && entity->FindProperty(L"sDoRevDetail", record)) detail = record.textValue;
        }
        entity->close();
    }
    if (balloons.isEmpty()) return RTNONE;

    CDLGDoRevDelOption dialog;
    if (balloons.length() == 1) {
        CStringArray numbers;
        CollectNumbers(detail, numbers);
        if (numbers.GetSize() > 0) dialog.SetNumberList(numbers);
    } else {
        dialog.m_severalBalloons = 1;
    }
    if (dialog.DoModal() != IDOK) return RTNONE;
    // Asked once for all balloons together, so one locked layer refuses the whole command instead
    // of leaving it half done.
    if (RefusedForLockedLayer(ScopesOfBalloons(balloons))) return RTNONE;

    BeginLispCommand();
    const int chosen = dialog.m_chosen;
    // The flag stays off across the whole loop, which is why RemoveDoRevNumbers is called directly
    // below: RemoveNumbers would switch it on again after the first balloon.
    SetBalloonUpdateFlag(0);
    for (int i = 0; i < balloons.length(); ++i) {
        CZRVDimEntity* entity = nullptr;
        // Opened anew on each pass, because removing one balloon can also delete or renumber
        // others; an id that no longer opens is skipped.
        if (acdbOpenObject(entity, balloons[i], AcDb::kForRead) != Acad::eOk) continue;
        const bool balloon = IsAnnotationKind(entity, kBalloonKind);
        PropertyValueRecord count;
        const int items = entity->FindProperty(L"iDoRevNums", count) ? count.shortValue : 1;
        // Closed before the removal, which works from the id: an object still open for reading
        // cannot be opened for writing.
        entity->close();
        if (!balloon) continue;
        // The dialog counts from 1, with 0 for the whole balloon. Choice 2 on a lone balloon of
        // three items gives index 1; a one-item balloon or a selection of several gives -1.
        const int index = chosen > 0 && balloons.length() == 1 && items != 1 ? chosen - 1 : -1;
        RemoveDoRevNumbers(balloons[i], index, dialog.m_deleteSame, dialog.m_updateOthers);
    }
    // Inside the loop there is only continue, never return, so the flag and the command
    // environment are restored on every path.
    SetBalloonUpdateFlag(1);
    EndLispCommand();
    return RTNORM;
}

namespace {

// The reference drawn to find the picked number, and its block: neither stays behind.
void EraseWithItsBlock(const AcDbObjectId& reference) {
    AcDbBlockReference* temporary = nullptr;
    if (acdbOpenObject(temporary, reference, AcDb::kForWrite) != Acad::eOk) return;
    // The block id is read while the reference is still open; after the erase the definition could
    // not be reached through it.
    const AcDbObjectId block = temporary->blockTableRecord();
    temporary->erase();
    temporary->close();
    AcDbObject* definition = nullptr;
    if (acdbOpenObject(definition, block, AcDb::kForWrite) != Acad::eOk) return;
    definition->erase();
    definition->close();
}

}  // namespace

// Each pass handles one pick completely, so the next pick meets the numbers as already closed up.
// A pick that cannot be used asks again; the loop ends only when acedEntSel returns something
// other than RTNORM.
int ZrvVHSCXH1() {
    for (;;) {
        ads_name picked;
        ads_point at;
        const int status = acedEntSel(L"\n请选择要删除的序号或明细表<回车退出>:", picked, at);
        if (status != RTNORM) return status;
        const AcGePoint3d point(at[0], at[1], at[2]);
        AcDbObjectId id;
        acdbGetObjectId(id, picked);
        CZRVDimEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        // Declared inside the loop so that nothing carries over from the previous pick.
        bool balloonPick = false, rowPick = false;
        CStringArray numbers;
        AcDbObjectId drawn;
        PropertyValueRecord detail;
        if (IsAnnotationKind(entity, kBalloonKind) && entity->FindProperty(L"sDoRevDetail", detail)) {
            balloonPick = true;
            CollectNumbers(detail.textValue, numbers);
        } else if (IsAnnotationKind(entity, kRowKind)) {
            rowPick = true;
        }
        entity->close();

        if (balloonPick) {
            // Refused before the reference is drawn: on a locked layer it could not be erased.
            AcDbObjectIdArray picked;
            picked.append(id);
            if (RefusedForLockedLayer(ScopesOfBalloons(picked))) continue;
            // A single number needs no locating, so the temporary drawing is made only for two or
            // more.
            if (numbers.GetSize() > 1 && acdbOpenObject(entity, id, AcDb::kForRead) == Acad::eOk) {
                // The balloon is drawn as a block reference, which gives its number texts
                // positions that can be compared with the pick point.
                drawn = entity->AppendBlockReference(acdbHostApplicationServices()->workingDatabase());
                entity->close();
            }
            int index = -1;
            if (!drawn.isNull()) {
                CString nearest;
                const bool found = FindNearestTextInBlock(drawn, point, nearest) == RTNORM;
                // Erased right after the search, whether or not a text was found, and before the
                // numbers change.
                EraseWithItsBlock(drawn);
                for (INT_PTR i = 0; found && i < numbers.GetSize(); ++i) {
                    // With items 1 and 2 and nearest text 2, the index becomes 1. The first equal
                    // text wins.
                    if (numbers[i].CompareNoCase(nearest) == 0) {
                        index = static_cast<int>(i);
                        break;
                    }
                }
            }
            // There is no dialog here: deleting the same number elsewhere and renumbering are both
            // fixed on.
            RemoveNumbers(id, index, 1, 1);
        } else if (rowPick) {
            // The row's list is its balloon's frame's, wherever the row stands.
            const AcGePoint3d listPoint = ListPointOfRow(id);
            CKVDoRevTableRow row;
            // The row supplies the class and number to look for; if it cannot be read or its list
            // is on a locked layer, the next pick is asked for.
            if (row.LoadFromId(id) != RTNORM || RefusedForLockedLayer(listPoint, row.sClassName)) continue;
            AcDbObjectIdArray found;
            CUIntArray indices;
            // The two arrays run in parallel: the index belongs to the balloon at the same
            // position. Only the first match is handed on, with delete-same switched on for the
            // rest.
            if (FindDoRevByNumber(listPoint, row.iDoRev, row.sClassName, found, indices) > 0)
                RemoveNumbers(found[0], static_cast<int>(indices[0]), 1, 1);
        }
    }
}

int FindNearestTextInBlock(AcDbObjectId referenceId, const AcGePoint3d& point, CString& text) {
    AcDbBlockReference* reference = nullptr;
    if (acdbOpenObject(reference, referenceId, AcDb::kForRead) != Acad::eOk) return RTNONE;
    const AcDbObjectId blockId = reference->blockTableRecord();
    const AcGeMatrix3d transform = reference->blockTransform();
    // The block id and the transform are copied out first, so the reference need not stay open
    // during the walk.
    reference->close();
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return RTNONE;
    // A distance is never negative, so -1 marks that no text has been measured yet, both for the
    // first comparison and for the result at the end.
    double best = -1;
    AcDbBlockTableRecordIterator* walk = nullptr;
    block->newIterator(walk);
    for (; walk && !walk->done(); walk->step()) {
        AcDbEntity* entity = nullptr;
        if (walk->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        if (auto* label = AcDbText::cast(entity)) {
            AcDbExtents extents;
            if (label->getGeomExtents(extents) == Acad::eOk) {
                const AcGePoint3d lower = extents.minPoint(), upper = extents.maxPoint();
                // The box is in block coordinates and the pick in drawing coordinates. A box from
                // (0,0) to (4,2) has its middle at (2,1); under a reference that only shifts by
                // (100,50) it is compared as (102,51).
                AcGePoint3d middle((lower.x + upper.x) / 2, (lower.y + upper.y) / 2, (lower.z + upper.z) / 2);
                middle.transformBy(transform);
                const double distance = middle.distanceTo(point);
                if (best < 0 || distance < best) {
                    best = distance;
                    text.Format(L"%s", label->textStringConst());
                }
            }
        }
        // Reached for every opened entity, text or not, so none stays open after the walk.
        entity->close();
    }
    // newIterator hands the iterator to the caller, who has to delete it.
    delete walk;
    block->close();
    // With no measurable text the caller's string is left untouched.
    if (best < 0) return RTNONE;
    return RTNORM;
}
