// Section "ChainParamTable" of trev.cfg and the sprocket table's cell texts.
#include "cogsheet/tables/chain_table_state.h"

#include "cogsheet/frame/number_helpers.h"
#include "cogsheet/tables/chain_measurement.h"
#include "draftlib/profile_settings.h"

// LoadChainSettings fills the layout and SaveChainSettings writes it back; DrawChainTable reads
// both globals, so they must be set before it runs.
TableLayout g_chainLayout;
ChainTableCells g_chainCells;
const wchar_t* const kChainToothForm = L"按GB/T1243-2006制造";

namespace {

const wchar_t* const kSection = L"ChainParamTable";

// The layout keys in this table's order.
constexpr TableLayoutKeys kLayoutKeys = {true, true};

// The value is zeroed before the read, so a missing key cannot leave the caller's earlier number
// in place.
void ReadReal(const CString& file, const wchar_t* key, double& value) {
    value = 0;
    ReadProfileDouble(file, kSection, key, value);
}

// "%g" keeps six significant digits and drops trailing zeros: 12.70 becomes "12.7", and 1234567
// would become "1.23457e+06".
CString WriteG(double value) {
    CString text;
    text.Format(L"%g", value);
    return text;
}

}  // namespace

void LoadChainSettings(const CString& file, ChainTableInputs& in) {
    ReadProfileString(file, kSection, L"Cs", in.cs);
    in.xhSel = 0;
    ReadProfileInt(file, kSection, L"XhSel", in.xhSel);
    ReadReal(file, L"P", in.p);
    ReadReal(file, L"d1", in.d1);
    ReadReal(file, L"Mr", in.mr);
    ReadProfileString(file, kSection, L"Mr_Up", in.mrUp);
    ReadProfileString(file, kSection, L"Mr_Down", in.mrDown);
    ReadReal(file, L"Dr", in.dr);
    ReadProfileString(file, kSection, L"Dr_Up", in.drUp);
    ReadProfileString(file, kSection, L"Dr_Down", in.drDown);

    // The defaults must be set before ReadTableLayout, which puts the keys it finds over them. The
    // colours get no default here and so keep their current values.
    TableLayout& l = g_chainLayout;
    l.txtH1 = l.txtH2 = l.txtH3 = 2.5;
    l.offSet = 5;
    l.w1 = l.w2 = l.w3 = 30;
    l.align1 = l.align2 = l.align3 = 0;
    ReadTableLayout(file, kSection, l, kLayoutKeys);
}

// The order of these calls is the order of the keys in a new file, so moving a line changes the
// file.
void SaveChainSettings(const CString& file, const ChainTableInputs& in) {
    WriteProfileString(file, kSection, L"Cs", in.cs);
    WriteProfileInt(file, kSection, L"XhSel", in.xhSel);
    WriteProfileDouble(file, kSection, L"P", in.p);
    WriteProfileDouble(file, kSection, L"d1", in.d1);
    WriteProfileDouble(file, kSection, L"Mr", in.mr);
    WriteProfileString(file, kSection, L"Mr_Up", in.mrUp);
    WriteProfileString(file, kSection, L"Mr_Down", in.mrDown);
    WriteProfileDouble(file, kSection, L"Dr", in.dr);
    WriteProfileString(file, kSection, L"Dr_Up", in.drUp);
    WriteProfileString(file, kSection, L"Dr_Down", in.drDown);
    WriteTableLayout(file, kSection, g_chainLayout, kLayoutKeys);
}

ChainTableCells PrepareChainCells(const ChainTableInputs& in) {
    ChainTableCells cells;
    cells.pitch = WriteG(in.p);
    cells.rollerDiameter = WriteG(in.d1);
    cells.teeth = in.cs;
    // The last argument is the sign given to an unsigned deviation: minus for MR, plus for dr.
    // "0.25" becomes "-0.25" and "0.01" becomes "+0.01", while "0" gets a blank instead.
    cells.mrStack = DeviationStackText(in.mr, PrepareDeviationText(in.mrUp, L'-'), PrepareDeviationText(in.mrDown, L'-'));
    cells.drStack = DeviationStackText(in.dr, PrepareDeviationText(in.drUp, L'+'), PrepareDeviationText(in.drDown, L'+'));
    return cells;
}
