// Test helpers: LISP functions that ask the host's own questions, for scripts that answer
// them through cadhost. (zrvquestion TYPE): a message box of the type (MB_OK 0, MB_YESNO 4
// ...). (zrvfolder): the folder picker. (zrvfolderthenask): the folder picker, then a
// question box of Yes and No. Header only, for the tests beside cadhost.
#pragma once

#include "ads/resbuf.h"
#include "lisp/lisp_engine.h"
#include "win/folder_picker.h"
#include "win/message_box.h"

namespace question_stand_ins {

inline int showQuestionBox(const resbuf* args, resbuf** result) {
    *result = nullptr;
    const UINT type = args && args->restype == RTSHORT ? static_cast<UINT>(args->resval.rint) : 0;
    MessageBoxW(nullptr, L"继续吗?", L"问题", type);
    return RTNORM;
}

inline void askFolder() {
    BROWSEINFOW info{};
    info.lpszTitle = L"选择文件夹";
    if (PIDLIST_ABSOLUTE list = SHBrowseForFolderW(&info)) CoTaskMemFree(list);
}

inline int pickFolder(const resbuf*, resbuf** result) {
    *result = nullptr;
    askFolder();
    return RTNORM;
}

inline int pickFolderThenAsk(const resbuf*, resbuf** result) {
    *result = nullptr;
    askFolder();
    MessageBoxW(nullptr, L"继续吗?", L"问题", MB_YESNO);
    return RTNORM;
}

// Registers the three for as long as the scope lasts.
struct Registered {
    Registered() {
        lispRegisterFunction(L"ZRVQUESTION", showQuestionBox);
        lispRegisterFunction(L"ZRVFOLDER", pickFolder);
        lispRegisterFunction(L"ZRVFOLDERTHENASK", pickFolderThenAsk);
    }
    ~Registered() {
        lispUnregisterFunction(L"ZRVQUESTION");
        lispUnregisterFunction(L"ZRVFOLDER");
        lispUnregisterFunction(L"ZRVFOLDERTHENASK");
    }
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;
};

}  // namespace question_stand_ins
