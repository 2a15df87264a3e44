// The assembly mark's fields after "EntityName" up to the vertex count, in the order of
// its property list: the one table of the kind, which its list routines and its DXF
// routines (which move sFlag behind the four points) both read.
#pragma once

#include <cstddef>

#include "annocore/entity/kind_list_fields.h"
#include "annocore/kinds/asm_mark_param.h"

inline constexpr std::size_t kAsmMarkFieldCount = 31;
inline constexpr std::size_t kAsmMarkFlagField = 20;   // sFlag
inline constexpr std::size_t kAsmMarkPointFields = 21;  // ptBase0 .. ptBase3

extern const ListField<AsmMarkParam> kAsmMarkListFields[kAsmMarkFieldCount];
