// Readers of the numbered xrecords of the named dictionary ZRV_WQXTABLE_DIC (written by
// another module): ZRV_WQXTABLE_PARAM_n, ZRV_WQXTABLE_STRUCT_n and ZRV_WQXTABLE_TIP_n. Each
// gives a copy of the record's data, which the caller releases with acutRelRb, or null
// when the dictionary, the entry or an xrecord under it is missing. Nothing is interpreted.
#pragma once

#include "ads/resbuf.h"

resbuf* ReadTableDictParam(int n);
resbuf* ReadTableDictStruct(int n);
resbuf* ReadTableDictTip(int n);
