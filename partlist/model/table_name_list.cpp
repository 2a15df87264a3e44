// The list of table names: model space's balloons and rows, then the table files.
#include "partlist/model/table_name_list.h"

#include "annocore/entity/annotation_index.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "partlist/model/table_define.h"

void MergeTableNames(const CStringArray& usedInDrawing, const CStringArray& files, CStringArray& names,
                     CStringArray& used) {
    names.RemoveAll();
    used.RemoveAll();
    names.Add(kStandardName);
    used.Add(CString());
    // Names are told apart with their letter case, as the seen-list compares them.
    CString seen;
    auto firstSight = [&seen](const CString& name) {
        const CString bracketed = L"[" + name + L"]";
        if (seen.Find(bracketed) >= 0) return false;
        seen += bracketed;
        return true;
    };
    for (INT_PTR i = 0; i < usedInDrawing.GetSize(); ++i) {
        const CString name = usedInDrawing[i].IsEmpty() ? CString(kStandardName) : usedInDrawing[i];
        if (!firstSight(name)) continue;
        if (name.CompareNoCase(kStandardName) == 0) {
            used[0] = kStandardName;
        } else {
            names.Add(name);
            used.Add(name);
        }
    }
    for (INT_PTR i = 1; i < files.GetSize(); ++i) {
        if (firstSight(files[i]) && files[i].CompareNoCase(kStandardName) != 0) names.Add(files[i]);
    }
}

void CollectTableNames(CStringArray& names, CStringArray& used) {
    CStringArray usedInDrawing;
    // The name is read as the one property it is, not through the whole parameter block.
    WalkIndexedAnnotations([](const AnnotationFacts&) { return true; }, [&usedInDrawing](CZRVDimEntity* entity) {
        PropertyValueRecord name;
        if ((IsAnnotationKind(entity, L"_ZRV_REG_DOREV") || IsAnnotationKind(entity, L"_ZRV_REG_TABLEROW")) &&
            entity->FindProperty(L"sTableName", name))
            usedInDrawing.Add(name.textValue);
    });
    CStringArray files, paths;
    ListTableDefines(files, paths);
    MergeTableNames(usedInDrawing, files, names, used);
}
