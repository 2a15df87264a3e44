// The weld symbol's fields in record order: the order of its DXF groups after the kind
// name (before the bend count and the bends) and of its old annotation record.
#pragma once

#include <cstddef>

#include "annocore/entity/kind_list_fields.h"
#include "annocore/kinds/hanjie_param.h"

inline constexpr std::size_t kHanJieRecordCount = 64;

extern const ListField<HanJieParam> kHanJieRecordFields[kHanJieRecordCount];
