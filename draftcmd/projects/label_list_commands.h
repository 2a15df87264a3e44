// The label list files of the panel-section dialog, from a selection of labels or block
// references with attributes: "test.prj" with equal labels (SDTE_LSP) or equal attribute
// rows (SDTET_LSP) counted, and "test2.prj" as a titled table (SDTET_LSP2).
#pragma once

int SDTE_LSP();
int SDTET_LSP();
int SDTET_LSP2();
