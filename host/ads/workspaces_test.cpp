// WSCURRENT accepts only the workspaces the host has, and the list can be replaced.
#include "ads/workspaces.h"

#include <gtest/gtest.h>

#include "ads/sysvars.h"
#include "ed/document.h"

namespace {

// The const_cast is needed because rstring is not a pointer to const; the result code goes back
// for the tests to compare.
int SetWorkspace(const wchar_t* name) {
    resbuf value;
    value.restype = RTSTR;
    value.resval.rstring = const_cast<wchar_t*>(name);
    return acedSetVar(L"WSCURRENT", &value);
}

TEST(Workspaces, OnlyKnownWorkspacesBecomeCurrent) {
    hostResetSessionVars();
    acDocManager->createDocument(L"Workspaces.dwg");
    EXPECT_EQ(hostGetVarString(L"WSCURRENT"), L"默认");
    EXPECT_EQ(SetWorkspace(L"AutoCAD 经典"), RTNORM);
    EXPECT_EQ(hostGetVarString(L"WSCURRENT"), L"AutoCAD 经典");
    // Accepted in the caller's spelling: the variable then holds the lower-case name, not the
    // list's entry.
    EXPECT_EQ(SetWorkspace(L"autocad 经典"), RTNORM) << "names are compared without regard to case";
    EXPECT_EQ(SetWorkspace(L"Mechanical 经典"), RTERROR);
    EXPECT_EQ(hostGetVarString(L"WSCURRENT"), L"autocad 经典") << "a refused name leaves the workspace";
    EXPECT_EQ(hostSetVarFromText(L"WSCURRENT", L"不存在"), RTERROR);

    // With the new list the outcomes swap: the name refused above is accepted, and the one
    // accepted above is refused.
    hostSetKnownWorkspaces({L"默认", L"Mechanical 经典"});
    EXPECT_EQ(SetWorkspace(L"AutoCAD 经典"), RTERROR);
    EXPECT_EQ(SetWorkspace(L"Mechanical 经典"), RTNORM);
    EXPECT_EQ(hostKnownWorkspaces().size(), 2u);
    // The list is static and outlives this test, so the defaults are put back here.
    hostResetKnownWorkspaces();
    EXPECT_EQ(SetWorkspace(L"AutoCAD 经典"), RTNORM);
    hostResetSessionVars();
    acDocManager->destroyAllDocuments();
}

}  // namespace
