// The old records of the five callouts, kind by kind: read from a current callout's DXF
// groups and from the extended data of its block-reference form (whole, and one item
// short), written into a current callout of the kind and refused by a line or another
// kind; and the view-direction record's own order.
#include "annocore/kinds/callout_records.h"

#include <gtest/gtest.h>

#include "annocore/commands/chamfer_placement.h"
#include "annocore/commands/detail_label_placement.h"
#include "annocore/commands/taper_placement.h"
#include "annocore/commands/thread_placement.h"
#include "annocore/commands/view_arrow_placement.h"
#include "annocore/entity/dim_entity_test_fixture.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "db/entities/line.h"
#include "draftlib/resbuf_chain.h"
#include "win/code_pages.h"

namespace {

using dimtest::DimEntityTest;

template <class Block>
struct CalloutKind {
    const wchar_t* name;
    int items;
    Block block;
    CString Block::*text;  // a text field the test changes
    void (CZRVDimEntity::*set)(const Block&);
    void (CZRVDimEntity::*get)(Block&) const;
    int (*read)(const ads_name, Block&);
    int (*write)(const ads_name, const Block&);
};

class CalloutRecordTest : public DimEntityTest {
protected:
    static void LineWith(resbuf* xdata, ads_name& name) {
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
        if (xdata) line->setXData(xdata);
        acutRelRb(xdata);
        acdbGetAdsName(name, AppendToModel(line));
    }

    template <class Block>
    static void Check(CalloutKind<Block> k) {
        SCOPED_TRACE(winWideToUtf8(k.name));
        acdbRegApp(k.name);
        k.block.*k.text = L"A";
        k.block.ptBase0.set(10, 20, 0);
        k.block.ptBase1.set(40, 30, 0);
        auto* callout = new CZRVDimEntity;
        (callout->*k.set)(k.block);
        ads_name current;
        acdbGetAdsName(current, AppendToModel(callout));

        Block read;
        ASSERT_EQ(k.read(current, read), RTNORM) << "through its DXF groups";
        EXPECT_EQ(read.*k.text, L"A");
        EXPECT_TRUE(read.ptBase0.isEqualTo({10, 20, 0}));

        // Written back with a new text, the callout takes it; control codes and a lone "%"
        // pass unchanged.
        read.*k.text = L"B%%D 5%";
        ASSERT_EQ(k.write(current, read), RTNORM);
        AcDbObjectId id;
        acdbGetObjectId(id, current);
        CZRVDimEntity* e = nullptr;
        ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
        Block written;
        (e->*k.get)(written);
        AcDbBlockReference* reference = e->MakeBlockReference(acdbHostApplicationServices()->workingDatabase());
        e->close();
        EXPECT_EQ(written.*k.text, L"B%%D 5%");

        // The block-reference form carries the whole record; one item short, it fails.
        ASSERT_NE(reference, nullptr);
        resbuf* xdata = reference->xData(k.name);
        delete reference;
        ASSERT_NE(xdata, nullptr);
        EXPECT_EQ(CountResbufs(FindResbuf(xdata, 1001)->rbnext), k.items);
        resbuf* copy = DuplicateResbufs(xdata);
        resbuf* beforeLast = GetNthResbuf(FindResbuf(copy, 1001), k.items - 1);
        acutRelRb(beforeLast->rbnext);
        beforeLast->rbnext = nullptr;
        ads_name whole, shorter;
        LineWith(xdata, whole);
        LineWith(copy, shorter);
        Block carried;
        ASSERT_EQ(k.read(whole, carried), RTNORM);
        EXPECT_EQ(carried.*k.text, L"B%%D 5%");
        EXPECT_EQ(k.read(shorter, carried), RTERROR);

        // Nothing is written into a line or a callout of another kind.
        ads_name line, other;
        LineWith(nullptr, line);
        EXPECT_EQ(k.write(line, read), RTERROR);
        EXPECT_EQ(k.read(line, carried), RTERROR);
        auto* leader = new CZRVDimEntity;
        leader->SetYinXianParam(YinXianParam());
        acdbGetAdsName(other, AppendToModel(leader));
        EXPECT_EQ(k.write(other, read), RTERROR);
        EXPECT_EQ(k.read(other, carried), RTERROR);
    }
};

}  // namespace

TEST_F(CalloutRecordTest, EachCalloutsRecordTravelsThroughItsGroupsAndItsBlockForm) {
    using C = CZRVDimEntity;
    Check(CalloutKind<DaoJiaoParam>{L"_ZRV_REG_DAOJIAO", 22, ChamferDefaults(1.0), &DaoJiaoParam::sLength,
                                    &C::SetDaoJiaoParam, &C::GetDaoJiaoParam, ReadDaoJiaoEntData,
                                    WriteDaoJiaoEntData});
    Check(CalloutKind<FangDaParam>{L"_ZRV_REG_FANGDA", 12, DetailLabelDefaults(1.0, false), &FangDaParam::sText,
                                   &C::SetFangDaParam, &C::GetFangDaParam, ReadFangDaEntData, WriteFangDaEntData});
    Check(CalloutKind<XiangShiTuParam>{L"_ZRV_REG_XIANGSHITU", 12, ViewArrowDefaults(1.0, false),
                                       &XiangShiTuParam::sText, &C::SetXiangShiTuParam, &C::GetXiangShiTuParam,
                                       ReadXiangShiTuEntData, WriteXiangShiTuEntData});
    Check(CalloutKind<LuoWenParam>{L"_ZRV_REG_LUOWEN", 31, ThreadDefaults(1.0, false), &LuoWenParam::sDim,
                                   &C::SetLuoWenParam, &C::GetLuoWenParam, ReadLuoWenEntData, WriteLuoWenEntData});
    Check(CalloutKind<ZhuiDuParam>{L"_ZRV_REG_ZHUIXIEDU", 25, TaperDefaults(1.0), &ZhuiDuParam::sDim1,
                                   &C::SetZhuiDuParam, &C::GetZhuiDuParam, ReadZhuiDuEntData, WriteZhuiDuEntData});
}

// The view-direction record holds the arrow size before the tail length, unlike its block.
TEST_F(CalloutRecordTest, ViewDirectionRecordHasTheArrowSizeSeventh) {
    acdbRegApp(L"_ZRV_REG_XIANGSHITU");
    const double tip[3] = {0, 0, 0}, direction[3] = {0, 10, 0}, letter[3] = {5, 5, 0};
    resbuf* xdata = acutBuildList(1001, L"_ZRV_REG_XIANGSHITU", 1000, L"A", 1040, 3.5, 1000, L"standard", 1070, 3,
                                  1070, 1, 1040, 1.0, 1040, 2.5, 1040, 12.0, 1011, tip, 1011, direction, 1011, letter,
                                  1040, 1.0, 0);
    ads_name carrier;
    LineWith(xdata, carrier);
    XiangShiTuParam p;
    ASSERT_EQ(ReadXiangShiTuEntData(carrier, p), RTNORM);
    EXPECT_EQ(p.dArrowSize, 2.5);
    EXPECT_EQ(p.dLineLength, 12.0);
    EXPECT_TRUE(p.ptBase2.isEqualTo({5, 5, 0}));
}
