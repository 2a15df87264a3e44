// The LISP file functions of the host: open, read-line, write-line and close, and vl-mkdir,
// which makes a folder. Files are "ANSI" text (GBK, host/win/text_files.h); a file opened
// for reading is read whole at open, one opened for writing or appending is written at
// close. An open file is a LISP value of its own (an item of type kLispFileRestype), valid
// until it is closed. open gives nil, without a word, for a file it cannot open that way
// (a read-only file for writing); read-line, write-line and close given nil or another
// value than an open file fail and say so, naming the last open that gave nil and the
// system's reason.
#pragma once

#include "ads/resbuf.h"

// The item type of an open file in argument and result chains.
constexpr short kLispFileRestype = 5080;

// Registers the functions (done once when the library loads).
HOST_API void hostRegisterFileLispFunctions();
