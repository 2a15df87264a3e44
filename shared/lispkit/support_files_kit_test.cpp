// Line files, layer conventions and linetype groups read from a support folder built for
// the test, with the tool module registered under <root>\Support.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/find_file.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "ads/sysvars.h"
#include "db/entlist/entity_lists.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/line_files_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/test_chains.h"
#include "win/file_system.h"
#include "win/modules.h"
#include "win/test_folder.h"
#include "win/text_files.h"

using namespace kittest;

namespace {

// Runs the kit's file readers, layer functions and linetype functions against small files written
// into a test folder, then checks results, transcript and recorded commands. Each test starts with
// a new document and a search path that holds just Elsewhere, while Suite\Support is tied to the
// tool module's registered path. OnPath and InSupport therefore choose which lookup can find a
// file. Transcript text and command records pile up within a test, so a step that checks them
// exactly first clears them or calls Runs.
class SupportFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostResetSessionVars();
        acDocManager->createDocument(L"Support.dwg");
        hostSetVarInt(L"CMDECHO", 0);
        // Taken before the path is replaced below, so that TearDown can put the former one back
        // for later tests.
        savedPath = hostSupportPath();
        ASSERT_TRUE(winCreateDirectories(folder.path(L"Suite\\Support")));
        ASSERT_TRUE(winCreateDirectories(folder.path(L"Elsewhere")));
        // The address of toolAnchor identifies the module, and TearDown must pass the same address
        // to unregister it. The int's value plays no part.
        winRegisterModule(&toolAnchor, folder.path(L"Suite\\Support\\ZRV_Corelink27.arx"));
        hostSetSupportPath({folder.path(L"Elsewhere")});
        // Comes last, so the first Runs of a test does not report commands from the setup.
        hostClearCommandRuns();
    }
    void TearDown() override {
        winUnregisterModule(&toolAnchor);
        hostSetSupportPath(savedPath);
        acDocManager->destroyAllDocuments();
    }
    // A file on the search path.
    void OnPath(const std::wstring& name, const std::wstring& text) {
        ASSERT_TRUE(winWriteTextFile(folder.path(L"Elsewhere\\" + name), text));
    }
    // A file only in the support folder under the install root.
    void InSupport(const std::wstring& name, const std::wstring& text) {
        ASSERT_TRUE(winWriteTextFile(folder.path(L"Suite\\Support\\" + name), text));
    }
    // The temporary holder lives until Describe has built its text, so callers can pass a fresh
    // chain straight in.
    static std::wstring Lines(resbuf* chain) { return Describe(ChainHolder(chain).chain); }
    static std::wstring Transcript() { return currentTranscript().text(); }
    static std::vector<std::wstring> Runs() {
        std::vector<std::wstring> runs;
        for (const CommandRunRecord& run : hostCommandRuns()) runs.push_back(run.text());
        // Reading empties the record: a second call with no command in between gives an empty
        // vector, which the tests use to show that nothing ran.
        hostClearCommandRuns();
        return runs;
    }

    TestFolder folder;
    int toolAnchor = 0;
    std::vector<std::wstring> savedPath;
};

}  // namespace

TEST_F(SupportFilesTest, LinesAreReadOnePerItem) {
    OnPath(L"rows.txt", L"a\r\n\r\n粗实线层 b\r\n");
    // The blank line in the middle is kept as an empty string, but the line break at the end adds
    // no further item.
    EXPECT_EQ(Lines(ReadLinesOnPath(L"rows.txt")), L"\"a\" \"\" \"粗实线层 b\"");
    OnPath(L"empty.txt", L"");
    EXPECT_EQ(ReadLinesOnPath(L"empty.txt"), nullptr);
    EXPECT_EQ(ReadLinesOnPath(L"missing.txt"), nullptr);
    OnPath(L"long.txt", std::wstring(2005, L'x') + L"\r\nend");
    ChainHolder pieces(ReadLinesOnPath(L"long.txt"));
    // The line of 2005 characters takes two items and "end" the third, so an item is not always a
    // whole line.
    EXPECT_EQ(CountResbufsKit(pieces.chain), 3);
    // An empty or missing file gives null without any message from this reader.
    EXPECT_EQ(Transcript(), L"");
}

TEST_F(SupportFilesTest, SupportFolderFallback) {
    InSupport(L"only.txt", L"in support\r\n");
    // The path reader does not see the support folder; only the support reader on the next line
    // falls back to it.
    EXPECT_EQ(ReadLinesOnPath(L"only.txt"), nullptr);
    EXPECT_EQ(Lines(ReadLinesSupport(L"only.txt")), L"\"in support\"");

    EXPECT_EQ(ReadLinesSupport(L"nowhere.txt"), nullptr);
    // The support reader reports a missing file twice, as a printed line and as an alert.
    EXPECT_EQ(Transcript(), L"\n不能打开nowhere.txt\n" + alertTranscriptLine(L"不能打开nowhere.txt") + L"\n");

    currentTranscript().clear();
    // A missing xdata file is no error here: it is created empty in the support folder, the result
    // is null and nothing is printed.
    EXPECT_EQ(ReadXDataLines(L"xdata.txt"), nullptr);
    EXPECT_TRUE(winIsFile(folder.path(L"Suite\\Support\\xdata.txt"))) << "created empty";
    InSupport(L"xdata.txt", L"one\r\n");
    ChainHolder items(ReadXDataLines(L"xdata.txt"));
    ASSERT_NE(items.chain, nullptr);
    // The lines come back as items of type 1000, the extended data string, rather than as RTSTR.
    EXPECT_EQ(items.chain->restype, 1000);
    EXPECT_EQ(Transcript(), L"");
}

TEST_F(SupportFilesTest, WritingLines) {
    // The short in the middle is there to be skipped: only the two texts reach the file, each
    // ended by a carriage return and line feed.
    ChainHolder lines(Chain({Text(L"first"), Short(5), Text(L"第二")}));
    ASSERT_EQ(WriteLinesToFile(L"new.txt", lines.chain), 1);
    std::wstring created = folder.path(L"Suite\\support\\new.txt");
    // A name found nowhere is created in the support folder and announced. The message spells the
    // folder in lower case, so the comparison must too.
    EXPECT_EQ(Transcript(), L"\n创建文件:" + created + L".");
    std::wstring text;
    ASSERT_TRUE(winReadTextFile(folder.path(L"Suite\\Support\\new.txt"), text));
    EXPECT_EQ(text, L"first\r\n第二\r\n");

    OnPath(L"old.txt", L"old content\r\n");
    ASSERT_EQ(WriteLinesToFile(L"old.txt", lines.chain), 1);
    // Read back from Elsewhere, since a file found on the search path is rewritten where it lies
    // and not in the support folder.
    ASSERT_TRUE(winReadTextFile(folder.path(L"Elsewhere\\old.txt"), text));
    EXPECT_EQ(text, L"first\r\n第二\r\n") << "the found file is replaced";

    std::wstring full = folder.path(L"Elsewhere\\full.txt");
    ASSERT_EQ(WriteLinesToFile(full.c_str(), lines.chain), 1);
    EXPECT_TRUE(winIsFile(full));
    currentTranscript().clear();
    std::wstring bad = folder.path(L"no\\such\\folder\\x.txt");
    // With the parent folder absent the file cannot be opened; the result is 0 and the full path
    // appears in the message.
    EXPECT_EQ(WriteLinesToFile(bad.c_str(), lines.chain), 0);
    EXPECT_EQ(Transcript(), L"\n" + bad + L"\n不能打开:" + bad + L".");
}

TEST_F(SupportFilesTest, SystemNameWordsAndScrewTable) {
    OnPath(L"sysname.dat", L"GB Drafting Suite 2027 edition\r\nsecond\r\n");
    ACHAR name[32] = L"";
    ASSERT_EQ(GetSysName(name), 1);
    // Only the first line counts, and it is cut after 19 characters, which fits the 32-character
    // buffer with room for the terminator.
    EXPECT_STREQ(name, L"GB Drafting Suite 2");
    OnPath(L"sysname.dat", L"Changed\r\n");
    // The file has changed by now but the answer has not, so a test that needs another name cannot
    // get it by rewriting sysname.dat after the first read.
    GetSysName(name);
    EXPECT_STREQ(name, L"GB Drafting Suite 2") << "read once";

    OnPath(L"words.txt", L"alpha Beta\r\n  gamma\tdelta\r\n");
    std::wstring words = folder.path(L"Elsewhere\\words.txt");
    // Words compare without regard to case and are split at blanks, tabs and line ends. A part of
    // a word such as "alp" does not match.
    EXPECT_EQ(FindWordInFile(L"BETA", words.c_str()), 1);
    EXPECT_EQ(FindWordInFile(L"delta", words.c_str()), 1);
    EXPECT_EQ(FindWordInFile(L"alp", words.c_str()), 0);
    EXPECT_EQ(Transcript(), L"");
    std::wstring missing = folder.path(L"Elsewhere\\missing.txt");
    EXPECT_EQ(FindWordInFile(L"x", missing.c_str()), 0);
    EXPECT_EQ(Transcript(), L"Data file can not be open.");

    currentTranscript().clear();
    // A missing table gives 0.0 plus a message, and the failure is not remembered: the lookups
    // below use the file written next.
    EXPECT_EQ(LookupScrewTable(5), 0.0);
    EXPECT_EQ(Transcript(), L"\n找不到文件kv_screw.dat.");
    OnPath(L"kv_screw.dat", L"0 6 1.0\r\n6 10 1.5\r\n");
    // Each row is lower bound, upper bound, value. 6 lies in the first row (0 < 6 <= 6) and 6.001
    // in the second, while 0 lies above no lower bound and gives 0.0.
    EXPECT_EQ(LookupScrewTable(6), 1.0) << "the upper bound belongs to the range";
    EXPECT_EQ(LookupScrewTable(6.001), 1.5) << "the lower bound does not";
    EXPECT_EQ(LookupScrewTable(0), 0.0);
}

TEST_F(SupportFilesTest, BaseLayerListFromPlayerFile) {
    // A row is key, layer name, colour and linetype, divided by blanks; each row becomes a nested
    // list of four strings.
    InSupport(L"player.dat", L"粗实线层 Thick 7 continuous\r\n虚线层 Hidden 2 dashed\r\n");
    ChainHolder list(LoadBaseLayerList());
    EXPECT_EQ(Describe(list.chain),
              L"( ( \"粗实线层\" \"Thick\" \"7\" \"continuous\" ) ( \"虚线层\" \"Hidden\" \"2\" \"dashed\" ) )");
    // Loading also stores the list in a LISP symbol. SymbolValue hands out a chain that the caller
    // has to release, separate from the one in the holder.
    resbuf* kept = lispkit::SymbolValue(L"qdn_layer_list");
    EXPECT_EQ(Describe(kept), Describe(list.chain));
    acutRelRb(kept);

    ACHAR name[64];
    EXPECT_EQ(GetBaseLayerName(L"虚线层", name), 1);
    EXPECT_STREQ(name, L"Hidden");
    int color = 0;
    EXPECT_EQ(GetBaseLayerColor(L"粗实线层", color), 1);
    // The list holds the colour as the text "7"; the getter turns it into a number.
    EXPECT_EQ(color, 7);
    EXPECT_EQ(GetBaseLayerColor(L"nokey", color), 0);
}

TEST_F(SupportFilesTest, SetBaseLayerCreatesOrSelects) {
    OnPath(L"player.dat", L"thin Thin 3 continuous\r\n");
    // The key is "thin" in the file, so this also shows that keys match without regard to case.
    SetBaseLayer(L"THIN");
    std::vector<std::wstring> runs = Runs();
    ASSERT_FALSE(runs.empty());
    // The layer does not exist yet, so it is made with colour and linetype in one command. Only
    // the first record is compared, which leaves room for others after it.
    EXPECT_EQ(runs[0], L"\"._LAYER\" \"M\" \"Thin\" \"C\" 3 \"Thin\" \"Lt\" \"continuous\" \"Thin\" \"\"");
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"Thin");
    // Moves away from Thin, so that the next call has to make it current again.
    hostSetVarString(L"CLAYER", L"0");
    SetBaseLayer(L"thin");
    // Now that the layer exists, the call only selects it and leaves its colour and linetype
    // alone.
    EXPECT_EQ(Runs(), std::vector<std::wstring>{L"\"-LAYER\" \"S\" \"Thin\" \"\""});
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"Thin");
    // A key without a row runs no command at all.
    SetBaseLayer(L"unknown");
    EXPECT_EQ(Runs(), std::vector<std::wstring>{});
}

TEST_F(SupportFilesTest, LoadBaseLayersSkipsIncompleteLines) {
    OnPath(L"player.dat", L"a LayerA 1 continuous\r\nb LayerB 2\r\nc LayerC 3 continuous\r\n");
    EXPECT_EQ(LoadBaseLayers(), 1);
    // Row b has three words instead of four. It is reported and skipped, yet the rows around it
    // are still created and the result stays 1.
    EXPECT_EQ(Transcript(), L"\n有一组图层定义不完整:b LayerB 2.");
    // Creating the layers must leave the current layer as it was.
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"0");
    for (const wchar_t* layer : {L"LayerA", L"LayerC"}) {
        resbuf* entry = acdbTblSearch(L"LAYER", layer, 0);
        EXPECT_NE(entry, nullptr) << layer;
        if (entry) acutRelRb(entry);
    }
    EXPECT_EQ(LoadBaseLayers(), 1) << "a kept list returns at once";
}

TEST_F(SupportFilesTest, EnsureBaseLayerAppendsANewKey) {
    OnPath(L"player.dat", L"a LayerA 1 continuous\r\n");
    ChainHolder first(LoadBaseLayerList());
    // The key is not in the list, so a row is added at the end of player.dat, and the layer is
    // created and made current.
    EnsureBaseLayer(L"new", L"LayerN", L"4", L"continuous");
    std::wstring text;
    ASSERT_TRUE(winReadTextFile(folder.path(L"Elsewhere\\player.dat"), text));
    EXPECT_EQ(text, L"a LayerA 1 continuous\r\nnew LayerN 4 continuous\r\n");
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"LayerN");
    // The key exists, so name, colour and linetype passed here are ignored: LayerA becomes current
    // and the file keeps its text.
    EnsureBaseLayer(L"a", L"Other", L"5", L"continuous");
    ASSERT_TRUE(winReadTextFile(folder.path(L"Elsewhere\\player.dat"), text));
    EXPECT_EQ(text.find(L"Other"), std::wstring::npos) << "the file's definition wins";
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"LayerA");
}

TEST_F(SupportFilesTest, ArchitecturalLayers) {
    OnPath(L"archla.dat", L"wall Wall 1 continuous\r\nhalf Half\r\n");
    ChainHolder list(LoadArchLayerList());
    // The row "half Half" is too short and is dropped from the list, which is why the name lookup
    // for "half" returns 0 below.
    EXPECT_EQ(Describe(list.chain), L"( ( \"wall\" \"Wall\" \"1\" \"continuous\" ) )");
    ACHAR layer[32] = L"", color[32] = L"", linetype[32] = L"";
    EXPECT_EQ(GetArchLayerDef(L"WALL", layer, color, linetype), 1);
    EXPECT_STREQ(color, L"1");
    EXPECT_EQ(GetArchLayerName(L"half", layer), 0);
    // Creates the layer in advance, so that the call under test only has to select it; the bare
    // Runs that follows discards the record of this command.
    acedCommandS(RTSTR, L"-LAYER", RTSTR, L"N", RTSTR, L"Wall", RTSTR, L"", RTNONE);
    Runs();
    SetArchLayerByLayerColor(L"wall");
    // The layer is selected first, then the colour for new entities is set to follow it.
    EXPECT_EQ(Runs(), (std::vector<std::wstring>{L"\"-LAYER\" \"S\" \"Wall\" \"\"", L"\"color\" \"bylayer\""}));
}

TEST_F(SupportFilesTest, LinetypeGroups) {
    InSupport(L"kvltgrou.cfg", L"小比例\r\n");
    ACHAR group[32] = L"";
    GetLinetypeGroup(group);
    EXPECT_STREQ(group, L"小比例");
    // The group is also kept in a LISP symbol, not just copied to the caller's buffer.
    EXPECT_EQ(lispkit::SymbolText(L"kv_current_lt_group").value_or(L""), L"小比例");

    SetGroupLinetype(L"DASHED");
    // Without kavel.lin the call stops at the message, before any command.
    EXPECT_EQ(Transcript(), L"\n找不到线型文件kavel.lin.");
    EXPECT_EQ(Runs(), std::vector<std::wstring>{});
    OnPath(L"kavel.lin", L"*sDASHED,small dashed\r\nA,.25,-.125\r\n");
    OnPath(L"acad.lin", L"*HIDDEN,Hidden\r\nA,.25,-.125\r\n");
    // With the group set above, DASHED resolves to sDASHED in kavel.lin. HIDDEN is defined only in
    // acad.lin and loads under its own name; its second call finds it loaded and just sets it.
    SetGroupLinetype(L"DASHED");
    SetGroupLinetype(L"HIDDEN");
    SetGroupLinetype(L"HIDDEN");
    EXPECT_EQ(Runs(),
              (std::vector<std::wstring>{L"\"-LINETYPE\" \"L\" \"sDASHED\" \"kavel.lin\" \"s\" \"sDASHED\" \"\"",
                                         L"\"-LINETYPE\" \"L\" \"HIDDEN\" \"acad.lin\" \"s\" \"HIDDEN\" \"\"",
                                         L"\"-LINETYPE\" \"S\" \"HIDDEN\" \"\""}));
    EXPECT_EQ(hostGetVarString(L"CELTYPE"), L"HIDDEN");
    // ByLayer is no loadable linetype and HIDDEN is loaded already, so neither call may run a
    // command.
    LoadLinetypeIfMissing(L"ByLayer");
    LoadLinetypeIfMissing(L"HIDDEN");
    EXPECT_EQ(Runs(), std::vector<std::wstring>{});
}

TEST_F(SupportFilesTest, OldLayerNamesMoveToBaseLayers) {
    OnPath(L"player.dat", L"thick Thick 7 continuous\r\nzero 0 5 continuous\r\n");
    // Rows pair a base layer key with an old layer name. "nokey" is not in player.dat, so its row
    // must be passed over without using up OLD2, which the next row maps to Thick.
    OnPath(L"player1.dat", L"nokey OLD2\r\nthick OLD2\r\nthick OLD\r\nzero OLDZERO\r\n");
    const ads_point a = {0, 0, 0}, b = {1, 0, 0};
    for (const wchar_t* layer : {L"OLD", L"OLD2", L"qdn_base", L"OLDZERO", L"Other"}) {
        // The 0 at the end closes the argument list and is not a group of the entity.
        resbuf* list = acutBuildList(RTDXF0, L"LINE", 8, layer, 10, a, 11, b, 0);
        ASSERT_EQ(acdbEntMake(list), RTNORM) << layer;
        acutRelRb(list);
    }
    ads_name all;
    ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, nullptr, all), RTNORM);
    EXPECT_EQ(ConvertSelSetLayers(all), 1);
    std::vector<std::wstring> layers;
    std::vector<int> colors;
    int32_t length = 0;
    acedSSLength(all, &length);
    for (int32_t i = length - 1; i >= 0; --i) {  // the set lists the newest first
        ads_name e;
        acedSSName(all, i, e);
        resbuf* list = acdbEntGet(e);
        layers.push_back(FindResbufByCode(list, 8)->resval.rstring);
        const resbuf* color = FindResbufByCode(list, 62);
        // An entity without group 62 takes its colour from the layer; 256 is the code for that.
        colors.push_back(color ? color->resval.rint : 256);
        acutRelRb(list);
    }
    acedSSFree(all);
    // OLD and OLD2 move to Thick and OLDZERO to layer 0, while qdn_base and Other have no row and
    // stay.
    EXPECT_EQ(layers, (std::vector<std::wstring>{L"Thick", L"Thick", L"qdn_base", L"0", L"Other"}));
    EXPECT_EQ(colors[3], 5) << "an entity moved to layer 0 takes the layer's colour";

    InSupport(L"player1.dat", L"");
    // Elsewhere, where player.dat lies, is off the path now, and the support folder holds only an
    // empty player1.dat.
    hostSetSupportPath({});
    ads_name none;
    acedSSAdd(nullptr, nullptr, none);
    EXPECT_EQ(ConvertSelSetLayers(none), 0) << "player.dat is missing";
    acedSSFree(none);
}

TEST_F(SupportFilesTest, BlockContentsMoveToBaseLayers) {
    OnPath(L"player.dat", L"thick Thick 7 continuous\r\n");
    OnPath(L"player1.dat", L"thick OLD\r\n");
    const ads_point origin = {0, 0, 0}, b = {1, 0, 0};
    // The order matters: BLOCK opens the definition, LINE goes into it, ENDBLK closes it, and only
    // then can INSERT refer to PART. In the first list one 0 is the value of group 70 and the next
    // ends the list.
    for (resbuf* list :
         {acutBuildList(RTDXF0, L"BLOCK", 2, L"PART", 10, origin, 70, 0, 0),
          acutBuildList(RTDXF0, L"LINE", 8, L"OLD", 10, origin, 11, b, 0), acutBuildList(RTDXF0, L"ENDBLK", 0),
          acutBuildList(RTDXF0, L"INSERT", 2, L"PART", 10, origin, 0)}) {
        acdbEntMake(list);
        acutRelRb(list);
    }
    ads_name insert;
    // The insert was made last, so this gives the block reference and not the line inside the
    // definition.
    ASSERT_EQ(acdbEntLast(insert), RTNORM);
    EXPECT_EQ(ConvertBlockLayers(insert), 1);
    resbuf* block = acdbTblSearch(L"block", L"PART", 0);
    ads_name first;
    // Group -2 of the block record names the first entity of the definition. The name is copied
    // out before the chain that holds it is released.
    ads_name_set(FindResbufByCode(block, -2)->resval.rlname, first);
    acutRelRb(block);
    ChainHolder line(acdbEntGet(first));
    EXPECT_EQ(std::wstring(FindResbufByCode(line.chain, 8)->resval.rstring), L"Thick");

    currentTranscript().clear();
    ads_name lineName;
    ads_name_set(first, lineName);
    // A line is no block reference: the call refuses it with 0 and a message.
    EXPECT_EQ(ConvertBlockLayers(lineName), 0);
    EXPECT_EQ(Transcript(), L"\nNot a block.");
}
