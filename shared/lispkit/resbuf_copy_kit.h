// Copying and comparing single resbuf items by their type code, copying chains, new text
// items and a text-item dump. Which codes are copied and how items compare are held as
// tables in the source file.
#pragma once

#include "ads/resbuf.h"

// A new single item with the same code and value; null for a null item or a code the
// kit does not copy (1001 application names, DXF codes below 1000, -3 and others).
resbuf* CopyResbuf(const resbuf* item);
// A new chain of the CopyResbuf copies in order; items it does not copy are left out.
resbuf* CopyResbufChain(const resbuf* chain);
// A new chain copying every item of the value codes 5000-5010, 5014 and 5016-5021
// (texts duplicated); items of other codes are left out. On an allocation failure the
// part copied so far is released and null comes back.
resbuf* CopyValueChain(const resbuf* chain);
// A new 5005 item holding a copy of the text.
resbuf* NewStringResbuf(const ACHAR* text);
// 1 when both items have the same code and equal values by the kit's comparison table.
int ResbufEquals(const resbuf* a, const resbuf* b);
// Prints "\n%s." for each text item, then "\n-------".
void PrintStringItems(const resbuf* chain);
