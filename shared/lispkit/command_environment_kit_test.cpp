// The command environment as a user's drawing sees it: variables, UNDO runs, text style
// heights and fonts, the UCS, nesting, and the drawing scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/find_file.h"
#include "ads/input_queue.h"
#include "ads/print.h"
#include "ads/sysvars.h"
#include "db/db_database.h"
#include "db/entlist/entity_lists.h"
#include "db/tables/style_table_records.h"
#include "db/tables/symbol_tables.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/sysvar_stack_kit.h"
#include "lispkit/test_chains.h"
#include "lispkit/text_style_state_kit.h"
#include "lispkit/ucs_scale_kit.h"
#include "lispkit/undo_osnap_kit.h"
#include "lisp/lisp_engine.h"

using namespace kittest;

namespace {

// Every test starts from reset session variables and one new drawing. The helpers read and write
// the style table directly, while Symbol and Runs expose what the kit keeps in LISP symbols and
// sends to the host as commands.
class CommandEnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostResetSessionVars();
        doc = acDocManager->createDocument(L"Environment.dwg");
        db = doc->database();
        // Taken before the test body runs, so TearDown can put the same folders back whatever a
        // test does to the path.
        supportPath = hostSupportPath();
    }
    void TearDown() override {
        hostSetSupportPath(supportPath);
        acDocManager->destroyAllDocuments();
    }

    // Adds a text style (the font, a fixed height).
    void AddStyle(const wchar_t* name, double height, const wchar_t* font = L"txt", const wchar_t* bigFont = L"") {
        AcDbTextStyleTable* table = nullptr;
        // ASSERT_EQ returns from the function it stands in, so this helper has to be void. The
        // helpers that return a value use EXPECT_EQ instead.
        ASSERT_EQ(db->getTextStyleTable(table, AcDb::kForWrite), Acad::eOk);
        auto* record = new AcDbTextStyleTableRecord();
        record->setName(name);
        record->setTextSize(height);
        record->setFileName(font);
        record->setBigFontFileName(bigFont);
        AcDbObjectId id;
        ASSERT_EQ(table->add(id, record), Acad::eOk);
        // Once added, the record belongs to the database, so it is closed and not deleted.
        record->close();
        table->close();
    }
    // Gives -1 for a style that is not in the table, which keeps a missing style apart from one
    // whose height is 0.
    double StyleHeight(const wchar_t* name) {
        AcDbTextStyleTable* table = nullptr;
        EXPECT_EQ(db->getTextStyleTable(table, AcDb::kForRead), Acad::eOk);
        AcDbTextStyleTableRecord* record = nullptr;
        double height = -1;
        if (table->getAt(name, record, AcDb::kForRead) == Acad::eOk) {
            height = record->textSize();
            record->close();
        }
        table->close();
        return height;
    }
    std::wstring StyleFont(const wchar_t* name) {
        AcDbTextStyleTable* table = nullptr;
        EXPECT_EQ(db->getTextStyleTable(table, AcDb::kForRead), Acad::eOk);
        AcDbTextStyleTableRecord* record = nullptr;
        std::wstring font;
        if (table->getAt(name, record, AcDb::kForRead) == Acad::eOk) {
            const ACHAR* file = nullptr;
            record->fileName(file);
            // The text is copied into the string while the record is still open.
            font = file;
            record->close();
        }
        table->close();
        return font;
    }
    // Gives a symbol's value as text, with "nil" for an unset one, so a test can check a cleared
    // symbol the same way as a filled one. The value chain is released here.
    static std::wstring Symbol(const wchar_t* name) {
        resbuf* value = lispkit::SymbolValue(name);
        std::wstring text = value ? Describe(value) : L"nil";
        if (value) acutRelRb(value);
        return text;
    }
    // The token runs sent since the last call, one text per run.
    static std::vector<std::wstring> Runs() {
        std::vector<std::wstring> runs;
        for (const CommandRunRecord& run : hostCommandRuns()) runs.push_back(run.text());
        // Clearing after the read lets a test call Runs and drop the result, just to forget the
        // commands its own setup sent.
        hostClearCommandRuns();
        return runs;
    }
    // Sends all tokens as text in one run. Points are sent with acedCommandS in the tests instead.
    static void Send(std::initializer_list<const wchar_t*> tokens) {
        std::vector<CommandToken> run;
        for (const wchar_t* t : tokens) run.push_back(CommandToken::makeText(t));
        hostRunCommandTokens(run, false);
    }

    AcApDocument* doc = nullptr;
    AcDbDatabase* db = nullptr;
    std::vector<std::wstring> supportPath;
};

}  // namespace

// The four aids start at the opposite of what the begin sets (BLIPMODE, LIMCHECK and OSMODE on,
// REGENMODE off), so a begin or an end that skips one of them fails here.
TEST_F(CommandEnvironmentTest, BeginSwitchesTheAidsOffAndEndPutsThemBack) {
    hostSetVarInt(L"BLIPMODE", 1);
    hostSetVarInt(L"LIMCHECK", 1);
    hostSetVarInt(L"REGENMODE", 0);
    hostSetVarInt(L"OSMODE", 37);
    hostSetVarString(L"CECOLOR", L"3");

    BeginLispCommand();
    EXPECT_EQ(hostGetVarInt(L"CMDECHO"), 0);
    EXPECT_EQ(hostGetVarInt(L"BLIPMODE"), 0);
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 0);
    EXPECT_EQ(hostGetVarInt(L"LIMCHECK"), 0);
    EXPECT_EQ(hostGetVarInt(L"REGENMODE"), 1);
    EXPECT_EQ(hostGetVarString(L"CECOLOR"), L"3") << "the current colour stays";
    EXPECT_EQ(Symbol(L"qdnsysargnum"), L"1");
    // The pushed set holds the values from before the switch: 37 is the user's OSMODE and "3" the
    // colour, although OSMODE itself already reads 0.
    EXPECT_EQ(Symbol(L"qdnsysarg1"), L"( 1 1 37 \"3\" \"BYLAYER\" 1 0 0 0 \"Standard\" \"0\" )");
    EXPECT_EQ(Symbol(L"qdn_osmode"), L"37");
    // 21 is 16 + 4 + 1. Bit 8, the open group, is clear, so the value was kept before the group
    // was opened.
    EXPECT_EQ(Symbol(L"qdn_undo_init"), L"21");
    EXPECT_TRUE(hostGetVarInt(L"UNDOCTL") & 8) << "an UNDO group is open";

    EndLispCommand();
    EXPECT_EQ(hostGetVarInt(L"CMDECHO"), 0) << "not restored";
    EXPECT_EQ(hostGetVarInt(L"BLIPMODE"), 1);
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 37);
    EXPECT_EQ(hostGetVarInt(L"LIMCHECK"), 1);
    EXPECT_EQ(hostGetVarInt(L"REGENMODE"), 0);
    EXPECT_EQ(hostGetVarInt(L"UNDOCTL"), 21);
    EXPECT_EQ(Symbol(L"qdnsysargnum"), L"0");
    // The pop clears the set's own symbol as well as lowering the count.
    EXPECT_EQ(Symbol(L"qdnsysarg1"), L"nil");
}

// The begin sends the same run whatever UNDOCTL was, and the end depends on the kept value. 5 is 4
// + 1, auto on and undo enabled, so the end sends "_control" "_all" and "_auto" "_on" after
// closing the group. 0 has neither bit, so the end sends "_auto" "_off" and no control run.
TEST_F(CommandEnvironmentTest, UndoRunsFollowTheStartingUndoctl) {
    struct Case {
        int undoctl;
        std::vector<std::wstring> endRuns;
    } cases[] = {
        {5,
         {L"\"_undo\" \"_end\"", L"\"_undo\" \"_control\" \"_all\"", L"\"_undo\" \"_auto\" \"_on\""}},
        {0, {L"\"_undo\" \"_end\"", L"\"_undo\" \"_auto\" \"_off\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.undoctl);
        // The kept values live in symbols of the drawing, so a new document per case stops the
        // first case's qdn_undo_init from reaching the second. The old pointers end with the old
        // document and are fetched again.
        acDocManager->destroyAllDocuments();
        doc = acDocManager->createDocument(L"Undo.dwg");
        db = doc->database();
        ASSERT_TRUE(hostSetVarInt(L"UNDOCTL", c.undoctl));
        EXPECT_EQ(BeginUndoGroup(), RTNORM);
        // Undo has to be enabled before a group can be opened, which matters for the case that
        // starts at 0, so "_control" "_all" comes before "_group".
        EXPECT_EQ(Runs(), std::vector<std::wstring>{L"\"_undo\" \"_control\" \"_all\" \"_undo\" \"_group\" \"_undo\" "
                                                     L"\"_auto\" \"_off\""});
        EXPECT_EQ(EndUndoGroup(), RTNORM);
        EXPECT_EQ(Runs(), c.endRuns);
        EXPECT_EQ(Symbol(L"qdn_undo_init"), std::to_wstring(c.undoctl)) << "kept after the end";
    }
}

// With a depth of 0 the end takes the outermost path and calls all the restores. The empty run
// list shows that, with nothing kept, they send no UCS or UNDO command.
TEST_F(CommandEnvironmentTest, EndWithoutBeginOnlyQuietsTheEcho) {
    EndLispCommand();
    EXPECT_EQ(hostGetVarInt(L"CMDECHO"), 0);
    EXPECT_EQ(Symbol(L"qdnsysargnum"), L"nil");
    EXPECT_EQ(Runs(), std::vector<std::wstring>{});
}

// The inner begin saves what the outer command had set by then, not the user's values. CELTYPE
// goes BYLAYER, DASHED, CENTER, and comes back as DASHED at the inner end and BYLAYER at the outer
// one.
TEST_F(CommandEnvironmentTest, NestedPairsRestoreTheirOwnSets) {
    hostSetVarInt(L"LIMCHECK", 1);
    BeginLispCommand();
    EXPECT_EQ(Symbol(L"qdnsysargnum"), L"1");
    // The first begin set this to 0. Turning it on again gives the inner begin a value of its own
    // to save and switch off.
    hostSetVarInt(L"LIMCHECK", 1);
    hostSetVarString(L"CELTYPE", L"DASHED");
    BeginLispCommand();
    EXPECT_EQ(Symbol(L"qdnsysargnum"), L"2");
    EXPECT_EQ(hostGetVarInt(L"LIMCHECK"), 0);
    hostSetVarString(L"CELTYPE", L"CENTER");
    EndLispCommand();
    EXPECT_EQ(Symbol(L"qdnsysargnum"), L"1");
    EXPECT_EQ(Symbol(L"qdnsysarg2"), L"nil");
    EXPECT_EQ(hostGetVarInt(L"LIMCHECK"), 1) << "the inner set";
    EXPECT_EQ(hostGetVarString(L"CELTYPE"), L"DASHED");
    // Bit 8 of UNDOCTL stays set as long as a group is open, so the inner end has not closed it.
    EXPECT_TRUE(hostGetVarInt(L"UNDOCTL") & 8) << "the outer UNDO group is still open";
    EndLispCommand();
    EXPECT_EQ(Symbol(L"qdnsysargnum"), L"0");
    EXPECT_EQ(Symbol(L"qdnsysarg1"), L"nil");
    EXPECT_EQ(hostGetVarString(L"CELTYPE"), L"BYLAYER");
    EXPECT_EQ(hostGetVarInt(L"UNDOCTL"), 21);
}

TEST_F(CommandEnvironmentTest, NestedBeginLeavesTheOuterCommandsSavedStateAlone) {
    AddStyle(L"Fixed", 3.5);
    AddStyle(L"Other", 5.0);
    hostSetVarString(L"TEXTSTYLE", L"Fixed");
    // MINE stays in the UCS table, while the UCS made below at 5,5 is current and has no name. The
    // restore has to bring back the unnamed one.
    Send({L"_UCS", L"SAVE", L"MINE"});
    Send({L"_UCS", L"W"});
    hostSetVarInt(L"OSMODE", 33);
    const double origin[3] = {5, 5, 0};
    acedCommandS(RTSTR, L"_UCS", RT3DPOINT, origin, RTSTR, L"", RTNONE);  // an unnamed UCS
    // Drops the runs of the setup, so that the count at the end sees those of the two pairs only.
    Runs();

    BeginLispCommand();
    std::wstring undoInit = Symbol(L"qdn_undo_init");
    BeginLispCommand();  // a command invoked from inside the outer one
    EXPECT_EQ(Symbol(L"qdn_undo_init"), undoInit);
    // A nested begin that saved again would overwrite these with what the outer begin left behind:
    // 0 in place of 33 for OSMODE, and heights of 0 in place of 3.5 and 5.
    EXPECT_EQ(Symbol(L"qdn_osmode"), L"33");
    EXPECT_EQ(Symbol(L"qdnstylehei"), L"3.5");
    // The current style, Fixed, is not in this list. Its height is kept apart in qdnstylehei.
    EXPECT_EQ(Symbol(L"all_style_height"), L"( \"Other\" 5 )");
    EndLispCommand();
    EXPECT_EQ(StyleHeight(L"Fixed"), 0.0) << "still zero inside the outer command";
    EndLispCommand();

    EXPECT_EQ(StyleHeight(L"Fixed"), 3.5);
    EXPECT_EQ(StyleHeight(L"Other"), 5.0);
    double ucsOrigin[3];
    ASSERT_TRUE(hostGetVarPoint(L"UCSORG", ucsOrigin));
    EXPECT_EQ(ucsOrigin[0], 5.0) << "the user's unnamed UCS is back";
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 33);
    int undoGroups = 0;
    // Counts the runs that hold a "_group" token. Two would mean that the inner begin had opened a
    // group of its own, and one undo would no longer take back the whole command.
    for (const std::wstring& run : Runs()) undoGroups += run.find(L"\"_group\"") != std::wstring::npos ? 1 : 0;
    EXPECT_EQ(undoGroups, 1);
}

// B is the current style, so its name and height go to two symbols of their own, while A and C go
// to the list as name and height pairs. Tiny, at 0.00005, is under the limit of 0.0001 and is
// neither kept nor zeroed.
TEST_F(CommandEnvironmentTest, FixedHeightsAreKeptAndWrittenBack) {
    AddStyle(L"A", 2.5);
    AddStyle(L"B", 3.5);
    AddStyle(L"C", 5.0);
    AddStyle(L"Tiny", 0.00005);
    hostSetVarString(L"TEXTSTYLE", L"B");
    BeginLispCommand();
    EXPECT_EQ(Symbol(L"qdnstylehei"), L"3.5");
    EXPECT_EQ(Symbol(L"qdnstylename"), L"\"B\"");
    EXPECT_EQ(Symbol(L"all_style_height"), L"( \"A\" 2.5 \"C\" 5 )");
    for (const wchar_t* style : {L"A", L"B", L"C"}) EXPECT_EQ(StyleHeight(style), 0.0) << style;
    EXPECT_EQ(StyleHeight(L"Tiny"), 0.00005) << "a height below 1e-4 counts as none";
    // The command leaves another style current, so the end has to find B by its kept name rather
    // than write 3.5 to whatever style is current.
    hostSetVarString(L"TEXTSTYLE", L"Standard");
    EndLispCommand();
    EXPECT_EQ(hostGetVarString(L"TEXTSTYLE"), L"B");
    EXPECT_EQ(StyleHeight(L"A"), 2.5);
    EXPECT_EQ(StyleHeight(L"B"), 3.5);
    EXPECT_EQ(StyleHeight(L"C"), 5.0);
    EXPECT_EQ(Symbol(L"all_style_height"), L"nil");
    EXPECT_EQ(Symbol(L"qdnstylehei"), L"3.5") << "kept after the end";
}

// The normal font and the big font are looked up separately, each with its own replacement and its
// own message. Only the current style is handled, hence the switch of TEXTSTYLE before each call.
TEST_F(CommandEnvironmentTest, MissingShapeFontsAreReplacedForGood) {
    AddStyle(L"Lost", 0, L"nosuch.shx", L"lostbig.SHX");
    AddStyle(L"TrueType", 0, L"simsun.ttf", L"");
    hostSetVarString(L"TEXTSTYLE", L"Lost");
    EXPECT_EQ(ReplaceMissingStyleFonts(), 1);
    EXPECT_EQ(currentTranscript().text(),
              L"\n 找不到字体文件nosuch.shx,已被更换成gbenor.shx.\n 找不到字体文件lostbig.SHX,已被更换成gbcbig.shx.");
    EXPECT_EQ(StyleFont(L"Lost"), L"gbenor.shx");

    currentTranscript().clear();
    hostSetVarString(L"TEXTSTYLE", L"TrueType");
    // Gives 1 with nothing replaced, just as it did above with two fonts replaced, so the result
    // is not a count.
    EXPECT_EQ(ReplaceMissingStyleFonts(), 1);
    EXPECT_EQ(StyleFont(L"TrueType"), L"simsun.ttf");
    EXPECT_EQ(currentTranscript().text(), L"");
}

// A UCS that already has a name needs no temporary save: the name alone is kept in a symbol, and
// the restore goes back to it.
TEST_F(CommandEnvironmentTest, NamedUcsIsRestoredByName) {
    const double origin[3] = {10, 0, 0};
    acedCommandS(RTSTR, L"_UCS", RT3DPOINT, origin, RTSTR, L"", RTNONE);
    Send({L"_UCS", L"SAVE", L"PART"});
    ASSERT_EQ(hostGetVarString(L"UCSNAME"), L"PART");
    SaveUcsAndSetWorld();
    EXPECT_EQ(Symbol(L"zrv_tempt_ucs_name"), L"\"PART\"");
    EXPECT_EQ(hostGetVarString(L"UCSNAME"), L"");
    RestoreUcs();
    EXPECT_EQ(hostGetVarString(L"UCSNAME"), L"PART");
    // The restore clears the symbol, so the name does not linger for a later command.
    EXPECT_EQ(Symbol(L"zrv_tempt_ucs_name"), L"nil");
}

// An unnamed UCS can't be recalled by name, so it is saved as QDNTEMPTUCS for the time of the
// command. The leftover save of the same name makes the host ask before replacing it.
TEST_F(CommandEnvironmentTest, UnnamedUcsGoesThroughTheTemporarySave) {
    Send({L"_UCS", L"SAVE", L"QDNTEMPTUCS"});  // left over from an earlier command
    const double origin[3] = {0, 7, 0};
    acedCommandS(RTSTR, L"_UCS", RT3DPOINT, origin, RTSTR, L"", RTNONE);
    Runs();
    SaveUcsAndSetWorld();
    // "Y" answers that question. Without it the next token, "_UCS", would be taken as the answer
    // and the switch to World would be lost.
    EXPECT_EQ(Runs(), std::vector<std::wstring>{L"\"_UCS\" \"SAVE\" \"QDNTEMPTUCS\" \"Y\" \"_UCS\" \"W\""});
    double ucsOrigin[3];
    hostGetVarPoint(L"UCSORG", ucsOrigin);
    // The origin's Y goes from 7 to 0 in the World UCS, and the restore brings the 7 back.
    EXPECT_EQ(ucsOrigin[1], 0.0);
    RestoreUcs();
    hostGetVarPoint(L"UCSORG", ucsOrigin);
    EXPECT_EQ(ucsOrigin[1], 7.0);
    resbuf* saved = acdbTblSearch(L"UCS", L"QDNTEMPTUCS", 0);
    EXPECT_EQ(saved, nullptr) << "the temporary save is deleted";
    if (saved) acutRelRb(saved);
}

TEST_F(CommandEnvironmentTest, ObjectSnapAroundAPick) {
    hostSetVarInt(L"OSMODE", 0);
    BeginLispCommand();
    hostSetVarInt(L"OSMODE", 7);  // switched on during the command
    EndLispCommand();
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 7) << "a saved OSMODE of 0 is not written back";

    hostSetVarInt(L"OSMODE", 33);
    BeginLispCommandWithSnap();
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 33) << "snap stays on in the snap variant";
    // qdn_osmode1 holds the mode found when snap was resumed. It is 0 because the push had already
    // switched snap off.
    EXPECT_EQ(Symbol(L"qdn_osmode1"), L"0");
    EndLispCommandWithSnap();
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 33);
    EXPECT_EQ(hostGetVarInt(L"CMDECHO"), 0);

    SaveOsnap();
    // Acts as a command that has snap off. ResumeOsnap then writes back the kept 33 for a pick,
    // and EndResumeOsnap returns to the 0 it had found and clears its symbol.
    hostSetVarInt(L"OSMODE", 0);
    ResumeOsnap();
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 33);
    EndResumeOsnap();
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 0);
    EXPECT_EQ(Symbol(L"qdn_osmode1"), L"nil");
}

// Names and values are matched by place. The 5 in the names is no string, so it is skipped
// together with the value at its place: LIMCHECK takes the first 1, the second 1 is dropped,
// CECOLOR goes with "5" and BLIPMODE with the last 1.
TEST_F(CommandEnvironmentTest, SetSysVarsPairsByPosition) {
    ChainHolder names(acutBuildList(RTSTR, L"LIMCHECK", RTSHORT, 5, RTSTR, L"CECOLOR", RTSTR, L"BLIPMODE", 0));
    ChainHolder values(acutBuildList(RTSHORT, 1, RTSHORT, 1, RTSTR, L"5", RTSHORT, 1, 0));
    SetSysVarsExceptColor(names.chain, values.chain);
    EXPECT_EQ(hostGetVarInt(L"LIMCHECK"), 1);
    // The first call passes over CECOLOR though a value is there for it. The restore below, given
    // the same lists, does write it.
    EXPECT_EQ(hostGetVarString(L"CECOLOR"), L"BYLAYER");
    EXPECT_EQ(hostGetVarInt(L"BLIPMODE"), 1);
    RestoreSysVarsFromList(names.chain, values.chain);
    EXPECT_EQ(hostGetVarString(L"CECOLOR"), L"5");

    // A name the host does not know still takes a place in the result, as type 5019 (RTNIL), so
    // later values stay in line with their names.
    ChainHolder asked(acutBuildList(RTSTR, L"LIMCHECK", RTSTR, L"NO_SUCH_VAR", RTSTR, L"CLAYER", 0));
    ChainHolder got(GetSysVarValues(asked.chain));
    EXPECT_EQ(Describe(got.chain), L"1 #5019 \"0\"");
}

// The scale lives in the symbol zidur_scale. While it is set, the asking variant returns it
// without a prompt, which the empty transcript shows.
TEST_F(CommandEnvironmentTest, DrawingScale) {
    lispEvaluate(L"(setq zidur_scale 2)");
    EXPECT_EQ(GetDrawingScale(), 2.0);
    EXPECT_EQ(GetDrawingScaleAsk(), 2.0);
    EXPECT_EQ(currentTranscript().text(), L"");

    lispkit::ClearSymbol(L"zidur_scale");
    EXPECT_EQ(GetDrawingScale(), 1.0);
    // Answers are queued before the call, because the prompt reads them from the queue. The number
    // typed is stored, so the plain getter gives 5 afterwards.
    currentInputQueue().push(InputEntry::makeNumber(5));
    EXPECT_EQ(GetDrawingScaleAsk(), 5.0);
    EXPECT_NE(currentTranscript().text().find(L"\n输入图形比例<1.000000>:"), std::wstring::npos);
    EXPECT_EQ(GetDrawingScale(), 5.0);

    lispkit::ClearSymbol(L"zidur_scale");
    // A cancel and an Enter both return the default of 1, but only Enter stores it. After a cancel
    // the next call therefore asks again.
    currentInputQueue().push(InputEntry::makeCancel());
    EXPECT_EQ(GetDrawingScaleAsk(), 1.0);
    EXPECT_EQ(Symbol(L"zidur_scale"), L"nil") << "a cancel stores nothing";
    currentInputQueue().push(InputEntry::makeEnter());
    EXPECT_EQ(GetDrawingScaleAsk(), 1.0);
    EXPECT_EQ(Symbol(L"zidur_scale"), L"1");
    SetDrawingScale(0.5);
    EXPECT_EQ(GetDrawingScale(), 0.5);
}
