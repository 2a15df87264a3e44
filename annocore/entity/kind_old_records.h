// The old annotation records of the leader, the part-number balloon and the parts-list
// row, with the record readers and writers of the leader and the balloon.
//   leader  _ZRV_REG_YINXIAN   20 fields, all required, then the added-points tail;
//   balloon _ZRV_REG_DOREV     28 fields, all required, sDoRevFormat last; iArrayDirection
//                              is not in the record (a read leaves it as it was);
//   row     _ZRV_REG_TABLEROW  26 fields (the block-reference form only); its first 22,
//                              iRowType to ptBase3, are the flat row list of
//                              ReadTableRowData/WriteTableRowData.
#pragma once

#include "ads/resbuf.h"
#include "annocore/entity/old_annotation_records.h"
#include "annocore/entity/parameter_blocks.h"

const KindRecord<YinXianParam>& YinXianRecord();
const KindRecord<DoRevParam>& DoRevRecord();
const KindRecord<TableRowParam>& TableRowRecord();
// The flat row list: the first 22 fields of the row record.
const KindRecord<TableRowParam>& TableRowFlatRecord();

// Readers: RTNORM when the whole record was read, RTERROR otherwise (the block then holds
// the fields read before the failing position). Writers: acdbEntMod's status, or RTERROR
// when the entity is not a current annotation of the kind (nothing changed).
int ReadYinXianEntData(const ads_name entity, YinXianParam& block);
int WriteYinXianEntData(const ads_name entity, const YinXianParam& block);
int ReadDoRevEntData(const ads_name entity, DoRevParam& block);
int WriteDoRevEntData(const ads_name entity, const DoRevParam& block);

// The flat row list (iRowType to ptBase3): from the row's _ZRV_REG_TABLEROW extended data or
// its DXF groups; RTNORM when all 22 fields were read, RTERROR otherwise (the fields read so
// far keep their new values). The writer replaces a current row's groups after its kind
// name by the 22: acdbEntMod's status, RTERROR when the entity is not a row.
int ReadTableRowData(const ads_name entity, TableRowParam& block);
int WriteTableRowData(const ads_name entity, const TableRowParam& block);
