// The command-start reactor: settings read from CommandStart.xml, applied when a listed
// command or LISP expression starts and put back when the command ends.
#include "annocore/frame/command_start_reactor.h"

#include "ads/print.h"
#include "annocore/frame/annocore_module.h"
#include "annocore/frame/support_folders.h"
#include "draftlib/sysvar_access.h"
#include "draftlib/tab_records.h"
#include "rx/rx_dictionary.h"
#include "widgets/xml_file.h"

CEditorReactor::CEditorReactor(bool autoAttach) {
    if (autoAttach) Attach();
}

CEditorReactor::~CEditorReactor() { Detach(); }

AcEditor* CEditorReactor::GetEditor() const { return AcEditor::cast(acrxSysRegistry()->at(L"AcEditor")); }

void CEditorReactor::Attach() {
    Detach();
    if (m_attached) return;
    if (AcEditor* editor = GetEditor()) {
        editor->addReactor(this);
        m_attached = true;
    }
}

void CEditorReactor::Detach() {
    if (!m_attached) return;
    if (AcEditor* editor = GetEditor()) {
        editor->removeReactor(this);
        m_attached = false;
    }
}

void CEditorReactor::ForgetSavedValues() {
    m_savedLayer.Empty();
    m_savedOrtho = -1;
    m_savedSnap = -1;
}

void CEditorReactor::LoadCommandStartSettings() {
    m_settings.clear();
    ForgetSavedValues();
    CString path = UserDataFile(L"CommandStart.xml");
    if (path.IsEmpty() || !FileExists(path)) return;
    CXMLFile file(path);
    CString message;
    if (file.Load(message) != 0) {
        acutPrintf(L"错误:%s", message);
        return;
    }
    if (file.GetRootName().CompareNoCase(L"CommandStart") != 0) return;
    for (int i = 0; i < file.GetChildCount(nullptr); ++i) {
        XMLNodePtr node = file.GetChild(nullptr, i);
        if (node == nullptr) continue;
        CommandStartSetting setting;
        CStringArray names, values;
        file.GetAttributes(node, names, values);
        for (INT_PTR a = 0; a < names.GetSize(); ++a) {
            if (names[a].CompareNoCase(L"CMD") == 0) setting.command = values[a];
            else if (names[a].CompareNoCase(L"Layer") == 0) setting.layer = values[a];
            else if (names[a].CompareNoCase(L"Ortho") == 0) setting.ortho = values[a];
            else if (names[a].CompareNoCase(L"Snap") == 0) setting.snap = values[a];
        }
        m_settings.push_back(setting);
    }
}

const CommandStartSetting* CEditorReactor::FindSetting(const CString& name) const {
    for (const CommandStartSetting& setting : m_settings)
        if (setting.command.CompareNoCase(name) == 0) return &setting;
    return nullptr;
}

void CEditorReactor::ApplyCommandStartSettings(const CString& name) {
    const CommandStartSetting* setting = FindSetting(name);
    if (setting == nullptr) return;
    if (!setting->layer.IsEmpty()) {
        GetSysVarString(L"CLayer", m_savedLayer);
        SetSysVarString(L"CLayer", setting->layer);
    }
    auto applyMode = [](const CString& wanted, const wchar_t* variable, int& saved) {
        if (wanted != L"0" && wanted != L"1") return;
        GetSysVarInt(variable, saved);
        SetSysVarInt(variable, wanted == L"1" ? 1 : 0);
    };
    applyMode(setting->ortho, L"orthomode", m_savedOrtho);
    applyMode(setting->snap, L"snapmode", m_savedSnap);
}

void CEditorReactor::RestoreCommandStartSettings(const CString& name) {
    if (FindSetting(name) == nullptr) return;
    if (!m_savedLayer.IsEmpty()) SetSysVarString(L"CLayer", m_savedLayer);
    if (m_savedOrtho >= 0) SetSysVarInt(L"orthomode", m_savedOrtho);
    if (m_savedSnap >= 0) SetSysVarInt(L"snapmode", m_savedSnap);
    ForgetSavedValues();
}

CString CommandNameForSettings(const CString& commandName) {
    CString name = commandName;
    if (name.GetLength() > 0 && name[0] == L'_') name = name.Mid(1);
    if (name.GetLength() > 0 && name[0] == L'.') name = name.Mid(1);
    return name;
}

CString LispNameForSettings(const CString& firstLine) {
    CString name = firstLine;
    int length = name.GetLength();
    if (length > 1 && name[0] == L'(' && name[length - 1] == L')') name = name.Mid(1, length - 2);
    if (name.GetLength() > 2 && name.Left(2) == L"C:") name = name.Mid(2);
    return name;
}

void CEditorReactor::commandWillStart(const ACHAR* cmdStr) {
    ApplyCommandStartSettings(CommandNameForSettings(cmdStr ? cmdStr : L""));
}

void CEditorReactor::commandEnded(const ACHAR* cmdStr) {
    RestoreCommandStartSettings(CommandNameForSettings(cmdStr ? cmdStr : L""));
}

void CEditorReactor::lispWillStart(const ACHAR* firstLine) {
    ApplyCommandStartSettings(LispNameForSettings(firstLine ? firstLine : L""));
}

int ZrvReactorOn() {
    AnnotationModuleState& state = AnnotationModule();
    if (state.reactor == nullptr) {
        state.reactor = new CEditorReactor(true);
        state.reactor->LoadCommandStartSettings();
        acutPrintf(L"\n事件响应已打开");
    }
    return RTNORM;
}

int ZrvReactorOff() {
    AnnotationModuleState& state = AnnotationModule();
    if (state.reactor != nullptr) {
        delete state.reactor;
        state.reactor = nullptr;
        acutPrintf(L"\n事件响应已关闭");
    }
    return RTNORM;
}
