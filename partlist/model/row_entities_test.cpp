// Rows shown and hidden: each ends as asked, whether it was so already or not.
#include "partlist/model/row_entities.h"

#include <gtest/gtest.h>

#include "partlist/model/model_test_fixture.h"

namespace {

class RowEntitiesTest : public ModelTest {
protected:
    static AcDb::Visibility visibilityOf(AcDbObjectId id) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return AcDb::kInvisible;
        const AcDb::Visibility visibility = entity->visibility();
        entity->close();
        return visibility;
    }
};

TEST_F(RowEntitiesTest, RowsEndShownOrHiddenAsAsked) {
    const struct {
        const char* what;
        bool before, asked;
    } cases[] = {
        {"shown, shown again", true, true},
        {"hidden, shown", false, true},
        {"shown, hidden", true, false},
        {"hidden, hidden again", false, false},
    };
    for (const auto& c : cases) {
        const AcDbObjectId row = addStandardRow(1, 1, L"<标准>", AcGePoint3d(0, 0, 0));
        ASSERT_FALSE(row.isNull()) << c.what;
        AcDbObjectIdArray rows;
        rows.append(row);
        SetRowsVisible(rows, c.before);
        ASSERT_EQ(visibilityOf(row), c.before ? AcDb::kVisible : AcDb::kInvisible) << c.what;
        SetRowsVisible(rows, c.asked);
        EXPECT_EQ(visibilityOf(row), c.asked ? AcDb::kVisible : AcDb::kInvisible) << c.what;
    }
}

}  // namespace
