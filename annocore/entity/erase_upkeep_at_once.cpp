// The erase upkeep of many balloons at once (see erase_upkeep_at_once.h).
#include "annocore/entity/erase_upkeep_at_once.h"

#include <algorithm>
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
// (ReadEntryNumber), and for closing up (LeadingEntryNumber and whether it begins with a
// digit); `moves` counts the renumberings that reached it.
struct Entry {
    bool readable = false;
    int number = 0;
    bool digit = false;
    int leading = 0;
    int moves = 0;
};

struct Balloon {
    AcDbObjectId id;
    CString className;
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
    int number = 0;
    int show = 0;  // the display order, which orders the table before the number does
    CString detail;
    bool live = true;
    bool moved = false;
    int table = -1;  // the table that loses rows it belongs to

    int Key() const { return show != 0 ? show : number; }
};

// A table that loses rows: its class as the table search takes it, and its rows.
struct Table {
    CString className;
    std::vector<size_t> rows;
};

// How often each whole number occurs, kept in an array over the span of the numbers
// counted so far (the upkeep's numbers lie close together and only move down by one).
class Tally {
public:
    int& operator[](int value) {
        if (m_counts.empty()) m_low = value;
        if (value < m_low) {
            m_counts.insert(m_counts.begin(), static_cast<size_t>(static_cast<int64_t>(m_low) - value), 0);
            m_low = value;
        }
        const size_t at = static_cast<size_t>(static_cast<int64_t>(value) - m_low);
        if (at >= m_counts.size()) m_counts.resize(at + 1, 0);
        return m_counts[at];
    }
    int Count(int value) const {
        const int64_t at = static_cast<int64_t>(value) - m_low;
        return at < 0 || at >= static_cast<int64_t>(m_counts.size()) ? 0 : m_counts[static_cast<size_t>(at)];
    }
    int Largest() const { return m_counts.empty() ? 0 : *std::max_element(m_counts.begin(), m_counts.end()); }
    // The span the numbers cover, which the array holds.
    int64_t Span() const { return static_cast<int64_t>(m_counts.size()); }

private:
    int m_low = 0;
    std::vector<int> m_counts;
};

// Whether the text is the fields ForEachBraceField finds in it, each in braces, and nothing
// else: rewriting it from its fields (as a renumbering does) then changes nothing else.
bool RegularDetail(const CString& detail) {
    std::wstring joined;
    ForEachBraceField(detail.GetString(), detail.GetLength(), [&](const wchar_t* field, int length, int) {
        joined += L'{';
        joined.append(field, static_cast<size_t>(length));
        joined += L'}';
    });
    return joined == detail.GetString();
}

// The class and the detail of the property list are those of the block.
bool ListHoldsBlock(const CZRVDimEntity* e, const CString& className, const wchar_t* detailKey, const CString& detail) {
    bool found = false;
    const wchar_t* text = TextFoundByWalk(e, L"sClassName", L"", found);
    if (!found || className.Compare(text) != 0) return false;
    text = TextFoundByWalk(e, detailKey, text, found);
    return found && detail.Compare(text) == 0;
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
    int ClassOf(const CString& className) const;
    bool ReadBalloon(const CZRVDimEntity* e, bool erased);
    bool ReadRow(const CZRVDimEntity* e);
    bool ReadTables();
    bool CountKeysAndNumbers();
    void Renumber(Row& row, int number);
    void Drop(Row& row);
    void Drop(Balloon& balloon);
    bool CloseUp(const Balloon& erased, int number);
    CString RenumberedDetail(const Balloon& balloon) const;

    std::vector<Balloon> m_balloons;  // the erased ones first, in erase order
    size_t m_erased = 0;
    std::vector<CString> m_classes;  // the erased balloons' classes
    std::vector<Row> m_rows;
    std::unordered_map<AcDbObjectId, size_t> m_rowAt;
    std::vector<size_t> m_rowsToErase;  // in the order the erases reach them
    std::vector<Table> m_tables;
    // Per table, how many of its rows standing have each key; the keys a renumbering gave.
    std::vector<Tally> m_keys;
    std::vector<std::pair<int, int>> m_keysGiven;
    // How many entries of balloons standing show each number, by class and number.
    std::vector<Tally> m_shown;  // by class
    std::vector<size_t> m_reachedBy;  // per row, the last closing up that reached it (from 1)
    size_t m_closings = 0;
};

int Upkeep::ClassOf(const CString& className) const {
    for (size_t c = 0; c < m_classes.size(); ++c)
        if (m_classes[c].CompareNoCase(className) == 0) return static_cast<int>(c);
    return -1;
}

bool Upkeep::ReadBalloon(const CZRVDimEntity* e, bool erased) {
    Balloon b;
    b.id = e->objectId();
    const DoRevParam& param = e->DoRevBlock();
    b.className = param.sClassName;
    b.detail = param.sDoRevDetail;
    if (!ListHoldsBlock(e, b.className, L"sDoRevDetail", b.detail)) return false;
    b.cls = ClassOf(b.className);
    if (erased && b.cls < 0) {
        b.cls = static_cast<int>(m_classes.size());
        m_classes.push_back(b.className);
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
    if (!ListHoldsBlock(e, r.className, L"sColumnDetail", r.detail)) return false;
    r.cls = ClassOf(r.className);
    m_rowAt[r.id] = m_rows.size();
    m_rows.push_back(r);
    return true;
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
    const auto ofErasedClass = [&](const CString& className) { return ClassOf(className) >= 0; };
    bool plain = true;
    const bool walked = WalkIndexedAnnotations(
        [&](const AnnotationFacts& f) { return !f.balloon || ofErasedClass(f.paramClass); },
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
    return ReadTables();
}

// The tables that lose rows, each one column laid out as closing it up lays it.
bool Upkeep::ReadTables() {
    for (size_t r : m_rowsToErase) {
        if (m_rows[r].table >= 0) continue;
        CString className = m_rows[r].className;
        if (className.IsEmpty() || className == L"NULL") className = kStandardClass;
        AcGePoint3dArray bottoms, tops;
        AcDbObjectIdArray ids;
        CollectTableRowsInWindow(className, AcGePoint3d::kOrigin, AcGePoint3d::kOrigin, bottoms, tops, ids);
        if (bottoms.length() != 1 || tops.length() != 1 || ids.isEmpty()) return false;
        Table table{className, {}};
        const int index = static_cast<int>(m_tables.size());
        std::optional<TableRowStacking> stacking;
        AcGeVector3d across;
        double totalWidth = 0.0;
        bool downward = false;
        for (int i = 0; i < ids.length(); ++i) {
            const auto row = m_rowAt.find(ids[i]);
            if (row == m_rowAt.end() || m_rows[row->second].table >= 0) return false;
            CZRVDimEntity* e = nullptr;
            if (acdbOpenObject(e, ids[i], AcDb::kForRead) != Acad::eOk) return false;
            const TableRowParam& param = e->TableRowBlock();
            const AcGeVector3d width = param.ptBase1 - param.ptBase0;
            if (i == 0) {
                across = width;
                totalWidth = e->TotalWidth();
                downward = TableGrowsDownward(param.sFlag);
                stacking.emplace(bottoms, tops, param.ptBase0.distanceTo(param.ptBase1), downward);
            }
            const bool laidOut = width.x == across.x && width.y == across.y &&
                                 width.z == across.z && e->TotalWidth() == totalWidth &&
                                 TableGrowsDownward(param.sFlag) == downward &&
                                 e->TableRowBlockAlreadyAt(stacking->Next(param));
            e->close();
            if (!laidOut) return false;
            m_rows[row->second].table = index;
            table.rows.push_back(row->second);
        }
        if (across.length() < 1e-6) return false;
        m_tables.push_back(std::move(table));
    }
    return CountKeysAndNumbers() &&
           std::all_of(m_keys.begin(), m_keys.end(), [](const Tally& keys) { return keys.Largest() <= 1; });
}

// False when the numbers are spread too widely to be counted in arrays.
bool Upkeep::CountKeysAndNumbers() {
    constexpr int64_t kWidestSpan = 1 << 20;
    m_keys.assign(m_tables.size(), {});
    for (size_t t = 0; t < m_tables.size(); ++t)
        for (size_t r : m_tables[t].rows) {
            ++m_keys[t][m_rows[r].Key()];
            if (m_keys[t].Span() > kWidestSpan) return false;
        }
    m_shown.assign(m_classes.size(), {});
    for (const Balloon& b : m_balloons)
        for (const Entry& entry : b.entries)
            if (entry.readable) {
                ++m_shown[static_cast<size_t>(b.cls)][entry.number];
                if (m_shown[static_cast<size_t>(b.cls)].Span() > kWidestSpan) return false;
            }
    m_reachedBy.assign(m_rows.size(), 0);
    return true;
}

// The row takes the number; a row of a table keyed by its number takes the new key.
void Upkeep::Renumber(Row& row, int number) {
    if (row.table >= 0 && row.show == 0) {
        --m_keys[static_cast<size_t>(row.table)][row.number];
        ++m_keys[static_cast<size_t>(row.table)][number];
        m_keysGiven.emplace_back(row.table, number);
    }
    row.number = number;
    row.moved = true;
}

void Upkeep::Drop(Row& row) {
    if (!row.live) return;
    row.live = false;
    if (row.table >= 0) --m_keys[static_cast<size_t>(row.table)][row.Key()];
}

void Upkeep::Drop(Balloon& balloon) {
    balloon.live = false;
    for (const Entry& entry : balloon.entries)
        if (entry.readable) --m_shown[static_cast<size_t>(balloon.cls)][entry.number];
}

// One number of an erased balloon closed up, as ShiftDoRevNumbers moves it: every larger
// number of the class in the balloons standing moves down by one, their linked rows take
// the new numbers, and the rows of the class no balloon reached move down from their own.
// False when it reaches a balloon or row whose detail a rewrite would change otherwise,
// a row that showed another number than its entry, or when two rows of a table come to
// share a key.
bool Upkeep::CloseUp(const Balloon& erased, int number) {
    const size_t closing = ++m_closings;
    m_keysGiven.clear();
    for (Balloon& b : m_balloons) {
        if (!b.live || b.cls != erased.cls) continue;
        for (size_t k = 0; k < b.entries.size(); ++k) {
            Entry& entry = b.entries[k];
            if (!entry.readable || entry.number <= number) continue;
            if (!b.moved && !RegularDetail(b.detail)) return false;
            Tally& shown = m_shown[static_cast<size_t>(b.cls)];
            --shown[entry.number];
            entry.leading = --entry.number;
            ++shown[entry.number];
            entry.digit = true;
            ++entry.moves;
            b.moved = true;
            if (k >= static_cast<size_t>(b.links.length())) continue;
            const AcDbObjectId link = b.links[static_cast<int>(k)];
            const auto row = m_rowAt.find(link);
            if (row == m_rowAt.end() && IsRowOutsideModelSpace(link)) return false;
            if (row == m_rowAt.end() || !m_rows[row->second].live) continue;
            Row& r = m_rows[row->second];
            if (!r.moved && !RegularDetail(r.detail)) return false;
            // A row showing another number than its entry would jump past other rows.
            if (r.number != entry.number + 1) return false;
            Renumber(r, entry.number);
            m_reachedBy[row->second] = closing;
        }
    }
    for (size_t i = 0; i < m_rows.size(); ++i) {
        Row& r = m_rows[i];
        if (!r.live || m_reachedBy[i] == closing || r.cls != erased.cls || r.number <= number) continue;
        if (!r.moved && !RegularDetail(r.detail)) return false;
        Renumber(r, r.number - 1);
    }
    for (const auto& [table, key] : m_keysGiven)
        if (m_keys[static_cast<size_t>(table)][key] > 1) return false;
    return true;
}

// The erases one after the other, in memory: each balloon's rows go, then each of its
// numbers (largest first) that no balloon of its class standing shows is closed up.
bool Upkeep::Follow() {
    for (size_t b = 0; b < m_erased; ++b) {
        Balloon& erased = m_balloons[b];
        for (const AcDbObjectId& link : erased.links) {
            const auto row = m_rowAt.find(link);
            if (row != m_rowAt.end()) Drop(m_rows[row->second]);
        }
        Drop(erased);
        std::vector<unsigned> numbers;
        for (const Entry& entry : erased.entries)
            if (entry.digit) numbers.push_back(static_cast<unsigned>(entry.leading));
        std::sort(numbers.begin(), numbers.end(), [](unsigned x, unsigned y) { return x > y; });
        for (unsigned number : numbers) {
            const int n = static_cast<int>(number);
            if (m_shown[static_cast<size_t>(erased.cls)].Count(n) == 0 && !CloseUp(erased, n)) return false;
        }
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
                          if (entry.moves == 0) {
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
        AcGePoint3dArray bottoms, tops;
        AcDbObjectIdArray ids;
        CollectTableRowsInWindow(m_tables[t].className, AcGePoint3d::kOrigin, AcGePoint3d::kOrigin, bottoms, tops,
                                 ids);
        for (size_t r : m_rowsToErase) {
            if (m_rows[r].table != static_cast<int>(t)) continue;
            CZRVDimEntity* row = nullptr;
            if (acdbOpenObject(row, m_rows[r].id, AcDb::kForRead, true) != Acad::eOk) continue;
            WidenColumnByRow(row->TableRowBlock(), bottoms, tops);
            row->close();
        }
        CloseTableRowGap(ids, bottoms, tops);
    }
    for (const Row& row : m_rows)
        if (row.live && row.moved) UpdateTableRowNumber(row.id, row.number);
    for (const Balloon& balloon : m_balloons) {
        if (!balloon.live || !balloon.moved) continue;
        CZRVDimEntity* e = nullptr;
        if (acdbOpenObject(e, balloon.id, AcDb::kForWrite) != Acad::eOk) continue;
        e->SetDoRevDetail(RenumberedDetail(balloon), static_cast<int>(balloon.entries.size()));
        e->close();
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
