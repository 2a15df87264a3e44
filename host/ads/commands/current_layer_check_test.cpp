// CLAYER through the C interface takes existing layers that are not frozen only.
#include <gtest/gtest.h>

#include "ads/commands/command_test_fixture.h"
#include "db/tables/layer_table_record.h"

namespace {

class CurrentLayerCheckTest : public CommandTest {
protected:
    int setClayer(const wchar_t* name) {
        resbuf value;
        value.restype = RTSTR;
        value.resval.rstring = const_cast<wchar_t*>(name);
        return acedSetVar(L"CLAYER", &value);
    }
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
    }
    EXPECT_EQ(hostSetVarFromText(L"CLAYER", L"Hidden"), RTERROR) << "SETVAR is checked too";
}

}  // namespace
