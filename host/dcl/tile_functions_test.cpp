// The dialog functions driven as a user would through queued dialog actions, over the
// dialog files in testdata/ (found on the support path).
#include "dcl/tile_functions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "ads/find_file.h"
#include "ads/input_queue.h"
#include "ads/resbuf.h"
#include "dcl/dcl_observation.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/test_folder.h"

namespace {

// One callback as recordEvent saw it. The strings are copies, because the packet's value is valid
// only while the callback runs. data is compared as a pointer, so a match means the very same
// object came back. The defaults let an expected entry name just key, reason and value.
struct Event {
    std::wstring key;
    int reason;
    std::wstring value;
    void* data = nullptr;
    long x = 0, y = 0;
    bool operator==(const Event& o) const {
        return key == o.key && reason == o.reason && value == o.value && data == o.data && x == o.x && y == o.y;
    }
};
// Callbacks are plain function pointers and cannot capture a test's locals, so what they see is
// left in these two globals. SetUp empties both before each fixture test.
std::vector<Event> g_events;
std::map<std::wstring, std::wstring> g_values;

// Notes the event and leaves the dialog running, so a test using it needs something else to end
// the dialog. The packet carries no key, so the key is read back from the tile handle.
void recordEvent(ads_callback_packet* p) {
    ACHAR key[64];
    ads_get_attr_string(p->tile, L"key", key, 64);
    g_events.push_back({key, p->reason, p->value, p->client_data, p->x, p->y});
}

// Tiles of the sample dialog whose values are collected at closing.
// ValuesTypedByTheUserAreReadBack compares the whole map, so a key added here also needs an entry
// in its expected values.
const wchar_t* const kValueKeys[] = {L"name", L"rows", L"many", L"size", L"dim", L"view",
                                     L"full", L"half", L"offset", L"more"};

// Reads the values from inside a callback because the handle is invalid once ads_start_dialog
// returns. A function attached to "accept" replaces the built-in closing, so it has to end the
// dialog itself.
void readValuesAndClose(ads_callback_packet* p) {
    for (const wchar_t* key : kValueKeys) {
        ACHAR value[100];
        ads_get_tile(p->dialog, key, value, 100);
        g_values[key] = value;
    }
    ads_done_dialog(p->dialog, DLGOK);
}

// Adds one user action to the current document's queue. A test queues everything before it calls
// run, since ads_start_dialog takes the entries itself and returns only when the dialog has ended.
void queue(const std::wstring& verb, const std::wstring& key = L"", const std::wstring& value = L"") {
    currentInputQueue().push(InputEntry::makeDialogAction(verb, key, value));
}

// Searches the whole transcript of the current document, so a trailing newline in the text pins
// the end of a line and several joined lines also check their order.
bool transcriptHas(const std::wstring& text) {
    return currentTranscript().text().find(text) != std::wstring::npos;
}

// Gives each test a fresh document, an empty dialog state and the sample file loaded as dclId.
// Input queue and transcript belong to the current document, so the document must exist before
// anything is queued or loaded.
class TileFunctions : public ::testing::Test {
protected:
    void SetUp() override {
        savedPath = hostSupportPath();
        // SUITE_SOURCE_DIR must name the folder that holds host/dcl/testdata.
        std::filesystem::path data = std::filesystem::path(std::getenv("SUITE_SOURCE_DIR")) / "host" / "dcl" / "testdata";
        hostSetSupportPath({winPathFromNative(data.string())});
        acDocManager->createDocument(L"Drawing1.dwg");
        // Starts without dialogs or files from earlier tests; the first test counts on exactly one
        // loaded file.
        dclReset();
        g_events.clear();
        g_values.clear();
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown, so the
        // saved support path is restored either way.
        ASSERT_EQ(ads_load_dialog(L"sample", &dclId), RTNORM);
    }
    void TearDown() override {
        dclReset();
        acDocManager->destroyAllDocuments();
        hostSetSupportPath(savedPath);
    }
    // Uses EXPECT because GoogleTest's ASSERT macros can only be used in functions returning void.
    // The test therefore goes on after a failure, with whatever handle was written, null at first.
    ads_hdlg open(const wchar_t* name = L"sample", CLIENTFUNC fallback = NULLCB) {
        ads_hdlg h = nullptr;
        EXPECT_EQ(ads_new_dialog(name, dclId, fallback, &h), RTNORM);
        return h;
    }
    // Runs the queued actions to the end and returns the closing status; h must not be used as a
    // live handle afterwards. The start value -99 is a status no test expects, so one that was
    // never written shows up.
    int run(ads_hdlg h) {
        int status = -99;
        EXPECT_EQ(ads_start_dialog(h, &status), RTNORM);
        return status;
    }
    std::wstring tile(ads_hdlg h, const wchar_t* key) {
        ACHAR value[200];
        EXPECT_EQ(ads_get_tile(h, key, value, 200), RTNORM) << key;
        return value;
    }

    std::vector<std::wstring> savedPath;
    int dclId = -1;
};

TEST_F(TileFunctions, LoadsThroughTheSupportPathWithItsInclude) {
    EXPECT_GT(dclId, 0);
    ASSERT_EQ(dclLoadedFiles().size(), 1u);
    EXPECT_NE(dclLoadedFiles()[0].find(L"sample.dcl"), std::wstring::npos);
    int second = -1;
    // Loading the same file again, with other case and a written extension, gives a new and higher
    // id. Unloading that id leaves the first usable, as open() below relies on dclId.
    ASSERT_EQ(ads_load_dialog(L"SAMPLE.DCL", &second), RTNORM);
    EXPECT_GT(second, dclId);
    EXPECT_EQ(ads_unload_dialog(second), RTNORM);
    EXPECT_EQ(ads_unload_dialog(second), RTERROR);

    ads_hdlg h = open();
    // The included prototype and the predefined OK/Cancel row are there.
    EXPECT_EQ(tile(h, L"half"), L"0");
    EXPECT_EQ(tile(h, L"more"), L"More...");
    EXPECT_EQ(tile(h, L"cancel"), L"Cancel");
    EXPECT_EQ(tile(h, L"accept"), L"OK");
}

TEST_F(TileFunctions, ValuesTypedByTheUserAreReadBack) {
    ads_hdlg h = open();
    EXPECT_EQ(tile(h, L"name"), L"bolt");
    EXPECT_EQ(tile(h, L"size"), L"1");
    EXPECT_EQ(tile(h, L"dim"), L"1");
    EXPECT_EQ(tile(h, L"view"), L"full");
    EXPECT_EQ(tile(h, L"rows"), L"");
    ads_action_tile(h, L"accept", readValuesAndClose);
    queue(L"set", L"name", L"washer-long-name");
    queue(L"pick", L"rows", L"2");
    // Indices are read back in ascending order whatever order they were picked in: "3 1" becomes
    // "1 3".
    queue(L"pick", L"many", L"3 1");
    queue(L"pick", L"size", L"0");
    // The toggle starts at "1", so one click flips it to "0".
    queue(L"click", L"dim");
    queue(L"set", L"view", L"half");
    queue(L"drag", L"offset", L"40");
    queue(L"accept");
    EXPECT_EQ(run(h), DLGOK);
    const std::map<std::wstring, std::wstring> expected = {
        {L"name", L"washer-l"},  // cut at the edit box's edit_limit of 8
        {L"rows", L"2"},  {L"many", L"1 3"}, {L"size", L"0"},   {L"dim", L"0"},
        {L"view", L"half"}, {L"full", L"0"}, {L"half", L"1"},   {L"offset", L"40"},
        {L"more", L"More..."},
    };
    // Comparing whole maps also checks the tiles that were not touched directly: selecting "half"
    // through its cluster must have turned "full" to "0".
    EXPECT_EQ(g_values, expected);
    EXPECT_TRUE(currentInputQueue().empty());
}

TEST_F(TileFunctions, ActionsGetTheReasonValueAndClientDataOfEachUserAction) {
    ads_hdlg h = open();
    // "cancel" is left without a function, so the closing entry adds no event.
    for (const wchar_t* key : {L"name", L"rows", L"size", L"dim", L"full", L"half", L"view", L"offset", L"pic", L"more"})
        ASSERT_EQ(ads_action_tile(h, key, recordEvent), RTNORM);
    int rowsData = 7;
    ASSERT_EQ(ads_client_data_tile(h, L"rows", &rowsData), RTNORM);
    // The same edit box is left once by losing focus and once by Enter, which differ only in the
    // reason passed on.
    queue(L"set", L"name", L"x");
    queue(L"enter", L"name", L"y");
    queue(L"pick", L"rows", L"1");
    queue(L"dclick", L"rows", L"2");
    queue(L"pick", L"size", L"0");
    queue(L"drag", L"offset", L"30");
    queue(L"set", L"offset", L"50");
    queue(L"click", L"dim");
    // One click on a radio button gives two events, the button's and then its cluster's. The 12
    // entries before "cancel" therefore make 13 events. "full" has a recorder too but reports
    // nothing when it loses the selection.
    queue(L"click", L"half");
    queue(L"click", L"pic", L"3,4");
    queue(L"dclick", L"pic", L"5,6");
    queue(L"click", L"more");
    queue(L"cancel");
    EXPECT_EQ(run(h), DLGCANCEL);
    const std::vector<Event> expected = {
        {L"name", CBR_LOST_FOCUS, L"x"},
        {L"name", CBR_SELECT, L"y"},
        {L"rows", CBR_SELECT, L"1", &rowsData},
        {L"rows", CBR_DOUBLE_CLICK, L"2", &rowsData},
        {L"size", CBR_SELECT, L"0"},
        {L"offset", CBR_DRAG, L"30"},
        {L"offset", CBR_SELECT, L"50"},
        {L"dim", CBR_SELECT, L"0"},
        {L"half", CBR_SELECT, L"1"},
        {L"view", CBR_SELECT, L"half"},  // the cluster's action follows its button's
        {L"pic", CBR_SELECT, L"", nullptr, 3, 4},
        {L"pic", CBR_DOUBLE_CLICK, L"", nullptr, 5, 6},
        {L"more", CBR_SELECT, L"More..."},
    };
    // Must be fatal: the loop below indexes g_events by the expected count.
    ASSERT_EQ(g_events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(g_events[i], expected[i]) << "event " << i << " " << g_events[i].key;
}

TEST_F(TileFunctions, TheClosingStatusFollowsTheButtonOrKeyThatEndsTheDialog) {
    struct Case {
        InputEntry entry;
        int status;
    };
    // Covers each way of pressing the two closing buttons, a verb in capitals, the plain Enter and
    // Cancel entries, and a button whose own action picks a status other than 0 and 1.
    const Case cases[] = {
        {InputEntry::makeDialogAction(L"click", L"accept"), DLGOK},
        {InputEntry::makeDialogAction(L"CLICK", L"cancel"), DLGCANCEL},
        {InputEntry::makeDialogAction(L"accept"), DLGOK},
        {InputEntry::makeDialogAction(L"cancel"), DLGCANCEL},
        {InputEntry::makeEnter(), DLGOK},
        {InputEntry::makeCancel(), DLGCANCEL},
        {InputEntry::makeDialogAction(L"click", L"finish2"), 2},  // its LISP action: (done_dialog 2)
    };
    for (const auto& c : cases) {
        // Each case needs a new dialog, since the previous handle died with its run; the loaded
        // file serves them all.
        ads_hdlg h = open();
        currentInputQueue().push(c.entry);
        EXPECT_EQ(run(h), c.status) << c.entry.text << L" " << c.entry.target;
        EXPECT_TRUE(currentInputQueue().empty());
    }
}

TEST_F(TileFunctions, ALispActionSeesTheEventAndWorksOnTheDialog) {
    ads_hdlg h = open();
    ads_action_tile(h, L"accept", readValuesAndClose);
    // No function is attached to "mirror", so its action from the dialog file runs and writes into
    // the "name" edit box. The accept callback then reads that text back.
    queue(L"click", L"mirror");
    queue(L"accept");
    EXPECT_EQ(run(h), DLGOK);
    EXPECT_EQ(g_values[L"name"], L"mirror=1/11");
}

// The recorder replaces the cancel button's closing, so the click leaves the dialog open and the
// "open" text is still applied. Escape presses the button too, which makes the second event, and
// then ends the dialog itself. The "closed" entry stays in the queue.
TEST_F(TileFunctions, EscapeClosesTheDialogEvenWhenTheCancelActionDoesNot) {
    ads_hdlg h = open();
    ads_action_tile(h, L"cancel", recordEvent);
    queue(L"click", L"cancel");  // a click runs the action only
    queue(L"set", L"name", L"open");
    currentInputQueue().push(InputEntry::makeCancel());
    queue(L"set", L"name", L"closed");
    EXPECT_EQ(run(h), DLGCANCEL);
    EXPECT_EQ(g_events.size(), 2u);
    EXPECT_EQ(currentInputQueue().size(), 1u);
    EXPECT_NE(dclLastDialogText().find(L"value=\"open\""), std::wstring::npos);
}

TEST_F(TileFunctions, AnEmptyQueueCancelsTheDialog) {
    ads_hdlg h = open();
    ads_action_tile(h, L"cancel", recordEvent);  // an action that does not end the dialog
    queue(L"set", L"name", L"nut");
    // After the one entry the queue is dry. The cancel button is pressed as Escape would do it,
    // and the dialog ends although the attached function did not end it.
    EXPECT_EQ(run(h), DLGCANCEL);
    ASSERT_EQ(g_events.size(), 1u);
    EXPECT_EQ(g_events[0].key, L"cancel");
    EXPECT_TRUE(transcriptHas(L"[Dialog] sample\n"));
    EXPECT_TRUE(transcriptHas(L"[Dialog] no more input: sample cancelled\n"));
    EXPECT_TRUE(transcriptHas(L"[Dialog] sample closed with 0\n"));
    EXPECT_NE(dclLastDialogText().find(L"edit_box key=\"name\" label=\"Name:\" value=\"nut\" focus"), std::wstring::npos)
        << dclLastDialogText();
}

TEST_F(TileFunctions, AnAnswerOfAnotherKindIsRefusedAndEscapeCancels) {
    ads_hdlg h = open();
    currentInputQueue().push(InputEntry::makePoint(1, 2));
    // The point is taken and skipped, and the Escape key press closes the dialog. Without the "no
    // more input" line it is certain that the key ended it and not the empty queue, which would
    // give the same status.
    currentInputQueue().push(InputEntry::makeKeyPress(0x1B, 27));
    EXPECT_EQ(run(h), DLGCANCEL);
    EXPECT_TRUE(currentInputQueue().empty());
    EXPECT_FALSE(transcriptHas(L"no more input"));
}

// Ends the dialog first and uses it afterwards: ads_done_dialog only marks the end, so setting a
// tile and reading the key in recordEvent still work.
void closeWithFiveThenSetName(ads_callback_packet* p) {
    ads_done_dialog(p->dialog, 5);
    // The dialog's tiles stay readable and writable until the callback returns.
    EXPECT_EQ(ads_set_tile(p->dialog, L"name", L"late"), RTNORM);
    recordEvent(p);
}

TEST_F(TileFunctions, DoneDialogFromACallbackEndsTheDialogWhenTheCallbackReturns) {
    ads_hdlg h = open();
    ads_action_tile(h, L"more", closeWithFiveThenSetName);
    queue(L"click", L"more");
    queue(L"set", L"name", L"never");
    EXPECT_EQ(run(h), 5);
    EXPECT_EQ(g_events.size(), 1u);
    ASSERT_EQ(currentInputQueue().size(), 1u);  // the rest is left for whatever asks next
    // "late" was written after ads_done_dialog, so the text of the last dialog must be made after
    // the callback has returned.
    EXPECT_NE(dclLastDialogText().find(L"value=\"late\""), std::wstring::npos);
}

// "dim" and "accept" fall to the default callback. It does not end the dialog, so DLGOK comes from
// the built-in closing of the key "accept", which still follows a default callback.
TEST_F(TileFunctions, TheDefaultCallbackServesTilesWithoutTheirOwnAction) {
    ads_hdlg h = open(L"sample", recordEvent);
    ads_action_tile(h, L"more", readValuesAndClose);
    queue(L"click", L"dim");
    queue(L"accept");
    EXPECT_EQ(run(h), DLGOK);
    const std::vector<Event> expected = {{L"dim", CBR_SELECT, L"0"}, {L"accept", CBR_SELECT, L"OK"}};
    EXPECT_EQ(g_events, expected);
    EXPECT_TRUE(g_values.empty());
}

TEST_F(TileFunctions, ListsAreFilledChangedAndSelected) {
    ads_hdlg h = open();
    EXPECT_EQ(ads_set_tile(h, L"rows", L"2"), RTNORM);
    EXPECT_EQ(tile(h, L"rows"), L"2");
    // Must succeed for the rest to mean anything: ads_add_list takes no handle and adds to
    // whichever list was started last.
    ASSERT_EQ(ads_start_list(h, L"rows", LIST_NEW, 0), RTNORM);
    EXPECT_EQ(tile(h, L"rows"), L"");  // a new list has no selection
    ads_add_list(L"A");
    ads_add_list(L"B");
    EXPECT_EQ(ads_end_list(), RTNORM);
    ads_set_tile(h, L"rows", L"1");
    // Appending keeps items and selection: "C" becomes item 2 and "B" stays selected at 1.
    ASSERT_EQ(ads_start_list(h, L"rows", LIST_APPEND, 0), RTNORM);
    ads_add_list(L"C");
    ads_end_list();
    // Replaces items from index 0 on, so "A" becomes "Z" and the others keep their places.
    ASSERT_EQ(ads_start_list(h, L"rows", LIST_CHANGE, 0), RTNORM);
    ads_add_list(L"Z");
    ads_end_list();
    EXPECT_EQ(tile(h, L"rows"), L"1");
    EXPECT_NE(dclDialogText(h).find(L"list_box key=\"rows\" label=\"Rows\" value=\"1\"\n"
                                    L"      0 \"Z\"\n"
                                    L"    * 1 \"B\"\n"
                                    L"      2 \"C\"\n"),
              std::wstring::npos)
        << dclDialogText(h);
    ads_set_tile(h, L"rows", L"3");  // past the end: nothing selected
    EXPECT_EQ(tile(h, L"rows"), L"");
    // The selection is cleaned up on the way in: 9 is beyond the list and dropped, the second 2 is
    // a duplicate, and the rest is sorted, giving "0 2".
    ads_set_tile(h, L"many", L"2 0 9 2");
    EXPECT_EQ(tile(h, L"many"), L"0 2");
    // An edit box holds no list. The refused start leaves no list open, so the two calls after it
    // fail as well.
    EXPECT_EQ(ads_start_list(h, L"name", LIST_NEW, 0), RTERROR);
    EXPECT_EQ(ads_add_list(L"lost"), RTERROR);
    EXPECT_EQ(ads_end_list(), RTERROR);
    EXPECT_EQ(ads_start_list(h, L"rows", 7, 0), RTERROR);
}

TEST_F(TileFunctions, RadioClustersHoldTheKeyOfTheSelectedButton) {
    ads_hdlg h = open();
    EXPECT_EQ(tile(h, L"view"), L"full");
    // The selection can be set through the cluster or through a button, and both views must stay
    // in step: exactly one of "full" and "half" is "1".
    ads_set_tile(h, L"view", L"half");
    EXPECT_EQ(tile(h, L"half"), L"1");
    EXPECT_EQ(tile(h, L"full"), L"0");
    ads_set_tile(h, L"full", L"1");
    EXPECT_EQ(tile(h, L"view"), L"full");
    EXPECT_EQ(tile(h, L"half"), L"0");
    // An unknown key leaves the selection as it was and does not clear it.
    ads_set_tile(h, L"view", L"no_such_button");
    EXPECT_EQ(tile(h, L"view"), L"full");

    ads_action_tile(h, L"accept", readValuesAndClose);
    queue(L"click", L"outside");          // disabled in the file
    // The cluster itself is enabled; the refusal names the button that was asked for.
    queue(L"set", L"view", L"outside");
    queue(L"set", L"view", L"rows");      // not a button of the cluster
    queue(L"set", L"half", L"1");
    queue(L"accept");
    EXPECT_EQ(run(h), DLGOK);
    // The dialog opened with "full", so "half" shows that the three refused entries changed
    // nothing and did not stop the later ones.
    EXPECT_EQ(g_values[L"view"], L"half");
    EXPECT_TRUE(transcriptHas(L"[Dialog] click: tile \"outside\" is disabled\n"));
    EXPECT_TRUE(transcriptHas(L"[Dialog] set: tile \"outside\" is disabled\n"));
    EXPECT_TRUE(transcriptHas(L"[Dialog] set: no radio button \"rows\" in \"view\"\n"));
}

TEST_F(TileFunctions, ImageTilesRecordWhatIsDrawnAndGiveTheirSizeInPixels) {
    ads_hdlg h = open();
    short cx = 0, cy = 0;
    ASSERT_EQ(ads_dimensions_tile(h, L"image1", &cx, &cy), RTNORM);
    EXPECT_EQ(cx, 160);  // width 20 at 8 pixels
    EXPECT_EQ(cy, 80);   // aspect_ratio 0.5
    ASSERT_EQ(ads_dimensions_tile(h, L"pic", &cx, &cy), RTNORM);
    EXPECT_EQ(cx, 80);
    EXPECT_EQ(cy, 64);   // height 4 at 16 pixels

    EXPECT_EQ(ads_fill_image(0, 0, 1, 1, 0), RTERROR);  // no image started
    // An edit box cannot be drawn on, so no image is started.
    EXPECT_EQ(ads_start_image(h, L"name"), RTERROR);
    ASSERT_EQ(ads_start_image(h, L"image1"), RTNORM);
    ads_vector_image(0, 0, 10, 10, 1);
    ads_fill_image(0, 0, 160, 80, BGLCOLOR);  // covers the whole tile: the vector is gone
    // Reaches from x -80 to 240 over a tile 160 wide. The rectangle is recorded as given, without
    // clipping.
    ads_slide_image(-80, 0, 320, 80, L"sldlib(mgear4)");
    ads_vector_image(0, 0, 159, 79, 7);
    EXPECT_EQ(ads_end_image(), RTNORM);
    EXPECT_EQ(ads_slide_image(0, 0, 1, 1, L"late"), RTERROR);
    ads_mode_tile(h, L"image1", MODE_FLIP);
    // The expected text runs straight from the size line to the fill, which proves that the first
    // vector is no longer recorded.
    EXPECT_NE(dclDialogText(h).find(L"  image key=\"image1\" highlighted\n"
                                    L"    size 160x80\n"
                                    L"    fill 0,0 160x80 color -2\n"
                                    L"    slide -80,0 320x80 sldlib(mgear4)\n"
                                    L"    vector 0,0 159,79 color 7\n"),
              std::wstring::npos)
        << dclDialogText(h);
    // A second flip takes the highlight away again.
    ads_mode_tile(h, L"image1", MODE_FLIP);
    EXPECT_EQ(dclDialogText(h).find(L"highlighted"), std::wstring::npos);
}

TEST_F(TileFunctions, ModesAttributesAndValueLengths) {
    ads_hdlg h = open();
    ads_action_tile(h, L"more", recordEvent);
    ASSERT_EQ(ads_mode_tile(h, L"more", MODE_DISABLE), RTNORM);
    EXPECT_EQ(ads_mode_tile(h, L"more", 9), RTERROR);
    EXPECT_EQ(ads_mode_tile(h, L"nothing", MODE_ENABLE), RTERROR);
    ads_mode_tile(h, L"rows", MODE_SETFOCUS);
    EXPECT_NE(dclDialogText(h).find(L"list_box key=\"rows\" label=\"Rows\" value=\"\" focus"), std::wstring::npos);

    ACHAR text[64];
    ASSERT_EQ(ads_get_attr(h, L"more", L"label", text, 64), RTNORM);
    EXPECT_STREQ(text, L"More...");
    ASSERT_EQ(ads_get_attr(h, L"more", L"fixed_width", text, 64), RTNORM);
    EXPECT_STREQ(text, L"true");
    ASSERT_EQ(ads_get_attr(h, L"image1", L"width", text, 64), RTNORM);
    EXPECT_STREQ(text, L"20");
    // Only attributes the tile has are found; there is no default for a missing one.
    EXPECT_EQ(ads_get_attr(h, L"more", L"height", text, 64), RTERROR);

    ads_set_tile(h, L"name", L"abcdef");
    ASSERT_EQ(ads_get_tile(h, L"name", text, 4), RTNORM);  // room for three and the NUL
    EXPECT_STREQ(text, L"abc");
    // With length 0 there is no room even for the NUL, so the call is refused and nothing is cut.
    EXPECT_EQ(ads_get_tile(h, L"name", text, 0), RTERROR);
    EXPECT_EQ(ads_get_tile(h, L"nothing", text, 64), RTERROR);
    EXPECT_EQ(ads_set_tile(h, L"nothing", L"x"), RTERROR);

    // None of these three entries has an effect. Each is noted in the transcript, the queue runs
    // dry and the dialog is cancelled, so the recorder on the disabled "more" is never called.
    queue(L"click", L"more");
    queue(L"click", L"name");  // an edit box is not clicked
    queue(L"fly", L"more");
    EXPECT_EQ(run(h), DLGCANCEL);
    EXPECT_TRUE(g_events.empty());
    EXPECT_TRUE(transcriptHas(L"[Dialog] click: tile \"more\" is disabled\n"));
    EXPECT_TRUE(transcriptHas(L"[Dialog] click: not possible on the edit_box \"name\"\n"));
    EXPECT_TRUE(transcriptHas(L"[Dialog] unknown action \"fly\"\n"));
}

// Links the plain callback functions to the tests: a test copies the fixture's dclId into g_dclId
// before running, and reads the inner dialog's status from g_innerStatus afterwards.
int g_innerStatus = -99;
int g_dclId = -1;

// Runs a second dialog inside the outer one's callback. Both draw on the same queue, so the inner
// dialog takes the entries until it ends, and the outer one carries on with what is left.
void runPromptDialog(ads_callback_packet*) {
    ads_hdlg inner = nullptr;
    ASSERT_EQ(ads_new_dialog(L"prompt", g_dclId, NULLCB, &inner), RTNORM);
    ads_set_tile(inner, L"prompt_text", L"Really?");
    ads_start_dialog(inner, &g_innerStatus);
}

void terminateAll(ads_callback_packet*) { ads_term_dialog(); }

TEST_F(TileFunctions, ADialogRunFromACallbackTakesTheQueueUntilItEnds) {
    g_dclId = dclId;
    ads_hdlg h = open();
    ads_action_tile(h, L"more", runPromptDialog);
    queue(L"click", L"more");
    queue(L"click", L"cancel");  // the inner dialog has no cancel button
    queue(L"accept");            // ends the inner dialog
    queue(L"set", L"name", L"after");
    queue(L"accept");
    EXPECT_EQ(run(h), DLGOK);
    EXPECT_EQ(g_innerStatus, DLGOK);
    // The lines must follow each other directly. The outer dialog has a "cancel" tile, yet the
    // click is reported as missing in "prompt": an entry is never passed on to the dialog beneath.
    EXPECT_TRUE(transcriptHas(L"[Dialog] sample\n[Dialog] prompt\n[Dialog] click: no tile \"cancel\" in prompt\n"
                              L"[Dialog] prompt closed with 1\n[Dialog] sample closed with 1\n"));
    EXPECT_NE(dclLastDialogText().find(L"value=\"after\""), std::wstring::npos);
}

TEST_F(TileFunctions, EscapeInADialogWithoutCancelButtonEndsItAndTermDropsIdleDialogs) {
    g_dclId = dclId;
    ads_hdlg h = open();
    // Created but never started, so only ads_term_dialog can drop it in this test.
    ads_hdlg idle = open(L"prompt");
    ads_action_tile(h, L"more", runPromptDialog);
    queue(L"click", L"more");
    queue(L"cancel");  // Escape on the inner dialog, which has no cancel button
    queue(L"set", L"name", L"outer again");
    queue(L"click", L"accept");
    EXPECT_EQ(run(h), DLGOK);
    EXPECT_EQ(g_innerStatus, DLGCANCEL);

    EXPECT_EQ(ads_set_tile(idle, L"prompt_text", L"x"), RTNORM);
    EXPECT_EQ(ads_term_dialog(), RTNORM);
    EXPECT_EQ(ads_set_tile(idle, L"prompt_text", L"x"), RTERROR);  // dropped: never started
}

// Calls ads_term_dialog two levels deep, from a callback of the inner dialog while the outer one
// is still inside its own callback.
void openPromptThatTerminates(ads_callback_packet*) {
    ads_hdlg inner = nullptr;
    ASSERT_EQ(ads_new_dialog(L"prompt", g_dclId, NULLCB, &inner), RTNORM);
    ads_action_tile(inner, L"accept", terminateAll);
    ads_start_dialog(inner, &g_innerStatus);
}

TEST_F(TileFunctions, TermDialogFromAnInnerDialogEndsTheOuterOneToo) {
    g_dclId = dclId;
    ads_hdlg h = open();
    ads_action_tile(h, L"more", openPromptThatTerminates);
    queue(L"click", L"more");
    queue(L"accept");
    queue(L"set", L"name", L"never");
    EXPECT_EQ(run(h), DLGALLDONE);
    EXPECT_EQ(g_innerStatus, DLGALLDONE);
    // The outer dialog was already marked as ended when its callback returned, so it takes no
    // further entry.
    EXPECT_EQ(currentInputQueue().size(), 1u);
}

TEST_F(TileFunctions, HandlesAndIdsThatAreNotLiveAreRefused) {
    ads_hdlg h = open(L"prompt");
    queue(L"accept");
    EXPECT_EQ(run(h), DLGOK);
    ACHAR text[10];
    EXPECT_EQ(ads_get_tile(h, L"prompt_text", text, 10), RTERROR);
    int status = 0;
    // A dialog runs once only; its handle is refused by every call tried here after the run.
    EXPECT_EQ(ads_start_dialog(h, &status), RTERROR);
    EXPECT_EQ(ads_done_dialog(h, 1), RTERROR);

    // Starts as a non-null pointer so that the checks below show the failed call setting it to
    // null.
    ads_hdlg none = &status;
    EXPECT_EQ(ads_new_dialog(L"not_a_dialog", dclId, NULLCB, &none), RTERROR);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(ads_new_dialog(L"nothing", dclId, NULLCB, &none), RTERROR);
    // -1 is what ads_load_dialog hands out on failure, so using such an id fails here too.
    EXPECT_EQ(ads_new_dialog(L"sample", -1, NULLCB, &none), RTERROR);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(ads_new_dialog(L"Sample", dclId, NULLCB, &none), RTERROR);  // names are case-sensitive
}

TEST_F(TileFunctions, ADialogEndedBeforeItStartsReturnsAtOnce) {
    ads_hdlg h = open(L"prompt");
    // The status is remembered until the start, which then returns 3 at once and leaves "accept"
    // in the queue.
    ads_done_dialog(h, 3);
    queue(L"accept");
    EXPECT_EQ(run(h), 3);
    EXPECT_EQ(currentInputQueue().size(), 1u);
}

TEST_F(TileFunctions, TheLastDialogIsRenderedAsText) {
    ads_hdlg h = open(L"prompt");
    ads_set_tile(h, L"prompt_text", L"Really?");
    queue(L"accept");
    run(h);
    // The whole text is compared, so line order and indentation count. A text tile's value is its
    // label, which is why ads_set_tile shows up as label.
    EXPECT_EQ(dclLastDialogText(),
              L"dialog \"prompt\" label=\"Confirm\"\n"
              L"  text key=\"prompt_text\" label=\"Really?\"\n"
              L"  row\n"
              L"    button key=\"accept\" label=\"OK\" default\n");
    // The file's Chinese title came through its UTF-8 byte-order mark.
    h = open();
    // rfind with position 0 looks only at the very start, so the result is 0 exactly when the text
    // begins with this line.
    EXPECT_EQ(dclDialogText(h).rfind(L"dialog \"sample\" label=\"焊接文字\"\n", 0), 0u) << dclDialogText(h);
}

// Works without the fixture, as it needs its own files and not the sample, so it makes and clears
// the document, support path and dialog state itself.
TEST(TileFunctionFiles, FaultyOrMissingFilesAreReportedWithTheirLines) {
    acDocManager->createDocument(L"Drawing1.dwg");
    TestFolder folder;
    std::vector<std::wstring> saved = hostSupportPath();
    hostSetSupportPath({folder.path()});
    winWriteFileBytes(folder.path(L"bad.dcl"), "bad : dialog {\n  label = \"x\";\n  : button { key = \"b\" }\n}\n");
    winWriteFileBytes(folder.path(L"inc.dcl"), "// includes\n\n@include \"gone.dcl\"\nd : dialog { ok_only; }\n");
    winWriteFileBytes(folder.path(L"gbk.dcl"),
                      "d : dialog { : text { key = \"t\"; label = \"" + winWideToAnsi(L"选择图层") + "\"; } ok_only; }\n");

    int id = 0;
    // id starts at 0, so -1 proves that the failed load wrote it.
    EXPECT_EQ(ads_load_dialog(L"missing", &id), RTERROR);
    EXPECT_EQ(id, -1);
    EXPECT_TRUE(transcriptHas(L"[Dialog] dialog file \"missing.dcl\" not found\n"));
    EXPECT_EQ(ads_load_dialog(L"bad.dcl", &id), RTERROR);
    EXPECT_EQ(id, -1);
    EXPECT_TRUE(transcriptHas(L"bad.dcl(3): expected ';' after the value of 'key', found '}'\n")) << currentTranscript().text();
    EXPECT_EQ(ads_load_dialog(L"inc", &id), RTERROR);
    EXPECT_TRUE(transcriptHas(L"inc.dcl(3): included file \"gone.dcl\" not found\n"));

    // Dialog files of the suite are GBK text.
    ASSERT_EQ(ads_load_dialog(folder.path(L"GBK.dcl").c_str(), &id), RTNORM);
    ads_hdlg h = nullptr;
    ASSERT_EQ(ads_new_dialog(L"d", id, NULLCB, &h), RTNORM);
    ACHAR text[20];
    ads_get_tile(h, L"t", text, 20);
    EXPECT_STREQ(text, L"选择图层");

    // Prototypes that each list two of the next would expand to 2^24 tiles.
    std::string doubling = "p24 : text { label = \"x\"; }\n";
    // Each row holds the next prototype twice: p0 has 2 of p1, 4 of p2 and so on down to 2^24 of
    // p24, about 16.8 million. The file is tiny, so only a limit on the expanded tiles can stop
    // it.
    for (int i = 23; i >= 0; --i) {
        const std::string next = "p" + std::to_string(i + 1);
        doubling += "p" + std::to_string(i) + " : row { : " + next + " {} : " + next + " {} }\n";
    }
    doubling += "d : dialog { : p0 {} ok_only; }\n";
    winWriteFileBytes(folder.path(L"doubling.dcl"), doubling);
    // The limit already applies while loading, before any dialog is created.
    EXPECT_EQ(ads_load_dialog(L"doubling", &id), RTERROR);
    EXPECT_TRUE(transcriptHas(L"a dialog expands to more than 20000 tiles")) << currentTranscript().text();

    dclReset();
    hostSetSupportPath(saved);
    acDocManager->destroyAllDocuments();
}

TEST(TileFunctionFiles, IncludesAreFoundBesideTheFileFirstThenOnTheSupportPath) {
    acDocManager->createDocument(L"Drawing1.dwg");
    TestFolder folder;
    std::vector<std::wstring> saved = hostSupportPath();
    winCreateDirectory(folder.path(L"own"));
    winCreateDirectory(folder.path(L"support"));
    hostSetSupportPath({folder.path(L"support")});
    winWriteFileBytes(folder.path(L"own\\main.dcl"),
                      "@include \"parts.dcl\"\n@include \"shared.dcl\"\n"
                      "d : dialog { : part { key = \"p\"; } : shared_part { key = \"s\"; } }\n");
    // Both folders have a parts.dcl with a different label, so the label read back tells which
    // file was taken. shared.dcl exists only on the support path and tests the fallback.
    winWriteFileBytes(folder.path(L"own\\parts.dcl"), "part : text { label = \"beside\"; }\n");
    winWriteFileBytes(folder.path(L"support\\parts.dcl"), "part : text { label = \"support\"; }\n");
    winWriteFileBytes(folder.path(L"support\\shared.dcl"), "shared_part : text { label = \"shared\"; }\n");
    winWriteFileBytes(folder.path(L"support\\loop_a.dcl"), "@include \"loop_b.dcl\"\n");
    winWriteFileBytes(folder.path(L"support\\loop_b.dcl"), "\n@include \"loop_a.dcl\"\n");

    int id = 0;
    // Loaded by its full path, because "own" is not on the support path.
    ASSERT_EQ(ads_load_dialog(folder.path(L"own\\main.dcl").c_str(), &id), RTNORM) << currentTranscript().text();
    ads_hdlg h = nullptr;
    ASSERT_EQ(ads_new_dialog(L"d", id, NULLCB, &h), RTNORM);
    ACHAR text[20];
    ads_get_tile(h, L"p", text, 20);
    EXPECT_STREQ(text, L"beside");
    ads_get_tile(h, L"s", text, 20);
    EXPECT_STREQ(text, L"shared");

    EXPECT_EQ(ads_load_dialog(L"loop_a", &id), RTERROR);
    EXPECT_TRUE(transcriptHas(L"loop_b.dcl(2): \"loop_a.dcl\" includes itself\n")) << currentTranscript().text();

    dclReset();
    hostSetSupportPath(saved);
    acDocManager->destroyAllDocuments();
}

}  // namespace
