// The leader's property list (22 groups and one per vertex), its reader and writer, the
// setter and getter of its block, and the placing of its base points during a drag.
#include "annocore/entity/dim_entity.h"

#include "annocore/entity/dim_kinds.h"
#include "annocore/entity/kind_list_fields.h"
#include "shared/draftlib/plane_vectors.h"

namespace {

using Y = YinXianParam;
// The leader's groups after "EntityName" up to the vertex count, in the writer's order.
const ListField<Y> kYinXianListFields[] = {
    RealField(L"dArrowSize", &Y::dArrowSize), RealField(L"dDrawingScale", &Y::dDrawingScale),
    RealField(L"dLength1", &Y::dLength1), RealField(L"dLength2", &Y::dLength2),
    RealField(L"dTxtHeight", &Y::dTxtHeight), IntField(L"iLineColor", &Y::iLineColor),
    IntField(L"iLinType", &Y::iLinType), IntField(L"iTxtColor", &Y::iTxtColor), IntField(L"iType", &Y::iType),
    TextField(L"sDim1", &Y::sDim1), TextField(L"sDim2", &Y::sDim2), TextField(L"sTextStyle", &Y::sTextStyle),
    PointField(L"ptBase0", &Y::ptBase0), PointField(L"ptBase1", &Y::ptBase1), PointField(L"ptBase2", &Y::ptBase2),
    PointField(L"ptBase3", &Y::ptBase3), IntField(L"iFaceType", &Y::iFaceType),
    PointField(L"ptFaceStart", &Y::ptFaceStart), PointField(L"ptFaceEnd", &Y::ptFaceEnd),
    PointField(L"ptFaceCenter", &Y::ptFaceCenter),
};

// The reader compares these two keys with ==, so their spelling must match exactly; the other keys
// go through FindListField.
constexpr const wchar_t* kVertexCountKey = L"iAddPoints";
constexpr const wchar_t* kVertexKey = L"ptAddPoints";

}  // namespace

void CZRVDimEntity::SetYinXianParam(const YinXianParam& param) { SetKindBlock(param, &CZRVDimEntity::WriteYinXianList); }

void CZRVDimEntity::GetYinXianParam(YinXianParam& param) const { GetKindBlock(param); }

void CZRVDimEntity::WriteYinXianList() {
    const YinXianParam& p = KindBlock<YinXianParam>();
    BeginKindList(kYinXianKind, p.ptBase0);
    for (const ListField<YinXianParam>& field : kYinXianListFields) AppendProperty(field.RecordOf(p));
    // The array length is filed, not iAddPoints, so the count agrees with the vertex groups after
    // it. With no vertices it files 0, which the reader treats like a missing count.
    AppendProperty(PropertyValueRecord::Short(kVertexCountKey, p.ptAddPoints.length()));
    for (int i = 0; i < p.ptAddPoints.length(); ++i)
        AppendProperty(PropertyValueRecord::Point(kVertexKey, p.ptAddPoints[i]));
}

// Fills the block from the list and returns true only when it had to add the vertex itself, which
// tells the caller that the list lags behind the block. A field whose key is missing keeps its
// earlier value.
bool CZRVDimEntity::FillYinXianBlock() {
    YinXianParam& p = KindBlock<YinXianParam>();
    // Vertices are appended one by one, so without this reset a second read would double them, and
    // a count from an earlier read would hide a missing one.
    p.iAddPoints = 0;
    p.ptAddPoints.removeAll();
    PropertyValueRecord record;
    // The first record is only stepped over, as the writer puts EntityName there; an empty list
    // returns false with the vertices already cleared.
    if (!GetFirstProperty(record)) return false;
    while (GetNextProperty(record)) {
        if (record.key == kVertexCountKey) p.iAddPoints = record.shortValue;
        else if (record.key == kVertexKey) p.ptAddPoints.append(record.pointValue);
        else if (const ListField<YinXianParam>* field = FindListField(kYinXianListFields, record.key))
            field->Take(record, p);
    }
    if (p.iAddPoints != 0) return false;
    // A list written before leaders had vertices: its one vertex is the midpoint mark.
    p.ptAddPoints.append(p.ptBase3);
    p.iAddPoints = 1;
    return true;
}

void CZRVDimEntity::ReadYinXianList() {
    // Storing the added vertex files a count of 1, so the next read adds nothing.
    if (FillYinXianBlock()) WriteYinXianList();
}

void CZRVDimEntity::RefillYinXianForDrawing() { FillYinXianBlock(); }

void CZRVDimEntity::SetYinXianPoints(const AcGePoint3d& first, const AcGePoint3d& second) {
    YinXianParam& p = KindBlock<YinXianParam>();
    ptPosition = first;
    p.ptBase0 = first;
    p.ptBase1 = second;
    const double shelf = 2.0 * p.dTxtHeight + 2.0 * p.dLength1;
    // Equal x counts as not to the right, so a leader going straight up or down gets its shelf on
    // the left.
    p.ptBase2 = second + AcGeVector3d(second.x > first.x ? shelf : -shelf, 0, 0);
    GetMidPoint(p.ptBase3, first, second);
    ReplaceBasePointProperties(p);
}

void CZRVDimEntity::YinXianBasePoints(AcGePoint3dArray& points) const {
    AppendBasePoints(KindBlock<YinXianParam>(), points);
}
