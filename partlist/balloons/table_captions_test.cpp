// Column captions for LISP and the entity test command.
#include "partlist/balloons/table_captions.h"

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "partlist/model/model_test_fixture.h"

namespace {

// Checks the column splitting by a direct call and the two LISP entries through evaluated
// expressions. The helper turns a returned list into a vector of strings, so that whole results
// can be compared at once. The pick test queues an answer for the command, then examines the
// transcript and the drawing's symbol tables.
class TableCaptionsTest : public ModelTest {
protected:
    static std::vector<std::wstring> texts(const std::wstring& expression) {
        resbuf* value = nullptr;
        lispEvaluate(expression, &value);
        std::vector<std::wstring> out;
        // Both string codes count, and nodes of other types are passed over. The texts are copied
        // out before the list is released.
        for (const resbuf* item = value; item; item = item->rbnext)
            if (item->restype == RTSTR || item->restype == 1000) out.push_back(item->resval.rstring);
        acutRelRb(value);
        return out;
    }
};

TEST(ColumnCaptionsTest, CaptionAndFieldOfEachColumnString) {
    CStringArray columns, out;
    columns.Add(L"序号|8|1|序号|1");
    columns.Add(L"代号|40|0");
    columns.Add(L"无分隔");
    ColumnCaptionsAndFields(columns, out);
    // Three columns with two texts each make six, whatever pieces a column lacks.
    ASSERT_EQ(out.GetSize(), 6);
    EXPECT_EQ(out[0], L"序号");
    EXPECT_EQ(out[1], L"序号");
    EXPECT_EQ(out[2], L"代号");
    EXPECT_EQ(out[3], L"") << "three fields: no field";
    EXPECT_EQ(out[4], L"") << "no \"|\": no pieces at all";
}

TEST_F(TableCaptionsTest, CaptionsOfANamedOrTheStandardDefinition) {
    const std::vector<std::wstring> standard = texts(L"(ZrvGetMxbDefCaptionAndPara)");
    // Sixteen texts stand for eight columns.
    ASSERT_EQ(standard.size(), 16u);
    EXPECT_EQ(standard[0], L"序号");
    EXPECT_EQ(standard[1], L"序号");
    EXPECT_EQ(standard[2], L"代号");
    EXPECT_EQ(standard[3], L"代号");
    EXPECT_EQ(texts(L"(ZrvGetMxbDefCaptionAndPara 12)"), standard) << "a number names no table";
    resbuf* value = nullptr;
    lispEvaluate(L"(ZrvGetMxbDefCaptionAndPara \"无此表\")", &value);
    EXPECT_TRUE(value == nullptr || value->restype == RTNIL) << "nil";
    acutRelRb(value);
}

TEST_F(TableCaptionsTest, TheEntityTestRunsQuietly) {
    const AcDbObjectId balloon = makeBalloon(L"序号=1");
    // The transcript keeps growing, so its length before the command marks where the command's own
    // output begins.
    const std::wstring before = transcript();
    answer({InputEntry::makePickHandle(GetHandleString(balloon).GetString(), 40, 40)});
    lispEvaluate(L"(C:TestGetDimEnt)");
    const std::wstring printed = transcript().substr(before.size());
    EXPECT_EQ(printed.find(L"error"), std::wstring::npos);
    EXPECT_NE(printed.find(L"\n最近的图元: "), std::wstring::npos) << printed;
    // An empty queue shows that the command did ask for the pick.
    EXPECT_TRUE(currentInputQueue().empty());
    // The drawing keeps no block and no application of the test.
    resbuf* block = acdbTblNext(L"BLOCK", 1);
    // The search started from the first record, so null means the block table listed nothing.
    EXPECT_EQ(block, nullptr);
    acutRelRb(block);
    resbuf* application = acdbTblSearch(L"APPID", L"_ZRV_REG_DOREV", 0);
    EXPECT_EQ(application, nullptr);
    acutRelRb(application);
}

}  // namespace
