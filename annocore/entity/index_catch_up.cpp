// The indexes read what an outermost LISP command changed as it ends.
#include "annocore/entity/index_catch_up.h"

#include <cwchar>
#include <vector>

#include "annocore/entity/annotation_index.h"
#include "annocore/frame/drawing_frames.h"
#include "ed/editor_reactor.h"

namespace {

class CatchUpReactor : public AcEditorReactor {
public:
    // LISP typed at the prompt: a LISP command ("(C:NAME)") is caught up after, a plain
    // expression is not (it is part of whatever the user does next).
    void lispWillStart(const ACHAR* firstLine) override {
        m_lisp.push_back(IsLispCommand(firstLine));
        if (m_lisp.back()) ++m_depth;
    }
    void lispEnded() override { LispEnd(); }
    void lispCancelled() override { LispEnd(); }

private:
    // A LISP command run inside another leaves the catching up to the outermost one.
    void End() {
        if (m_depth > 0 && --m_depth > 0) return;
        CatchUpAnnotationIndex();
        CatchUpModelSpaceFrames();
    }

    static bool IsLispCommand(const ACHAR* firstLine) {
        return firstLine && std::wcsncmp(firstLine, L"(C:", 3) == 0;
    }
    void LispEnd() {
        if (m_lisp.empty()) return;
        const bool command = m_lisp.back();
        m_lisp.pop_back();
        if (command) End();
    }

    int m_depth = 0;
    std::vector<bool> m_lisp;  // per LISP input running, whether it is a LISP command
};

CatchUpReactor*& Reactor() {
    static CatchUpReactor* reactor = nullptr;
    return reactor;
}

}  // namespace

void AttachIndexCatchUp() {
    if (Reactor() || !acedEditor) return;
    Reactor() = new CatchUpReactor;
    acedEditor->addReactor(Reactor());
}

void DetachIndexCatchUp() {
    if (!Reactor()) return;
    if (acedEditor) acedEditor->removeReactor(Reactor());
    delete Reactor();
    Reactor() = nullptr;
}
