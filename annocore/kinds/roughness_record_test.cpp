// The roughness symbol's old record, both layouts: read from extended data (whole, ending
// after the first gap height, shorter, with a wrong item), from a run with either
// carrier's codes and from a current symbol's DXF groups; the start values where nothing
// reads; extended data before the symbol's own groups; written into a current symbol of
// the same layout only; carried by the block-reference form.
#include "annocore/kinds/roughness_record.h"

#include <gtest/gtest.h>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "db/entities/line.h"
#include "draftlib/resbuf_chain.h"

namespace {

using dimtest::DimEntityTest;

// Each kind name also serves as the application name under which the record's extended data is
// registered and stored.
constexpr const wchar_t* kFirst = L"_ZRV_REG_CUCAODO";
constexpr const wchar_t* kSecond = L"_ZRV_REG_CUCAODO_V2";

// Values that differ from the start values the readers set (shape 1, gap heights 1 and 0, scale 1,
// "Standard", no face), so a field that was read can be told from one that was not. sValueA1,
// sValueA2, sContent and sPara2 stay empty so that empty texts travel through the record too.
CuCaoDuParam Block() {
    CuCaoDuParam p;
    p.iShape = 2;
    p.sValue = L"Ra 3.2";
    p.sWork = L"铣";
    p.sPara1 = L"P1";
    p.iCornerCircle = 1;
    // Negative to test the 16-bit integers of the record: without sign extension -3 would come
    // back as 65533.
    p.iWen = -3;
    p.iColor = 1;
    p.iTxtColor = 3;
    p.dHeight1 = 3.5;
    p.dHeight2 = 8;
    p.dTxtHeight1 = 2.5;
    p.dTxtHeight2 = 2.0;
    p.dTxtHeight3 = 0.75;
    p.dTxtHeight4 = 1.5;
    p.ptBase0.set(10, 0, 0);
    p.ptBase1.set(8, 3.5, 0);
    p.ptBase2.set(12, 3.5, 0);
    p.ptBase3.set(14.6, 8, 0);
    p.dDrawingScale = 2;
    p.sTextStyle = L"HZ";
    p.iPageIndex = 4;
    p.iFaceType = 1;
    p.ptFaceStart.set(10, 0, 0);
    p.ptFaceEnd.set(0, 10, 0);
    p.ptFaceCenter.set(0, 0, 0);
    return p;
}

// The block's record as extended data, (1001 kind) first, cut after `items` items.
resbuf* Record(const wchar_t* kind, int items = 29) {
    // The kind is compared by address, so callers pass kFirst or kSecond themselves and not
    // another string with the same text.
    resbuf* head = BuildKindRecordXData(kind == kFirst ? CuCaoDuRecord() : CuCaoDuV2Record(), Block());
    // With the application item as number 0, item n is the n-th field: 28 leaves dTxtHeight3 as
    // the last one, 27 ends with ptFaceCenter.
    resbuf* last = GetNthResbuf(head, items);  // the application item is number 0
    // The cut-off rest is released while it can still be reached; the link is then cleared so that
    // the chain has a proper end.
    acutRelRb(last->rbnext);
    last->rbnext = nullptr;
    return head;
}

// Expects what ReadWithStartValues puts into the block before it reads. A change to the start
// values there has to be repeated here.
void ExpectStartValues(const CuCaoDuParam& p) {
    EXPECT_EQ(p.iShape, 1);
    EXPECT_TRUE(p.sValue.IsEmpty());
    EXPECT_EQ(p.dTxtHeight3, 1.0);
    EXPECT_EQ(p.dTxtHeight4, 0.0);
    EXPECT_EQ(p.dDrawingScale, 1.0);
    EXPECT_EQ(p.sTextStyle, L"Standard");
    EXPECT_EQ(p.iFaceType, -1);
    EXPECT_TRUE(p.ptBase0.isEqualTo({0, 0, 0}));
}

class RoughnessRecordTest : public DimEntityTest {
protected:
    void SetUp() override {
        DimEntityTest::SetUp();
        // Extended data can only be attached under a registered application name, so both kinds
        // are registered after the base fixture has set up and before an entity is made.
        acdbRegApp(kFirst);
        acdbRegApp(kSecond);
    }
    // A line carrying the extended data; its name.
    static void LineWith(resbuf* xdata, ads_name& name) {
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
        line->setXData(xdata);
        // The entity keeps its own copy of the chain. The helper releases the one passed in, so
        // callers must not use or free it afterwards.
        acutRelRb(xdata);
        acdbGetAdsName(name, AppendToModel(line));
    }
    // Adds a current symbol of the chosen layout, filled from Block(). Extended data, if given, is
    // attached before the symbol goes into the drawing, and its chain is released here as in
    // LineWith.
    static void Symbol(bool second, ads_name& name, resbuf* xdata = nullptr) {
        auto* symbol = new CZRVDimEntity;
        if (second) {
            CuCaoDuV2Param v2;
            static_cast<CuCaoDuParam&>(v2) = Block();
            symbol->SetCuCaoDuV2Param(v2);
        } else {
            symbol->SetCuCaoDuParam(Block());
        }
        if (xdata) {
            symbol->setXData(xdata);
            acutRelRb(xdata);
        }
        acdbGetAdsName(name, AppendToModel(symbol));
    }
};

}  // namespace

TEST_F(RoughnessRecordTest, ExtendedDataReadsWholeOrEndingAfterTheFirstGapHeight) {
    ads_name whole, older;
    LineWith(Record(kFirst), whole);
    // 28 items is the smallest count that is still whole, kRoughnessRequiredFields.
    LineWith(Record(kFirst, 28), older);

    CuCaoDuParam p;
    ASSERT_EQ(ReadCuCaoDuEntData(whole, p), RTNORM);
    EXPECT_EQ(p.iShape, 2);
    EXPECT_EQ(p.sValue, L"Ra 3.2");
    EXPECT_EQ(p.sWork, L"铣");
    EXPECT_TRUE(p.sValueA1.IsEmpty()) << "an empty text is an item, not a gap";
    EXPECT_EQ(p.sPara1, L"P1");
    EXPECT_EQ(p.iWen, -3) << "sign-extended";
    EXPECT_TRUE(p.ptBase2.isEqualTo({12, 3.5, 0}));
    EXPECT_TRUE(p.ptBase3.isEqualTo({14.6, 8, 0}));
    EXPECT_EQ(p.sTextStyle, L"HZ");
    EXPECT_EQ(p.iPageIndex, 4);
    EXPECT_EQ(p.iFaceType, 1);
    EXPECT_TRUE(p.ptFaceEnd.isEqualTo({0, 10, 0}));
    EXPECT_EQ(p.dTxtHeight3, 0.75);
    EXPECT_EQ(p.dTxtHeight4, 1.5);

    // A run with the DXF codes at some places reads like one with extended-data codes.
    resbuf* mixed = Record(kFirst);
    // Only the type code changes. Both codes of a field keep the value in the same member of the
    // resbuf, so the values stay valid.
    GetNthResbuf(mixed, 1)->restype = 70;   // iShape
    GetNthResbuf(mixed, 2)->restype = 1;    // sValue
    GetNthResbuf(mixed, 19)->restype = 11;  // ptBase2
    GetNthResbuf(mixed, 28)->restype = 40;  // dTxtHeight3
    CuCaoDuParam m;
    // Starts behind the 1001 application item, which is not a field. The run is read directly,
    // without the start values the entity readers set first.
    EXPECT_EQ(ReadRecordRun(mixed->rbnext, CuCaoDuRecord(), m), RTNORM);
    acutRelRb(mixed);
    EXPECT_EQ(m.iShape, 2);
    EXPECT_EQ(m.sValue, L"Ra 3.2");
    EXPECT_TRUE(m.ptBase2.isEqualTo({12, 3.5, 0}));
    EXPECT_EQ(m.dTxtHeight4, 1.5);

    // An explode of an earlier release stops after dTxtHeight3.
    ASSERT_EQ(ReadCuCaoDuEntData(older, p), RTNORM);
    EXPECT_EQ(p.dTxtHeight3, 0.75);
    EXPECT_EQ(p.dTxtHeight4, 0.0);

    // Shorter records and a wrong item keep what was read before them.
    resbuf* wrongCircle = Record(kFirst);
    // Item 9 is iCornerCircle, after iShape and the seven texts. A 1071 item is a 32-bit integer,
    // where the record has a 16-bit one, so eight fields are read.
    GetNthResbuf(wrongCircle, 9)->restype = 1071;
    struct Case {
        const char* what;
        resbuf* xdata;
        int itemsRead;
    } cases[] = {
        {"no dTxtHeight3", Record(kFirst, 27), 27},
        {"three points before the scale", Record(kFirst, 19), 19},
        {"a 1071 where iCornerCircle is due", wrongCircle, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ads_name name;
        LineWith(c.xdata, name);
        // Starts with filled values to show that fields behind the stop take the start values and
        // not the caller's: iCornerCircle goes from 1 to 0 when only eight items are read.
        CuCaoDuParam q = Block();
        EXPECT_EQ(ReadCuCaoDuEntData(name, q), RTERROR);
        EXPECT_EQ(q.iShape, 2);
        EXPECT_EQ(q.sPara1, L"P1");
        // The limits are the fields' item numbers: iCornerCircle 9, ptBase2 19, ptBase3 20 and
        // dDrawingScale 21. With 19 items ptBase2 is therefore read, while ptBase3 stays at the
        // origin and the scale at 1.
        EXPECT_EQ(q.iCornerCircle, c.itemsRead >= 9 ? 1 : 0);
        EXPECT_EQ(q.ptBase2.isEqualTo({12, 3.5, 0}), c.itemsRead >= 19);
        EXPECT_EQ(q.ptBase3.isEqualTo({14.6, 8, 0}), c.itemsRead >= 20);
        EXPECT_EQ(q.dDrawingScale, c.itemsRead >= 21 ? 2.0 : 1.0);
        // dTxtHeight3 is item 28, which no case reaches, so its start value stays.
        EXPECT_EQ(q.dTxtHeight3, 1.0);
    }
}

TEST_F(RoughnessRecordTest, WithoutTheLayoutsRecordTheStartValuesStay) {
    ads_name line, first, second;
    LineWith(nullptr, line);
    Symbol(false, first);
    Symbol(true, second);
    struct Case {
        const char* what;
        // An ads_name is an array and can't be copied into a member by initialisation, so the case
        // refers to the name declared above.
        const ads_name& entity;
        bool secondReader;
    } cases[] = {
        {"a line, first layout", line, false},
        {"a second-layout symbol, first layout", second, false},
        {"a line, second layout", line, true},
        {"a first-layout symbol, second layout", first, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One block serves both readers, as the second layout's type converts to the first's. It
        // is filled beforehand so that the start values can only come from the reader.
        CuCaoDuV2Param p;
        static_cast<CuCaoDuParam&>(p) = Block();
        EXPECT_EQ(c.secondReader ? ReadCuCaoDuV2EntData(c.entity, p) : ReadCuCaoDuEntData(c.entity, p), RTERROR);
        ExpectStartValues(p);
    }
}

TEST_F(RoughnessRecordTest, CurrentSymbolsAreReadWrittenAndExplodedWithTheRecord) {
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second ? "second layout" : "first layout");
        const wchar_t* kind = second ? kSecond : kFirst;
        ads_name symbol, other;
        Symbol(second, symbol);
        // A symbol of the opposite layout, the target of the write that has to fail.
        Symbol(!second, other);
        CuCaoDuV2Param p;
        ASSERT_EQ(second ? ReadCuCaoDuV2EntData(symbol, p) : ReadCuCaoDuEntData(symbol, p), RTNORM);
        EXPECT_EQ(p.sValue, L"Ra 3.2");
        EXPECT_EQ(p.dTxtHeight4, 1.5);
        EXPECT_TRUE(p.ptFaceEnd.isEqualTo({0, 10, 0}));

        p.sValue = L"Rz 6.3";
        p.dTxtHeight4 = 0.5;
        p.ptBase3.set(20, 20, 0);
        ASSERT_EQ(second ? WriteCuCaoDuV2EntData(symbol, p) : WriteCuCaoDuEntData(symbol, p), RTNORM);
        EXPECT_EQ(second ? WriteCuCaoDuV2EntData(other, p) : WriteCuCaoDuEntData(other, p), RTERROR);

        AcDbObjectId id;
        acdbGetObjectId(id, symbol);
        CZRVDimEntity* e = nullptr;
        ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
        // Reads the symbol's own block, so the check doesn't depend on the record reader: the
        // written groups must have arrived in the entity itself.
        CuCaoDuV2Param written;
        if (second) e->GetCuCaoDuV2Param(written);
        else e->GetCuCaoDuParam(written);
        AcDbBlockReference* reference = e->MakeBlockReference(acdbHostApplicationServices()->workingDatabase());
        e->close();
        EXPECT_EQ(written.sValue, L"Rz 6.3");
        EXPECT_EQ(written.dTxtHeight4, 0.5);
        EXPECT_TRUE(written.ptBase3.isEqualTo({20, 20, 0}));

        // The block-reference form carries all 29 fields, with extended-data codes.
        ASSERT_NE(reference, nullptr);
        // The chain is the caller's and outlives the reference, which was never added to the
        // drawing and so is deleted here. LineWith releases the chain further down.
        resbuf* xdata = reference->xData(kind);
        delete reference;
        ASSERT_NE(xdata, nullptr);
        int items = 0;
        // Counts from behind the application item, so the number is that of the fields alone.
        for (const resbuf* item = FindResbuf(xdata, 1001)->rbnext; item; item = item->rbnext) ++items;
        EXPECT_EQ(items, 29);
        ads_name carrier;
        // The record reads the same from a plain line: the reader goes by the extended data and
        // not by the type of entity that carries it.
        LineWith(xdata, carrier);
        CuCaoDuV2Param carried;
        ASSERT_EQ(second ? ReadCuCaoDuV2EntData(carrier, carried) : ReadCuCaoDuEntData(carrier, carried), RTNORM);
        EXPECT_EQ(carried.sValue, L"Rz 6.3");
        EXPECT_EQ(carried.dTxtHeight4, 0.5);
    }
}

TEST_F(RoughnessRecordTest, ExtendedDataIsReadBeforeTheSymbolsOwnGroups) {
    resbuf* xdata = Record(kFirst);
    // Changes one character in place, so the extended data and the symbol's own groups ("Ra 3.2")
    // differ and the result tells which of them was read.
    GetNthResbuf(xdata, 2)->resval.rstring[0] = L'X';  // "Xa 3.2"
    ads_name symbol;
    Symbol(false, symbol, xdata);
    CuCaoDuParam p;
    ASSERT_EQ(ReadCuCaoDuEntData(symbol, p), RTNORM);
    EXPECT_EQ(p.sValue, L"Xa 3.2");

    // Damaged extended data fails even though the symbol's own groups are sound.
    resbuf* damaged = Record(kFirst, 10);
    ads_name other;
    Symbol(false, other, damaged);
    EXPECT_EQ(ReadCuCaoDuEntData(other, p), RTERROR);
}
