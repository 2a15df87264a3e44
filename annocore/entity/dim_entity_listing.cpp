// The annotation entity's answers to inquiries: the LIST text (kind, handle text, every
// property entry with its type, the linked handles of balloons and rows), end-point and
// insertion snaps.
#include "annocore/entity/dim_entity.h"

#include "ads/print.h"
#include "annocore/entity/dim_kinds.h"

namespace {

CString HandleText(const AcDbObjectId& id) {
    if (id.isNull()) return L"0";
    wchar_t text[32] = {};
    id.handle().getIntoAsciiBuffer(text);
    return text;
}

}  // namespace

void CZRVDimEntity::subList() const {
    assertReadEnabled();
    acutPrintf(L"\nEntityName=%s", static_cast<const wchar_t*>(sEntityName));
    acutPrintf(L"\nEntityHandle=%s", static_cast<const wchar_t*>(sEntityHandle));
    const int count = GetPropertyCount();
    for (int i = 0; i < count; ++i) {
        PropertyValueRecord record;
        if (!GetPropertyAt(static_cast<unsigned short>(i), record)) continue;
        acutPrintf(L"\n[%d] %s(%s)", i, static_cast<const wchar_t*>(record.caption),
                   static_cast<const wchar_t*>(record.key));
        switch (record.typeCode) {
        case RTREAL: acutPrintf(L"=%.4f", record.realValue); break;
        case RTSHORT: acutPrintf(L"=%d", record.shortValue); break;
        case RTSTR: acutPrintf(L"='%s'", static_cast<const wchar_t*>(record.textValue)); break;
        case RT3DPOINT:
        case RTPOINT:
            acutPrintf(L"=(%.2f,%.2f,%.2f)", record.pointValue.x, record.pointValue.y, record.pointValue.z);
            break;
        case RTLONG: acutPrintf(L"=%d<L>", record.longValue); break;
        default: acutPrintf(L"=<unknown type %d>", static_cast<int>(record.typeCode)); break;
        }
    }
    acutPrintf(L"\n");
    if (sEntityName.CompareNoCase(kDoRevKind) == 0 || sEntityName.CompareNoCase(kTableRowKind) == 0)
        for (int i = 0; i < idsLinked.length(); ++i)
            acutPrintf(L"Handle[%d] = %s\n", i, static_cast<const wchar_t*>(HandleText(idsLinked[i])));
    AcDbEntity::subList();
}

Acad::ErrorStatus CZRVDimEntity::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                   const AcGePoint3d&, const AcGeMatrix3d&,
                                                   AcGePoint3dArray& snapPoints, AcDbIntArray&) const {
    assertReadEnabled();
    if (osnapMode == AcDb::kOsModeEnd) {
        if (const DimKind* kind = Kind()) {
            AcGePoint3dArray points;
            (this->*kind->basePoints)(points);
            for (int i = 0; i < points.length() && i < kind->endSnapPoints; ++i) snapPoints.append(points[i]);
        }
    } else if (osnapMode == AcDb::kOsModeIns) {
        snapPoints.append(ptPosition);
    }
    return Acad::eOk;
}
