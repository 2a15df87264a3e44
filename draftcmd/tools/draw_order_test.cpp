// c:FF and c:BB through the loaded module: the picked object drawn last or first.
#include <gtest/gtest.h>

#include <string>

#include "db/db.h"
#include "db/entities/line.h"
#include "db/tables/block_table_record.h"
#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

class DrawOrderToolTest : public PartDrawingTest {
protected:
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    // The Y of the start of the entity drawn first (the first of model space's list).
    static std::wstring firstY() {
        AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
        AcDbBlockTableRecord* space = nullptr;
        if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return L"?";
        const AcDbObjectId first = space->hostEntityIds().front();
        space->close();
        AcDbLine* line = nullptr;
        if (acdbOpenObject(line, first, AcDb::kForRead) != Acad::eOk) return L"?";
        const double y = line->startPoint().y;
        line->close();
        return std::to_wstring(static_cast<int>(y));
    }
};

TEST_F(DrawOrderToolTest, PickedObjectGoesToTheBackAndToTheFront) {
    eval(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 10.0 0.0 0.0)))");
    eval(L"(entmake '((0 . \"LINE\") (10 0.0 5.0 0.0) (11 10.0 5.0 0.0)))");
    answer({InputEntry::makePickAt(5, 5), InputEntry::makeEnter()});
    eval(L"(c:BB)");
    EXPECT_EQ(firstY(), L"5") << transcript();
    answer({InputEntry::makePickAt(5, 5), InputEntry::makeEnter()});
    eval(L"(c:FF)");
    EXPECT_EQ(firstY(), L"0") << transcript();
    answer({InputEntry::makeCancel()});
    eval(L"(c:FF)");
    EXPECT_EQ(firstY(), L"0");
}

}  // namespace
