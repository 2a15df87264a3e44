// CLAYER through the C interface takes existing layers that are not frozen only, and
// the drawing's current layer (the one new entities take) follows it.
#include <gtest/gtest.h>

#include "ads/commands/command_drawing.h"
#include "ads/commands/command_test_fixture.h"
#include "db/entities/line.h"
#include "db/tables/layer_table_record.h"

namespace {

class CurrentLayerCheckTest : public CommandTest {
protected:
    // Hands back the raw status of acedSetVar, so a case can expect a refusal as well as a
    // success. RTSTR marks resval.rstring as the member in use, and the cast is there because that
    // member is not const.
    int setClayer(const wchar_t* name) {
        resbuf value;
        value.restype = RTSTR;
        value.resval.rstring = const_cast<wchar_t*>(name);
        return acedSetVar(L"CLAYER", &value);
    }
    // Layer and table are both closed before returning: the layer check opens the layer for read,
    // which fails while it is still open for write.
    void addLayer(const wchar_t* name, bool frozen) {
        AcDbLayerTable* table = nullptr;
        db->getLayerTable(table, AcDb::kForWrite);
        auto* layer = new AcDbLayerTableRecord();
        layer->setName(name);
        layer->setIsFrozen(frozen);
        table->add(layer);
        layer->close();
        table->close();
    }
};

TEST_F(CurrentLayerCheckTest, MissingAndFrozenLayersAreRefused) {
    addLayer(L"Parts", false);
    addLayer(L"Hidden", true);
    // The rows depend on their order. "Hidden" and the missing name expect "Parts" because the
    // first row set it, and "0" comes last to show that a refusal does not block a later valid
    // change.
    struct Case {
        const wchar_t* name;
        int status;
        const wchar_t* current;
    } cases[] = {
        {L"Parts", RTNORM, L"Parts"},
        {L"Hidden", RTERROR, L"Parts"},
        {L"No such layer", RTERROR, L"Parts"},
        {L"0", RTNORM, L"0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(setClayer(c.name), c.status) << c.name;
        EXPECT_EQ(hostGetVarString(L"CLAYER"), c.current) << c.name;
        EXPECT_EQ(db->clayer(), findLayer(db, c.current)) << c.name;
    }
    EXPECT_EQ(hostSetVarFromText(L"CLAYER", L"Hidden"), RTERROR) << "SETVAR is checked too";
}

TEST_F(CurrentLayerCheckTest, NewEntitiesTakeTheLayerSetThroughTheVariable) {
    addLayer(L"Parts", false);
    ASSERT_EQ(setClayer(L"Parts"), RTNORM);
    // The line is never added to the drawing; setDatabaseDefaults alone gives it the layer.
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    line.setDatabaseDefaults(db);
    EXPECT_EQ(line.layerId(), findLayer(db, L"Parts"));
}

}  // namespace
