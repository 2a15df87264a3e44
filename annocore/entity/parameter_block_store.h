// ParameterBlockStore: the parameter blocks an annotation entity keeps, each made on its
// first use. An entity is of one kind and so nearly always holds just its own kind's block
// (a few hundred bytes) instead of all eighteen (~8 kB); a block never used reads as one
// just constructed, exactly as a member that was never written would. Blocks are looked
// up by type through a fixed slot number per type (not by type identity, which is not
// shared reliably between the modules' shared libraries), and destroyed by that number in
// the store's own code: a block made by one module's copy of the entity's code holds no
// pointer into that module (no virtual table), so the module may be unloaded before the
// entity goes.
#pragma once

struct YinXianParam;
struct DoRevParam;
struct TableRowParam;
struct CuCaoDuParam;
struct CuCaoDuV2Param;
struct DaoJiaoParam;
struct LuoWenParam;
struct ZhuiDuParam;
struct FangDaParam;
struct XiangShiTuParam;
struct AsmMarkParam;
struct SuoYinParam;
struct ZuoBiaoParam;
struct ZhongXinKongParam;
struct BiaoGaoParam;
struct XingWeiGongChaParam;
struct JiZhunParam;
struct HanJieParam;

template <class Block>
inline constexpr int kParameterBlockSlot = -1;
template <> inline constexpr int kParameterBlockSlot<YinXianParam> = 0;
template <> inline constexpr int kParameterBlockSlot<DoRevParam> = 1;
template <> inline constexpr int kParameterBlockSlot<TableRowParam> = 2;
template <> inline constexpr int kParameterBlockSlot<CuCaoDuParam> = 3;
template <> inline constexpr int kParameterBlockSlot<CuCaoDuV2Param> = 4;
template <> inline constexpr int kParameterBlockSlot<DaoJiaoParam> = 5;
template <> inline constexpr int kParameterBlockSlot<LuoWenParam> = 6;
template <> inline constexpr int kParameterBlockSlot<ZhuiDuParam> = 7;
template <> inline constexpr int kParameterBlockSlot<FangDaParam> = 8;
template <> inline constexpr int kParameterBlockSlot<XiangShiTuParam> = 9;
template <> inline constexpr int kParameterBlockSlot<AsmMarkParam> = 10;
template <> inline constexpr int kParameterBlockSlot<SuoYinParam> = 11;
template <> inline constexpr int kParameterBlockSlot<ZuoBiaoParam> = 12;
template <> inline constexpr int kParameterBlockSlot<ZhongXinKongParam> = 13;
template <> inline constexpr int kParameterBlockSlot<BiaoGaoParam> = 14;
template <> inline constexpr int kParameterBlockSlot<XingWeiGongChaParam> = 15;
template <> inline constexpr int kParameterBlockSlot<JiZhunParam> = 16;
template <> inline constexpr int kParameterBlockSlot<HanJieParam> = 17;

class ParameterBlockStore {
public:
    ParameterBlockStore() = default;
    ~ParameterBlockStore();
    ParameterBlockStore(const ParameterBlockStore&) = delete;
    ParameterBlockStore& operator=(const ParameterBlockStore&) = delete;

    // The block of that type, made (default-constructed) at the first call. The store is
    // a cache of working copies, so a reader through a const entity may make it too.
    template <class Block>
    Block& Get() const {
        constexpr int slot = kParameterBlockSlot<Block>;
        static_assert(slot >= 0, "not a kind's parameter block");
        for (Holder* holder = m_first; holder; holder = holder->next)
            if (holder->slot == slot) return static_cast<Typed<Block>*>(holder)->block;
        auto* made = new Typed<Block>;
        made->next = m_first;
        m_first = made;
        return made->block;
    }

private:
    struct Holder {
        explicit Holder(int slotNumber) : slot(slotNumber) {}
        int slot;
        Holder* next = nullptr;
    };
    template <class Block>
    struct Typed final : Holder {
        Typed() : Holder(kParameterBlockSlot<Block>) {}
        Block block;
    };
    // Deletes the holder as the type its slot names.
    static void Destroy(Holder* holder);

    mutable Holder* m_first = nullptr;
};
