// The indexes read what an outermost command changed as it ends.
#include "annocore/entity/index_catch_up.h"

#include "annocore/entity/annotation_index.h"
#include "annocore/frame/drawing_frames.h"
#include "ed/editor_reactor.h"

namespace {

class CatchUpReactor : public AcEditorReactor {
public:
    void commandWillStart(const ACHAR*) override { ++m_depth; }
    void commandEnded(const ACHAR*) override { End(); }
    void commandCancelled(const ACHAR*) override { End(); }
    void commandFailed(const ACHAR*) override { End(); }
    void lispWillStart(const ACHAR*) override { ++m_depth; }
    void lispEnded() override { End(); }
    void lispCancelled() override { End(); }

private:
    // Commands run inside a command (a module's EXPLODE of each row, say) leave the
    // catching up to the outermost one.
    void End() {
        if (m_depth > 0 && --m_depth > 0) return;
        CatchUpAnnotationIndex();
        CatchUpModelSpaceFrames();
    }

    int m_depth = 0;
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
