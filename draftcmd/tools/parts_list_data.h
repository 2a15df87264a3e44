// The module's simple parts-list data: c:tsj picks a parts list drawn with plain texts
// back into rows (one string per column of pclbstru.dat) and keeps them as the record
// qdn_clb_data of a hidden carrier insert on "QDN_BASE".
#pragma once

#include <string>

#include "ads/resbuf.h"

// A structure line's column width: the number after its last blank (0 when it ends with
// a blank; the whole line read as a number when it has none).
double ColumnWidth(const std::wstring& line);
// A new carrier insert (nested anonymous blocks of five slots of five points) with the
// structure lines; 1, or 0 when pclbstru.dat gives no line.
int CreateClbCarrier(ads_name carrier);

// LISP command; no value.
int tsj();
