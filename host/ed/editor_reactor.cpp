// The editor object of the system registry and the fan-out of its notifications.
#include "ed/editor_reactor.h"

#include <algorithm>

#include "rx/rx_class.h"
#include "rx/rx_dictionary.h"

// Keeps one AcEditor in the system registry and passes command and LISP events from the host to
// the reactors added to it. Registration creates the editor, hostEditor finds it again by name,
// and each host notification hands one callback to tell, which walks the list. The list holds
// borrowed pointers, so a reactor has to be removed before it is destroyed.
ACRX_NO_CONS_DEFINE_MEMBERS(AcRxEventReactor, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcEditorReactor, AcRxEventReactor)
ACRX_NO_CONS_DEFINE_MEMBERS(AcEditor, AcRxObject)

namespace {

// Registers the classes and puts the one editor in the registry when it starts.
void registerEditor() {
    AcRxEventReactor::rxInit();
    AcEditorReactor::rxInit();
    AcEditor::rxInit();
    // An editor already stored under this name is kept, along with its reactors.
    if (!acrxSysRegistry()->at(ACRX_T("AcEditor"))) acrxSysRegistry()->atPut(ACRX_T("AcEditor"), new AcEditor());
}

const bool editorRegistered = acrxAddBuiltInClass(&registerEditor);

}  // namespace

void AcEditor::addReactor(AcRxEventReactor* reactor) {
    // A second entry would make the reactor hear each event twice.
    if (!reactor || std::find(m_reactors.begin(), m_reactors.end(), reactor) != m_reactors.end()) return;
    m_reactors.push_back(reactor);
}

void AcEditor::removeReactor(AcRxEventReactor* reactor) {
    m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), reactor), m_reactors.end());
}

template <class Call>
void AcEditor::tell(Call call) {
    // With A, B and C in the list, if A removes B and adds D, then B is skipped, C is told and D
    // waits for the next event.
    const std::vector<AcRxEventReactor*> reactors = m_reactors;
    for (AcRxEventReactor* r : reactors) {
        // A reactor removed by an earlier one in this round is not told.
        if (std::find(m_reactors.begin(), m_reactors.end(), r) == m_reactors.end()) continue;
        // The cast reads the object, so it comes after the membership check: a removed reactor may
        // already be deleted. A plain AcRxEventReactor stays in the list but fails the cast and
        // hears nothing.
        if (auto* editorReactor = AcEditorReactor::cast(r)) call(editorReactor);
    }
}

void AcEditor::hostCommandWillStart(const ACHAR* name) { tell([&](AcEditorReactor* r) { r->commandWillStart(name); }); }
void AcEditor::hostCommandEnded(const ACHAR* name) { tell([&](AcEditorReactor* r) { r->commandEnded(name); }); }
void AcEditor::hostCommandCancelled(const ACHAR* name) { tell([&](AcEditorReactor* r) { r->commandCancelled(name); }); }
void AcEditor::hostCommandFailed(const ACHAR* name) { tell([&](AcEditorReactor* r) { r->commandFailed(name); }); }
void AcEditor::hostLispWillStart(const ACHAR* firstLine) { tell([&](AcEditorReactor* r) { r->lispWillStart(firstLine); }); }
void AcEditor::hostLispEnded() { tell([](AcEditorReactor* r) { r->lispEnded(); }); }
void AcEditor::hostLispCancelled() { tell([](AcEditorReactor* r) { r->lispCancelled(); }); }

AcEditor* hostEditor() { return AcEditor::cast(acrxSysRegistry()->at(ACRX_T("AcEditor"))); }
