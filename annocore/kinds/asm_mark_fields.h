// The assembly mark's fields after "EntityName" up to the vertex count, in the order of
// its property list, which its list routines read (its DXF order is that of
// marker_record_fields.h).
#pragma once

#include <cstddef>

#include "annocore/entity/kind_list_fields.h"
#include "annocore/kinds/asm_mark_param.h"

inline constexpr std::size_t kAsmMarkFieldCount = 31;

extern const ListField<AsmMarkParam> kAsmMarkListFields[kAsmMarkFieldCount];
