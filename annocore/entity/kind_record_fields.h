// The old annotation records of the balloon, the parts-list row and the leader: each
// kind's fields in record order, which is also the order of its DXF groups after the kind
// name and of the extended data its block-reference form carries. Each field's type fixes
// its group code in the two carriers: text 1000 / 1, integer 1070 / 70 (16 bits), real
// 1040 / 40, point 1011 / 11, plain point 1010 / 10.
#pragma once

#include <cstddef>

#include "annocore/entity/kind_list_fields.h"
#include "annocore/entity/parameter_blocks.h"

inline constexpr std::size_t kDoRevRecordCount = 28;
inline constexpr std::size_t kTableRowRecordCount = 26;
inline constexpr std::size_t kYinXianRecordCount = 20;

extern const ListField<DoRevParam> kDoRevRecordFields[kDoRevRecordCount];
extern const ListField<TableRowParam> kTableRowRecordFields[kTableRowRecordCount];
// The leader's fields before its added-points tail.
extern const ListField<YinXianParam> kYinXianRecordFields[kYinXianRecordCount];

// The group code of a field as a current annotation's DXF group.
template <class Block>
int RecordDxfCode(const ListField<Block>& f) {
    if (f.text) return 1;
    if (f.integer) return 70;
    if (f.real) return 40;
    return f.plainPoint ? 10 : 11;
}

// The group code of a field as extended data.
template <class Block>
int RecordXDataCode(const ListField<Block>& f) {
    if (f.text) return 1000;
    if (f.integer) return 1070;
    if (f.real) return 1040;
    return f.plainPoint ? 1010 : 1011;
}
