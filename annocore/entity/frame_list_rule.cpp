// The rule of which frame's parts list a row belongs to (see frame_list_rule.h).
#include "annocore/entity/frame_list_rule.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "annocore/entity/annotation_index.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/frame/cache_verification.h"
#include "annocore/frame/drawing_frames.h"
#include "annocore/frame/drawing_databases.h"

namespace {

double DistanceToBox(const AcGePoint3d& p, const AcGePoint3d& low, const AcGePoint3d& high) {
    const double dx = std::max({low.x - p.x, 0.0, p.x - high.x});
    const double dy = std::max({low.y - p.y, 0.0, p.y - high.y});
    return std::hypot(dx, dy);
}

bool SameBox(const AcGePoint3d& aLow, const AcGePoint3d& aHigh, const AcGePoint3d& bLow, const AcGePoint3d& bHigh) {
    return aLow.distanceTo(bLow) < 1e-6 && aHigh.distanceTo(bHigh) < 1e-6;
}

using RowPlaces = std::map<std::pair<long long, long long>, std::vector<AcDbObjectId>>;

// A row's place as a key: its position to a thousandth.
std::pair<long long, long long> PlaceKey(const AcGePoint3d& point) {
    return {std::llround(point.x * 1000), std::llround(point.y * 1000)};
}

// The rows of model space by where they stand, from the annotation index, or from a walk
// of model space for the verify mode.
void ReadRowPlaces(RowPlaces& places, bool walked) {
    const auto note = [&](const CZRVDimEntity* e) {
        if (IsAnnotationKind(e, kTableRowKind)) places[PlaceKey(e->GetPosition())].push_back(e->objectId());
    };
    if (walked) {
        WalkModelSpaceAnnotations(note);
        return;
    }
    EachIndexedAnnotationId([&](const AnnotationFacts* facts, AcDbObjectId id) {
        if (facts) {
            if (!facts->balloon) places[PlaceKey(facts->position)].push_back(id);
            return;
        }
        CZRVDimEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return;
        note(e);
        e->close();
    });
}

RowsStandingAt RowsAtIn(const RowPlaces& places) {
    return [&places](const AcGePoint3d& point, std::vector<AcDbObjectId>& rows) {
        const auto found = places.find(PlaceKey(point));
        if (found != places.end()) rows.insert(rows.end(), found->second.begin(), found->second.end());
    };
}

// A row's outline: lower left, lower right, upper right, upper left.
struct RowOutline {
    AcGePoint3d lowerLeft, lowerRight, upperRight, upperLeft;
};

RowOutline OutlineOf(const CZRVDimEntity* row) {
    const TableRowParam& p = row->TableRowBlock();
    return {p.ptBase0, p.ptBase1, p.ptBase2, p.ptBase3};
}

bool SameCorner(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-4; }

// Whether the second row touches the first along a whole edge: above, below or beside it.
bool TouchEdgeToEdge(const RowOutline& a, const RowOutline& b) {
    return (SameCorner(b.lowerLeft, a.upperLeft) && SameCorner(b.lowerRight, a.upperRight)) ||
           (SameCorner(b.upperLeft, a.lowerLeft) && SameCorner(b.upperRight, a.lowerRight)) ||
           (SameCorner(b.lowerLeft, a.lowerRight) && SameCorner(b.upperLeft, a.upperRight)) ||
           (SameCorner(b.lowerRight, a.lowerLeft) && SameCorner(b.upperRight, a.upperLeft));
}

// Where the rows touching the row edge to edge stand (their lower-left corners): above,
// below, to the right and to the left, those below and to the left taken as of the row's
// own size (the rows of one list are).
std::array<AcGePoint3d, 4> NeighbourPlaces(const RowOutline& row) {
    const AcGeVector3d up = row.upperLeft - row.lowerLeft, across = row.lowerRight - row.lowerLeft;
    return {row.upperLeft, row.lowerLeft - up, row.lowerRight, row.lowerLeft - across};
}

// The frame's object id from its handle (null when it names none).
AcDbObjectId FrameIdOf(AcDbDatabase* database, const CString& handleText) {
    AcDbObjectId id;
    if (database && database->getAcDbObjectId(id, false, AcDbHandle(handleText.GetString())) != Acad::eOk)
        id = AcDbObjectId();
    return id;
}

// The frame (its index among the handles) whose layout has the column the row stands in,
// shifted by `shift`: the column whose start lies nearest, the frame whose extents hold
// the row first of equally near ones; -1 for none. `layouts` gets the frames' layouts
// when empty.
int LayoutFrameOfRow(const CZRVDimEntity* row, const AcGeVector3d& shift, const CStringArray& handles,
                     const AcGePoint3dArray& minimums, const AcGePoint3dArray& maximums,
                     std::vector<TableLayoutColumns>& layouts) {
    if (layouts.empty()) {
        AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
        for (int i = 0; i < handles.GetSize(); ++i) layouts.push_back(ReadTableLayoutColumns(FrameIdOf(database, handles[i])));
    }
    const RowOutline outline = OutlineOf(row);
    const AcGePoint3d lowerRight = outline.lowerRight + shift, standing = outline.lowerLeft + shift;
    const double height = outline.lowerLeft.distanceTo(outline.upperLeft);
    const double width = outline.lowerLeft.distanceTo(outline.lowerRight);
    int found = -1;
    double nearest = 0;
    bool foundHolds = false;
    for (int i = 0; i < static_cast<int>(layouts.size()) && i < minimums.length(); ++i) {
        double distance = 0;
        if (!ColumnHoldingRow(layouts[static_cast<size_t>(i)], lowerRight, height, width, distance)) continue;
        const bool holds = IsPointInWindow(standing, minimums[i], maximums[i]) == 1;
        if (found >= 0 && (distance > nearest + 1e-6 || (distance > nearest - 1e-6 && (foundHolds || !holds))))
            continue;
        found = i;
        nearest = distance;
        foundHolds = holds;
    }
    return found;
}

}  // namespace

FrameListScope::FrameListScope(const AcGePoint3d& windowMin, const AcGePoint3d& windowMax)
    : m_low(windowMin), m_high(windowMax), m_windowed(windowMin.distanceTo(windowMax) >= 1e-6) {
    if (!m_windowed) return;
    CStringArray handles;
    AcGePoint3dArray minimums, maximums;
    CollectModelSpaceFrames(handles, minimums, maximums);
    TakeFrames(handles, minimums, maximums);
}

FrameListScope::FrameListScope(const AcGePoint3d& windowMin, const AcGePoint3d& windowMax, const CStringArray& handles,
                               const AcGePoint3dArray& minimums, const AcGePoint3dArray& maximums)
    : m_low(windowMin), m_high(windowMax), m_windowed(windowMin.distanceTo(windowMax) >= 1e-6), m_walked(true) {
    if (m_windowed) TakeFrames(handles, minimums, maximums);
}

void FrameListScope::TakeFrames(const CStringArray& handles, const AcGePoint3dArray& minimums,
                                const AcGePoint3dArray& maximums) {
    m_handles.Copy(handles);
    m_minimums = minimums;
    m_maximums = maximums;
    for (int i = 0; i < m_minimums.length() && m_everything; ++i)
        m_everything = SameBox(m_minimums[i], m_maximums[i], m_low, m_high);
}

bool FrameListScope::InWindow(const AcGePoint3d& point) const {
    return !m_windowed || IsPointInWindow(point, m_low, m_high) == 1;
}

bool FrameListScope::Outside(const AcGePoint3d& point) const {
    if (InWindow(point)) return false;
    for (int i = 0; i < m_minimums.length(); ++i)
        if (IsPointInWindow(point, m_minimums[i], m_maximums[i]) == 1) return false;
    return true;
}

bool FrameListScope::Belongs(const AcGePoint3d& point) const {
    if (m_everything || InWindow(point)) return true;
    if (!Outside(point)) return false;
    const double own = DistanceToBox(point, m_low, m_high);
    for (int i = 0; i < m_minimums.length(); ++i)
        if (DistanceToBox(point, m_minimums[i], m_maximums[i]) < own - 1e-9) return false;
    return true;
}

void FrameListScope::ReadBalloonPlaces() const {
    if (m_placesRead) return;
    m_placesRead = true;
    AcDbObjectIdArray ids;
    FindIndexedAnnotations([&](const AnnotationFacts& f) { return f.balloon && InWindow(f.position); }, ids);
    m_balloonsInWindow.insert(ids.begin(), ids.end());
    ids.setLogicalLength(0);
    FindIndexedAnnotations([&](const AnnotationFacts& f) { return f.balloon && Outside(f.position); }, ids);
    m_balloonsOutside.insert(ids.begin(), ids.end());
}

bool FrameListScope::HoldsRow(const CZRVDimEntity* row, const AcGePoint3d& standing) const {
    if (m_everything) return true;
    // Most rows are told by where their balloons stand, without opening them: a row all
    // of whose balloons stand in the window belongs to it when it stands there too, and
    // a row with no balloon in the window nor outside every frame does not when it
    // stands elsewhere. The others are told by their first balloon that links them back.
    ReadBalloonPlaces();
    const AcDbObjectIdArray links = row->GetTableRowLinkIds();
    bool inWindow = false, elsewhere = false, outside = false;
    for (const AcDbObjectId& id : links) {
        if (id.isNull()) continue;
        if (m_balloonsInWindow.count(id)) inWindow = true;
        else if (m_balloonsOutside.count(id)) outside = true;
        else elsewhere = true;
    }
    // A row linked with no balloon goes by its stack.
    const bool linked = inWindow || elsewhere || outside;
    const bool standsHere = Belongs(standing);
    if (linked && !outside && !elsewhere && standsHere) return true;
    if (linked && !outside && !inWindow && !standsHere) return false;
    AcDbObjectId balloon;
    AcGePoint3d at;
    if (FindMutualBalloon(row, balloon, at) || StackBalloonPlace(row, at)) return Belongs(at);
    const int frame = LayoutFrameOf(row, standing);
    if (frame >= 0) return SameBox(m_minimums[frame], m_maximums[frame], m_low, m_high);
    return Belongs(standing);
}

int FrameListScope::LayoutFrameOf(const CZRVDimEntity* row, const AcGePoint3d& standing) const {
    return LayoutFrameOfRow(row, standing - row->GetPosition(), m_handles, m_minimums, m_maximums, m_layouts);
}

bool FrameListScope::StackBalloonPlace(const CZRVDimEntity* row, AcGePoint3d& position) const {
    const auto known = m_stackPlaces.find(row->objectId());
    if (known != m_stackPlaces.end()) {
        position = known->second.second;
        return known->second.first;
    }
    if (!m_rowPlacesRead) {
        m_rowPlacesRead = true;
        ReadRowPlaces(m_rowsAt, m_walked);
    }
    std::vector<AcDbObjectId> stack;
    const bool found = FindStackBalloon(row, RowsAtIn(m_rowsAt), position, &stack);
    m_stackPlaces[row->objectId()] = {found, position};
    // A stack that reaches no balloon reaches none from any of its rows.
    if (!found)
        for (const AcDbObjectId& id : stack) m_stackPlaces.emplace(id, std::make_pair(false, AcGePoint3d()));
    return found;
}

bool FrameListScope::HoldsRow(const CZRVDimEntity* row) const { return HoldsRow(row, row->GetPosition()); }

CString FrameListScope::OtherFrameAt(const AcGePoint3d& point) const {
    for (int i = 0; i < m_minimums.length(); ++i)
        if (!SameBox(m_minimums[i], m_maximums[i], m_low, m_high) &&
            IsPointInWindow(point, m_minimums[i], m_maximums[i]) == 1)
            return m_handles[i];
    return CString();
}

bool FindMutualBalloon(const CZRVDimEntity* row, AcDbObjectId& balloon, AcGePoint3d& position) {
    const AcDbObjectIdArray linked = row->GetTableRowLinkIds();
    for (const AcDbObjectId& id : linked) {
        CZRVDimEntity* candidate = nullptr;
        if (id.isNull() || acdbOpenObject(candidate, id, AcDb::kForRead) != Acad::eOk) continue;
        const bool mutual =
            IsAnnotationKind(candidate, kDoRevKind) && candidate->GetDoRevLinkIds().find(row->objectId()) >= 0;
        if (mutual) position = candidate->GetPosition();
        candidate->close();
        if (mutual) {
            balloon = id;
            return true;
        }
    }
    return false;
}

bool FindStackBalloon(const CZRVDimEntity* start, const RowsStandingAt& rowsAt, AcGePoint3d& position,
                      std::vector<AcDbObjectId>* visited) {
    const CString className = ListClassName(start->TableRowBlock().sClassName);
    std::unordered_set<AcDbObjectId> seen{start->objectId()};
    std::deque<RowOutline> stack{OutlineOf(start)};
    std::vector<AcDbObjectId> standing;
    while (!stack.empty()) {
        const RowOutline row = stack.front();
        stack.pop_front();
        for (const AcGePoint3d& place : NeighbourPlaces(row)) {
            standing.clear();
            rowsAt(place, standing);
            for (const AcDbObjectId& id : standing) {
                if (seen.count(id)) continue;
                CZRVDimEntity* next = nullptr;
                if (acdbOpenObject(next, id, AcDb::kForRead) != Acad::eOk) continue;
                const bool joined = IsAnnotationKind(next, kTableRowKind) &&
                                    ListClassName(next->TableRowBlock().sClassName).CompareNoCase(className) == 0 &&
                                    TouchEdgeToEdge(row, OutlineOf(next));
                AcDbObjectId balloon;
                const bool found = joined && FindMutualBalloon(next, balloon, position);
                if (joined) stack.push_back(OutlineOf(next));
                next->close();
                if (found) return true;
                if (!joined) continue;
                seen.insert(id);
                if (visited) visited->push_back(id);
            }
        }
    }
    return false;
}

AcGePoint3d ListPointOfRow(const CZRVDimEntity* row) {
    AcDbObjectId balloon;
    AcGePoint3d at;
    if (FindMutualBalloon(row, balloon, at)) return at;
    // On a drawing of one frame or none every row is in the one list.
    CStringArray handles;
    AcGePoint3dArray minimums, maximums;
    if (CollectModelSpaceFrames(handles, minimums, maximums) < 2) return row->GetPosition();
    RowPlaces places;
    ReadRowPlaces(places, false);
    if (FindStackBalloon(row, RowsAtIn(places), at)) return at;
    std::vector<TableLayoutColumns> layouts;
    const int frame = LayoutFrameOfRow(row, AcGeVector3d(), handles, minimums, maximums, layouts);
    if (frame < 0) return row->GetPosition();
    return minimums[frame] + (maximums[frame] - minimums[frame]) * 0.5;
}

AcGePoint3d ListPointOfRow(AcDbObjectId rowId) {
    CZRVDimEntity* row = nullptr;
    if (acdbOpenObject(row, rowId, AcDb::kForRead) != Acad::eOk) return AcGePoint3d::kOrigin;
    const AcGePoint3d at = IsAnnotationKind(row, kTableRowKind) ? ListPointOfRow(row) : AcGePoint3d::kOrigin;
    row->close();
    return at;
}

namespace {

// Whether the row is of the class (null: any).
bool OfClass(CZRVDimEntity* row, const CString* className, const CString& wanted) {
    if (!IsAnnotationKind(row, kTableRowKind)) return false;
    if (!className) return true;
    const PropertyNode* classValue = row->FindTableRowClass();
    return classValue && ListClassName(TextOfValueFound(classValue, L"")).CompareNoCase(wanted) == 0;
}

// The frames of model space as a fresh selection and fresh extents find them.
FrameListScope WalkedScope(const AcGePoint3d& windowMin, const AcGePoint3d& windowMax) {
    CStringArray handles, modelHandles;
    AcGePoint3dArray minimums, maximums, modelMinimums, modelMaximums;
    CollectFrames(handles, minimums, maximums);
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    const AcDbObjectId model = database ? database->modelSpaceId() : AcDbObjectId();
    for (int i = 0; i < minimums.length(); ++i) {
        AcDbObject* frame = nullptr;
        if (acdbOpenObject(frame, FrameIdOf(database, handles[i]), AcDb::kForRead) != Acad::eOk) continue;
        const bool inModel = frame->ownerId() == model;
        frame->close();
        if (!inModel) continue;
        modelHandles.Add(handles[i]);
        modelMinimums.append(minimums[i]);
        modelMaximums.append(maximums[i]);
    }
    return FrameListScope(windowMin, windowMax, modelHandles, modelMinimums, modelMaximums);
}

// The rows' handles, for the verify mode's message.
std::wstring RowHandles(const std::vector<AcDbObjectId>& rows) {
    std::wstring text = L"rows";
    for (const AcDbObjectId& id : rows) text += L" " + std::wstring(GetHandleString(id).GetString());
    return text;
}

// In the verify mode: what a walk of model space and its frames finds against what was
// found from the kept frames and the index; a difference stops the program.
void VerifyFrameListRows(const AcGePoint3d& windowMin, const AcGePoint3d& windowMax, const CString* className,
                         const CString& wanted, const std::vector<AcDbObjectId>& found) {
    const FrameListScope walked = WalkedScope(windowMin, windowMax);
    std::vector<AcDbObjectId> expected;
    WalkModelSpaceAnnotations([&](CZRVDimEntity* e) {
        if (OfClass(e, className, wanted) && walked.HoldsRow(e)) expected.push_back(e->objectId());
    });
    VerifyKeptAnswer("the rows of a frame's list", found, expected, RowHandles);
}

}  // namespace

void VisitFrameListRows(const AcGePoint3d& windowMin, const AcGePoint3d& windowMax, const CString* className,
                        const std::function<void(CZRVDimEntity*)>& visit) {
    if (CZRVDimEntity::desc() == nullptr) return;
    const FrameListScope scope(windowMin, windowMax);
    const CString wanted = className ? ListClassName(*className) : CString();
    const auto mayMatch = [&](const AnnotationFacts& f) {
        if (f.balloon) return false;
        return !className || (f.hasListClass && ListClassName(f.listClass).CompareNoCase(wanted) == 0);
    };
    // A row the index has read passed the class test on its facts, which hold its kind and
    // class as OfClass reads them; only one not read yet (open for write when the index
    // looked) is tested open.
    struct Candidate {
        AcDbObjectId id;
        bool read;
    };
    std::vector<Candidate> candidates;
    EachIndexedAnnotationId([&](const AnnotationFacts* facts, AcDbObjectId id) {
        if (!facts || mayMatch(*facts)) candidates.push_back({id, facts != nullptr});
    });
    std::vector<AcDbObjectId> found;
    const bool verifying = CachesVerified();
    for (const Candidate& candidate : candidates) {
        CZRVDimEntity* e = nullptr;
        if (acdbOpenObject(e, candidate.id, AcDb::kForRead) != Acad::eOk) continue;
        if ((candidate.read || OfClass(e, className, wanted)) && scope.HoldsRow(e)) {
            if (verifying) found.push_back(e->objectId());
            visit(e);
        }
        e->close();
    }
    if (verifying) VerifyFrameListRows(windowMin, windowMax, className, wanted, found);
}

AcDbObjectIdArray CollectFrameListRows(const AcGePoint3d& windowMin, const AcGePoint3d& windowMax,
                                       const CString* className) {
    AcDbObjectIdArray rows;
    VisitFrameListRows(windowMin, windowMax, className, [&](CZRVDimEntity* row) { rows.append(row->objectId()); });
    return rows;
}

void CollectFrameListColumns(const CString& className, const AcGePoint3d& windowMin, const AcGePoint3d& windowMax,
                             AcGePoint3dArray& bottoms, AcGePoint3dArray& tops, AcDbObjectIdArray& ids) {
    ids.setLogicalLength(0);
    struct Row {
        unsigned key;
        AcDbObjectId id;
        AcGePoint3d lowerRight, upperRight;
    };
    std::vector<Row> rows;
    VisitFrameListRows(windowMin, windowMax, &className, [&](CZRVDimEntity* e) {
        const TableRowParam& row = e->TableRowBlock();
        const unsigned key = static_cast<unsigned>(row.iShow != 0 ? row.iShow : row.iDoRev);
        rows.push_back({key, e->objectId(), row.ptBase1, row.ptBase2});
    });
    const auto byKey = [](const Row& a, const Row& b) { return a.key < b.key; };
    if (!std::is_sorted(rows.begin(), rows.end(), byKey)) std::stable_sort(rows.begin(), rows.end(), byKey);
    std::vector<RowCorners> corners;
    for (const Row& row : rows) {
        ids.append(row.id);
        corners.push_back({row.key, row.lowerRight, row.upperRight});
    }
    GroupRowsIntoColumns(std::move(corners), bottoms, tops);
}
