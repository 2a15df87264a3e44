// The erase upkeep of balloons and parts-list rows, on balloons and rows made as the
// parts-list module makes them: erasing balloons (rows erased, numbers closed up, the
// LISP switches), erasing rows (details blanked, the table closed up), undo, restore.
#include <gtest/gtest.h>

#include "annocore/entity/balloon_row_test_fixture.h"
#include "annocore/entity/upkeep_symbols.h"

namespace {

using dimtest::Opened;

// Runs real erasures, by the ERASE command or by a direct erase, on linked balloons and rows, then
// reads back what the upkeep left in the other entities. A balloon's detail text, a row's number,
// number cell and corners, the links between them and the LISP symbols are each compared with
// exact values. Most tests start from the same three linked pairs, so erasing number 2 leaves one
// neighbour that must stay and one that must move. Entities are edited inside short scopes that
// close them before the erase, because the upkeep passes over an entity that is held open.
class EraseUpkeepTest : public dimtest::BalloonRowTest {
protected:
    // Balloons 1, 2, 3 of the standard class, each with its row; rows at (100, 0),
    // (100, 7) and (100, 14), growing upward.
    void MakeThreeLinked() {
        // Slot 0 stays unused so that an index equals the item number: balloon 3 stands at y -90
        // and its row at y 14.
        for (int n = 1; n <= 3; ++n) {
            balloons[n] = MakeBalloon({0.0, -30.0 * n, 0}, {20.0, -30.0 * n + 10, 0},
                                      L"序号=" + std::to_wstring(n) + L"|名称=轴");
            rows[n] = MakeRow(balloons[n], n, {100.0, 7.0 * (n - 1), 0});
            // An ASSERT needs a void function and leaves only this helper when it fails; the
            // calling test still goes on.
            ASSERT_FALSE(rows[n].isNull());
        }
    }
    static bool EraseByCommand(AcDbObjectId id) {
        return Lisp(L"(command \"_.ERASE\" (handent \"" + HandleOf(id) + L"\") \"\")");
    }
    // Cuts the row's column text after its first closing brace, so it relies on the number column
    // coming first. Without a brace, Find gives -1 and the result is empty.
    static std::wstring NumberCell(AcDbObjectId row) {
        const CString cells = RowOf(row).sColumnDetail;
        return cells.Left(cells.Find(L'}') + 1).GetString();
    }
    AcDbObjectId balloons[4];
    AcDbObjectId rows[4];
};

TEST_F(EraseUpkeepTest, ErasingTheOnlyBalloonOfARowErasesItAndClosesTableAndNumbers) {
    MakeThreeLinked();
    // Pins the text before the erase, so the 2 expected later can only come from the renumbering.
    ASSERT_EQ(DetailOf(balloons[3]), L"{3|0|||[名称]=轴|}");
    ASSERT_TRUE(EraseByCommand(balloons[2]));

    EXPECT_TRUE(rows[2].isErased());
    EXPECT_EQ(DetailOf(balloons[1]), L"{1|0|||[名称]=轴|}");
    EXPECT_EQ(DetailOf(balloons[3]), L"{2|0|||[名称]=轴|}");
    const TableRowParam third = RowOf(rows[3]);
    EXPECT_EQ(third.iDoRev, 2);
    // The number is kept twice, as iDoRev and as text in the number cell, and both must follow the
    // renumbering.
    EXPECT_EQ(NumberCell(rows[3]), L"{[序号]|2|8|1|1}");
    // Row 3 comes down by one row height, from y 14 to 7, while row 1 below the gap keeps its
    // place.
    EXPECT_EQ(third.ptBase0, AcGePoint3d(100, 7, 0));
    EXPECT_EQ(RowOf(rows[1]).ptBase0, AcGePoint3d(100, 0, 0));
    // Only the type is compared, since the noted time differs from run to run.
    EXPECT_EQ(SymbolValue(kLastDelDoRevSymbol), L"real");

    // Undo puts everything back without any upkeep of its own.
    ASSERT_TRUE(Lisp(L"(command \"_.UNDO\" \"1\")"));
    EXPECT_FALSE(balloons[2].isErased());
    EXPECT_FALSE(rows[2].isErased());
    EXPECT_EQ(DetailOf(balloons[3]), L"{3|0|||[名称]=轴|}");
    EXPECT_EQ(RowOf(rows[3]).iDoRev, 3);
    EXPECT_EQ(RowOf(rows[3]).ptBase0, AcGePoint3d(100, 14, 0));
    // The length is asserted first because the next line indexes the array.
    ASSERT_EQ(LinksOf(rows[2]).length(), 1);
    EXPECT_EQ(LinksOf(rows[2])[0], balloons[2]);
}

TEST_F(EraseUpkeepTest, ErasingARowBlanksItsDetailAndTheSwitchSkipsOneErase) {
    MakeThreeLinked();
    ASSERT_TRUE(Lisp(L"(setq ZRV_NO_UPDATE_TABLEROW 1)"));
    ASSERT_TRUE(EraseByCommand(rows[2]));
    EXPECT_EQ(DetailOf(balloons[2]), L"{2|0|||[名称]=轴|}") << "switched off: the balloon stays";
    EXPECT_EQ(RowOf(rows[3]).ptBase0, AcGePoint3d(100, 14, 0)) << "switched off: the table stays";
    // The skipped erase uses the switch up by setting it to 0, so one setting covers one row erase
    // only.
    EXPECT_EQ(SymbolValue(kNoUpdateTableRowSymbol), L"int 0");

    // The next row erase runs the upkeep again.
    ASSERT_TRUE(EraseByCommand(rows[1]));
    // Blanking keeps the item and its number and empties the name, so the balloon still shows 1
    // with no content.
    EXPECT_EQ(DetailOf(balloons[1]), L"{1|0||||}");
    // Row 3 falls from y 14 straight to 0, because the gap left by the skipped erase of row 2 is
    // closed in the same pass.
    EXPECT_EQ(RowOf(rows[3]).ptBase0, AcGePoint3d(100, 0, 0)) << "the table closes up (row 2 is gone too)";
    EXPECT_EQ(RowOf(rows[3]).iDoRev, 3) << "a row erase renumbers nothing";
    EXPECT_EQ(DetailOf(balloons[3]), L"{3|0|||[名称]=轴|}");
    EXPECT_EQ(SymbolValue(kLastDelDoRevSymbol), L"nil") << "only balloon erases note the time";
}

TEST_F(EraseUpkeepTest, BalloonSwitchLeavesEverythingAsItWas) {
    MakeThreeLinked();
    ASSERT_TRUE(Lisp(L"(setq ZRV_NO_UPDATE_DOREV 1)"));
    ASSERT_TRUE(EraseByCommand(balloons[2]));
    EXPECT_FALSE(rows[2].isErased());
    // With the switch on, the row even keeps its link to the erased balloon.
    ASSERT_EQ(LinksOf(rows[2]).length(), 1);
    EXPECT_EQ(DetailOf(balloons[3]), L"{3|0|||[名称]=轴|}");
    EXPECT_EQ(SymbolValue(kLastDelDoRevSymbol), L"nil");
    // Unlike the row switch, which falls back to 0 after one erase, this one stays on until LISP
    // code changes it.
    EXPECT_EQ(SymbolValue(kNoUpdateDoRevSymbol), L"int 1") << "the erase never changes it";
}

TEST_F(EraseUpkeepTest, ARowThatKeepsAnotherBalloonSurvivesAndNothingIsRenumbered) {
    MakeThreeLinked();
    // A second balloon of number 2 linked with row 2.
    const AcDbObjectId other = MakeBalloon({0, -200, 0}, {20, -190, 0}, L"序号=2|名称=轴");
    {
        // The scope closes the row before the erase command; while open it would be passed over
        // and keep both links.
        Opened row(rows[2], AcDb::kForWrite);
        AcDbObjectIdArray links = row->GetTableRowLinkIds();
        links.append(other);
        row->SetTableRowLinkIds(links);
    }
    ASSERT_TRUE(EraseByCommand(balloons[2]));
    EXPECT_FALSE(rows[2].isErased());
    ASSERT_EQ(LinksOf(rows[2]).length(), 1);
    EXPECT_EQ(LinksOf(rows[2])[0], other);
    EXPECT_EQ(DetailOf(balloons[3]), L"{3|0|||[名称]=轴|}");
    EXPECT_EQ(RowOf(rows[3]).iDoRev, 3);
    // The time is noted for a balloon erase even when no number changes.
    EXPECT_EQ(SymbolValue(kLastDelDoRevSymbol), L"real");
}

// The balloon of 2 and 4 takes both its rows with it: the table closes both gaps (the
// second on the rows as the first left them) and the rows above are moved and renumbered.
TEST_F(EraseUpkeepTest, ABalloonWithTwoRowsClosesBothGapsAndRenumbersTheRowsAbove) {
    // Indexed by item number, so slots 0, 2 and 4 stay null and are never read.
    AcDbObjectId kept[6], keptRows[6];
    for (int n : {1, 3, 5}) {
        kept[n] = MakeBalloon({0.0, -30.0 * n, 0}, {20.0, -30.0 * n + 10, 0}, L"序号=" + std::to_wstring(n));
        keptRows[n] = MakeRow(kept[n], n, {100.0, 7.0 * (n - 1), 0});
    }
    const AcDbObjectId both = MakeBalloon({0, -200, 0}, {20, -190, 0}, L"序号=2|序号=4");
    const AcDbObjectId two = MakeRow(both, 2, {100, 7, 0}, 0);
    const AcDbObjectId four = MakeRow(both, 4, {100, 21, 0}, 1);
    ASSERT_EQ(DetailOf(both), L"{2|0||||}{4|0||||}");
    ASSERT_EQ(LinksOf(both).length(), 2);

    ASSERT_TRUE(EraseByCommand(both));
    EXPECT_TRUE(two.isErased());
    EXPECT_TRUE(four.isErased());
    // Pairs of new number and new y, indexed by old number, with zeros for unused slots. Row 5
    // stood at y 28 and loses two heights of 7, giving 14, and its number drops by two to 3. Row 3
    // has only one gap below it and becomes 2 at y 7.
    const std::pair<int, double> wanted[6] = {{0, 0}, {1, 0}, {0, 0}, {2, 7}, {0, 0}, {3, 14}};
    for (int n : {1, 3, 5}) {
        EXPECT_EQ(DetailOf(kept[n]), L"{" + std::to_wstring(wanted[n].first) + L"|0||||}") << n;
        const TableRowParam row = RowOf(keptRows[n]);
        EXPECT_EQ(row.iDoRev, wanted[n].first) << n;
        EXPECT_EQ(NumberCell(keptRows[n]), L"{[序号]|" + std::to_wstring(wanted[n].first) + L"|8|1|1}") << n;
        EXPECT_EQ(row.ptBase0, AcGePoint3d(100, wanted[n].second, 0)) << n;
        // The upper right corner is checked as well, since the whole outline of 48 by 7 must move
        // and not just its base point.
        EXPECT_EQ(row.ptBase2, AcGePoint3d(148, wanted[n].second + 7, 0)) << n;
    }

    // A single undo step takes back the erase together with all the moves and renumbering it
    // caused.
    ASSERT_TRUE(Lisp(L"(command \"_.UNDO\" \"1\")"));
    EXPECT_FALSE(four.isErased());
    for (int n : {1, 3, 5}) {
        EXPECT_EQ(RowOf(keptRows[n]).iDoRev, n);
        EXPECT_EQ(RowOf(keptRows[n]).ptBase0, AcGePoint3d(100, 7.0 * (n - 1), 0));
    }
}

// Order matters when one balloon carries several numbers. Closing 5 first turns 6 into 5, then
// closing 3 turns 4 into 3 and 5 into 4, giving 1, 2, 3, 4. Closing 3 first would turn 6 into 5,
// and closing 5 would then find nothing above it, leaving 1, 2, 3, 5.
TEST_F(EraseUpkeepTest, NumbersCloseUpFromTheLargestDown) {
    // Balloons of 1, 2, 4 and 6 without rows, and the erased balloon carrying 3 and 5.
    const AcDbObjectId kept[4] = {MakeBalloon({0, 0, 0}, {20, 10, 0}, L"序号=1"),
                                  MakeBalloon({0, 30, 0}, {20, 40, 0}, L"序号=2"),
                                  MakeBalloon({0, 60, 0}, {20, 70, 0}, L"序号=4"),
                                  MakeBalloon({0, 90, 0}, {20, 100, 0}, L"序号=6")};
    const AcDbObjectId erased = MakeBalloon({0, 120, 0}, {20, 130, 0}, L"序号=3|序号=5");
    ASSERT_EQ(DetailOf(erased), L"{3|0||||}{5|0||||}");
    ASSERT_TRUE(Erase(erased));
    EXPECT_EQ(DetailOf(kept[0]), L"{1|0||||}");
    EXPECT_EQ(DetailOf(kept[1]), L"{2|0||||}");
    EXPECT_EQ(DetailOf(kept[2]), L"{3|0||||}");
    EXPECT_EQ(DetailOf(kept[3]), L"{4|0||||}");
}

TEST_F(EraseUpkeepTest, ItemsWithoutANumberTakeNoPartInRenumbering) {
    const AcDbObjectId one = MakeBalloon({0, 0, 0}, {20, 10, 0}, L"序号=1");
    const AcDbObjectId two = MakeBalloon({0, 30, 0}, {20, 40, 0}, L"序号=2");
    const AcDbObjectId odd = MakeBalloon({0, 60, 0}, {20, 70, 0}, L"序号=1");
    // A letter before the digit, an empty number and a leading space: none counts as a number.
    // Were the last read as 1, balloon 2 would drop to 1.
    SetDetail(odd, L"{A1|0||||}{|0||||}{ 1|0||||}");
    ASSERT_TRUE(Erase(odd));
    EXPECT_EQ(DetailOf(one), L"{1|0||||}");
    EXPECT_EQ(DetailOf(two), L"{2|0||||}");
    EXPECT_EQ(SymbolValue(kLastDelDoRevSymbol), L"real");
}

TEST_F(EraseUpkeepTest, RowErasureSparesStyleFiveAndShortEntries) {
    const AcDbObjectId styled = MakeBalloon({0, 0, 0}, {20, 10, 0}, L"序号=1|名称=轴");
    const AcDbObjectId shortEntry = MakeBalloon({0, 30, 0}, {20, 40, 0}, L"序号=1|名称=轴");
    const AcDbObjectId row = MakeRow(styled, 1, {100, 0, 0});
    // Style 5 is set after the row is made, so the link exists and only the style can spare this
    // balloon.
    EditDoRev(styled, [](DoRevParam& p) { p.iDoRevStyle = 5; });
    // The entry for 1 has four fields where a full one has six, so it is left alone. The full
    // entry for 7 shows that an item with another number is not blanked in its place.
    SetDetail(shortEntry, L"{1|0||[名称]=轴}{7|0|||[名称]=轴|}");
    {
        Opened r(row, AcDb::kForWrite);
        AcDbObjectIdArray links = r->GetTableRowLinkIds();
        links.append(shortEntry);
        r->SetTableRowLinkIds(links);
    }
    // Read after the style change, so the comparison covers only what the row erase does.
    const std::wstring before = DetailOf(styled);
    ASSERT_TRUE(Erase(row));
    EXPECT_EQ(DetailOf(styled), before);
    EXPECT_EQ(DetailOf(shortEntry), L"{1|0||[名称]=轴}{7|0|||[名称]=轴|}");
}

TEST_F(EraseUpkeepTest, WithSeveralFramesOnlyTheFrameOfTheErasedEntityCounts) {
    addFrame({0, 0, 0});
    addFrame({300, 0, 0});
    // Frame one: balloons 1 and 2 with rows; frame two: balloon 2 with its row.
    const AcDbObjectId one = MakeBalloon({10, 200, 0}, {30, 210, 0}, L"序号=1");
    const AcDbObjectId two = MakeBalloon({10, 230, 0}, {30, 240, 0}, L"序号=2");
    const AcDbObjectId rowOne = MakeRow(one, 1, {100, 10, 0});
    const AcDbObjectId rowTwo = MakeRow(two, 2, {100, 17, 0});
    const AcDbObjectId farTwo = MakeBalloon({310, 200, 0}, {330, 210, 0}, L"序号=2");
    const AcDbObjectId farRow = MakeRow(farTwo, 2, {400, 17, 0});
    // It carries number 1, so if it counted for the first frame, balloon 2 would become 1.
    const AcDbObjectId outside = MakeBalloon({-100, -100, 0}, {-80, -90, 0}, L"序号=1");

    ASSERT_TRUE(Erase(outside));
    EXPECT_EQ(DetailOf(two), L"{2|0||||}") << "a balloon outside every frame renumbers nothing";

    ASSERT_TRUE(Erase(one));
    EXPECT_TRUE(rowOne.isErased());
    // Number 2 exists in both frames, and only the one sharing the erased balloon's frame closes
    // up.
    EXPECT_EQ(DetailOf(two), L"{1|0||||}");
    EXPECT_EQ(RowOf(rowTwo).iDoRev, 1);
    EXPECT_EQ(RowOf(rowTwo).ptBase0, AcGePoint3d(100, 10, 0)) << "its table closes up";
    EXPECT_EQ(DetailOf(farTwo), L"{2|0||||}") << "the other frame keeps its numbers";
    EXPECT_EQ(RowOf(farRow).iDoRev, 2);
    EXPECT_EQ(RowOf(farRow).ptBase0, AcGePoint3d(400, 17, 0)) << "and its table";

    // A row outside every frame is in no frame's table: erasing it moves no other row (it
    // once restacked the rows of every frame into one column).
    const AcDbObjectId three = MakeBalloon({10, 260, 0}, {30, 270, 0}, L"序号=3");
    // Starts at y 40 although the row below ends at 17, so any restacking would show as a move.
    const AcDbObjectId rowThree = MakeRow(three, 3, {100, 40, 0});
    const AcDbObjectId loose = MakeBalloon({-100, -100, 0}, {-80, -90, 0}, L"序号=7");
    const AcDbObjectId looseRow = MakeRow(loose, 7, {-50, -50, 0});
    ASSERT_TRUE(Erase(looseRow));
    EXPECT_EQ(RowOf(rowTwo).ptBase0, AcGePoint3d(100, 10, 0));
    EXPECT_EQ(RowOf(rowThree).ptBase0, AcGePoint3d(100, 40, 0));
    EXPECT_EQ(RowOf(farRow).ptBase0, AcGePoint3d(400, 17, 0));
}

TEST_F(EraseUpkeepTest, ARestoreOutsideUndoRunsNoUpkeep) {
    MakeThreeLinked();
    {
        Opened row(rows[2], AcDb::kForWrite);
        AcDbObjectIdArray none;
        // Unlinking first keeps the erase from blanking balloon 2, so its detail can show whether
        // the restore touches it.
        row->SetTableRowLinkIds(none);
        ASSERT_EQ(row->erase(), Acad::eOk);
    }
    // Clears the switch, so that the restore finds no upkeep cannot be put down to a skip.
    ASSERT_TRUE(Lisp(L"(setq ZRV_NO_UPDATE_TABLEROW nil)"));
    AcDbEntity* restored = nullptr;
    // The last argument lets an erased object be opened, which the restore needs.
    ASSERT_EQ(acdbOpenObject(restored, rows[2], AcDb::kForWrite, true), Acad::eOk);
    ASSERT_EQ(restored->erase(false), Acad::eOk);
    restored->close();
    EXPECT_FALSE(rows[2].isErased());
    EXPECT_EQ(RowOf(rows[3]).ptBase0, AcGePoint3d(100, 7, 0)) << "the restore moves nothing back";
    EXPECT_EQ(DetailOf(balloons[2]), L"{2|0|||[名称]=轴|}") << "unlinked before the erase";
}

TEST_F(EraseUpkeepTest, ACopiedBalloonJoinsItsRowAndItsErasureLeavesTheOriginal) {
    MakeThreeLinked();
    ASSERT_TRUE(Lisp(L"(command \"_.COPY\" (handent \"" + HandleOf(balloons[2]) + L"\") \"\" \"0,0\" \"50,0\")"));
    const AcDbObjectId copy = LastId();
    ASSERT_NE(copy, balloons[2]);
    AcDbObjectIdArray links = LinksOf(rows[2]);
    // The copy is appended to the row's links after the original, so the row now has two balloons
    // to lose before it goes.
    ASSERT_EQ(links.length(), 2);
    EXPECT_EQ(links[0], balloons[2]);
    EXPECT_EQ(links[1], copy);
    ASSERT_TRUE(Lisp(L"(command \"_.LIST\" (handent \"" + HandleOf(rows[2]) + L"\") \"\")"));
    const std::wstring listed = transcript();
    EXPECT_NE(listed.find(L"Handle[0] = " + HandleOf(balloons[2])), std::wstring::npos) << listed;
    EXPECT_NE(listed.find(L"Handle[1] = " + HandleOf(copy)), std::wstring::npos) << listed;

    // Only the copy's link is dropped. The row survives through the original, so number 2 is still
    // in use.
    ASSERT_TRUE(EraseByCommand(copy));
    links = LinksOf(rows[2]);
    ASSERT_EQ(links.length(), 1);
    EXPECT_EQ(links[0], balloons[2]);
    EXPECT_EQ(DetailOf(balloons[3]), L"{3|0|||[名称]=轴|}") << "nothing renumbered";
    EXPECT_EQ(RowOf(rows[3]).iDoRev, 3);
    EXPECT_EQ(SymbolValue(kLastDelDoRevSymbol), L"real");
}

TEST_F(EraseUpkeepTest, LinksToErasedMissingOrOpenEntitiesArePassedOver) {
    MakeThreeLinked();
    const AcDbObjectId line = addLine({0, 0, 0}, {10, 0, 0});
    // The id stays non-null after the erase, so it has to be passed over by failing to open, not
    // by a null test.
    ASSERT_TRUE(Erase(rows[1]));
    const AcDbObjectId gone = rows[1];
    {
        // Balloon 2 also points at an erased row, a line and a null id.
        Opened b(balloons[2], AcDb::kForWrite);
        AcDbObjectIdArray links = b->GetDoRevLinkIds();
        links.append(gone);
        links.append(line);
        links.append(AcDbObjectId::kNull);
        b->SetDoRevLinkIds(links);
    }
    {
        // Row 2 is open for read elsewhere while its balloon goes: it is not touched.
        Opened held(rows[2]);
        // The read hold blocks the upkeep from changing row 2, which therefore stays and keeps its
        // link to the erased balloon.
        ASSERT_TRUE(EraseByCommand(balloons[2]));
    }
    EXPECT_FALSE(rows[2].isErased());
    ASSERT_EQ(LinksOf(rows[2]).length(), 1);
    // A row that could not be opened does not count as surviving, so 3 still becomes 2.
    EXPECT_EQ(DetailOf(balloons[3]), L"{2|0|||[名称]=轴|}") << "no row survived: numbers close up";

    // A row whose balloon is open elsewhere, or whose links name a line, still goes.
    {
        Opened b(rows[3], AcDb::kForWrite);
        AcDbObjectIdArray links = b->GetTableRowLinkIds();
        links.append(line);
        b->SetTableRowLinkIds(links);
    }
    {
        // Holding the balloon blocks only the blanking of its detail; the row's own erase goes
        // through.
        Opened held(balloons[3]);
        ASSERT_TRUE(EraseByCommand(rows[3]));
    }
    EXPECT_TRUE(rows[3].isErased());
    EXPECT_EQ(DetailOf(balloons[3]), L"{2|0|||[名称]=轴|}") << "open elsewhere: its detail stays";
}

}  // namespace
