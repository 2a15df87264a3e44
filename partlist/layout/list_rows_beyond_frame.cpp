// Finding the rows of a frame's list beyond the frame's edge.
#include "partlist/layout/list_rows_beyond_frame.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "annocore/entity/annotation_index.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/frame/drawing_frames.h"
#include "db/db.h"
#include "partlist/model/balloon_lookups.h"

namespace {

double DistanceToBox(const AcGePoint3d& p, const AcGePoint3d& low, const AcGePoint3d& high) {
    const double dx = std::max({low.x - p.x, 0.0, p.x - high.x});
    const double dy = std::max({low.y - p.y, 0.0, p.y - high.y});
    return std::hypot(dx, dy);
}

// Whether the balloons the row is linked with that link it back include one, and one
// inside the window.
struct RowBalloons {
    bool any = false, inside = false;
};

RowBalloons MutualBalloons(const CZRVDimEntity* row, const AcGePoint3d& low, const AcGePoint3d& high) {
    RowBalloons found;
    const AcDbObjectIdArray linked = row->GetTableRowLinkIds();
    for (int i = 0; i < linked.length() && !found.inside; ++i) {
        CZRVDimEntity* balloon = nullptr;
        if (acdbOpenObject(balloon, linked[i], AcDb::kForRead) != Acad::eOk) continue;
        if (IsAnnotationKind(balloon, kDoRevKind) && balloon->GetDoRevLinkIds().find(row->objectId()) >= 0) {
            found.any = true;
            found.inside = IsPointInWindow(balloon->GetPosition(), low, high) == 1;
        }
        balloon->close();
    }
    return found;
}

}  // namespace

BeyondFrameScope::BeyondFrameScope(const AcGePoint3d& windowMin, const AcGePoint3d& windowMax)
    : low_(windowMin), high_(windowMax) {
    CStringArray handles;
    CollectFrames(handles, minimums_, maximums_);
}

bool BeyondFrameScope::Outside(const AcGePoint3d& point) const {
    if (IsPointInWindow(point, low_, high_) == 1) return false;
    for (int i = 0; i < minimums_.length(); ++i)
        if (IsPointInWindow(point, minimums_[i], maximums_[i]) == 1) return false;
    return true;
}

bool BeyondFrameScope::Belongs(const AcGePoint3d& point) const {
    if (!Outside(point)) return false;
    const double own = DistanceToBox(point, low_, high_);
    for (int i = 0; i < minimums_.length(); ++i)
        if (DistanceToBox(point, minimums_[i], maximums_[i]) < own - 1e-9) return false;
    return true;
}

int AddListRowsBeyondFrame(const AcGePoint3d& windowMin, const AcGePoint3d& windowMax, AcDbObjectIdArray& rows) {
    if (windowMin.distanceTo(windowMax) < 1e-6 || CZRVDimEntity::desc() == nullptr) return 0;
    const BeyondFrameScope frames(windowMin, windowMax);
    AcDbObjectIdArray candidates;
    FindIndexedAnnotations([&](const AnnotationFacts& f) { return !f.balloon && frames.Outside(f.position); },
                           candidates);
    std::set<AcDbObjectId> known(rows.asArrayPtr(), rows.asArrayPtr() + rows.length());
    int added = 0;
    for (int i = 0; i < candidates.length(); ++i) {
        if (known.count(candidates[i])) continue;
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, candidates[i], AcDb::kForRead) != Acad::eOk) continue;
        bool ours = false;
        if (IsAnnotationKind(row, kTableRowKind)) {
            const RowBalloons balloons = MutualBalloons(row, windowMin, windowMax);
            ours = balloons.any ? balloons.inside : frames.Belongs(row->GetPosition());
        }
        row->close();
        if (!ours) continue;
        rows.append(candidates[i]);
        known.insert(candidates[i]);
        ++added;
    }
    return added;
}

ClassListRows CollectClassList(const CString& className, const AcGePoint3d& windowMin, const AcGePoint3d& windowMax) {
    ClassListRows list;
    CollectRowsInBox(list.ids, list.numbers, list.positions, windowMin, windowMax, className, &list.orders);
    AcDbObjectIdArray all = list.ids;
    if (AddListRowsBeyondFrame(windowMin, windowMax, all) == 0) return list;
    struct Entry {
        AcDbObjectId id;
        unsigned number, order;
        AcGePoint3d position;
    };
    std::vector<Entry> entries;
    for (int i = 0; i < list.ids.length(); ++i)
        entries.push_back({list.ids[i], list.numbers[i], list.orders[i], list.positions[i]});
    // The window's rows were read by the search; those beyond the frame are read here once.
    for (int i = list.ids.length(); i < all.length(); ++i) {
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, all[i], AcDb::kForRead) != Acad::eOk) continue;
        if (IsAnnotationKind(row, kTableRowKind)) {
            const TableRowParam& block = row->TableRowBlock();
            const CString stored = block.sClassName;
            const CString rowClass = stored.IsEmpty() || stored == L"NULL" ? CString(L"<标准>") : stored;
            if (rowClass.CompareNoCase(className) == 0)
                entries.push_back({all[i], static_cast<unsigned>(block.iDoRev),
                                   static_cast<unsigned>(block.iShow != 0 ? block.iShow : block.iDoRev),
                                   row->GetPosition()});
        }
        row->close();
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    ClassListRows sorted;
    for (const Entry& e : entries) {
        sorted.ids.append(e.id);
        sorted.numbers.Add(e.number);
        sorted.orders.Add(e.order);
        sorted.positions.append(e.position);
    }
    return sorted;
}

AcDbObjectIdArray CollectClassListRows(const CString& className, const AcGePoint3d& windowMin,
                                       const AcGePoint3d& windowMax) {
    return CollectClassList(className, windowMin, windowMax).ids;
}

void CollectClassListColumns(const CString& className, const AcGePoint3d& windowMin, const AcGePoint3d& windowMax,
                             AcGePoint3dArray& bottoms, AcGePoint3dArray& tops, AcDbObjectIdArray& ids) {
    CollectTableRowsInWindow(className, windowMin, windowMax, bottoms, tops, ids);
    const CString wanted = className.IsEmpty() || className == L"NULL" ? CString(L"<标准>") : className;
    const AcDbObjectIdArray list = CollectClassListRows(wanted, windowMin, windowMax);
    if (list.length() <= ids.length()) return;  // no row of the class beyond the frame
    std::vector<RowCorners> corners;
    AcDbObjectIdArray kept;
    for (int i = 0; i < list.length(); ++i) {
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, list[i], AcDb::kForRead) != Acad::eOk) continue;
        if (IsAnnotationKind(row, kTableRowKind)) {
            const TableRowParam& block = row->TableRowBlock();
            const int order = block.iShow != 0 ? block.iShow : block.iDoRev;
            corners.push_back({static_cast<unsigned>(order), block.ptBase1, block.ptBase2});
            kept.append(list[i]);
        }
        row->close();
    }
    ids = kept;
    GroupRowsIntoColumns(std::move(corners), bottoms, tops);
}
