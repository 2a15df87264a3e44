// Dialogs from templates: creation, initialisation, modal run, ending, defaults.
#include "mfc/cdialog.h"

#include <algorithm>
#include <vector>

#include "mfc/ddx.h"
#include "mfc/dialog_actions.h"
#include "mfc/gdi_objects.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "mfc/window_system.h"
#include "ed/transcript.h"
#include "win/code_pages.h"
#include "win/read_trace.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

namespace {

// The bitmap a picture control of a template names ("#346" or a resource name), loaded
// from the current resource module as the window system does when it makes the control;
// the control owns it. Other controls, and pictures of other kinds, show none.
void loadTemplateBitmap(const DialogControlTemplate& c, WindowRecord& control) {
    if (c.kind != DialogControlKind::Picture || (c.style & SS_TYPEMASK) != SS_BITMAP || c.caption.empty()) return;
    std::wstring name = c.caption;
    HBITMAP bitmap = nullptr;
    if (name[0] == L'#') {
        const std::wstring digits = name.substr(1);
        if (digits.empty() || digits.size() > 5 || digits.find_first_not_of(L"0123456789") != std::wstring::npos) return;
        const unsigned long id = std::stoul(digits);
        if (id == 0 || id > 0xFFFF) return;
        bitmap = LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCE(id));
    } else {
        bitmap = LoadBitmapW(AfxGetResourceHandle(), name.c_str());
    }
    control.image = bitmap;
    control.ownsImage = bitmap != nullptr;
}

// For the read trace: the controls the dialog opens with hidden or disabled, by their own
// styles (a page not shown yet does not hide its controls).
void traceControlStates(HWND dialog, const std::string& module, UINT templateId) {
    if (!hostTracing()) return;
    std::vector<int> hidden, disabled;
    for (HWND ch : findWindowRecord(dialog)->children) {
        const WindowRecord* cr = findWindowRecord(ch);
        if (cr == nullptr || (cr->id & 0xFFFF) == 0xFFFF) continue;  // a label, id -1
        const int id = static_cast<int>(static_cast<short>(cr->id & 0xFFFF));
        if (!(cr->style & WS_VISIBLE)) hidden.push_back(id);
        if (cr->style & WS_DISABLED) disabled.push_back(id);
    }
    hostTraceDialogControls(winUtf8ToWide(module), std::to_wstring(templateId), hidden, disabled);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
END_MESSAGE_MAP()

BOOL CDialog::createFromTemplate(UINT templateId, CWnd* parent, bool modal) {
    // The dialog's class (its table of virtual functions) lives in the module that made it.
    std::string module;
    const DialogTemplate* t = findDialogTemplate(templateId, *reinterpret_cast<void* const*>(this), &module);
    if (t == nullptr) {
        currentTranscript().append(L"\n; Dialog template " + std::to_wstring(templateId) + L" is not registered.");
        return FALSE;
    }
    hostTraceDialogOpened(L"dialog", winUtf8ToWide(module), std::to_wstring(templateId));
    m_fontPoints = t->fontPoints;
    CRect client = dialogUnitsToPixels(CRect(0, 0, t->cx, t->cy), t->fontPoints);
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | t->style;
    int width = client.Width() + 2 * kFrameWidth, height = client.Height() + 2 * kFrameWidth + kCaptionHeight;
    CRect rect((kScreenWidth - width) / 2, (kScreenHeight - height) / 2, 0, 0);
    // A child template (a page inside a tab, say) makes a frameless window at the parent's
    // top-left corner; it shows when its owner shows it.
    if (t->style & WS_CHILD) {
        style = t->style & ~(WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE);
        width = client.Width(), height = client.Height();
        rect = CRect(0, 0, 0, 0);
        modal = false;
    }
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
    HWND owner = parent ? parent->m_hWnd : nullptr;
    HWND h = createWindowRecord(L"#32770", t->caption, modal ? style | WS_VISIBLE : style, 0, rect, owner, 0);
    if (!Attach(h)) return FALSE;
    // The frame is sized before its controls exist, as the window system does it.
    CRect clientArea = clientRectOf(*findWindowRecord(h));
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(clientArea.Width(), clientArea.Height()));
    if (m_hWnd == nullptr) return FALSE;
    LOGFONTW lf;
    lf.lfHeight = -dialogBaseUnits(t->fontPoints).cy;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(lf.lfFaceName, t->fontName.c_str(), LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectW(&lf);
    findWindowRecord(h)->font = font;
    for (const DialogControlTemplate& c : t->controls) {
        CRect r = dialogUnitsToPixels(CRect(c.x, c.y, c.x + c.cx, c.y + c.cy), t->fontPoints);
        DWORD cs = dialogControlStyle(c);
        HWND ch = createWindowRecord(dialogControlClass(c), c.caption, cs, c.exStyle, r, h,
                                     static_cast<UINT>(c.id & 0xFFFF));
        WindowRecord* cr = findWindowRecord(ch);
        cr->font = font;
        loadTemplateBitmap(c, *cr);
        if (c.kind == DialogControlKind::DefPushButton) findWindowRecord(h)->defaultId = static_cast<UINT>(c.id);
    }
    // The first control with a tab stop gets the focus unless OnInitDialog says otherwise.
    HWND firstStop = nullptr;
    for (HWND ch : findWindowRecord(h)->children) {
        WindowRecord* cr = findWindowRecord(ch);
        if (cr && (cr->style & WS_TABSTOP) && !(cr->style & WS_DISABLED)) {
            firstStop = ch;
            break;
        }
    }
    BOOL setFocus = static_cast<BOOL>(SendMessage(WM_INITDIALOG, reinterpret_cast<WPARAM>(firstStop), 0));
    if (m_hWnd && setFocus && firstStop && IsWindow(firstStop)) ::SetFocus(firstStop);
    if (m_hWnd) traceControlStates(m_hWnd, module, templateId);
    return m_hWnd != nullptr;
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) return OnInitDialog();
    return CWnd::DefWindowProc(message, wParam, lParam);
}

BOOL CDialog::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) {
    if (CWnd::OnCmdMsg(id, code, extra, info)) return TRUE;
    // OK and Cancel buttons without handlers of their own end the dialog.
    if (extra == nullptr && code == BN_CLICKED) {
        if (id == IDOK) {
            OnOK();
            return TRUE;
        }
        if (id == IDCANCEL) {
            OnCancel();
            return TRUE;
        }
    }
    return FALSE;
}

INT_PTR CDialog::DoModal() {
    HWND previousActive = GetActiveWindow();
    HWND previousFocus = GetFocus();
    // Without a parent the active window (the host's main window) owns the dialog.
    CWnd* owner = m_pParentWnd ? m_pParentWnd : CWnd::FromHandle(previousActive);
    if (!createFromTemplate(m_nIDHelp, owner, true)) return -1;
    HWND h = m_hWnd;
    const std::wstring name = dialogQuestionName(this);
    currentTranscript().append(L"\n" + name);
    ::SetActiveWindow(h);
    if (IsWindow(h) && !dialogHasEnded(h)) SendMessage(WM_SHOWWINDOW, TRUE, 0);
    runDialogActions(this, TRUE);
    INT_PTR result = IDCANCEL;
    if (WindowRecord* r = findWindowRecord(h)) {
        result = r->dialogResult;
        // Through the virtual DestroyWindow, as the framework ends a modal dialog, so that
        // a dialog's own override frees what it made.
        if (m_hWnd == h) DestroyWindow();
        else destroyWindowTree(h);
    }
    ::SetActiveWindow(previousActive);
    if (IsWindow(previousFocus)) moveFocus(previousFocus);
    currentTranscript().append(L"\n" + name + L" closed with " + std::to_wstring(result));
    return result;
}

namespace {

// Modeless dialogs in the order they were made.
std::vector<HWND>& modelessDialogs() {
    // Never destroyed: windows may close and modules unload from an exit handler.
    static auto* dialogs = new std::vector<HWND>;
    return *dialogs;
}

}  // namespace

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    m_nIDHelp = templateId;
    if (parent) m_pParentWnd = parent;
    if (!createFromTemplate(templateId, m_pParentWnd, false)) return FALSE;
    modelessDialogs().push_back(m_hWnd);
    return TRUE;
}

CWnd* hostModelessDialogForInput() {
    auto& dialogs = modelessDialogs();
    dialogs.erase(std::remove_if(dialogs.begin(), dialogs.end(), [](HWND h) { return !IsWindow(h); }),
                  dialogs.end());
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it)
        if (IsWindowVisible(*it) && IsWindowEnabled(*it)) return windowObjectFromHandle(*it);
    return nullptr;
}

void CDialog::EndDialog(int result) {
    WindowRecord* r = findWindowRecord(m_hWnd);
    if (r == nullptr) return;
    r->dialogEnded = true;
    r->dialogResult = result;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* msg) { return CWnd::PreTranslateMessage(msg); }

void CDialog::NextDlgCtrl() const { SendMessageW(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
void CDialog::PrevDlgCtrl() const { SendMessageW(m_hWnd, WM_NEXTDLGCTL, 1, 0); }
void CDialog::GotoDlgCtrl(CWnd* control) {
    if (control) SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->m_hWnd), 1);
}
void CDialog::SetDefID(UINT id) { SendMessage(DM_SETDEFID, id); }
DWORD CDialog::GetDefID() const { return static_cast<DWORD>(SendMessageW(m_hWnd, DM_GETDEFID, 0, 0)); }
void CDialog::MapDialogRect(LPRECT rect) const { *rect = dialogUnitsToPixels(CRect(rect), m_fontPoints); }
