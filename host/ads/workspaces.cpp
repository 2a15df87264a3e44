// The workspaces the host knows and the check that keeps WSCURRENT to one of them.
#include "ads/workspaces.h"

#include "ads/sysvars.h"
#include "win/case_fold.h"

namespace {

const std::vector<std::wstring>& defaultWorkspaces() {
    static const std::vector<std::wstring> names = {L"默认", L"草图与注释", L"三维基础", L"三维建模", L"AutoCAD 经典"};
    return names;
}

// The one list that the check and the three functions below share. It starts as a copy, so
// replacing it leaves the defaults intact for the reset.
std::vector<std::wstring>& knownWorkspaces() {
    static std::vector<std::wstring> names = defaultWorkspaces();
    return names;
}

// With an empty list every name is refused.
bool isKnownWorkspace(const SysVarValue& value) {
    for (const std::wstring& name : knownWorkspaces())
        if (winEqualNoCase(name, value.text)) return true;
    return false;
}

// The comma expression registers the check during static initialization; true merely gives the
// constant a value.
const bool workspaceCheckRegistered = (hostSetVarCheck(L"WSCURRENT", isKnownWorkspace), true);

}  // namespace

std::vector<std::wstring> hostKnownWorkspaces() { return knownWorkspaces(); }

void hostSetKnownWorkspaces(const std::vector<std::wstring>& names) { knownWorkspaces() = names; }

void hostResetKnownWorkspaces() { knownWorkspaces() = defaultWorkspaces(); }
