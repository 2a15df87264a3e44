// Changing the class of picked balloons.
#include "partlist/balloons/balloon_class_change.h"

#include <cstdlib>

#include "ads/lisp_function_table.h"
#include "ads/selection/entity_picks.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/frame/array_texts.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/string_split.h"
#include "mfc/win_styles.h"
#include "partlist/dialogs/change_class_dialog.h"
#include "partlist/frame/frame_lookup.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/model/balloons_rows_in_box.h"

namespace {

// Moves picked balloons into a class chosen in a dialog by making a successor for each and erasing
// the old one. The command first gathers the balloons already in that class, then loops over
// picks: the old block is read, its detail renumbered, a new balloon created and the changed block
// written into it. Two things carry over between picks: the list of the class's balloons and the
// last number given out. The detail is text of the form {number|...|...}, taken apart and rebuilt
// by the helpers.
constexpr const wchar_t* kBalloonKind = L"_ZRV_REG_DOREV";

// The key is a copy, so trimming here leaves the caller's text with its spaces.
bool IsNumberKey(CString key) {
    key.Trim();
    return key.CompareNoCase(L"序号") == 0 || key.CompareNoCase(L"[序号]") == 0;
}

// The picked balloon's block when it is a balloon of another class than the chosen one.
bool ReadBalloonToChange(AcDbObjectId id, const CString& chosenClass, DoRevParam& block) {
    CZRVDimEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
    bool change = false;
    if (IsAnnotationKind(entity, kBalloonKind)) {
        entity->GetDoRevParam(block);
        // A balloon already in the chosen class gives false, so picking a freshly changed one
        // again does nothing.
        change = block.sClassName.CompareNoCase(chosenClass) != 0;
    }
    entity->close();
    return change;
}

// The detail rebuilt with the numbers after `after` that the class leaves free.
CString RenumberedDetail(const CString& detail, const AcDbObjectIdArray& balloons, const CString& className,
                         int& after) {
    CStringArray items;
    SplitBraceFields(detail, items);
    CString rebuilt;
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        // Passing after along keeps the items of one balloon apart, as their new numbers are not
        // yet in any balloon. With 1, 2 and 4 taken and after 0, two items get 3 and 5.
        const int n = GetNextFreeBalloonNumber(balloons, className, after);
        CStringArray fields;
        SplitString(items[i], L'|', fields);
        if (fields.GetSize() >= 1) fields[0].Format(L"%d", n);
        // The number stands twice in an item, as its first field and as a pair in the fifth, and
        // both must agree. With number 3, {7|a|b|c|序号=7} becomes {3|a|b|c|序号=3}; the other fields
        // pass through unchanged.
        if (fields.GetSize() > 4) fields[4] = SetNumberInItemDetail(fields[4], n);
        CString item;
        for (INT_PTR f = 0; f < fields.GetSize(); ++f) item += (f ? L"|" : L"") + fields[f];
        rebuilt += L"{" + item + L"}";
        after = n;
    }
    return rebuilt;
}

// A new balloon through the annotation module at the old one's points; null when none
// comes back.
AcDbObjectId CreateBalloonAt(const DoRevParam& block) {
    const ads_point p0 = {block.ptBase0.x, block.ptBase0.y, block.ptBase0.z};
    const ads_point p1 = {block.ptBase1.x, block.ptBase1.y, block.ptBase1.z};
    const ads_point p3 = {block.ptBase3.x, block.ptBase3.y, block.ptBase3.z};
    // ptBase2 is not passed; it reaches the new balloon later, when the caller sets the whole
    // block.
    resbuf* call = acutBuildList(RTSTR, L"zrv_CreateDoRev", RTPOINT, p0, RTPOINT, p1, RTPOINT, p3, 0);
    resbuf* result = nullptr;
    const int status = acedInvoke(call, &result);
    acutRelRb(call);
    AcDbObjectId created;
    // The entity name is read out of the result before the list is released. Any other status or
    // result type leaves the id null, which the caller takes as failure.
    if (status == RTNORM && result && result->restype == RTENAME) acdbGetObjectId(created, result->resval.rlname);
    acutRelRb(result);
    return created;
}

}  // namespace

int GetNextFreeBalloonNumber(const AcDbObjectIdArray& balloons, const CString& className, int after) {
    CUIntArray taken;
    for (int i = 0; i < balloons.length(); ++i) {
        CZRVDimEntity* entity = nullptr;
        if (acdbOpenObject(entity, balloons[i], AcDb::kForRead) != Acad::eOk) continue;
        const bool same =
            IsAnnotationKind(entity, kBalloonKind) && entity->DoRevBlock().sClassName.CompareNoCase(className) == 0;
        // Closed on both paths before the test; GetBalloonNumbers opens the balloon for itself.
        entity->close();
        if (!same) continue;
        CUIntArray numbers;
        GetBalloonNumbers(balloons[i], numbers);
        for (INT_PTR k = 0; k < numbers.GetSize(); ++k)
            if (static_cast<int>(numbers[k]) > after) taken.Add(numbers[k]);
    }
    int n = after + 1;
    // The list is unsorted, so each pass looks through all of it for n and the search ends with a
    // pass that finds no match. With 5, 7 and 6 taken and after 4, n goes 5, 6, 7 and stops at 8.
    // Duplicates do no harm, as n rises once per pass.
    for (bool found = true; found;) {
        found = false;
        for (INT_PTR k = 0; k < taken.GetSize(); ++k)
            if (static_cast<int>(taken[k]) == n) found = true;
        if (found) ++n;
    }
    return n;
}

void GetBalloonNumbers(AcDbObjectId balloon, CUIntArray& numbers) {
    // Emptied first, so a balloon that cannot be opened or has no detail yields no numbers rather
    // than the caller's old ones.
    numbers.RemoveAll();
    CZRVDimEntity* entity = nullptr;
    if (acdbOpenObject(entity, balloon, AcDb::kForRead) != Acad::eOk) return;
    PropertyValueRecord detail;
    const bool found = entity->FindProperty(L"sDoRevDetail", detail);
    entity->close();
    if (!found) return;
    CStringArray items;
    SplitBraceFields(detail.textValue, items);
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        const int bar = items[i].Find(L'|');
        // An item without a bar, or with nothing before it, is passed over. The items 12|a, |b and
        // A3|c give 12 and 0.
        if (bar > 0) numbers.Add(static_cast<unsigned>(std::wcstol(items[i].Left(bar), nullptr, 10)));
    }
}

CString SetNumberInItemDetail(const CString& detail, int number) {
    CStringArray pieces;
    if (detail.Find(L"@@") > 0)
        SplitStringBy(detail, L"@@", pieces);
    else
        pieces.Add(detail);
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
        const int equals = pieces[i].Find(L'=');
        // Pieces without a key before the equals sign are left as they are.
        if (equals <= 0 || !IsNumberKey(pieces[i].Left(equals))) continue;
        // Only the value is replaced; the key keeps its spelling, brackets included. With number
        // 9, 备注=x@@[序号]=4 becomes 备注=x@@[序号]=9.
        pieces[i].Format(L"%s=%d", static_cast<const wchar_t*>(pieces[i].Left(equals)), number);
        // Later number pairs in the same detail keep their values. Without any such pair the text
        // is joined again unchanged.
        break;
    }
    CString joined;
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i) joined += (i ? L"@@" : L"") + pieces[i];
    return joined;
}

int ZrvVHXGXHFL() {
    PartlistResourceScope resources;
    AcGePoint3d minimum, maximum;
    ads_name frame = {0, 0};
    const int status =
        PickFrameAtPoint(L"\n当前图中有多个图框，请点取要标注序号的图框内任意一点:", minimum, maximum, frame);
    if (status != RTNORM) return status;
    CDLGChangeClass dialog;
    dialog.m_frameMin = minimum;
    dialog.m_frameMax = maximum;
    if (dialog.DoModal() != IDOK) return RTNONE;
    const CString chosenClass = dialog.m_chosenClass, chosenTable = dialog.m_chosenTable;
    // The search begins one above after, so the start number itself is tried first: a start of 5
    // gives after 4.
    int after = dialog.m_startNumber - 1;
    if (chosenClass.IsEmpty()) return RTNONE;

    // The numbers to avoid are those of the chosen class's balloons in the frame; without
    // a frame those of all of model space, as the dialog's start number is.
    AcDbObjectIdArray balloons;
    if (frame[0] == 0 && frame[1] == 0)
        CollectClassBalloonsInBox(balloons, chosenClass, AcGePoint3d(-1e300, -1e300, 0), AcGePoint3d(1e300, 1e300, 0));
    else
        CollectClassBalloonsInBox(balloons, chosenClass, minimum, maximum);

    ads_name picked;
    ads_point at;
    while (acedEntSel(L"\n选择要修改分类的序号<回车结束>:", picked, at) == RTNORM) {
        AcDbObjectId id;
        acdbGetObjectId(id, picked);
        DoRevParam block;
        if (!ReadBalloonToChange(id, chosenClass, block)) continue;
        // Worked on as a copy, so a balloon that could not be created uses up no numbers.
        int next = after;
        block.sDoRevDetail = RenumberedDetail(block.sDoRevDetail, balloons, chosenClass, next);
        block.sClassName = chosenClass;
        block.sTableName = chosenTable;
        // The new balloon first: the old one goes only when its successor exists.
        const AcDbObjectId created = CreateBalloonAt(block);
        if (created.isNull()) continue;
        after = next;
        AcDbObjectId layer;
        AcDbEntity* old = nullptr;
        if (acdbOpenObject(old, id, AcDb::kForWrite) == Acad::eOk) {
            // The layer is noted before the erase, for the successor to take over.
            layer = old->layerId();
            old->erase();
            old->close();
        }
        CZRVDimEntity* entity = nullptr;
        if (acdbOpenObject(entity, created, AcDb::kForWrite) == Acad::eOk) {
            if (!layer.isNull()) entity->setLayer(layer);
            // Sets the old block with its new class, table and numbers, so what the creation call
            // did not carry, such as ptBase2, arrives here.
            entity->SetDoRevParam(block);
            entity->close();
        }
        // Later searches read the new balloon's numbers along with those of the class's earlier
        // ones.
        balloons.append(created);
    }
    return RTNORM;
}
