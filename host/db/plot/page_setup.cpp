// The page setups of the open drawings (see page_setup.h).
#include "db/plot/page_setup.h"

#include <map>

namespace {

std::map<const AcDbDatabase*, PageSetup>& setups() {
    static std::map<const AcDbDatabase*, PageSetup> all;
    return all;
}

}  // namespace

PageSetup& hostPageSetupOf(const AcDbDatabase* db) { return setups()[db]; }

void hostForgetPageSetup(const AcDbDatabase* db) { setups().erase(db); }
