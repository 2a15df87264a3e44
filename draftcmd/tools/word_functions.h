// LISP functions that cut a word out of a text: (psubstr text n) and its twin
// (psubstr_xhbz text n) give the n-th blank-separated word (n of 1 or less: the first),
// "" when the text has fewer words before its first line feed, nil for arguments of
// other types. Words of any length come back whole.
#pragma once

int psubstr();
