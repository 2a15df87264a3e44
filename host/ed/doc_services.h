// Services of the document manager that modules call through acDocManager (declared on
// AcApDocManager in ed/document.h):
//
// - Locks: lockDocument/unlockDocument keep a stack of locks per document (they nest;
//   each unlock ends the latest lock). A null or unknown document gives eNoDocument; an
//   unlock without a lock gives eLockViolation. Locks are recorded, not enforced: the
//   stand-in runs one command thread, so nothing waits on them.
// - document(db): the open document whose database that is, else null.
//   newAcApDocumentIterator: the open documents in the order they were opened; the
//   caller deletes the iterator.
// - sendStringToExecute: the text is typed on the target document's command line (see
//   ads/commands/command_processor.h, hostExecuteCommandString) at the editor's next idle
//   point (ed/idle_work.h): at once when nothing runs, else when the outermost command,
//   LISP evaluation or module function that is running returns. Texts run in the order
//   they were sent. The target document is current while its text runs; with activate
//   false the previously current document is current again afterwards. wrapUpInactiveDoc
//   changes nothing here. echoString false keeps the commands off the transcript (as
//   CMDECHO 0 does). A document closed before its text runs drops the text.
// - Resource handles: pushResourceHandle makes a module current for resource look-ups
//   (AfxSetResourceHandle) and remembers the previous one; pushAcadResourceHandle does
//   the same with the host's own resources (the null handle, the host program);
//   popResourceHandle restores the handle current before the latest push (nothing
//   happens when nothing was pushed).
#pragma once

#include "ed/document.h"

class HOST_API AcApDocumentIterator {
public:
    AcApDocumentIterator() = default;
    virtual ~AcApDocumentIterator() = default;
    virtual bool done() const;
    virtual void step();
    virtual AcApDocument* document();

private:
    int m_index = 0;
};

// The mode of the document's latest lock, kNotLocked when it holds none.
HOST_API AcAp::DocLockMode hostDocumentLockMode(const AcApDocument* doc);
HOST_API int hostDocumentLockCount(const AcApDocument* doc);
// True while the document manager holds the document.
HOST_API bool hostIsOpenDocument(const AcApDocument* doc);
// Pushes not yet popped.
HOST_API int hostResourceHandleDepth();
