// Command routing through message maps.
#include "mfc/cmd_target.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id) {
    for (; map != nullptr; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nSig != AfxSig_end; ++e) {
            if (e->nMessage == AFX_REGISTERED_MESSAGE_MARK) {
                if (message >= 0xC000 && *reinterpret_cast<const UINT*>(e->nSig) == message) return e;
                continue;
            }
            if (e->nMessage != message) continue;
            if (static_cast<WORD>(e->nCode) != static_cast<WORD>(code)) continue;
            if (message == WM_COMMAND || message == WM_NOTIFY) {
                if (id < e->nID || id > e->nLastID) continue;
            }
            return e;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::HandlesCommand(UINT nID) const {
    return AfxFindMessageEntry(GetMessageMap(), WM_COMMAND, CN_COMMAND, nID) != nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO*) {
    UINT message = WM_COMMAND;
    UINT code = static_cast<UINT>(nCode);
    if (HIWORD(nCode) == WM_NOTIFY && pExtra != nullptr) {
        message = WM_NOTIFY;
        code = LOWORD(nCode);
    }
    const AFX_MSGMAP_ENTRY* e = AfxFindMessageEntry(GetMessageMap(), message, code, nID);
    if (e == nullptr) return FALSE;
    auto* notify = static_cast<AFX_NOTIFY*>(pExtra);
    switch (e->nSig) {
    case AfxSig_vv:
        (this->*e->pfn)();
        return TRUE;
    case AfxSig_vw:
        (this->*AfxHandlerCast<void (CCmdTarget::*)(UINT)>(e->pfn))(nID);
        return TRUE;
    case AfxSig_vNMHDRpl:
        if (notify == nullptr) return FALSE;
        (this->*AfxHandlerCast<void (CCmdTarget::*)(NMHDR*, LRESULT*)>(e->pfn))(notify->pNMHDR, notify->pResult);
        return TRUE;
    case AfxSig_vwNMHDRpl:
        if (notify == nullptr) return FALSE;
        (this->*AfxHandlerCast<void (CCmdTarget::*)(UINT, NMHDR*, LRESULT*)>(e->pfn))(nID, notify->pNMHDR,
                                                                                     notify->pResult);
        return TRUE;
    default:
        return FALSE;
    }
}
