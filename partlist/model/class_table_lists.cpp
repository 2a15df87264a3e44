// Class and table lists of the table re-assignment.
#include "partlist/model/class_table_lists.h"

#include <set>
#include <string>

#include "annocore/entity/annotation_index.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "partlist/model/balloon_lookups.h"
#include "partlist/model/table_define.h"

namespace {

// Gathers the class and table names in use by visiting the drawing's balloons and, for table
// names, its rows. Both functions put the standard name at index 0 first, read empty names as
// standard through OrStandard, and keep a set of names already met, so the first occurrence
// decides the order.
constexpr const wchar_t* kBalloonKind = L"_ZRV_REG_DOREV";
constexpr const wchar_t* kRowKind = L"_ZRV_REG_TABLEROW";

CString OrStandard(const CString& name) { return name.IsEmpty() ? CString(kStandardName) : name; }

bool EveryBalloonAndRow(const AnnotationFacts&) { return true; }

}  // namespace

void CollectClassTablesInWindow(const AcGePoint3d& minimum, const AcGePoint3d& maximum, CStringArray& classes,
                                CStringArray& tables) {
    classes.RemoveAll();
    tables.RemoveAll();
    classes.Add(kStandardName);
    // The empty text marks the standard class as not met yet. OrStandard gives no empty name, so a
    // table found later cannot be mistaken for the mark.
    tables.Add(L"");
    const bool windowed = minimum.distanceTo(maximum) >= 1e-6;
    std::set<std::wstring> seen;
    const auto inWindow = [&](const AcGePoint3d& position) {
        return !windowed || IsPointInWindow(position, minimum, maximum);
    };
    VisitFirstBalloonsOfClasses(inWindow, [&](CZRVDimEntity* e) {
        if (!IsAnnotationKind(e, kBalloonKind)) return;
        if (!inWindow(e->GetPosition())) return;
        const DoRevParam& p = e->DoRevBlock();
        const CString className = OrStandard(p.sClassName), table = OrStandard(p.sTableName);
        // A class is marked as seen after the window test above. Marked earlier, a balloon outside
        // the window would hide a later one of its class inside it.
        if (!seen.insert(className.GetString()).second) return;
        if (className == kStandardName) {
            tables[0] = table;
        } else {
            classes.Add(className);
            tables.Add(table);
        }
    });
    // Both arrays lose index 0 together, so that classes[i] still belongs to tables[i].
    if (tables[0].IsEmpty()) {
        classes.RemoveAt(0);
        tables.RemoveAt(0);
    }
}

void CollectUsedTableNames(CStringArray& names) {
    names.RemoveAll();
    names.Add(kStandardName);
    std::set<std::wstring> seen;
    auto add = [&](const CString& name) {
        // The standard name is dropped in any letter case, being at index 0 already. Other names
        // are compared exactly, so "A" and "a" are both listed.
        if (name.CompareNoCase(kStandardName) == 0 || !seen.insert(name.GetString()).second) return;
        names.Add(name);
    };
    WalkIndexedAnnotations(EveryBalloonAndRow, [&](CZRVDimEntity* e) {
        if (IsAnnotationKind(e, kBalloonKind)) {
            add(OrStandard(e->DoRevBlock().sTableName));
        } else if (IsAnnotationKind(e, kRowKind)) {
            add(OrStandard(e->TableRowBlock().sTableName));
        }
    });
    CStringArray files, paths;
    ListTableDefines(files, paths);
    // Index 0 of the file list is passed over. The others go through the same add, so a table the
    // drawing already uses is not listed twice.
    for (INT_PTR i = 1; i < files.GetSize(); ++i) add(files[i]);
}
