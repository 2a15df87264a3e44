// Switching the balloon and row upkeep off and on through the annotation entity's upkeep
// symbols.
#include "partlist/frame/upkeep_flags.h"

#include "annocore/entity/upkeep_symbols.h"

void SetBalloonUpdateFlag(int on) { SetUpkeepSymbolInteger(kNoUpdateDoRevSymbol, on == 0 ? 1 : 0); }

void SetTableRowUpdateFlag(int on) { SetUpkeepSymbolInteger(kNoUpdateTableRowSymbol, on == 0 ? 1 : 0); }
