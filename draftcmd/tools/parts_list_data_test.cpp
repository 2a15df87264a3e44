// c:tsj through the loaded module: a parts list of plain texts picked back into rows,
// one string per column of the shipped pclbstru.dat, kept on a hidden carrier that a
// second run finds again (its rows replaced, or followed by the new ones).
#include "draftcmd/tools/parts_list_data.h"

#include "ads/selection/selection_sets.h"
#include "draftcmd/frame/draftcmd_module_fixture.h"
#include "lispkit/block_record_kit.h"

namespace {

TEST(ColumnWidth, TheNumberAfterTheLastBlank) {
    EXPECT_EQ(ColumnWidth(L"\"序号\" 0 8"), 8.0);
    EXPECT_EQ(ColumnWidth(L"\"序号\" "), 0.0);
    EXPECT_EQ(ColumnWidth(L"12.5"), 12.5);
}

class PartsListDataTest : public DraftModuleTest {
protected:
    void SetUp() override {
        DraftModuleTest::SetUp();
        // Columns 序号 0-8, 代号 8-48, 名称 48-92, 数量 92-100, 材料 100-138, ... 180.
        const wchar_t* texts[][3] = {{L"4", L"3.5", L"1"},  {L"70", L"3.5", L"轴"}, {L"4", L"10.5", L"2"},
                                     {L"70", L"10.5", L"套"}, {L"4", L"17.5", L"3"}, {L"119", L"17.5", L"45"},
                                     {L"48", L"17.5", L"边上"}};
        for (const auto& t : texts)
            lispEvaluate(std::wstring(L"(entmake '((0 . \"TEXT\") (10 ") + t[0] + L" " + t[1] + L" 0.0) (40 . 2.5) (1 . \"" +
                         t[2] + L"\")))");
    }
    // The answers of one run, then the answer to the question about stored rows.
    static void run(const wchar_t* replace = nullptr) {
        answer({InputEntry::makePoint(180, 0), InputEntry::makeText(L"ALL"), InputEntry::makeEnter(),
                InputEntry::makePickAt(4.5, 4.5), InputEntry::makeNumber(7)});
        if (replace) answer({InputEntry::makeDialogAction(replace)});
        ASSERT_EQ(command(L"tsj"), RTNORM);
    }
    // The stored rows, each as its cells joined by "|".
    static std::vector<std::wstring> rows() {
        std::vector<std::wstring> found;
        ads_name carrier;
        resbuf* filter = acutBuildList(-3, 1001, L"qdn_clb_new_data", 0);
        ads_name set;
        const bool any = acedSSGet(L"X", nullptr, nullptr, filter, set) == RTNORM;
        acutRelRb(filter);
        if (!any) return found;
        acedSSName(set, 0, carrier);
        acedSSFree(set);
        resbuf* record = ReadBlockRecord(carrier, 0, L"qdn_clb_data");
        std::wstring row;
        int depth = 0;
        for (const resbuf* rb = record; rb; rb = rb->rbnext) {
            if (rb->restype == 1002 && std::wstring(rb->resval.rstring) == L"{" && ++depth == 2) row.clear();
            if (rb->restype == 1000) row += std::wstring(rb->resval.rstring) + L"|";
            if (rb->restype == 1002 && std::wstring(rb->resval.rstring) == L"}" && depth-- == 2) found.push_back(row);
        }
        acutRelRb(record);
        return found;
    }
};

TEST_F(PartsListDataTest, RowsFoundBySerialNumberAndKeptOnTheCarrier) {
    run();
    const std::vector<std::wstring> expected = {L"1||轴||||||", L"2||套||||||", L"3||||45||||"};
    EXPECT_EQ(rows(), expected) << transcript();
    // Again, keeping the old rows: the new ones follow.
    run(L"cancel");
    EXPECT_EQ(rows().size(), 6u);
    // Again, replacing them.
    run(L"accept");
    EXPECT_EQ(rows(), expected);
}

TEST_F(PartsListDataTest, ALargeRecordGoesOverSeveralPointsAndComesBackWhole) {
    ads_name carrier;
    ASSERT_EQ(CreateClbCarrier(carrier), 1);
    auto record = [](int rows) {
        resbuf* chain = acutBuildList(1002, L"{", 0);
        resbuf* last = chain;
        for (int r = 0; r < rows; ++r) {
            last->rbnext = acutBuildList(1002, L"{", 1000, (L"行" + std::to_wstring(r) + L"：一二三四五六七八九十").c_str(),
                                         1002, L"}", 0);
            while (last->rbnext) last = last->rbnext;
        }
        last->rbnext = acutBuildList(1002, L"}", 0);
        return chain;
    };
    auto count = [](const resbuf* chain) {
        int n = 0;
        for (; chain; chain = chain->rbnext) n += chain->restype == 1000;
        return n;
    };
    resbuf* big = record(600);  // more than one point's share
    ASSERT_EQ(WriteBlockRecord(carrier, 0, L"qdn_clb_data", big), 1);
    acutRelRb(big);
    resbuf* back = ReadBlockRecord(carrier, 0, L"qdn_clb_data");
    EXPECT_EQ(count(back), 600);
    acutRelRb(back);
    // More pieces than the slot has points: refused, the slot left empty.
    resbuf* huge = record(4000);
    EXPECT_EQ(WriteBlockRecord(carrier, 0, L"qdn_clb_data", huge), 0);
    acutRelRb(huge);
    EXPECT_NE(transcript().find(L"3.保存数据错误."), std::wstring::npos);
}

}  // namespace
