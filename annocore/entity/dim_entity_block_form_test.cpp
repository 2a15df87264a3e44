// The block-reference form of annotations and their explode: the anonymous block and its
// contents, the reference and its extended data (read back by the old record readers),
// kinds that have no such form, and what the explode of a row leaves in
// ZRV_NO_UPDATE_TABLEROW.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/entity/kind_old_records.h"
#include "annocore/frame/space_append.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "db/entities/line.h"
#include "db/entities/text.h"
#include "draftlib/resbuf_chain.h"
#include "lispkit/lisp_symbols_kit.h"

namespace {

using dimtest::DimEntityTest;
using dimtest::Opened;

AcDbDatabase* Working() { return acdbHostApplicationServices()->workingDatabase(); }

// Counts the records that the block table's iterator visits. Equal counts before and after a call
// show that the call left no new block definition behind, not even one without a reference.
int BlockCount() {
    AcDbBlockTable* table = nullptr;
    Working()->getBlockTable(table, AcDb::kForRead);
    int count = 0;
    AcDbBlockTableIterator* it = nullptr;
    table->newIterator(it);
    for (; !it->done(); it->step()) ++count;
    delete it;
    table->close();
    return count;
}

// What a block holds: its origin, its lines (as "x1,y1-x2,y2") and its texts.
struct BlockContents {
    bool anonymous = false;
    AcGePoint3d origin;
    int lines = 0;
    std::vector<std::wstring> texts;
};

// Gathers what the tests compare of one block definition. A block that cannot be opened gives the
// default contents (not anonymous, no lines, no texts), so the caller's expectations fail. The
// texts keep the iterator's order.
BlockContents ContentsOf(AcDbObjectId blockId) {
    BlockContents contents;
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return contents;
    contents.anonymous = block->isAnonymous();
    contents.origin = block->origin();
    AcDbBlockTableRecordIterator* it = nullptr;
    block->newIterator(it);
    for (; !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        // An entity that cannot be opened is left out of the counts; one that was opened has to be
        // closed before the next step.
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        if (entity->isKindOf(AcDbLine::desc())) ++contents.lines;
        if (auto* text = AcDbText::cast(entity)) contents.texts.push_back(text->textStringConst());
        entity->close();
    }
    delete it;
    block->close();
    return contents;
}

// The items of the reference's extended data of one application, the 1001 item first.
std::vector<const resbuf*> Items(const resbuf* xdata) {
    std::vector<const resbuf*> items;
    for (const resbuf* rb = xdata; rb; rb = rb->rbnext) items.push_back(rb);
    return items;
}

class BlockFormTest : public DimEntityTest {
protected:
    // Makes the block reference without appending it. No database owns it, so the unique_ptr
    // deletes it when the test ends; a null result becomes an empty pointer.
    std::unique_ptr<AcDbBlockReference> MakeFrom(AcDbObjectId id) {
        Opened e(id);
        return std::unique_ptr<AcDbBlockReference>(e->MakeBlockReference(Working()));
    }
    // Gives the symbol as text, so that an unset symbol and a number compare in one expectation:
    // no short value gives "nil", 1 gives "1".
    static std::wstring Symbol() {
        const std::optional<short> value = lispkit::SymbolShort(L"ZRV_NO_UPDATE_TABLEROW");
        return value ? std::to_wstring(*value) : L"nil";
    }
};

TEST_F(BlockFormTest, RowBecomesAnAnonymousBlockAtItsPositionWithItsRecord) {
    const AcDbObjectId row = Make(dimtest::kRowRecord);
    const std::unique_ptr<AcDbBlockReference> reference = MakeFrom(row);
    ASSERT_TRUE(reference);
    EXPECT_TRUE(reference->objectId().isNull()) << "the caller appends it";
    EXPECT_EQ(reference->position(), AcGePoint3d(100, 0, 0));
    EXPECT_EQ(reference->rotation(), 0.0);
    EXPECT_EQ(reference->scaleFactors().sx, 1.0);

    const BlockContents block = ContentsOf(reference->blockTableRecord());
    EXPECT_TRUE(block.anonymous);
    // Origin and position are equal, so with scale 1 and no rotation the insertion moves nothing:
    // a block point at x 158 lands at 158 - 100 + 100 = 158. The block can hold its lines in
    // drawing coordinates.
    EXPECT_EQ(block.origin, AcGePoint3d(100, 0, 0));
    EXPECT_GT(block.lines, 3);
    // Compared as multisets: the order of the texts in the block does not matter here, but a
    // missing or doubled text does.
    EXPECT_EQ(std::multiset<std::wstring>(block.texts.begin(), block.texts.end()),
              (std::multiset<std::wstring>{L"12", L"轴", L"2"}));

    resbuf* xdata = reference->xData(L"_ZRV_REG_TABLEROW");
    // The items point into the chain that xData returned, so the chain is released after the last
    // of them is read.
    const std::vector<const resbuf*> items = Items(xdata);
    // The application name takes index 0, so index n is the nth group: 27 items are the name and
    // 26 groups.
    ASSERT_EQ(items.size(), 27u);
    EXPECT_EQ(items[0]->restype, 1001);
    EXPECT_EQ(std::wstring(items[0]->resval.rstring), L"_ZRV_REG_TABLEROW");
    EXPECT_EQ(items[3]->restype, 1000) << "sDesignName is the third group";
    EXPECT_EQ(items[5]->resval.rint, 12) << "iDoRev";
    EXPECT_EQ(items[19]->restype, 1011);
    // z is put at 0 on both sides, so x and y alone are compared.
    EXPECT_EQ(AcGePoint3d(items[19]->resval.rpoint[0], items[19]->resval.rpoint[1], 0), AcGePoint3d(100, 0, 0));
    EXPECT_EQ(std::wstring(items[26]->resval.rstring), L"0") << "sFlag last";
    acutRelRb(xdata);
}

// The old record reader takes an entity name, so the reference has to be in the database: hence
// AppendBlockReference here and not MakeFrom.
TEST_F(BlockFormTest, AppendedBalloonFormReadsBackAsABalloonRecord) {
    const AcDbObjectId balloon = Make(dimtest::kBalloonRecord);
    DoRevParam made;
    AcDbObjectId referenceId;
    {
        // The annotation's own record is taken first, to compare with, and the scope ends the open
        // before the record is read back from the reference.
        Opened e(balloon);
        e->GetDoRevParam(made);
        referenceId = e->AppendBlockReference(Working());
    }
    ASSERT_FALSE(referenceId.isNull());
    ads_name name;
    acdbGetAdsName(name, referenceId);
    DoRevParam back;
    ASSERT_EQ(ReadDoRevEntData(name, back), RTNORM);
    EXPECT_EQ(std::wstring(back.sClassName), std::wstring(made.sClassName));
    // Checked against a literal and not against made, so a detail that is wrong in both records
    // still shows.
    EXPECT_EQ(std::wstring(back.sDoRevDetail), L"{12|0|||[名称]=轴|}");
    EXPECT_EQ(back.ptBase1, made.ptBase1);
    EXPECT_EQ(std::wstring(back.sFlag), std::wstring(made.sFlag));
    EXPECT_EQ(std::wstring(back.sDoRevFormat), std::wstring(made.sDoRevFormat));

    AcDbBlockReference* reference = nullptr;
    ASSERT_EQ(acdbOpenObject(reference, referenceId, AcDb::kForRead), Acad::eOk);
    resbuf* xdata = reference->xData(L"_ZRV_REG_DOREV");
    const BlockContents block = ContentsOf(reference->blockTableRecord());
    // The chain from xData belongs to the caller: it stays readable after the reference is closed
    // and needs its own acutRelRb.
    reference->close();
    EXPECT_EQ(Items(xdata).size(), 29u) << "the name and 28 groups";
    EXPECT_EQ(GetLastResbuf(xdata)->restype, 1000) << "sDoRevFormat last";
    acutRelRb(xdata);
    // Comparing the whole vector also rules out a second text in the block.
    EXPECT_EQ(block.texts, std::vector<std::wstring>{L"A12"}) << "the head text";
    EXPECT_GE(block.lines, 2) << "the leader and the shelf";
}

TEST_F(BlockFormTest, LeaderFormHasItsTwentyGroupsWithoutPointsAndCutsIntegers) {
    auto* leader = new CZRVDimEntity;
    YinXianParam p;
    p.sDim1 = L"M10";
    p.dTxtHeight = 3.5;
    p.dDrawingScale = 1;
    // An extended-data item of type 1070 holds 16 bits, so this colour cannot pass whole: 70000 -
    // 65536 = 4464, which items[7] must hold.
    p.iTxtColor = 70000;
    p.ptBase1.set(10, 10, 0);
    p.ptBase2.set(19, 10, 0);
    // The added point must not reach the extended data: the count stays at 21, the name and 20
    // groups.
    p.ptAddPoints.append(AcGePoint3d(5, 5, 0));
    leader->SetYinXianParam(p);
    ASSERT_TRUE(AppendToModelSpace(leader, Working()));
    const AcDbObjectId id = leader->objectId();
    // Once appended, the entity belongs to the database: it is closed, not deleted, and its id is
    // taken while it is still open.
    leader->close();

    const std::unique_ptr<AcDbBlockReference> reference = MakeFrom(id);
    ASSERT_TRUE(reference);
    resbuf* xdata = reference->xData(L"_ZRV_REG_YINXIAN");
    const std::vector<const resbuf*> items = Items(xdata);
    ASSERT_EQ(items.size(), 21u);
    EXPECT_EQ(items[7]->restype, 1070);
    EXPECT_EQ(items[7]->resval.rint, 4464) << "the low 16 bits of 70000";
    EXPECT_EQ(items[20]->restype, 1011) << "ptFaceCenter last, no added points";
    acutRelRb(xdata);
}

TEST_F(BlockFormTest, KindsWithoutARecordMakeNothing) {
    // Every kind of the eighteen has its record; an annotation of no known kind has none.
    std::wstring unlisted = dimtest::kBalloonRecord;
    // 14 is the length of the kind name replaced, so the balloon's other groups stay as they were.
    // If the fixture's record no longer held that name, find would give npos and replace would
    // throw.
    unlisted.replace(unlisted.find(L"_ZRV_REG_DOREV"), 14, L"NULL");
    std::wstring unknown = L"'((0 . \"CZRVDimEntity\") (100 . \"ZRVDimEntity\") (1 . \"_ZRV_REG_OTHER\") (70 . 1))";
    for (const std::wstring& record : {unlisted, unknown}) {
        const AcDbObjectId id = Make(record);
        ASSERT_FALSE(id.isNull());
        // Counted after Make, so that a difference can come only from the attempt to make the
        // block form.
        const int blocks = BlockCount();
        EXPECT_FALSE(MakeFrom(id));
        EXPECT_EQ(BlockCount(), blocks);
        Opened e(id);
        EXPECT_TRUE(e->AppendBlockReference(Working()).isNull());
        AcDbVoidPtrArray pieces;
        EXPECT_NE(e->explode(pieces), Acad::eOk) << "so that the host keeps it";
        EXPECT_EQ(pieces.length(), 0);
    }
}

TEST_F(BlockFormTest, RowExplodeSwitchesOffTheUpkeepOfTheComingErase) {
    const AcDbObjectId balloon = Make(dimtest::kBalloonRecord);
    const AcDbObjectId row = Make(dimtest::kRowRecord);
    // The balloon goes first: the row's explode leaves the symbol at 1, and the balloon's
    // expectation of nil would then fail.
    for (AcDbObjectId id : {balloon, row}) {
        Opened e(id);
        AcDbVoidPtrArray pieces;
        ASSERT_EQ(e->explode(pieces), Acad::eOk);
        ASSERT_EQ(pieces.length(), 1);
        EXPECT_TRUE(static_cast<AcDbEntity*>(pieces[0])->isKindOf(AcDbBlockReference::desc()));
        // The array holds bare pointers and the pieces are in no database, so the caller deletes
        // them.
        delete static_cast<AcDbEntity*>(pieces[0]);
        EXPECT_EQ(Symbol(), id == balloon ? L"nil" : L"1")
            << "a balloon's erase keeps its upkeep; a row's explode leaves the symbol at 1 until an erase";
    }
}

TEST_F(BlockFormTest, ExplodeCommandReplacesAnAnnotationByItsBlockFormOnly) {
    const AcDbObjectId row = Make(dimtest::kRowRecord);
    std::wstring unlisted = dimtest::kBalloonRecord;
    unlisted.replace(unlisted.find(L"_ZRV_REG_DOREV"), 14, L"NULL");
    const AcDbObjectId other = Make(unlisted);
    for (AcDbObjectId id : {row, other}) {
        ads_name name;
        acdbGetAdsName(name, id);
        // The empty string ends the command's selection prompt. RTNORM is expected for the
        // unlisted kind too, though nothing of it is exploded.
        ASSERT_EQ(acedCommandS(RTSTR, L"_.EXPLODE", RTENAME, name, RTSTR, L"", RTNONE), RTNORM);
    }
    AcDbEntity* entity = nullptr;
    // The last argument allows erased objects; without it the exploded row would not open. The
    // open of the other entity below leaves it out, so success there shows that it was not erased.
    ASSERT_EQ(acdbOpenObject(entity, row, AcDb::kForRead, true), Acad::eOk);
    EXPECT_TRUE(entity->isErased());
    entity->close();
    ASSERT_EQ(acdbOpenObject(entity, other, AcDb::kForRead), Acad::eOk) << "an unlisted kind stays";
    entity->close();

    ads_name last;
    // Gives the newest entity that is not erased. Both annotations were made before the commands
    // ran, so an INSERT here is the row's reference.
    acdbEntLast(last);
    resbuf* apps = acutBuildList(RTSTR, L"_ZRV_REG_TABLEROW", 0);
    // Extended data comes back just for the applications named in the list; without the list the
    // 1001 check below would find nothing.
    resbuf* data = acdbEntGetX(last, apps);
    acutRelRb(apps);
    EXPECT_EQ(std::wstring(FindResbuf(data, 0)->resval.rstring), L"INSERT");
    EXPECT_NE(FindResbuf(data, 1001), nullptr);
    acutRelRb(data);
}

}  // namespace
