// Switching the balloon and row upkeep off and on.
#include "partlist/frame/upkeep_flags.h"

#include "lispkit/lisp_symbols_kit.h"

void SetBalloonUpdateFlag(int on) { lispkit::PutSymbolShort(L"ZRV_NO_UPDATE_DOREV", on == 0 ? 1 : 0); }

void SetTableRowUpdateFlag(int on) { lispkit::PutSymbolShort(L"ZRV_NO_UPDATE_TABLEROW", on == 0 ? 1 : 0); }
