// The enlarged-detail label (kind _ZRV_REG_FANGDA): its property list (12 groups after
// "EntityName"), its DXF groups (the block's order), the block's get and set, its two
// points, its one grip and its drawing: a rule as long as the wider text plus an overhang
// at each end, the name above it and the scale below, all along the direction point.
#include "annocore/entity/dim_entity.h"

#include <algorithm>
#include <iterator>

#include "annocore/entity/dim_draw_context.h"
#include "annocore/entity/kind_dxf_fields.h"
#include "annocore/entity/kind_list_io.h"
#include "annocore/kinds/callout_records.h"
#include "annocore/frame/text_extents.h"
#include "annocore/kinds/marker_text_style.h"
#include "shared/draftlib/plane_vectors.h"

namespace {

// The shared state is the FangDaParam block inside CZRVDimEntity, and the code here moves it
// between three forms: the property list, the DXF groups and the picture. Two field tables drive
// the first two through generic readers and writers. Setting the block also writes the list, while
// the point and grip edits change the block and then replace just the two point entries. The
// drawing reads the block alone, so an edit made in the list shows after ReadFangDaList.
constexpr const wchar_t* kFangDaKind = L"_ZRV_REG_FANGDA";
constexpr Adesk::UInt16 kNoBackground = 65535;
constexpr int kBottomCentre = 3;
constexpr int kTopCentre = 6;

using F = FangDaParam;
// Holds the same twelve fields as the DXF table below in another order, so a new field needs an
// entry in both.
const ListField<F> kFangDaListFields[] = {
    RealField(L"dDrawingScale", &F::dDrawingScale), RealField(L"dLength1", &F::dLength1),
    RealField(L"dLength2", &F::dLength2),           RealField(L"dLineWidth", &F::dLineWidth),
    RealField(L"dTxtHeight", &F::dTxtHeight),       IntField(L"iLineColor", &F::iLineColor),
    IntField(L"iTxtColor", &F::iTxtColor),          TextField(L"sScale", &F::sScale),
    TextField(L"sText", &F::sText),                 TextField(L"sTextStyle", &F::sTextStyle),
    PointField(L"ptBase0", &F::ptBase0),            PointField(L"ptBase1", &F::ptBase1),
};

// The position of a group decides its field, since the codes repeat: dLength1 and dLength2 both go
// out as 40. Swapping two fields of one type would therefore exchange their values in stored
// drawings without any read failing.
const ListField<F> kFangDaDxfFields[] = {
    TextField(L"sText", &F::sText),           TextField(L"sScale", &F::sScale),
    RealField(L"dTxtHeight", &F::dTxtHeight), TextField(L"sTextStyle", &F::sTextStyle),
    IntField(L"iTxtColor", &F::iTxtColor),    IntField(L"iLineColor", &F::iLineColor),
    RealField(L"dLength1", &F::dLength1),     RealField(L"dLength2", &F::dLength2),
    RealField(L"dLineWidth", &F::dLineWidth), PointField(L"ptBase0", &F::ptBase0),
    PointField(L"ptBase1", &F::ptBase1),      RealField(L"dDrawingScale", &F::dDrawingScale),
};

double TextWidth(const CString& text, AcDbObjectId style, double height) {
    // An empty text has width 0 without being measured, so with both texts empty the rule is just
    // the two overhangs.
    return text.IsEmpty() ? 0.0 : GetTextExtentsAnno(text, style, height).x;
}

}  // namespace

// The old record is the DXF sequence, every field required.
const KindRecord<FangDaParam>& FangDaRecord() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const KindRecord<FangDaParam> record{kFangDaKind, kFangDaDxfFields, std::size(kFangDaDxfFields)};
    return record;
}

void CZRVDimEntity::SetFangDaParam(const FangDaParam& param) { SetKindBlock(param, &CZRVDimEntity::WriteFangDaList); }

void CZRVDimEntity::GetFangDaParam(FangDaParam& param) const { GetKindBlock(param); }

void CZRVDimEntity::WriteFangDaList() {
    assertWriteEnabled();
    // ptBase0 is passed beside the fields and becomes the entity's position.
    WriteKindList(*this, kFangDaKind, KindBlock<FangDaParam>().ptBase0, kFangDaListFields, KindBlock<FangDaParam>());
}

void CZRVDimEntity::ReadFangDaList() { ReadKindList(*this, kFangDaListFields, KindBlock<FangDaParam>()); }

void CZRVDimEntity::DxfOutFangDa(AcDbDxfFiler* filer) const { WriteFields(KindBlock<FangDaParam>(), kFangDaDxfFields, filer); }

void CZRVDimEntity::DxfInFangDa(AcDbDxfFiler* filer) { ReadFields(KindBlock<FangDaParam>(), kFangDaDxfFields, filer); }

void CZRVDimEntity::SetFangDaPoints(const AcGePoint3d& base, const AcGePoint3d& direction) {
    // The base point lives in ptPosition, in the block and in the list; the three must change
    // together or a later list read brings back the old point.
    ptPosition = base;
    KindBlock<FangDaParam>().ptBase0 = base;
    KindBlock<FangDaParam>().ptBase1 = direction;
    ReplacePointProperty(L"ptBase0", KindBlock<FangDaParam>().ptBase0);
    ReplacePointProperty(L"ptBase1", KindBlock<FangDaParam>().ptBase1);
}

void CZRVDimEntity::FangDaGripPoints(AcGePoint3dArray& points) const { points.append(KindBlock<FangDaParam>().ptBase0); }

void CZRVDimEntity::MoveFangDaGrip(int index, const AcGeVector3d& offset) {
    if (index == 0) {
        // Both points take the same offset, so the direction stays. Base (10,20) and direction
        // point (20,20) moved by (1,2) become (11,22) and (21,22).
        ptPosition += offset;
        KindBlock<FangDaParam>().ptBase0 += offset;
        KindBlock<FangDaParam>().ptBase1 += offset;
    }
    // For another index this writes the unchanged points back, which leaves their values as they
    // were.
    ReplacePointProperty(L"ptBase0", KindBlock<FangDaParam>().ptBase0);
    ReplacePointProperty(L"ptBase1", KindBlock<FangDaParam>().ptBase1);
}

void CZRVDimEntity::FangDaBasePoints(AcGePoint3dArray& points) const {
    points.append(KindBlock<FangDaParam>().ptBase0);
    points.append(KindBlock<FangDaParam>().ptBase1);
}

void CZRVDimEntity::DrawFangDa(DimDrawContext& context) const {
    const FangDaParam& p = KindBlock<FangDaParam>();
    const AcDbObjectId style = MarkerTextStyle(p.sTextStyle);
    const double wider = std::max(TextWidth(p.sText, style, p.dTxtHeight), TextWidth(p.sScale, style, p.dTxtHeight));
    // The overhang dLength1 counts once at each end: a wider text of 8 and an overhang of 1 give a
    // rule of 10, reaching 5 to each side of ptBase0.
    const double length = wider + 2.0 * p.dLength1;
    AcGeVector3d u;
    // ptBase1 gives the direction and nothing else; its distance from the base has no effect on
    // the rule's length.
    GetUnitVector3d(u, p.ptBase0, p.ptBase1);
    // u turned a quarter counterclockwise. For u (1,0) it is (0,1), above the rule; for u (0,1) it
    // is (-1,0), to its left.
    const AcGeVector3d n(-u.y, u.x, 0.0);

    context.colorIndex = static_cast<Adesk::Int16>(p.iLineColor);
    const AcGePoint3d p1 = p.ptBase0 - u * (length / 2.0);
    const AcGePoint3d p2 = p.ptBase0 + u * (length / 2.0);
    // A zero or negative width falls to the thin line.
    if (p.dLineWidth > 0.0) {
        const AcGeVector3d half = n * (p.dLineWidth / 2.0);
        // The corners go round the outline. A width of 0.5 on a rule at y 20 fills from 19.75 to
        // 20.25.
        context.DrawSolidQuad(p1 + half, p2 + half, p2 - half, p1 - half);
    } else {
        context.DrawLine(p1, p2);
    }

    // The draw calls take colour, style and height from the context, so these must be set after
    // the rule and before the texts.
    context.colorIndex = static_cast<Adesk::Int16>(p.iTxtColor);
    context.textStyleId = style;
    context.textHeight = p.dTxtHeight;
    if (!p.sText.IsEmpty())
        context.DrawText(kBottomCentre, p.ptBase0 + n * p.dLength2, u, p.sText, 0.0, kNoBackground);
    if (!p.sScale.IsEmpty())
        context.DrawText(kTopCentre, p.ptBase0 - n * p.dLength2, u, p.sScale, 0.0, kNoBackground);
}
