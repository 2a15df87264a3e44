// Balloon and row searches over model space.
#include "partlist/model/balloon_lookups.h"

#include <algorithm>
#include <cwchar>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "annocore/entity/annotation_index.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/frame/array_texts.h"
#include "annocore/frame/model_space_index.h"
#include "draftlib/number_text.h"
#include "partlist/model/balloon_record.h"
#include "partlist/model/balloons_rows_in_box.h"
#include "partlist/model/detail_text.h"

namespace {

constexpr const wchar_t* kBalloonKind = L"_ZRV_REG_DOREV";
constexpr const wchar_t* kRowKind = L"_ZRV_REG_TABLEROW";

// Compares the corners as points, not by area: two default points are empty, while a box with
// swapped corners is not and simply finds nothing. The distance takes in z, although the window
// test ignores it.
bool EmptyBox(const AcGePoint3d& first, const AcGePoint3d& second) { return first.distanceTo(second) < 1e-6; }

// With emptyMeansAll an empty box accepts every point; without it such a box would accept only
// points at that one spot. Both row searches below pass true.
bool InBox(const AcGePoint3d& point, const AcGePoint3d& first, const AcGePoint3d& second, bool emptyMeansAll) {
    if (emptyMeansAll && EmptyBox(first, second)) return true;
    return IsPointInWindow(point, first, second) == 1;
}

// Visits the balloons (class matching, an empty class every class) in the box, in
// model-space order, each open for read.
void VisitBalloonsOf(const AcGePoint3d& first, const AcGePoint3d& second, bool whole, const CString& className,
                     const std::function<void(CZRVDimEntity*)>& visit) {
    // Screens on the index's facts, so that a balloon of another class need not be opened. The
    // visitor repeats the kind and class tests on the open entity and adds the box, so this screen
    // may let too much through but must not reject what the visitor would accept.
    const auto mayMatch = [&](const AnnotationFacts& f) {
        return f.balloon && (className.IsEmpty() || f.paramClass.CompareNoCase(className) == 0);
    };
    WalkIndexedAnnotations(mayMatch, [&](CZRVDimEntity* e) {
        if (!IsAnnotationKind(e, kBalloonKind)) return;
        if (!whole && IsPointInWindow(e->GetPosition(), first, second) != 1) return;
        if (!className.IsEmpty() && e->DoRevBlock().sClassName.CompareNoCase(className) != 0) return;
        visit(e);
    });
}

AcDbObjectIdArray BalloonsOf(const AcGePoint3d& first, const AcGePoint3d& second, bool whole, const CString& className) {
    AcDbObjectIdArray ids;
    VisitBalloonsOf(first, second, whole, className, [&](CZRVDimEntity* e) { ids.append(e->objectId()); });
    return ids;
}

// The largest item number of those balloons, from the facts the index keeps of each
// (LargestItemNumber of its detail); one the index has not read is read as it stands.
int MaxNumber(const AcGePoint3d& first, const AcGePoint3d& second, bool whole, const CString& className) {
    // Starting from 0 makes 0 the answer both when no balloon matches and when the numbers are all
    // negative or not numeric.
    int maximum = 0;
    const auto ofClass = [&](const CString& balloonClass) {
        return className.IsEmpty() || balloonClass.CompareNoCase(className) == 0;
    };
    // The first callback answers from stored facts without an entity; the second reads an entity
    // that has none. Both apply the same kind, class and box tests, and must be changed together,
    // or the result would depend on what the index happens to have read.
    EachIndexedAnnotation(
        [&](const AnnotationFacts& f) {
            if (f.balloon && ofClass(f.paramClass) && (whole || IsPointInWindow(f.position, first, second) == 1))
                maximum = std::max(maximum, f.largestItem);
        },
        [&](CZRVDimEntity* e) {
            if (!IsAnnotationKind(e, kBalloonKind) || (!whole && IsPointInWindow(e->GetPosition(), first, second) != 1) ||
                !ofClass(e->DoRevBlock().sClassName))
                return;
            maximum = std::max(maximum, LargestItemNumber(e->DoRevBlock().sDoRevDetail));
        });
    return maximum;
}

// Tells a row without the property from one whose class is stored as empty text: callers drop the
// first, but the second counts as the standard class.
CString RowClass(const CZRVDimEntity* row, bool& present) {
    PropertyValueRecord record;
    present = row->FindProperty(L"sClassName", record) != 0;
    return record.textValue;
}

}  // namespace

int GetMaxBalloonNumberInModelSpace(const CString& className) {
    return MaxNumber(AcGePoint3d(), AcGePoint3d(), true, className);
}

int GetMaxBalloonNumberInBox(const AcGePoint3d& first, const AcGePoint3d& second, const CString& className) {
    // Needed before MaxNumber, which tests the corners literally when whole is false and would
    // find only balloons standing on that point.
    if (EmptyBox(first, second)) return GetMaxBalloonNumberInModelSpace(className);
    return MaxNumber(first, second, false, className);
}

int CollectBalloonNumbersInBox(AcDbObjectIdArray& balloons, CUIntArray& items, const AcGePoint3d& first,
                               const AcGePoint3d& second, const CString& className) {
    balloons.setLogicalLength(0);
    items.RemoveAll();
    struct Entry {
        AcDbObjectId id;
        // The item's zero-based place within its balloon, not its number.
        UINT item;
        unsigned key;
    };
    std::vector<Entry> entries;
    const AcDbObjectIdArray found = BalloonsOf(first, second, EmptyBox(first, second), className);
    for (int i = 0; i < found.length(); ++i) {
        CKVDoRev record;
        // A balloon whose record does not load adds no entries; the others are still listed.
        if (record.LoadFromId(found[i]) != RTNORM) continue;
        for (int k = 0; k < record.iItemCount; ++k) {
            CString number, upper, lower, extra;
            int flag = 0;
            double value = 0;
            record.GetItemNoDetail(k, number, flag, upper, lower, extra);
            // Text that is no number gets key 0 and sorts first; decimals are cut, so 15.9 becomes
            // 15. The cast to unsigned below turns -1 into 4294967295, which puts negative numbers
            // after the positive ones.
            const int n = TextToDouble(number, value) ? static_cast<int>(value) : 0;
            entries.push_back({found[i], static_cast<UINT>(k), static_cast<unsigned>(n)});
        }
    }
    // Stability matters: items with equal numbers keep the model-space order of their balloons,
    // and within one balloon the order of its items.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    for (const Entry& e : entries) {
        balloons.append(e.id);
        items.Add(e.item);
    }
    return balloons.length();
}

int CollectAllBalloonsAndRows(AcDbObjectIdArray& balloons, AcDbObjectIdArray& rows) {
    // Spells out a box around every usable position instead of passing an empty one, so the result
    // does not hang on how the called search treats an empty box.
    return CollectBalloonsAndRowsInBox(balloons, rows, AcGePoint3d(-1e300, -1e300, 0), AcGePoint3d(1e300, 1e300, 0));
}

int CollectRowsInBox(AcDbObjectIdArray& rows, CUIntArray& numbers, AcGePoint3dArray& positions,
                     const AcGePoint3d& first, const AcGePoint3d& second, const CString& className,
                     CUIntArray* orders) {
    rows.setLogicalLength(0);
    numbers.RemoveAll();
    positions.setLogicalLength(0);
    if (orders) orders->RemoveAll();
    struct Entry {
        AcDbObjectId id;
        int number;
        AcGePoint3d position;
        unsigned key;
    };
    std::vector<Entry> entries;
    const auto mayMatch = [&](const AnnotationFacts& f) {
        if (f.balloon || !f.hasListClass) return false;
        // Only the stored class is normalized, not the one asked for. A row stored as "NULL" is
        // therefore found under "<标准>", while asking for an empty class finds nothing.
        return ListClassName(f.listClass).CompareNoCase(className) == 0;
    };
    WalkIndexedAnnotations(mayMatch, [&](CZRVDimEntity* e) {
        if (!IsAnnotationKind(e, kRowKind) || !InBox(e->GetPosition(), first, second, true)) return;
        bool present = false;
        const CString stored = RowClass(e, present);
        if (!present || ListClassName(stored).CompareNoCase(className) != 0) return;
        PropertyValueRecord number, show;
        e->FindProperty(L"iDoRev", number);
        e->FindProperty(L"iShow", show);
        // A nonzero iShow overrides the number as sort key: number 1 with iShow 2 sorts as 2,
        // number 4 with iShow 0 as 4. As the key is held unsigned, negative values sort last.
        const int key = show.shortValue != 0 ? show.shortValue : number.shortValue;
        entries.push_back({e->objectId(), number.shortValue, e->GetPosition(), static_cast<unsigned>(key)});
    });
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    for (const Entry& e : entries) {
        rows.append(e.id);
        numbers.Add(static_cast<UINT>(e.number));
        positions.append(e.position);
        // Gives the key actually sorted by, so it is the row's number where iShow is 0.
        if (orders) orders->Add(e.key);
    }
    return rows.length();
}

void VisitFirstBalloonsOfClasses(const std::function<bool(const AcGePoint3d&)>& inScope,
                                 const std::function<void(CZRVDimEntity*)>& visit) {
    // Found by a view of the class, so that only a class not seen yet is copied.
    std::set<std::wstring, std::less<>> seen;
    // This filter has a side effect: accepting a balloon records its class. It relies on being
    // asked about the balloons in model-space order, and the scope test must come first, or a
    // balloon outside the scope would use up its class and hide a later one inside.
    const auto mayBeFirst = [&](const AnnotationFacts& f) {
        if (!f.balloon || !inScope(f.position)) return false;
        const std::wstring_view name(f.paramClass.GetString());
        if (seen.find(name) != seen.end()) return false;
        seen.emplace(name);
        return true;
    };
    WalkIndexedAnnotations(mayBeFirst, visit);
}

int CollectRowClassesInBox(CStringArray& classes, const AcGePoint3d& first, const AcGePoint3d& second) {
    classes.RemoveAll();
    // Grows as "{A}{B}{", so a name is looked up with both braces around it and a class that is
    // only part of a longer name is not taken for a duplicate. The empty class works too: "{}" is
    // absent from the initial "{" and found once it has been added.
    CString seen = L"{";
    WalkIndexedAnnotations([](const AnnotationFacts& f) { return !f.balloon && f.hasListClass; }, [&](CZRVDimEntity* e) {
        if (!IsAnnotationKind(e, kRowKind) || !InBox(e->GetPosition(), first, second, true)) return;
        bool present = false;
        const CString stored = RowClass(e, present);
        if (!present || seen.Find(L"{" + stored + L"}") >= 0) return;
        // Added without normalizing, so "<标准>", "NULL" and an empty name are listed as three
        // classes.
        classes.Add(stored);
        seen += stored + L"}{";
    });
    return static_cast<int>(classes.GetSize());
}
