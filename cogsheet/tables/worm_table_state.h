// The worm-gear table's state, kept while the module is loaded: the parameter rows chosen
// for the drawn table ("name,code,value" texts), its layout (no alignments), and section
// "Worm" of the table settings file trev.cfg that keeps them with the dialog's inputs.
#pragma once

#include <vector>

#include "cogsheet/controls/table_layout.h"
#include "cogsheet/tables/worm_calculation.h"
#include "mfc/cstring.h"

extern TableLayout g_wormLayout;
extern std::vector<CString> g_arrWormRows;

// Reads the inputs (module "1" and d1 "4" when missing or empty, numbers 0), the layout keys
// over the module's layout (a missing key keeps its value) and the rows "Param1".. of
// GridRowCount into g_arrWormRows (emptied first).
void LoadWormSettings(const CString& file, WormInputs& inputs);
// Writes DriveType, Ms, d1, Z1, Z2, Bwxs, Cdgxs, Dxxs, B, Xsw, the layout keys, GridRowCount
// and the rows "Param1".. (keys beyond the count stay in the file).
void SaveWormSettings(const CString& file, const WormInputs& inputs, const std::vector<CString>& rows);
inline void SaveWormSettings(const CString& file, const WormInputs& inputs) { SaveWormSettings(file, inputs, g_arrWormRows); }
