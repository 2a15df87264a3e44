// The indexes read what an outermost LISP command changed as it ends.
#include "annocore/entity/index_catch_up.h"

#include <cwctype>
#include <vector>

#include "annocore/entity/annotation_index.h"
#include "annocore/frame/drawing_frames.h"
#include "db/db.h"
#include "db/tables/block_table_record.h"
#include "ed/editor_reactor.h"

namespace {

class CatchUpReactor : public AcEditorReactor {
public:
    // LISP typed at the prompt: a LISP command ("(C:NAME)", in either case) is caught up
    // after, a plain expression is not (it is part of whatever the user does next).
    void lispWillStart(const ACHAR* firstLine) override {
        m_lisp.push_back(IsLispCommand(firstLine));
        if (m_lisp.back() && m_depth++ == 0) m_entitiesBefore = ModelSpaceEntityCount();
    }
    void lispEnded() override { LispEnd(); }
    void lispCancelled() override { LispEnd(); }

private:
    // A LISP command run inside another leaves the catching up to the outermost one.
    // Only a command that added entities to model space (a generation, an import) is
    // caught up: one that changed some leaves them to the next search, which reads them
    // once however many commands changed them.
    void End() {
        if (m_depth > 0 && --m_depth > 0) return;
        const size_t count = ModelSpaceEntityCount();
        if (count <= m_entitiesBefore) return;
        const bool madeMuch = 4 * (count - m_entitiesBefore) >= count;
        CatchUpAnnotationIndex(madeMuch);
        CatchUpModelSpaceFrames(madeMuch);
    }

    // LISP names know no case: "(c:cftc)" is the command C:CFTC.
    static bool IsLispCommand(const ACHAR* firstLine) {
        return firstLine && firstLine[0] == L'(' && std::towupper(firstLine[1]) == L'C' && firstLine[2] == L':';
    }
    void LispEnd() {
        if (m_lisp.empty()) return;
        const bool command = m_lisp.back();
        m_lisp.pop_back();
        if (command) End();
    }

    static size_t ModelSpaceEntityCount() {
        AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
        AcDbBlockTableRecord* space = nullptr;
        if (!db || acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return 0;
        const size_t count = space->hostEntityIds().size();
        space->close();
        return count;
    }

    int m_depth = 0;
    size_t m_entitiesBefore = 0;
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
