// The start-up pieces of the module: C:CustomStart writes the host search paths that the
// suite's launcher needs, LoadSuiteMenu puts the suite's menu file of the host's release
// into the host, Zrv_Set_Mech_Classics switches to a classic workspace and
// C:ZRVYongHuFanKui asks the suite's assistant program for a feedback form.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

// The version folder and trusted-paths text for an "AcadVer" text: the first table text
// that occurs anywhere in it decides; without a match both are empty. "%s" in them
// stands for the install root.
struct CustomStartVersion {
    const wchar_t* text;
    const wchar_t* versionFolder;
    const wchar_t* trustedPaths;  // nullptr: none
};
const CustomStartVersion* FindCustomStartVersion(const CString& acadVer);
// The folders C:CustomStart writes, in order: the version folder when there is one, the
// install root's Support and Fonts folders, then every piece of "AcadPrefix" split at ";".
void BuildCustomStartFolders(const CString& installRoot, const CString& acadVer, const CString& acadPrefix,
                             CStringArray& folders);

// The menu file for a host release v (ACADVER as a number times 10): the install root's
// supportNNNN folder and the extension; also the extension of the current menu.
CString SuiteMenuTarget(const CString& installRoot, const CString& baseName, double v);
CString CurrentMenuExtension(double v);

// LISP C:CustomStart; RTNORM.
int CustomStart();
// 1 when the menu is in place or menu loading is switched off (UseKavelMenu "0"), 0 when
// the install root or the menu file cannot be found. No LISP row runs it.
int LoadSuiteMenu(const CString& baseName = L"kavel_vh");
// LISP Zrv_Set_Mech_Classics: "AutoCAD 经典", else "Mechanical 经典"; RTNORM.
int Zrv_Set_Mech_Classics();
// LISP C:ZRVYongHuFanKui; RTNORM.
int ZRVYongHuFanKui();
