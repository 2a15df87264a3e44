// The host's LISP functions as modules reach them through acedInvoke: the colour
// dialog, the string-list sort and the help request.
#include "ed/host_lisp_functions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/input_queue.h"
#include "ads/lisp_function_table.h"
#include "ed/document.h"
#include "mfc/win_messages.h"

namespace {

// Calls the three functions by name through acedInvoke, as a module would, and checks the return
// code, the result chain and what is left behind. Each test starts with a new document and an
// empty help list. The helper invoke builds the call and releases it with its arguments, while the
// result stays with the test, which releases it. Nil shows up as a null result with RTNORM, and an
// error as RTERROR.
class HostLispFunctions : public ::testing::Test {
protected:
    void SetUp() override {
        acDocManager->createDocument(L"lisp.dwg");
        // The list is shared by the whole process, so requests of an earlier test would still be
        // counted.
        hostClearHelpRequests();
    }
    void TearDown() override { acDocManager->destroyAllDocuments(); }

    // acedInvoke of (name . args); args are released here.
    static int invoke(const wchar_t* name, resbuf* args, resbuf** result) {
        resbuf* call = acutBuildList(RTSTR, name, 0);
        // Joining the chains lets the one release below free args too, so a caller must build new
        // arguments for each call.
        call->rbnext = args;
        const int rc = acedInvoke(call, result);
        acutRelRb(call);
        return rc;
    }

    static std::vector<std::wstring> strings(const resbuf* rb) {
        std::vector<std::wstring> out;
        // Other nodes leave a visible mark, so a stray one makes the comparison fail instead of
        // going unnoticed.
        for (; rb; rb = rb->rbnext) out.push_back(rb->restype == RTSTR ? rb->resval.rstring : L"<not a string>");
        return out;
    }
};

TEST_F(HostLispFunctions, ColourDialogAnswers) {
    // In the 257 case Enter picks the preset, which is refused, and the loop then meets Cancel and
    // gives nil. In the Escape key case the 3 behind it must stay queued, which shows that a
    // cancel takes one entry only.
    struct Case {
        const char* what;
        std::vector<InputEntry> answers;
        short preset;
        bool flagNil;             // the flag argument given as nil
        std::optional<short> got;  // none: nil
        size_t leftInQueue;
    } cases[] = {
        {"a picked index", {InputEntry::makeNumber(3)}, 0, false, 3, 0},
        {"Enter keeps the preset", {InputEntry::makeEnter()}, 7, false, 7, 0},
        {"BYLAYER allowed", {InputEntry::makeNumber(256)}, 1, false, 256, 0},
        {"BYBLOCK refused without logical colours", {InputEntry::makeNumber(0), InputEntry::makeNumber(5)}, 1, true, 5, 0},
        {"out of range, then a good one", {InputEntry::makeNumber(300), InputEntry::makeNumber(2.5), InputEntry::makeNumber(9)}, 1, false, 9, 0},
        {"Enter on a preset that cannot be picked", {InputEntry::makeEnter(), InputEntry::makeCancel()}, 257, false, std::nullopt, 0},
        {"Cancel", {InputEntry::makeCancel()}, 1, false, std::nullopt, 0},
        {"the Escape key cancels", {InputEntry::makeKeyPress(VK_ESCAPE, 27), InputEntry::makeNumber(3)}, 1, false,
         std::nullopt, 1},
        {"another kind of entry is refused and taken", {InputEntry::makeText(L"red")}, 1, false, std::nullopt, 0},
        {"an empty queue", {}, 1, false, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        currentInputQueue().clear();
        for (const auto& e : c.answers) currentInputQueue().push(e);
        // A nil flag is a second node and a missing flag is no node at all, the two forms that
        // colourDialog tells apart.
        resbuf* args = c.flagNil ? acutBuildList(RTSHORT, c.preset, RTNIL, 0) : acutBuildList(RTSHORT, c.preset, 0);
        resbuf* result = nullptr;
        ASSERT_EQ(invoke(L"acad_colordlg", args, &result), RTNORM) << c.what;
        if (c.got) {
            ASSERT_NE(result, nullptr) << c.what;
            EXPECT_EQ(result->restype, RTSHORT) << c.what;
            EXPECT_EQ(result->resval.rint, *c.got) << c.what;
            // The answer has to be a single value, not the start of a longer chain.
            EXPECT_EQ(result->rbnext, nullptr) << c.what;
        } else {
            EXPECT_EQ(result, nullptr) << c.what;
        }
        acutRelRb(result);
        EXPECT_EQ(currentInputQueue().size(), c.leftInQueue) << c.what;
    }
    // The module form: the name in upper case does as well; a colour that is not an
    // integer fails the call.
    currentInputQueue().push(InputEntry::makeNumber(1));
    resbuf* result = nullptr;
    EXPECT_EQ(invoke(L"ACAD_COLORDLG", acutBuildList(RTSHORT, 0, 0), &result), RTNORM);
    acutRelRb(result);
    // The text "1" is not read as a number: integerValue takes only RTSHORT and RTLONG, so the
    // call fails before it reaches the queue.
    EXPECT_EQ(invoke(L"acad_colordlg", acutBuildList(RTSTR, L"1", 0), &result), RTERROR);
    EXPECT_EQ(result, nullptr);
}

TEST_F(HostLispFunctions, StringListSort) {
    resbuf* result = nullptr;
    ASSERT_EQ(invoke(L"ACAD_STRLSORT",
                     acutBuildList(RTLB, RTSTR, L"dashed", RTSTR, L"Center", RTSTR, L"中心线", RTSTR, L"center",
                                   RTSTR, L"0", RTSTR, L"Dashed", RTLE, 0),
                     &result),
              RTNORM);
    // "dashed" goes in before "Dashed" but comes out after it, so ties follow the character codes
    // and not the input order. The expected strings have no list marks, although sortStrings puts
    // RTLB and RTLE round its result.
    EXPECT_EQ(strings(result),
              (std::vector<std::wstring>{L"0", L"Center", L"center", L"Dashed", L"dashed", L"中心线"}));
    acutRelRb(result);

    struct Refused {
        const char* what;
        resbuf* args;
    } refused[] = {
        {"an element not a string", acutBuildList(RTLB, RTSTR, L"a", RTSHORT, 1, RTLE, 0)},
        {"a nested list", acutBuildList(RTLB, RTSTR, L"a", RTLB, RTSTR, L"b", RTLE, RTLE, 0)},
        {"not a list", acutBuildList(RTSTR, L"a", 0)},
        {"nil", acutBuildList(RTNIL, 0)},
    };
    // These arguments give nil without an error. Each args chain is freed by invoke, so a row of
    // the table can be used only once.
    for (const auto& r : refused) {
        result = nullptr;
        EXPECT_EQ(invoke(L"acad_strlsort", r.args, &result), RTNORM) << r.what;
        EXPECT_EQ(result, nullptr) << r.what;
        acutRelRb(result);
    }
}

TEST_F(HostLispFunctions, HelpRequestsAreRecorded) {
    resbuf* result = nullptr;
    ASSERT_EQ(invoke(L"ACAD_HELPDLG", acutBuildList(RTSTR, L"kavel.hlp", RTSTR, L"c:cl", 0), &result), RTNORM);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->restype, RTT);
    acutRelRb(result);
    ASSERT_EQ(invoke(L"acad_helpdlg", acutBuildList(RTSTR, L"kavel.hlp", 0), &result), RTNORM);
    acutRelRb(result);
    // Refused before anything is recorded, so the count below stays at 2.
    EXPECT_EQ(invoke(L"acad_helpdlg", acutBuildList(RTSHORT, 1, 0), &result), RTERROR);
    ASSERT_EQ(hostHelpRequests().size(), 2u);
    EXPECT_EQ(hostHelpRequests()[0].file, L"kavel.hlp");
    EXPECT_EQ(hostHelpRequests()[0].topic, L"c:cl");
    EXPECT_EQ(hostHelpRequests()[1].topic, L"");
}

}  // namespace
