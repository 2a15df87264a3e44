// The annotation index told by its writers what they changed answers as one that reads
// every balloon and row afresh: over random renumberings, row moves, erases, undos and
// writes it is not told of, some of them right after a told write.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "annocore/entity/annotation_index.h"
#include "annocore/entity/balloon_row_test_fixture.h"
#include "annocore/entity/row_restacking.h"
#include "annocore/frame/block_walk.h"
#include "annocore/frame/cache_verification.h"
#include "db/undo/undo_controller.h"

namespace {

using dimtest::Opened;

// Drives the index and a plain walk of model space over the same drawing and demands equal lists
// of described facts. Indexed asks the index, ReadAfresh goes round it by opening each entity, and
// both list in stored order, so the vectors compare element by element. The first test changes the
// drawing at random and compares after each step that was carried out. The second misinforms the
// index on purpose in verify mode and expects the process to die at the next question.
class AnnotationIndexTest : public dimtest::BalloonRowTest {
protected:
    // Every balloon and row of model space not erased, in stored order: as the index holds
    // them, and as reading each afresh gives them.
    static std::vector<std::wstring> Indexed() {
        std::vector<std::wstring> out;
        EachIndexedAnnotation([&](const AnnotationFacts& f) { out.push_back(DescribeAnnotationFacts(f)); },
                              [&](CZRVDimEntity* e) {
                                  // An entity the index has not read yet comes here opened, and
                                  // its facts are read on the spot, so it keeps its place in the
                                  // list and the comparison still covers it.
                                  AnnotationFacts f;
                                  if (ReadAnnotationFacts(e, f)) out.push_back(DescribeAnnotationFacts(f));
                              });
        return out;
    }
    static std::vector<std::wstring> ReadAfresh() {
        std::vector<std::wstring> out;
        AcDbObjectId space;
        if (GetModelSpaceId(space) != Acad::eOk) return out;
        AcDbObjectIdArray ids;
        GetBlockEntityIds(space, ids);
        for (const AcDbObjectId& id : ids) {
            AcDbEntity* e = nullptr;
            // An erased entity does not open for a plain read, so skipping failures leaves the
            // ones not erased, which is the set the index reports.
            if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
            AnnotationFacts f;
            if (ReadAnnotationFacts(e, f)) out.push_back(DescribeAnnotationFacts(f));
            e->close();
        }
        return out;
    }
    // Goes through the command rather than erasing the object directly, so that what follows an
    // erase by command takes part. The result is added to undoable, so a failed call counts as no
    // step.
    static bool EraseByCommand(AcDbObjectId id) {
        return Lisp(L"(command \"_.ERASE\" (handent \"" + HandleOf(id) + L"\") \"\")");
    }
};

TEST_F(AnnotationIndexTest, ToldIndexAnswersAsOneReadAfresh) {
    // The fixed seed gives the same run of random numbers each time, so a failing step number can
    // be reached again.
    std::mt19937 random(70);
    std::vector<AcDbObjectId> balloons, rows;
    auto add = [&] {
        // The count includes erased balloons, because their ids stay in the vector. The third one
        // gets number 3, stands at x = 90 and has its row at y = 14.
        const int n = static_cast<int>(balloons.size()) + 1;
        balloons.push_back(MakeBalloon({30.0 * n, 0, 0}, {30.0 * n + 10, 10, 0}, L"序号=" + std::to_wstring(n) + L"|名称=轴"));
        rows.push_back(MakeRow(balloons.back(), n, {-300.0, 7.0 * (n - 1), 0}));
    };
    for (int i = 0; i < 12; ++i) add();
    // This first question makes the index read the drawing, so the steps below test how it keeps
    // up with changes and not its first reading.
    ASSERT_EQ(Indexed(), ReadAfresh());
    AcDbUndoController& undo = acdbHostApplicationServices()->workingDatabase()->undoController();
    // Picks among the ids not erased now and gives a null id when none is left, which the branches
    // test for. Erased ids are kept in the vectors since an undo can bring them back.
    auto some = [&](const std::vector<AcDbObjectId>& ids) {
        std::vector<AcDbObjectId> live;
        for (AcDbObjectId id : ids)
            if (!id.isErased()) live.push_back(id);
        return live.empty() ? AcDbObjectId() : live[random() % live.size()];
    };
    // Steps recorded since the set-up that an undo may take back. Undo is tried only above zero,
    // and the count is clamped there because an undo of 2 may come when 1 is left.
    int undoable = 0;
    for (int step = 0; step < 160; ++step) {
        const int action = static_cast<int>(random() % 9);
        const AcDbObjectId balloon = some(balloons), row = some(rows);
        std::wstring what;
        if (action == 0 && !balloon.isNull()) {
            what = L"erase a balloon (its row erased, the numbers above closed up)";
            undoable += EraseByCommand(balloon);
        } else if (action == 1 && !row.isNull()) {
            what = L"erase a row (the table closed up)";
            undoable += EraseByCommand(row);
        } else if (action == 2 || action == 3) {
            what = L"numbers above a start shifted, then one balloon's class changed by a writer not telling";
            // Both writes lie in one undo step. No question is asked between them, so the untold
            // class change reaches the index together with the told shift.
            undo.beginStep();
            const int start = static_cast<int>(random() % 6);
            ShiftDoRevNumbers(AcGePoint3d(), L"<标准>", start, action == 2 ? 1 : -1, AcDbObjectIdArray());
            if (!balloon.isNull() && random() % 2)
                EditDoRev(balloon, [](DoRevParam& p) { p.sClassName = p.sClassName == L"B" ? L"<标准>" : L"B"; });
            undo.endStep();
            ++undoable;
        } else if (action == 4 && !row.isNull()) {
            what = L"a row moved by a writer not telling, its column restacked, the table laid out, a row "
                   L"renumbered by a writer not telling, now and then the table laid out again";
            undo.beginStep();
            {
                // The inner block closes the row again before the restacking below needs to open
                // it.
                Opened r(row, AcDb::kForWrite);
                if (r) r->SetTableRowPoints({-300.0, 7.0 * (random() % 20), 0});
            }
            ShiftTableRows({-300.0, 0, 0}, {-300.0, -7.0, 0}, 0);
            // The table laid out again (its rows told of), one row renumbered by a writer not
            // telling, and now and then laid out again: no question between.
            AcDbObjectIdArray live;
            for (AcDbObjectId id : rows)
                if (!id.isErased()) live.append(id);
            auto layOut = [&](double bottom) {
                AcGePoint3dArray bottoms, tops;
                bottoms.append({-252.0, bottom, 0});
                tops.append({-252.0, bottom + 1000.0, 0});
                CloseTableRowGap(live, bottoms, tops);
            };
            layOut(-7.0 * (random() % 3));
            const int number = static_cast<int>(random() % 30);
            EditTableRow(some(rows), [&](TableRowParam& p) { p.iDoRev = number; });
            // The extra 3.5 gives a bottom of -3.5, -10.5 or -17.5, never one of the 0, -7 or -14
            // used before, so the second layout has a different place to put the rows.
            if (random() % 2) layOut(-7.0 * (random() % 3) - 3.5);
            undo.endStep();
            ++undoable;
        } else if (action == 5 && !balloon.isNull()) {
            what = L"a balloon's detail written by a writer not telling";
            undo.beginStep();
            // The second text has two entries, 2 and 9, so a balloon with several numbers is
            // covered too.
            SetDetail(balloon, random() % 2 ? L"{7|0|||[名称]=轴|}" : L"{2|0|||[名称]=轴|}{9|0||||}");
            undo.endStep();
            ++undoable;
        } else if (action == 6 && undoable > 0) {
            what = L"undo";
            const int back = 1 + static_cast<int>(random() % 2);
            Lisp(L"(command \"_.UNDO\" \"" + std::to_wstring(back) + L"\")");
            undoable = std::max(0, undoable - back);
        } else if (action == 7 && balloons.size() < 24) {
            what = L"a balloon added with its row";
            undo.beginStep();
            add();
            undo.endStep();
            ++undoable;
        } else if (action == 8 && !row.isNull()) {
            what = L"a row renumbered, then asked while a balloon is open for write";
            undo.beginStep();
            UpdateTableRowNumber(row, static_cast<int>(random() % 30));
            undo.endStep();
            ++undoable;
            if (!balloon.isNull()) {
                // The question is asked while the balloon is held for write and its answer is
                // dropped. The detail is written only afterwards, so the index must still notice a
                // change made after it looked.
                Opened held(balloon, AcDb::kForWrite);
                Indexed();
                if (held) held->SetDoRevDetail(L"{5|0||||}", 1);
            }
        } else {
            // An action whose condition fails changes nothing, so the comparison is skipped.
            continue;
        }
        // Narrowing the text character by character works because the descriptions hold ASCII
        // only; keep new ones so.
        ASSERT_EQ(Indexed(), ReadAfresh()) << "step " << step << ": " << std::string(what.begin(), what.end());
    }
}

// In the verify mode a writer's telling that leaves the facts stale (numbers changed, told
// as not changed) stops the program at the next question, naming both readings.
TEST_F(AnnotationIndexTest, VerifyModeStopsAtFactsLeftStale) {
    const AcDbObjectId balloon = MakeBalloon({30, 0, 0}, {40, 10, 0}, L"序号=1|名称=轴");
    ASSERT_EQ(Indexed(), ReadAfresh());
    const char* mode = std::getenv("SUITE_VERIFY_CACHES");
    // Copied into a string, since the pointer from getenv may not survive the setenv below.
    const std::string before = mode ? mode : "";
    setenv("SUITE_VERIFY_CACHES", "1", 1);
    RereadCachesVerified();
    // The statement runs in a child process, so neither the write nor the stop reaches this one.
    // The stamp is taken before the write, as the index expects, and only the false flag is wrong:
    // the index keeps number 1 where the balloon now has 5.
    EXPECT_DEATH(
        {
            uint64_t stamp = 0;
            {
                Opened b(balloon, AcDb::kForWrite);
                stamp = b->hostStateStamp();
                b->SetDoRevDetail(L"{5|0||||}", 1);
            }
            TellAnnotationIndex(balloon, stamp, false);
            Indexed();
        },
        "SUITE_VERIFY_CACHES: the annotation index answered entity [0-9A-F]+: balloon .* numbers 1 .* where a full "
        "walk gives entity [0-9A-F]+: balloon .* numbers 5 ");
    if (mode) setenv("SUITE_VERIFY_CACHES", before.c_str(), 1);
    else unsetenv("SUITE_VERIFY_CACHES");
    // Must follow the restoring of the variable, otherwise later tests would run with the mode set
    // here.
    RereadCachesVerified();
}

}  // namespace
