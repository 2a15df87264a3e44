// Table layouts in trev.cfg and the settings dialog's rules.
#include "cogsheet/controls/table_layout.h"

#include "draftlib/profile_settings.h"

namespace {

struct IntegerKey {
    const wchar_t* key;
    int TableLayout::*member;
};
struct RealKey {
    const wchar_t* key;
    double TableLayout::*member;
};

constexpr IntegerKey kColourKeys[] = {{L"TableColor", &TableLayout::tableColor}, {L"TxtColor", &TableLayout::txtColor}};
constexpr RealKey kLengthKeys[] = {{L"W1", &TableLayout::w1},       {L"W2", &TableLayout::w2},
                                   {L"W3", &TableLayout::w3},       {L"OffSet", &TableLayout::offSet},
                                   {L"TxtH1", &TableLayout::txtH1}, {L"TxtH2", &TableLayout::txtH2},
                                   {L"TxtH3", &TableLayout::txtH3}};
constexpr IntegerKey kAlignmentKeys[] = {
    {L"Align_1", &TableLayout::align1}, {L"Align_2", &TableLayout::align2}, {L"Align_3", &TableLayout::align3}};

}  // namespace

void ReadTableLayout(const CString& file, const CString& section, TableLayout& layout, bool withAlignments) {
    for (const IntegerKey& k : kColourKeys) ReadProfileInt(file, section, k.key, layout.*k.member);
    for (const RealKey& k : kLengthKeys) ReadProfileDouble(file, section, k.key, layout.*k.member);
    if (withAlignments)
        for (const IntegerKey& k : kAlignmentKeys) ReadProfileInt(file, section, k.key, layout.*k.member);
}

void WriteTableLayout(const CString& file, const CString& section, const TableLayout& layout, bool withAlignments) {
    for (const IntegerKey& k : kColourKeys) WriteProfileInt(file, section, k.key, layout.*k.member);
    for (const RealKey& k : kLengthKeys) WriteProfileDouble(file, section, k.key, layout.*k.member);
    if (withAlignments)
        for (const IntegerKey& k : kAlignmentKeys) WriteProfileInt(file, section, k.key, layout.*k.member);
}

double StepLayoutValue(double value, int delta) {
    const double stepped = delta < 0 ? value + 1 : value - 1;
    return stepped <= 0 ? 1 : stepped;
}

bool RowSpacingHoldsTextHeights(const TableLayout& layout) {
    return layout.offSet >= layout.txtH1 && layout.offSet >= layout.txtH2 && layout.offSet >= layout.txtH3;
}
