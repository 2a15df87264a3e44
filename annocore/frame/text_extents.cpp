// Text sizes from a text style's extents and from a temporary text's extents.
#include "annocore/frame/text_extents.h"

#include <cmath>

#include "db/db.h"
#include "db/entities/text.h"
#include "gi/text_style.h"

AcGePoint2d GetTextExtentsW(const wchar_t* text, AcDbObjectId styleId, double height) {
    AcGiTextStyle style;
    if (fromAcDbTextStyle(style, styleId) != Acad::eOk) return AcGePoint2d(0, 0);
    style.loadStyleRec();
    style.setTextSize(height);
    return style.extents(text ? text : L"", Adesk::kFalse, -1, Adesk::kFalse, nullptr);
}

AcGePoint2d GetTextExtentsAnno(CString text, AcDbObjectId styleId, double height) {
    return GetTextExtentsW(text.GetString(), styleId, height);
}

AcGePoint2d MeasureText(CString text, AcDbObjectId styleId, double height, AcGeVector3d& offset) {
    offset.set(0, 0, 0);
    if (text.IsEmpty()) return AcGePoint2d(0, 0);
    const AcGePoint3d origin(0, 0, 0);
    AcDbText measuring(origin, text.GetString(), styleId, height, 0.0);
    measuring.setNormal(AcGeVector3d::kZAxis);
    measuring.setHorizontalMode(AcDb::kTextLeft);
    AcDbExtents extents;
    if (measuring.getGeomExtents(extents) != Acad::eOk) return AcGePoint2d(0, 0);
    const AcGePoint3d low = extents.minPoint();
    const AcGePoint3d high = extents.maxPoint();
    offset = origin - low;
    return AcGePoint2d(std::fabs(high.x - low.x), std::fabs(high.y - low.y));
}
