// The page setup of a drawing as PAGESETUP records it: the plotter and paper that the
// plot command offers as its defaults, and the count of plots written under the
// drawing's own name.
#pragma once

#include <string>

#include "base/platform_types.h"

class AcDbDatabase;

struct PageSetup {
    std::wstring device;  // empty until a page setup is made
    std::wstring media;
    int plotsNamed = 0;   // plots written to "<drawing>-<n>" so far
};

HOST_API PageSetup& hostPageSetupOf(const AcDbDatabase* db);
// Forgets the drawing's page setup (a database being destroyed).
void hostForgetPageSetup(const AcDbDatabase* db);
