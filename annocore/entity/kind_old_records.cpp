// The record descriptions of the leader, balloon and row, and the leader's and balloon's
// readers and writers over the generic record procedures.
#include "annocore/entity/kind_old_records.h"

#include "annocore/entity/dim_kinds.h"
#include "annocore/entity/kind_record_fields.h"

namespace {

// The cut is by position: entry 22 of kTableRowRecordFields is ptBase3, so a field put in before
// it would push ptBase3 out of the flat list unless this count grows too.
constexpr std::size_t kTableRowFlatCount = 22;

}  // namespace

const KindRecord<YinXianParam>& YinXianRecord() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Of the four records here only this one names a tail: the count iAddPoints and the array
    // ptAddPoints.
    static const KindRecord<YinXianParam> record{kYinXianKind,          kYinXianRecordFields,
                                                 kYinXianRecordCount,   &YinXianParam::iAddPoints,
                                                 &YinXianParam::ptAddPoints, &YinXianParam::ptBase0,
                                                 &YinXianParam::ptBase1};
    return record;
}

const KindRecord<DoRevParam>& DoRevRecord() {
    static const KindRecord<DoRevParam> record{kDoRevKind, kDoRevRecordFields, kDoRevRecordCount};
    return record;
}

const KindRecord<TableRowParam>& TableRowRecord() {
    static const KindRecord<TableRowParam> record{kTableRowKind, kTableRowRecordFields, kTableRowRecordCount};
    return record;
}

const KindRecord<TableRowParam>& TableRowFlatRecord() {
    // A view of the full row table, not a copy, so an edit to one of the first 22 entries changes
    // both row records. The required count equals the view's length, which leaves no field
    // optional.
    static const KindRecord<TableRowParam> record{
        kTableRowKind, std::span<const ListField<TableRowParam>>(kTableRowRecordFields, kTableRowFlatCount),
        kTableRowFlatCount};
    return record;
}

int ReadYinXianEntData(const ads_name entity, YinXianParam& block) {
    return ReadKindRecord(entity, YinXianRecord(), block);
}

int WriteYinXianEntData(const ads_name entity, const YinXianParam& block) {
    return WriteKindRecord(entity, YinXianRecord(), block);
}

int ReadDoRevEntData(const ads_name entity, DoRevParam& block) { return ReadKindRecord(entity, DoRevRecord(), block); }

int WriteDoRevEntData(const ads_name entity, const DoRevParam& block) {
    return WriteKindRecord(entity, DoRevRecord(), block);
}

int ReadTableRowData(const ads_name entity, TableRowParam& block) {
    // With the flat record, iFlagPos, iFlagCell, iXLineColor and sFlag stay outside the read and
    // keep what the block held.
    return ReadKindRecord(entity, TableRowFlatRecord(), block);
}

int WriteTableRowData(const ads_name entity, const TableRowParam& block) {
    return WriteKindRecord(entity, TableRowFlatRecord(), block);
}
