// The datum symbol's old record: read from the extended data of any entity (whole, cut
// after its required part, with a wrong item where the bend is due, too short) and from a
// current symbol's DXF groups; written into a current symbol and refused elsewhere; carried
// by the block-reference form.
#include "annocore/kinds/jizhun_record.h"

#include <gtest/gtest.h>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "db/entities/line.h"
#include "draftlib/resbuf_chain.h"

namespace {

using dimtest::DimEntityTest;

// The 22 items of a record with extended-data codes, after the application item.
resbuf* WholeRecord() {
    // The stored bend (1, 10) differs from the leader's middle (1, 12), so a test can tell a bend
    // that was read from one that was derived.
    const double p0[3] = {1, 2, 0}, p1[3] = {1, 22, 0}, p2[3] = {1, 10, 0};
    const double fs[3] = {-9, 2, 0}, fe[3] = {11, 2, 0}, fc[3] = {0, 0, 0};
    // Counted after the 1001 item, the height 8 is item 4, the text height 3.5 item 6, the bend
    // item 12, the arrow size 4 item 18 and the line width 7 item 21. These are the positions the
    // reader's fallbacks depend on.
    return acutBuildList(1001, kJiZhunKind, 1070, 5, 1000, L"A", 1000, L"B", 1040, 8.0, 1040, 9.0, 1040, 3.5,
                         1070, 2, 1070, 3, 1011, p0, 1011, p1, 1040, 2.0, 1011, p2, 1000, L"HZ", 1070, 0, 1011, fs,
                         1011, fe, 1011, fc, 1040, 4.0, 1040, 0.25, 1040, 2.0, 1040, 7.0, 1070, -1, 0);
}

// The record cut after its first `items` items.
resbuf* CutRecord(int items) {
    resbuf* head = WholeRecord();
    // Index 0 is the application item, so index `items` is the last record item to keep.
    resbuf* last = GetNthResbuf(head, items);
    // The tail is released while it can still be reached, and the link is then cleared, since
    // releasing the head later would otherwise run into freed items.
    acutRelRb(last->rbnext);
    last->rbnext = nullptr;
    return head;
}

class DatumRecordTest : public DimEntityTest {
protected:
    void SetUp() override {
        DimEntityTest::SetUp();
        // Extended data can only be attached under a registered application name, so this has to
        // precede every LineWith call that carries a record.
        acdbRegApp(kJiZhunKind);
    }
    // A line carrying the record as extended data; its name.
    static void LineWith(resbuf* xdata, ads_name& name) {
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
        // The entity keeps its own copy of the chain, so the chain is released here and callers
        // must not use it again. A null chain gives a line without a record.
        line->setXData(xdata);
        acutRelRb(xdata);
        acdbGetAdsName(name, AppendToModel(line));
    }
    // The face type, arrow size, line width and mark differ from what a short record falls back
    // to, so a value left over from an earlier use of the block shows up in the checks.
    static JiZhunParam Block(int shape) {
        JiZhunParam p;
        p.iShape = shape;
        p.sText = L"C";
        p.dHeight = 10;
        p.dDiameter = 8;
        p.dTxtHeight = 2.5;
        p.iColor = 1;
        p.iTxtColor = 3;
        p.dArrowSize = 3;
        p.ptBase1.set(0, 20, 0);
        p.ptBase2.set(0, 10, 0);
        p.dDrawScale = 1;
        p.sTextStyle = L"standard";
        p.iFaceType = 1;
        p.ptFaceCenter.set(0, -5, 0);
        p.dLinWidth = 4;
        p.dLinThick = 1;
        p.dLinOffset = 0.5;
        p.iArrow = 1;
        return p;
    }
    static void Symbol(const JiZhunParam& p, ads_name& name) {
        auto* symbol = new CZRVDimEntity;
        symbol->SetJiZhunParam(p);
        acdbGetAdsName(name, AppendToModel(symbol));
    }
};

}  // namespace

TEST_F(DatumRecordTest, ExtendedDataReadsOnceTheRequiredPartIsThere) {
    ads_name whole, required, wrongBend, tooShort;
    LineWith(WholeRecord(), whole);
    LineWith(CutRecord(11), required);
    // Twelve items are kept and the last, the bend, becomes a text. The string must come from
    // acutNewString because releasing the chain frees it.
    resbuf* wrong = CutRecord(12);
    resbuf* bend = GetNthResbuf(wrong, 12);
    bend->restype = 1000;
    bend->resval.rstring = acutNewString(L"x");
    LineWith(wrong, wrongBend);
    // Ten items stop just before dDrawScale, the last required field.
    LineWith(CutRecord(10), tooShort);

    JiZhunParam p;
    ASSERT_EQ(ReadJiZhunEntData(whole, p), RTNORM);
    EXPECT_EQ(p.iShape, 5);
    EXPECT_EQ(p.sSubText, L"B");
    EXPECT_EQ(p.sTextStyle, L"HZ");
    EXPECT_EQ(p.iFaceType, 0);
    EXPECT_EQ(p.dArrowSize, 4);
    EXPECT_EQ(p.dLinOffset, 0.25);
    EXPECT_EQ(p.dLinWidth, 7);
    EXPECT_EQ(p.iArrow, -1) << "a 1070 item sign-extended";
    EXPECT_TRUE(p.ptBase2.isEqualTo({1, 10, 0}));

    // Both records yield 11 fields. That is at least 4 but under 21, so the width takes the height
    // 8; at least 6 but under 18, so the arrow takes the text height 3.5; and under 12, so the
    // bend is the middle of (1, 2) and (1, 22).
    for (const auto& [name, what] : {std::pair{required, "eleven items"}, std::pair{wrongBend, "a text for the bend"}}) {
        SCOPED_TRACE(what);
        // Starting from a filled block proves that the reader overwrites the optional fields and
        // does not merely leave them as they were.
        JiZhunParam q = Block(1);
        ASSERT_EQ(ReadJiZhunEntData(name, q), RTNORM);
        EXPECT_TRUE(q.ptBase2.isEqualTo({1, 12, 0})) << "the leader's middle";
        EXPECT_EQ(q.dLinWidth, 8) << "the height";
        EXPECT_EQ(q.dArrowSize, 3.5) << "the text height";
        EXPECT_EQ(q.sTextStyle, L"Standard");
        EXPECT_EQ(q.iFaceType, -1);
        EXPECT_TRUE(q.ptFaceCenter.isEqualTo({0, 0, 0}));
        EXPECT_EQ(q.dLinOffset, 0.5);
        EXPECT_EQ(q.dLinThick, 1.0);
        EXPECT_EQ(q.iArrow, 0);
        // The scale is item 11, so it comes from the record itself, not from a default.
        EXPECT_EQ(q.dDrawScale, 2);
    }
    EXPECT_EQ(ReadJiZhunEntData(tooShort, p), RTERROR);
    ads_name bare;
    LineWith(nullptr, bare);
    EXPECT_EQ(ReadJiZhunEntData(bare, p), RTERROR);
}

TEST_F(DatumRecordTest, CurrentSymbolsAreReadWrittenAndExplodedWithTheRecord) {
    ads_name symbol;
    Symbol(Block(4), symbol);
    JiZhunParam p;
    ASSERT_EQ(ReadJiZhunEntData(symbol, p), RTNORM);
    EXPECT_EQ(p.iShape, 4);
    EXPECT_EQ(p.iFaceType, 1);
    EXPECT_TRUE(p.ptFaceCenter.isEqualTo({0, -5, 0}));
    EXPECT_EQ(p.dLinWidth, 4);

    p.sText = L"D";
    p.ptBase1.set(30, 20, 0);
    // The write goes through the entity's name while no pointer to it is open. It is opened only
    // afterwards, to see what the write left in the block.
    ASSERT_EQ(WriteJiZhunEntData(symbol, p), RTNORM);
    AcDbObjectId id;
    acdbGetObjectId(id, symbol);
    CZRVDimEntity* e = nullptr;
    ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
    JiZhunParam written;
    e->GetJiZhunParam(written);
    // The block-reference form carries the same record as extended data.
    AcDbBlockReference* reference = e->MakeBlockReference(acdbHostApplicationServices()->workingDatabase());
    e->close();
    EXPECT_EQ(written.sText, L"D");
    EXPECT_TRUE(written.ptBase1.isEqualTo({30, 20, 0}));
    ASSERT_NE(reference, nullptr);
    resbuf* xdata = reference->xData(kJiZhunKind);
    // The reference was never added to a database, so the test deletes it. xData returned a
    // separate chain, which stays valid and is released by LineWith.
    delete reference;
    ads_name carrier;
    LineWith(xdata, carrier);
    JiZhunParam carried;
    ASSERT_EQ(ReadJiZhunEntData(carrier, carried), RTNORM);
    EXPECT_EQ(carried.sText, L"D");
    // The mark is the last of the 22 items, so finding it shows that the record arrived whole.
    EXPECT_EQ(carried.iArrow, 1);
    EXPECT_TRUE(carried.ptFaceCenter.isEqualTo({0, -5, 0}));

    // Nothing is written into a line or an annotation of another kind.
    ads_name line, frame;
    LineWith(nullptr, line);
    EXPECT_EQ(WriteJiZhunEntData(line, p), RTERROR);
    auto* other = new CZRVDimEntity;
    // This entity has the same class as a datum symbol, so the refusal must come from its kind,
    // not from its class.
    other->SetXingWeiGongChaParam(XingWeiGongChaParam());
    acdbGetAdsName(frame, AppendToModel(other));
    EXPECT_EQ(WriteJiZhunEntData(frame, p), RTERROR);
    EXPECT_EQ(ReadJiZhunEntData(frame, p), RTERROR);
}
