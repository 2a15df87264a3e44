// The DXF groups of the balloon (28), the parts-list row (26) and the leader (21 and its
// vertices) after the kind name:
// the block's fields in order, texts as group 1, integers as 16-bit group 70, reals as
// group 40, points as group 11. Reading stops at the first group that fails or has an
// unexpected code; the fields read so far keep their new values.
#include "annocore/entity/dim_entity.h"

#include "annocore/entity/kind_list_fields.h"
#include <iterator>

#include "db/filers/dxf_filer.h"

namespace {

using D = DoRevParam;
const ListField<D> kDoRevFields[] = {
    TextField(L"sDesignName", &D::sDesignName), TextField(L"sClassName", &D::sClassName),
    TextField(L"sTableName", &D::sTableName), IntField(L"iDoRevNums", &D::iDoRevNums),
    RealField(L"dDrawingScale", &D::dDrawingScale), IntField(L"iDoRevStyle", &D::iDoRevStyle),
    IntField(L"iLine", &D::iLine), IntField(L"iOrder", &D::iOrder), IntField(L"iArray", &D::iArray),
    IntField(L"iArrow", &D::iArrow), RealField(L"dDistd", &D::dDistd), RealField(L"dValueD", &D::dValueD),
    RealField(L"dValueH", &D::dValueH), RealField(L"dValuem", &D::dValuem), RealField(L"dValuen", &D::dValuen),
    RealField(L"dValues", &D::dValues), IntField(L"iTextColor", &D::iTextColor),
    IntField(L"iLineColor", &D::iLineColor), IntField(L"iLineHColor", &D::iLineHColor),
    TextField(L"sTextStyle", &D::sTextStyle), RealField(L"dTextHeight", &D::dTextHeight),
    TextField(L"sDoRevDetail", &D::sDoRevDetail), PointField(L"ptBase0", &D::ptBase0),
    PointField(L"ptBase1", &D::ptBase1), PointField(L"ptBase2", &D::ptBase2), PointField(L"ptBase3", &D::ptBase3),
    TextField(L"sFlag", &D::sFlag), TextField(L"sDoRevFormat", &D::sDoRevFormat),
};

using R = TableRowParam;
const ListField<R> kTableRowFields[] = {
    IntField(L"iRowType", &R::iRowType), IntField(L"iShow", &R::iShow), TextField(L"sDesignName", &R::sDesignName),
    TextField(L"sClassName", &R::sClassName), IntField(L"iDoRev", &R::iDoRev), TextField(L"sTableName", &R::sTableName),
    IntField(L"iColumns", &R::iColumns), RealField(L"dDrawingScale", &R::dDrawingScale),
    RealField(L"dRowHeight", &R::dRowHeight), RealField(L"dTextHeight", &R::dTextHeight),
    RealField(L"dTextDist", &R::dTextDist), RealField(L"dTextOffset", &R::dTextOffset),
    IntField(L"iHLineColor", &R::iHLineColor), IntField(L"iVLineColor", &R::iVLineColor),
    IntField(L"iBorderColor", &R::iBorderColor), IntField(L"iTextColor", &R::iTextColor),
    TextField(L"sTextStyle", &R::sTextStyle), TextField(L"sColumnDetail", &R::sColumnDetail),
    PointField(L"ptBase0", &R::ptBase0), PointField(L"ptBase1", &R::ptBase1), PointField(L"ptBase2", &R::ptBase2),
    PointField(L"ptBase3", &R::ptBase3), IntField(L"iFlagPos", &R::iFlagPos), IntField(L"iFlagCell", &R::iFlagCell),
    IntField(L"iXLineColor", &R::iXLineColor), TextField(L"sFlag", &R::sFlag),
};

using Y = YinXianParam;
// The leader's fields before its vertex count and vertices.
const ListField<Y> kYinXianFields[] = {
    IntField(L"iType", &Y::iType), IntField(L"iLinType", &Y::iLinType), TextField(L"sDim1", &Y::sDim1),
    TextField(L"sDim2", &Y::sDim2), RealField(L"dTxtHeight", &Y::dTxtHeight),
    TextField(L"sTextStyle", &Y::sTextStyle), IntField(L"iTxtColor", &Y::iTxtColor),
    IntField(L"iLineColor", &Y::iLineColor), RealField(L"dLength1", &Y::dLength1),
    RealField(L"dLength2", &Y::dLength2), RealField(L"dArrowSize", &Y::dArrowSize),
    PointField(L"ptBase0", &Y::ptBase0), PointField(L"ptBase1", &Y::ptBase1), PointField(L"ptBase2", &Y::ptBase2),
    PointField(L"ptBase3", &Y::ptBase3), RealField(L"dDrawingScale", &Y::dDrawingScale),
    IntField(L"iFaceType", &Y::iFaceType), PointField(L"ptFaceStart", &Y::ptFaceStart),
    PointField(L"ptFaceEnd", &Y::ptFaceEnd), PointField(L"ptFaceCenter", &Y::ptFaceCenter),
};

constexpr auto kVertexCode = static_cast<AcDb::DxfCode>(AcDb::kDxfXCoord + 1);

// Group code of a field: 1 text, 70 integer, 40 real, 11 point.
template <class Block>
int CodeOf(const ListField<Block>& f) {
    return f.text ? AcDb::kDxfText : f.integer ? AcDb::kDxfInt16 : f.real ? AcDb::kDxfReal : AcDb::kDxfXCoord + 1;
}

template <class Block, size_t N>
void WriteFields(const Block& block, const ListField<Block> (&fields)[N], AcDbDxfFiler* filer) {
    for (const ListField<Block>& f : fields) {
        const auto code = static_cast<AcDb::DxfCode>(CodeOf(f));
        if (f.text) filer->writeItem(code, static_cast<const wchar_t*>(block.*f.text));
        else if (f.integer) filer->writeInt16(code, static_cast<Adesk::Int16>(block.*f.integer));
        else if (f.real) filer->writeItem(code, block.*f.real);
        else filer->writeItem(code, block.*f.point);
    }
}

// Reads fields in order; returns how many were read before the first failure.
template <class Block, size_t N>
size_t ReadFields(Block& block, const ListField<Block> (&fields)[N], AcDbDxfFiler* filer) {
    size_t read = 0;
    for (const ListField<Block>& f : fields) {
        resbuf rb;
        if (filer->readItem(&rb) != Acad::eOk || rb.restype != CodeOf(f)) break;
        if (f.text) block.*f.text = rb.resval.rstring ? rb.resval.rstring : L"";
        else if (f.integer) block.*f.integer = rb.resval.rint;
        else if (f.real) block.*f.real = rb.resval.rreal;
        else (block.*f.point).set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
        ++read;
    }
    return read;
}

}  // namespace

void CZRVDimEntity::DxfOutDoRev(AcDbDxfFiler* filer) const { WriteFields(m_doRev, kDoRevFields, filer); }

void CZRVDimEntity::DxfInDoRev(AcDbDxfFiler* filer) {
    m_doRev.sFlag.Empty();
    ReadFields(m_doRev, kDoRevFields, filer);
}

void CZRVDimEntity::DxfOutTableRow(AcDbDxfFiler* filer) const { WriteFields(m_tableRow, kTableRowFields, filer); }

void CZRVDimEntity::DxfInTableRow(AcDbDxfFiler* filer) {
    TableRowParam& p = m_tableRow;
    p.iFlagPos = 0;
    p.iFlagCell = 0;
    p.iXLineColor = p.iTextColor;
    if (ReadFields(p, kTableRowFields, filer) > 18) ptPosition = p.ptBase0;
}

void CZRVDimEntity::DxfOutYinXian(AcDbDxfFiler* filer) const {
    const YinXianParam& p = m_yinXian;
    WriteFields(p, kYinXianFields, filer);
    filer->writeInt16(AcDb::kDxfInt16, static_cast<Adesk::Int16>(p.ptAddPoints.length()));
    for (int i = 0; i < p.ptAddPoints.length(); ++i) filer->writeItem(kVertexCode, p.ptAddPoints[i]);
}

void CZRVDimEntity::DxfInYinXian(AcDbDxfFiler* filer) {
    YinXianParam& p = m_yinXian;
    p.ptAddPoints.removeAll();
    if (ReadFields(p, kYinXianFields, filer) < std::size(kYinXianFields)) return;
    resbuf rb;
    if (filer->readItem(&rb) != Acad::eOk || rb.restype != AcDb::kDxfInt16) return;
    const int count = rb.resval.rint;
    for (int i = 0; i < count; ++i) {
        if (filer->readItem(&rb) != Acad::eOk || rb.restype != kVertexCode) break;
        p.ptAddPoints.append(AcGePoint3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]));
    }
    p.iAddPoints = p.ptAddPoints.length();
}
