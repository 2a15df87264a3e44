// The tolerance frame's group sequence, shared by its DXF filing and its old record.
#include "annocore/kinds/xingweigongcha_groups.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "annocore/entity/kind_record_fields.h"
#include "draftlib/string_split.h"

namespace {

using P = XingWeiGongChaParam;

constexpr const wchar_t* kCellSeparator = L"|";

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

}  // namespace

CString JoinToleranceCells(const P& p, const ToleranceGroup& g) {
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

namespace {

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

}  // namespace

void SplitToleranceCells(const CString& joined, P& p, const ToleranceGroup& g) {
    CStringArray pieces;
    SplitStringAtEvery(joined, kCellSeparator, pieces);
    for (int i = 0; i < g.cells && i < pieces.GetSize(); ++i) {
        if (g.texts) p.*g.texts[i] = pieces[i];
        else p.*g.ints[i] = LeadingInteger(pieces[i]);
    }
}

int ToleranceGroup::Code() const { return cells ? 1 : RecordDxfCode(field); }

int ToleranceGroup::XDataCode() const { return cells ? 1000 : RecordXDataCode(field); }

std::span<const ToleranceGroup> ToleranceGroups() { return kToleranceGroups; }
