// The single panel label: insert one filled from the material-list parameter file, read a
// picked one back into the file, and write the file's values into a given one.
#pragma once

int DYDBSX_LSP();
int XGDBC_lsp();
int XGDBQ_LSP();
