// The balloon and row index (see annotation_index.h).
#include "annocore/entity/annotation_index.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <map>
#include <unordered_map>

#include "annocore/entity/balloon_entries.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/frame/array_texts.h"
#include "annocore/frame/block_walk.h"
#include "annocore/frame/cache_verification.h"
#include "annocore/frame/model_space_index.h"
#include "shared/draftlib/number_text.h"

namespace {

template <class Numbers>
void AddEntryNumbers(const wchar_t* detail, int length, Numbers& numbers) {
    ForEachEntryNumber(detail, length, [&numbers](int number, int) { numbers.push_back(number); });
}

// AddEntryNumbers, and the largest item number above 0 as a balloon record reads an item
// (its text before its first "|", the whole item without one), in one pass.
template <class Numbers>
void AddBlockNumbers(const CString& detail, Numbers& numbers, int& largest) {
    largest = 0;
    ForEachBraceField(detail, detail.GetLength(), [&](const wchar_t* item, int length, int) {
        const wchar_t* bar = std::wmemchr(item, L'|', static_cast<size_t>(length));
        double value = 0;
        if (!TextToDouble(item, bar ? static_cast<int>(bar - item) : length, value)) return;
        if (bar && bar != item) numbers.push_back(static_cast<int>(value));
        if (value > 0 && value > largest) largest = static_cast<int>(value);
    });
}

// The list's values of the class, the detail and the head (a row's class alone), each
// where a walk of the list would find it.
void FindListValues(const CZRVDimEntity& e, bool balloon, const PropertyNode* (&values)[3]) {
    values[0] = values[1] = values[2] = nullptr;
    if (balloon) e.FindDoRevClassDetailHead(values);
    else values[0] = e.FindTableRowClass();
}

// The numbers of a balloon (of its block's detail and, where it differs, its list's) or
// of a row.
void ReadNumbers(const CZRVDimEntity& e, bool balloon, const PropertyNode* const (&values)[3], AnnotationFacts& facts) {
    facts.numbers.clear();
    facts.largestItem = 0;
    if (!balloon) {
        facts.numbers.push_back(e.TableRowBlock().iDoRev);
        return;
    }
    const DoRevParam& param = e.DoRevBlock();
    AddBlockNumbers(param.sDoRevDetail, facts.numbers, facts.largestItem);
    // As two lookups into one record would: the detail's record may still hold the class.
    const wchar_t* text = TextOfValueFound(values[1], TextOfValueFound(values[0], L""));
    if (values[1] && param.sDoRevDetail.Compare(text) != 0)
        AddEntryNumbers(text, static_cast<int>(std::wcslen(text)), facts.numbers);
}

void TakeText(CString& held, const wchar_t* text) {
    if (held.Compare(text) != 0) held = text;
}

// The facts but the kind and the numbers: the classes, the head and the position.
void ReadClassesHeadPosition(const CZRVDimEntity& e, const PropertyNode* const (&values)[3], AnnotationFacts& facts) {
    facts.hasListClass = values[0] != nullptr;
    if (facts.hasListClass) TakeText(facts.listClass, TextOfValueFound(values[0], L""));
    else facts.listClass.Empty();
    TakeText(facts.paramClass, facts.balloon ? e.DoRevBlock().sClassName : e.TableRowBlock().sClassName);
    // As a fresh record would read it: a point's coordinates, else the origin.
    const PropertyNode* head = values[2];
    facts.hasHead = head != nullptr;
    facts.head = head ? head->point() : AcGePoint3d();
    facts.position = e.GetPosition();
}

bool ReadFacts(AcDbEntity* entity, AnnotationFacts& facts) {
    const CZRVDimEntity* e = CZRVDimEntity::cast(entity);
    if (!e) return false;
    facts.balloon = IsAnnotationKind(e, kDoRevKind);
    if (!facts.balloon && !IsAnnotationKind(e, kTableRowKind)) return false;
    const PropertyNode* values[3];
    FindListValues(*e, facts.balloon, values);
    ReadClassesHeadPosition(*e, values, facts);
    ReadNumbers(*e, facts.balloon, values, facts);
    return true;
}

// What a writer told the index it changed (TellAnnotationIndex).
constexpr unsigned kNumbersChanged = 1;

// The facts held, of a balloon or row a writer told of, read again but for the kind, and
// the numbers only when they may have changed.
void ReadToldFacts(AcDbEntity* entity, unsigned changed, AnnotationFacts& facts) {
    const CZRVDimEntity* e = CZRVDimEntity::cast(entity);
    if (!e) return;
    const PropertyNode* values[3];
    FindListValues(*e, facts.balloon, values);
    ReadClassesHeadPosition(*e, values, facts);
    if (changed & kNumbersChanged) ReadNumbers(*e, facts.balloon, values, facts);
}

// The head of a balloon not read by the index, read as a walk reads it; `openForWrite`,
// when given, tells whether the entity could not be read for that.
bool ReadHeadOf(AcDbObjectId id, AcGePoint3d& head, bool* openForWrite = nullptr) {
    CZRVDimEntity* e = nullptr;
    const Acad::ErrorStatus es = acdbOpenObject(e, id, AcDb::kForRead);
    if (openForWrite) *openForWrite = es == Acad::eWasOpenForWrite;
    if (es != Acad::eOk) return false;
    PropertyValueRecord record;
    const bool found = IsAnnotationKind(e, kDoRevKind) && e->FindProperty(L"ptBase1", record);
    if (found) head = record.pointValue;
    e->close();
    return found;
}

std::wstring DescribeHeads(bool any, const AcGePoint3dArray& heads) {
    std::wstring out = any ? L"balloon heads," : L"no balloon head,";
    for (const AcGePoint3d& head : heads) out += L" " + ExactText(head);
    return out;
}

// The verify mode's check of the heads near a point: those a walk of every balloon of model
// space finds, in stored order (not made while a balloon is open for write, which a walk
// cannot read).
void VerifyHeadsNear(const AcGePoint3d& point, double reach, const AcGePoint3dArray& heads, bool any) {
    AcDbObjectId space;
    AcDbObjectIdArray ids;
    if (GetModelSpaceId(space) != Acad::eOk || GetBlockEntityIds(space, ids) != Acad::eOk) return;
    AcGePoint3dArray walked;
    bool walkedAny = false;
    for (const AcDbObjectId& id : ids) {
        AcGePoint3d head;
        bool openForWrite = false;
        const bool found = ReadHeadOf(id, head, &openForWrite);
        if (openForWrite) return;
        if (!found) continue;
        walkedAny = true;
        if (std::fabs(point.x - head.x) < reach || std::fabs(point.y - head.y) < reach) walked.append(head);
    }
    VerifyKeptAnswer("the annotation index's balloon heads", DescribeHeads(any, heads), DescribeHeads(walkedAny, walked));
}

// The index, with the heads of the balloons not erased also kept sorted by x and by y, so
// that the heads near a point are found without visiting every balloon.
class AnnotationIndex : public ModelSpaceIndex<AnnotationFacts> {
public:
    AnnotationIndex() : ModelSpaceIndex<AnnotationFacts>(ReadFacts, ReadToldFacts, "the annotation index") {}

    bool HeadsNear(const AcGePoint3d& point, double reach, AcGePoint3dArray& heads, bool& any) {
        heads.setLogicalLength(0);
        any = false;
        if (!Sync()) return false;
        const std::vector<AcDbObjectId>& ids = Ids();
        std::vector<std::pair<size_t, AcGePoint3d>> found;
        auto near = [&](const AcGePoint3d& q) {
            return std::fabs(point.x - q.x) < reach || std::fabs(point.y - q.y) < reach;
        };
        for (size_t ordinal : UnreadSlots()) {
            AcGePoint3d head;
            if (ids[ordinal].isErased() || !ReadHeadOf(ids[ordinal], head)) continue;
            any = true;
            if (near(head)) found.emplace_back(ordinal, head);
        }
        for (const auto& [x, ordinal] : m_byX) {
            if (!ids[ordinal].isErased()) {
                any = true;
                break;
            }
        }
        // The ranges are wider than the reach; each head found is tested as a walk tests it.
        if (reach > 0) {
            for (const auto* axis : {&m_byX, &m_byY}) {
                const double at = axis == &m_byX ? point.x : point.y;
                const auto end = axis->upper_bound(at + 2 * reach);
                for (auto it = axis->lower_bound(at - 2 * reach); it != end; ++it) {
                    const AcGePoint3d& head = m_heads.at(it->second);
                    if (!ids[it->second].isErased() && near(head)) found.emplace_back(it->second, head);
                }
            }
        }
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        found.erase(std::unique(found.begin(), found.end(),
                                [](const auto& a, const auto& b) { return a.first == b.first; }),
                    found.end());
        for (const auto& [ordinal, head] : found) heads.append(head);
        return true;
    }

private:
    std::wstring DescribeFacts(const AnnotationFacts& facts) const override { return DescribeAnnotationFacts(facts); }

    void FactsReplaced(size_t ordinal, const AnnotationFacts* before, const AnnotationFacts* after) override {
        const bool kept = after && after->balloon && after->hasHead && !Ids()[ordinal].isErased();
        // A head read again where it was (a balloon renumbered) stays in the axes as it is.
        if (kept) {
            const auto held = m_heads.find(ordinal);
            if (held != m_heads.end() && held->second.x == after->head.x && held->second.y == after->head.y &&
                held->second.z == after->head.z)
                return;
        }
        if (before) {
            const auto kept = m_heads.find(ordinal);
            if (kept != m_heads.end()) {
                Forget(m_byX, kept->second.x, ordinal);
                Forget(m_byY, kept->second.y, ordinal);
                m_heads.erase(kept);
            }
        }
        if (kept) {
            m_heads[ordinal] = after->head;
            m_byX.emplace(after->head.x, ordinal);
            m_byY.emplace(after->head.y, ordinal);
        }
    }

    static void Forget(std::multimap<double, size_t>& axis, double at, size_t ordinal) {
        const auto [first, last] = axis.equal_range(at);
        for (auto it = first; it != last; ++it) {
            if (it->second == ordinal) {
                axis.erase(it);
                return;
            }
        }
    }

    std::unordered_map<size_t, AcGePoint3d> m_heads;  // what the two axes hold, by slot
    std::multimap<double, size_t> m_byX, m_byY;
};

AnnotationIndex& Index() {
    static AnnotationIndex index;
    return index;
}

}  // namespace

void TellAnnotationIndex(AcDbObjectId id, uint64_t before, bool numbersChanged) {
    Index().Tell(id, before, numbersChanged ? kNumbersChanged : 0);
}

bool ReadAnnotationFacts(AcDbEntity* entity, AnnotationFacts& facts) { return ReadFacts(entity, facts); }

std::wstring DescribeAnnotationFacts(const AnnotationFacts& f) {
    std::wstring out = f.balloon ? L"balloon" : L"row";
    out += L" list " + std::to_wstring(f.hasListClass) + L" '" + f.listClass.GetString() + L"' block '" +
           f.paramClass.GetString() + L"' at " + ExactText(f.position) + L" head " + std::to_wstring(f.hasHead) + L" " +
           ExactText(f.head) + L" numbers";
    for (int n : f.numbers) out += L" " + std::to_wstring(n);
    return out + L" largest item " + std::to_wstring(f.largestItem);
}

int LargestItemNumber(const CString& detail) {
    std::vector<int> numbers;
    int largest = 0;
    AddBlockNumbers(detail, numbers, largest);
    return largest;
}

bool AnnotationFacts::HasNumber(int number) const {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

bool AnnotationFacts::HasNumberAbove(int start) const {
    return std::any_of(numbers.begin(), numbers.end(), [&](int number) { return number > start; });
}

bool WalkIndexedAnnotations(const std::function<bool(const AnnotationFacts&)>& mayMatch,
                            const std::function<void(CZRVDimEntity*)>& visit, AcDb::OpenMode mode) {
    AcDbObjectIdArray ids;
    if (!Index().Candidates(mayMatch, ids)) return false;
    VisitEach<CZRVDimEntity>(ids, visit, mode);
    return true;
}

bool FindIndexedAnnotations(const std::function<bool(const AnnotationFacts&)>& mayMatch, AcDbObjectIdArray& ids) {
    return Index().Candidates(mayMatch, ids);
}

void CatchUpAnnotationIndex(bool mayReadWhole) { Index().CatchUp(mayReadWhole); }

bool EachIndexedAnnotation(const std::function<void(const AnnotationFacts&)>& known,
                           const std::function<void(CZRVDimEntity*)>& unread) {
    return Index().EachWithFacts([&](const AnnotationFacts* facts, AcDbObjectId id) {
        if (facts) {
            known(*facts);
            return;
        }
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return;
        if (CZRVDimEntity* e = CZRVDimEntity::cast(entity)) unread(e);
        entity->close();
    });
}

bool EachIndexedAnnotationId(const std::function<void(const AnnotationFacts* facts, AcDbObjectId id)>& visit) {
    return Index().EachWithFacts(visit);
}

bool FindBalloonHeadsNear(const AcGePoint3d& point, double reach, AcGePoint3dArray& heads, bool& anyHead) {
    if (!Index().HeadsNear(point, reach, heads, anyHead)) return false;
    if (CachesVerified()) VerifyHeadsNear(point, reach, heads, anyHead);
    return true;
}
