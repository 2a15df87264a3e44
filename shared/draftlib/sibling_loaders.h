// Loaders of the suite's sibling modules in the install's support folder: each makes
// its module available to the host, maps it, calls one named export with the caller's
// arguments unchanged and lets the module go again. Failures show an alert and give 0
// (or nothing for the members without a result).
#pragma once

#include "base/platform_types.h"

// The host version ("acadver") times 10, truncated: 16.2 gives 162.
int GetHostVersion();
// 1 when a loaded module's file name equals fileName without regard to case.
int IsArxLoaded(const ACHAR* fileName);

int RunViewboxForHost(INT_PTR a1, INT_PTR a2, INT_PTR a3, int n1, int n2, int n3, int n4, INT_PTR b1, INT_PTR b2,
                      INT_PTR b3, INT_PTR b4, INT_PTR b5);
int RunViewbox(INT_PTR a1, INT_PTR a2, INT_PTR a3, int n1, int n2, int n3, int n4, INT_PTR b1, INT_PTR b2, INT_PTR b3,
               INT_PTR b4, INT_PTR b5);
int RunStartkitForHost(INT_PTR a1, INT_PTR a2, INT_PTR a3);
int RunStartkit(INT_PTR a1, INT_PTR a2, INT_PTR a3);
int RunShelfnav(INT_PTR a1, INT_PTR a2, INT_PTR a3);
int RunGridpaint(int n1, INT_PTR a1, INT_PTR a2, INT_PTR a3, INT_PTR a4);
int RunSheetchooser(INT_PTR a1, INT_PTR a2, INT_PTR a3, int n1, int n2, INT_PTR b1, INT_PTR b2);
LONGLONG CallPartstoreData(int n1, INT_PTR a1, INT_PTR a2, INT_PTR a3, INT_PTR a4, INT_PTR a5, INT_PTR a6);
LONGLONG CallPartstoreDataEx(int n1, INT_PTR a1, INT_PTR a2, INT_PTR a3);
int CallDorevExport(INT_PTR a1);
int CallDorevUpdate(INT_PTR a1);
int RunVaultlink(int n1, INT_PTR a1);
int RunVaultlink9x(int n1, INT_PTR a1);
void CallGlyphbank3(INT_PTR a1, INT_PTR a2, INT_PTR a3);
void CallGlyphbank2(INT_PTR a1, INT_PTR a2);
void CallGlyphbankDlg(INT_PTR a1, INT_PTR a2);
void CallGlyphbankDlgEx(INT_PTR a1, INT_PTR a2);
void CallGlyphbankModalDlg(INT_PTR a1, INT_PTR a2);
void CloseGlyphbank();
