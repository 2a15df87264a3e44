// The editor and its reactors: AcEditor is the object "AcEditor" of the system registry
// (acrxSysRegistry); modules add AcEditorReactor objects to it and hear when commands and
// LISP expressions start and end. The command processor sends the notifications with the
// command's global name in capitals ("LINE" for "._line").
#pragma once

#include <vector>

#include "base/platform_types.h"
#include "rx/rx_object.h"

class HOST_API AcRxEventReactor : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcRxEventReactor);
    ~AcRxEventReactor() override = default;
};

class HOST_API AcEditorReactor : public AcRxEventReactor {
public:
    ACRX_DECLARE_MEMBERS(AcEditorReactor);
    virtual void commandWillStart(const ACHAR* cmdStr) {}
    virtual void commandEnded(const ACHAR* cmdStr) {}
    virtual void commandCancelled(const ACHAR* cmdStr) {}
    virtual void commandFailed(const ACHAR* cmdStr) {}
    // firstLine: the first line of the expression, "(C:ZRVABC)" for a LISP command.
    virtual void lispWillStart(const ACHAR* firstLine) {}
    virtual void lispEnded() {}
    virtual void lispCancelled() {}
};

class HOST_API AcEditor : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcEditor);
    // A reactor is kept once; removing one that is not there does nothing. The editor
    // does not own its reactors.
    void addReactor(AcRxEventReactor* reactor);
    void removeReactor(AcRxEventReactor* reactor);

    // Host side: the notifications, sent to a copy of the list so that a reactor may
    // remove itself while it is told.
    void hostCommandWillStart(const ACHAR* name);
    void hostCommandEnded(const ACHAR* name);
    void hostCommandCancelled(const ACHAR* name);
    void hostCommandFailed(const ACHAR* name);
    void hostLispWillStart(const ACHAR* firstLine);
    void hostLispEnded();
    void hostLispCancelled();

private:
    template <class Call>
    void tell(Call call);
    std::vector<AcRxEventReactor*> m_reactors;
};

// The editor of the system registry.
HOST_API AcEditor* hostEditor();
#define acedEditor hostEditor()
