// A renumbering or a move of a balloon or a row writes only the fields it changes while the
// list is known to hold what the writer makes of the block; the entity must end exactly as
// the whole writer leaves it, on lists of the writer's shape and on lists that differ from
// their block (values the reader mends, groups out of shape), written here or read back
// from a drawing file.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "annocore/entity/dim_entity.h"
#include "db/filers/dwg_tape_filer.h"

namespace {

using Records = std::vector<PropertyValueRecord>;

Records RecordsOf(const CZRVDimEntity& e) {
    Records records;
    for (int i = 0; i < e.GetPropertyCount(); ++i) {
        PropertyValueRecord r;
        e.GetPropertyAt(static_cast<unsigned short>(i), r);
        records.push_back(r);
    }
    return records;
}

std::vector<TapeValue> Filed(const CZRVDimEntity& e) {
    DwgTapeFiler tape(AcDb::kFileFiler);
    e.dwgOutFields(&tape);
    return tape.values();
}

// The first value in which two filings differ, bit for bit ("" when none does).
std::string FirstDifference(const std::vector<TapeValue>& a, const std::vector<TapeValue>& b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const TapeValue &x = a[i], &y = b[i];
        if (x.type != y.type || x.integer != y.integer || x.text != y.text ||
            std::memcmp(x.reals, y.reals, sizeof x.reals) != 0)
            return "value " + std::to_string(i);
    }
    return a.size() == b.size() ? "" : "the count of values";
}

std::wstring ItemsOf(const DoRevParam& p) {
    std::wstring text = std::to_wstring(p.iDoRevStyle) + L"/" + std::to_wstring(p.iDoRevNums) + L"/" +
                        std::to_wstring(p.iArray) + L":";
    for (INT_PTR i = 0; i < p.saHeadText.GetSize(); ++i)
        text += p.saHeadText[i].str() + L"," + p.saUpperText[i].str() + L";";
    return text;
}

DoRevParam Balloon() {
    DoRevParam p;
    p.iDoRevStyle = 1;
    p.sDoRevDetail = L"{3|0|u|l}{4|0|||[名称]=轴|}";
    p.iDoRevNums = 2;
    p.sClassName = L"<标准>";
    p.dValueD = 8;
    p.dValueH = 6;
    p.ptBase0 = AcGePoint3d(1, 2, 0);
    p.ptBase1 = AcGePoint3d(21, 12, 0);
    p.ptBase3 = AcGePoint3d(11, 7, 0);
    return p;
}

TableRowParam Row() {
    TableRowParam p;
    p.sClassName = L"<标准>";
    p.sColumnDetail = L"{[序号]|3|8|1|1}{[名称]|轴|40|0|1}";
    p.dDrawingScale = 1.0;
    p.dRowHeight = 7.0;
    p.iDoRev = 3;
    p.iTextColor = 5;
    p.iXLineColor = 5;
    p.ptBase0 = AcGePoint3d(100, 14, 0);
    p.ptBase1 = AcGePoint3d(148, 14, 0);
    p.ptBase2 = AcGePoint3d(148, 21, 0);
    p.ptBase3 = AcGePoint3d(100, 21, 0);
    return p;
}

// A starting entity: its block, then a change of the list the writer made of it (none: the
// list as written); `known`: whether the list read back is known to hold its block.
template <class Param>
struct Start {
    const char* what;
    std::function<void(Param&)> block;
    std::function<void(Records&)> list;
    bool known;
};

PropertyValueRecord& Find(Records& records, const wchar_t* key) {
    for (PropertyValueRecord& r : records)
        if (r.key == key) return r;
    return records.front();
}

template <class Param>
std::vector<Start<Param>> ListChanges() {
    auto none = [](Param&) {};
    return {
        {"as the writer wrote it", none, nullptr, true},
        {"the kind name in small letters", none, [](Records& r) { r.front().textValue = L"_zrv_reg_x"; }, true},
        {"a key in capitals", none, [](Records& r) { Find(r, L"sClassName").key = L"SCLASSNAME"; }, false},
        {"flags 1", none, [](Records& r) { Find(r, L"sTableName").flags = 1; }, false},
        {"another caption", none, [](Records& r) { Find(r, L"sTableName").caption = L"Other"; }, false},
        {"a group more", none, [](Records& r) { r.push_back(PropertyValueRecord::Text(L"sMore", L"x")); }, false},
        {"a group less", none, [](Records& r) { r.erase(r.end() - 2); }, false},
        {"two groups swapped", none, [](Records& r) { std::swap(r[1], r[2]); }, false},
        {"a real for a text", none,
         [](Records& r) {
             PropertyValueRecord& x = Find(r, L"sDesignName");
             x = PropertyValueRecord::Real(x.key, 2.5);
         },
         false},
    };
}

std::vector<Start<DoRevParam>> BalloonStarts() {
    std::vector<Start<DoRevParam>> starts = ListChanges<DoRevParam>();
    starts.push_back({"an ellipse of equal axes", [](DoRevParam& p) { p.iDoRevStyle = 3, p.dValueH = p.dValueD; },
                      nullptr, false});
    starts.push_back({"a count other than the detail's", [](DoRevParam& p) { p.iDoRevNums = 7; }, nullptr, false});
    starts.push_back({"a stack pointing against its points", [](DoRevParam& p) { p.iDoRevStyle = 5, p.iArray = -1; },
                      nullptr, false});
    return starts;
}

std::vector<Start<TableRowParam>> RowStarts() {
    std::vector<Start<TableRowParam>> starts = ListChanges<TableRowParam>();
    starts.push_back({"line colour 0", [](TableRowParam& p) { p.iXLineColor = 0; }, nullptr, false});
    starts.push_back({"corners where the cells do not put them", [](TableRowParam& p) { p.ptBase2.x += 1; }, nullptr,
                      false});
    starts.push_back({"scale 0", [](TableRowParam& p) { p.dDrawingScale = 0; }, nullptr, false});
    starts.push_back({"corners at -0", [](TableRowParam& p) { p.ptBase0.z = p.ptBase1.z = -0.0; }, nullptr, false});
    return starts;
}

// The entity of a start, written here or read back from a drawing file.
template <class Param>
void Make(const Start<Param>& start, bool readBack, void (CZRVDimEntity::*set)(const Param&), Param param,
          CZRVDimEntity& e) {
    start.block(param);
    CZRVDimEntity written;
    CZRVDimEntity& first = readBack ? written : e;
    (first.*set)(param);
    if (start.list) {
        Records records = RecordsOf(first);
        start.list(records);
        first.ClearProperties();
        for (const PropertyValueRecord& r : records) first.AppendProperty(r);
    }
    if (!readBack) return;
    DwgTapeFiler tape(AcDb::kFileFiler);
    written.dwgOutFields(&tape);
    tape.rewind();
    ASSERT_EQ(e.dwgInFields(&tape), Acad::eOk);
}

// The renumbering of a balloon (SetDoRevDetail), twice over, against SetDoRevParam with
// that detail.
TEST(KindListPatch, ABalloonRenumberedEndsAsTheWholeWriterLeavesIt) {
    for (const Start<DoRevParam>& start : BalloonStarts()) {
        for (bool readBack : {false, true}) {
            const std::string where = std::string(start.what) + (readBack ? ", read back" : "");
            CZRVDimEntity a, b;
            Make(start, readBack, &CZRVDimEntity::SetDoRevParam, Balloon(), a);
            Make(start, readBack, &CZRVDimEntity::SetDoRevParam, Balloon(), b);
            if (readBack) {
                EXPECT_EQ(a.ListKnownToHoldBlock(), start.known) << where;
            }
            for (const wchar_t* detail : {L"{2|0|u|l}{4|0|||[名称]=轴|}", L"{2|0|u|l}{3|0|||[名称]=轴|}"}) {
                a.SetDoRevDetail(detail, 2);
                DoRevParam p;
                b.GetDoRevParam(p);
                p.sDoRevDetail = detail;
                p.iDoRevNums = 2;
                b.SetDoRevParam(p);
                EXPECT_EQ(FirstDifference(Filed(a), Filed(b)), "") << where;
                EXPECT_EQ(ItemsOf(a.DoRevBlock()), ItemsOf(b.DoRevBlock())) << where;
                EXPECT_EQ(a.GetPosition(), b.GetPosition()) << where;
            }
        }
    }
}

// A move of nothing takes the row's block out of step with its list as far as the entity
// knows; on a list known to hold its block it changes nothing.
void NoLongerKnown(CZRVDimEntity& row) {
    if (row.ListKnownToHoldBlock()) row.MoveTableRowGrip(0, AcGeVector3d(0, 0, 0));
    ASSERT_FALSE(row.ListKnownToHoldBlock());
}

// A row moved (SetTableRowPoints) and renumbered (SetTableRowNumber) against one not known
// to hold its block, moved the same and renumbered by SetTableRowParam.
TEST(KindListPatch, ARowMovedAndRenumberedEndsAsTheWholeWriterLeavesIt) {
    for (const Start<TableRowParam>& start : RowStarts()) {
        for (bool readBack : {false, true}) {
            const std::string where = std::string(start.what) + (readBack ? ", read back" : "");
            CZRVDimEntity a, b;
            Make(start, readBack, &CZRVDimEntity::SetTableRowParam, Row(), a);
            Make(start, readBack, &CZRVDimEntity::SetTableRowParam, Row(), b);
            if (readBack) {
                EXPECT_EQ(a.ListKnownToHoldBlock(), start.known) << where;
            }
            const AcGePoint3d at = a.TableRowBlock().ptBase0;
            NoLongerKnown(b);
            EXPECT_EQ(a.TableRowPointsAlreadyAt(at), b.TableRowPointsAlreadyAt(at)) << where;
            for (int number : {2, 5}) {
                const AcGePoint3d to(100, 7.0 * number, 0);
                a.SetTableRowPoints(to);
                b.SetTableRowPoints(to);
                EXPECT_EQ(a.TableRowPointsAlreadyAt(to), b.TableRowPointsAlreadyAt(to)) << where;
                const CString detail = (L"{[序号]|" + std::to_wstring(number) + L"|8|1|1}{[名称]|轴|40|0|1}").c_str();
                a.SetTableRowNumber(number, &detail);
                TableRowParam p;
                b.GetTableRowParam(p);
                p.sColumnDetail = detail;
                p.iDoRev = number;
                b.SetTableRowParam(p);
                EXPECT_EQ(FirstDifference(Filed(a), Filed(b)), "") << where << ", number " << number;
                EXPECT_EQ(a.GetPosition(), b.GetPosition()) << where;
                EXPECT_EQ(a.TableRowBlock().iXLineColor, b.TableRowBlock().iXLineColor) << where;
                NoLongerKnown(b);
            }
        }
    }
}

}  // namespace
