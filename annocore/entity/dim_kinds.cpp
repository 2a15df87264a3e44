// The kind table of the annotation entity: for each of its kinds the name, the kind word,
// the end-point snaps, whether it files links, and its routines (parameter list read and
// written, drawing, DXF out and in, base points).
#include "annocore/entity/dim_kinds.h"

#include <array>
#include <atomic>
#include <cwchar>
#include <iterator>
#include <string_view>

#include "annocore/entity/dim_entity.h"
#include "win/case_fold.h"

namespace {

const DimKind kKinds[] = {
    {kDoRevKind, L"DoRev", 4, true, &CZRVDimEntity::ReadDoRevList, &CZRVDimEntity::WriteDoRevList,
     &CZRVDimEntity::DrawDoRev, &CZRVDimEntity::DxfOutDoRev, &CZRVDimEntity::DxfInDoRev,
     &CZRVDimEntity::DoRevBasePoints},
    {kTableRowKind, L"TableRow", 4, true, &CZRVDimEntity::ReadTableRowList, &CZRVDimEntity::WriteTableRowList,
     &CZRVDimEntity::DrawTableRow, &CZRVDimEntity::DxfOutTableRow, &CZRVDimEntity::DxfInTableRow,
     &CZRVDimEntity::TableRowBasePoints},
    {kYinXianKind, L"YinXian", 4, false, &CZRVDimEntity::ReadYinXianList, &CZRVDimEntity::WriteYinXianList,
     &CZRVDimEntity::DrawYinXian, &CZRVDimEntity::DxfOutYinXian, &CZRVDimEntity::DxfInYinXian,
     &CZRVDimEntity::YinXianBasePoints, &CZRVDimEntity::RefillYinXianForDrawing},
    {kXingWeiGongChaKind, L"XingWeiGongCha", 4, false, &CZRVDimEntity::ReadXingWeiGongChaList,
     &CZRVDimEntity::WriteXingWeiGongChaList, &CZRVDimEntity::DrawXingWeiGongCha,
     &CZRVDimEntity::DxfOutXingWeiGongCha, &CZRVDimEntity::DxfInXingWeiGongCha,
     &CZRVDimEntity::XingWeiGongChaBasePoints},
    {kJiZhunKind, L"JiZhun", 3, false, &CZRVDimEntity::ReadJiZhunList, &CZRVDimEntity::WriteJiZhunList,
     &CZRVDimEntity::DrawJiZhun, &CZRVDimEntity::DxfOutJiZhun, &CZRVDimEntity::DxfInJiZhun,
     &CZRVDimEntity::JiZhunBasePoints},
    {kHanJieKind, L"HanJie", 4, false, &CZRVDimEntity::ReadHanJieList, &CZRVDimEntity::WriteHanJieList,
     &CZRVDimEntity::DrawHanJie, &CZRVDimEntity::DxfOutHanJie, &CZRVDimEntity::DxfInHanJieSeeded,
     &CZRVDimEntity::HanJieBasePoints, &CZRVDimEntity::RefillHanJieForDrawing},
    {L"_ZRV_REG_CUCAODO", L"CuCaoDu", 4, false, &CZRVDimEntity::ReadCuCaoDuList, &CZRVDimEntity::WriteCuCaoDuList,
     &CZRVDimEntity::DrawCuCaoDu, &CZRVDimEntity::DxfOutCuCaoDu, &CZRVDimEntity::DxfInCuCaoDu,
     &CZRVDimEntity::CuCaoDuBasePoints},
    {L"_ZRV_REG_CUCAODO_V2", L"CuCaoDuV2", 4, false, &CZRVDimEntity::ReadCuCaoDuV2List,
     &CZRVDimEntity::WriteCuCaoDuV2List, &CZRVDimEntity::DrawCuCaoDuV2, &CZRVDimEntity::DxfOutCuCaoDuV2,
     &CZRVDimEntity::DxfInCuCaoDuV2, &CZRVDimEntity::CuCaoDuV2BasePoints},
    {L"_ZRV_REG_DAOJIAO", L"DaoJiao", 3, false, &CZRVDimEntity::ReadDaoJiaoList, &CZRVDimEntity::WriteDaoJiaoList,
     &CZRVDimEntity::DrawDaoJiao, &CZRVDimEntity::DxfOutDaoJiao, &CZRVDimEntity::DxfInDaoJiao,
     &CZRVDimEntity::DaoJiaoBasePoints},
    {L"_ZRV_REG_FANGDA", L"FangDa", 2, false, &CZRVDimEntity::ReadFangDaList, &CZRVDimEntity::WriteFangDaList,
     &CZRVDimEntity::DrawFangDa, &CZRVDimEntity::DxfOutFangDa, &CZRVDimEntity::DxfInFangDa,
     &CZRVDimEntity::FangDaBasePoints},
    {L"_ZRV_REG_XIANGSHITU", L"XiangShiTu", 3, false, &CZRVDimEntity::ReadXiangShiTuList, &CZRVDimEntity::WriteXiangShiTuList,
     &CZRVDimEntity::DrawXiangShiTu, &CZRVDimEntity::DxfOutXiangShiTu, &CZRVDimEntity::DxfInXiangShiTu,
     &CZRVDimEntity::XiangShiTuBasePoints},
    {L"_ZRV_REG_ZHUIXIEDU", L"ZhuiDu", 4, false, &CZRVDimEntity::ReadZhuiDuList, &CZRVDimEntity::WriteZhuiDuList,
     &CZRVDimEntity::DrawZhuiDu, &CZRVDimEntity::DxfOutZhuiDu, &CZRVDimEntity::DxfInZhuiDu,
     &CZRVDimEntity::ZhuiDuBasePoints},
    {L"_ZRV_REG_LUOWEN", L"LuoWen", 4, false, &CZRVDimEntity::ReadLuoWenList, &CZRVDimEntity::WriteLuoWenList,
     &CZRVDimEntity::DrawLuoWen, &CZRVDimEntity::DxfOutLuoWen, &CZRVDimEntity::DxfInLuoWen,
     &CZRVDimEntity::LuoWenBasePoints},
    {L"_ZRV_REG_ZUOBIAO", L"ZuoBiao", 4, false, &CZRVDimEntity::ReadZuoBiaoList, &CZRVDimEntity::WriteZuoBiaoList,
     &CZRVDimEntity::DrawZuoBiao, &CZRVDimEntity::DxfOutZuoBiao, &CZRVDimEntity::DxfInZuoBiao,
     &CZRVDimEntity::ZuoBiaoBasePoints},
    {L"_ZRV_REG_ZHONGXINKONG", L"ZhongXinKong", 4, false, &CZRVDimEntity::ReadZhongXinKongList,
     &CZRVDimEntity::WriteZhongXinKongList, &CZRVDimEntity::DrawZhongXinKong, &CZRVDimEntity::DxfOutZhongXinKong,
     &CZRVDimEntity::DxfInZhongXinKong, &CZRVDimEntity::ZhongXinKongBasePoints},
    {L"_ZRV_REG_SUOYIN", L"SuoYin", 2, false, &CZRVDimEntity::ReadSuoYinList, &CZRVDimEntity::WriteSuoYinList,
     &CZRVDimEntity::DrawSuoYin, &CZRVDimEntity::DxfOutSuoYin, &CZRVDimEntity::DxfInSuoYin,
     &CZRVDimEntity::SuoYinBasePoints, nullptr, &CZRVDimEntity::SuoYinSizesSound},
    {L"_ZRV_REG_BIAOGAO", L"BiaoGao", 4, false, &CZRVDimEntity::ReadBiaoGaoList, &CZRVDimEntity::WriteBiaoGaoList,
     &CZRVDimEntity::DrawBiaoGao, &CZRVDimEntity::DxfOutBiaoGao, &CZRVDimEntity::DxfInBiaoGao,
     &CZRVDimEntity::BiaoGaoBasePoints},
    {L"_ZRV_REG_ASMMARK", L"AsmMark", 4, false, &CZRVDimEntity::ReadAsmMarkList, &CZRVDimEntity::WriteAsmMarkList,
     &CZRVDimEntity::DrawAsmMark, &CZRVDimEntity::DxfOutAsmMark, &CZRVDimEntity::DxfInAsmMark,
     &CZRVDimEntity::AsmMarkBasePoints, &CZRVDimEntity::RefillAsmMarkForDrawing},
};

}  // namespace

const DimKind* FindDimKind(const CString& name) {
    // The kinds' names measured once: every read of an entity's kind asks.
    static const std::array<std::wstring_view, std::size(kKinds)> names = [] {
        std::array<std::wstring_view, std::size(kKinds)> measured;
        for (size_t i = 0; i < measured.size(); ++i) measured[i] = kKinds[i].name;
        return measured;
    }();
    // The last two kinds found by their names as the table writes them are tried first, as
    // written: a run of reads is mostly of balloons and rows.
    static std::atomic<const DimKind*> recent[2] = {nullptr, nullptr};
    for (const std::atomic<const DimKind*>& tried : recent) {
        const DimKind* kind = tried.load(std::memory_order_relaxed);
        if (kind && std::wcscmp(kind->name, name.GetString()) == 0) return kind;
    }
    const std::wstring_view wanted(name.GetString(), static_cast<size_t>(name.GetLength()));
    for (size_t i = 0; i < names.size(); ++i) {
        if (!winEqualNoCase(wanted, names[i])) continue;
        if (wanted == names[i]) {
            recent[1].store(recent[0].load(std::memory_order_relaxed), std::memory_order_relaxed);
            recent[0].store(&kKinds[i], std::memory_order_relaxed);
        }
        return &kKinds[i];
    }
    return nullptr;
}

const DimKind* FindBuiltDimKind(const CString& name) {
    const DimKind* kind = FindDimKind(name);
    return kind && kind->IsBuilt() ? kind : nullptr;
}

CString ListClassName(const CString& stored) {
    return stored.IsEmpty() || stored == L"NULL" ? CString(kStandardClass) : stored;
}
