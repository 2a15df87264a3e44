// qdn_text_edit: the dialog "text_edit" of kvdata.dcl editing the lines a LISP program
// hands over in trs_prg (the first line a header whose words set the columns): lines are
// added, deleted, replaced, inserted and exchanged, new ones lined up under the header's
// columns; on OK the lines go back into trs_prg and the fields data1..data7 into data_prg.
#pragma once

#include <string>

// The text with blanks added or removed before its words so that they start under the
// header's words (a blank counts half a character's width).
std::wstring AlignToHeaderColumns(const std::wstring& header, std::wstring text);

// LISP ([title]); T on OK, nil otherwise.
int qdn_text_edit();
