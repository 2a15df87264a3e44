// The DXF groups of the balloon (28) and the parts-list row (26) after the kind name:
// the block's fields in order, texts as group 1, integers as 16-bit group 70, reals as
// group 40, points as group 11. Reading stops at the first group that fails or has an
// unexpected code; the fields read so far keep their new values.
#include "annocore/entity/dim_entity.h"

#include "db/filers/dxf_filer.h"

namespace {

// One field of a record: its group code and where it lives in the block.
template <class Block>
struct DxfField {
    int code;
    CString Block::*text = nullptr;
    int Block::*integer = nullptr;
    double Block::*real = nullptr;
    AcGePoint3d Block::*point = nullptr;
};

template <class Block> DxfField<Block> Text(CString Block::*m) { return {AcDb::kDxfText, m}; }
template <class Block> DxfField<Block> Int(int Block::*m) { return {AcDb::kDxfInt16, nullptr, m}; }
template <class Block> DxfField<Block> Real(double Block::*m) { return {AcDb::kDxfReal, nullptr, nullptr, m}; }
template <class Block> DxfField<Block> Point(AcGePoint3d Block::*m) {
    return {AcDb::kDxfXCoord + 1, nullptr, nullptr, nullptr, m};
}

using D = DoRevParam;
const DxfField<D> kDoRevFields[] = {
    Text(&D::sDesignName), Text(&D::sClassName), Text(&D::sTableName), Int(&D::iDoRevNums),
    Real(&D::dDrawingScale), Int(&D::iDoRevStyle), Int(&D::iLine), Int(&D::iOrder), Int(&D::iArray),
    Int(&D::iArrow), Real(&D::dDistd), Real(&D::dValueD), Real(&D::dValueH), Real(&D::dValuem),
    Real(&D::dValuen), Real(&D::dValues), Int(&D::iTextColor), Int(&D::iLineColor), Int(&D::iLineHColor),
    Text(&D::sTextStyle), Real(&D::dTextHeight), Text(&D::sDoRevDetail), Point(&D::ptBase0),
    Point(&D::ptBase1), Point(&D::ptBase2), Point(&D::ptBase3), Text(&D::sFlag), Text(&D::sDoRevFormat),
};

using R = TableRowParam;
const DxfField<R> kTableRowFields[] = {
    Int(&R::iRowType), Int(&R::iShow), Text(&R::sDesignName), Text(&R::sClassName), Int(&R::iDoRev),
    Text(&R::sTableName), Int(&R::iColumns), Real(&R::dDrawingScale), Real(&R::dRowHeight),
    Real(&R::dTextHeight), Real(&R::dTextDist), Real(&R::dTextOffset), Int(&R::iHLineColor),
    Int(&R::iVLineColor), Int(&R::iBorderColor), Int(&R::iTextColor), Text(&R::sTextStyle),
    Text(&R::sColumnDetail), Point(&R::ptBase0), Point(&R::ptBase1), Point(&R::ptBase2), Point(&R::ptBase3),
    Int(&R::iFlagPos), Int(&R::iFlagCell), Int(&R::iXLineColor), Text(&R::sFlag),
};

template <class Block, size_t N>
void WriteFields(const Block& block, const DxfField<Block> (&fields)[N], AcDbDxfFiler* filer) {
    for (const DxfField<Block>& f : fields) {
        const auto code = static_cast<AcDb::DxfCode>(f.code);
        if (f.text) filer->writeItem(code, static_cast<const wchar_t*>(block.*f.text));
        else if (f.integer) filer->writeInt16(code, static_cast<Adesk::Int16>(block.*f.integer));
        else if (f.real) filer->writeItem(code, block.*f.real);
        else filer->writeItem(code, block.*f.point);
    }
}

// Reads fields in order; returns how many were read before the first failure.
template <class Block, size_t N>
size_t ReadFields(Block& block, const DxfField<Block> (&fields)[N], AcDbDxfFiler* filer) {
    size_t read = 0;
    for (const DxfField<Block>& f : fields) {
        resbuf rb;
        if (filer->readItem(&rb) != Acad::eOk || rb.restype != f.code) break;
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
