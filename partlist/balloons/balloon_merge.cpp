// Merge and split of balloons.
#include "partlist/balloons/balloon_merge.h"

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "ads/commands/command_processor.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/entity/locked_class_layers.h"
#include "annocore/frame/array_texts.h"
#include "annocore/frame/drawing_databases.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/number_text.h"
#include "draftlib/string_split.h"
#include "ed/temp_graphics.h"
#include "lispkit/command_environment_kit.h"
#include "partlist/frame/upkeep_flags.h"
#include "partlist/model/balloon_record.h"
#include "partlist/model/row_entities.h"

namespace {

constexpr const wchar_t* kBalloonKind = L"_ZRV_REG_DOREV";
constexpr const wchar_t* kRowKind = L"_ZRV_REG_TABLEROW";

bool IsKind(const CZRVDimEntity* entity, const wchar_t* kind) {
    return entity && entity->GetKindName().CompareNoCase(kind) == 0;
}

AcDbObjectId IdOf(const ads_name name) {
    AcDbObjectId id;
    acdbGetObjectId(id, name);
    return id;
}

// Replaces the first (or every) entry of the row's balloon list equal to `from` by `to`;
// a null `to` takes the entry out.
void RelinkRow(AcDbObjectId rowId, AcDbObjectId from, AcDbObjectId to, bool every) {
    CZRVDimEntity* row = nullptr;
    if (acdbOpenObject(row, rowId, AcDb::kForWrite) != Acad::eOk) return;
    if (IsKind(row, kRowKind)) {
        AcDbObjectIdArray balloons = row->GetTableRowLinkIds();
        for (int i = 0; i < balloons.length(); ++i) {
            if (balloons[i] != from) continue;
            if (to.isNull()) balloons.removeAt(i--);
            else balloons[i] = to;
            if (!every) break;
        }
        row->SetTableRowLinkIds(balloons);
    }
    row->close();
}

// Sets the balloon's arrangement of heads and writes the block back.
bool SetArrangement(AcDbObjectId id, int arrangement) {
    CZRVDimEntity* balloon = nullptr;
    if (acdbOpenObject(balloon, id, AcDb::kForWrite) != Acad::eOk) return false;
    const bool isBalloon = IsKind(balloon, kBalloonKind);
    if (isBalloon) {
        DoRevParam p;
        balloon->GetDoRevParam(p);
        p.iArray = arrangement;
        balloon->SetDoRevParam(p);
    }
    balloon->close();
    return isBalloon;
}

// A balloon's class, the standard one when it names none.
CString ClassOf(const DoRevParam& p) { return p.sClassName.IsEmpty() ? CString(kStandardClass) : p.sClassName; }

// Whether a locked layer holds what merging the balloons into the first would change:
// the balloons themselves and the rows of those merged in, which are relinked to the
// first (one of them left unchanged would link a balloon that no longer links it). Tells
// the user so; the merge then changes nothing.
bool MergeRefusedForLockedLayer(const AcDbObjectIdArray& balloons) {
    AcDbObjectIdArray changed = balloons;
    for (int i = 1; i < balloons.length(); ++i) {
        DoRevParam param;
        AcDbObjectIdArray links;
        if (ReadDoRevOf(balloons[i], param, links)) changed.append(links);
    }
    return RefusedForLockedLayerOf(changed);
}

int MergeCommand(int arrangement) {
    ads_name picked;
    ads_point at;
    if (acedEntSel(L"\n请选择第一个序号:", picked, at) != RTNORM) return RTNORM;
    const AcDbObjectId first = IdOf(picked);
    if (IsBalloonEntity(first) != RTNORM) {
        acutPrintf(L"\n未选择有效的序号。");
        return RTNORM;
    }
    acedRedraw(picked, 3);
    // The arrangement changes inside the undo group, so that U takes it back with the merge.
    BeginLispCommand();
    if (arrangement >= 0) SetArrangement(first, arrangement);
    SetBalloonUpdateFlag(0);
    ads_name other;
    while (acedEntSel(L"\n请选择要合并的序号<回车退出>:", other, at) == RTNORM) {
        if (!NumberedTogether(first, IdOf(other))) {
            acutPrintf(L"\n序号%s与第一个序号不在同一分类或图框中", GetHandleString(IdOf(other)).GetString());
            continue;
        }
        AcDbObjectIdArray pair;
        pair.append(first);
        pair.append(IdOf(other));
        if (MergeRefusedForLockedLayer(pair)) continue;
        MergeBalloons(first, IdOf(other));
        acedRedraw(picked, 3);
    }
    acedRedraw(picked, arrangement >= 0 ? 4 : 1);
    EndLispCommand();
    SetBalloonUpdateFlag(1);
    return RTNORM;
}

}  // namespace

bool ItemGroupNumber(const CString& group, int& number) {
    const int bar = group.Find(L'|');
    double value = 0;
    if (bar <= 0 || !TextToDouble(group.Left(bar), value)) return false;
    number = static_cast<int>(value);
    return true;
}

void MergeItemGroups(CStringArray& groups, AcDbObjectIdArray& links, const CStringArray& added,
                     const AcDbObjectIdArray& addedLinks) {
    CUIntArray numbers;  // the numbers of the numbered groups, in group order
    CUIntArray places;   // the group index of each
    for (int g = 0; g < groups.GetSize(); ++g) {
        int number = 0;
        if (!ItemGroupNumber(groups[g], number)) continue;
        numbers.Add(static_cast<UINT>(number));
        places.Add(static_cast<UINT>(g));
    }
    for (int j = 0; j < added.GetSize(); ++j) {
        int signedNumber = 0;
        if (!ItemGroupNumber(added[j], signedNumber)) continue;
        const UINT number = static_cast<UINT>(signedNumber);
        if (FindInUIntArray(numbers, number) >= 0) continue;  // dropped with its link
        int at = 0;  // index into numbers
        if (numbers.GetSize() == 0 || number < numbers[0]) at = 0;
        else if (number > numbers[numbers.GetSize() - 1]) at = static_cast<int>(numbers.GetSize());
        else
            for (int i = 0; i + 1 < numbers.GetSize(); ++i)
                if (numbers[i] < number && number < numbers[i + 1]) at = i + 1;
        const int groupIndex = at < numbers.GetSize() ? static_cast<int>(places[at])
                                                      : (places.GetSize() ? static_cast<int>(places[places.GetSize() - 1]) + 1 : 0);
        groups.InsertAt(groupIndex, added[j]);
        links.insertAt(groupIndex, j < addedLinks.length() ? addedLinks[j] : AcDbObjectId());
        numbers.InsertAt(at, number);
        places.InsertAt(at, static_cast<UINT>(groupIndex));
        for (int i = at + 1; i < places.GetSize(); ++i) places[i] = places[i] + 1;
    }
}

bool NumberedTogether(AcDbObjectId first, AcDbObjectId second) {
    DoRevParam a, b;
    AcDbObjectIdArray links;
    if (!ReadDoRevOf(first, a, links) || !ReadDoRevOf(second, b, links)) return true;  // not both balloons
    if (ClassOf(a).CompareNoCase(ClassOf(b)) != 0) return false;
    bool inA = false, inB = false;
    AcGePoint3d minA, maxA, minB, maxB;
    const bool scopedA = FrameWindowOfPoint(a.ptBase0, inA, minA, maxA);
    const bool scopedB = FrameWindowOfPoint(b.ptBase0, inB, minB, maxB);
    if (scopedA != scopedB || inA != inB) return false;
    return !inA || (minA.isEqualTo(minB) && maxA.isEqualTo(maxB));
}

void MergeBalloons(AcDbObjectId first, AcDbObjectId second) {
    if (first == second || !NumberedTogether(first, second)) return;
    DoRevParam p1, p2;
    AcDbObjectIdArray l1, l2;
    CZRVDimEntity* balloon = nullptr;
    if (acdbOpenObject(balloon, first, AcDb::kForRead) != Acad::eOk) return;
    const bool firstIsBalloon = IsKind(balloon, kBalloonKind);
    if (firstIsBalloon) {
        balloon->GetDoRevParam(p1);
        l1 = balloon->GetDoRevLinkIds();
    }
    balloon->close();
    if (!firstIsBalloon) return;
    CStringArray g1;
    SplitBraceFields(p1.sDoRevDetail, g1);
    int numbered = 0;
    for (int g = 0; g < g1.GetSize(); ++g) {
        int number = 0;
        numbered += ItemGroupNumber(g1[g], number) ? 1 : 0;
    }
    // A first balloon without a numbered item would only lose the second one.
    if (numbered == 0) return;
    if (acdbOpenObject(balloon, second, AcDb::kForWrite) != Acad::eOk) return;
    const bool secondIsBalloon = IsKind(balloon, kBalloonKind);
    if (secondIsBalloon) {
        balloon->GetDoRevParam(p2);
        l2 = balloon->GetDoRevLinkIds();
        balloon->erase();
    }
    balloon->close();
    if (!secondIsBalloon) return;
    if (numbered == 1) p1.iOrder = 0;
    while (l1.length() < g1.GetSize()) l1.append(AcDbObjectId());
    CStringArray g2;
    SplitBraceFields(p2.sDoRevDetail, g2);
    while (l2.length() < g2.GetSize()) l2.append(AcDbObjectId());
    MergeItemGroups(g1, l1, g2, l2);
    p1.sDoRevDetail.Empty();
    for (int g = 0; g < g1.GetSize(); ++g) p1.sDoRevDetail += L"{" + g1[g] + L"}";
    p1.iDoRevNums = static_cast<int>(g1.GetSize());
    if (acdbOpenObject(balloon, first, AcDb::kForWrite) == Acad::eOk) {
        if (IsKind(balloon, kBalloonKind)) {
            balloon->SetDoRevParam(p1);
            balloon->SetDoRevLinkIds(l1);
        }
        balloon->close();
    }
    // The rows of the items taken name the first balloon now; a row of an item dropped as a
    // duplicate no longer names the second (its balloon is gone, and the first balloon's
    // item of that number keeps its own row).
    for (int i = 0; i < l2.length(); ++i) {
        if (l2[i].isNull()) continue;
        RelinkRow(l2[i], second, l1.contains(l2[i]) ? first : AcDbObjectId(), false);
    }
}

int ZrvVHXHHB() { return MergeCommand(-1); }
int ZrvVHSPHB() { return MergeCommand(0); }
int ZrvVHCZHB() { return MergeCommand(1); }

int ZRV_UnionDoRev() {
    const resbuf* args = acedGetArgs();
    if (!args) {
        acutPrintf(L"\n无参数");
        acedRetNil();
        return RTNORM;
    }
    if (args->restype != 70 && args->restype != RTSHORT) {
        acutPrintf(L"\n传入参数错误");
        acedRetNil();
        return RTNORM;
    }
    CStringArray handles;
    for (const resbuf* item = args->rbnext; item && (item->restype == 5 || item->restype == RTSTR); item = item->rbnext)
        handles.Add(item->resval.rstring ? item->resval.rstring : L"");
    if (handles.GetSize() < 2) {
        acedRetNil();
        return RTNORM;
    }
    // Every handle must name a balloon, each once: a row, another entity or the first
    // balloon named again would merge nothing, so the call is refused before anything
    // changes.
    AcDbObjectIdArray balloons;
    for (int i = 0; i < handles.GetSize(); ++i) {
        ads_name name;
        AcDbObjectId id;
        if (acdbHandEnt(handles[i], name) == RTNORM) id = IdOf(name);
        const wchar_t* refusal = nullptr;
        if (id.isNull() || IsBalloonEntity(id) != RTNORM) refusal = L"\n实体%s不是序号";
        else if (balloons.contains(id)) refusal = L"\n序号%s重复";
        else if (!balloons.isEmpty() && !NumberedTogether(balloons[0], id))
            refusal = L"\n序号%s与第一个序号不在同一分类或图框中";
        if (refusal) {
            acutPrintf(refusal, handles[i].GetString());
            acedRetNil();
            return RTNORM;
        }
        balloons.append(id);
    }
    if (MergeRefusedForLockedLayer(balloons)) {
        acedRetNil();
        return RTNORM;
    }
    // The arrangement changes inside the undo group, so that U takes it back with the merge.
    BeginLispCommand();
    SetArrangement(balloons[0], args->resval.rint);
    SetBalloonUpdateFlag(0);
    for (int i = 1; i < balloons.length(); ++i) MergeBalloons(balloons[0], balloons[i]);
    EndLispCommand();
    SetBalloonUpdateFlag(1);
    resbuf* list = acutBuildList(RTSHORT, RTNORM, 0);
    acedRetList(list);
    acutRelRb(list);
    return RTNORM;
}

int ZrvVHCFXH() {
    ads_name picked;
    ads_point at;
    if (acedEntSel(L"\n请选择要拆分的序号:", picked, at) != RTNORM) return RTNORM;
    CKVDoRev record;
    if (record.LoadFromName(picked) != RTNORM) {
        acutPrintf(L"\n未选择有效的序号。");
        return RTNORM;
    }
    if (record.iItemCount <= 1) {
        acutPrintf(L"\n此序号不能拆分。");
        return RTNORM;
    }
    acedRedraw(picked, 3);
    const AcDbObjectId pickedId = IdOf(picked);
    BeginLispCommand();
    const int n = record.iItemCount;
    const AcGePoint3d B = record.ptBase0;
    const double step = 2 * record.dValueD;
    AcDbObjectIdArray balloons;
    balloons.append(pickedId);
    for (int i = 1; i < n; ++i) {
        SetBalloonUpdateFlag(0);
        const ads_point from = {B.x, B.y, 0}, to = {B.x + i * step, B.y, 0};
        acedCommandS(RTSTR, L"Copy", RTENAME, picked, RTSTR, L"", RTPOINT, from, RTPOINT, to, RTNONE);
        balloons.append(LastEntityId());
        SetBalloonUpdateFlag(1);
    }
    AcGePoint3d leaderStart;
    for (int k = 0; k < n; ++k) {
        ads_name name;
        CKVDoRev item;
        if (acdbGetAdsName(name, balloons[k]) != Acad::eOk || item.LoadFromName(name) != RTNORM) continue;
        for (int r = 0; r < n - 1 - k; ++r) item.RemoveItem(item.iItemCount - 1);
        for (int r = 0; r < k; ++r) item.RemoveItem(0);
        item.SaveToEntity(name, false);
        CZRVDimEntity* balloon = nullptr;
        if (acdbOpenObject(balloon, balloons[k], AcDb::kForWrite) != Acad::eOk) continue;
        AcDbObjectIdArray links = balloon->GetDoRevLinkIds();
        for (int r = 0; r < n - 1 - k && links.length() > 1; ++r) links.removeLast();
        for (int r = 0; r < k && links.length() > 1; ++r) links.removeAt(0);
        balloon->SetDoRevLinkIds(links);
        if (k == 0) {
            leaderStart = balloon->GetPosition();
        } else {
            DoRevParam p;
            balloon->GetDoRevParam(p);
            balloon->SetDoRevPoints(leaderStart, p.ptBase1);
        }
        balloon->close();
        for (int i = 0; i < links.length(); ++i)
            if (!links[i].isNull()) RelinkRow(links[i], pickedId, balloons[k], true);
    }
    EndLispCommand();
    return RTNORM;
}
