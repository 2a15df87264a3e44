// The rows of the drafting module's LISP table that no undo-step case runs with answers,
// each with the reason. They still run unanswered, cancelled at their first question, in
// undo_steps_cadhost_test.cpp; a row that changes no drawing has no step for U to take
// back.
#pragma once

// Ties a row of the LISP table to the ground for leaving it without a driven undo step. The text
// fields point at string literals, so the whole list is a compile-time constant with nothing to
// build or free. The test beside this header holds the entries against the table, so a change to
// the table's order or names shows up there first.
struct DraftRowNotDriven {
    // Serves directly as the index into the table, from 1 to kDraftLispFunctionCount, and may be
    // listed once only. When a row moves in the table, its code has to move here too.
    int code;          // the row's code in kDraftLispFunctionTable
    // Compared with the table letter for letter, case included. It does not identify a row by
    // itself: c:CFTZ stands under codes 42 and 57, and ITK_LSP under 56 and 60, so the code is the
    // key.
    const char* name;  // the row's name there
    // Must be longer than ten characters, or the test fails. Where several rows share one ground
    // they point at a constant below.
    const char* reason;
};

// Shared by rows 30, 32 and 33. Unlike most of the reasons here it does not say that drawings stay
// unchanged: the changes are saved in other files, out of reach of one U in the starting drawing.
inline constexpr const char* kWritesFilesOfAFolder =
    "works on the drawing files of a folder: opens, changes and saves each, and the current drawing is another one "
    "afterwards";
// Kept apart from the label list's reason below, since the two name different output files: this
// one goes with rows 34, 152 and 153, the list with 76, 141 and 149.
inline constexpr const char* kWritesTheLabelTable = "changes no drawing: writes the labels' attribute table file";
inline constexpr const char* kWritesTheLabelList = "changes no drawing: writes the labels' list file";
inline constexpr const char* kWritesTheDrawingType =
    "changes no drawing: writes the drawing type into the project file";
inline constexpr const char* kWritesBorderDrawings =
    "changes no drawing: writes each border's part as a drawing file of its own";
// For both ITK_LSP rows. The current drawing is replaced during the run, so there is no single
// drawing in which one U could be compared before and after.
inline constexpr const char* kBuildsSheetDrawings =
    "opens each listed sheet's drawing in place of the current one, fills it and saves it";
inline constexpr const char* kPlots = "plots each border to a page of its own: changes no drawing";
inline constexpr const char* kWritesCounts = "changes no drawing: writes the count file of the picked blocks";

// Sorted by code for reading; the test asks only that no code comes twice. To add a row, copy its
// code and name from the table and give the reason. A row that gains an undo-step case with
// answers should leave this list, since nothing in the test notices that it is then covered twice.
inline constexpr DraftRowNotDriven kDraftRowsNotDriven[] = {
    {7, "c:Publish", "changes no drawing: says that the command is not available"},
    {20, "c:tjy", "changes no drawing: writes the circle count file and opens it"},
    {22, "c:tiqu", "opens the host's quick-select dialog, which only selects: changes no drawing"},
    {25, "c:DDC",
     "starts the host's DIMDISASSOCIATE, which finds no associativity to remove on the stand-in's dimensions"},
    {30, "c:PLTK", kWritesFilesOfAFolder},
    {31, "c:ITMD", "changes no drawing: highlights the dimensions with typed texts"},
    {32, "c:RNDN", kWritesFilesOfAFolder},
    {33, "c:PLBCBTL", kWritesFilesOfAFolder},
    {34, "TJ_LSP", kWritesTheLabelTable},
    {35, "CountMingXiBiao_LSP", kWritesCounts},
    {36, "CountMingXiBiao_1_LSP", kWritesCounts},
    {37, "HuiTuLeiXing0_LSP", kWritesTheDrawingType},
    {38, "HuiTuLeiXing1_LSP", kWritesTheDrawingType},
    {39, "HuiTuLeiXing2_LSP", kWritesTheDrawingType},
    {40, "HuiTuLeiXing3_LSP", kWritesTheDrawingType},
    {41, "ReplaceFile_LSP", "changes no drawing: copies a file inside the install folder"},
    {42, "c:CFTZ", kWritesBorderDrawings},
    {55, "c:CFTC", "changes no drawing: writes the layers' block files"},
    {56, "ITK_LSP", kBuildsSheetDrawings},
    {57, "c:CFTZ", kWritesBorderDrawings},
    {60, "ITK_LSP", kBuildsSheetDrawings},
    {68, "c:SLJS", "changes no drawing: prints the tally of the circle sizes"},
    {70, "PL_Plot_LSP", kPlots},
    {76, "SDTET_LSP", kWritesTheLabelList},
    {79, "c:autodraw",
     "draws and saves each panel's drawings one after another; the drawing it starts in is left as it was"},
    {84, "c:sbxcc", "changes no drawing: appends the panels' sizes to the statistics file"},
    {92, "c:CW", "changes no drawing: asks for a colour and a selection and keeps neither"},
    {96, "c:SELC", "changes no drawing: makes the entities of a colour the pick-first selection"},
    {126, "c:jmsstfs", "changes no drawing: records the picked section's lines in the section file"},
    {139, "XGDBC_lsp", "changes no drawing: reads the picked label back into the material list"},
    {141, "SDTE_LSP", kWritesTheLabelList},
    {142, "GTDA_LSP", "changes no drawing: a getter (the cut type of a project file)"},
    {146, "c:SJCC", "changes no drawing: appends the picked edge chain to the section file"},
    {149, "SDTET_LSP2", kWritesTheLabelList},
    {150, "PL_Plot_1_LSP", kPlots},
    {152, "SDTT_LSP1", kWritesTheLabelTable},
    {153, "SDTT_LSP2", kWritesTheLabelTable},
    {155, "ZrvPIDDataCount_lsp", "changes no drawing: writes the symbols' count file"},
    {169, "qdn_kvdata11", "changes no drawing: hands the record editor's lines to LISP (ZrvSysini)"},
    {174, "upd_bolt_nut_e_data", "changes no drawing: a getter (the corrected bolt row)"},
    {175, "ZrvCallWindowsSytem", "runs an outside program, which the stand-in refuses: changes no drawing"},
    {176, "ZrvOpenHtml", "opens a help page in the browser"},
    {195, "ZRV_first_use", "changes no drawing: merges the install folder's numbered menu files, once"},
    {233, "get_dim_va_lsp", "changes no drawing: a getter (the value text of a dimension)"},
    {245, "qdn_delete_lsp", "changes no drawing: deletes a file of the support folder"},
    {297, "qdn_text_edit", "changes no drawing: edits the LISP lists trs_prg and data_prg in its dialog"},
    {298, "c:pzcs", "changes no drawing: writes the parts-list settings file kvclb.cfg"},
    {302, "c:ZRVhfbtl", "changes no drawing: copies the delivered border drawings over the working copies"},
    {316, "kv_auto_load_arg", "changes no drawing: says that the function is not provided"},
    {317, "psubstr_xhbz", "changes no drawing: a getter (a word of a text)"},
    {318, "psubstr", "changes no drawing: a getter (a word of a text)"},
    {330, "arx_save_osmode", "changes no drawing: keeps OSMODE, which the profile holds, not the drawing"},
    {331, "arx_restore_osmode", "changes no drawing: sets OSMODE back, which the profile holds, not the drawing"},
};
