// The involute gear table's settings: section "Jkxcl" of the table settings file trev.cfg.
// The dialog's inputs, the table layout, the accuracy standard, the measuring choice,
// the base tangent length deviations and the annotation-parameter rows ("Param%d").
#pragma once

#include <vector>

#include "cogsheet/involute/parameter_table.h"
#include "mfc/cstring.h"

// The accuracy standard in effect: 0 GB/T 10095.1(2)-2008, 1 GB/T 10095-1988.
extern int g_nTabSel;

// The dialog's inputs as they are kept: module series (-1 neither button), module text,
// numbers of teeth, shift, total shift, addendum and clearance coefficients, the selected
// positions of the helix-angle and pressure-angle lists (degrees, minutes, seconds; -1
// when nothing is selected), the count of decimals and the hand of helix.
struct JkxclInputs {
    int nRadio = -1;
    CString ms;
    int z1 = 0, z2 = 0;
    double bwxs = 0, zbwxs = 0, cdgxs = 0, dxxs = 0;
    int helix[3] = {0, 0, 0};
    int pressure[3] = {0, 0, 0};
    int xsw = 0;
    int xuanXiang = 0;
};

// Reads every key into the inputs and the module-wide state; a missing number keeps its
// value, a missing text is empty, a missing angle position selects 0, the rows are
// g_arrParamRows (no rows without "GridRowCount").
void LoadJkxclSettings(const CString& file, JkxclInputs& inputs);
// Writes every key in order, the grid rows as "Param1".. ("%s,%s,%s,%s", "NULL" for an
// empty cell); an accuracy standard of -1 is written (and kept) as 0.
void SaveJkxclSettings(const CString& file, const JkxclInputs& inputs, const std::vector<TableRow>& gridRows);
