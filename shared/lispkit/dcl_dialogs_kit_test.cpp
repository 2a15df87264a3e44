// The kit's dialogs run headless from fixture DCL files, and its small LISP functions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "ads/find_file.h"
#include "ads/input_queue.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/sysvars.h"
#include "db/entlist/entity_lists.h"
#include "ed/document.h"
#include "ed/host_lisp_functions.h"
#include "ed/transcript.h"
#include "lisp/lisp_engine.h"
#include "lispkit/dcl_dialogs_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/small_lisp_kit.h"
#include "lispkit/test_chains.h"
#include "rx/test_module.h"
#include "win/file_system.h"
#include "win/test_folder.h"
#include "win/text_files.h"

using namespace kittest;

namespace {

// Runs the dialog helpers without a screen. The fixture writes two small DCL files into a test
// folder and makes that folder the support path; each test queues the user's actions first,
// because a dialog runs to its end inside the call under test. Results are then read from return
// values, tile values, LISP symbols and the transcript. The last tests call the small LISP
// functions through a test module and check the chain printer.
constexpr const wchar_t* kConfirmDcl = LR"(
qdn_confirm : dialog { label = "Confirm"; : text { key = "prompt_text"; width = 40; } ok_cancel; }
qdn_yn : dialog { label = "Yes or no"; : text { key = "prompt_text"; width = 40; } ok_cancel; }
)";

// The dialog "layer" must offer the keys the chooser addresses: layer, layer_list, and accept,
// which comes with ok_cancel. The dialog "tiles" serves the snapshot, number and slide checks.
constexpr const wchar_t* kLayerDcl = LR"(
layer : dialog {
  : text { key = "layer"; width = 30; }
  : list_box { key = "layer_list"; width = 30; height = 10; }
  ok_cancel;
}
tiles : dialog {
  : edit_box { key = "a"; }
  : edit_box { key = "b"; }
  : toggle { key = "c"; }
  : image { key = "slide"; width = 10; height = 5; }
  ok_cancel;
}
)";

// Gives each test a new drawing and a support path of its own, and undoes both afterwards.
class DialogsKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        acDocManager->createDocument(L"Dialogs.dwg");
        // Kept before the path is replaced, since the setting outlives the test.
        savedPath = hostSupportPath();
        ASSERT_TRUE(winWriteTextFile(folder.path(L"pconfirm.dcl"), kConfirmDcl));
        ASSERT_TRUE(winWriteTextFile(folder.path(L"kavel.dcl"), kLayerDcl));
        hostSetSupportPath({folder.path()});
    }
    void TearDown() override {
        // Put back first, so that later tests do not search this test's folder.
        hostSetSupportPath(savedPath);
        hostUnloadAllModules();
        acDocManager->destroyAllDocuments();
    }
    static void Answer(std::initializer_list<InputEntry> entries) {
        // Actions are taken in the order pushed, so a pick must stand before the accept that
        // closes the dialog.
        for (const InputEntry& e : entries) currentInputQueue().push(e);
    }
    static std::wstring Transcript() { return currentTranscript().text(); }
    static std::wstring Symbol(const wchar_t* name) {
        resbuf* value = lispkit::SymbolValue(name);
        // An unset symbol reads as "nil", which keeps it apart from an empty list.
        std::wstring text = value ? Describe(value) : L"nil";
        FreeResbufs(value);
        return text;
    }
    static void FreeResbufs(resbuf* rb) {
        // Accepts null because Symbol passes on the value of an unset symbol.
        if (rb) acutRelRb(rb);
    }

    TestFolder folder;
    std::vector<std::wstring> savedPath;
};

}  // namespace

TEST_F(DialogsKitTest, DclFilesAreLoadedOncePerKey) {
    int first = 0, again = 0, other = 0;
    ASSERT_EQ(LoadDialogCached(L"pconfirm.dcl", L"qdn_confirm", first), 1);
    EXPECT_GT(first, 0);
    EXPECT_EQ(Symbol(L"qdn_dcl_list"), L"( ( \"qdn_confirm\" " + std::to_wstring(first) + L" ) )");
    // The key in capitals finds the first pair, so no second pair is added.
    ASSERT_EQ(LoadDialogCached(L"pconfirm.dcl", L"QDN_CONFIRM", again), 1);
    EXPECT_EQ(again, first);
    // The same file under another key is loaded again and gets its own id; its pair goes to the
    // front.
    ASSERT_EQ(LoadDialogCached(L"pconfirm.dcl", L"qdn_yn", other), 1);
    EXPECT_NE(other, first);
    EXPECT_EQ(Symbol(L"qdn_dcl_list"), L"( ( \"qdn_yn\" " + std::to_wstring(other) + L" ) ( \"qdn_confirm\" " +
                                           std::to_wstring(first) + L" ) )");
    // Starts at 0 so that the -1 below shows the id was set on failure.
    int missing = 0;
    EXPECT_EQ(LoadDialogCached(L"nosuch.dcl", L"x", missing), 0);
    EXPECT_EQ(missing, -1);
    // Comparing the whole transcript also proves that the successful loads above printed nothing.
    EXPECT_EQ(Transcript(), L"\n找不到文件nosuch.dcl\n找不到对话框文件 nosuch.dcl.");
}

TEST_F(DialogsKitTest, ConfirmationDialogShowsThePrompt) {
    Answer({InputEntry::makeDialogAction(L"accept")});
    // A key that matches no special name falls back to qdn_confirm.
    EXPECT_EQ(ShowConfirmDialog(L"删除这些尺寸?", L"anything"), DLGOK);
    EXPECT_NE(Transcript().find(L"[Dialog] qdn_confirm"), std::wstring::npos);
    Answer({InputEntry::makeDialogAction(L"cancel")});
    // The key is matched without regard to case, while the dialog is opened under its lower-case
    // name.
    EXPECT_EQ(ShowConfirmDialog(L"Sure?", L"QDN_YN"), DLGCANCEL);
    EXPECT_NE(Transcript().find(L"[Dialog] qdn_yn"), std::wstring::npos);
    currentTranscript().clear();
    // The DCL file itself loads, so this reaches the failure of ads_new_dialog; no action is
    // queued because no dialog runs.
    EXPECT_EQ(ShowConfirmDialog(L"Sure?", L"hatch"), -1) << "the fixture file lacks that dialog";
    EXPECT_NE(Transcript().find(L"\n没有载入对话框: kvdimdrv_hatch."), std::wstring::npos);
}

TEST_F(DialogsKitTest, TileSnapshotsRoundTrip) {
    int id = 0;
    ASSERT_EQ(ads_load_dialog(L"kavel.dcl", &id), RTNORM);
    ChainHolder tiles(acutBuildList(RTSTR, L"a", RTSTR, L"b", RTSTR, L"c", 0));
    ads_hdlg dialog = nullptr;
    ASSERT_EQ(ads_new_dialog(L"tiles", id, NULLCB, &dialog), RTNORM);
    ads_set_tile(dialog, L"a", L"12.5");
    ads_set_tile(dialog, L"b", L"text");
    ads_set_tile(dialog, L"c", L"1");
    EXPECT_EQ(SaveTilesToSymbol(L"Gear", L"gear_tiles", tiles.chain, dialog), 1);
    // The values follow the key in tile order, without the tile names.
    EXPECT_EQ(Symbol(L"gear_tiles"), L"( \"Gear\" \"12.5\" \"text\" \"1\" )");
    ads_term_dialog();

    // A new instance starts with empty tiles, so values found in it later can come only from the
    // symbol.
    ASSERT_EQ(ads_new_dialog(L"tiles", id, NULLCB, &dialog), RTNORM);
    LoadTilesFromSymbol(L"Other", L"gear_tiles", tiles.chain, dialog);
    ACHAR value[50];
    ads_get_tile(dialog, L"a", value, 50);
    EXPECT_STREQ(value, L"") << "another key leaves the tiles";
    // The key differs from the saved "Gear" in case alone and must still match.
    LoadTilesFromSymbol(L"GEAR", L"gear_tiles", tiles.chain, dialog);
    ads_get_tile(dialog, L"a", value, 50);
    EXPECT_STREQ(value, L"12.5");
    ads_get_tile(dialog, L"c", value, 50);
    EXPECT_STREQ(value, L"1");

    SetTileReal(dialog, L"a", 12.5);
    ads_get_tile(dialog, L"a", value, 50);
    EXPECT_STREQ(value, L"12.5");
    // With DIMZIN at 0 the conversion keeps trailing zeros, so the trimming is really tested:
    // 10.00000000 must become 10 and not 1, and 0.50000000 must keep its leading zero.
    hostSetVarInt(L"DIMZIN", 0);
    for (auto [number, text] : {std::pair{10.0, L"10"}, std::pair{0.5, L"0.5"}}) {
        SetTileReal(dialog, L"a", number);
        ads_get_tile(dialog, L"a", value, 50);
        EXPECT_STREQ(value, text);
    }
    // Slides can be drawn only between starting and ending an image. Both calls return 1, the one
    // with the empty name without drawing.
    ads_start_image(dialog, L"slide");
    EXPECT_EQ(ShowSlideInTile(L"gear1", L"kvslides", 80, 80), 1);
    EXPECT_EQ(ShowSlideInTile(L"", L"kvslides", 80, 80), 1);
    ads_end_image();
    ads_term_dialog();
}

TEST_F(DialogsKitTest, LinetypeChooserListsSortedNamesThenByLayerAndByBlock) {
    Answer({InputEntry::makeDialogAction(L"pick", L"layer_list", L"1"), InputEntry::makeDialogAction(L"accept")});
    ACHAR* chosen = nullptr;
    ASSERT_EQ(ChooseLayerOrLinetype(&chosen, 1), 1);
    ASSERT_NE(chosen, nullptr);
    std::wstring second = chosen;
    std::free(chosen);
    EXPECT_FALSE(second.empty());

    // The list holds the drawing's linetypes sorted, then "bylayer" and "byblock".
    int count = 0;
    // Counted after the first chooser call, which may have added dashed, center and phantom to the
    // table.
    for (resbuf* entry = acdbTblNext(L"LTYPE", 1); entry; entry = acdbTblNext(L"LTYPE", 0)) {
        ++count;
        acutRelRb(entry);
    }
    // Rows count from 0: with five linetypes they take rows 0 to 4, "bylayer" is row 5 and
    // "byblock" row 6, which is count + 1.
    Answer({InputEntry::makeDialogAction(L"pick", L"layer_list", std::to_wstring(count + 1)),
            InputEntry::makeDialogAction(L"accept")});
    ASSERT_EQ(ChooseLayerOrLinetype(&chosen, 1), 1);
    EXPECT_STREQ(chosen, L"byblock");
    std::free(chosen);

    Answer({InputEntry::makeDialogAction(L"cancel")});
    // Cleared because it still points to freed text; it must stay null after the cancel.
    chosen = nullptr;
    EXPECT_EQ(ChooseLayerOrLinetype(&chosen, 0), 0) << "not accepted";
    EXPECT_EQ(chosen, nullptr);
    // In a new drawing layer 0 sorts to the first row.
    Answer({InputEntry::makeDialogAction(L"pick", L"layer_list", L"0"), InputEntry::makeDialogAction(L"accept")});
    ASSERT_EQ(ChooseLayerOrLinetype(&chosen, 0), 1);
    EXPECT_STREQ(chosen, L"0");
    std::free(chosen);
}

TEST_F(DialogsKitTest, HostDialogsThroughInvoke) {
    // Returns the initial colour plus one, so 5 from 4 shows that the argument arrived and the
    // answer came back.
    lispRegisterFunction(L"acad_colordlg", [](const resbuf* args, resbuf** result) {
        *result = acutBuildList(RTSHORT, args && args->restype == RTSHORT ? args->resval.rint + 1 : -1, 0);
        return RTNORM;
    });
    int color = 0;
    EXPECT_EQ(PickColorDialog(L"\n选择颜色:", color, 4), 1);
    EXPECT_EQ(color, 5);
    lispUnregisterFunction(L"acad_colordlg");
    // With no function registered the invocation fails, and the picker reports that nothing was
    // chosen.
    EXPECT_EQ(PickColorDialog(L"", color, 4), 0);

    // The host's help function takes the request; without it the alert says so.
    hostClearHelpRequests();
    currentTranscript().clear();
    ShowHelpTopic(L"kavel.chm", L"gear");
    ASSERT_EQ(hostHelpRequests().size(), 1u);
    EXPECT_EQ(hostHelpRequests()[0].topic, L"gear");
    EXPECT_EQ(Transcript().find(alertTranscriptLine(L"Help dialogue not found - xload acadapp.")), std::wstring::npos);
    lispUnregisterFunction(L"ACAD_HELPDLG");
    ShowHelpTopic(L"kavel.chm", L"gear");
    EXPECT_NE(Transcript().find(alertTranscriptLine(L"Help dialogue not found - xload acadapp.")), std::wstring::npos);
    // Registers the help function again, which later tests in the same process may need.
    hostRegisterHostLispFunctions();
}

TEST_F(DialogsKitTest, SmallLispFunctions) {
    ASSERT_TRUE(loadTestModule<31>(L"small.arx", {{L"xorint", 1}, {L"probefile", 2}}));
    // The handler numbers must match the codes given to the functions when the module is loaded.
    testModule<31>().handlers[1] = [] { XorIntegersLisp(); };
    testModule<31>().handlers[2] = [] { CreateAndDeleteFileLisp(); };
    // Frees both the arguments and the result, so each call can build its chain in place.
    auto call = [](resbuf* args) {
        resbuf* result = nullptr;
        EXPECT_EQ(acedInvoke(args, &result), RTNORM);
        acutRelRb(args);
        std::wstring text = result ? Describe(result) : L"nil";
        if (result) acutRelRb(result);
        return text;
    };
    // In binary 101 xor 011 is 110, which is 6.
    EXPECT_EQ(call(acutBuildList(RTSTR, L"xorint", RTSHORT, 5, RTSHORT, 3, 0)), L"6");
    // A real is refused even when its value is whole.
    EXPECT_EQ(call(acutBuildList(RTSTR, L"xorint", RTSHORT, 5, RTREAL, 3.0, 0)), L"nil");

    std::wstring probe = folder.path(L"probe.tmp");
    // The path is free, so the function can create its file there, and nothing may remain
    // afterwards.
    EXPECT_EQ(call(acutBuildList(RTSTR, L"probefile", RTSTR, probe.c_str(), 0)), L"nil");
    EXPECT_FALSE(winPathExists(probe));
    std::wstring kept = folder.path(L"user.dwg");
    ASSERT_TRUE(winWriteFileBytes(kept, "drawing"));
    call(acutBuildList(RTSTR, L"probefile", RTSTR, kept.c_str(), 0));
    std::string bytes;
    ASSERT_TRUE(winReadFileBytes(kept, bytes)) << "an existing file is never deleted";
    EXPECT_EQ(bytes, "drawing") << "nor emptied";
    currentTranscript().clear();
    call(acutBuildList(RTSTR, L"probefile", RTSHORT, 1, 0));
    // The message is compared letter for letter, so its spelling here must match the printed one.
    EXPECT_EQ(Transcript(), L"The argment must be a string.");
}

TEST_F(DialogsKitTest, ChainPrinter) {
    ChainHolder chain(Chain({Begin(), Text(L"A"), Short(2), End(), Open(), Real(1.5, 1040), Text(L"2F", 1005), Close(),
                             Text(L"x", 1002), Item(RTNIL)}));
    PrintResbufList(chain.chain);
    // A text of code 1005 prints without quotes and a real with six places. A 1002 text that is no
    // brace and the nil item print as a question mark with their code.
    EXPECT_EQ(Transcript(), L"(\"A\" 2 ){1.500000 2F } ?1002  ?5019 ");
}
