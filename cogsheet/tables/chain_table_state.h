// The roller-chain sprocket table's state, kept while the module is loaded: its inputs and
// layout in section "ChainParamTable" of the table settings file trev.cfg, and the value
// texts of the table's cells that OK prepares for the drawing.
#pragma once

#include "cogsheet/controls/table_layout.h"
#include "mfc/cstring.h"

// The dialog's values: tooth-count text, position of the chain type, pitch, roller
// diameter, MR and dr with their deviation texts as typed.
struct ChainTableInputs {
    CString cs;
    int xhSel = 0;
    double p = 0, d1 = 0, mr = 0;
    CString mrUp, mrDown;
    double dr = 0;
    CString drUp, drDown;
};

// The value cells of rows 0 to 4 (pitch, roller diameter, tooth count, MR and dr stacks).
struct ChainTableCells {
    CString pitch, rollerDiameter, teeth, mrStack, drStack;
};

extern TableLayout g_chainLayout;
extern ChainTableCells g_chainCells;
// The caption of the merged tooth-form cell.
extern const wchar_t* const kChainToothForm;

// Reads the inputs (a missing text is empty, a missing number 0, a missing position 0);
// the layout takes its defaults (heights 2.5, row spacing 5, widths 30, alignments 0) and
// the file's keys over them; the two colours keep their values when their keys are missing.
// The dialog's CDlgChainTable::LoadSettings.
void LoadChainSettings(const CString& file, ChainTableInputs& inputs);
// Writes the 22 keys in order: Cs, XhSel, P, d1, Mr, Mr_Up, Mr_Down, Dr, Dr_Up, Dr_Down,
// TableColor, TxtColor, TxtH1-TxtH3, OffSet, W1-W3, Align_1-Align_3 (the dialog's
// CDlgChainTable::SaveSettings).
void SaveChainSettings(const CString& file, const ChainTableInputs& inputs);
// The value texts of the cells: P and d1 with "%g", the tooth count as typed, MR and dr
// with their prepared deviations stacked.
ChainTableCells PrepareChainCells(const ChainTableInputs& inputs);
