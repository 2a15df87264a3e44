// Scripts reach the drawing through entmake, entget, entmod, ssget and their kin.
#include "ads/lisp_entity_functions.h"

#include <gtest/gtest.h>

#include <string>

#include "ed/document.h"
#include "ed/transcript.h"
#include "lisp/lisp_engine.h"

namespace {

// Runs LISP scripts against a fresh drawing and compares what they print, and in one test calls
// the list converter directly. Every test gets its own document, destroyed afterwards, so entity
// counts start from nothing. Within a test the order of calls matters: variables such as ed, ss or
// one, and the entities made, are used by later scripts. Two kinds of failure are kept apart: a
// call that finds or changes nothing gives nil and the script goes on, while wrong arguments make
// the evaluation return something other than RTNORM.
class LispEntityFunctions : public ::testing::Test {
protected:
    void SetUp() override { acDocManager->createDocument(L"lisp_entities.dwg"); }
    void TearDown() override { acDocManager->destroyAllDocuments(); }

    // The printed form of the last value of the script, through the evaluator's prin1.
    static std::wstring printed(const std::wstring& script) {
        // The transcript gathers output across scripts, so it is cleared to leave only this
        // script's text. Anything else the script prints would end up in the compared string.
        currentTranscript().clear();
        // A fatal ASSERT needs a function returning void, so this one records the failure and
        // still returns the text.
        EXPECT_EQ(lispEvaluate(script), RTNORM) << currentTranscript().text();
        return currentTranscript().text();
    }
};

TEST_F(LispEntityFunctions, MakeReadModifyAndSelectALine) {
    EXPECT_EQ(printed(L"(entmake '((0 . \"LINE\") (8 . \"0\") (10 0.0 0.0 0.0) (11 10.0 5.0 0.0)))"
                      L"(setq ed (entget (entlast)))"
                      L"(prin1 (cdr (assoc 11 ed)))"),
              L"(10.0 5.0 0.0)");
    // Consing 11 onto a list gives (11 20.0 5.0 0.0), a point group rather than a dotted pair. The
    // list ed comes from the script before.
    EXPECT_EQ(printed(L"(entmod (subst (cons 11 '(20.0 5.0 0.0)) (assoc 11 ed) ed))"
                      L"(prin1 (cdr (assoc 11 (entget (entlast)))))"),
              L"(20.0 5.0 0.0)");
    // The circle is now the newest entity, so entlast no longer gives the line. The filter must
    // pick one of two entities, and entnext without an argument starts at the first, which is the
    // line.
    EXPECT_EQ(printed(L"(entmake (list '(0 . \"CIRCLE\") (cons 10 '(1.0 1.0 0.0)) '(40 . 2.5)))"
                      L"(setq ss (ssget \"X\" '((0 . \"LINE\"))))"
                      L"(prin1 (list (sslength ss) (equal (ssname ss 0) (entnext))))"),
              L"(1 T)");
    // entlast is the circle here, so the line alone remains.
    EXPECT_EQ(printed(L"(entdel (entlast)) (prin1 (sslength (ssget \"X\")))"), L"1");
    // A search that matches nothing gives nil, not a set of length 0.
    EXPECT_EQ(printed(L"(prin1 (ssget \"X\" '((0 . \"ARC\"))))"), L"nil");
}

TEST_F(LispEntityFunctions, RegappRegistersTheNameForXData) {
    EXPECT_EQ(printed(L"(prin1 (regapp \"qdn_tk_data\"))"), L"\"qdn_tk_data\"");
}

// Extended data reads back as one (-3 ("APP" items...) ...) list holding the applications
// asked for, and that form (changed or not) goes back through entmod.
TEST_F(LispEntityFunctions, ExtendedDataIsReadAndWrittenAsOneListPerApplication) {
    // The nested -3 list is flattened on its way in: -3, 1001 "A1", its four items, 1001 "B2",
    // then 1070. Fatal on failure, because all the reads below need this line.
    ASSERT_EQ(lispEvaluate(L"(regapp \"A1\") (regapp \"B2\")"
                           L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 1.0 0.0 0.0)"
                           L" (-3 (\"A1\" (1002 . \"{\") (1000 . \"x\") (1010 1.0 2.0 0.0) (1002 . \"}\"))"
                           L" (\"B2\" (1070 . 7)))))"),
              RTNORM);
    // Each row pairs the application list given to entget with the -3 element expected back. "*"
    // brings every application, and a name without data leaves no -3 group, so assoc gives nil.
    const struct {
        const wchar_t* apps;
        const wchar_t* shown;
    } reads[] = {
        {L"'(\"A1\")", L"(-3 (\"A1\" (1002 . \"{\") (1000 . \"x\") (1010 1.0 2.0 0.0) (1002 . \"}\")))"},
        {L"'(\"A1\" \"B2\")", L"(-3 (\"A1\" (1002 . \"{\") (1000 . \"x\") (1010 1.0 2.0 0.0) (1002 . \"}\"))"
                            L" (\"B2\" (1070 . 7)))"},
        {L"'(\"*\")", L"(-3 (\"A1\" (1002 . \"{\") (1000 . \"x\") (1010 1.0 2.0 0.0) (1002 . \"}\"))"
                      L" (\"B2\" (1070 . 7)))"},
        {L"'(\"NONE\")", L"nil"},
    };
    for (const auto& r : reads)
        EXPECT_EQ(printed(std::wstring(L"(prin1 (assoc -3 (entget (entlast) ") + r.apps + L")))"), r.shown) << r.apps;
    EXPECT_EQ(printed(L"(prin1 (cdr (assoc 0 (entget (entlast) '(\"B2\")))))"), L"\"LINE\"")
        << "the entity's own groups come first";

    // e was read for B2 alone, so the list handed to entmod does not mention A1. That A1 is still
    // there afterwards shows that an application left out of the list keeps its data.
    EXPECT_EQ(printed(L"(setq e (entget (entlast) '(\"B2\")))"
                      L"(entmod (subst '(-3 (\"B2\" (1070 . 9) (1000 . \"new\"))) (assoc -3 e) e))"
                      L"(prin1 (assoc -3 (entget (entlast) '(\"A1\" \"B2\"))))"),
              L"(-3 (\"A1\" (1002 . \"{\") (1000 . \"x\") (1010 1.0 2.0 0.0) (1002 . \"}\"))"
              L" (\"B2\" (1070 . 9) (1000 . \"new\")))")
        << "an application's data is replaced, the others stay";
    // The cdr drops the leading -3, which is why the expected text starts with two parentheses.
    EXPECT_EQ(printed(L"(entmod (entget (entlast) '(\"A1\")))"
                      L"(prin1 (cdr (assoc -3 (entget (entlast) '(\"A1\")))))"),
              L"((\"A1\" (1002 . \"{\") (1000 . \"x\") (1010 1.0 2.0 0.0) (1002 . \"}\")))")
        << "the list read goes back unchanged";
}

TEST_F(LispEntityFunctions, SsaddMakesSetsAndAddsToThem) {
    // setq assigns from left to right, so one exists when same is computed. Adding b changes that
    // very set, hence its length of 2 and the eq.
    EXPECT_EQ(printed(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 1.0 0.0 0.0))) (setq a (entlast))"
                      L"(entmake '((0 . \"CIRCLE\") (10 5.0 5.0 0.0) (40 . 1.0))) (setq b (entlast))"
                      L"(setq empty (ssadd) one (ssadd a) same (ssadd b one))"
                      L"(prin1 (list (sslength empty) (sslength one) (eq same one)"
                      L" (equal (ssname one 0) a) (equal (ssname one 1) b)))"),
              L"(0 2 T T T)")
        << "adding to a set gives that set back";
    // one already holds a and b and stays at 2, while empty gains its first member.
    EXPECT_EQ(printed(L"(ssadd a one) (ssadd b empty) (prin1 (list (sslength one) (sslength empty)))"), L"(2 1)")
        << "a member is not added twice";
    // b is already a member of empty, yet adding it again gives nil now that it is erased.
    EXPECT_EQ(printed(L"(entdel b) (prin1 (list (ssadd b) (ssadd b empty)))"), L"(nil nil)")
        << "an erased entity is not added";
    // In turn: a string for the entity, an entity where the set belongs, and a set where the
    // entity belongs. These are errors, unlike the nil above.
    for (const wchar_t* wrong : {L"(ssadd \"a\")", L"(ssadd a a)", L"(ssadd one)"})
        EXPECT_NE(lispEvaluate(wrong), RTNORM) << wrong;
}

TEST_F(LispEntityFunctions, TblsearchGivesATablesEntryOrNil) {
    ASSERT_EQ(lispEvaluate(L"(entmake '((0 . \"LAYER\") (100 . \"AcDbSymbolTableRecord\")"
                           L" (100 . \"AcDbLayerTableRecord\") (2 . \"中心线\") (70 . 0) (62 . 1) (6 . \"Continuous\")))"),
              RTNORM);
    // Table and entry names are matched without regard to case, and the entry comes back with its
    // stored spelling: "continuous" finds "Continuous". Linetype and style entries have no groups
    // 62 and 6, so those places show nil.
    const struct {
        const wchar_t* call;
        const wchar_t* shown;
    } cases[] = {
        {L"(tblsearch \"LAYER\" \"中心线\")", L"(\"中心线\" 1 \"Continuous\")"},
        {L"(tblsearch \"layer\" \"0\" T)", L"(\"0\" 7 \"Continuous\")"},
        {L"(tblsearch \"LTYPE\" \"continuous\")", L"(\"Continuous\" nil nil)"},
        {L"(tblsearch \"STYLE\" \"Standard\")", L"(\"Standard\" nil nil)"},
        {L"(tblsearch \"LAYER\" \"NO_SUCH\")", L"nil"},
        {L"(tblsearch \"NO_TABLE\" \"0\")", L"nil"},
    };
    // The if keeps a missing entry apart from one lacking these groups; without it a missing entry
    // would print (nil nil nil) instead of nil.
    for (const auto& c : cases)
        EXPECT_EQ(printed(std::wstring(L"(setq r ") + c.call +
                          L") (prin1 (if r (list (cdr (assoc 2 r)) (cdr (assoc 62 r)) (cdr (assoc 6 r)))))"),
                  c.shown)
            << c.call;
    // The line made between BLOCK and ENDBLK goes into the block definition. Group -2 of the table
    // entry holds an entity name, which entget can follow to that line.
    EXPECT_EQ(printed(L"(entmake '((0 . \"BLOCK\") (2 . \"FRAME\") (70 . 0) (10 0.0 0.0 0.0)))"
                      L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 1.0 0.0 0.0))) (entmake '((0 . \"ENDBLK\")))"
                      L"(setq r (tblsearch \"BLOCK\" \"frame\"))"
                      L"(prin1 (list (cdr (assoc 0 r)) (cdr (assoc 2 r)) (cdr (assoc 0 (entget (cdr (assoc -2 r)))))))"),
              L"(\"BLOCK\" \"FRAME\" \"LINE\")")
        << "a block's entry names its first entity";
    EXPECT_NE(lispEvaluate(L"(tblsearch \"LAYER\")"), RTNORM);
}

TEST_F(LispEntityFunctions, PickFirstSelectionIsSetAndRead) {
    // Making entities selects nothing, so both places of the list are nil.
    EXPECT_EQ(printed(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 10.0 0.0 0.0)))"
                      L"(entmake '((0 . \"LINE\") (10 0.0 5.0 0.0) (11 10.0 5.0 0.0)))"
                      L"(prin1 (ssgetfirst))"),
              L"(nil nil)");
    // The value repeats the two arguments as given, so the first place stays nil although the set
    // becomes the selection.
    EXPECT_EQ(printed(L"(setq ss (ssget \"X\"))"
                      L"(setq back (sssetfirst nil ss))"
                      L"(prin1 (list (car back) (equal (cadr back) ss)))"),
              L"(nil T)");
    // Both places report the same two entities, since there is one selection behind them.
    EXPECT_EQ(printed(L"(setq got (ssgetfirst))"
                      L"(prin1 (list (sslength (car got)) (sslength (cadr got))))"),
              L"(2 2)");
    // With no second argument the first one supplies the selection, so the pick-first place also
    // holds one entity.
    EXPECT_EQ(printed(L"(sssetfirst (entlast)) (prin1 (sslength (cadr (ssgetfirst))))"), L"1")
        << "an entity name alone grips and selects that entity";
    EXPECT_EQ(printed(L"(sssetfirst nil nil) (prin1 (ssgetfirst))"), L"(nil nil)");
    EXPECT_NE(lispEvaluate(L"(sssetfirst \"no set\")"), RTNORM);
}

// A group of two real coordinates, (10 1.5 2.5), reads as a 2-D point of that group
// wherever a list of groups is taken, as groups of whole numbers and of three coordinates do.
TEST_F(LispEntityFunctions, GroupsOfTwoRealCoordinatesArePoints) {
    struct Case {
        const wchar_t* make;
        const wchar_t* read;  // printed after the entity is made, as e
        const wchar_t* shown;
    };
    // (10 1.5 2.5) arrives as a single point item (10, 1.5, 2.5), which must be shifted to group
    // 10 with (1.5, 2.5, 0). (10 1 2) has no real and arrives as a list, while the one real in (10
    // 7.25 8) is enough to make it a point item. The last row takes the same path inside extended
    // data.
    const Case cases[] = {
        {L"(entmake '((0 . \"LWPOLYLINE\") (90 . 2) (70 . 0) (10 1.5 2.5) (10 4.5 6.5)))",
         L"(prin1 (list (cdr (assoc 90 (entget e))) (cdr (assoc 10 (entget e))) (cdr (assoc 10 (reverse (entget e))))))",
         L"(2 (1.5 2.5 0.0) (4.5 6.5 0.0))"},
        {L"(entmake '((0 . \"LWPOLYLINE\") (10 1 2) (10 4.5 6.5 0.0) (10 7.25 8)))",
         L"(prin1 (cdr (assoc 90 (entget e))))", L"3"},
        {L"(entmake '((0 . \"LINE\") (10 1.5 2.5) (11 4.0 6.0)))", L"(prin1 (cdr (assoc 11 (entget e))))",
         L"(4.0 6.0 0.0)"},
        {L"(progn (regapp \"APP\") (entmake '((0 . \"POINT\") (10 1.0 1.0 0.0) (-3 (\"APP\" (1010 3.5 4.5))))))",
         L"(prin1 (cadr (assoc \"APP\" (cdr (assoc -3 (entget e '(\"APP\")))))))", L"(1010 3.5 4.5 0.0)"},
    };
    for (const Case& c : cases) {
        // entmake gives nil when it refuses, so the if turns the outcome into a printable symbol,
        // shown in capitals.
        EXPECT_EQ(printed(std::wstring(L"(prin1 (if ") + c.make + L" 'made 'refused))"), L"MADE") << c.make;
        EXPECT_EQ(printed(std::wstring(L"(setq e (entlast)) ") + c.read), c.shown) << c.make;
    }
}

TEST_F(LispEntityFunctions, NotAnEntityListIsAnError) {
    // Whole numbers arrive as separate items, none of which is a group, so the conversion fails
    // before anything is made.
    EXPECT_NE(lispEvaluate(L"(entmake '(1 2 3))"), RTNORM);
    EXPECT_NE(lispEvaluate(L"(entmod \"LINE\")"), RTNORM);
}

// In the argument list, the 0 after the first RTSHORT is the group code; only the final 0 ends the
// list.
TEST_F(LispEntityFunctions, ListFormsBecomeGroupItems) {
    // ((0 . "LINE") (10 1 2) (62 . 3) (-3 ("APP" (1000 . "x") (1070 . 7))))
    resbuf* form = acutBuildList(RTLB, RTLB, RTSHORT, 0, RTDOTE, RTSTR, L"LINE", RTLE,
                                 RTLB, RTSHORT, 10, RTSHORT, 1, RTSHORT, 2, RTLE,
                                 RTLB, RTSHORT, 62, RTDOTE, RTSHORT, 3, RTLE,
                                 RTLB, RTSHORT, -3, RTLB, RTSTR, L"APP",
                                 RTLB, RTSHORT, 1000, RTDOTE, RTSTR, L"x", RTLE,
                                 RTLB, RTSHORT, 1070, RTDOTE, RTSHORT, 7, RTLE, RTLE, RTLE, RTLE, 0);
    std::wstring error;
    resbuf* chain = hostDxfChainFromLispList(form, &error);
    ASSERT_NE(chain, nullptr) << error;
    // The chain is flat: no list brackets remain, and the application name becomes a 1001 item
    // ahead of its data.
    const int codes[] = {0, 10, 62, -3, 1001, 1000, 1070};
    const resbuf* rb = chain;
    for (int code : codes) {
        // Fatal, because the next line reads through the pointer.
        ASSERT_NE(rb, nullptr);
        EXPECT_EQ(rb->restype, code);
        rb = rb->rbnext;
    }
    EXPECT_EQ(rb, nullptr);
    // The two integers of (10 1 2) become x = 1 and y = 2 of a real point.
    EXPECT_DOUBLE_EQ(chain->rbnext->resval.rpoint[1], 2.0);
    EXPECT_EQ(chain->rbnext->rbnext->resval.rint, 3);
    // The chain holds copies of the form's values and strings, so the two are released separately.
    acutRelRb(chain);
    acutRelRb(form);

    // Group 40 takes a number, so the string is refused, and the message must name the group.
    resbuf* wrongValue = acutBuildList(RTLB, RTLB, RTSHORT, 40, RTDOTE, RTSTR, L"big", RTLE, RTLE, 0);
    EXPECT_EQ(hostDxfChainFromLispList(wrongValue, &error), nullptr);
    EXPECT_NE(error.find(L"40"), std::wstring::npos);
    acutRelRb(wrongValue);
}

}  // namespace

TEST_F(LispEntityFunctions, OsnapFindsTheSnapPointsOfTheModes) {
    // (9.8, 0.1) lies by the end (10, 0), and (4.9, 0.1) by the midpoint (5, 0). With both modes
    // given, the midpoint wins because it is nearer than either end.
    EXPECT_EQ(printed(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 10.0 0.0 0.0)))"
                      L"(prin1 (list (osnap '(9.8 0.1) \"end\") (osnap '(4.9 0.1 0.0) \"MID\")"
                      L" (osnap '(4.9 0.1) \"_end,mid\")))"),
              L"((10.0 0.0 0.0) (5.0 0.0 0.0) (5.0 0.0 0.0))");
    EXPECT_EQ(printed(L"(prin1 (list (osnap '(50.0 50.0) \"end\") (osnap '(9.8 0.1) \"cen\")))"), L"(nil nil)")
        << "nothing within the aperture, or no snap of that mode";
    EXPECT_EQ(printed(L"(prin1 (list (osnap '(10 0) \"end\") (osnap '(5 0 0) \"mid\")))"),
              L"((10.0 0.0 0.0) (5.0 0.0 0.0))")
        << "a point of integers is a point";
    // The first window, from (-1, -1) to (11, 1), encloses the whole line; the second lies clear
    // of it.
    EXPECT_EQ(printed(L"(prin1 (list (sslength (ssget \"W\" '(-1 -1) '(11 1))) (ssget \"W\" '(20 20) '(30 30))))"),
              L"(1 nil)")
        << "so are the window corners of ssget";
    // Four numbers are no point, the next call has its arguments swapped, and the last lacks the
    // mode. Each is an error, whereas finding no snap gives nil.
    EXPECT_NE(lispEvaluate(L"(osnap '(1 2 3 4) \"end\")"), RTNORM);
    EXPECT_NE(lispEvaluate(L"(osnap \"end\" '(1.0 1.0))"), RTNORM);
    EXPECT_NE(lispEvaluate(L"(osnap '(1.0 1.0))"), RTNORM);
}
