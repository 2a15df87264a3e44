// A diagnostic listing of a resbuf chain on the command line, one line an item, that
// waits for Enter after every screenful.
#pragma once

#include "ads/resbuf.h"

void DumpResbufList(const resbuf* chain);
