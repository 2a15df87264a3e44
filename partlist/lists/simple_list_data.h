// The simple parts list: a table of plain text rows kept in the drawing, apart from the
// balloons and the parts-list rows. Its columns come from the structure file
// "pclbstru.dat" on the support path (one column per line, the title from the line's
// third character up to the next double quote); its rows live in the drawing's data
// block: a hidden anonymous block reference on layer QDN_BASE, colour 1, at the origin,
// whose nested groups of points carry the rows as extended data of "qdn_clb_data"
// (group 0), and which carries a copy of the structure under "qdn_clb_data" and, as its
// marker, "qdn_clb_new_data".
#pragma once

#include "ads/resbuf.h"
#include "mfc/collections.h"

// The titles the lines define: a line without a closing quote or with an empty title
// defines none, a line equal to the one before it is passed over, and only the first 249
// characters of a line are read.
void ParseSimpleListColumns(const CStringArray& lines, CStringArray& titles);
// The titles of "pclbstru.dat" on the support path; the eight standard columns ("序号",
// "代号", "名称", "数量", "材料", "单重", "总重", "备注") when the file is not found.
void ReadSimpleListColumns(CStringArray& titles);

// Builds a new data block; 1 and the outer reference's name, or 0.
int CreateSimpleListDataBlock(ads_name made);
// The stored rows in LISP list form (a list begin, the row's strings, a list end, row
// after row), or null when the drawing has no data block or no rows. A drawing with
// several data blocks gives the rows of all of them and keeps only the last. Reading
// never makes a data block. The caller frees the chain.
resbuf* ReadSimpleListRows();
// Stores the rows (the same form; the chain is taken) in the drawing's data block, made
// first when the drawing has none or the one found is broken. 1, or 0.
int WriteSimpleListRows(resbuf* rows);
