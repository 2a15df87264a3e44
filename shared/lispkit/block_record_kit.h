// The kit's record store: records of extended data kept on the points of a hidden carrier
// insert. The carrier's block holds one insert whose block holds the slot inserts; each
// slot's block holds the points, whose extended data of one application hold the pieces
// of that slot's record in order.
#pragma once

#include "ads/resbuf.h"

// The record of the slot, "{" ... "}", or null when the slot holds none; null after
// "\n1.取数据错误." / "\n2.取数据错误." when the carrier or the slot cannot be reached.
resbuf* ReadBlockRecord(const ads_name carrier, int slot, const ACHAR* app);
// Replaces the slot's record by "{" ... "}" (null: removes it). 1, or 0 after a message.
int WriteBlockRecord(const ads_name carrier, int slot, const ACHAR* app, const resbuf* record);
