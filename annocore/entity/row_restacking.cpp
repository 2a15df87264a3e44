// Restacking parts-list rows and renumbering balloon classes (see row_restacking.h).
#include "annocore/entity/row_restacking.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "annocore/entity/annotation_index.h"
#include "annocore/entity/balloon_entries.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/frame/array_texts.h"

namespace {

// Moves an open row so that its insertion point is `insertion`.
void MoveRow(CZRVDimEntity* row, const AcGePoint3d& insertion) { row->SetTableRowPoints(insertion); }

// Turns this read open (the only one) into a write open when a write open would have
// been granted: not while the entity is open for notifying, nor where writing is refused.
bool UpgradeAsWriteOpen(CZRVDimEntity* entity) {
    return !entity->isNotifyEnabled() && entity->upgradeOpen() == Acad::eOk;
}

}  // namespace

bool TableGrowsDownward(const CString& flag) { return flag.GetLength() >= 2 && flag[1] != L'0'; }

void CloseTableRowGap(AcDbObjectIdArray ids, AcGePoint3dArray bottoms, AcGePoint3dArray tops) {
    const int columns = bottoms.length();
    if (ids.isEmpty() || columns == 0 || tops.isEmpty() || columns != tops.length()) return;
    double width = 0.0;
    bool downward = false;
    {
        CZRVDimEntity* first = nullptr;
        if (acdbOpenObject(first, ids[0], AcDb::kForRead) == Acad::eOk) {
            TableRowParam row;
            first->GetTableRowParam(row);
            width = row.ptBase0.distanceTo(row.ptBase1);
            downward = TableGrowsDownward(row.sFlag);
            first->close();
        }
    }
    if (width < 1e-6) return;
    int column = 0;
    AcGePoint3d p = downward ? tops[0] : bottoms[0];
    for (int i = 0; i < ids.length(); ++i) {
        // Opened for read, then for write as before (a row that refuses writing is passed
        // over); a row that stays where it is goes back to read before it is closed, so
        // that nothing of it is filed for undo or drawn again.
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        if (!UpgradeAsWriteOpen(row)) {
            row->close();
            continue;
        }
        TableRowParam param;
        row->GetTableRowParam(param);
        const double height = param.ptBase0.distanceTo(param.ptBase3);
        AcGePoint3d insertion;
        if (!downward) {
            insertion = p - AcGeVector3d(width, 0, 0);
            p += AcGeVector3d(0, height, 0);
            if (p.y >= tops[column].y && column + 1 < columns) p = bottoms[++column];
        } else {
            insertion = p - AcGeVector3d(width, height, 0);
            p -= AcGeVector3d(0, height, 0);
            if (bottoms[column].y >= p.y && column + 1 < columns) p = tops[++column];
        }
        if (row->TableRowPointsAlreadyAt(insertion)) row->downgradeOpen();
        else MoveRow(row, insertion);
        row->close();
    }
}

void ShiftTableRows(const AcGePoint3d& reference, const AcGePoint3d& start, int direction) {
    struct Found {
        AcDbObjectId id;
        double distance;
    };
    std::vector<Found> rows;
    if (direction != 0 && direction != 1) return;
    const auto mayMatch = [&](const AnnotationFacts& f) { return !f.balloon && std::abs(f.position.x - reference.x) < 1.0; };
    WalkIndexedAnnotations(mayMatch, [&](CZRVDimEntity* e) {
        if (!IsAnnotationKind(e, kTableRowKind)) return;
        const AcGePoint3d p = e->GetPosition();
        if (std::abs(p.x - reference.x) >= 1.0) return;
        const double beyond = direction == 0 ? p.y - start.y : start.y - p.y;
        if (beyond <= 1.0) return;
        rows.push_back({e->objectId(), p.distanceTo(reference)});
    });
    std::stable_sort(rows.begin(), rows.end(), [](const Found& a, const Found& b) { return a.distance < b.distance; });
    AcGePoint3d current = start;
    double step = 0.0;
    for (const Found& found : rows) {
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, found.id, AcDb::kForWrite) != Acad::eOk) continue;
        PropertyValueRecord record;
        if (row->FindProperty(L"dRowHeight", record)) step = record.realValue;
        MoveRow(row, current);
        current.y += direction == 0 ? step : -step;
        row->close();
    }
}

void UpdateTableRowNumber(AcDbObjectId rowId, int number) {
    CZRVDimEntity* row = nullptr;
    if (acdbOpenObject(row, rowId, AcDb::kForWrite) != Acad::eOk) return;
    if (!IsAnnotationKind(row, kTableRowKind)) {
        row->close();
        return;
    }
    TableRowParam param;
    row->GetTableRowParam(param);
    CStringArray cells;
    SplitBraceFields(param.sColumnDetail, cells);
    for (INT_PTR i = 0; i < cells.GetSize(); ++i) {
        const int first = cells[i].Find(L'|');
        if (first < 1 || !IsNumberCellName(cells[i].Left(first))) continue;
        const CString rest = cells[i].Mid(first + 1);
        const int second = rest.Find(L'|');
        if (second < 1) continue;
        CString renumbered;
        renumbered.Format(L"%s|%d|%s", cells[i].Left(first).GetString(), number, rest.Mid(second + 1).GetString());
        cells[i] = renumbered;
        param.sColumnDetail = JoinBraceFields(cells);
        break;
    }
    param.iDoRev = number;
    row->SetTableRowParam(param);
    row->close();
}

void ShiftDoRevNumbers(AcGePoint3d point, CString className, int start, int delta, AcDbObjectIdArray leaveAlone) {
    bool windowed = false;
    AcGePoint3d minimum, maximum;
    if (!FrameWindowOfPoint(point, windowed, minimum, maximum)) return;
    auto inScope = [&](const CZRVDimEntity* e) {
        return !windowed || IsPointInWindow(e->GetPosition(), minimum, maximum);
    };
    const std::unordered_set<AcDbObjectId> alone(leaveAlone.begin(), leaveAlone.end());
    std::unordered_set<AcDbObjectId> renumbered;
    // Balloons are read, and only those whose numbers move are opened for write.
    const auto balloonMayMove = [&](const AnnotationFacts& f) {
        return f.balloon && f.HasNumberAbove(start) && f.paramClass.CompareNoCase(className) == 0;
    };
    WalkIndexedAnnotations(balloonMayMove, [&](CZRVDimEntity* balloon) {
            if (!IsAnnotationKind(balloon, kDoRevKind) || alone.count(balloon->objectId())) return;
            DoRevParam param;
            balloon->GetDoRevParam(param);
            if (param.sClassName.CompareNoCase(className) != 0 || !inScope(balloon)) return;
            CStringArray entries;
            SplitBraceFields(param.sDoRevDetail, entries);
            const bool moves = std::any_of(entries.begin(), entries.end(), [&](const CString& entry) {
                int number = 0;
                return ReadEntryNumber(entry, number) && number > start;
            });
            if (!moves || !UpgradeAsWriteOpen(balloon)) return;
            const AcDbObjectIdArray links = balloon->GetDoRevLinkIds();
            bool changed = false;
            for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
                int number = 0;
                if (!ReadEntryNumber(entries[i], number) || number <= start) continue;
                CString entry;
                entry.Format(L"%d", number + delta);
                entries[i] = entry + entries[i].Mid(entries[i].Find(L'|'));
                changed = true;
                if (i < links.length()) {
                    UpdateTableRowNumber(links[static_cast<int>(i)], number + delta);
                    renumbered.insert(links[static_cast<int>(i)]);
                }
            }
            if (!changed) return;
            param.sDoRevDetail = JoinBraceFields(entries);
            param.iDoRevNums = static_cast<int>(entries.GetSize());
            balloon->SetDoRevParam(param);
        });
    struct Shift {
        AcDbObjectId id;
        int number;
    };
    std::vector<Shift> rows;
    const auto rowMayMove = [&](const AnnotationFacts& f) {
        return !f.balloon && f.numbers.front() > start && f.paramClass.CompareNoCase(className) == 0;
    };
    WalkIndexedAnnotations(rowMayMove, [&](CZRVDimEntity* row) {
        if (!IsAnnotationKind(row, kTableRowKind) || renumbered.count(row->objectId())) return;
        TableRowParam param;
        row->GetTableRowParam(param);
        if (param.sClassName.CompareNoCase(className) != 0 || !inScope(row) || param.iDoRev <= start) return;
        rows.push_back({row->objectId(), param.iDoRev + delta});
    });
    for (const Shift& shift : rows) UpdateTableRowNumber(shift.id, shift.number);
}
