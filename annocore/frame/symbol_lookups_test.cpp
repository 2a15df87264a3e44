// Symbol table lookups by name: found without regard to case, missing names leave the id.
#include "annocore/frame/symbol_lookups.h"

#include <gtest/gtest.h>

#include "annocore/frame/library_test_fixture.h"

namespace {

class SymbolLookupsTest : public AnnoLibraryTest {};

TEST_F(SymbolLookupsTest, EachTableFindsItsRecordsIgnoringCase) {
    defineRectangleBlock(L"Frame", 10, 10);
    struct Case {
        int (*lookUp)(CString, AcDbObjectId&);
        const wchar_t* name;
        AcDbObjectId expected;
    } cases[] = {
        {GetLinetypeId, L"continuous", db()->continuousLinetype()},
        {GetLayerId, L"0", db()->layerZero()},
        {GetTextStyleId, L"STANDARD", db()->textstyle()},
        {GetBlockId, L"*model_space", db()->modelSpaceId()},
        {GetBlockId, L"FRAME", AcDbObjectId()},
    };
    for (const Case& c : cases) {
        AcDbObjectId id;
        EXPECT_EQ(c.lookUp(c.name, id), Acad::eOk) << c.name;
        if (!c.expected.isNull()) {
            EXPECT_EQ(id, c.expected) << c.name;
        }
        EXPECT_FALSE(id.isNull()) << c.name;
    }
}

TEST_F(SymbolLookupsTest, AMissingNameGivesTheLookupStatusAndKeepsTheId) {
    for (auto lookUp : {GetLinetypeId, GetLayerId, GetTextStyleId, GetBlockId}) {
        AcDbObjectId id = db()->layerZero();
        EXPECT_EQ(lookUp(L"no such record", id), Acad::eKeyNotFound);
        EXPECT_EQ(id, db()->layerZero());
    }
}

}  // namespace
