// The readers of the numbered xrecords of ZRV_WQXTABLE_DIC.
#include "annocore/entity/table_dictionary_readers.h"

#include <gtest/gtest.h>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "db/db.h"

namespace {

using dimtest::DimEntityTest;

// ZRV_WQXTABLE_DIC holding TIP_3 (two texts) and PARAM_1, which is a dictionary.
void MakeTableDictionary() {
    AcDbDictionary* named = nullptr;
    // Opened for write because setAt below adds an entry to it.
    acdbHostApplicationServices()->workingDatabase()->getNamedObjectsDictionary(named, AcDb::kForWrite);
    auto* tables = new AcDbDictionary;
    AcDbObjectId id;
    named->setAt(L"ZRV_WQXTABLE_DIC", tables, id);
    named->close();
    auto* tip = new AcDbXrecord;
    // Each item is a type code followed by its value, and the final 0 ends the list, so the chain
    // has two links.
    resbuf* data = acutBuildList(1, L"齿数", 1, L"模数", 0);
    tip->setFromRbChain(data);
    // The xrecord keeps its own copy of the data, so the built chain is still this function's to
    // release.
    acutRelRb(data);
    tables->setAt(L"ZRV_WQXTABLE_TIP_3", tip, id);
    tip->close();
    auto* notARecord = new AcDbDictionary;
    // Gives ReadTableDictParam(1) an entry that is found but fails the cast to an xrecord.
    tables->setAt(L"ZRV_WQXTABLE_PARAM_1", notARecord, id);
    notARecord->close();
    tables->close();
}

int Count(const resbuf* chain) {
    int n = 0;
    for (; chain; chain = chain->rbnext) ++n;
    return n;
}

TEST_F(DimEntityTest, TableDictionaryReadersCopyTheNumberedRecord) {
    // Must come before MakeTableDictionary: the same call at the end meets an existing dictionary
    // and takes another path to null.
    EXPECT_EQ(ReadTableDictParam(1), nullptr) << "no dictionary";
    MakeTableDictionary();
    resbuf* tip = ReadTableDictTip(3);
    ASSERT_NE(tip, nullptr);
    // An assertion that stops the test, since the next line follows rbnext.
    ASSERT_EQ(Count(tip), 2);
    EXPECT_EQ(std::wstring(tip->rbnext->resval.rstring), L"模数");
    acutRelRb(tip);
    tip = ReadTableDictTip(3);
    EXPECT_EQ(Count(tip), 2) << "releasing the copy leaves the record";
    acutRelRb(tip);
    EXPECT_EQ(ReadTableDictTip(4), nullptr) << "no such entry";
    // Number 3 exists under TIP alone, so null here shows that the name's prefix counts too.
    EXPECT_EQ(ReadTableDictStruct(3), nullptr);
    EXPECT_EQ(ReadTableDictParam(1), nullptr) << "an entry that is not an xrecord";
}

}  // namespace
