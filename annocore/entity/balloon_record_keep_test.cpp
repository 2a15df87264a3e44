// A balloon written back through its entity list (the older record writer) is left
// unwritten only when the write would leave it exactly as it is: its filing, its
// derived items, also after the refill a drawing makes. Each case is written for real
// and compared with the prediction.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "annocore/entity/balloon_row_test_fixture.h"
#include "annocore/entity/kind_old_records.h"
#include "annocore/entity/kind_record_fields.h"
#include "db/filers/dwg_tape_filer.h"

namespace {

using dimtest::BalloonRowTest;
using dimtest::Opened;

// Checks the prediction of DoRevRecordWouldKeepBalloon against a real write. Each case places a
// balloon, brings it into a starting state, asks for the prediction, then writes the record and
// compares snapshots taken before the write, after it and after a further refill. A snapshot joins
// the filed values with a text of the block and its items, so a change in either shows.
class BalloonRecordKeepTest : public BalloonRowTest {
protected:
    // What the balloon keeps: its filing, its block and its derived items.
    struct State {
        // The values in the order dwgOutFields files them, each with its type.
        std::vector<TapeValue> filed;
        std::wstring items;
    };
    static State StateOf(AcDbObjectId id) {
        // Opens the balloon for reading, so the test must have closed its own write access before
        // taking a snapshot.
        Opened b(id, AcDb::kForRead);
        DwgTapeFiler tape(AcDb::kFileFiler);
        b->dwgOutFields(&tape);
        const DoRevParam& p = b->DoRevBlock();
        std::wstring items = std::to_wstring(p.iDoRevStyle) + L"/" + std::to_wstring(p.iDoRevNums) + L"/" +
                             std::to_wstring(p.iArray) + L":";
        // Walks the record's field table through member pointers, so a field added there is
        // compared without a change here. An entry without a text, integer or real member must
        // have a point, as that is the last choice.
        for (const ListField<DoRevParam>& f : kDoRevRecordFields) {
            if (f.text) items += (p.*f.text).str();
            else if (f.integer) items += std::to_wstring(p.*f.integer);
            else if (f.real) items += std::to_wstring(p.*f.real);
            else items += std::to_wstring((p.*f.point).x) + L"," + std::to_wstring((p.*f.point).y);
            items += L"|";
        }
        items += std::to_wstring(p.iArrayDirection) + L":";
        // One index serves all four arrays, which must therefore be equally long.
        for (INT_PTR i = 0; i < p.saHeadText.GetSize(); ++i)
            items += p.saHeadText[i].str() + L"," + p.saItemFlag[i].str() + L"," + p.saUpperText[i].str() + L"," +
                     p.saLowerText[i].str() + L";";
        return {tape.values(), items};
    }
    static bool Same(const State& a, const State& b) {
        // The sizes must match before the loop may use one index for both lists.
        if (a.items != b.items || a.filed.size() != b.filed.size()) return false;
        for (size_t i = 0; i < a.filed.size(); ++i) {
            const TapeValue &x = a.filed[i], &y = b.filed[i];
            if (x.type != y.type || x.integer != y.integer || x.text != y.text ||
                std::memcmp(x.reals, y.reals, sizeof x.reals) != 0)
                return false;
        }
        return true;
    }
};

// The stages run in field order: start, an optional refill, then a change to the copy that is
// written back.
struct KeepCase {
    const char* what;
    std::function<void(DoRevParam&)> start;  // written into the balloon first (null: as placed)
    bool refilled;                           // then refilled from its list, as a drawing does
    std::function<void(DoRevParam&)> change; // what is written back differs so (null: nothing)
    bool keeps;
};

TEST_F(BalloonRecordKeepTest, KeptOnlyWhereTheWriteWouldChangeNothing) {
    const double nan = std::nan("");
    // A write keeps the balloon where the list can carry every value and both writer and reader
    // derive what is already there. 70000 cut to 16 bits would come back as 4464, equal axes turn
    // style 3 into 2, and a class in front of the number is made by the reader but not by the
    // writer, so that balloon is not kept before or after a refill.
    const KeepCase cases[] = {
        {"a placed balloon written back as it is", nullptr, false, nullptr, true},
        {"the same after a drawing's refill", nullptr, true, nullptr, true},
        {"written by the block writer, then refilled", [](DoRevParam& p) { p.sTableName = L"表A"; }, true, nullptr,
         true},
        {"a stack whose points give its direction",
         [](DoRevParam& p) { p.iDoRevStyle = 5, p.iArray = p.ptBase1.y > p.ptBase3.y ? 1 : -1; }, true, nullptr, true},
        {"another table name", nullptr, true, [](DoRevParam& p) { p.sTableName = L"表B"; }, false},
        {"another item text", nullptr, true, [](DoRevParam& p) { p.sDoRevDetail += L"{9|0|||}"; }, false},
        {"a count other than the detail's", nullptr, true, [](DoRevParam& p) { p.iDoRevNums += 1; }, false},
        {"the flag emptied", [](DoRevParam& p) { p.sFlag = L"01"; }, true, [](DoRevParam& p) { p.sFlag.Empty(); },
         false},
        {"a line kind beyond 16 bits", [](DoRevParam& p) { p.iLine = 70000; }, false, nullptr, false},
        {"an array direction beyond 16 bits", [](DoRevParam& p) { p.iArrayDirection = 70000; }, false, nullptr,
         false},
        {"an ellipse of equal axes, which the writer makes a circle",
         [](DoRevParam& p) { p.iDoRevStyle = 3, p.dValueH = p.dValueD; }, false, nullptr, false},
        {"the class in front, which only the reader puts there",
         [](DoRevParam& p) { p.sFlag = L"10", p.sClassName = L"外购件"; }, false, nullptr, false},
        {"the same after a refill", [](DoRevParam& p) { p.sFlag = L"10", p.sClassName = L"外购件"; }, true, nullptr,
         false},
        {"a stack pointing against its points",
         [](DoRevParam& p) { p.iDoRevStyle = 5, p.iArray = p.ptBase1.y > p.ptBase3.y ? -1 : 1; }, false, nullptr,
         false},
        {"a height not finite, which the entity list refuses", [nan](DoRevParam& p) { p.dTextHeight = nan; }, false,
         nullptr, false},
    };
    for (const KeepCase& c : cases) {
        const AcDbObjectId id = MakeBalloon({10, 10, 0}, {40, 40, 0}, L"序号=3|名称=轴|数量=2");
        ASSERT_FALSE(id.isNull()) << c.what;
        // A null start leaves the balloon as it was placed.
        if (c.start) EditDoRev(id, c.start);
        if (c.refilled) {
            Opened b(id, AcDb::kForWrite);
            b->ReadDoRevList();
        }
        DoRevParam param;
        bool keeps = false;
        {
            // The prediction has to be made before the write, on the same param that is written
            // later. The scope then closes the balloon for WriteDoRevEntData.
            Opened b(id, AcDb::kForRead);
            b->GetDoRevParam(param);
            if (c.change) c.change(param);
            keeps = b->DoRevRecordWouldKeepBalloon(param);
        }
        EXPECT_EQ(keeps, c.keeps) << c.what;

        const State before = StateOf(id);
        ads_name name;
        ASSERT_EQ(acdbGetAdsName(name, id), Acad::eOk);
        // Written even where a change is predicted, so these cases go through the writer too.
        const int written = WriteDoRevEntData(name, param);
        const State after = StateOf(id);
        {
            // A write can leave the balloon alike and still leave a list that reads back
            // differently; this refill brings that out.
            Opened b(id, AcDb::kForWrite);
            b->ReadDoRevList();
        }
        const State refilled = StateOf(id);
        // The promise runs one way: a predicted keep must hold exactly, while a predicted change
        // is checked just against the table, as the writer may also refuse it.
        if (keeps) {
            EXPECT_EQ(written, RTNORM) << c.what;
            EXPECT_TRUE(Same(before, after)) << c.what << ": the write changed the balloon";
            EXPECT_TRUE(Same(before, refilled)) << c.what << ": the refill after the write changed the balloon";
        }
    }
}

}  // namespace
