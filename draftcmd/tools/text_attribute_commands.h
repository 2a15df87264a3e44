// Texts and attribute values written in bulk: one text into every selected text (c:FT),
// panel numbers with a counting suffix into picked texts (c:BM), one value on the
// attributes of a picked block's tag (c:PAG), and a table of the attribute values of the
// selected block references dragged into place (c:GAT). The last answers are kept in the
// drawing's LISP symbols FastChangeText, FastWriteText, FastWriteText_1 and def1.
#pragma once

#include <string>

// The suffix after one more number: its leading integer plus 1 in decimal ("09" -> "10",
// "A7" -> "1").
std::wstring NextSuffix(const std::wstring& suffix);

int FT();
int BM();
int PAG();
int GAT();
