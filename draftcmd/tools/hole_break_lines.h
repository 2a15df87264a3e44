// Section and detail lines: the two outline lines of a drilled through-hole along a
// picked centre line, ending on two picked end faces (c:ZrvTKK); a break of two phantom
// lines between two points with what lies between them hidden (c:ZrvDKX); and the parts
// of entities a screw-hole drawing covers hidden (c:ZRVlkzdtx). The hiding is the
// hide-lines module's occlet_lsp, asked through HideByOutline.
#pragma once

#include "ads/resbuf.h"

// Asks occlet_lsp to hide the targets inside the boundary's outline: (boundary targets 0
// 0 0 1 0 0). Its answer is not read.
void HideByOutline(const ads_name boundary, const ads_name targets);

int ZrvTKK();
int ZrvDKX();
int ZRVlkzdtx();
