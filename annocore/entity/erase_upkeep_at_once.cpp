// The erase upkeep of many balloons at once (see erase_upkeep_at_once.h).
#include "annocore/entity/erase_upkeep_at_once.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cwchar>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "annocore/entity/annotation_index.h"
#include "annocore/entity/balloon_entries.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/closed_numbers.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/entity/erase_upkeep.h"
#include "annocore/entity/held_row_moves.h"
#include "annocore/entity/row_restacking.h"
#include "annocore/entity/upkeep_symbols.h"
#include "annocore/frame/drawing_frames.h"
#include "db/entities/block_reference.h"
#include "shared/draftlib/sysvar_access.h"

namespace {

// A balloon entry as the upkeep reads it: its number for the renumbering and the search
// (ReadEntryNumber; the number it ends with once the upkeep is worked out), and for
// closing up (LeadingEntryNumber and whether it begins with a digit); `moved`: whether
// the renumberings reached it.
struct Entry {
    bool readable = false;
    int number = 0;
    bool digit = false;
    int leading = 0;
    bool moved = false;
};

struct Balloon {
    AcDbObjectId id;
    int cls = -1;  // which of the erased balloons' classes (without case), -1 none
    CString detail;
    std::vector<Entry> entries;
    AcDbObjectIdArray links;
    bool live = true;
    bool moved = false;
};

struct Row {
    AcDbObjectId id;
    CString className;
    int cls = -1;
    int number = 0;  // read, then the number it ends with
    int show = 0;    // the display order, which orders the table before the number does
    CString detail;
    bool live = true;
    bool moved = false;
    int table = -1;  // the table that loses rows it belongs to
    RowCorners corners;  // its order key and corners as read
    // Its layout as read: the block's width across and its length, its height, its total
    // width, its direction, its insertion point and whether the block is laid out there.
    AcGeVector3d across;
    double width = 0.0, height = 0.0, totalWidth = 0.0;
    bool downward = false;
    AcGePoint3d position;
    bool laidOutAtPosition = false;
    bool pointsAtPosition = false;  // its list too (TableRowPointsAlreadyAt)
};

// A table that loses rows: its class as the table search takes it, and its rows in the
// search's order, each with its corners as the column measure reads them.
struct Table {
    CString className;
    std::vector<size_t> rows;
    AcDbObjectIdArray ids;
    std::vector<RowCorners> corners;
};

// A row's class as the table search takes it: empty or "NULL" is the standard class.
CString TableClass(const CString& className) { return ListClassName(className); }

// Whether the text is the fields ForEachBraceField finds in it, each in braces, and nothing
// else: rewriting it from its fields (as a renumbering does) then changes nothing else.
bool RegularDetail(const CString& detail) {
    const wchar_t* text = detail.GetString();
    const size_t size = std::wcslen(text);
    size_t at = 0;  // how much of the text the fields so far, in braces, make
    bool same = true;
    ForEachBraceField(text, detail.GetLength(), [&](const wchar_t* field, int length, int) {
        const size_t n = static_cast<size_t>(length);
        same = same && at + n + 2 <= size && text[at] == L'{' && std::wmemcmp(text + at + 1, field, n) == 0 &&
               text[at + n + 1] == L'}';
        at += n + 2;
    });
    return same && at == size;
}

// The class and the detail of the property list (found as two walks of it for the class,
// then for the detail, would find them) are those of the block.
bool ListHoldsBlock(const PropertyNode* const (&found)[3], const CString& className, const CString& detail) {
    if (!found[0]) return false;
    const wchar_t* text = TextOfValueFound(found[0], L"");
    return className.Compare(text) == 0 && found[1] && detail.Compare(TextOfValueFound(found[1], text)) == 0;
}

// A live row that the index of model space does not hold (a renumbering would still
// reach it through its balloon's links).
bool IsRowOutsideModelSpace(AcDbObjectId id) {
    if (id.isNull() || !id.isValid() || id.isErased()) return false;
    CZRVDimEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return false;
    const bool row = IsAnnotationKind(e, kTableRowKind);
    e->close();
    return row;
}

class Upkeep {
public:
    bool ReadErased(const std::vector<AcDbObjectId>& erased);
    bool Read(const std::vector<AcDbObjectId>& byCommand);
    bool Follow();
    void Write();

private:
    int ClassOf(const wchar_t* className) const;
    bool ReadBalloon(const CZRVDimEntity* e, bool erased);
    bool ReadRow(const CZRVDimEntity* e);
    int64_t LowestClosing() const;
    bool LinksArePlain();
    bool ReadTables();
    void TableRowsRead(const CString& className, AcGePoint3dArray& bottoms, AcGePoint3dArray& tops,
                       std::vector<size_t>& rows) const;
    bool CountNumbers();
    bool DropAtErase(const Balloon& erased);
    bool CloseUp(int cls, int64_t now);
    bool Settle();
    CString RenumberedDetail(const Balloon& balloon) const;
    void HoldTableRowMoves(const Table& table, const AcGePoint3dArray& bottoms, const AcGePoint3dArray& tops) const;

    std::vector<Balloon> m_balloons;  // the erased ones first, in erase order
    size_t m_erased = 0;
    std::vector<CString> m_classes;  // the erased balloons' classes
    std::vector<Row> m_rows;
    std::unordered_map<AcDbObjectId, size_t> m_rowAt;
    std::vector<size_t> m_rowsToErase;  // in the order the erases reach them
    std::vector<Table> m_tables;
    std::vector<int> m_tableClass;  // per table, the class of all of its rows
    // Per class, the closings up so far and how many entries of balloons standing show
    // each number (by the number they first had); per table, its rows standing.
    std::vector<ClosedNumbers> m_closed;
    std::vector<NumberCounts> m_shown;
    std::vector<NumberCounts> m_tableRows;
};

int Upkeep::ClassOf(const wchar_t* className) const {
    for (size_t c = 0; c < m_classes.size(); ++c)
        if (m_classes[c].CompareNoCase(className) == 0) return static_cast<int>(c);
    return -1;
}

bool Upkeep::ReadBalloon(const CZRVDimEntity* e, bool erased) {
    Balloon b;
    b.id = e->objectId();
    const DoRevParam& param = e->DoRevBlock();
    const PropertyNode* found[3] = {nullptr, nullptr, nullptr};
    e->FindDoRevClassDetailHead(found);
    if (!ListHoldsBlock(found, param.sClassName, param.sDoRevDetail)) return false;
    b.detail = param.sDoRevDetail;
    b.cls = ClassOf(param.sClassName);
    if (erased && b.cls < 0) {
        b.cls = static_cast<int>(m_classes.size());
        m_classes.push_back(param.sClassName);
    }
    ForEachBraceField(b.detail.GetString(), b.detail.GetLength(), [&](const wchar_t* field, int length, int) {
        Entry entry;
        entry.readable = ReadEntryNumber(field, length, entry.number);
        // Only an erased balloon's numbers are closed up.
        if (erased) entry.leading = LeadingEntryNumber(CString(field, length), &entry.digit);
        b.entries.push_back(entry);
    });
    b.links = e->GetDoRevLinkIds();
    m_balloons.push_back(std::move(b));
    return true;
}

bool Upkeep::ReadRow(const CZRVDimEntity* e) {
    Row r;
    r.id = e->objectId();
    const TableRowParam& param = e->TableRowBlock();
    r.className = param.sClassName;
    r.number = param.iDoRev;
    r.show = param.iShow;
    r.detail = param.sColumnDetail;
    r.corners = {static_cast<unsigned>(param.iShow != 0 ? param.iShow : param.iDoRev), param.ptBase1, param.ptBase2};
    r.across = param.ptBase1 - param.ptBase0;
    r.width = param.ptBase0.distanceTo(param.ptBase1);
    r.height = param.ptBase0.distanceTo(param.ptBase3);
    r.totalWidth = e->TotalWidth();
    r.downward = TableGrowsDownward(param.sFlag);
    r.position = e->GetPosition();
    r.laidOutAtPosition = e->TableRowBlockAlreadyAt(r.position);
    r.pointsAtPosition = r.laidOutAtPosition && e->TableRowPointsAlreadyAt(r.position);
    const PropertyNode* found[3] = {nullptr, nullptr, nullptr};
    e->FindTableRowClassDetail(found);
    if (!ListHoldsBlock(found, r.className, r.detail)) return false;
    r.cls = ClassOf(r.className);
    m_rowAt[r.id] = m_rows.size();
    m_rows.push_back(std::move(r));
    return true;
}

// No closing up comes below this number: each closes up a number an erased balloon shows
// at its erase, its first number less the closings before (or, not read as a number, the
// digits it begins with), and there are no more closings than erased entries. A balloon
// whose numbers all lie below it is never renumbered and never shows a number closed up.
int64_t Upkeep::LowestClosing() const {
    int64_t lowest = INT64_MAX, entries = 0;
    for (size_t b = 0; b < m_erased; ++b)
        for (const Entry& entry : m_balloons[b].entries) {
            if (entry.readable) lowest = std::min<int64_t>(lowest, entry.number);
            if (entry.digit) lowest = std::min<int64_t>(lowest, entry.leading);
            ++entries;
        }
    return lowest == INT64_MAX ? lowest : lowest - entries;
}

// The erased balloons, as they were when erased; false when one is no balloon or not plain.
bool Upkeep::ReadErased(const std::vector<AcDbObjectId>& erased) {
    for (const AcDbObjectId& id : erased) {
        CZRVDimEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForRead, true) != Acad::eOk) return false;
        const bool read = IsAnnotationKind(e, kDoRevKind) && ReadBalloon(e, true);
        e->close();
        if (!read) return false;
    }
    m_erased = m_balloons.size();
    return true;
}

bool Upkeep::Read(const std::vector<AcDbObjectId>& byCommand) {
    CStringArray handles;
    AcGePoint3dArray minimums, maximums;
    if (CollectModelSpaceFrames(handles, minimums, maximums) > 1) return false;
    if (UpkeepSymbolHoldsOne(kNoUpdateTableRowSymbol)) return false;
    std::unordered_set<AcDbObjectId> balloons;
    for (size_t b = 0; b < m_erased; ++b) balloons.insert(m_balloons[b].id);
    for (const AcDbObjectId& id : byCommand) {
        if (balloons.count(id)) continue;
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead, true) != Acad::eOk) continue;
        const CZRVDimEntity* annotation = CZRVDimEntity::cast(entity);
        const bool plain = !AcDbBlockReference::cast(entity) &&
                           !(annotation && (IsAnnotationKind(annotation, kDoRevKind) ||
                                            IsAnnotationKind(annotation, kTableRowKind)));
        entity->close();
        if (!plain) return false;
    }
    // The balloons of other classes take no part: every search and renumbering is of the
    // erased balloon's class.
    const auto ofErasedClass = [&](const wchar_t* className) { return ClassOf(className) >= 0; };
    // Nor do the balloons whose numbers all lie below every number a closing up can come
    // to (LowestClosing), nor the rows of other classes (as their blocks or lists say).
    const int64_t lowest = LowestClosing();
    const int above = static_cast<int>(std::clamp<int64_t>(lowest - 1, INT_MIN, INT_MAX));
    const auto mayTakePart = [&](const AnnotationFacts& f) {
        if (f.balloon) return ofErasedClass(f.paramClass) && (lowest <= INT_MIN || f.HasNumberAbove(above));
        return ofErasedClass(f.paramClass) || ofErasedClass(TableClass(f.paramClass)) ||
               (f.hasListClass && (ofErasedClass(f.listClass) || ofErasedClass(TableClass(f.listClass))));
    };
    bool plain = true;
    const bool walked = WalkIndexedAnnotations(
        mayTakePart,
        [&](CZRVDimEntity* e) {
            if (!plain) return;
            if (IsAnnotationKind(e, kDoRevKind))
                plain = balloons.count(e->objectId()) || !ofErasedClass(e->DoRevBlock().sClassName) ||
                        ReadBalloon(e, false);
            else if (IsAnnotationKind(e, kTableRowKind))
                plain = ReadRow(e);
        });
    if (!walked || !plain) return false;
    // Each live row an erased balloon links lists that balloon alone, and goes with it.
    std::unordered_set<size_t> going;
    for (size_t b = 0; b < m_erased; ++b) {
        for (const AcDbObjectId& link : m_balloons[b].links) {
            if (link.isNull() || link.isErased()) continue;
            const auto row = m_rowAt.find(link);
            if (row == m_rowAt.end()) return false;
            CZRVDimEntity* e = nullptr;
            if (acdbOpenObject(e, link, AcDb::kForRead) != Acad::eOk) return false;
            const AcDbObjectIdArray back = e->GetTableRowLinkIds();
            e->close();
            if (back.isEmpty() || std::any_of(back.begin(), back.end(), [&](const AcDbObjectId& id) {
                    return id != m_balloons[b].id;
                }))
                return false;
            if (going.insert(row->second).second) m_rowsToErase.push_back(row->second);
        }
    }
    return LinksArePlain() && ReadTables();
}

// Each row is linked once at most among the balloons read, and the entry that links it
// shows the row's number in the row's class: then a closing up moves a row and the entry
// that links it together, as the rows no balloon links, and the renumberings of a class
// move every number of its balloons and rows alike. A row outside model space must not
// be linked (the renumbering through the link would reach a row the searches miss).
bool Upkeep::LinksArePlain() {
    std::vector<bool> linked(m_rows.size(), false);
    for (const Balloon& b : m_balloons)
        for (int k = 0; k < b.links.length(); ++k) {
            const bool reaches = static_cast<size_t>(k) < b.entries.size() && b.entries[static_cast<size_t>(k)].readable;
            const auto row = m_rowAt.find(b.links[k]);
            if (row == m_rowAt.end()) {
                if (reaches && IsRowOutsideModelSpace(b.links[k])) return false;
                continue;
            }
            if (linked[row->second]) return false;
            linked[row->second] = true;
            const Row& r = m_rows[row->second];
            if (reaches && (r.cls != b.cls || r.number != b.entries[static_cast<size_t>(k)].number)) return false;
        }
    return true;
}

// What the table search (CollectTableRowsInWindow over all of model space) finds for the
// class: it takes a row's class from its property list, which holds the block's class
// in every row read, so its rows are those read of that class, stable-sorted by order key.
void Upkeep::TableRowsRead(const CString& className, AcGePoint3dArray& bottoms, AcGePoint3dArray& tops,
                           std::vector<size_t>& rows) const {
    std::vector<RowCorners> corners;
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (className.CompareNoCase(TableClass(m_rows[i].className)) == 0) rows.push_back(i);
    std::stable_sort(rows.begin(), rows.end(),
                     [&](size_t a, size_t b) { return m_rows[a].corners.key < m_rows[b].corners.key; });
    for (size_t i : rows) corners.push_back(m_rows[i].corners);
    GroupRowsIntoColumns(corners, bottoms, tops);
}

// The tables that lose rows, each one column laid out as closing it up lays it.
bool Upkeep::ReadTables() {
    for (size_t r : m_rowsToErase) {
        if (m_rows[r].table >= 0) continue;
        const CString className = TableClass(m_rows[r].className);
        AcGePoint3dArray bottoms, tops;
        std::vector<size_t> rows;
        TableRowsRead(className, bottoms, tops, rows);
        if (bottoms.length() != 1 || tops.length() != 1 || rows.empty()) return false;
        Table table;
        table.className = className;
        const int index = static_cast<int>(m_tables.size());
        std::optional<TableRowStacking> stacking;
        AcGeVector3d across;
        double totalWidth = 0.0;
        bool downward = false;
        // The block is laid out at the point the stacking gives when that is where the row
        // stands and its block is laid out there (the points are compared exactly).
        for (size_t i = 0; i < rows.size(); ++i) {
            Row& row = m_rows[rows[i]];
            if (row.table >= 0) return false;
            if (i == 0) {
                across = row.across;
                totalWidth = row.totalWidth;
                downward = row.downward;
                stacking.emplace(bottoms, tops, row.width, downward);
            }
            const AcGePoint3d insertion = stacking->Next(row.height);
            const bool laidOut = row.across.x == across.x && row.across.y == across.y && row.across.z == across.z &&
                                 row.totalWidth == totalWidth && row.downward == downward &&
                                 row.laidOutAtPosition && insertion.x == row.position.x &&
                                 insertion.y == row.position.y && insertion.z == row.position.z;
            if (!laidOut) return false;
            row.table = index;
            table.rows.push_back(rows[i]);
            table.ids.append(row.id);
            table.corners.push_back(row.corners);
        }
        if (across.length() < 1e-6) return false;
        m_tables.push_back(std::move(table));
    }
    return CountNumbers();
}

// The counts of the numbers the closings up ask about. False when a table that loses rows
// holds two rows of one display order, or rows of a display order and rows without, or
// rows without of two classes or of one number; or when the numbers are spread too
// widely to be counted in arrays.
bool Upkeep::CountNumbers() {
    constexpr int64_t kWidestSpan = 1 << 20;
    std::vector<int64_t> low(m_classes.size(), INT64_MAX), high(m_classes.size(), INT64_MIN);
    const auto spread = [&](int cls, int64_t number) {
        low[static_cast<size_t>(cls)] = std::min(low[static_cast<size_t>(cls)], number);
        high[static_cast<size_t>(cls)] = std::max(high[static_cast<size_t>(cls)], number);
    };
    for (const Balloon& b : m_balloons)
        for (const Entry& entry : b.entries)
            if (entry.readable) spread(b.cls, entry.number);
    for (const Row& r : m_rows)
        if (r.cls >= 0) spread(r.cls, r.number);
    m_closed.assign(m_classes.size(), {});
    m_shown.clear();
    for (size_t c = 0; c < m_classes.size(); ++c) {
        if (high[c] - low[c] > kWidestSpan) return false;
        m_shown.emplace_back(low[c], high[c]);
    }
    for (const Balloon& b : m_balloons)
        for (const Entry& entry : b.entries)
            if (entry.readable) m_shown[static_cast<size_t>(b.cls)].Add(entry.number, 1);
    // A table ordered by display order keeps its order through every renumbering; one
    // ordered by number is followed through the closings of its class.
    m_tableClass.assign(m_tables.size(), -1);
    m_tableRows.assign(m_tables.size(), {});
    for (size_t t = 0; t < m_tables.size(); ++t) {
        const std::vector<size_t>& rows = m_tables[t].rows;
        if (std::all_of(rows.begin(), rows.end(), [&](size_t r) { return m_rows[r].show != 0; })) {
            std::vector<int> shows;
            for (size_t r : rows) shows.push_back(m_rows[r].show);
            std::sort(shows.begin(), shows.end());
            if (std::adjacent_find(shows.begin(), shows.end()) != shows.end()) return false;
            continue;
        }
        const int cls = m_rows[rows.front()].cls;
        if (cls < 0) return false;
        m_tableClass[t] = cls;
        m_tableRows[t] = NumberCounts(low[static_cast<size_t>(cls)], high[static_cast<size_t>(cls)]);
        for (size_t r : rows) {
            const Row& row = m_rows[r];
            if (row.cls != cls || row.show != 0 || m_tableRows[t].At(row.number) > 0) return false;
            m_tableRows[t].Add(row.number, 1);
        }
    }
    return true;
}

// The erased balloon's rows and entries stop counting. False when the balloon or one of
// its rows was renumbered before its erase and its detail a rewrite would change otherwise.
bool Upkeep::DropAtErase(const Balloon& erased) {
    const ClosedNumbers& closed = m_closed[static_cast<size_t>(erased.cls)];
    if (std::any_of(erased.entries.begin(), erased.entries.end(),
                    [&](const Entry& entry) { return entry.readable && closed.Moved(entry.number); }) &&
        !RegularDetail(erased.detail))
        return false;
    for (const AcDbObjectId& link : erased.links) {
        const auto at = m_rowAt.find(link);
        if (at == m_rowAt.end()) continue;
        Row& row = m_rows[at->second];
        if (!row.live) continue;
        if (row.cls >= 0 && m_closed[static_cast<size_t>(row.cls)].Moved(row.number) && !RegularDetail(row.detail))
            return false;
        row.live = false;
        if (row.table >= 0 && m_tableClass[static_cast<size_t>(row.table)] >= 0)
            m_tableRows[static_cast<size_t>(row.table)].Add(row.number, -1);
    }
    for (const Entry& entry : erased.entries)
        if (entry.readable) m_shown[static_cast<size_t>(erased.cls)].Add(entry.number, -1);
    return true;
}

// The number standing at `now` closed up in the class, as ShiftDoRevNumbers closes it:
// every larger number of the class in the balloons standing and in the rows moves down by
// one, a linked row with its entry. False when two rows of a table come to share a number
// (one stands at `now`, one just above it).
bool Upkeep::CloseUp(int cls, int64_t now) {
    ClosedNumbers& closed = m_closed[static_cast<size_t>(cls)];
    const int64_t below = closed.Last(now - 1), at = closed.Last(now), above = closed.Last(now + 1);
    for (size_t t = 0; t < m_tables.size(); ++t)
        if (m_tableClass[t] == cls && m_tableRows[t].Between(below, at) > 0 && m_tableRows[t].Between(at, above) > 0)
            return false;
    closed.Close(now);
    return true;
}

// The erases one after the other: each balloon's rows go, then each of its numbers
// (largest first) that no balloon of its class standing shows is closed up. A number is
// asked about where it stands after the closings before it; the balloons and rows are
// renumbered only once all are known (Settle).
bool Upkeep::Follow() {
    for (size_t b = 0; b < m_erased; ++b) {
        const Balloon& erased = m_balloons[b];
        if (!DropAtErase(erased)) return false;
        const ClosedNumbers& closed = m_closed[static_cast<size_t>(erased.cls)];
        const NumberCounts& shown = m_shown[static_cast<size_t>(erased.cls)];
        std::vector<unsigned> numbers;
        for (const Entry& entry : erased.entries) {
            // An entry the closings reached begins with its number as they left it.
            if (entry.readable && closed.Moved(entry.number))
                numbers.push_back(static_cast<unsigned>(closed.Now(entry.number)));
            else if (entry.digit)
                numbers.push_back(static_cast<unsigned>(entry.leading));
        }
        std::sort(numbers.begin(), numbers.end(), [](unsigned x, unsigned y) { return x > y; });
        for (unsigned number : numbers) {
            const int64_t n = static_cast<int>(number);
            if (shown.Between(closed.Last(n - 1), closed.Last(n)) == 0 && !CloseUp(erased.cls, n)) return false;
        }
    }
    return Settle();
}

// Every balloon and row standing takes the number the closings leave it. False when one
// they move holds a detail a rewrite would change otherwise.
bool Upkeep::Settle() {
    for (size_t i = m_erased; i < m_balloons.size(); ++i) {
        Balloon& b = m_balloons[i];
        if (b.cls < 0) continue;
        const ClosedNumbers& closed = m_closed[static_cast<size_t>(b.cls)];
        for (Entry& entry : b.entries) {
            if (!entry.readable || !closed.Moved(entry.number)) continue;
            entry.number = static_cast<int>(closed.Now(entry.number));
            entry.moved = b.moved = true;
        }
        if (b.moved && !RegularDetail(b.detail)) return false;
    }
    for (Row& r : m_rows) {
        if (!r.live || r.cls < 0 || !m_closed[static_cast<size_t>(r.cls)].Moved(r.number)) continue;
        if (!RegularDetail(r.detail)) return false;
        r.number = static_cast<int>(m_closed[static_cast<size_t>(r.cls)].Now(r.number));
        r.moved = true;
    }
    return true;
}

// The detail as the renumberings rewrite it: each entry they reached begins with its new
// number; the others stay as they are.
CString Upkeep::RenumberedDetail(const Balloon& balloon) const {
    std::wstring text;
    ForEachBraceField(balloon.detail.GetString(), balloon.detail.GetLength(),
                      [&](const wchar_t* field, int length, int index) {
                          const Entry& entry = balloon.entries[static_cast<size_t>(index)];
                          text += L'{';
                          if (!entry.moved) {
                              text.append(field, static_cast<size_t>(length));
                          } else {
                              const wchar_t* bar = std::wmemchr(field, L'|', static_cast<size_t>(length));
                              text += std::to_wstring(entry.number);
                              text.append(bar, static_cast<size_t>(field + length - bar));
                          }
                          text += L'}';
                      });
    return text.c_str();
}

// What closing up the table's rows standing (CloseTableRowGap) does while row moves are
// held, worked out from the rows as read: each row not already at its place, its list
// included, is held to go there. Nothing of the table has changed since it was read, and
// every row of its class may be written (the erase checked their layers).
void Upkeep::HoldTableRowMoves(const Table& table, const AcGePoint3dArray& bottoms,
                               const AcGePoint3dArray& tops) const {
    std::vector<const Row*> standing;
    for (size_t r : table.rows)
        if (m_rows[r].live) standing.push_back(&m_rows[r]);
    if (standing.empty() || bottoms.isEmpty() || bottoms.length() != tops.length()) return;
    if (standing.front()->width < 1e-6) return;
    TableRowStacking stacking(bottoms, tops, standing.front()->width, standing.front()->downward);
    for (const Row* row : standing) {
        const AcGePoint3d insertion = stacking.Next(row->height);
        const bool atPlace = insertion.x == row->position.x && insertion.y == row->position.y &&
                             insertion.z == row->position.z;
        if (!atPlace || !row->pointsAtPosition) HoldRowMove(row->id, insertion);
    }
}

// The rows go, the tables close up once, and every balloon and row whose number moved is
// written once (a row that also moves in the same open).
void Upkeep::Write() {
    HoldRowMoves hold;
    for (size_t r : m_rowsToErase) {
        AcDbEntity* row = nullptr;
        if (acdbOpenObject(row, m_rows[r].id, AcDb::kForWrite) != Acad::eOk) continue;
        row->erase();
        row->close();
    }
    for (size_t t = 0; t < m_tables.size(); ++t) {
        // The table's search would now find the rows it found before less the erased ones,
        // in the same order and where they were.
        const Table& table = m_tables[t];
        std::vector<RowCorners> corners;
        for (int i = 0; i < table.ids.length(); ++i)
            if (m_rows[table.rows[static_cast<size_t>(i)]].live) corners.push_back(table.corners[static_cast<size_t>(i)]);
        AcGePoint3dArray bottoms, tops;
        GroupRowsIntoColumns(corners, bottoms, tops);
        for (size_t r : m_rowsToErase) {
            if (m_rows[r].table != static_cast<int>(t)) continue;
            CZRVDimEntity* row = nullptr;
            if (acdbOpenObject(row, m_rows[r].id, AcDb::kForRead, true) != Acad::eOk) continue;
            WidenColumnByRow(row->TableRowBlock(), bottoms, tops);
            row->close();
        }
        HoldTableRowMoves(table, bottoms, tops);
    }
    for (const Row& row : m_rows)
        if (row.live && row.moved) UpdateTableRowNumber(row.id, row.number);
    for (const Balloon& balloon : m_balloons) {
        if (!balloon.live || !balloon.moved) continue;
        CZRVDimEntity* e = nullptr;
        if (acdbOpenObject(e, balloon.id, AcDb::kForWrite) != Acad::eOk) continue;
        const uint64_t before = e->hostStateStamp();
        e->SetDoRevDetail(RenumberedDetail(balloon), static_cast<int>(balloon.entries.size()));
        e->close();
        TellAnnotationIndex(balloon.id, before, true);
    }
}

}  // namespace

bool RunBalloonUpkeepAtOnce(const std::vector<AcDbObjectId>& balloons,
                            const std::vector<AcDbObjectId>& erasedByCommand) {
    Upkeep upkeep;
    if (!upkeep.ReadErased(balloons)) return false;
    if (UpkeepSymbolHoldsOne(kNoUpdateDoRevSymbol)) return true;
    if (!upkeep.Read(erasedByCommand) || !upkeep.Follow()) return false;
    upkeep.Write();
    double date = 0.0;
    GetSysVarReal(L"DATE", date);
    SetUpkeepSymbolReal(kLastDelDoRevSymbol, date);
    return true;
}
