// Layers made from player.dat: which line defines the layer of a key, and the layer the
// host's layer command makes from the shipped file.
#include "partlist/frame/player_layers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "partlist/frame/partlist_test_fixture.h"
#include "ads/sysvars.h"
#include "annocore/frame/symbol_lookups.h"
#include "db/tables/layer_table_record.h"
#include "win/code_pages.h"
#include "win/file_system.h"

namespace {

TEST(PlayerLayers, TheFirstLineOfTheKeyDefinesTheLayer) {
    CStringArray lines;
    for (const wchar_t* line : {L"单字段", L"序号层 序号 3 continuous", L"RED 红层 256", L"TXT 文字 abc dashed",
                                L"ONLY 名称", L"序号层 第二 5", L"FRAC 分数 4.9 center", L"TOPMOST 顶上 9",
                                L"TOP 顶 254", L"  LEAD   前导  2", L"  ", L"SOLO  "})
        lines.Add(line);
    const struct {
        const wchar_t* key;
        bool found;
        const wchar_t* name;
        int colour;
        const wchar_t* linetype;
    } cases[] = {
        {L"序号层", true, L"序号", 3, L"continuous"},  // the first of two lines
        {L"red", true, L"红层", 0, L"Continuous"},     // key without case; above 254 becomes 0
        {L"TXT", true, L"文字", 7, L"dashed"},         // a colour that is no number
        {L"ONLY", true, L"名称", 7, L"Continuous"},
        {L"FRAC", true, L"分数", 4, L"center"},
        {L"TOP", true, L"顶", 254, L"Continuous"},     // not the line of a longer key before it
        {L"lead", true, L"前导", 2, L"Continuous"},    // spaces before and between the fields
        {L"单字段", false, L"", 0, L""},              // one field defines nothing
        {L"NONE", false, L"", 0, L""},
        {L"SOLO", false, L"", 0, L""},                // one field and spaces after it
        {L"", false, L"", 0, L""},                    // a line of spaces has no first field
        {L"TOP 顶", false, L"", 0, L""},              // a field holds no space
    };
    for (const auto& c : cases) {
        PlayerLayer layer;
        ASSERT_EQ(FindPlayerLayer(lines, c.key, layer), c.found) << winWideToUtf8(c.key);
        if (!c.found) continue;
        EXPECT_EQ(layer.name, c.name) << winWideToUtf8(c.key);
        EXPECT_EQ(layer.colour, c.colour) << winWideToUtf8(c.key);
        EXPECT_EQ(layer.linetype, c.linetype) << winWideToUtf8(c.key);
    }
}

using PlayerLayersTest = PartlistTest;

TEST_F(PlayerLayersTest, TheShippedFileMakesTheRowLayerCurrent) {
    const CString file = CString(winPathFromNative(support().string()).c_str()) + L"\\player.dat";
    CreateLayerFromFile(file, L"明细表层");
    AcDbObjectId id;
    ASSERT_EQ(GetLayerId(L"明细表", id), Acad::eOk);
    AcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(acdbOpenObject(layer, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(layer->colorIndex(), 3);
    layer->close();
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"明细表");

    hostSetVarString(L"CLAYER", L"0");
    CreateLayerFromFile(file, L"没有的键");
    CreateLayerFromFile(file + L".missing", L"明细表层");
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"0") << "no line, no file: nothing happens";
}

// Within a scope the file is read for the first call only: a later call makes the layer
// current again even when the file has gone meanwhile; after the scope the file is read
// again.
TEST_F(PlayerLayersTest, AScopeReadsTheFileOnceAndMakesTheLayerOnce) {
    const std::filesystem::path copy = support() / "player_copy.dat";
    std::filesystem::copy_file(support() / "player.dat", copy, std::filesystem::copy_options::overwrite_existing);
    const CString file = CString(winPathFromNative(copy.string()).c_str());
    {
        const PlayerLayerScope scope;
        CreateLayerFromFile(file, L"明细表层");
        EXPECT_EQ(hostGetVarString(L"CLAYER"), L"明细表");
        hostSetVarString(L"CLAYER", L"0");
        std::filesystem::remove(copy);
        CreateLayerFromFile(file, L"明细表层");
        EXPECT_EQ(hostGetVarString(L"CLAYER"), L"明细表");
        hostSetVarString(L"CLAYER", L"0");
        CreateLayerFromFile(file, L"没有的键");
        EXPECT_EQ(hostGetVarString(L"CLAYER"), L"0");
    }
    CreateLayerFromFile(file, L"明细表层");
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"0") << "the file is gone";
}

}  // namespace
