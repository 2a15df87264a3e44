// The callouts' old record readers and writers over the generic record walk; each kind's
// record is its DXF field table (defined beside it).
#include "annocore/kinds/callout_records.h"

// Reader and writer share one record table, so the field order cannot differ between them. Check
// the status before using the block, since a failed read may already have overwritten some fields.
int ReadDaoJiaoEntData(const ads_name entity, DaoJiaoParam& block) {
    return ReadKindRecord(entity, DaoJiaoRecord(), block);
}

int WriteDaoJiaoEntData(const ads_name entity, const DaoJiaoParam& block) {
    return WriteKindRecord(entity, DaoJiaoRecord(), block);
}

int ReadFangDaEntData(const ads_name entity, FangDaParam& block) { return ReadKindRecord(entity, FangDaRecord(), block); }

int WriteFangDaEntData(const ads_name entity, const FangDaParam& block) {
    return WriteKindRecord(entity, FangDaRecord(), block);
}

// The order comes from the table, not the struct: values 2.5 then 12.0 land in dArrowSize and
// dLineLength, although the struct declares them the other way round.
int ReadXiangShiTuEntData(const ads_name entity, XiangShiTuParam& block) {
    return ReadKindRecord(entity, XiangShiTuRecord(), block);
}

int WriteXiangShiTuEntData(const ads_name entity, const XiangShiTuParam& block) {
    return WriteKindRecord(entity, XiangShiTuRecord(), block);
}

int ReadLuoWenEntData(const ads_name entity, LuoWenParam& block) { return ReadKindRecord(entity, LuoWenRecord(), block); }

int WriteLuoWenEntData(const ads_name entity, const LuoWenParam& block) {
    return WriteKindRecord(entity, LuoWenRecord(), block);
}

// This kind is registered as _ZRV_REG_ZHUIXIEDU, which differs from the spelling in the function
// and type names.
int ReadZhuiDuEntData(const ads_name entity, ZhuiDuParam& block) { return ReadKindRecord(entity, ZhuiDuRecord(), block); }

int WriteZhuiDuEntData(const ads_name entity, const ZhuiDuParam& block) {
    return WriteKindRecord(entity, ZhuiDuRecord(), block);
}
