// Restacking parts-list rows and renumbering balloon classes (see row_restacking.h).
#include "annocore/entity/row_restacking.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cwchar>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "annocore/entity/annotation_index.h"
#include "annocore/entity/balloon_entries.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/entity/frame_list_rule.h"
#include "annocore/entity/held_row_moves.h"
#include "annocore/frame/array_texts.h"
#include "win/case_fold.h"

namespace {

// Moves an open row so that its insertion point is `insertion`.
void MoveRow(CZRVDimEntity* row, const AcGePoint3d& insertion) { row->SetTableRowPoints(insertion); }

// Turns this read open (the only one) into a write open when a write open would have
// been granted: not while the entity is open for notifying, nor where writing is refused.
bool UpgradeAsWriteOpen(CZRVDimEntity* entity) {
    return !entity->isNotifyEnabled() && entity->upgradeOpen() == Acad::eOk;
}

// Whether UpgradeAsWriteOpen would succeed on this read open and change nothing of the
// entity: the display draw a write open makes first (if the entity owes one) would leave
// it as it stands. Such an entity need not be upgraded only to learn that it may be.
bool WouldUpgradeUnchanged(const CZRVDimEntity* entity) {
    return !entity->isNotifyEnabled() && entity->DisplayDrawChangesNothing() &&
           entity->hostUpgradeRefusal() == Acad::eOk;
}

template <class Visit>
void ForEachBraceField(const CString& detail, Visit&& visit) {
    ::ForEachBraceField(static_cast<const wchar_t*>(detail), detail.GetLength(), visit);
}

int FindBar(const wchar_t* text, int length) {
    const wchar_t* bar = std::wmemchr(text, L'|', static_cast<size_t>(length));
    return bar ? static_cast<int>(bar - text) : -1;
}

// The number's decimal digits, as std::to_wstring writes them.
void AppendNumber(std::wstring& text, int number) {
    char digits[16];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, number);
    wchar_t wide[16];
    const size_t count = static_cast<size_t>(end.ptr - digits);
    for (size_t i = 0; i < count; ++i) wide[i] = static_cast<wchar_t>(digits[i]);
    text.append(wide, count);
}

void AppendField(std::wstring& detail, const wchar_t* field, int length) {
    detail += L'{';
    detail.append(field, static_cast<size_t>(length));
    detail += L'}';
}

// The row detail with the first number cell ("序号" or "[序号]", any case, with a value)
// holding number, as splitting the detail at its braces, editing that cell and joining
// the cells again makes it. False when no cell is one: the detail stays as it is.
bool RenumberRowDetail(const CString& detail, int number, CString& renumbered) {
    bool found = false;
    std::wstring text;
    text.reserve(static_cast<size_t>(detail.GetLength()) + 16);
    ForEachBraceField(detail, [&](const wchar_t* field, int length, int) {
        const int first = found ? -1 : FindBar(field, length);
        const int second = first < 1 ? -1 : FindBar(field + first + 1, length - first - 1);
        if (second < 1) return AppendField(text, field, length);
        const std::wstring_view cellName(field, static_cast<size_t>(first));
        if (!winEqualNoCase(cellName, L"[序号]") && !winEqualNoCase(cellName, L"序号"))
            return AppendField(text, field, length);
        found = true;
        const int valueEnd = first + 1 + second;
        text += L'{';
        text.append(field, static_cast<size_t>(first));
        text += L'|';
        AppendNumber(text, number);
        text.append(field + valueEnd, static_cast<size_t>(length - valueEnd));
        text += L'}';
    });
    if (!found) return false;
    renumbered = text.c_str();
    return true;
}

// The balloon detail with each entry numbered above start moved by delta, as splitting
// the detail at its braces, renumbering and joining the entries again makes it; `moved`
// receives the indices of the entries renumbered and their new numbers, `entries` the
// count of entries. False when no entry moves.
struct MovedEntry {
    int index;
    int number;
};
bool ShiftBalloonDetail(const CString& detail, int start, int delta, CString& shifted, std::vector<MovedEntry>& moved,
                        int& entries) {
    moved.clear();
    entries = 0;
    std::wstring text;
    text.reserve(static_cast<size_t>(detail.GetLength()) + 16);
    ForEachBraceField(detail, [&](const wchar_t* field, int length, int index) {
        ++entries;
        int number = 0;
        if (!ReadEntryNumber(field, length, number) || number <= start) return AppendField(text, field, length);
        moved.push_back({index, number + delta});
        const int bar = FindBar(field, length);
        text += L'{';
        AppendNumber(text, number + delta);
        text.append(field + bar, static_cast<size_t>(length - bar));
        text += L'}';
    });
    if (moved.empty()) return false;
    shifted = text.c_str();
    return true;
}

}  // namespace

bool TableGrowsDownward(const CString& flag) { return flag.GetLength() >= 2 && flag[1] != L'0'; }

TableRowStacking::TableRowStacking(const AcGePoint3dArray& bottoms, const AcGePoint3dArray& tops, double width,
                                   bool downward)
    : m_bottoms(bottoms), m_tops(tops), m_width(width), m_downward(downward), m_at(downward ? tops[0] : bottoms[0]) {}

AcGePoint3d TableRowStacking::Next(const TableRowParam& row) { return Next(row.ptBase0.distanceTo(row.ptBase3)); }

AcGePoint3d TableRowStacking::Next(double height) {
    const int columns = m_bottoms.length();
    AcGePoint3d insertion;
    if (!m_downward) {
        insertion = m_at - AcGeVector3d(m_width, 0, 0);
        m_at += AcGeVector3d(0, height, 0);
        if (m_at.y >= m_tops[m_column].y && m_column + 1 < columns) m_at = m_bottoms[++m_column];
    } else {
        insertion = m_at - AcGeVector3d(m_width, height, 0);
        m_at -= AcGeVector3d(0, height, 0);
        if (m_bottoms[m_column].y >= m_at.y && m_column + 1 < columns) m_at = m_tops[++m_column];
    }
    return insertion;
}

void CloseTableRowGap(AcDbObjectIdArray ids, AcGePoint3dArray bottoms, AcGePoint3dArray tops) {
    const int columns = bottoms.length();
    if (ids.isEmpty() || columns == 0 || tops.isEmpty() || columns != tops.length()) return;
    double width = 0.0;
    bool downward = false;
    {
        CZRVDimEntity* first = nullptr;
        if (acdbOpenObject(first, ids[0], AcDb::kForRead) == Acad::eOk) {
            const TableRowParam& row = first->TableRowBlock();
            width = row.ptBase0.distanceTo(row.ptBase1);
            downward = TableGrowsDownward(row.sFlag);
            first->close();
        }
    }
    if (width < 1e-6) return;
    TableRowStacking stacking(bottoms, tops, width, downward);
    for (int i = 0; i < ids.length(); ++i) {
        // Opened for read, then for write as before (a row that refuses writing is passed
        // over); a row that stays where it is goes back to read before it is closed, so
        // that nothing of it is filed for undo or drawn again. While moves are held, a row
        // to move goes back to read too, its move noted (held_row_moves.h).
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        const uint64_t before = row->hostStateStamp();
        // A row a write open would leave as it stands is upgraded only when it moves now.
        if (WouldUpgradeUnchanged(row)) {
            const AcGePoint3d insertion = stacking.Next(row->TableRowBlock());
            const bool moves = !row->TableRowPointsAlreadyAt(insertion);
            if (moves && RowMovesHeld()) HoldRowMove(ids[i], insertion);
            const bool moved = moves && !RowMovesHeld() && row->upgradeOpen() == Acad::eOk;
            if (moved) MoveRow(row, insertion);
            row->close();
            if (moved) TellAnnotationIndex(ids[i], before, false);
            continue;
        }
        if (!UpgradeAsWriteOpen(row)) {
            row->close();
            continue;
        }
        const AcGePoint3d insertion = stacking.Next(row->TableRowBlock());
        bool moved = false;
        if (row->TableRowPointsAlreadyAt(insertion)) {
            row->downgradeOpen();
        } else if (RowMovesHeld()) {
            row->downgradeOpen();
            HoldRowMove(ids[i], insertion);
        } else {
            MoveRow(row, insertion);
            moved = true;
        }
        row->close();
        if (moved) TellAnnotationIndex(ids[i], before, false);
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
        const uint64_t before = row->hostStateStamp();
        PropertyValueRecord record;
        if (row->FindProperty(L"dRowHeight", record)) step = record.realValue;
        MoveRow(row, current);
        current.y += direction == 0 ? step : -step;
        row->close();
        TellAnnotationIndex(found.id, before, false);
    }
}

void UpdateTableRowNumber(AcDbObjectId rowId, int number) {
    CZRVDimEntity* row = nullptr;
    if (acdbOpenObject(row, rowId, AcDb::kForWrite) != Acad::eOk) return;
    if (!IsAnnotationKind(row, kTableRowKind)) {
        row->close();
        return;
    }
    const uint64_t before = row->hostStateStamp();
    CString renumbered;
    const bool cellFound = RenumberRowDetail(row->TableRowBlock().sColumnDetail, number, renumbered);
    // A move held for the row is made in the same write.
    AcGePoint3d insertion;
    if (TakeHeldRowMove(*row, insertion)) row->SetTableRowNumberAt(number, cellFound ? &renumbered : nullptr, insertion);
    else row->SetTableRowNumber(number, cellFound ? &renumbered : nullptr);
    row->close();
    TellAnnotationIndex(rowId, before, true);
}

void ShiftDoRevNumbers(AcGePoint3d point, CString className, int start, int delta, AcDbObjectIdArray leaveAlone) {
    bool windowed = false;
    AcGePoint3d minimum, maximum;
    if (!FrameWindowOfPoint(point, windowed, minimum, maximum)) return;
    auto inScope = [&](const CZRVDimEntity* e) {
        return !windowed || IsPointInWindow(e->GetPosition(), minimum, maximum);
    };
    // A row not reached through a balloon is in scope when it belongs to the frame's list.
    const FrameListScope list(windowed ? minimum : AcGePoint3d::kOrigin, windowed ? maximum : AcGePoint3d::kOrigin);
    auto rowInScope = [&](const CZRVDimEntity* row) { return list.HoldsRow(row, HeldRowPosition(*row)); };
    const std::unordered_set<AcDbObjectId> alone(leaveAlone.begin(), leaveAlone.end());
    std::unordered_set<AcDbObjectId> renumbered;
    // Balloons are read, and only those whose numbers move are opened for write.
    const auto balloonMayMove = [&](const AnnotationFacts& f) {
        return f.balloon && f.HasNumberAbove(start) && f.paramClass.CompareNoCase(className) == 0;
    };
    const auto rowMayMove = [&](const AnnotationFacts& f) {
        return !f.balloon && f.numbers.front() > start && f.paramClass.CompareNoCase(className) == 0;
    };
    // Both taken before anything changes: the balloons' pass changes no row but those it
    // renumbers, which the rows' pass leaves alone, so the index need not read it again.
    AcDbObjectIdArray balloons, rowsToShift;
    FindIndexedAnnotations(balloonMayMove, balloons);
    FindIndexedAnnotations(rowMayMove, rowsToShift);
    std::vector<MovedEntry> moved;
    for (const AcDbObjectId& id : balloons) {
        CZRVDimEntity* balloon = nullptr;
        if (acdbOpenObject(balloon, id, AcDb::kForRead) != Acad::eOk) continue;
        const uint64_t before = balloon->hostStateStamp();
        CString detail;
        int entries = 0;
        const auto shifts = [&] {
            if (!IsAnnotationKind(balloon, kDoRevKind) || alone.count(id)) return false;
            const DoRevParam& held = balloon->DoRevBlock();
            return held.sClassName.CompareNoCase(className) == 0 && inScope(balloon) &&
                   ShiftBalloonDetail(held.sDoRevDetail, start, delta, detail, moved, entries) &&
                   UpgradeAsWriteOpen(balloon);
        };
        if (!shifts()) {
            balloon->close();
            continue;
        }
        const AcDbObjectIdArray links = balloon->GetDoRevLinkIds();
        for (const MovedEntry& entry : moved) {
            if (entry.index >= links.length()) continue;
            UpdateTableRowNumber(links[entry.index], entry.number);
            renumbered.insert(links[entry.index]);
        }
        balloon->SetDoRevDetail(detail, entries);
        balloon->close();
        TellAnnotationIndex(id, before, true);
    }
    struct Shift {
        AcDbObjectId id;
        int number;
    };
    std::vector<Shift> rows;
    for (const AcDbObjectId& id : rowsToShift) {
        if (renumbered.count(id)) continue;
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, id, AcDb::kForRead) != Acad::eOk) continue;
        if (IsAnnotationKind(row, kTableRowKind)) {
            const TableRowParam& param = row->TableRowBlock();
            if (param.sClassName.CompareNoCase(className) == 0 && rowInScope(row) && param.iDoRev > start)
                rows.push_back({id, param.iDoRev + delta});
        }
        row->close();
    }
    for (const Shift& shift : rows) UpdateTableRowNumber(shift.id, shift.number);
}
