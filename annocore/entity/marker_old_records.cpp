// The record descriptions of the marker kinds and their readers and writers over the
// generic record procedures.
#include "annocore/entity/marker_old_records.h"

#include <span>

const KindRecord<ZuoBiaoParam>& ZuoBiaoRecord() {
    static const KindRecord<ZuoBiaoParam> record{L"_ZRV_REG_ZUOBIAO", kZuoBiaoRecordFields, kZuoBiaoRecordCount};
    return record;
}

const KindRecord<ZhongXinKongParam>& ZhongXinKongRecord() {
    static const KindRecord<ZhongXinKongParam> record{L"_ZRV_REG_ZHONGXINKONG", kZhongXinKongRecordFields,
                                                      kZhongXinKongRecordCount};
    return record;
}

const KindRecord<BiaoGaoParam>& BiaoGaoRecord() {
    static const KindRecord<BiaoGaoParam> record{L"_ZRV_REG_BIAOGAO", kBiaoGaoRecordFields, kBiaoGaoRecordCount};
    return record;
}

const KindRecord<SuoYinParam>& SuoYinRecord() {
    static const KindRecord<SuoYinParam> record{L"_ZRV_REG_SUOYIN", kSuoYinRecordFields, kSuoYinRecordCount};
    return record;
}

const KindRecord<AsmMarkParam>& AsmMarkRecord() {
    static const KindRecord<AsmMarkParam> record{
        L"_ZRV_REG_ASMMARK",
        std::span<const ListField<AsmMarkParam>>(kAsmMarkDxfFields, kAsmMarkRecordCount),
        kAsmMarkRecordCount,
        &AsmMarkParam::iAddPoints,
        &AsmMarkParam::ptAddPoints,
        &AsmMarkParam::ptBase0,
        &AsmMarkParam::ptBase1};
    return record;
}

const KindRecord<AsmMarkParam>& AsmMarkBlockFormRecord() {
    static const KindRecord<AsmMarkParam> record{L"_ZRV_REG_ASMMARK", kAsmMarkDxfFields, kAsmMarkDxfCount};
    return record;
}

int ReadZuoBiaoEntData(const ads_name entity, ZuoBiaoParam& block) {
    return ReadKindRecord(entity, ZuoBiaoRecord(), block);
}

int WriteZuoBiaoEntData(const ads_name entity, const ZuoBiaoParam& block) {
    return WriteKindRecord(entity, ZuoBiaoRecord(), block);
}

int ReadZhongXinKongEntData(const ads_name entity, ZhongXinKongParam& block) {
    return ReadKindRecord(entity, ZhongXinKongRecord(), block);
}

int WriteZhongXinKongEntData(const ads_name entity, const ZhongXinKongParam& block) {
    return WriteKindRecord(entity, ZhongXinKongRecord(), block);
}

int ReadBiaoGaoEntData(const ads_name entity, BiaoGaoParam& block) {
    return ReadKindRecord(entity, BiaoGaoRecord(), block);
}

int WriteBiaoGaoEntData(const ads_name entity, const BiaoGaoParam& block) {
    return WriteKindRecord(entity, BiaoGaoRecord(), block);
}

int ReadSuoYinEntData(const ads_name entity, SuoYinParam& block) {
    return ReadKindRecord(entity, SuoYinRecord(), block);
}

int WriteSuoYinEntData(const ads_name entity, const SuoYinParam& block) {
    return WriteKindRecord(entity, SuoYinRecord(), block);
}

int ReadAsmMarkEntData(const ads_name entity, AsmMarkParam& block) {
    return ReadKindRecord(entity, AsmMarkRecord(), block);
}

int WriteAsmMarkEntData(const ads_name entity, const AsmMarkParam& block) {
    return WriteKindRecord(entity, AsmMarkRecord(), block);
}
