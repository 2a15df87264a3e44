// Text sizes from a text style's extents and from a temporary text's extents. Both are
// reckoned with the host's text-metrics model directly: a text is measured for every
// drawn balloon and row, and making a style description or a text entity per text cost
// more than the measure itself.
#include "annocore/frame/text_extents.h"

#include <cmath>
#include <string_view>

#include "db/db.h"
#include "db/db_extents.h"
#include "db/tables/style_table_records.h"
#include "gi/text_metrics.h"

namespace {

// The height a single-line text takes when it is made with none above zero.
constexpr double kTextDefaultHeight = 2.5;

}  // namespace

// The style's extents measure at the given height with the style's width factor; the
// record is read for that factor alone.
AcGePoint2d GetTextExtentsW(const wchar_t* text, AcDbObjectId styleId, double height) {
    AcDbTextStyleTableRecord* record = nullptr;
    if (acdbOpenObject(record, styleId, AcDb::kForRead) != Acad::eOk) return AcGePoint2d(0, 0);
    const double widthFactor = record->xScale();
    record->close();
    const gi::TextMeasure m = gi::measureText(text ? std::wstring_view(text) : std::wstring_view(), height, widthFactor);
    return AcGePoint2d(m.width, m.height);
}

AcGePoint2d GetTextExtentsAnno(CString text, AcDbObjectId styleId, double height) {
    return GetTextExtentsW(text.GetString(), styleId, height);
}

// The box a single-line text left on its baseline at the origin, along X and in the XY
// plane, has as its geometric extents: a text entity measures in its own width factor
// (1 for a new one) whatever its style, at its height (the default one when the given
// height is not above zero). The corners are turned by a zero rotation as the entity
// turns them, so that the sizes agree with its extents to the last bit.
AcGePoint2d MeasureText(CString text, AcDbObjectId, double height, AcGeVector3d& offset) {
    offset.set(0, 0, 0);
    if (text.IsEmpty()) return AcGePoint2d(0, 0);
    const double textHeight = height > 0.0 ? height : kTextDefaultHeight;
    const gi::TextMeasure m = gi::measureText(std::wstring_view(text.GetString()), textHeight, 1.0);
    const double c = std::cos(0.0), s = std::sin(0.0);
    const double local[4][2] = {{0, 0}, {m.width, 0}, {m.width, m.height}, {0, m.height}};
    AcDbExtents extents;
    for (int i = 0; i < 4; ++i) {
        const AcGePoint3d corner(0.0 + local[i][0] * c - local[i][1] * s, 0.0 + local[i][0] * s + local[i][1] * c, 0.0);
        if (i == 0) extents.set(corner, corner);
        else extents.addPoint(corner);
    }
    const AcGePoint3d origin(0, 0, 0);
    const AcGePoint3d low = extents.minPoint();
    const AcGePoint3d high = extents.maxPoint();
    offset = origin - low;
    return AcGePoint2d(std::fabs(high.x - low.x), std::fabs(high.y - low.y));
}
