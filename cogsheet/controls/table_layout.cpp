// Table layouts in trev.cfg and the settings dialog's rules.
#include "cogsheet/controls/table_layout.h"

#include "draftlib/profile_settings.h"

void ReadTableLayout(const CString& file, const CString& section, TableLayout& layout, bool withAlignments) {
    ReadProfileInt(file, section, L"TableColor", layout.tableColor);
    ReadProfileInt(file, section, L"TxtColor", layout.txtColor);
    ReadProfileDouble(file, section, L"W1", layout.w1);
    ReadProfileDouble(file, section, L"W2", layout.w2);
    ReadProfileDouble(file, section, L"W3", layout.w3);
    ReadProfileDouble(file, section, L"OffSet", layout.offSet);
    ReadProfileDouble(file, section, L"TxtH1", layout.txtH1);
    ReadProfileDouble(file, section, L"TxtH2", layout.txtH2);
    ReadProfileDouble(file, section, L"TxtH3", layout.txtH3);
    if (!withAlignments) return;
    ReadProfileInt(file, section, L"Align_1", layout.align1);
    ReadProfileInt(file, section, L"Align_2", layout.align2);
    ReadProfileInt(file, section, L"Align_3", layout.align3);
}

void WriteTableLayout(const CString& file, const CString& section, const TableLayout& layout, bool withAlignments) {
    WriteProfileInt(file, section, L"TableColor", layout.tableColor);
    WriteProfileInt(file, section, L"TxtColor", layout.txtColor);
    WriteProfileDouble(file, section, L"W1", layout.w1);
    WriteProfileDouble(file, section, L"W2", layout.w2);
    WriteProfileDouble(file, section, L"W3", layout.w3);
    WriteProfileDouble(file, section, L"OffSet", layout.offSet);
    WriteProfileDouble(file, section, L"TxtH1", layout.txtH1);
    WriteProfileDouble(file, section, L"TxtH2", layout.txtH2);
    WriteProfileDouble(file, section, L"TxtH3", layout.txtH3);
    if (!withAlignments) return;
    WriteProfileInt(file, section, L"Align_1", layout.align1);
    WriteProfileInt(file, section, L"Align_2", layout.align2);
    WriteProfileInt(file, section, L"Align_3", layout.align3);
}

double StepLayoutValue(double value, int delta) {
    const double stepped = delta < 0 ? value + 1 : value - 1;
    return stepped <= 0 ? 1 : stepped;
}

bool RowSpacingHoldsTextHeights(const TableLayout& layout) {
    return layout.offSet >= layout.txtH1 && layout.offSet >= layout.txtH2 && layout.offSet >= layout.txtH3;
}
