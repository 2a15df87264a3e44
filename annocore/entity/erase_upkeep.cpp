// The erase upkeep of balloons and parts-list rows (see erase_upkeep.h).
#include "annocore/entity/erase_upkeep.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "annocore/entity/balloon_entries.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/entity/frame_list_rule.h"
#include "annocore/entity/held_row_moves.h"
#include "annocore/entity/row_restacking.h"
#include "annocore/entity/upkeep_symbols.h"
#include "annocore/frame/array_texts.h"
#include "annocore/frame/drawing_frames.h"
#include "shared/draftlib/number_text.h"
#include "shared/draftlib/sysvar_access.h"

namespace {

int g_checkedDepth = 0;  // upkeeps running and commands that made the check for their erases

// Takes the balloon out of each linked row; a row left without balloons is erased (its
// own upkeep runs then). True when a row survived with other balloons.
bool UnlinkRows(const AcDbObjectIdArray& rows, AcDbObjectId balloonId) {
    bool survived = false;
    for (int i = 0; i < rows.length(); ++i) {
        if (rows[i].isNull() || rows[i].isErased()) continue;
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, rows[i], AcDb::kForWrite) != Acad::eOk) continue;
        AcDbObjectIdArray links = row->GetTableRowLinkIds();
        for (int k = links.length() - 1; k >= 0; --k)
            if (links[k] == balloonId) links.removeAt(k);
        if (links.isEmpty()) {
            row->erase();
        } else {
            row->SetTableRowLinkIds(links);
            survived = true;
        }
        row->close();
    }
    return survived;
}

// The numbers of a balloon's entries whose number text begins with a digit, largest
// first (compared unsigned).
std::vector<unsigned> NumbersLargestFirst(const CString& detail) {
    CStringArray entries;
    SplitBraceFields(detail, entries);
    std::vector<unsigned> numbers;
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        bool digit = false;
        const int number = LeadingEntryNumber(entries[i], &digit);
        if (digit) numbers.push_back(static_cast<unsigned>(number));
    }
    std::sort(numbers.begin(), numbers.end(), [](unsigned a, unsigned b) { return a > b; });
    return numbers;
}

// Lowers the class's numbers above each of the balloon's numbers that no other balloon
// shows, from the largest down.
void CloseNumberGaps(const CZRVDimEntity& balloon, const DoRevParam& param) {
    const AcGePoint3d position = balloon.GetPosition();
    for (unsigned number : NumbersLargestFirst(param.sDoRevDetail)) {
        AcDbObjectIdArray others;
        CUIntArray indices;
        if (FindDoRevByNumber(position, static_cast<int>(number), param.sClassName, others, indices) > 0) continue;
        ShiftDoRevNumbers(position, param.sClassName, static_cast<int>(number), -1, AcDbObjectIdArray());
    }
}

// Empties field 4 of the entries that show the number, in a balloon open for write;
// balloons of style 5 keep their details.
void BlankNumberInBalloon(CZRVDimEntity* balloon, int number) {
    DoRevParam param;
    balloon->GetDoRevParam(param);
    if (param.iDoRevStyle == 5) return;
    CStringArray entries;
    if (SplitBraceFields(param.sDoRevDetail, entries) == 0) return;
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        CStringArray fields;
        SplitEntryFields(entries[i], fields);
        double value = 0.0;
        if (fields.GetSize() < 5 || !TextToDouble(fields[0], value) || static_cast<int>(value) != number) continue;
        fields[4].Empty();
        entries[i] = JoinEntryFields(fields);
    }
    param.sDoRevDetail = JoinBraceFields(entries);
    balloon->SetDoRevParam(param);
}

// The erased row's place in the balloon's links (which pair with its entries) holds no
// row at once, as the drawing saved and opened again shows it (an erased row is not
// written).
void UnlinkRowFromBalloon(CZRVDimEntity* balloon, AcDbObjectId rowId) {
    AcDbObjectIdArray links = balloon->GetDoRevLinkIds();
    bool changed = false;
    for (int k = 0; k < links.length(); ++k)
        if (links[k] == rowId) {
            links.setAt(k, AcDbObjectId::kNull);
            changed = true;
        }
    if (changed) balloon->SetDoRevLinkIds(links);
}

// The window of the table of a row at the point: the first frame holding it when there
// are two or more frames; otherwise both corners at the origin (all of model space).
// False when there are two or more frames and none holds the point: the row is in no
// frame's table (closing up all of model space would pull every frame's rows into one).
bool TableWindowOf(const AcGePoint3d& point, AcGePoint3d& minimum, AcGePoint3d& maximum) {
    minimum = maximum = AcGePoint3d::kOrigin;
    CStringArray handles;
    AcGePoint3dArray minimums, maximums;
    if (CollectModelSpaceFrames(handles, minimums, maximums) <= 1) return true;
    for (int i = 0; i < minimums.length(); ++i)
        if (IsPointInWindow(point, minimums[i], maximums[i])) {
            minimum = minimums[i];
            maximum = maximums[i];
            return true;
        }
    return false;
}

}  // namespace

void WidenColumnByRow(const TableRowParam& row, AcGePoint3dArray& bottoms, AcGePoint3dArray& tops) {
    for (int c = 0; c < bottoms.length() && c < tops.length(); ++c) {
        if (std::abs(bottoms[c].x - row.ptBase1.x) >= 1.0) continue;
        if (bottoms[c].y > row.ptBase1.y) bottoms[c] = row.ptBase1;
        if (row.ptBase2.y > tops[c].y) tops[c] = row.ptBase2;
        return;
    }
}

void UnlinkErasedDoRev(CZRVDimEntity& balloon) {
    if (UpkeepSymbolHoldsOne(kNoUpdateDoRevSymbol)) return;
    DoRevParam param;
    balloon.GetDoRevParam(param);
    {
        // A row that the gap closing of an erased row moves and the closing up of the
        // numbers renumbers is opened for write once.
        HoldRowMoves hold;
        if (!UnlinkRows(balloon.GetDoRevLinkIds(), balloon.objectId())) CloseNumberGaps(balloon, param);
    }
    double date = 0.0;
    GetSysVarReal(L"DATE", date);
    SetUpkeepSymbolReal(kLastDelDoRevSymbol, date);
}

void CloseErasedTableRow(CZRVDimEntity& row) {
    // The places of the rows are read below, and the row goes as it stands: held moves
    // are made first, this row's (open for write here) among them.
    MakeHeldRowMove(row);
    MakeHeldRowMoves();
    if (UpkeepSymbolHoldsOne(kNoUpdateTableRowSymbol)) {
        SetUpkeepSymbolInteger(kNoUpdateTableRowSymbol, 0);
        return;
    }
    TableRowParam param;
    row.GetTableRowParam(param);
    // The list the row belongs to: its balloon's frame's, wherever the row stands.
    const AcGePoint3d listPoint = ListPointOfRow(&row);
    const AcDbObjectIdArray balloons = row.GetTableRowLinkIds();
    for (int i = 0; i < balloons.length(); ++i) {
        if (balloons[i].isNull() || balloons[i].isErased()) continue;
        CZRVDimEntity* balloon = nullptr;
        if (acdbOpenObject(balloon, balloons[i], AcDb::kForWrite) != Acad::eOk) continue;
        BlankNumberInBalloon(balloon, param.iDoRev);
        UnlinkRowFromBalloon(balloon, row.objectId());
        balloon->close();
    }
    AcGePoint3d minimum, maximum;
    if (!TableWindowOf(listPoint, minimum, maximum)) return;
    AcGePoint3dArray bottoms, tops;
    AcDbObjectIdArray rows;
    CollectFrameListColumns(param.sClassName, minimum, maximum, bottoms, tops, rows);
    for (int k = rows.length() - 1; k >= 0; --k)
        if (rows[k] == row.objectId()) rows.removeAt(k);
    WidenColumnByRow(param, bottoms, tops);
    CloseTableRowGap(rows, bottoms, tops);
}

void AddEraseUpkeepScope(const CZRVDimEntity& entity, std::vector<RenumberScope>& scopes) {
    const CString kind = entity.GetKindName();
    if (kind.CompareNoCase(kDoRevKind) == 0) {
        if (!UpkeepSymbolHoldsOne(kNoUpdateDoRevSymbol))
            scopes.push_back({entity.GetPosition(), entity.DoRevBlock().sClassName});
    } else if (kind.CompareNoCase(kTableRowKind) == 0) {
        if (!UpkeepSymbolHoldsOne(kNoUpdateTableRowSymbol))
            scopes.push_back({ListPointOfRow(&entity), entity.TableRowBlock().sClassName});
    }
}

bool EraseRefusedForLockedLayer(const CZRVDimEntity& entity) {
    if (g_checkedDepth > 0) return false;
    std::vector<RenumberScope> scopes;
    AddEraseUpkeepScope(entity, scopes);
    return !scopes.empty() && RefusedForLockedLayer(scopes);
}

LockedLayersChecked::LockedLayersChecked() { ++g_checkedDepth; }
LockedLayersChecked::~LockedLayersChecked() { --g_checkedDepth; }

void RunEraseUpkeep(CZRVDimEntity& entity) {
    const LockedLayersChecked checked;
    const CString kind = entity.GetKindName();
    if (kind.CompareNoCase(kDoRevKind) == 0)
        UnlinkErasedDoRev(entity);
    else if (kind.CompareNoCase(kTableRowKind) == 0)
        CloseErasedTableRow(entity);
}
