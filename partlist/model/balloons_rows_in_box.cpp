// Balloons and rows in a box of model space.
#include "partlist/model/balloons_rows_in_box.h"

#include <algorithm>

#include "annocore/entity/annotation_index.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "db/db.h"

int CollectBalloonsAndRowsInBox(AcDbObjectIdArray& balloons, AcDbObjectIdArray& rows, const AcGePoint3d& minimum,
                                const AcGePoint3d& maximum) {
    balloons.setLogicalLength(0);
    rows.setLogicalLength(0);
    if (CZRVDimEntity::desc() == nullptr) return 0;
    // Only the balloons and rows the index places in the box are opened, and each is
    // tested again as it stands.
    const auto mayMatch = [&](const AnnotationFacts& f) { return IsPointInWindow(f.position, minimum, maximum) == 1; };
    WalkIndexedAnnotations(mayMatch, [&](CZRVDimEntity* annotation) {
        if (IsPointInWindow(annotation->GetPosition(), minimum, maximum) != 1) return;
        if (IsAnnotationKind(annotation, kDoRevKind)) balloons.append(annotation->objectId());
        else if (IsAnnotationKind(annotation, kTableRowKind)) rows.append(annotation->objectId());
    });
    return std::max(balloons.length(), rows.length());
}

int CollectClassBalloonsInBox(AcDbObjectIdArray& balloons, const CString& className, const AcGePoint3d& minimum,
                              const AcGePoint3d& maximum) {
    balloons.setLogicalLength(0);
    if (CZRVDimEntity::desc() == nullptr) return 0;
    const auto mayMatch = [&](const AnnotationFacts& f) {
        return f.balloon && f.paramClass.CompareNoCase(className) == 0 && IsPointInWindow(f.position, minimum, maximum) == 1;
    };
    WalkIndexedAnnotations(mayMatch, [&](CZRVDimEntity* annotation) {
        if (IsAnnotationKind(annotation, kDoRevKind) && annotation->DoRevBlock().sClassName.CompareNoCase(className) == 0 &&
            IsPointInWindow(annotation->GetPosition(), minimum, maximum) == 1)
            balloons.append(annotation->objectId());
    });
    return balloons.length();
}
