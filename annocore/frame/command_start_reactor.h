// The editor reactor of the annotation module: when a command or LISP expression starts
// whose name is listed in the command-start settings file CommandStart.xml (user-data
// folder), it switches the current layer, ortho and snap mode to the values listed for
// it; when a command of that name ends it puts back what it changed.
//
// The file: root element CommandStart, one child per setting with the attributes ID,
// CMD, Layer, Ortho and Snap (Ortho and Snap "1" on, "0" off, anything else leaves the
// mode alone). The root's name and attribute names are compared without regard to case;
// every child node of the root counts as a setting, whatever its name.
#pragma once

#include <vector>

#include "ed/editor_reactor.h"
#include "mfc/cstring.h"

struct CommandStartSetting {
    CString command;  // compared without regard to case
    CString layer;    // empty: the layer is left alone
    CString ortho;    // "1", "0", or anything else: left alone
    CString snap;
};

class CEditorReactor : public AcEditorReactor {
public:
    // With autoAttach the reactor adds itself to the host editor when there is one.
    explicit CEditorReactor(bool autoAttach);
    ~CEditorReactor() override;

    void commandWillStart(const ACHAR* cmdStr) override;
    void commandEnded(const ACHAR* cmdStr) override;
    void lispWillStart(const ACHAR* firstLine) override;

    virtual void Attach();
    virtual void Detach();
    virtual AcEditor* GetEditor() const;
    virtual bool IsAttached() const { return m_attached; }

    // (Re)reads the settings file; the saved values are forgotten. A file that cannot
    // be loaded prints "错误:" with the load's message and leaves no settings; a root of
    // another name leaves none, silently.
    void LoadCommandStartSettings();
    // With the first setting for the name: saves and sets what the setting lists.
    void ApplyCommandStartSettings(const CString& name);
    // With the first setting for the name: puts back each saved value, then forgets it,
    // so that a later command's end cannot put back a stale value.
    void RestoreCommandStartSettings(const CString& name);

    const std::vector<CommandStartSetting>& Settings() const { return m_settings; }

private:
    const CommandStartSetting* FindSetting(const CString& name) const;
    void ForgetSavedValues();

    bool m_attached = false;
    CString m_savedLayer;
    int m_savedOrtho = -1;
    int m_savedSnap = -1;
    std::vector<CommandStartSetting> m_settings;
};

// The name a command callback looks for: a leading "_" dropped, then a leading ".".
CString CommandNameForSettings(const CString& commandName);
// The name a LISP start looks for: "(X)" gives X, then a leading "C:" (capital C only)
// is dropped.
CString LispNameForSettings(const CString& firstLine);

// LISP C:ZRV_ONREACTOR and C:ZRV_OFFREACTOR: switch the module's reactor on (created
// with fresh settings, "\n事件响应已打开") or off ("\n事件响应已关闭"); nothing when it
// is already so. RTNORM.
int ZrvReactorOn();
int ZrvReactorOff();
