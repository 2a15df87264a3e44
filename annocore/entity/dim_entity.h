// CZRVDimEntity: the one custom entity through which the module draws every annotation
// symbol. Its kind name selects the symbol; its lasting content is its position, the
// kind name and the kind property list (a chain of groups of four nodes: key, caption,
// typed value, flags; property_nodes.h). The entity keeps its kind's parameter block as a
// working copy of its list (made at its first use, parameter_block_store.h); balloons and
// parts-list rows also keep the ids of the entities linked with them. Every virtual
// operation that depends on the kind dispatches through the kind table (dim_kinds.h) and
// falls back quietly for a kind that is not listed there.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "annocore/entity/parameter_block_store.h"
#include "annocore/entity/parameter_blocks.h"
#include "annocore/entity/property_nodes.h"
#include "annocore/entity/property_value_record.h"
#include "annocore/kinds/roughness_param.h"
#include "annocore/kinds/callout_params.h"
#include "annocore/kinds/asm_mark_param.h"
#include "annocore/kinds/suoyin_param.h"
#include "annocore/kinds/biaogao_param.h"
#include "annocore/kinds/zhongxinkong_param.h"
#include "annocore/kinds/zuobiao_param.h"
#include "annocore/kinds/hanjie_param.h"
#include "annocore/kinds/jizhun_param.h"
#include "annocore/kinds/xingweigongcha_param.h"
#include "db/db.h"
#include "ge/ge_arrays.h"
#include "ge/matrix3d.h"
#include "ge/scale3d.h"
#include "mfc/cstring.h"
#include "win/case_fold.h"

class AcDbBlockReference;
class DimDrawContext;
struct DimKind;
template <class Block>
struct ListField;

class CZRVDimEntity : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(CZRVDimEntity);

    CZRVDimEntity();
    ~CZRVDimEntity() override;

    // The host's check, for every change of the entity: after it the block is no longer
    // known to be what a refill from the list made it (RefillBlockForDrawing).
    void assertWriteEnabled(Adesk::Boolean autoUndo = true, Adesk::Boolean recordModified = true) {
        m_refilledAtList = 0;
        AcDbEntity::assertWriteEnabled(autoUndo, recordModified);
    }

    // Position, without an open-mode check.
    void SetPosition(const AcGePoint3d& point) { ptPosition = point; }
    AcGePoint3d GetPosition() const { return ptPosition; }
    CString GetKindName() const { assertReadEnabled(); return sEntityName; }
    // The kind compared without case, the name not copied.
    bool IsKindNamed(const wchar_t* kind) const {
        assertReadEnabled();
        return winEqualNoCase(std::wstring_view(sEntityName.GetString(), static_cast<size_t>(sEntityName.GetLength())), kind);
    }
    CString GetHandleText() const { assertReadEnabled(); return sEntityHandle; }
    double GetRotation() const { return dRotation; }

    // The kind property list (dim_entity_properties.cpp). Results 1 success, 0 failure.
    int AppendProperty(PropertyValueRecord record);
    int ReplacePropertyAt(unsigned short index, PropertyValueRecord record);
    void ClearProperties();
    int ReplaceProperty(PropertyValueRecord record);
    int GetFirstProperty(PropertyValueRecord& record);
    int GetNextProperty(PropertyValueRecord& record);
    int GetPropertyAt(unsigned short index, PropertyValueRecord& record) const;
    int FindProperty(CString key, PropertyValueRecord& record) const;
    // What FindProperty finds, by a walk of the list that builds no key table: for one
    // or two keys of an entity read once.
    int FindPropertyByWalk(const wchar_t* key, PropertyValueRecord& record) const;
    // The value node FindPropertyByWalk copies from (null where it finds nothing), for a
    // reader that takes the value in place.
    const PropertyNode* FindValueByWalk(const wchar_t* key) const;
    // FindValueByWalk for each of three keys, in one walk of the list.
    void FindValuesByWalk(const std::array<const wchar_t*, 3>& keys, const PropertyNode* (&values)[3]) const;
    // What FindValuesByWalk finds of a balloon's "sClassName", "sDoRevDetail" and
    // "ptBase1", taken at their places in a list known to have the writer's shape.
    void FindDoRevClassDetailHead(const PropertyNode* (&values)[3]) const;
    // What FindValueByWalk finds of a row's "sClassName", taken at its place in a list
    // known to have the writer's shape.
    const PropertyNode* FindTableRowClass() const;
    // What FindValuesByWalk finds of a row's "sClassName" and "sColumnDetail" (the third
    // place null), taken at their places in a list known to have the writer's shape.
    void FindTableRowClassDetail(const PropertyNode* (&values)[3]) const;
    int GetPropertyCount() const;
    // Whether the annotation can be drawn and filed as it stands: its position and every
    // real and point of its list are finite, and its kind's sizes are sound.
    bool HoldsDrawableValues() const;
    // Patches one value found by key (FindProperty, then ReplaceProperty); a key the list
    // does not hold is skipped. Returns what ReplaceProperty returned, 0 when not found.
    int ReplacePointProperty(const CString& key, const AcGePoint3d& point);
    int ReplaceShortProperty(const CString& key, int value);
    // True when ReplacePointProperty(key, point) would leave the list exactly as it is.
    bool PointPropertyAlreadyHolds(const CString& key, const AcGePoint3d& point) const;
    // A point of a kind's parameter block with the key it has in the property list.
    struct NamedPoint {
        const wchar_t* key;
        AcGePoint3d* point;
    };
    // Moves the whole annotation: the position and each named point shift by offset, and
    // each point is patched in the property list.
    void ShiftNamedPoints(const AcGeVector3d& offset, std::initializer_list<NamedPoint> points);
    // Patches the four base points "ptBase0".."ptBase3" of a kind's parameter block.
    template <class Param>
    void ReplaceBasePointProperties(const Param& p) {
        ReplaceFourPointProperties({L"ptBase0", L"ptBase1", L"ptBase2", L"ptBase3"},
                                   {p.ptBase0, p.ptBase1, p.ptBase2, p.ptBase3});
    }
    // As ReplacePointProperty for each key in turn, with one walk of the list when every
    // group has the usual shape.
    void ReplaceFourPointProperties(const std::array<const wchar_t*, 4>& keys, const std::array<AcGePoint3d, 4>& points);
    // Appends the four base points of a kind's parameter block, in order.
    template <class Param>
    static void AppendBasePoints(const Param& p, AcGePoint3dArray& points) {
        points.append(p.ptBase0);
        points.append(p.ptBase1);
        points.append(p.ptBase2);
        points.append(p.ptBase3);
    }
    // The start of every kind's list writer: the kind name, the position (the kind's first
    // base point) and the handle text "0" set, the list emptied and its "EntityName" group.
    void BeginKindList(const wchar_t* kindName, const AcGePoint3d& basePoint);
    // What BeginKindList and one appended group per field make of the block, written into
    // the nodes the list holds when it already has that shape (kind_list_io.h).
    // What a walk with GetFirstProperty / GetNextProperty sets into the block, field by
    // field of each key (without case), read from the nodes without copying a record
    // (kind_list_io.h); afterFirst runs after the first group.
    template <class Block, std::size_t N, class AfterFirst>
    bool ReadListInto(const ListField<Block> (&fields)[N], Block& block, AfterFirst afterFirst);
    template <class Block, std::size_t N>
    bool OverwriteKindList(const wchar_t* kindName, const AcGePoint3d& basePoint, const ListField<Block> (&fields)[N],
                           const Block& block);
    // What OverwriteKindList makes of the block, for a list that held what it made of the
    // block (ListIsOfBlock, or ListIsOfBlockButMended with the mended fields given too)
    // before only the fields at the given positions of the table changed: those values are
    // written, nothing else is looked at. False, with nothing changed, for a list not of
    // the writer's length. The caller has asserted the write.
    template <class Block, std::size_t N>
    bool PatchKindList(const wchar_t* kindName, const AcGePoint3d& basePoint, const ListField<Block> (&fields)[N],
                       const Block& block, std::span<const std::size_t> changed,
                       std::span<const std::size_t> mended = {});
    // The same for the values alone: the position, the names and the "EntityName" group
    // stay as they are (as ReplacePointProperty leaves them).
    template <class Block, std::size_t N>
    bool PatchKindListValues(const ListField<Block> (&fields)[N], const Block& block,
                             std::span<const std::size_t> changed, std::span<const std::size_t> mended = {});
    // True when the list has exactly the shape the kind's writer gives it: its
    // "EntityName" group, then one group per field of the table in order (the key, the
    // caption "Entity", a value of the field's type, the flags 0), and nothing after.
    template <class Block, std::size_t N>
    bool ListHasWriterShape(const ListField<Block> (&fields)[N]) const;
    // True when OverwriteKindList with these arguments would leave the entity as it is.
    template <class Block, std::size_t N>
    bool KindListAlreadyHolds(const wchar_t* kindName, const AcGePoint3d& basePoint,
                              const ListField<Block> (&fields)[N], const Block& block) const;

    // Datum feature symbol (kind _ZRV_REG_JIZHUN).
    void SetJiZhunParam(const JiZhunParam& param);
    void GetJiZhunParam(JiZhunParam& param) const;
    void WriteJiZhunList();
    void ReadJiZhunList();
    void DxfOutJiZhun(AcDbDxfFiler* filer) const;
    void DxfInJiZhun(AcDbDxfFiler* filer);
    const JiZhunParam& JiZhunBlock() const { return KindBlock<JiZhunParam>(); }
    // The foot on the feature, the bend and the leader end; their list groups replaced.
    void SetJiZhunPoints(const AcGePoint3d& foot, const AcGePoint3d& bend, const AcGePoint3d& end);
    void JiZhunGripPoints(AcGePoint3dArray& points) const;
    void MoveJiZhunGrip(int index, const AcGeVector3d& offset);
    void JiZhunBasePoints(AcGePoint3dArray& points) const;
    void DrawJiZhun(DimDrawContext& context) const;

    // Weld symbol (kind _ZRV_REG_HANJIE; annocore/kinds/hanjie_*.cpp).
    void SetHanJieParam(const HanJieParam& param);
    void GetHanJieParam(HanJieParam& param) const;
    void WriteHanJieList();
    // Refills the block; a list without bends gets ptBase3 as its one bend and is rewritten.
    void ReadHanJieList();
    // The same for a draw: the bend is seeded in the block only, nothing stored changes.
    void RefillHanJieForDrawing();
    void DxfOutHanJie(AcDbDxfFiler* filer) const;
    void DxfInHanJie(AcDbDxfFiler* filer);
    // DXF input of the entity: as DxfInHanJie, then a symbol without bends gets its seeded
    // bend, which the list written next stores.
    void DxfInHanJieSeeded(AcDbDxfFiler* filer);
    const HanJieParam& HanJieBlock() const { return KindBlock<HanJieParam>(); }
    // The arrow tip, the first bend, the junction and the direction point; the four base
    // point groups are replaced in the list, the bends stay.
    void SetHanJiePoints(const AcGePoint3d& tip, const AcGePoint3d& bend, const AcGePoint3d& junction,
                         const AcGePoint3d& direction);
    void HanJieBasePoints(AcGePoint3dArray& points) const;
    void HanJieGripPoints(AcGePoint3dArray& points) const;
    void MoveHanJieGrip(int index, const AcGeVector3d& offset);
    double CalcHanJieLineLength() const;
    void DrawHanJie(DimDrawContext& context) const;
    // The row along the reference line in its frame (placement: the frame into the
    // drawing); leaderAtRight 1 when the leader meets the line at its right end.
    void DrawHanJieSymbols(DimDrawContext& context, const AcGeMatrix3d& placement, int leaderAtRight) const;
    // One basic mark, code 1-24 (other codes draw nothing), from its base point in the
    // line's frame on side +1 (above) or -1 (below); the context's colour is left at colour.
    static void DrawHanJieMark(DimDrawContext& context, AcGeMatrix3d placement, int code, double height,
                               AcGePoint3d base, Adesk::UInt16 colour, int side, int hiddenLine);

    // Geometric tolerance frame (kind _ZRV_REG_XINGWEIGONGCHA).
    void SetXingWeiGongChaParam(const XingWeiGongChaParam& param);
    void GetXingWeiGongChaParam(XingWeiGongChaParam& param) const;
    void WriteXingWeiGongChaList();
    void ReadXingWeiGongChaList();
    void DxfOutXingWeiGongCha(AcDbDxfFiler* filer) const;
    void DxfInXingWeiGongCha(AcDbDxfFiler* filer);
    void XingWeiGongChaBasePoints(AcGePoint3dArray& points) const;
    // The base points from the leader's start on the face and the frame's point (the
    // direction is not used); the four point groups are replaced in the list.
    void SetXingWeiGongChaPoints(const AcGePoint3d& start, const AcGePoint3d& framePoint,
                                 const AcGeVector3d& direction);
    void XingWeiGongChaGripPoints(AcGePoint3dArray& points) const;
    void MoveXingWeiGongChaGrip(int index, const AcGeVector3d& offset);
    void DrawXingWeiGongCha(DimDrawContext& context) const;
    // One row: placement carries the row's own frame into the drawing; widths are its
    // five cells (symbol, value, three datums). Returns 0.
    int DrawXingWeiGongChaFrame(DimDrawContext& context, int row, AcGeMatrix3d placement, double rowWidth,
                                const double widths[5], double previousRowWidth) const;
    // One cell's text (its lower-left corner T/2 below textPoint) and modifier.
    void DrawXingWeiGongChaCell(DimDrawContext& context, CString text, const AcGePoint3d& textPoint, int modifier,
                                const AcGePoint3d& modifierPoint, AcGeMatrix3d placement) const;
    const XingWeiGongChaParam& XingWeiGongChaBlock() const { return KindBlock<XingWeiGongChaParam>(); }

    // Part-number balloon (kind _ZRV_REG_DOREV).
    void SetDoRevParam(const DoRevParam& param);
    // As SetDoRevParam with the block as it is but for its detail and count of entries
    // (a renumbering), without a copy of the block.
    void SetDoRevDetail(const CString& detail, int entries);
    void GetDoRevParam(DoRevParam& param) const;
    void WriteDoRevList();
    void ReadDoRevList();
    // True when writing the stored fields of param through the balloon's entity list (as
    // the older record writer does) would leave the balloon exactly as it is: its block,
    // derived items and property list, also after a refill for drawing.
    bool DoRevRecordWouldKeepBalloon(const DoRevParam& param) const;
    void SetDoRevLinkIds(AcDbObjectIdArray ids);
    AcDbObjectIdArray GetDoRevLinkIds() const;
    void SetDoRevPoints(const AcGePoint3d& leaderStart, const AcGePoint3d& headPoint);
    int GetDoRevExtents(AcGePoint3d& first, AcGePoint3d& second) const;
    void DrawDoRev(DimDrawContext& context) const;
    void DxfOutDoRev(AcDbDxfFiler* filer) const;
    void DxfInDoRev(AcDbDxfFiler* filer);
    void DoRevBasePoints(AcGePoint3dArray& points) const;
    // Grips (balloon_grips.cpp): the grip list, the mover of one grip, the order grip.
    void DoRevGripPoints(AcGePoint3dArray& points) const;
    void MoveDoRevGrip(int index, const AcGeVector3d& offset);
    void MoveDoRevOrderGrip(const AcGeVector3d& offset);
    AcGePoint3d DoRevOrderGripPoint() const;
    // The derived item arrays as last rebuilt (for tests and the drawing).
    const DoRevParam& DoRevBlock() const { return KindBlock<DoRevParam>(); }
    // Whether a change of a few fields of a balloon's or a row's block writes just those
    // into the list (for tests).
    bool ListKnownToHoldBlock() const { return ListIsOfBlock(); }

    // Leader (kind _ZRV_REG_YINXIAN).
    void SetYinXianParam(const YinXianParam& param);
    void GetYinXianParam(YinXianParam& param) const;
    void WriteYinXianList();
    // Refills the block; a list without vertices gets ptBase3 as its one vertex and is
    // rewritten.
    void ReadYinXianList();
    // The same for a draw: a list without vertices is not rewritten (the next write
    // stores the added vertex).
    void RefillYinXianForDrawing();
    void SetYinXianPoints(const AcGePoint3d& first, const AcGePoint3d& second);
    void DrawYinXian(DimDrawContext& context) const;
    void YinXianGripPoints(AcGePoint3dArray& points) const;
    void MoveYinXianGrip(int index, const AcGeVector3d& offset);
    void DxfOutYinXian(AcDbDxfFiler* filer) const;
    void DxfInYinXian(AcDbDxfFiler* filer);
    void YinXianBasePoints(AcGePoint3dArray& points) const;

    // Parts-list row (kind _ZRV_REG_TABLEROW).
    void SetTableRowParam(const TableRowParam& param);
    // As SetTableRowParam with the block as it is but for iDoRev and, when given, the
    // column detail (a renumbering), without a copy of the block.
    void SetTableRowNumber(int number, const CString* detail);
    // SetTableRowPoints(insertion), then SetTableRowNumber(number, detail), written into
    // the list in one pass where the list is of the block (a row moved and renumbered).
    void SetTableRowNumberAt(int number, const CString* detail, const AcGePoint3d& insertion);
    void GetTableRowParam(TableRowParam& param) const;
    void WriteTableRowList();
    void ReadTableRowList();
    void SetTableRowLinkIds(AcDbObjectIdArray ids);
    AcDbObjectIdArray GetTableRowLinkIds() const;
    void SetTableRowPoints(const AcGePoint3d& insertion);
    // True when SetTableRowPoints(insertion) would leave the row exactly as it is, its
    // property list included (then a row that stays put need not be opened for write).
    bool TableRowPointsAlreadyAt(const AcGePoint3d& insertion) const;
    // The same for the block (and the position) alone, the property list aside.
    bool TableRowBlockAlreadyAt(const AcGePoint3d& insertion) const;
    // True when SetTableRowParam(param) would leave the row exactly as it is: the block
    // holds param already, the property list what the writer would make of it, and a
    // refill from that list would give the block again.
    bool TableRowAlreadyHolds(const TableRowParam& param) const;
    // True when SetTableRowParam(param) would write the property list the row holds
    // already: the listed fields of param are the block's, and the list holds the block.
    // The block's derived cells and width may differ; the next refill makes them again from
    // the same list either way.
    bool TableRowListWouldHold(const TableRowParam& param) const;
    // True when a refill of the block from the list (as drawing does) would leave the block
    // and the cached width as they are, for a list that holds what the writer makes of it.
    bool TableRowRefillKeepsBlock() const;
    void DrawTableRow(DimDrawContext& context) const;
    void DrawTableRowCell(CString text, AcGePoint3d position, int code, AcDbObjectId styleId, double available,
                          DimDrawContext& context) const;
    void DxfOutTableRow(AcDbDxfFiler* filer) const;
    void DxfInTableRow(AcDbDxfFiler* filer);
    void TableRowBasePoints(AcGePoint3dArray& points) const;
    // Grips (table_row_grips.cpp): the four corners; any of them moves the whole row.
    void TableRowGripPoints(AcGePoint3dArray& points) const;
    void MoveTableRowGrip(int index, const AcGeVector3d& offset);
    double TotalWidth() const { return dTotalWidth; }
    const TableRowParam& TableRowBlock() const { return KindBlock<TableRowParam>(); }

    // Surface roughness symbol, first layout (kind _ZRV_REG_CUCAODO) and second layout
    // (kind _ZRV_REG_CUCAODO_V2): annocore/kinds/roughness_*.cpp.
    void SetCuCaoDuParam(const CuCaoDuParam& param);
    void GetCuCaoDuParam(CuCaoDuParam& param) const;
    void WriteCuCaoDuList();
    void ReadCuCaoDuList();
    void DxfOutCuCaoDu(AcDbDxfFiler* filer) const;
    void DxfInCuCaoDu(AcDbDxfFiler* filer);
    void SetCuCaoDuPoints(const AcGePoint3d& tip, const AcGeVector3d& direction, int side);
    void CuCaoDuGripPoints(AcGePoint3dArray& points) const;
    void MoveCuCaoDuGrip(int index, const AcGeVector3d& offset);
    void DrawCuCaoDu(DimDrawContext& context) const;
    void CuCaoDuBasePoints(AcGePoint3dArray& points) const;
    void SetCuCaoDuV2Param(const CuCaoDuV2Param& param);
    void GetCuCaoDuV2Param(CuCaoDuV2Param& param) const;
    void WriteCuCaoDuV2List();
    void ReadCuCaoDuV2List();
    void DxfOutCuCaoDuV2(AcDbDxfFiler* filer) const;
    void DxfInCuCaoDuV2(AcDbDxfFiler* filer);
    void SetCuCaoDuV2Points(const AcGePoint3d& tip, const AcGeVector3d& direction, int side);
    void CuCaoDuV2GripPoints(AcGePoint3dArray& points) const;
    void MoveCuCaoDuV2Grip(int index, const AcGeVector3d& offset);
    void DrawCuCaoDuV2(DimDrawContext& context) const;
    void CuCaoDuV2BasePoints(AcGePoint3dArray& points) const;
    // The transform of either layout: its points through the matrix, then the symbol laid
    // out again on its face (grip 1 with a zero offset).
    void TransformCuCaoDu(const AcGeMatrix3d& xform);
    // Assembly mark (kind _ZRV_REG_ASMMARK; annocore/kinds/asm_mark_*.cpp).
    void SetAsmMarkParam(const AsmMarkParam& param);
    void GetAsmMarkParam(AsmMarkParam& param) const;
    void WriteAsmMarkList();
    void ReadAsmMarkList();
    // The world draw's refill: the block from the list, then laid out about its centre.
    void RefillAsmMarkForDrawing();
    // The texts of sDoRevDetail and their measures.
    struct AsmMarkTexts {
        CString upper;
        CString lower;
        CStringArray rows;
        double upperWidth = 0.0;  // W1
        double lowerWidth = 0.0;  // W2
        double tableWidth = 0.0;  // T
        int rowCount = 0;         // R
    };
    void MeasureAsmMarkText(AsmMarkTexts& texts) const;
    void SetAsmMarkPoints(const AcGePoint3d& leaderStart, const AcGePoint3d& leaderEnd);
    void LayoutAsmMark(const AcGePoint3d& centre);
    void DrawAsmMark(DimDrawContext& context) const;
    void AsmMarkGripPoints(AcGePoint3dArray& points) const;
    void MoveAsmMarkGrip(int index, const AcGeVector3d& offset);
    void DxfOutAsmMark(AcDbDxfFiler* filer) const;
    void DxfInAsmMark(AcDbDxfFiler* filer);
    void AsmMarkBasePoints(AcGePoint3dArray& points) const;
    void TransformAsmMark(const AcGeMatrix3d& xform);

    // Callouts (annocore/kinds/daojiao_*, luowen_*, zhuidu_*, fangda_*, xiangshitu_*):
    // chamfer _ZRV_REG_DAOJIAO, thread and hole _ZRV_REG_LUOWEN, taper and slope
    // _ZRV_REG_ZHUIXIEDU, enlarged-detail label _ZRV_REG_FANGDA, view-direction arrow
    // _ZRV_REG_XIANGSHITU.
    void SetDaoJiaoParam(const DaoJiaoParam& param);
    void GetDaoJiaoParam(DaoJiaoParam& param) const;
    void WriteDaoJiaoList();
    void ReadDaoJiaoList();
    void DxfOutDaoJiao(AcDbDxfFiler* filer) const;
    void DxfInDaoJiao(AcDbDxfFiler* filer);
    void SetDaoJiaoPoints(const AcGePoint3d& anchor, const AcGePoint3d& wanted);
    void DrawDaoJiao(DimDrawContext& context) const;
    void DaoJiaoGripPoints(AcGePoint3dArray& points) const;
    void MoveDaoJiaoGrip(int index, const AcGeVector3d& offset);
    void DaoJiaoBasePoints(AcGePoint3dArray& points) const;
    void SetLuoWenParam(const LuoWenParam& param);
    void GetLuoWenParam(LuoWenParam& param) const;
    void WriteLuoWenList();
    void ReadLuoWenList();
    void DxfOutLuoWen(AcDbDxfFiler* filer) const;
    void DxfInLuoWen(AcDbDxfFiler* filer);
    void SetLuoWenPoints(const AcGePoint3d& anchor, const AcGePoint3d& cursor);
    void DrawLuoWen(DimDrawContext& context) const;
    void LuoWenGripPoints(AcGePoint3dArray& points) const;
    void MoveLuoWenGrip(int index, const AcGeVector3d& offset);
    void LuoWenBasePoints(AcGePoint3dArray& points) const;
    void SetZhuiDuParam(const ZhuiDuParam& param);
    void GetZhuiDuParam(ZhuiDuParam& param) const;
    void WriteZhuiDuList();
    void ReadZhuiDuList();
    void DxfOutZhuiDu(AcDbDxfFiler* filer) const;
    void DxfInZhuiDu(AcDbDxfFiler* filer);
    void SetZhuiDuPoints(const AcGePoint3d& start, const AcGePoint3d& knee);
    void DrawZhuiDu(DimDrawContext& context) const;
    void ZhuiDuGripPoints(AcGePoint3dArray& points) const;
    void MoveZhuiDuGrip(int index, const AcGeVector3d& offset);
    void ZhuiDuBasePoints(AcGePoint3dArray& points) const;
    void SetFangDaParam(const FangDaParam& param);
    void GetFangDaParam(FangDaParam& param) const;
    void WriteFangDaList();
    void ReadFangDaList();
    void DxfOutFangDa(AcDbDxfFiler* filer) const;
    void DxfInFangDa(AcDbDxfFiler* filer);
    void SetFangDaPoints(const AcGePoint3d& base, const AcGePoint3d& direction);
    void DrawFangDa(DimDrawContext& context) const;
    void FangDaGripPoints(AcGePoint3dArray& points) const;
    void MoveFangDaGrip(int index, const AcGeVector3d& offset);
    void FangDaBasePoints(AcGePoint3dArray& points) const;
    void SetXiangShiTuParam(const XiangShiTuParam& param);
    void GetXiangShiTuParam(XiangShiTuParam& param) const;
    void WriteXiangShiTuList();
    void ReadXiangShiTuList();
    void DxfOutXiangShiTu(AcDbDxfFiler* filer) const;
    void DxfInXiangShiTu(AcDbDxfFiler* filer);
    void SetXiangShiTuPoints(const AcGePoint3d& tip, const AcGePoint3d& direction);
    void PlaceXiangShiTu(const AcGePoint3d& tip, const AcGeVector3d& unitDirection);
    void DrawXiangShiTu(DimDrawContext& context) const;
    void XiangShiTuGripPoints(AcGePoint3dArray& points) const;
    void MoveXiangShiTuGrip(int index, const AcGeVector3d& offset);
    void XiangShiTuBasePoints(AcGePoint3dArray& points) const;

    // Index mark (kind _ZRV_REG_SUOYIN; annocore/kinds/suoyin_*.cpp).
    void SetSuoYinParam(const SuoYinParam& param);
    void GetSuoYinParam(SuoYinParam& param) const;
    void WriteSuoYinList();
    void ReadSuoYinList();
    void SetSuoYinPoints(const AcGePoint3d& centre);
    void DrawSuoYin(DimDrawContext& context) const;
    void SuoYinGripPoints(AcGePoint3dArray& points) const;
    void MoveSuoYinGrip(int index, const AcGeVector3d& offset);
    void DxfOutSuoYin(AcDbDxfFiler* filer) const;
    void DxfInSuoYin(AcDbDxfFiler* filer);
    void SuoYinBasePoints(AcGePoint3dArray& points) const;
    // The diameter, the text height and the gap are finite and not negative.
    bool SuoYinSizesSound() const;

    // Coordinate label (kind _ZRV_REG_ZUOBIAO; annocore/kinds/zuobiao_*.cpp).
    void SetZuoBiaoParam(const ZuoBiaoParam& param);
    void GetZuoBiaoParam(ZuoBiaoParam& param) const;
    void WriteZuoBiaoList();
    void ReadZuoBiaoList();
    // The fixed text, else the switched-on coordinate differences joined by ",".
    CString GetZuoBiaoText() const;
    void SetZuoBiaoPoints(const AcGePoint3d& marked, const AcGePoint3d& shelfStart);
    void DrawZuoBiao(DimDrawContext& context) const;
    void ZuoBiaoGripPoints(AcGePoint3dArray& points) const;
    void MoveZuoBiaoGrip(int index, const AcGeVector3d& offset);
    void DxfOutZuoBiao(AcDbDxfFiler* filer) const;
    void DxfInZuoBiao(AcDbDxfFiler* filer);
    void ZuoBiaoBasePoints(AcGePoint3dArray& points) const;

    // Centre-hole symbol (kind _ZRV_REG_ZHONGXINKONG; annocore/kinds/zhongxinkong_*.cpp).
    void SetZhongXinKongParam(const ZhongXinKongParam& param);
    void GetZhongXinKongParam(ZhongXinKongParam& param) const;
    void WriteZhongXinKongList();
    void ReadZhongXinKongList();
    void SetZhongXinKongPoints(const AcGePoint3d& picked, const AcGePoint3d& second);
    void DrawZhongXinKong(DimDrawContext& context) const;
    void ZhongXinKongGripPoints(AcGePoint3dArray& points) const;
    void MoveZhongXinKongGrip(int index, const AcGeVector3d& offset);
    void DxfOutZhongXinKong(AcDbDxfFiler* filer) const;
    void DxfInZhongXinKong(AcDbDxfFiler* filer);
    void ZhongXinKongBasePoints(AcGePoint3dArray& points) const;

    // Elevation mark (kind _ZRV_REG_BIAOGAO; annocore/kinds/biaogao_*.cpp).
    void SetBiaoGaoParam(const BiaoGaoParam& param);
    void GetBiaoGaoParam(BiaoGaoParam& param) const;
    void WriteBiaoGaoList();
    void ReadBiaoGaoList();
    // The apex and the shelf handle derived from the second point; the face line stays.
    void SetBiaoGaoPoints(const AcGePoint3d& apex, const AcGePoint3d& second);
    void DrawBiaoGao(DimDrawContext& context) const;
    void BiaoGaoGripPoints(AcGePoint3dArray& points) const;
    void MoveBiaoGaoGrip(int index, const AcGeVector3d& offset);
    void DxfOutBiaoGao(AcDbDxfFiler* filer) const;
    void DxfInBiaoGao(AcDbDxfFiler* filer);
    void BiaoGaoBasePoints(AcGePoint3dArray& points) const;

    // The annotation drawn as new entities in no database (lines, arcs, circles, texts,
    // polylines, fills), as an explode would make them; the caller deletes them.
    void DrawAsEntities(AcDbVoidPtrArray& entities) const;

    // The older annotation form (dim_entity_block_form.cpp): a new anonymous block in the
    // database holding the drawing as plain entities, and a new block reference at the
    // position carrying the kind's old record as extended data, not appended anywhere (the
    // caller owns it). Null, with no block made, for a kind without a record.
    AcDbBlockReference* MakeBlockReference(AcDbDatabase* database) const;
    // The block form appended to the database's model space: its id, or the null id.
    AcDbObjectId AppendBlockReference(AcDbDatabase* database) const;
    // The kind's old record as extended data ((1001 . kind) first); null for a kind
    // without a record.
    resbuf* OldRecordXData() const;

    // The converter of old annotations (old_annotation_converter.cpp): the handle text "0"
    // and no kind name before a conversion; the placement and handle an old block
    // reference without a kind's record leaves.
    void BeginConversion();
    void SetReferencePlacement(const AcGePoint3d& position, double rotation, const AcGeScale3d& scale);
    void SetOldAnnotationHandle(const CString& handle);
    AcGeScale3d GetScales() const { return AcGeScale3d(dScaleX, dScaleY, dScaleZ); }

    // The drawing of a kind that is not listed: a circle of radius 10 around the position.
    void DrawUnknownKind(DimDrawContext& context) const;
    // Extents that hold all the annotation draws, worked out from its block without drawing
    // it (annotation_extents.cpp); false for a kind or layout they are not worked out for.
    bool ExtentsWithoutDrawing(AcDbExtents& extents) const;
    // Whether the display's draw would change nothing of the annotation as it stands.
    bool DisplayDrawChangesNothing() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // The state undo and cancel put back: dim_entity_undo_state.h.
    std::shared_ptr<AcDbFiledState> hostFileState() const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    void saveAs(AcGiWorldDraw* mode, AcDb::SaveType saveType) override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    void subViewportDraw(AcGiViewportDraw* mode) override;
    void subList() const override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // One block reference of the older form; a row also switches off the upkeep of its
    // coming erase (ZRV_NO_UPDATE_TABLEROW). A kind without a record does not explode.
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    // Keeps balloons and rows in step (erase_upkeep.h); the erase always goes ahead.
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    // The first close of an annotation new in the working drawing registers the
    // application of its proxy graphics' extended data, in the step that made it, so that
    // an undo of that step takes the registration back too (a save would keep it).
    Acad::ErrorStatus subClose() override;

private:
    // The working copy of a kind's parameter block, made empty at its first use.
    // The block handed out for change: it is no longer known to be what the list holds.
    template <class Block>
    Block& KindBlock() {
        m_listOfBlockAt = 0;
        return m_blocks.Get<Block>();
    }
    template <class Block>
    const Block& KindBlock() const { return m_blocks.Get<Block>(); }
    // The kinds' Set<Kind>Param: the block taken over whole and the list written from it.
    template <class Block>
    void SetKindBlock(const Block& param, void (CZRVDimEntity::*writeList)()) {
        assertWriteEnabled();
        KindBlock<Block>() = param;
        (this->*writeList)();
    }
    // The kinds' Get<Kind>Param: the whole block.
    template <class Block>
    void GetKindBlock(Block& param) const {
        assertReadEnabled();
        param = KindBlock<Block>();
    }
    // The kind's routines when the kind name is one of the kinds built here, else null
    // (an unlisted kind).
    const DimKind* Kind() const;
    // Fills a context from the entity's display properties (colour, linetype, scale and,
    // unless told otherwise, lineweight).
    void SetUpContext(DimDrawContext& context, bool withLineWeight) const;
    // Refills the kind's block (the working copy, derived item texts and cells included)
    // from the list before a drawing outside the host's world draw, as the world draw does.
    void RefillBlockForDrawing(const DimKind& kind) const;
    // The kind's reader, noting when the block it leaves is what a refill would make.
    void ReadListAsDrawingRefills(const DimKind& kind);
    void AttachProxyXData();
    void ReleaseProperties();
    void AppendNodes(std::vector<PropertyNode>&& nodes);
    void ApplyDeepCloneRule(AcDbDwgFiler* filer);
    friend class DimEntityFiledState;
    // The parts of the DWG record before the property list: the base fields, position,
    // kind name, rotation and scales.
    Acad::ErrorStatus FileFixedFields(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus ReadFixedFields(AcDbDwgFiler* filer);
    // The parts of the DWG record after the property list: the linked ids of a kind that
    // files them, and on reading the block refilled from the list.
    Acad::ErrorStatus FileLinks(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus ReadLinksAndBlock(AcDbDwgFiler* filer);
    // What a read does after the links: the block refilled from the list, a balloon's
    // links one per head and the position from the block. True for a balloon.
    bool RefillAfterRead();
    // The list as the undo filer packs it (property_list_bytes.h), the entity's nodes reused.
    bool ReadPackedProperties(AcDbDwgFiler* filer);
    // After the list's nodes were put back from a filing: read from its start again.
    void ListReadAnew();
    void ApplyRowCopyRule(AcDbDwgFiler* filer);
    void KeepDxfGroups(AcDbDxfFiler* filer, const wchar_t* kindName);
    int ReadGroupAtCursor(PropertyValueRecord& record);
    int ReplaceGroup(size_t first, size_t last, const PropertyValueRecord& record);
    // The key table FindProperty looks keys up in: the key nodes of the list, sorted by
    // key (equal keys in list order), up to the first group without a caption; built at
    // the first lookup and dropped whenever the list's nodes change, but for one group
    // replaced by a group of the same key, whose entry is brought to the new nodes.
    struct KeyNode {
        const wchar_t* key;
        size_t node;  // the key node's position in the list
    };
    const std::vector<KeyNode>& KeyTable() const;
    void ForgetKeyTable();
    // Before the group first..last is replaced by `group`: true when the table (if built)
    // now names the new group in its place, false when it was dropped.
    bool MoveKeyTableEntry(size_t first, size_t last, const std::vector<PropertyNode>& group);
    void RebuildDoRevItems(bool reader);
    void RebuildItemsAfterWrite();
    // Fills the leader block from the list; true when the list held no vertices and the
    // block got ptBase3 as its one vertex.
    bool FillYinXianBlock();
    // Fills the weld block from the list, seeding a bend at ptBase3 when it has none;
    // true when it seeded one.
    bool FillHanJieBlock();
    void RebuildTableRowCells();

    AcGePoint3d ptPosition;
    double dRotation = 0.0;
    double dScaleX = 1.0;
    double dScaleY = 1.0;
    double dScaleZ = 1.0;
    CString sEntityHandle = L"0";
    CString sEntityName = L"NULL";
    PropertyNodes m_properties;
    size_t m_cursor = PropertyNodes::kNoNode;  // where GetNextProperty reads on
    mutable std::vector<KeyNode> m_keyTable;
    mutable bool m_keyTableBuilt = false;
    // Counts the changes of the list's nodes; m_refilledAtList is the count when the block
    // was last read from the list (as a refill for drawing reads it), 0 when the entity
    // changed since.
    unsigned long long m_listChanges = 1;
    mutable unsigned long long m_refilledAtList = 0;
    // m_listChanges when the list was last made, or found, exactly what the kind's writer
    // makes of the block (balloons and rows; the value of the "EntityName" group aside, which
    // a reader does not look at); 0 once the block was handed out for change. While it
    // holds, a change of a few fields writes just those (PatchKindList).
    unsigned long long m_listOfBlockAt = 0;
    // While m_listOfBlockAt holds: the fields the kind's reader mends (a row's cross-line
    // colour, scale and corners; a balloon's style, count and stacking direction) may
    // differ from the list, every other field holds what the writer makes of it. A change
    // then writes the mended fields from the block too, as the whole writer would.
    bool m_mendedFieldsMayDiffer = false;
    bool ListIsOfBlock() const { return m_listOfBlockAt == m_listChanges && !m_mendedFieldsMayDiffer; }
    bool ListIsOfBlockButMended() const { return m_listOfBlockAt == m_listChanges; }
    // m_listChanges when undo or cancel put the list back as it was filed while it had the
    // writer's shape of the kind: a reader need not look at its shape again.
    unsigned long long m_listOfWriterShapeAt = 0;
    bool ListKnownInWriterShape() const { return ListIsOfBlockButMended() || m_listOfWriterShapeAt == m_listChanges; }
    void NoteListHasWriterShape() { m_listOfWriterShapeAt = m_listChanges; }
    // The row's position and block corners at the insertion point (its width measured
    // first when it is to be measured again); the list is left as it is.
    void PlaceTableRowPoints(const AcGePoint3d& insertion);
    void NoteListIsOfBlock(bool mendedFieldsMayDiffer = false) {
        m_listOfBlockAt = m_listChanges;
        m_mendedFieldsMayDiffer = mendedFieldsMayDiffer;
    }
    ParameterBlockStore m_blocks;
    double dTotalWidth = 0.0;
    AcDbObjectIdArray idsLinked;
    // A kind of the eighteen whose routines are not built here: its DXF groups after the
    // kind name, kept as read so that a DXF file is written back without loss.
    resbuf* rbKeptGroups = nullptr;
};

// CZRVDimEntity::ExtentsWithoutDrawing of an annotation, for the host's picks and
// selections (gi::extentsWithoutDrawing); false for any other entity.
bool AnnotationExtentsWithoutDrawing(const AcDbEntity* entity, AcDbExtents& extents);
// CZRVDimEntity::DisplayDrawChangesNothing of an annotation, for the host's display
// (gi::drawWhenNeeded); false for any other object.
bool AnnotationDisplayDrawChangesNothing(const AcDbObject* object);

// Builds a group of four nodes from a record (none for a type outside the five).
std::vector<PropertyNode> BuildPropertyGroup(const PropertyValueRecord& record);
