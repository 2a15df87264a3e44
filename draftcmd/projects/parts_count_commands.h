// The count files of a drawn parts list for the outside counting dialog: records of the
// selected blocks or of a table drawn with texts (CountMingXiBiao_LSP), and the counted
// records written to the file chosen in the dialog (CountMingXiBiao_1_LSP).
#pragma once

int CountMingXiBiao_LSP();
int CountMingXiBiao_1_LSP();
