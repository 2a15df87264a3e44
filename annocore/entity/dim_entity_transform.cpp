// The annotation entity's transform (move, rotate, scale, mirror): the position and the
// defining points of the kind's block go through the matrix and are written back into the
// property list by key; sizes, text heights, angles, texts and colours stay as they are,
// and the kind redraws its texts upright from the moved points.
#include "annocore/entity/dim_entity.h"

#include "annocore/entity/dim_kinds.h"
#include "ge/matrix3d.h"

namespace {

// Ties a list key to the block member that holds the same point. The block type is part of the
// template, so a table made for one kind cannot be passed with the block of another.
template <class Block>
struct TransformedPoint {
    const wchar_t* key;
    AcGePoint3d Block::*point;
};

// One table for the blocks that have just the four base points under these names. It is
// instantiated below for DoRevParam, TableRowParam and BiaoGaoParam; a block without one of the
// four members would not compile.
template <class Block>
constexpr TransformedPoint<Block> kBasePoints[] = {
    {L"ptBase0", &Block::ptBase0}, {L"ptBase1", &Block::ptBase1},
    {L"ptBase2", &Block::ptBase2}, {L"ptBase3", &Block::ptBase3}};

using X = XingWeiGongChaParam;
// The key text must match the key in the list letter for letter, as lookup minds the case. With a
// misspelt key the block's point would move while the list kept the old one.
const TransformedPoint<X> kXingWeiGongChaPoints[] = {
    {L"ptBase0", &X::ptBase0},         {L"ptBase1", &X::ptBase1},     {L"ptBase2", &X::ptBase2},
    {L"ptBase3", &X::ptBase3},         {L"ptFaceCenter", &X::ptFaceCenter}, {L"ptFaceStart", &X::ptFaceStart},
    {L"ptFaceEnd", &X::ptFaceEnd}};

using J = JiZhunParam;
// This block is listed with three base points, so there is no ptBase3 entry, unlike the table
// above.
const TransformedPoint<J> kJiZhunPoints[] = {
    {L"ptBase0", &J::ptBase0},         {L"ptBase1", &J::ptBase1},         {L"ptBase2", &J::ptBase2},
    {L"ptFaceCenter", &J::ptFaceCenter}, {L"ptFaceStart", &J::ptFaceStart}, {L"ptFaceEnd", &J::ptFaceEnd}};

using Y = YinXianParam;
const TransformedPoint<Y> kYinXianPoints[] = {
    {L"ptBase0", &Y::ptBase0},         {L"ptBase1", &Y::ptBase1},     {L"ptBase2", &Y::ptBase2},
    {L"ptBase3", &Y::ptBase3},         {L"ptFaceCenter", &Y::ptFaceCenter}, {L"ptFaceStart", &Y::ptFaceStart},
    {L"ptFaceEnd", &Y::ptFaceEnd}};

using DJ = DaoJiaoParam;
const TransformedPoint<DJ> kDaoJiaoPoints[] = {
    {L"ptBase0", &DJ::ptBase0},         {L"ptBase1", &DJ::ptBase1},         {L"ptBase2", &DJ::ptBase2},
    {L"ptFaceCenter", &DJ::ptFaceCenter}, {L"ptFaceStart", &DJ::ptFaceStart}, {L"ptFaceEnd", &DJ::ptFaceEnd}};

using ZD = ZhuiDuParam;
const TransformedPoint<ZD> kZhuiDuPoints[] = {
    {L"ptBase0", &ZD::ptBase0},         {L"ptBase1", &ZD::ptBase1},     {L"ptBase2", &ZD::ptBase2},
    {L"ptBase3", &ZD::ptBase3},         {L"ptFaceCenter", &ZD::ptFaceCenter}, {L"ptFaceStart", &ZD::ptFaceStart},
    {L"ptFaceEnd", &ZD::ptFaceEnd}};

using LW = LuoWenParam;
// The only table here with a fifth base point, ptBase4.
const TransformedPoint<LW> kLuoWenPoints[] = {
    {L"ptBase0", &LW::ptBase0},         {L"ptBase1", &LW::ptBase1},           {L"ptBase2", &LW::ptBase2},
    {L"ptBase3", &LW::ptBase3},         {L"ptBase4", &LW::ptBase4},           {L"ptFaceCenter", &LW::ptFaceCenter},
    {L"ptFaceStart", &LW::ptFaceStart}, {L"ptFaceEnd", &LW::ptFaceEnd}};

using FD = FangDaParam;
// Two points are all that move for this kind besides the position.
const TransformedPoint<FD> kFangDaPoints[] = {{L"ptBase0", &FD::ptBase0}, {L"ptBase1", &FD::ptBase1}};

using XS = XiangShiTuParam;
const TransformedPoint<XS> kXiangShiTuPoints[] = {
    {L"ptBase0", &XS::ptBase0}, {L"ptBase1", &XS::ptBase1}, {L"ptBase2", &XS::ptBase2}};

using HJ = HanJieParam;
const TransformedPoint<HJ> kHanJiePoints[] = {
    {L"ptBase0", &HJ::ptBase0},         {L"ptBase1", &HJ::ptBase1},     {L"ptBase2", &HJ::ptBase2},
    {L"ptBase3", &HJ::ptBase3},         {L"ptFaceCenter", &HJ::ptFaceCenter}, {L"ptFaceStart", &HJ::ptFaceStart},
    {L"ptFaceEnd", &HJ::ptFaceEnd}};

const TransformedPoint<SuoYinParam> kSuoYinPoints[] = {{L"ptBase0", &SuoYinParam::ptBase0},
                                                      {L"ptBase1", &SuoYinParam::ptBase1}};

using Z = ZuoBiaoParam;
// Besides the base and face points this table lists ptDim and ptOrg. Both go through the same
// matrix, so a plain move leaves the offset between them unchanged, while a rotation turns it.
const TransformedPoint<Z> kZuoBiaoPoints[] = {
    {L"ptDim", &Z::ptDim},           {L"ptBase0", &Z::ptBase0},       {L"ptBase1", &Z::ptBase1},
    {L"ptBase2", &Z::ptBase2},       {L"ptBase3", &Z::ptBase3},       {L"ptFaceCenter", &Z::ptFaceCenter},
    {L"ptFaceStart", &Z::ptFaceStart}, {L"ptFaceEnd", &Z::ptFaceEnd}, {L"ptOrg", &Z::ptOrg}};

using K = ZhongXinKongParam;
const TransformedPoint<K> kZhongXinKongPoints[] = {
    {L"ptBase0", &K::ptBase0},         {L"ptBase1", &K::ptBase1},     {L"ptBase2", &K::ptBase2},
    {L"ptBase3", &K::ptBase3},         {L"ptFaceCenter", &K::ptFaceCenter}, {L"ptFaceStart", &K::ptFaceStart},
    {L"ptFaceEnd", &K::ptFaceEnd}};

// Transforms the listed points of the block in place, then writes each into the list
// where the list holds its key (a key it does not hold is skipped; the block keeps the
// transformed point).
template <class Block, size_t N>
void TransformPoints(CZRVDimEntity& entity, Block& block, const TransformedPoint<Block> (&points)[N],
                     const AcGeMatrix3d& xform) {
    // The first loop finishes the block before the second touches the list. With a move by (10, 0,
    // 0), ptBase0 at (1, 2, 3) becomes (11, 2, 3) in the block, and that value then goes into the
    // group ptBase0. The list's own old value is never transformed, so the block has to be up to
    // date when this is called.
    for (const TransformedPoint<Block>& p : points) (block.*p.point).transformBy(xform);
    for (const TransformedPoint<Block>& p : points) entity.ReplacePointProperty(p.key, block.*p.point);
}

}  // namespace

// Kinds whose block is not built here move their position only, as an unlisted kind does;
// a kind whose block is built here adds its points and its follow-up (the list written
// again) here.
Acad::ErrorStatus CZRVDimEntity::subTransformBy(const AcGeMatrix3d& xform) {
    // Has to come before the first change: it checks that the entity is open for write and
    // prepares the undo record, which must hold the state before the transform.
    assertWriteEnabled();
    // Done ahead of the choice of kind, so the position moves exactly once whichever branch
    // follows, or when none does.
    ptPosition.transformBy(xform);
    // Kind names are compared without regard to case, and CompareNoCase gives 0 for a match. The
    // branch must ask KindBlock for the type that belongs to the kind, and the block is changed in
    // place through the reference.
    if (sEntityName.CompareNoCase(kDoRevKind) == 0) {
        TransformPoints(*this, KindBlock<DoRevParam>(), kBasePoints<DoRevParam>, xform);
    } else if (sEntityName.CompareNoCase(kTableRowKind) == 0) {
        TransformPoints(*this, KindBlock<TableRowParam>(), kBasePoints<TableRowParam>, xform);
    } else if (sEntityName.CompareNoCase(kXingWeiGongChaKind) == 0) {
        TransformPoints(*this, KindBlock<XingWeiGongChaParam>(), kXingWeiGongChaPoints, xform);
    } else if (sEntityName.CompareNoCase(kJiZhunKind) == 0) {
        TransformPoints(*this, KindBlock<JiZhunParam>(), kJiZhunPoints, xform);
    } else if (sEntityName.CompareNoCase(kYinXianKind) == 0) {
        TransformPoints(*this, KindBlock<YinXianParam>(), kYinXianPoints, xform);
        // The added vertices vary in number, so no table can list them. They are transformed in
        // the block here, and this has to happen before the list is written again, or the list
        // would get the old vertices. With no vertices the loop does nothing.
        for (int i = 0; i < KindBlock<YinXianParam>().ptAddPoints.length(); ++i) KindBlock<YinXianParam>().ptAddPoints[i].transformBy(xform);
        // The list writer brings the transformed vertices into the list.
        WriteYinXianList();
    } else if (sEntityName.CompareNoCase(kHanJieKind) == 0) {
        TransformPoints(*this, KindBlock<HanJieParam>(), kHanJiePoints, xform);
        // Same order as for the leader branch above: fixed points by key, then the added vertices
        // in the block, then the whole list written from it.
        for (int i = 0; i < KindBlock<HanJieParam>().ptAddPoints.length(); ++i) KindBlock<HanJieParam>().ptAddPoints[i].transformBy(xform);
        WriteHanJieList();
    } else if (sEntityName.CompareNoCase(L"_ZRV_REG_CUCAODO") == 0 ||
               sEntityName.CompareNoCase(L"_ZRV_REG_CUCAODO_V2") == 0) {
        // Both names of this kind share one path. Its points are handled by a method of its own
        // instead of a table here.
        TransformCuCaoDu(xform);
    } else if (sEntityName.CompareNoCase(L"_ZRV_REG_ASMMARK") == 0) {
        TransformAsmMark(xform);
    } else if (sEntityName.CompareNoCase(L"_ZRV_REG_SUOYIN") == 0) {
        TransformPoints(*this, KindBlock<SuoYinParam>(), kSuoYinPoints, xform);
    } else if (sEntityName.CompareNoCase(L"_ZRV_REG_ZUOBIAO") == 0) {
        // Needs no list rewrite afterwards, because each of its points has its own key and
        // TransformPoints has already patched them one by one.
        TransformPoints(*this, KindBlock<ZuoBiaoParam>(), kZuoBiaoPoints, xform);
    } else if (sEntityName.CompareNoCase(L"_ZRV_REG_ZHONGXINKONG") == 0) {
        TransformPoints(*this, KindBlock<ZhongXinKongParam>(), kZhongXinKongPoints, xform);
    } else if (sEntityName.CompareNoCase(L"_ZRV_REG_BIAOGAO") == 0) {
        TransformPoints(*this, KindBlock<BiaoGaoParam>(), kBasePoints<BiaoGaoParam>, xform);
    } else if (sEntityName.CompareNoCase(L"_ZRV_REG_DAOJIAO") == 0) {
        TransformPoints(*this, KindBlock<DaoJiaoParam>(), kDaoJiaoPoints, xform);
    } else if (sEntityName.CompareNoCase(L"_ZRV_REG_ZHUIXIEDU") == 0) {
        // The kind name and the block type are spelled differently here: _ZRV_REG_ZHUIXIEDU goes
        // with ZhuiDuParam and its table.
        TransformPoints(*this, KindBlock<ZhuiDuParam>(), kZhuiDuPoints, xform);
    } else if (sEntityName.CompareNoCase(L"_ZRV_REG_LUOWEN") == 0) {
        TransformPoints(*this, KindBlock<LuoWenParam>(), kLuoWenPoints, xform);
    } else if (sEntityName.CompareNoCase(L"_ZRV_REG_FANGDA") == 0) {
        TransformPoints(*this, KindBlock<FangDaParam>(), kFangDaPoints, xform);
    } else if (sEntityName.CompareNoCase(L"_ZRV_REG_XIANGSHITU") == 0) {
        TransformPoints(*this, KindBlock<XiangShiTuParam>(), kXiangShiTuPoints, xform);
    }
    // A kind that matched no branch also ends here with eOk, having moved only ptPosition. A new
    // kind with points of its own needs a branch above, or its points stay where they were.
    return Acad::eOk;
}
