// The geometric tolerance frame's 39 DXF groups after the kind name. The per-row and
// per-cell arrays travel as texts joined with "|" (four cells for the row arrays, three for
// a row of datum cells); reading splits them keeping empty pieces. Reading stops quietly at
// the first group that fails or carries an unexpected code; fields from there on keep
// their values.
#include "annocore/entity/dim_entity.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "annocore/entity/kind_list_fields.h"
#include "annocore/entity/kind_record_fields.h"
#include "db/filers/dxf_filer.h"
#include "draftlib/string_split.h"

namespace {

using P = XingWeiGongChaParam;

constexpr const wchar_t* kCellSeparator = L"|";

// One group of the sequence: a single field, or an array of int or text cells joined.
struct ToleranceGroup {
    ListField<P> field{};
    const P::IntCell* ints = nullptr;
    const P::TextCell* texts = nullptr;
    int cells = 0;

    int Code() const { return cells ? 1 : RecordDxfCode(field); }
};

ToleranceGroup Single(ListField<P> field) { return {field}; }
ToleranceGroup JoinedInts(const P::IntCell* cells, int count) { return {{}, cells, nullptr, count}; }
ToleranceGroup JoinedTexts(const P::TextCell* cells, int count) { return {{}, nullptr, cells, count}; }

const ToleranceGroup kToleranceGroups[] = {
    Single(IntField(L"", &P::iCad_D)), Single(IntField(L"", &P::iRow)),
    JoinedInts(P::kXingWei, P::kRows), JoinedInts(P::kValueC, P::kRows), JoinedInts(P::kValueF, P::kRows),
    JoinedTexts(P::kValue, P::kRows),
    JoinedTexts(P::kBase[0], P::kDatumCells), JoinedTexts(P::kBase[1], P::kDatumCells),
    JoinedTexts(P::kBase[2], P::kDatumCells), JoinedTexts(P::kBase[3], P::kDatumCells),
    JoinedInts(P::kBaseFH[0], P::kDatumCells), JoinedInts(P::kBaseFH[1], P::kDatumCells),
    JoinedInts(P::kBaseFH[2], P::kDatumCells), JoinedInts(P::kBaseFH[3], P::kDatumCells),
    Single(IntField(L"", &P::iMark)), Single(RealField(L"", &P::dHeight)), Single(RealField(L"", &P::dTxtHeight)),
    Single(IntField(L"", &P::iArrow)), Single(RealField(L"", &P::dArrowSize)), Single(IntField(L"", &P::iColor)),
    Single(IntField(L"", &P::iBorColor)), Single(IntField(L"", &P::iYinXianColor)),
    Single(IntField(L"", &P::iTxtColor)), Single(PointField(L"", &P::ptBase0)),
    Single(PointField(L"", &P::ptBase1)), Single(PointField(L"", &P::ptBase2)),
    Single(RealField(L"", &P::dDrawingScale)), Single(PointField(L"", &P::ptBase3)),
    Single(TextField(L"", &P::sTextStyle)), Single(IntField(L"", &P::iFaceType)),
    Single(PointField(L"", &P::ptFaceStart)), Single(PointField(L"", &P::ptFaceEnd)),
    Single(PointField(L"", &P::ptFaceCenter)), Single(TextField(L"", &P::sTextTop)),
    Single(TextField(L"", &P::sTextDown)), Single(RealField(L"", &P::dMarkDia)),
    Single(IntField(L"", &P::iYinXian)), Single(IntField(L"", &P::iTextTopAlign)),
    Single(IntField(L"", &P::iTextDownAlign)),
};
static_assert(std::size(kToleranceGroups) == 39);

CString JoinCells(const P& p, const ToleranceGroup& g) {
    CString joined;
    for (int i = 0; i < g.cells; ++i) {
        if (i > 0) joined += kCellSeparator;
        if (g.texts) {
            joined += p.*g.texts[i];
        } else {
            CString number;
            number.Format(L"%d", p.*g.ints[i]);
            joined += number;
        }
    }
    return joined;
}

// The leading decimal integer of a piece (optional sign, then digits; no blanks before
// them), held at the int range; 0 without digits.
int LeadingInteger(const CString& piece) {
    int i = 0;
    const bool negative = piece.GetLength() > 0 && piece[0] == L'-';
    if (piece.GetLength() > 0 && (piece[0] == L'-' || piece[0] == L'+')) ++i;
    long long value = 0;
    for (; i < piece.GetLength() && piece[i] >= L'0' && piece[i] <= L'9'; ++i)
        value = std::min<long long>(value * 10 + (piece[i] - L'0'), 1LL + INT_MAX);
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

void SplitIntoCells(const CString& joined, P& p, const ToleranceGroup& g) {
    CStringArray pieces;
    SplitStringAtEvery(joined, kCellSeparator, pieces);
    for (int i = 0; i < g.cells && i < pieces.GetSize(); ++i) {
        if (g.texts) p.*g.texts[i] = pieces[i];
        else p.*g.ints[i] = LeadingInteger(pieces[i]);
    }
}

}  // namespace

void CZRVDimEntity::DxfOutXingWeiGongCha(AcDbDxfFiler* filer) const {
    const P& p = m_xingWeiGongCha;
    for (const ToleranceGroup& g : kToleranceGroups) {
        const auto code = static_cast<AcDb::DxfCode>(g.Code());
        const ListField<P>& f = g.field;
        if (g.cells) filer->writeItem(code, static_cast<const wchar_t*>(JoinCells(p, g)));
        else if (f.text) filer->writeItem(code, static_cast<const wchar_t*>(p.*f.text));
        else if (f.integer) filer->writeInt16(code, static_cast<Adesk::Int16>(p.*f.integer));
        else if (f.real) filer->writeItem(code, p.*f.real);
        else filer->writeItem(code, p.*f.point);
    }
}

void CZRVDimEntity::DxfInXingWeiGongCha(AcDbDxfFiler* filer) {
    P& p = m_xingWeiGongCha;
    PresetOptionalToleranceFields(p);
    for (const ToleranceGroup& g : kToleranceGroups) {
        resbuf rb;
        if (filer->readItem(&rb) != Acad::eOk || rb.restype != g.Code()) return;
        const ListField<P>& f = g.field;
        const CString text = g.cells || f.text ? CString(rb.resval.rstring ? rb.resval.rstring : L"") : CString();
        if (g.cells) SplitIntoCells(text, p, g);
        else if (f.text) p.*f.text = text;
        else if (f.integer) p.*f.integer = static_cast<Adesk::Int16>(rb.resval.rint);
        else if (f.real) p.*f.real = rb.resval.rreal;
        else (p.*f.point).set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
        // dHeight also gives the mark's diameter until a dMarkDia group says otherwise.
        if (f.real == &P::dHeight) p.dMarkDia = p.dHeight;
    }
}
