// Fixture drawings: a fixture's entities are filed under their own class names after the
// common entity fields, keep what they draw as proxy graphics, survive the stand-in's
// drawing file, and dump back to the text they were made from.
#include "fixture_drawing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "db/db_database.h"
#include "db/entities/proxy_entity.h"
#include "db/files/drawing_file.h"
#include "db/tables/block_table_record.h"

namespace {

const char* kFixture = R"(entity AcDbFixtureRowV2
dxf FixtureRowV2
layer 明细表层
colour 3
I16 20031
I16 2
S "M10#<+0.1#/-0.2#>"
D 7.5
I32 12
P 10 20 0
V 0 0 1
entity AcDbFixtureRowV2
layer 0
colour 256
I16 20031
entity AcDbFixtureBalloon
layer 序号层
colour 1
S ""
entity TH_FixtureBalloon
graphic polyline 2 0 0 10 10 20 10
graphic circle 256 15 12 4
graphic text 3 15 12 3.5 "12"
dictionary ZRV_XUHAOPARAM
xrecord ZRV_XUPARAM_STRUCT
1 "style"
40 3.5
70 2
)";

FixtureDrawing parsed(const char* text) {
    FixtureDrawing drawing;
    std::string problem;
    EXPECT_TRUE(parseFixtureText(text, drawing, problem)) << problem;
    return drawing;
}

TEST(FixtureDrawing, TheTapeHoldsTheDefaultCommonFieldsThenTheValuesVerbatim) {
    const FixtureDrawing fixture = parsed(kFixture);
    DwgTapeFiler common;
    hostWriteDefaultEntityFields(&common);
    DwgTapeFiler tape;
    writeFixtureTape(fixture.entities[0], tape);
    const auto& values = tape.values();
    ASSERT_EQ(values.size(), common.values().size() + fixture.entities[0].values.size());
    for (size_t i = 0; i < common.values().size(); ++i) EXPECT_EQ(values[i].type, common.values()[i].type) << i;
    for (size_t i = 0; i < fixture.entities[0].values.size(); ++i) {
        const TapeValue& want = fixture.entities[0].values[i];
        const TapeValue& got = values[common.values().size() + i];
        EXPECT_EQ(got.type, want.type) << i;
        EXPECT_EQ(got.integer, want.integer) << i;
        EXPECT_EQ(got.text, want.text) << i;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(got.reals[k], want.reals[k]) << i;
    }
}

TEST(FixtureDrawing, ADrawingFileOfTheFixtureDumpsBackToTheSameText) {
    const FixtureDrawing fixture = parsed(kFixture);
    AcDbDatabase db(true, true);
    std::string problem;
    ASSERT_TRUE(addFixtureToDatabase(fixture, &db, problem)) << problem;
    // The dump names classes, not DXF names, so the text read back lacks the dxf line.
    FixtureDrawing expected = fixture;
    for (FixtureEntity& e : expected.entities) e.dxfName.clear();
    EXPECT_EQ(fixtureText(dumpFixtureDatabase(&db)), fixtureText(expected)) << "before the save";

    std::string bytes;
    ASSERT_EQ(hostWriteDrawing(&db, bytes), Acad::eOk);
    AcDbDatabase back(false, true);
    ASSERT_EQ(hostReadDrawing(&back, bytes), Acad::eOk);
    EXPECT_EQ(fixtureText(dumpFixtureDatabase(&back)), fixtureText(expected));

    // No module provides the classes here: the entities come back as proxies of them,
    // which a second save writes back unchanged.
    AcDbBlockTableRecord* modelSpace = nullptr;
    ASSERT_EQ(acdbOpenObject(modelSpace, back.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecordIterator it(modelSpace, true, true);
    AcDbEntity* first = nullptr;
    ASSERT_EQ(it.getEntity(first, AcDb::kForRead), Acad::eOk);
    auto* proxy = AcDbProxyEntity::cast(first);
    ASSERT_NE(proxy, nullptr);
    ACHAR* dxfName = proxy->originalDxfName();
    EXPECT_STREQ(dxfName, L"FixtureRowV2");
    acutDelString(dxfName);
    first->close();
    modelSpace->close();
    std::string again;
    ASSERT_EQ(hostWriteDrawing(&back, again), Acad::eOk);
    AcDbDatabase third(false, true);
    ASSERT_EQ(hostReadDrawing(&third, again), Acad::eOk);
    EXPECT_EQ(fixtureText(dumpFixtureDatabase(&third)), fixtureText(expected));
}

}  // namespace

namespace {

// Every fixture text checked in for the older classes has its drawing in the build folder,
// and that drawing holds exactly what the text says.
TEST(FixtureDrawing, EachBuiltFixtureDrawingHoldsItsText) {
    const std::filesystem::path texts = std::filesystem::path(std::getenv("SUITE_SOURCE_DIR")) / "annocore" /
                                        "legacy" / "testdata";
    const std::filesystem::path drawings =
        std::filesystem::path(std::getenv("SUITE_BINARY_DIR")) / "fixtures" / "legacy";
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(texts)) {
        if (entry.path().extension() != ".fixture") continue;
        ++seen;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        FixtureDrawing fixture;
        std::string problem;
        ASSERT_TRUE(parseFixtureText(text.str(), fixture, problem)) << entry.path() << ": " << problem;
        for (FixtureEntity& e : fixture.entities) e.dxfName.clear();

        std::ifstream drawingFile(drawings / (entry.path().stem().string() + ".dwg"), std::ios::binary);
        ASSERT_TRUE(drawingFile) << entry.path().stem() << " has no drawing";
        std::ostringstream bytes;
        bytes << drawingFile.rdbuf();
        AcDbDatabase db(false, true);
        ASSERT_EQ(hostReadDrawing(&db, bytes.str()), Acad::eOk) << entry.path().stem();
        EXPECT_EQ(fixtureText(dumpFixtureDatabase(&db)), fixtureText(fixture)) << entry.path().stem();
    }
    EXPECT_GT(seen, 0);
}

}  // namespace
