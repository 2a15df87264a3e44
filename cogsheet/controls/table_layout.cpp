// Table layouts in trev.cfg and the settings dialog's rules.
#include "cogsheet/controls/table_layout.h"

#include "draftlib/profile_settings.h"

namespace {

// Reads and writes a table layout through lists that pair each settings key with a pointer to its
// TableLayout member. ForEachKey alone decides which keys are visited and in what order, and the
// reader and writer pass it one step for integers and one for reals. A key added to a list is
// therefore both read and written. Two small rules for the settings dialog, stepping a value and
// checking the row spacing, stand apart from this.
struct IntegerKey {
    const wchar_t* key;
    int TableLayout::*member;
};
struct RealKey {
    const wchar_t* key;
    double TableLayout::*member;
};

constexpr IntegerKey kColourKeys[] = {{L"TableColor", &TableLayout::tableColor}, {L"TxtColor", &TableLayout::txtColor}};
// Positions matter here: kHeightsFirst holds indices into this list, so inserting or moving an
// entry means renumbering it.
constexpr RealKey kLengthKeys[] = {{L"W1", &TableLayout::w1},       {L"W2", &TableLayout::w2},
                                   {L"W3", &TableLayout::w3},       {L"OffSet", &TableLayout::offSet},
                                   {L"TxtH1", &TableLayout::txtH1}, {L"TxtH2", &TableLayout::txtH2},
                                   {L"TxtH3", &TableLayout::txtH3}};
// The same keys with the heights and OffSet first: TxtH1-TxtH3, OffSet, W1-W3.
constexpr int kHeightsFirst[] = {4, 5, 6, 3, 0, 1, 2};
constexpr IntegerKey kAlignmentKeys[] = {
    {L"Align_1", &TableLayout::align1}, {L"Align_2", &TableLayout::align2}, {L"Align_3", &TableLayout::align3}};

// Runs `integer` or `real` over every key of the set, in its order.
template <class IntegerStep, class RealStep>
void ForEachKey(TableLayoutKeys keys, IntegerStep integer, RealStep real) {
    for (const IntegerKey& k : kColourKeys) integer(k);
    // The 7 must match the length of both arrays. With heightsFirst, i = 0 picks index 4 (TxtH1),
    // i = 3 picks OffSet and i = 4 picks index 0 (W1).
    for (int i = 0; i < 7; ++i) real(kLengthKeys[keys.heightsFirst ? kHeightsFirst[i] : i]);
    if (keys.alignments)
        for (const IntegerKey& k : kAlignmentKeys) integer(k);
}

}  // namespace

void ReadTableLayout(const CString& file, const CString& section, TableLayout& layout, TableLayoutKeys keys) {
    ForEachKey(
        keys, [&](const IntegerKey& k) { ReadProfileInt(file, section, k.key, layout.*k.member); },
        [&](const RealKey& k) { ReadProfileDouble(file, section, k.key, layout.*k.member); });
}

void WriteTableLayout(const CString& file, const CString& section, const TableLayout& layout, TableLayoutKeys keys) {
    ForEachKey(
        keys, [&](const IntegerKey& k) { WriteProfileInt(file, section, k.key, layout.*k.member); },
        [&](const RealKey& k) { WriteProfileDouble(file, section, k.key, layout.*k.member); });
}

double StepLayoutValue(double value, int delta) {
    const double stepped = delta < 0 ? value + 1 : value - 1;
    // Only the sign of delta counts, not its size. A value of 2.5 steps up to 3.5 or down to 1.5,
    // while 0.5 stepped down gives -0.5 and so becomes 1.
    return stepped <= 0 ? 1 : stepped;
}

bool RowSpacingHoldsTextHeights(const TableLayout& layout) {
    return layout.offSet >= layout.txtH1 && layout.offSet >= layout.txtH2 && layout.offSet >= layout.txtH3;
}
