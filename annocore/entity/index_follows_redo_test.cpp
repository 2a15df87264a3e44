// The annotation index follows U and REDO: searched after each, the facts it keeps of
// every balloon are those a fresh reading of the balloon gives, and a balloon whose
// creation was taken back and redone is found again.
#include <gtest/gtest.h>

#include <string>

#include "ads/commands/command_processor.h"
#include "annocore/entity/annotation_index.h"
#include "annocore/frame/library_test_fixture.h"
#include "lisp/lisp_engine.h"

namespace {

class IndexFollowsRedoTest : public AnnoLibraryTest {
protected:
    void run(const std::wstring& text) { ASSERT_EQ(hostExecuteCommandString(text), RTNORM) << text; }

    // Searches the index and compares what it keeps of each annotation with a fresh
    // reading; the number of annotations it knows.
    static int ExpectIndexFresh(const char* when) {
        int count = 0;
        EachIndexedAnnotationId([&](const AnnotationFacts* facts, AcDbObjectId id) {
            ++count;
            AcDbEntity* entity = nullptr;
            if (!facts || acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) {
                ADD_FAILURE() << when << ": an annotation the index has not read";
                return;
            }
            AnnotationFacts fresh;
            EXPECT_TRUE(ReadAnnotationFacts(entity, fresh)) << when;
            entity->close();
            EXPECT_EQ(DescribeAnnotationFacts(*facts), DescribeAnnotationFacts(fresh)) << when;
        });
        return count;
    }
};

TEST_F(IndexFollowsRedoTest, BalloonsMovedAndMadeAgain) {
    ASSERT_EQ(lispEvaluate(L"(setq zidur_scale 1.0)"), RTNORM);
    run(L"(setq b (zrv_CreateDoRev '(10 10) '(10 50) \"序号=1|名称=A|数量=1\"))\n");
    run(L"(setq c (zrv_CreateDoRev '(40 10) '(40 50) \"序号=2|名称=B|数量=1\"))\n");
    EXPECT_EQ(ExpectIndexFresh("made"), 2);
    run(L"(command \"_MOVE\" b \"\" \"0,0\" \"100,30\")\n");
    EXPECT_EQ(ExpectIndexFresh("moved"), 2);
    run(L"U\n");
    EXPECT_EQ(ExpectIndexFresh("the move taken back"), 2);
    run(L"REDO\n");
    EXPECT_EQ(ExpectIndexFresh("the move redone"), 2);
    run(L"U\n");
    EXPECT_EQ(ExpectIndexFresh("the move taken back again"), 2);
    run(L"U\n");
    EXPECT_EQ(ExpectIndexFresh("the second balloon taken back"), 1);
    run(L"REDO\n");
    EXPECT_EQ(ExpectIndexFresh("the second balloon made again"), 2);
}

}  // namespace
