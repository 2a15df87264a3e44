// The parts-list command's run of its editor: the parts-list editor (dialog 236) or, for
// the electrical list, the general parts-list dialog (341), given the frame, its scale,
// the class list and the entries, and read back after OK.
#pragma once

struct PartsListEditorRun;

// IDOK when the dialog generated the list, else IDCANCEL.
int RunPartsListEditor(PartsListEditorRun& run);
