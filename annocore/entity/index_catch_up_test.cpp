// The index catch-up: LISP typed at the prompt that runs a LISP command, named in either
// case, and adds entities to model space leaves the annotation index caught up when it
// ends (or is cancelled); a plain expression, or a command that only changed entities,
// leaves them to the next search. On a drawing the index has not read, only a command
// that made a quarter of model space or more has it read at its end.
#include "annocore/entity/index_catch_up.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "ads/commands/command_processor.h"
#include "annocore/entity/annotation_index.h"
#include "annocore/frame/library_test_fixture.h"
#include "lisp/lisp_engine.h"

namespace {

class IndexCatchUpTest : public AnnoLibraryTest {
protected:
    void SetUp() override {
        AnnoLibraryTest::SetUp();
        AttachIndexCatchUp();
        for (const wchar_t* source : {
                 L"(defun addline () (entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 5.0 5.0 0.0))))",
                 L"(defun c:addline () (addline) (princ))",
                 L"(defun c:addthenquit () (addline) (exit))",
                 L"(defun c:addmany () (repeat 40 (addline)) (princ))",
                 L"(defun c:movelast () (setq e (entget (entlast)))"
                 L" (entmod (subst '(11 9.0 9.0 0.0) (assoc 11 e) e)) (princ))",
             }) {
            resbuf* value = nullptr;
            ASSERT_EQ(lispEvaluate(source, &value), RTNORM);
            acutRelRb(value);
        }
    }
    void TearDown() override {
        DetachIndexCatchUp();
        AnnoLibraryTest::TearDown();
    }

    // Whether the index had read the last entity by now: held open for write, one it had
    // not read is a candidate of every search, one it had read (a line: of no interest) is
    // none.
    static bool LastEntityRead() {
        ads_name name;
        AcDbObjectId last;
        if (acdbEntLast(name) != RTNORM || acdbGetObjectId(last, name) != Acad::eOk) return false;
        AcDbEntity* held = nullptr;
        if (acdbOpenObject(held, last, AcDb::kForWrite) != Acad::eOk) return false;
        AcDbObjectIdArray candidates;
        FindIndexedAnnotations([](const AnnotationFacts&) { return true; }, candidates);
        held->close();
        return !candidates.contains(last);
    }
};

TEST_F(IndexCatchUpTest, LispCommandsThatAddEntitiesAreCaughtUpInEitherCase) {
    struct Case {
        const wchar_t* typed;
        bool caughtUp;
        // The index had read the drawing before its log was started again, as reading a
        // file starts it: the drawing is read whole at the end of the command only when
        // the command made a quarter of it or more, else at the first search.
        bool logRestarted = false;
    } cases[] = {
        {L"(C:ADDLINE)", true},
        {L"(c:addline)", true},
        {L"(c:AddLine)", true},
        {L"(c:addthenquit)", true},  // cancelled, after adding
        {L"(addline)", false},       // a plain expression
        {L"(c:movelast)", false},    // changed, added nothing
        {L"(C:MOVELAST)", false},
        {L"(C:ADDLINE)", false, true},
        {L"(c:addthenquit)", false, true},
        {L"(C:ADDMANY)", true, true},  // 40 lines added to some twenty
        {L"(C:ADDLINE)", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed, c.typed + std::wcslen(c.typed)) + (c.logRestarted ? " log restarted" : ""));
        // The line the command changes, and everything before, read.
        addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
        AcDbObjectIdArray none;
        FindIndexedAnnotations([](const AnnotationFacts&) { return true; }, none);
        if (c.logRestarted) db()->hostRestartChangeLog();
        hostEvaluateLispInput(c.typed, false);
        EXPECT_EQ(LastEntityRead(), c.caughtUp);
    }
}

}  // namespace
