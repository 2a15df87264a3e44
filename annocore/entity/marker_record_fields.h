// The fields of the marker kinds (coordinate label, centre-hole symbol, elevation mark,
// index mark, assembly mark) in the order of their DXF groups after the kind name, which
// is also the order of their old annotation records and of the extended data of their
// block-reference form. Each field's type fixes its group code (kind_record_fields.h).
#pragma once

#include <cstddef>

#include "annocore/entity/kind_list_fields.h"
#include "annocore/kinds/asm_mark_param.h"
#include "annocore/kinds/biaogao_param.h"
#include "annocore/kinds/suoyin_param.h"
#include "annocore/kinds/zhongxinkong_param.h"
#include "annocore/kinds/zuobiao_param.h"

inline constexpr std::size_t kZuoBiaoRecordCount = 24;
inline constexpr std::size_t kZhongXinKongRecordCount = 22;
inline constexpr std::size_t kBiaoGaoRecordCount = 16;
inline constexpr std::size_t kSuoYinRecordCount = 12;
// The assembly mark's DXF groups before its vertices: the 26 fields of its record, then
// sHead, sLast, sNodes, iClassColor and iNodesColor, which the record does not hold.
inline constexpr std::size_t kAsmMarkDxfCount = 31;
inline constexpr std::size_t kAsmMarkRecordCount = 26;

extern const ListField<ZuoBiaoParam> kZuoBiaoRecordFields[kZuoBiaoRecordCount];
extern const ListField<ZhongXinKongParam> kZhongXinKongRecordFields[kZhongXinKongRecordCount];
extern const ListField<BiaoGaoParam> kBiaoGaoRecordFields[kBiaoGaoRecordCount];
extern const ListField<SuoYinParam> kSuoYinRecordFields[kSuoYinRecordCount];
extern const ListField<AsmMarkParam> kAsmMarkDxfFields[kAsmMarkDxfCount];
