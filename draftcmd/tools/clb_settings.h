// c:pzcs: the drawing settings of the module's simple parts-list data (kvclb.cfg, 13
// lines) edited in the dialog "clb_cfg" of kvdata.dcl, whose column list holds the
// captions of the structure file pclbstru.dat.
#pragma once

#include <string>

// A structure line's column caption: the text between its first two double quotes, the
// whole line without them.
std::wstring ColumnCaption(const std::wstring& line);

// LISP command; no value.
int pzcs();
