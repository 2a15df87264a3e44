// New entities of a module (setDatabaseDefaults) take the linetype set through CELTYPE,
// as those of the host's commands do: a generator that leaves CELTYPE at its centre
// lines' linetype and a script that sets it back must not leave later entities dashed.
#include <gtest/gtest.h>

#include "ads/commands/command_drawing.h"
#include "ads/commands/command_test_fixture.h"
#include "db/entities/line.h"
#include "db/tables/style_table_records.h"
#include "db/tables/symbol_tables.h"

namespace {

class CurrentLinetypeFollowTest : public CommandTest {};

TEST_F(CurrentLinetypeFollowTest, NewEntitiesTakeTheLinetypeSetThroughTheVariable) {
    AcDbLinetypeTable* table = nullptr;
    ASSERT_EQ(db->getLinetypeTable(table, AcDb::kForWrite), Acad::eOk);
    auto* center = new AcDbLinetypeTableRecord();
    center->setName(L"CENTER");
    table->add(center);
    center->close();
    table->close();
    for (const wchar_t* name : {L"CENTER", L"BYLAYER"}) {
        ASSERT_EQ(hostSetVarFromText(L"CELTYPE", name), RTNORM) << name;
        AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
        line.setDatabaseDefaults(db);
        EXPECT_EQ(line.linetypeId(), findLinetype(db, name)) << name;
    }
}

}  // namespace
