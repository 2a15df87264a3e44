// Command-line questions wrapped into one call each.
#include "annocore/frame/command_line_input.h"

#include <cwchar>

#include "ads/host_allocator.h"
#include "ads/lisp_function_table.h"
#include "ads/prompts.h"
#include "ed/get_file.h"
#include "ed/grread.h"

namespace {

constexpr int kPickEvent = 3;
constexpr int kPointerMoveEvent = 5;
constexpr int kAuxiliaryMenuEvent = 11;
constexpr int kTrackPointer = 1;
// The host's longest reply.
constexpr size_t kReplyChars = 133;

}  // namespace

int AskYesNo(int defaultAnswer) {
    acedInitGet(0, L"Yes No");
    ACHAR reply[kReplyChars] = {};
    if (acedGetKword(nullptr, reply, kReplyChars) != RTNORM) return defaultAnswer;
    return wcscasecmp(reply, L"Yes") == 0 ? 1 : 0;
}

int PromptPoint(const wchar_t* prompt, AcGePoint3d& point) {
    ads_point picked;
    if (acedGetPoint(nullptr, prompt, picked) != RTNORM) return 0;
    point.set(picked[0], picked[1], picked[2]);
    return 1;
}

int WaitForClick(int defaultAnswer) {
    for (;;) {
        int type = 0;
        resbuf event{};
        if (acedGrRead(kTrackPointer, &type, &event) != RTNORM) return defaultAnswer;
        if (type == kPickEvent) return 0;
        if (type == kAuxiliaryMenuEvent && event.restype == RTSHORT && event.resval.rint == 0) return 1;
    }
}

int TrackPointer(AcGePoint3d& point) {
    for (;;) {
        int type = 0;
        resbuf event{};
        if (acedGrRead(kTrackPointer, &type, &event) != RTNORM) return 0;
        if (type == kPointerMoveEvent) {
            point.set(event.resval.rpoint[0], event.resval.rpoint[1], event.resval.rpoint[2]);
            return 1;
        }
    }
}

int PickColorIndex() {
    resbuf* call = acutBuildList(RTSTR, L"acad_colordlg", RTSHORT, 0, 0);
    resbuf* result = nullptr;
    int colour = -1;
    if (acedInvoke(call, &result) == RTNORM && result && result->restype == RTSHORT) colour = result->resval.rint;
    acutRelRb(call);
    acutRelRb(result);
    return colour;
}

wchar_t* PromptOpenFile(const wchar_t* extension) {
    resbuf chosen{};
    chosen.restype = RTNONE;
    if (acedGetFileD(L"打开文件:", nullptr, extension, 0, &chosen) != RTNORM || chosen.restype != RTSTR) return nullptr;
    const size_t length = std::wcslen(chosen.resval.rstring);
    auto* copy = static_cast<wchar_t*>(acad_malloc((length + 1) * sizeof(wchar_t)));
    if (copy) std::wmemcpy(copy, chosen.resval.rstring, length + 1);
    acad_free(chosen.resval.rstring);
    return copy;
}

int PauseForKey() {
    ACHAR reply[kReplyChars] = {};
    return acedGetString(0, L"\n按任意键继续.....", reply, kReplyChars);
}
