// Balloon placement with a scripted balloon dialog: the item texts of each form, a run of
// three balloons whose rows start at a table corner asked once and follow in number
// order, an inserted number that moves the later balloons and rows up, the typed-number
// run that repeats numbers, and the cancelled or missing steps that end a run.
#include "partlist/balloons/balloon_number_placement.h"
#include "partlist/balloons/balloon_placement_commands.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ads/input_queue.h"
#include "ads/lisp_function_table.h"
#include "annocore/frame/drawing_databases.h"
#include "draftlib/profile_settings.h"
#include "ed/transcript.h"
#include "mfc/win_styles.h"
#include "win/code_pages.h"
#include "partlist/balloons/balloon_placement_core.h"
#include "partlist/balloons/rows_with_new_balloons.h"
#include "partlist/dialogs/dialog_seams.h"
#include "partlist/model/model_test_fixture.h"

namespace {

// Expected values are narrow literals, so wide text is turned into UTF-8 before it is compared.
// The Chinese ones match only while the test source is compiled with UTF-8 literals.
std::string U(const CString& text) { return winWideToUtf8(text.GetString()); }

// Counts matches that do not overlap, since the search resumes behind the last hit. `part` must
// not be empty: an empty text is found again at the same place and the loop would not advance.
size_t Count(const std::wstring& text, const std::wstring& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// Number 7 goes through every case, so a difference between two items comes from the variant, the
// settings, the flag or the detail. The class name changes the form under RB only where the class
// is the bought or the borrowed one: the prefixed RB case reads like the dialog's.
TEST(BalloonItemTexts, EachVariantAndStyleWritesItsForm) {
    BalloonSettings plain;
    BalloonSettings prefixed;
    prefixed.prefixSuffix = 1;
    prefixed.prefix = L"A";
    prefixed.suffix = L"B";
    BalloonSettings hidden;
    hidden.showNumbers = 0;
    BalloonSettings standard;
    standard.style = 5;
    BalloonSettings bought = standard;
    bought.className = L"外购件";
    BalloonSettings boughtHidden = bought;
    boughtHidden.showNumbers = 0;
    BalloonSettings borrowed;
    borrowed.className = L"借用件";
    // The expected strings are exact to the blank: the bought-part form with a shown number has a
    // space after [规格], the hidden one has none.
    const struct {
        PlacementVariant variant;
        // A reference, so the settings objects above must live as long as the table.
        const BalloonSettings& values;
        int flag;
        const wchar_t* detail;
        const wchar_t* item;
    } cases[] = {
        {PlacementVariant::Dialog, plain, 0, L"", L"{7|0||||}"},
        {PlacementVariant::Dialog, prefixed, 0, L"", L"{7|0|A|B||}"},
        {PlacementVariant::Dialog, hidden, 0, L"", L"{-7|0||||}"},
        {PlacementVariant::Dialog, standard, 1, L"[名称]=螺母", L"{7|1|=[数量]-[名称]|=[代号]|[名称]=螺母|}"},
        {PlacementVariant::ByNumber, standard, 1, L"", L"{7|1|=[数量]-[名称]|=[代号]||}"},
        {PlacementVariant::RB, bought, 1, L"", L"{7|1|=[规格] |=[型号]||}"},
        {PlacementVariant::RB, boughtHidden, 1, L"", L"{-7|1|=[规格]|=[型号]||}"},
        {PlacementVariant::RB, standard, 1, L"", L"{7|1|=[名称] ([数量])|=[代号]||}"},
        {PlacementVariant::RB, borrowed, 0, L"", L"{7|0|=[编号]|=[借用产品代号]||}"},
        {PlacementVariant::RB, prefixed, 0, L"", L"{7|0|A|B||}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(U(ComposeBalloonItem(c.variant, c.values, 7, c.flag, c.detail)), U(c.item));

    // Two of the four values are filled, so exactly one @@ stands between them, with none at
    // either end for the empty ones.
    StandardPartValues part;
    part.name = L"螺母M10";
    part.quantity = L"4";
    EXPECT_EQ(StandardPartDetail(part), CString(L"[名称]=螺母M10@@[数量]=4"));
    EXPECT_EQ(StandardPartDetail(StandardPartValues()), CString());
}

// The place is the index of the first display order not below the number. Among 1, 2, 3, 5, 9 the
// missing 4 gets index 3, the same as the existing 5. A number past the last order gives -1, and
// so does 0, although every order is greater than it; an empty list has no place either.
TEST(BalloonRowPlace, NumbersFindTheirPlaceAmongTheDisplayOrders) {
    CUIntArray orders;
    for (unsigned order : {1u, 2u, 3u, 5u, 9u}) orders.Add(order);
    const struct {
        int first, place;
    } cases[] = {{1, 0}, {2, 1}, {4, 3}, {5, 3}, {9, 4}, {10, -1}, {0, -1}};
    for (const auto& c : cases) EXPECT_EQ(RowPlaceForNumber(orders, c.first), c.place) << c.first;
    EXPECT_EQ(RowPlaceForNumber(CUIntArray(), 1), -1);
}

// The commands run from the module's code linked into the test (the seams are this
// program's), not through the loaded module's LISP functions.
class BalloonPlacementRunTest : public ModelTest {
protected:
    // The scripted dialogs go first, because one of them holds a reference to a local variable of
    // its test and must not be called once that test is over.
    void TearDown() override {
        ResetSeams();
        ModelTest::TearDown();
    }
    // The balloon dialog answers OK with these values.
    static void scriptBalloonDialog(int start, int nextFree, int createTable = 1) {
        // Captured by value, since the dialog is called long after this function has returned.
        Seams().balloonDialog = [=](BalloonDialogRun& run) {
            run.values.className = run.values.tableName = L"<标准>";
            // A start number below the next free one stands for a number already in use: start 2
            // with next free 4 inserts among balloons 1 to 3, while equal values simply continue
            // the numbering.
            run.values.startNumber = start;
            run.values.nextFreeNumber = nextFree;
            run.values.createTable = createTable;
            run.values.showNumbers = 1;
            // The list index is one less than the count, so 0 means one item per balloon.
            run.itemsLessOne = 0;
            return IDOK;
        };
    }
    // The balloons in the order they were made.
    static AcDbObjectIdArray balloons() {
        AcDbObjectIdArray ids = selectAll(acutBuildList(1, L"_ZRV_REG_DOREV", 0));
        // Handles grow as objects are created, so sorting by them gives the order of making
        // whatever order the selection returns. The tests index into this list and depend on it.
        std::sort(ids.begin(), ids.end(), [](AcDbObjectId a, AcDbObjectId b) { return a.handle() < b.handle(); });
        return ids;
    }
    // Left unsorted, so a test must look a row up by its number and not by its index.
    static AcDbObjectIdArray rows() { return selectAll(acutBuildList(1, L"_ZRV_REG_TABLEROW", 0)); }
    // The row of that number.
    static TableRowParam rowNumbered(int number) {
        // Gives the first row with the number. Without one the result is a default-made parameter
        // set, so a missing row shows up as a failed comparison in the test.
        const AcDbObjectIdArray all = rows();
        for (int i = 0; i < all.length(); ++i)
            if (rowBlock(all[i]).iDoRev == number) return rowBlock(all[i]);
        return TableRowParam();
    }
    // The texts follow the order of making, not the numbers, so an inserted balloon stands last
    // here whatever number it got.
    static CString detailsInOrder() {
        CString all;
        const AcDbObjectIdArray ids = balloons();
        for (int i = 0; i < ids.length(); ++i) all += balloonBlock(ids[i]).sDoRevDetail;
        return all;
    }
};

// The second half inserts into the drawing the first half leaves behind, so both belong to one
// test and the row height measured first serves for both.
TEST_F(BalloonPlacementRunTest, ThreeBalloonsGetTheirRowsAtOneCornerInNumberOrder) {
    scriptBalloonDialog(1, 1);
    // Two points place balloon 1, the third point (300, 0) is the table corner, then two points
    // follow for each of balloons 2 and 3, and Enter ends the run. A second question for the
    // corner would take a balloon's point and shift all that follows.
    answer({InputEntry::makePoint(0, 0), InputEntry::makePoint(20, 20), InputEntry::makePoint(300, 0),
            InputEntry::makePoint(10, 0), InputEntry::makePoint(30, 30), InputEntry::makePoint(20, 0),
            InputEntry::makePoint(40, 40), InputEntry::makeEnter()});
    // Throws away what was said before, so that the count below covers this command alone.
    currentTranscript().takeNew();
    ZrvVHXH();
    const std::wstring said = currentTranscript().takeNew();
    EXPECT_EQ(Count(said, L"请点取序号明细表的右下角插入点"), 1u) << winWideToUtf8(said);
    EXPECT_EQ(U(detailsInOrder()), "{1|0||||}{2|0||||}{3|0||||}");
    ASSERT_EQ(rows().length(), 3);
    const TableRowParam first = rowNumbered(1), second = rowNumbered(2), third = rowNumbered(3);
    const double height = first.dRowHeight;
    EXPECT_NEAR(first.ptBase1.x, 300, 1e-9) << "the corner is the table's lower-right corner";
    // Row 1 stands on the picked corner at y = 0, row 2 one row height above it and row 3 two
    // heights above.
    EXPECT_NEAR(first.ptBase0.y, 0, 1e-9);
    EXPECT_NEAR(second.ptBase0.y, height, 1e-9);
    EXPECT_NEAR(third.ptBase0.y, 2 * height, 1e-9);
    EXPECT_EQ(third.iShow, 3);
    for (const TableRowParam& row : {second, third}) EXPECT_EQ(U(row.sFlag), "00") << "ordered rows grow upward";
    resbuf* flag = nullptr;
    // The switch may be unset, nil or 0 once the run is over; a 1 left behind would fail here.
    lispEvaluate(L"ZRV_NO_UPDATE_DOREV", &flag);
    EXPECT_TRUE(flag == nullptr || flag->restype == RTNIL || flag->resval.rint == 0);
    acutRelRb(flag);

    // Inserting number 2: the later balloons and rows move up by one, the new row takes
    // the place of the old second row, which moves one row up.
    scriptBalloonDialog(2, 4);
    // No corner point is queued, because the table already stands and the new row takes its place
    // from the rows in it.
    answer({InputEntry::makePoint(50, 0), InputEntry::makePoint(70, 20), InputEntry::makeEnter()});
    ZrvVHCRXH();
    // Old numbers 2 and 3 have become 3 and 4, and the new 2 comes last because it was made last.
    EXPECT_EQ(U(detailsInOrder()), "{1|0||||}{3|0||||}{4|0||||}{2|0||||}");
    ASSERT_EQ(rows().length(), 4);
    EXPECT_NEAR(rowNumbered(2).ptBase0.y, height, 1e-9);
    EXPECT_EQ(rowNumbered(2).iShow, 2);
    EXPECT_NEAR(rowNumbered(3).ptBase0.y, 2 * height, 1e-9);
    EXPECT_NEAR(rowNumbered(4).ptBase0.y, 3 * height, 1e-9);
    EXPECT_EQ(rowNumbered(4).iShow, 4);
}

// The parts share one drawing and their order matters: the balloon that stays behind in the second
// part is the existing number 1 that the third part collides with.
TEST_F(BalloonPlacementRunTest, RunsThatEndEarlyChangeNothingMore) {
    // Dialog cancelled: nothing placed.
    currentInputQueue().push(InputEntry::makeDialogAction(L"click", L"IDCANCEL"));
    ZrvVHXH();
    EXPECT_EQ(balloons().length(), 0);
    // The empty queue shows that the dialog really took the cancel click and did not end for some
    // other reason.
    EXPECT_EQ(currentInputQueue().size(), 0u);
    // Esc at the table corner: the balloon stays without rows and the run ends.
    scriptBalloonDialog(1, 1);
    // The point after the cancel is there to be left over: a run that went on to another balloon
    // would consume it.
    answer({InputEntry::makePoint(0, 0), InputEntry::makePoint(20, 20), InputEntry::makeCancel(),
            InputEntry::makePoint(5, 5)});
    ZrvVHXH();
    EXPECT_EQ(balloons().length(), 1);
    EXPECT_EQ(rows().length(), 0);
    EXPECT_EQ(currentInputQueue().size(), 1u) << "no second balloon was asked for";
    // The leftover point has to go, or the next command would read it as its first answer.
    currentInputQueue().clear();
    // An existing number in mode 0 with the insert-option dialog closed: the new balloon
    // goes again, with the upkeep off, and nothing is renumbered.
    scriptBalloonDialog(1, 2, 0);
    // Start 1 with next free 2 meets the balloon already there. The two points place the new
    // balloon first, and only then does the option dialog come up and get closed.
    answer({InputEntry::makePoint(50, 0), InputEntry::makePoint(70, 20),
            InputEntry::makeDialogAction(L"click", L"IDCANCEL")});
    ZrvVHXH();
    EXPECT_EQ(U(detailsInOrder()), "{1|0||||}");
}

TEST_F(BalloonPlacementRunTest, TypedNumbersRepeatExistingOnesOnTheBalloonLayer) {
    // With numbers 1 to 6 taken, the next free one is 7, which is the default the prompt is
    // checked for below.
    for (int n = 1; n <= 6; ++n) makeBalloon(L"序号=" + std::to_wstring(n), {n * 10.0, 0, 0}, {n * 10.0, 30, 0});
    const CString settings = userSettingsFile();
    // This command shows no scripted dialog, so its class and its table and detail switches are
    // set through the user's profile before it starts.
    WriteProfileString(settings, L"DimDoRev", L"ClassName", L"<标准>");
    WriteProfileInt(settings, L"DimDoRev", L"CreateTable", 0);
    WriteProfileInt(settings, L"DimDoRev", L"CreateDetail", 0);
    // One typed 3 serves two balloons: the first gets 3 and the second goes on with 4, both
    // already in use.
    answer({InputEntry::makeNumber(3), InputEntry::makePoint(0, 50), InputEntry::makePoint(20, 70),
            InputEntry::makePoint(0, 80), InputEntry::makePoint(20, 100), InputEntry::makeEnter()});
    currentTranscript().takeNew();
    ZrvVHXH1();
    const std::wstring said = currentTranscript().takeNew();
    EXPECT_NE(said.find(L"当前序号分类:<标准>,输入序号[设置序号(S)]<7>:"), std::wstring::npos) << winWideToUtf8(said);
    const AcDbObjectIdArray all = balloons();
    ASSERT_EQ(all.length(), 8);
    // Indices 0 to 5 are the balloons made beforehand, so 6 and 7 are the two that the command
    // placed.
    EXPECT_EQ(U(balloonBlock(all[6]).sDoRevDetail), "{3|0||||}");
    EXPECT_EQ(U(balloonBlock(all[7]).sDoRevDetail), "{4|0||||}");
    EXPECT_EQ(U(balloonBlock(all[2]).sDoRevDetail.Left(3)), "{3|") << "no balloon was renumbered";
    EXPECT_EQ(U(balloonBlock(all[5]).sDoRevDetail.Left(3)), "{6|");
    resbuf* layer = nullptr;
    // Reads the layer name, group code 8, from the entity itself, found by its handle.
    lispEvaluate(L"(cdr (assoc 8 (entget (handent \"" + std::wstring(GetHandleString(all[6]).GetString()) + L"\"))))",
                 &layer);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(U(layer->resval.rstring), "序号") << "the layer player.dat gives the balloon layer";
    acutRelRb(layer);
}

TEST_F(BalloonPlacementRunTest, ZeroOrNegativeTypedNumbersTakeTheOfferedOneAndAMissingDragEndsTheRun) {
    makeBalloon(L"序号=1", {0, 0, 0}, {0, 30, 0});
    WriteProfileInt(userSettingsFile(), L"DimDoRev", L"CreateTable", 0);
    WriteProfileString(userSettingsFile(), L"DimDoRev", L"ClassName", L"<标准>");
    // With balloon 1 in place, the typed 0 is replaced by the offered 2; that balloon then makes 3
    // the offer for the run with -2.
    for (double typed : {0.0, -2.0}) {
        answer({InputEntry::makeNumber(typed), InputEntry::makePoint(50, 0), InputEntry::makePoint(70, 20),
                InputEntry::makeEnter()});
        ZrvVHXH1();
    }
    EXPECT_EQ(U(detailsInOrder()), "{1|0||||}{2|0||||}{3|0||||}")
        << "each run offers the next free number";

    // Without the drag function: the load error, the balloons so far stay, the upkeep on.
    acedUndef(L"DragXHBZ", 37);  // the annotation module's row of the drag
    // Where the host still has the function, the remaining steps would test nothing, so they are
    // skipped; the checks above have been made by then.
    if (hostHasDefunFunction(L"dragXHBZ")) GTEST_SKIP() << "the drag function cannot be taken away here";
    // Enter accepts the offered number. No points are queued, since the run has to end before it
    // places anything.
    answer({InputEntry::makeEnter()});
    currentTranscript().takeNew();
    // The missing function is reported in the transcript only; the command's result is still
    // RTNORM.
    EXPECT_EQ(ZrvVHXH1(), RTNORM);
    EXPECT_NE(currentTranscript().takeNew().find(L"程序加载错误:函数不存在!\n"), std::wstring::npos);
    EXPECT_EQ(balloons().length(), 3);
}

// Numbers and indices differ by one: made[3] is balloon 4. Its new neighbour gets 4 + 1 = 5, so
// the old 5 to 8 become 6 to 9 while 1 to 4 keep theirs.
TEST_F(BalloonPlacementRunTest, AnInsertedNumberJoinsThePickedBalloonAndMovesTheLaterOnesUp) {
    std::vector<AcDbObjectId> made;
    for (int n = 1; n <= 8; ++n) made.push_back(makeBalloon(L"序号=" + std::to_wstring(n), {n * 20.0, 0, 0}, {n * 20.0, 30, 0}));
    WriteProfileInt(userSettingsFile(), L"DimDoRev", L"CreateTable", 0);
    WriteProfileString(userSettingsFile(), L"DimDoRev", L"ClassName", L"<标准>");
    const AcDbObjectId four = made[3];
    // The pick is the whole input. Balloon 4 starts at x = 4 * 20 = 80, and no points follow
    // because no separate balloon is dragged.
    answer({InputEntry::makePickHandle(GetHandleString(four).GetString(), 80, 0)});
    EXPECT_EQ(ZrvVHCRXH1(), RTNORM);
    EXPECT_EQ(balloons().length(), 8) << "the new balloon went into the picked one";
    const std::string picked = U(balloonBlock(four).sDoRevDetail);
    EXPECT_EQ(picked.substr(0, 3), "{4|");
    // The new item stands directly behind the picked balloon's own one, inside the same detail
    // text.
    EXPECT_NE(picked.find("}{5|0|"), std::string::npos) << picked;
    EXPECT_EQ(U(balloonBlock(made[4]).sDoRevDetail).substr(0, 3), "{6|") << "5 moved up to 6";
    EXPECT_EQ(U(balloonBlock(made[7]).sDoRevDetail).substr(0, 3), "{9|");
    EXPECT_EQ(U(balloonBlock(made[2]).sDoRevDetail).substr(0, 3), "{3|");

    // A balloon with hidden numbers only: nothing happens.
    const AcDbObjectId hidden = makeBalloonWithDetail(L"{-1|0||||}");
    answer({InputEntry::makePickHandle(GetHandleString(hidden).GetString(), 10, 10)});
    EXPECT_EQ(ZrvVHCRXH1(), RTNONE);
    // Eight balloons from the first part and the hidden one just made.
    EXPECT_EQ(balloons().length(), 9);
}

TEST_F(BalloonPlacementRunTest, PlainLeaderBalloonsAndTheBorrowedPartClass) {
    answer({InputEntry::makePoint(0, 0), InputEntry::makePoint(20, 20), InputEntry::makePoint(40, 0),
            InputEntry::makePoint(60, 20), InputEntry::makeEnter()});
    EXPECT_EQ(ZrvVHXHYX(), RTNORM);
    // Both balloons carry the same hidden -1: numbers do not advance in this run.
    EXPECT_EQ(U(detailsInOrder()), "{-1|0||||}{-1|0||||}");

    // The RB dialog with the borrowed-part class: items of that form, style 7.
    Seams().balloonDialog = [](BalloonDialogRun& run) {
        // Checked inside the dialog, since the run's RB flag and class list can be seen only while
        // it is open.
        EXPECT_TRUE(run.rb);
        EXPECT_EQ(U(run.classNames[2]), "借用件");
        run.values.className = L"借用件";
        run.values.tableName = L"<标准>";
        run.values.startNumber = run.values.nextFreeNumber = 1;
        run.values.showNumbers = 1;
        return IDOK;
    };
    answer({InputEntry::makePoint(100, 0), InputEntry::makePoint(120, 20), InputEntry::makeEnter()});
    EXPECT_EQ(ZrvRBXH(), RTNORM);
    const AcDbObjectIdArray all = balloons();
    ASSERT_EQ(all.length(), 3);
    // The script sets no style, so the 7 checked below is the command's own choice for this class.
    const DoRevParam borrowed = balloonBlock(all[2]);
    EXPECT_EQ(U(borrowed.sDoRevDetail), "{1|0|=[编号]|=[借用产品代号]||}");
    EXPECT_EQ(borrowed.iDoRevStyle, 7);
    EXPECT_EQ(U(borrowed.sClassName), "借用件");
}

TEST_F(BalloonPlacementRunTest, OnlyStandardOrBoughtPartBalloonsAreAttachedToAMainBalloon) {
    const AcDbObjectId main = makeBalloon(L"序号=1", {0, 0, 0}, {40, 40, 0});
    const AcDbObjectId part = makeBalloon(L"序号=2", {100, 0, 0}, {120, 20, 0});
    const AcDbObjectId plain = makeBalloon(L"序号=3", {200, 0, 0}, {220, 20, 0});
    CZRVDimEntity* entity = nullptr;
    // The balloon is turned into a standard-part one by hand. It must be closed again before the
    // command runs, as an entity open for writing cannot be opened by anyone else.
    acdbOpenObject(entity, part, AcDb::kForWrite);
    DoRevParam p;
    entity->GetDoRevParam(p);
    p.iDoRevStyle = 5;
    entity->SetDoRevParam(p);
    entity->close();
    auto pick = [](AcDbObjectId id, double x, double y) {
        return InputEntry::makePickHandle(GetHandleString(id).GetString(), x, y);
    };
    // Taken before the command, so that style and position can be compared with the untouched
    // state.
    const DoRevParam plainBefore = balloonBlock(plain);
    // The plain balloon is picked between the main one and the part, so passing over it must not
    // end the picking: the part after it still has to be attached.
    answer({pick(main, 20, 20), pick(plain, 200, 0), pick(part, 100, 0), InputEntry::makeEnter(),
            InputEntry::makeEnter()});
    EXPECT_EQ(ZrvRBCloseDoRev(), RTNORM);
    // Attaching shows as a change of style from 5 to 6.
    EXPECT_EQ(balloonBlock(part).iDoRevStyle, 6) << "attached";
    EXPECT_EQ(balloonBlock(plain).iDoRevStyle, plainBefore.iDoRevStyle) << "style 1 is passed over";
    EXPECT_TRUE(balloonBlock(plain).ptBase0.isEqualTo(plainBefore.ptBase0));
}

TEST_F(BalloonPlacementRunTest, TheStandardPartStyleAsksForPartsAndForTheRowContents) {
    Seams().balloonDialog = [](BalloonDialogRun& run) {
        run.values.className = L"标准件";
        run.values.tableName = L"<标准>";
        run.values.style = 5;
        run.values.startNumber = run.values.nextFreeNumber = 1;
        // Index 1 means two items in each balloon.
        run.itemsLessOne = 1;
        return IDOK;
    };
    // Counts the calls of the row dialog; the script never asks for the fill-in, so a count of 1
    // comes from the style.
    int rowInputs = 0;
    Seams().rowInputDialog = [&](RowInputRun& run) {
        ++rowInputs;
        EXPECT_EQ(run.extraControls, 0) << "no section-steel inputs with style 5";
        EXPECT_EQ(run.passOn, 1);
        return IDCANCEL;
    };
    // The first Enter answers the question for standard parts with an empty selection; the two
    // points then place the balloon.
    answer({InputEntry::makeEnter(), InputEntry::makePoint(0, 0), InputEntry::makePoint(20, 20),
            InputEntry::makeEnter(), InputEntry::makeEnter()});
    currentTranscript().takeNew();
    EXPECT_EQ(ZrvVHXH(), RTNORM);
    EXPECT_NE(currentTranscript().takeNew().find(L"\n请选择标准件:"), std::wstring::npos);
    EXPECT_EQ(rowInputs, 1) << "fill-in is forced on";
    // Both items sit in one balloon and carry flag 1; cancelling the row dialog did not take the
    // balloon away.
    EXPECT_EQ(U(detailsInOrder()), "{1|1|=[数量]-[名称]|=[代号]||}{2|1|=[数量]-[名称]|=[代号]||}")
        << "no part picked: the items per balloon, empty details";
}

// Two frames make the command ask for one. A point in neither gives RTNONE and a cancelled
// question RTCAN, tried on the dialog command and on the typed-number command.
TEST_F(BalloonPlacementRunTest, APointOutsideEveryFrameEndsTheCommandUntouched) {
    addFrame({0, 0, 0});
    addFrame({1000, 0, 0});
    scriptBalloonDialog(1, 1);
    answer({InputEntry::makePoint(5000, 5000)});
    EXPECT_EQ(ZrvVHXH(), RTNONE);
    answer({InputEntry::makeCancel()});
    EXPECT_EQ(ZrvVHXH1(), RTCAN);
    EXPECT_EQ(balloons().length(), 0);
}

}  // namespace
