// A module loaded through the host whose dispatcher runs its command rows (flag 0) inside
// the command environment and its function rows (flag 2) bare, as the suite's modules do.
// Its handlers record what the drawing looks like while they run, so the tests see the
// state before, during (nested commands included) and after a wrapped command.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/prompts.h"
#include "ads/input_queue.h"
#include "ads/sysvars.h"
#include "db/db_database.h"
#include "db/entlist/entity_lists.h"
#include "db/tables/style_table_records.h"
#include "db/tables/symbol_tables.h"
#include "ed/document.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "rx/arx_app.h"
#include "rx/dynamic_linker.h"

namespace {

// What a handler saw of the drawing.
struct Seen {
    // None of the checks expects -1, so a field that was not filled in makes its test fail.
    int undoctl = -1;
    int cmdecho = -1;
    int osmode = -1;
    int blipmode = -1;
    std::wstring ucsName;
    double ucsOriginX = -1;
    double fixedHeight = -1;
    double otherHeight = -1;
    int depth = -1;  // pushed variable sets
};

// The handlers take no arguments and return nothing, so they report through this list. SetUp
// empties it before each test.
std::vector<Seen> g_seen;

// Works on the current document, since the handlers have no fixture to ask. -1 stands for a table
// or style that could not be opened.
double StyleHeight(const wchar_t* name) {
    AcDbTextStyleTable* table = nullptr;
    if (curDoc()->database()->getTextStyleTable(table, AcDb::kForRead) != Acad::eOk) return -1;
    AcDbTextStyleTableRecord* record = nullptr;
    double height = -1;
    if (table->getAt(name, record, AcDb::kForRead) == Acad::eOk) {
        height = record->textSize();
        record->close();
    }
    table->close();
    return height;
}

Seen Look() {
    Seen seen;
    seen.undoctl = hostGetVarInt(L"UNDOCTL");
    seen.cmdecho = hostGetVarInt(L"CMDECHO");
    seen.osmode = hostGetVarInt(L"OSMODE");
    seen.blipmode = hostGetVarInt(L"BLIPMODE");
    seen.ucsName = hostGetVarString(L"UCSNAME");
    // Starts at -1, so that a failed read can't pass for the World origin of 0.
    double origin[3] = {-1, -1, -1};
    hostGetVarPoint(L"UCSORG", origin);
    seen.ucsOriginX = origin[0];
    seen.fixedHeight = StyleHeight(L"Fixed");
    seen.otherHeight = StyleHeight(L"Other");
    // The symbol has no value until a first begin sets it, and that counts as a depth of 0.
    seen.depth = lispkit::SymbolShort(L"qdnsysargnum").value_or(0);
    return seen;
}

void Probe() { g_seen.push_back(Look()); }

// Calls the probe command from inside its own run, as a command of another module would.
void Outer() {
    // Adds the first of three entries: this one, the one from the probe command, and one after it
    // returns. The last shows whether the inner end left the outer environment standing.
    g_seen.push_back(Look());
    resbuf* call = acutBuildList(RTSTR, L"C:ENVPROBE", 0);
    resbuf* result = nullptr;
    // The call goes through Dispatch again, so the inner command gets its own begin and end at
    // depth 2.
    acedInvoke(call, &result);
    acutRelRb(call);
    acutRelRb(result);
    g_seen.push_back(Look());
}

// Returns early when the user cancels the pick.
void Pick() {
    g_seen.push_back(Look());
    ads_point p;
    // Leaves without cleaning up: Dispatch calls the end after the handler returns, however early
    // that is. The missing second entry tells the test that the pick was cancelled.
    if (acedGetPoint(nullptr, L"\nPoint: ", p) != RTNORM) return;
    g_seen.push_back(Look());
}

// Runs two separate _LINE commands, which would be two undo steps if no group were open around
// them.
void TwoLines() {
    const ads_point a = {0, 0, 0}, b = {10, 0, 0}, c = {10, 10, 0};
    CmdLine(a, b);
    CmdLine(b, c);
}

// Returns a number to LISP. The end of the environment finishes with acedRetVoid, so a function
// row that has a result must run outside it.
void Bare() {
    g_seen.push_back(Look());
    acedRetInt(7);
}

struct Row {
    const ACHAR* name;
    void (*handler)();
    int flag;  // 0 a command, 2 a function
};
// A row's place is also its function code: the same index is given to acedDefun and comes back
// from acedGetFunCode, so a new row needs no number of its own.
const Row kRows[] = {
    {L"C:ENVPROBE", Probe, 0}, {L"C:ENVOUTER", Outer, 0}, {L"C:ENVPICK", Pick, 0},
    {L"C:ENVLINES", TwoLines, 0}, {L"envbare", Bare, 2},
};

// Turns the function code into a row and wraps command rows. A code outside the table returns
// before the begin, so no begin is left without its end.
void Dispatch() {
    int code = acedGetFunCode();
    if (code < 0 || code >= static_cast<int>(std::size(kRows))) return;
    const Row& row = kRows[code];
    if (row.flag == 0) BeginLispCommand();
    row.handler();
    if (row.flag == 0) EndLispCommand();
}

class EnvironmentModule : public AcRxArxApp {
public:
    AcRx::AppRetCode On_kInitAppMsg(void* pkt) override {
        acrxDynamicLinker->unlockApplication(pkt);
        // Unlocking lets the host unload the module again, which TearDown relies on. The second
        // call declares that it can work with several documents open.
        acrxDynamicLinker->registerAppMDIAware(pkt);
        return AcRx::kRetOK;
    }
    // acedDefun defines a function for one document, so this is done for each drawing as it is
    // loaded, and undone with the same codes when it is unloaded.
    AcRx::AppRetCode On_kLoadDwgMsg(void*) override {
        for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) acedDefun(kRows[i].name, i);
        return AcRx::kRetOK;
    }
    AcRx::AppRetCode On_kUnloadDwgMsg(void*) override {
        for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) acedUndef(kRows[i].name, i);
        return AcRx::kRetOK;
    }
    AcRx::AppRetCode On_kInvkSubrMsg(void*) override {
        Dispatch();
        return AcRx::kRetOK;
    }
};

// Static, because the entry point is a plain function that needs the same object for every
// message.
EnvironmentModule g_module;

AcRx::AppRetCode EnvironmentModuleEntry(AcRx::AppMsgCode msg, void* appId) {
    return g_module.acrxEntryPoint(msg, appId);
}

// Loads the module into a drawing with known user settings, calls its functions the way LISP
// would, and compares the state before, during and after. The two Expect helpers hold the full
// description of "inside" and "put back".
class EnvironmentModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostResetSessionVars();
        acDocManager->createDocument(L"Wrapped.dwg");
        ASSERT_TRUE(hostLoadModuleEntry(L"envmodule.arx", EnvironmentModuleEntry));
        g_seen.clear();
        // The user's drawing: two styles of fixed height, one of them current, undo
        // enabled with auto on, the drawing aids on and an unnamed UCS.
        AddStyle(L"Fixed", 3.5);
        AddStyle(L"Other", 5.0);
        hostSetVarString(L"TEXTSTYLE", L"Fixed");
        // 5 is 4 + 1: auto on and undo enabled, with no group open.
        ASSERT_TRUE(hostSetVarInt(L"UNDOCTL", 5));
        hostSetVarInt(L"CMDECHO", 1);
        hostSetVarInt(L"OSMODE", 37);
        hostSetVarInt(L"BLIPMODE", 1);
        const double origin[3] = {5, 5, 0};
        acedCommandS(RTSTR, L"_UCS", RT3DPOINT, origin, RTSTR, L"", RTNONE);
        // Forgets the UCS command of the setup, so a test counts the runs of its own commands
        // only.
        hostClearCommandRuns();
    }
    void TearDown() override {
        // Documents go while the module is still loaded, so its handler for closing drawings can
        // still undefine the functions.
        acDocManager->destroyAllDocuments();
        hostUnloadAllModules();
    }

    static void AddStyle(const wchar_t* name, double height) {
        AcDbTextStyleTable* table = nullptr;
        ASSERT_EQ(curDoc()->database()->getTextStyleTable(table, AcDb::kForWrite), Acad::eOk);
        auto* record = new AcDbTextStyleTableRecord();
        record->setName(name);
        record->setTextSize(height);
        record->setFileName(L"txt");
        AcDbObjectId id;
        ASSERT_EQ(table->add(id, record), Acad::eOk);
        record->close();
        table->close();
    }
    // Hands back the call's status and drops the result, as command rows have none. The test of
    // the bare function calls the host directly to keep its result.
    static int Run(const wchar_t* name) {
        resbuf* result = nullptr;
        int status = hostCallDefunFunction(name, nullptr, &result);
        acutRelRb(result);
        return status;
    }
    static int Entities() {
        int count = 0;
        ads_name e;
        // A null name starts at the first entity. After that the same variable is read as the
        // previous entity and overwritten with the next.
        for (int found = acdbEntNext(nullptr, e); found == RTNORM; found = acdbEntNext(e, e)) ++count;
        return count;
    }

    // The state every wrapped command works in: drawing aids off, world UCS, no fixed
    // heights, one UNDO group open with undo enabled for all commands.
    static void ExpectInsideTheEnvironment(const Seen& seen, int depth) {
        SCOPED_TRACE(testing::Message() << "depth " << depth);
        // 1 + 8 = 9. The drawing started at 1 + 4, so the begin has cleared the auto bit and added
        // the one for the open group.
        EXPECT_EQ(seen.undoctl, 1 | 8) << "enabled, auto off, a group open";
        EXPECT_EQ(seen.cmdecho, 0);
        EXPECT_EQ(seen.osmode, 0);
        EXPECT_EQ(seen.blipmode, 0);
        EXPECT_EQ(seen.ucsName, L"");
        EXPECT_EQ(seen.ucsOriginX, 0.0) << "world UCS";
        EXPECT_EQ(seen.fixedHeight, 0.0);
        EXPECT_EQ(seen.otherHeight, 0.0);
        // Depth is the one value that differs between an outer and a nested command. The rest must
        // look the same at both levels.
        EXPECT_EQ(seen.depth, depth);
    }
    // The user's state back after a wrapped command (CMDECHO ends as 0).
    static void ExpectTheUsersStateBack() {
        Seen after = Look();
        EXPECT_EQ(after.undoctl, 5);
        // SetUp had set it to 1, so this checks that the end leaves the echo off rather than
        // putting it back.
        EXPECT_EQ(after.cmdecho, 0);
        EXPECT_EQ(after.osmode, 37);
        EXPECT_EQ(after.blipmode, 1);
        EXPECT_EQ(after.ucsOriginX, 5.0) << "the unnamed UCS";
        EXPECT_EQ(after.fixedHeight, 3.5);
        EXPECT_EQ(after.otherHeight, 5.0);
        EXPECT_EQ(after.depth, 0);
        EXPECT_EQ(hostGetVarString(L"TEXTSTYLE"), L"Fixed");
        resbuf* temporary = acdbTblSearch(L"UCS", L"QDNTEMPTUCS", 0);
        EXPECT_EQ(temporary, nullptr) << "the temporary UCS save is gone";
        acutRelRb(temporary);
    }
};

}  // namespace

TEST_F(EnvironmentModuleTest, WrappedCommandWorksInTheEnvironmentAndPutsTheDrawingBack) {
    ASSERT_EQ(Run(L"C:ENVPROBE"), RTNORM);
    ASSERT_EQ(g_seen.size(), 1u);
    ExpectInsideTheEnvironment(g_seen[0], 1);
    ExpectTheUsersStateBack();
}

TEST_F(EnvironmentModuleTest, NestedWrappedCommandLeavesTheOuterEnvironmentInPlace) {
    ASSERT_EQ(Run(L"C:ENVOUTER"), RTNORM);
    ASSERT_EQ(g_seen.size(), 3u) << "outer, inner, outer again";
    ExpectInsideTheEnvironment(g_seen[0], 1);
    ExpectInsideTheEnvironment(g_seen[1], 2);
    // Taken after the inner end. Had that end restored everything, snap would read 37, the height
    // 3.5 and the UCS origin 5 while the outer command was still at work.
    ExpectInsideTheEnvironment(g_seen[2], 1);
    ExpectTheUsersStateBack();
    int groups = 0;
    for (const CommandRunRecord& run : hostCommandRuns()) groups += run.text().find(L"\"_group\"") != std::wstring::npos;
    EXPECT_EQ(groups, 1) << "one UNDO group around both commands";

    // A second run finds nothing left over from the first.
    g_seen.clear();
    ASSERT_EQ(Run(L"C:ENVOUTER"), RTNORM);
    ASSERT_EQ(g_seen.size(), 3u);
    // A set left on the stack by the first run would make this depth 3.
    ExpectInsideTheEnvironment(g_seen[1], 2);
    ExpectTheUsersStateBack();
}

// The status of the call is not checked. What counts is that the handler left early and the user's
// state still came back.
TEST_F(EnvironmentModuleTest, CancelledPickStillEndsTheEnvironment) {
    currentInputQueue().push(InputEntry::makeCancel());
    Run(L"C:ENVPICK");
    ASSERT_EQ(g_seen.size(), 1u) << "the handler returned at the cancelled pick";
    ExpectTheUsersStateBack();
}

TEST_F(EnvironmentModuleTest, OneUndoTakesBackTheWholeCommand) {
    int before = Entities();
    ASSERT_EQ(Run(L"C:ENVLINES"), RTNORM);
    ASSERT_EQ(Entities(), before + 2);
    // One step must remove both lines. It can do so only because the end has closed the group;
    // ungrouped, one of the two would remain.
    acedCommandS(RTSTR, L"_undo", RTSTR, L"1", RTNONE);
    EXPECT_EQ(Entities(), before) << "both lines were one step";
}

// Flag 2 skips the begin and the end, so the function sees the very values SetUp chose, CMDECHO of
// 1 included, and its return value of 7 reaches the caller.
TEST_F(EnvironmentModuleTest, FunctionRowsRunBare) {
    resbuf* result = nullptr;
    ASSERT_EQ(hostCallDefunFunction(L"envbare", nullptr, &result), RTNORM);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->resval.rint, 7);
    acutRelRb(result);
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].undoctl, 5);
    EXPECT_EQ(g_seen[0].cmdecho, 1);
    EXPECT_EQ(g_seen[0].osmode, 37);
    EXPECT_EQ(g_seen[0].fixedHeight, 3.5);
    EXPECT_EQ(g_seen[0].ucsOriginX, 5.0);
    EXPECT_EQ(g_seen[0].depth, 0);
}
