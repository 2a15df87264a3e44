// Open and save dialogs answered from the queue.
#include "mfc/file_dialog.h"

#include <algorithm>

#include "ads/input_faults.h"
#include "ads/input_queue.h"
#include "ed/transcript.h"
#include "mfc/cwnd.h"
#include "win/file_system.h"
#include "win/message_box.h"

// Answers a file dialog without showing one: the constructor fills m_ofn, DoModal reads entries
// from the current input queue until one is accepted or the dialog is cancelled, and the accepted
// paths are kept in m_chosen. The getters and the position walk read m_chosen, so they give empty
// strings or a null position until a DoModal has returned IDOK. A later cancelled run leaves the
// earlier choice in place. DoModal reads the title and flags from m_ofn when it runs, so a caller
// can change them after construction.
CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension, LPCTSTR fileName, DWORD flags, LPCTSTR filter,
                         CWnd* parent, DWORD, BOOL)
    : m_bOpenFileDialog(openFileDialog) {
    if (defaultExtension) m_defaultExtension = defaultExtension;
    if (filter) {
        m_filter = filter;
        std::replace(m_filter.begin(), m_filter.end(), L'|', L'\0');
    }
    m_fileBuffer.assign(MAX_PATH, 0);
    if (fileName) {
        std::wstring name = fileName;
        // At most MAX_PATH - 1 characters are copied, so the zero-filled buffer keeps its
        // terminator and a longer name is cut.
        std::copy(name.begin(), name.begin() + std::min<size_t>(name.size(), MAX_PATH - 1), m_fileBuffer.begin());
    }
    m_ofn.hwndOwner = parent ? parent->m_hWnd : nullptr;
    // The strings and the buffer are filled before their addresses are taken, since a later
    // assignment or resize could move their storage and leave m_ofn pointing at freed memory.
    m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.c_str();
    m_ofn.lpstrFile = m_fileBuffer.data();
    m_ofn.nMaxFile = MAX_PATH;
    m_ofn.Flags = flags | OFN_EXPLORER;
    m_ofn.lpstrDefExt = m_defaultExtension.empty() ? nullptr : m_defaultExtension.c_str();
}

static std::wstring withExtension(std::wstring path, const std::wstring& extension) {
    if (extension.empty()) return path;
    size_t slash = path.find_last_of(L"\\/");
    size_t dot = path.find_last_of(L'.');
    // A dot counts only after the last separator: in "C:\v1.2\plan" the dot is at 5 and the slash
    // at 7, so the extension is still added. A name that ends in a dot is left as it is.
    if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash)) path += L"." + extension;
    return path;
}

INT_PTR CFileDialog::DoModal() {
    InputQueue& queue = currentInputQueue();
    std::wstring title = m_ofn.lpstrTitle ? m_ofn.lpstrTitle : (m_bOpenFileDialog ? L"打开" : L"另存为");
    // The same storage is behind m_ofn.lpstrFile, so a name the caller wrote there before DoModal
    // is offered too. Reading stops at the first NUL.
    const std::wstring offered = m_fileBuffer.data();
    // A path typed into the name box, Enter on the name the dialog offers, or Escape.
    auto takes = [&](const InputEntry& e) {
        return (e.kind == InputEntry::Kind::Text && !e.text.empty()) || isEscapeEntry(e) ||
               (isEnterEntry(e) && !offered.empty());
    };
    for (;;) {
        const InputEntry* e = hostFrontAnswerOfKind(L"[" + title + L"]", takes);
        if (e == nullptr || isEscapeEntry(*e)) {
            // Escape is used up by the cancel; with a null answer nothing is taken here, and the
            // dialog is reported as unanswered.
            if (e) queue.take();
            else hostReportInputFault(InputFault::Unanswered, L"[" + title + L"]");
            currentTranscript().append(L"\n[" + title + L"] -> IDCANCEL");
            return IDCANCEL;
        }
        // Held by value, because the message boxes below may draw their own answers from the same
        // queue.
        const InputEntry taken = queue.take();
        const std::wstring answer = taken.kind == InputEntry::Kind::Text ? taken.text : offered;
        std::vector<std::wstring> paths;
        size_t start = 0;
        // With multiple selection "a||b" gives "a", an empty piece that is skipped, then "b".
        // Without the flag the bar is never searched for, and the whole answer is one path.
        while (start <= answer.size()) {
            size_t bar = (m_ofn.Flags & OFN_ALLOWMULTISELECT) ? answer.find(L'|', start) : std::wstring::npos;
            std::wstring one = answer.substr(start, bar == std::wstring::npos ? std::wstring::npos : bar - start);
            if (!one.empty()) paths.push_back(withExtension(one, m_defaultExtension));
            if (bar == std::wstring::npos) break;
            start = bar + 1;
        }
        // An answer made of separators alone names no path, so the next entry is tried.
        if (paths.empty()) continue;
        bool refused = false;
        // One refused path discards the whole answer; m_chosen is not touched until the full list
        // has passed.
        for (const std::wstring& p : paths) {
            if (m_bOpenFileDialog && (m_ofn.Flags & OFN_FILEMUSTEXIST) && !winIsFile(p)) {
                MessageBoxW(m_ofn.hwndOwner, (p + L"\n找不到文件。\n请检查文件名是否正确。").c_str(), title.c_str(), MB_ICONEXCLAMATION);
                refused = true;
                break;
            }
            if (!m_bOpenFileDialog && (m_ofn.Flags & OFN_OVERWRITEPROMPT) && winIsFile(p)) {
                if (MessageBoxW(m_ofn.hwndOwner, (p + L" 已存在。\n要替换它吗?").c_str(), title.c_str(), MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
                    refused = true;
                    break;
                }
            }
        }
        if (refused) continue;
        m_chosen = paths;
        std::wstring first = paths.front();
        // Cleared first so that a shorter path leaves no tail of the old name. Only the first path
        // is written back, cut to leave a final NUL.
        std::fill(m_fileBuffer.begin(), m_fileBuffer.end(), L'\0');
        std::copy(first.begin(), first.begin() + std::min<size_t>(first.size(), m_fileBuffer.size() - 1), m_fileBuffer.begin());
        currentTranscript().append(L"\n[" + title + L"] " + answer + L" -> IDOK");
        return IDOK;
    }
}

CString CFileDialog::GetPathName() const { return m_chosen.empty() ? CString() : CString(m_chosen.front().c_str()); }

CString CFileDialog::GetFileName() const {
    std::wstring p = m_chosen.empty() ? L"" : m_chosen.front();
    size_t slash = p.find_last_of(L"\\/");
    return CString((slash == std::wstring::npos ? p : p.substr(slash + 1)).c_str());
}

CString CFileDialog::GetFileExt() const {
    std::wstring name = GetFileName().GetString();
    size_t dot = name.find_last_of(L'.');
    return dot == std::wstring::npos ? CString() : CString(name.substr(dot + 1).c_str());
}

CString CFileDialog::GetFileTitle() const {
    std::wstring name = GetFileName().GetString();
    size_t dot = name.find_last_of(L'.');
    // "a.b.dwg" gives "a.b", matching GetFileExt, which takes "dwg" after the same last dot.
    return CString((dot == std::wstring::npos ? name : name.substr(0, dot)).c_str());
}

CString CFileDialog::GetFolderPath() const {
    std::wstring p = m_chosen.empty() ? L"" : m_chosen.front();
    size_t slash = p.find_last_of(L"\\/");
    return slash == std::wstring::npos ? CString() : CString(p.substr(0, slash).c_str());
}

POSITION CFileDialog::GetStartPosition() const {
    // A position is the path's index plus one, so that index 0 does not look like the null that
    // ends a walk.
    return m_chosen.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<intptr_t>(1));
}

CString CFileDialog::GetNextPathName(POSITION& position) const {
    // A null position wraps round to the largest size_t here, fails the range check and gives an
    // empty string.
    size_t index = static_cast<size_t>(reinterpret_cast<intptr_t>(position)) - 1;
    if (index >= m_chosen.size()) {
        position = nullptr;
        return CString();
    }
    // With two paths, position 1 returns index 0 and becomes 2; position 2 returns index 1 and
    // becomes null.
    position = index + 1 < m_chosen.size() ? reinterpret_cast<POSITION>(static_cast<intptr_t>(index + 2)) : nullptr;
    return CString(m_chosen[index].c_str());
}
