// Attribute values of block references out to a tab-separated table and back: the export
// (TJ_LSP and SDTT_LSP1) writes "data.dat" and hands over to the outside save dialog, the
// copy (SDTT_LSP2) copies the table to the file chosen there, and the import
// (ExcelDataToAtt_LSP1) writes a chosen table's fields into the selected blocks.
#pragma once

int SDTT_LSP1();
int SDTT_LSP2();
int ExcelDataToAtt_LSP1();
