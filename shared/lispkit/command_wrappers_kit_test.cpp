// The command runs the wrappers send, and the setters' effect on the drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/input_queue.h"
#include "ads/selection/selection_sets.h"
#include "ads/sysvars.h"
#include "db/entlist/entity_lists.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/test_chains.h"
#include "rx/test_module.h"
#include "ads/lisp_function_table.h"

using namespace kittest;

namespace {

// Fixture that gives a test its own drawing and reads back, as text, the command runs the wrappers
// sent to the host. The commands also take effect on that drawing, so after the run texts a test
// can look at entities, layers and system variables.
class CommandWrappersTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostResetSessionVars();
        acDocManager->createDocument(L"Wrappers.dwg");
        hostSetVarInt(L"CMDECHO", 0);
        // Cleared last, so that nothing run while the document was set up counts in a test's first
        // check.
        hostClearCommandRuns();
    }
    void TearDown() override { acDocManager->destroyAllDocuments(); }
    // Reading empties the host's log, so a check sees just the runs since the previous reading.
    // Calling it and dropping the result serves as a reset.
    static std::vector<std::wstring> Runs() {
        std::vector<std::wstring> runs;
        for (const CommandRunRecord& run : hostCommandRuns()) runs.push_back(run.text());
        hostClearCommandRuns();
        return runs;
    }
    // A count other than one is a non-fatal failure, and the test goes on with the first run. An
    // empty log yields an empty text, so that runs[0] is not read from an empty vector.
    static std::wstring OnlyRun() {
        std::vector<std::wstring> runs = Runs();
        EXPECT_EQ(runs.size(), 1u);
        return runs.empty() ? L"" : runs[0];
    }
    static bool LayerExists(const wchar_t* name) {
        resbuf* entry = acdbTblSearch(L"LAYER", name, 0);
        // The entry is released at once; afterwards the pointer is only compared with null.
        if (entry) acutRelRb(entry);
        return entry != nullptr;
    }
};

const ads_point kA = {0, 0, 0};
const ads_point kB = {10, 0, 0};
const ads_point kC = {5, 5, 0};

}  // namespace

TEST_F(CommandWrappersTest, DrawingRuns) {
    CmdLine(kA, kB);
    EXPECT_EQ(OnlyRun(), L"\"_LINE\" \"non\" (0 0 0) \"non\" (10 0 0) \"\"");
    CmdArc(kB, kA, kC);
    EXPECT_EQ(OnlyRun(), L"\"_arc\" \"non\" (10 0 0) \"C\" \"NON\" (0 0 0) \"NON\" (5 5 0)");
    // About 0.0007 from kA (0.0005 in x and in y), so inside the 0.001 limit below which no arc is
    // sent.
    const ads_point nearA = {0.0005, 0.0005, 0};
    CmdArc(nearA, kA, kC);
    EXPECT_EQ(Runs(), std::vector<std::wstring>{}) << "start and centre too close";
    CmdCircle(kC, 2.5);
    EXPECT_EQ(OnlyRun(), L"\"_circle\" \"NON\" (5 5 0) 2.5");
    // Length 3 at angle 0 puts the wide end at (3 0 0), with a width of 3 / 3 = 1.0.
    CmdArrowPline(kA, 3, 0);
    EXPECT_EQ(OnlyRun(), L"\"_PLINE\" \"non\" (0 0 0) \"W\" 0.0 1.0 \"non\" (3 0 0) \"\"");
}

TEST_F(CommandWrappersTest, LeaderArrowSizeFromDimensionVariables) {
    hostSetVarReal(L"DIMASZ", 2.0);
    hostSetVarReal(L"DIMSCALE", 3.0);
    // The arrow is 2.0 x 3.0 = 6 long, so from x = 10 towards x = 0 it ends at x = 4 and is 6 / 3
    // = 2.0 wide. The line still starts at the tip and covers the whole distance.
    CmdLeaderArrow(kB, kA);
    EXPECT_EQ(Runs(), (std::vector<std::wstring>{L"\"_PLINE\" \"non\" (10 0 0) \"W\" 0.0 2.0 \"non\" (4 0 0) \"\"",
                                                 L"\"_LINE\" \"non\" (10 0 0) \"non\" (0 0 0) \"\""}));
}

TEST_F(CommandWrappersTest, WavyLineVerticesAlternateSides) {
    // With one vertex the offset is applied at the middle, x = 5. Left of the direction +x is +y,
    // hence (5 2 0).
    CmdWavyPline(kA, kB, 1, 2.0);
    std::vector<std::wstring> runs = Runs();
    // A fatal check, because the runs are indexed next. Runs after the second are required to
    // exist but their text is not compared.
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[0], L"\"_SETVAR\" \"PLINEWID\" 0.0");
    EXPECT_EQ(runs[1], L"\"_PLINE\" (0 0 0) (5 2 0) (10 0 0) \"\"")
        << "the single vertex: the midpoint moved left";
    ads_name last;
    ASSERT_EQ(acdbEntLast(last), RTNORM) << "the polyline was drawn";
    resbuf* data = acdbEntGet(last);
    ASSERT_NE(data, nullptr);
    // The first item of an entity list is the entity name and the second its type. Searching for
    // the word inside the type accepts LWPOLYLINE as well as POLYLINE.
    EXPECT_TRUE(std::wstring(data->rbnext->resval.rstring).find(L"POLYLINE") != std::wstring::npos);
    acutRelRb(data);

    // Three vertices divide the line into four parts of 2.5, and the sides go left, right, left: y
    // = 1, -1, 1.
    CmdWavyPline(kA, kB, 3, 1.0);
    runs = Runs();
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(runs[1], L"\"_PLINE\" (0 0 0) (2.5 1 0) (5 -1 0) (7.5 1 0) (10 0 0) \"\"");
}

TEST_F(CommandWrappersTest, PointMarks) {
    CmdMarkPoint(kC);
    EXPECT_EQ(Runs(), (std::vector<std::wstring>{L"\"_SETVAR\" \"PDMODE\" 3", L"\"_POINT\" (5 5 0)",
                                                 L"\"_SETVAR\" \"PDMODE\" 0"}));
    // The text between the two points must be passed over without ending the walk. PDMODE is
    // switched once around the whole chain, not once for every point.
    ChainHolder points(Chain({Point(1, 2), Text(L"skip"), Point(3, 4)}));
    MarkPointList(points.chain);
    EXPECT_EQ(Runs(), (std::vector<std::wstring>{L"\"_SETVAR\" \"PDMODE\" 3", L"\"POINT\" \"non\" (1 2 0)",
                                                 L"\"POINT\" \"non\" (3 4 0)", L"\"_SETVAR\" \"PDMODE\" 0"}));
    // Emptied so that the printed text can be required at position 0, which makes the find below a
    // "starts with" check.
    currentTranscript().clear();
    PrintAndMarkPoint(kC, L"P1");
    EXPECT_EQ(currentTranscript().text().find(L"\nP1=5.000000,5.000000,0.000000."), 0u);
}

TEST_F(CommandWrappersTest, DimensionTexts) {
    // The value text follows DIMZIN, so it is fixed here: 0 keeps the trailing zeros and 12.5
    // comes out as 12.500.
    hostSetVarInt(L"DIMZIN", 0);
    CmdDimNumber(12.5, L"hor", kA, kB, kC, 1);
    EXPECT_EQ(OnlyRun(), L"\"_DIM\" \"hor\" \"non\" (0 0 0) \"non\" (10 0 0) \"non\" (5 5 0) \"%%c12.500\" \"E\"");
    CmdDimNumber(12.5, L"ver", kA, kB, kC, 2);
    EXPECT_NE(OnlyRun().find(L"\"12.500\""), std::wstring::npos) << "only flag 1 writes the diameter sign";
    CmdDimText(L"M", 8, L"x1", L"ali", kA, kB, kC);
    EXPECT_NE(OnlyRun().find(L"\"M8.000x1\""), std::wstring::npos);
    // With both words null, nothing but the "<>" placeholder is left for the text.
    CmdDimMeasured(nullptr, nullptr, L"hor", kA, kB, kC);
    EXPECT_NE(OnlyRun().find(L"\"<>\" \"E\""), std::wstring::npos);
    hostSetVarInt(L"DIMZIN", 8);
    CmdDimText(nullptr, 8, nullptr, L"ali", kA, kB, kC);
    EXPECT_NE(OnlyRun().find(L"\"8\" \"E\""), std::wstring::npos) << "the drawing's DIMZIN drops the zeros";
    hostSetVarInt(L"DIMZIN", 0);
    // Pi / 4 radians is 45 degrees. kC is passed both as the second point and as the arc location,
    // so (5 5 0) appears twice in the run.
    CmdDimAngular(3.14159265358979323846 / 4, kA, kB, kC, kC);
    EXPECT_EQ(OnlyRun(), L"\"_DIM1\" \"ang\" \"\" \"non\" (0 0 0) \"non\" (10 0 0) \"non\" (5 5 0) \"non\" (5 5 0) "
                         L"\"45.000%%d\" \"\"");
}

TEST_F(CommandWrappersTest, ColourSetters) {
    // An ordinary index is written to CECOLOR directly, which is why the log stays empty; 0 and
    // 256 below do go through the command.
    SetCurrentColor(7);
    EXPECT_EQ(hostGetVarString(L"CECOLOR"), L"7");
    EXPECT_EQ(Runs(), std::vector<std::wstring>{});
    SetCurrentColor(0);
    EXPECT_EQ(OnlyRun(), L"\"COLOR\" \"byblock\"");
    SetCurrentColor(256);
    EXPECT_EQ(OnlyRun(), L"\"COLOR\" \"bylayer\"");
    EXPECT_EQ(hostGetVarString(L"CECOLOR"), L"BYLAYER");
    CmdColor(3);
    EXPECT_EQ(OnlyRun(), L"\"_COLOR\" 3");
    hostSetVarInt(L"DIMCLRD", 0);
    CmdColorFromVar(L"DIMCLRD");
    EXPECT_EQ(OnlyRun(), L"\"_COLOR\" \"byblock\"");
    // A variable that cannot be read must send nothing, rather than fall back to colour 0.
    CmdColorFromVar(L"NO_SUCH_VARIABLE");
    EXPECT_EQ(Runs(), std::vector<std::wstring>{});
}

TEST_F(CommandWrappersTest, LayerSetters) {
    CmdLayerColor(L"Hidden", 0);
    EXPECT_EQ(Runs(), std::vector<std::wstring>{}) << "colour 0 sends nothing";
    CmdLayerColor(L"Centre", 1);
    EXPECT_EQ(Runs(), (std::vector<std::wstring>{L"\"-LAYER\" \"M\" \"Centre\" \"C\" 1 \"Centre\" \"\"",
                                                 L"\"_COLOR\" \"BYLAYER\""}));
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"Centre");

    // The layer is made without becoming current, so CLAYER must still name the one CmdLayerColor
    // made.
    EnsureLayer(L"Notes");
    EXPECT_TRUE(LayerExists(L"Notes"));
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"Centre");
    EnsureLayer(L"Notes");
    // Drops the runs of EnsureLayer, so that OnlyRun below counts only what SetCurrentLayer sends.
    Runs();

    SetCurrentLayer(L"Notes");
    EXPECT_EQ(OnlyRun(), L"\"-LAYER\" \"S\" \"Notes\" \"\"");
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"Notes");
    // A missing layer is made and set current by a single "M" run, in place of the "S" used for an
    // existing one.
    SetCurrentLayer(L"Fresh");
    EXPECT_EQ(OnlyRun(), L"\"-LAYER\" \"M\" \"Fresh\" \"\"");
    // Fresh is current at this point, which matters for the second command: the host does not
    // freeze the current layer.
    acedCommandS(RTSTR, L"-LAYER", RTSTR, L"OFF", RTSTR, L"Notes", RTSTR, L"", RTNONE);
    acedCommandS(RTSTR, L"-LAYER", RTSTR, L"F", RTSTR, L"Centre", RTSTR, L"", RTNONE);
    Runs();
    SetCurrentLayer(L"Notes");
    SetCurrentLayer(L"Centre");
    EXPECT_EQ(Runs(), std::vector<std::wstring>{}) << "an off or frozen layer is left alone";
    EXPECT_EQ(hostGetVarString(L"CLAYER"), L"Fresh");
}

TEST_F(CommandWrappersTest, TextStyleSetters) {
    SetCurrentTextStyle(L"NoSuchStyle");
    EXPECT_EQ(hostGetVarString(L"TEXTSTYLE"), L"Standard");
    EnsureHzTextStyle();
    EXPECT_EQ(OnlyRun(), L"\"-style\" \"HZ\" \"txt,hztxt\" 0.0 1.0 \"\" \"\" \"\" \"\"");
    EXPECT_EQ(hostGetVarString(L"TEXTSTYLE"), L"hz");
    // Leaves the new style, so that the second EnsureHzTextStyle has a visible effect on TEXTSTYLE
    // even though it sends no command.
    SetCurrentTextStyle(L"Standard");
    EXPECT_EQ(hostGetVarString(L"TEXTSTYLE"), L"Standard");
    EnsureHzTextStyle();
    EXPECT_EQ(Runs(), std::vector<std::wstring>{}) << "an existing style is only made current";
    EXPECT_EQ(hostGetVarString(L"TEXTSTYLE"), L"hz");
}

TEST_F(CommandWrappersTest, LayerColorArguments) {
    struct Case {
        resbuf* args;
        int result;
        // The colour expected after the call, on failure too. It stays at the starting -1 when the
        // first or second argument is refused, but is already 3 when a later one is.
        int color;
        const wchar_t* message;
    } cases[] = {
        {acutBuildList(RTSTR, L"L1", RTSHORT, 3, RTSHORT, 1, RTSHORT, 2, 0), 1, 3, L""},
        {acutBuildList(RTSTR, L"L1", RTSTR, L"bylayer", RTSHORT, 1, RTSHORT, 2, 0), 1, 256, L""},
        {acutBuildList(RTSTR, L"L1", RTSTR, L"ByBlock", RTSHORT, 1, RTSHORT, 2, RTSTR, L"extra", 0), 1, 0, L""},
        {acutBuildList(RTSHORT, 1, 0), 0, -1, L"\nThe first argument must be a string."},
        {acutBuildList(RTSTR, L"L1", 0), 0, -1, L"\nThe second argument is needed"},
        {acutBuildList(RTSTR, L"L1", RTSTR, L"red", 0), 0, -1,
         L"\nThe second argument must be an integer or string byblock or bylayer."},
        {acutBuildList(RTSTR, L"L1", RTSHORT, 3, 0), 0, 3, L"\nThe third argument is needed"},
        {acutBuildList(RTSTR, L"L1", RTSHORT, 3, RTREAL, 1.0, 0), 0, 3, L"\nThe third argument must be an integer."},
        {acutBuildList(RTSTR, L"L1", RTSHORT, 3, RTSHORT, 1, 0), 0, 3, L"\nThe fourth argument is needed"},
        {acutBuildList(RTSTR, L"L1", RTSHORT, 3, RTSHORT, 1, RTSTR, L"x", 0), 0, 3,
         L"\nThe fourth argument must be an integer."},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.message);
        currentTranscript().clear();
        // The buffer size is deduced from the array: 64 here, 4 for the small buffer further down.
        ACHAR layer[64] = L"";
        int color = -1, first = 0, second = 0;
        EXPECT_EQ(ParseLayerColorArgs(c.args, layer, color, first, second), c.result);
        EXPECT_EQ(color, c.color);
        EXPECT_EQ(currentTranscript().text(), c.message);
        // The other outputs are compared only on success, since a refused call may have filled
        // some of them already.
        if (c.result) {
            EXPECT_STREQ(layer, L"L1");
            EXPECT_EQ(first, 1);
            EXPECT_EQ(second, 2);
        }
        acutRelRb(c.args);
    }

    // A name longer than the caller's buffer is refused, not written past its end.
    ACHAR small[4] = L"xyz";
    // LONGER needs 7 characters with its terminator and the buffer has 4; ABC needs exactly 4 and
    // is the longest name that fits.
    int color = -1, first = 0, second = 0;
    ChainHolder longName(acutBuildList(RTSTR, L"LONGER", RTSHORT, 3, RTSHORT, 1, RTSHORT, 2, 0));
    currentTranscript().clear();
    EXPECT_EQ(ParseLayerColorArgs(longName.chain, small, color, first, second), 0);
    EXPECT_EQ(currentTranscript().text(), L"\nThe first argument must be a string.");
    EXPECT_STREQ(small, L"xyz");
    ChainHolder fits(acutBuildList(RTSTR, L"ABC", RTSHORT, 3, RTSHORT, 1, RTSHORT, 2, 0));
    EXPECT_EQ(ParseLayerColorArgs(fits.chain, small, color, first, second), 1);
    EXPECT_STREQ(small, L"ABC");
}

TEST_F(CommandWrappersTest, PauseForInteger) {
    // Just one entry is queued, so the first call takes it and the second finds no input, which
    // counts as a cancel.
    currentInputQueue().push(InputEntry::makeNumber(4));
    EXPECT_EQ(PauseForInteger(L"Continue"), 1);
    EXPECT_NE(currentTranscript().text().find(L"\nContinue"), std::wstring::npos);
    EXPECT_EQ(PauseForInteger(L"Again"), 0) << "a cancel";
}

TEST_F(CommandWrappersTest, TextWidthFromATemporaryText) {
    double narrow = MeasureTextWidthKit(L"AB", 2.5);
    double wide = MeasureTextWidthKit(L"ABCD", 2.5);
    EXPECT_GT(narrow, 0.0);
    // Twice as many letters should be about twice as wide; the tolerance of 0.3 of the narrow
    // width leaves room for different letter shapes and spacing.
    EXPECT_NEAR(wide, 2 * narrow, 0.3 * narrow);
    EXPECT_NEAR(MeasureTextWidthKit(L"AB", 5.0), 2 * narrow, 1e-6) << "the width follows the height";
    ads_name last;
    // The drawing held no entity of its own, so finding no last entity proves that every temporary
    // text was deleted.
    EXPECT_NE(acdbEntLast(last), RTNORM) << "the temporary texts are gone";
    EXPECT_EQ(MeasureTextWidthKit(L"", 2.5), 0.0);
}

TEST_F(CommandWrappersTest, ColourFromAVariableAsALispFunction) {
    ASSERT_TRUE(loadTestModule<51>(L"colour.arx", {{L"colorfromvar", 1}}));
    testModule<51>().handlers[1] = [] { EXPECT_EQ(LispColorFromVar(), RTNORM); };
    hostSetVarInt(L"DIMCLRT", 5);
    resbuf* call = acutBuildList(RTSTR, L"colorfromvar", RTSTR, L"DIMCLRT", 0);
    EXPECT_EQ(acedInvoke(call, nullptr), RTNORM);
    acutRelRb(call);
    EXPECT_EQ(OnlyRun(), L"\"_COLOR\" 5");
    // An integer in place of the variable name: the call still returns RTNORM but sends no
    // command.
    call = acutBuildList(RTSTR, L"colorfromvar", RTSHORT, 5, 0);
    EXPECT_EQ(acedInvoke(call, nullptr), RTNORM);
    acutRelRb(call);
    EXPECT_EQ(Runs(), std::vector<std::wstring>{});
    hostUnloadAllModules();
}

TEST_F(CommandWrappersTest, ColourChangesGoThroughTheHostsChprop) {
    CmdLine(kA, kB);
    ads_name line;
    ASSERT_EQ(acdbEntLast(line), RTNORM);
    // Fetches the entity list anew at each call, because the colour changes between the checks.
    auto colour = [&line]() {
        ChainHolder list(acdbEntGet(line));
        const resbuf* item = list.chain;
        while (item && item->restype != 62) item = item->rbnext;
        return item ? item->resval.rint : 256;  // no group 62: BYLAYER
    };
    struct Case {
        int colour;
        int stored;
    } cases[] = {{3, 3}, {0, 0}, {256, 256}, {255, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        ChangeEntityColor(line, c.colour);
        EXPECT_EQ(colour(), c.stored);
        // A CHPROP still waiting for input would take the tokens of the next command as its
        // answers.
        EXPECT_EQ(hostGetVarInt(L"CMDACTIVE"), 0) << "CHPROP was left";
    }
    ads_name set;
    ASSERT_EQ(acedSSAdd(line, nullptr, set), RTNORM);
    ChangeSelSetColor(set, 5);
    EXPECT_EQ(colour(), 5);
    ChangeSelSetColor(set, 0);
    EXPECT_EQ(colour(), 0);
    acedSSFree(set);
}
