// Base layers from a Player.dat file and linetypes loaded by command, in a fresh
// document with its own support folder.
#include "draftlib/base_layers.h"

#include <gtest/gtest.h>

#include "ads/commands/command_processor.h"
#include "ads/find_file.h"
#include "ads/sysvars.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/resbuf_chain.h"
#include "ed/document.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/test_folder.h"

namespace {

class BaseLayers : public ::testing::Test {
protected:
    void SetUp() override {
        savedPath = hostSupportPath();
        hostSetSupportPath({folder.path()});
        doc = acDocManager->createDocument(L"Layers.dwg");
        ASSERT_TRUE(winWriteFileBytes(folder.path(L"acad.lin"),
                                      "*DASHED,Dashed __ __ __\nA,.5,-.25\n*CENTER,Center ____ _ ____\nA,1.25,-.25,.25,-.25\n"));
        ASSERT_TRUE(winWriteFileBytes(folder.path(L"Player.dat"),
                                      winWideToAnsi(L"粗实线层 CU 7 continuous\r\n虚线层 XU 2 dashed\r\n"
                                                    L"点划线层 DH\r\nshort\r\n中心线层 ZX 1 center\r\n")));
    }
    void TearDown() override {
        acDocManager->destroyDocument(doc);
        hostSetSupportPath(savedPath);
    }

    // Colour and linetype name of a layer.
    std::pair<int, std::wstring> layer(const wchar_t* name) {
        resbuf* record = acdbTblSearch(L"LAYER", name, 0);
        if (!record) return {-1, L""};
        int colour = 0;
        CString linetype;
        GetResbufShort(record, 62, colour);
        GetResbufString(record, 6, linetype);
        acutRelRb(record);
        return {colour, linetype.str()};
    }

    TestFolder folder;
    std::vector<std::wstring> savedPath;
    AcApDocument* doc = nullptr;
};

}  // namespace

TEST_F(BaseLayers, TheKeysLayerIsMadeWithItsColourAndLinetypeAndMadeCurrent) {
    EXPECT_EQ(SetCurrentBaseLayer(L"虚线层", folder.path().c_str()), L"XU");
    auto [colour, linetype] = layer(L"XU");
    EXPECT_EQ(colour, 2);
    EXPECT_TRUE(CString(linetype.c_str()).CompareNoCase(L"DASHED") == 0) << linetype;
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"XU");

    // An existing layer is only made current.
    SetCurrentBaseLayer(L"粗实线层", folder.path().c_str());
    EXPECT_EQ(SetCurrentBaseLayer(L"虚线层", (folder.path() + L"\\").c_str()), L"XU");
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"XU");
    const auto& runs = hostCommandRuns();
    ASSERT_FALSE(runs.empty());
    EXPECT_NE(runs.back().text().find(L"LAYER"), std::wstring::npos);
    EXPECT_NE(runs.back().text().find(L"S"), std::wstring::npos);

    // A line without colour and linetype still names its layer.
    EXPECT_EQ(SetCurrentBaseLayer(L"点划线层", folder.path().c_str()), L"DH");
    EXPECT_EQ(SetCurrentBaseLayer(L"no such key", folder.path().c_str()), L"");
    EXPECT_EQ(SetCurrentBaseLayer(L"short", folder.path().c_str()), L"");
    EXPECT_EQ(SetCurrentBaseLayer(L"虚线层", folder.path(L"missing").c_str()), L"");
}

TEST_F(BaseLayers, ResetGivesExistingLayersTheirPropertiesBackAndKeepsTheCurrentLayer) {
    SetCurrentBaseLayer(L"中心线层", folder.path().c_str());
    SetCurrentBaseLayer(L"粗实线层", folder.path().c_str());
    acedCommandS(RTSTR, L"LAYER", RTSTR, L"C", RTSHORT, 5, RTSTR, L"ZX", RTSTR, L"", RTNONE);
    EXPECT_EQ(layer(L"ZX").first, 5);
    ResetBaseLayers(folder.path().c_str());
    EXPECT_EQ(layer(L"ZX").first, 1);
    EXPECT_EQ(layer(L"XU").first, -1);  // layers the drawing lacks are left alone
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"CU");
}

TEST_F(BaseLayers, LinetypesAreLoadedOnce) {
    LoadLinetype(L"", L"DASHED");
    resbuf* record = acdbTblSearch(L"LTYPE", L"dashed", 0);
    EXPECT_NE(record, nullptr);
    acutRelRb(record);
    hostClearCommandRuns();
    CStringArray names;
    names.Add(L"DASHED");
    names.Add(L"CENTER");
    LoadLinetypes(L"nowhere.lin", names);
    ASSERT_EQ(hostCommandRuns().size(), 1u);  // DASHED is there already
    EXPECT_NE(hostCommandRuns()[0].text().find(L"acad.lin"), std::wstring::npos);
    record = acdbTblSearch(L"LTYPE", L"CENTER", 0);
    EXPECT_NE(record, nullptr);
    acutRelRb(record);
}
