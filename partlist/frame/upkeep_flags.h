// The two LISP symbols that switch the annotation entity's own upkeep of balloons and
// parts-list rows off while a command of the module erases or rebuilds them itself:
// ZRV_NO_UPDATE_DOREV and ZRV_NO_UPDATE_TABLEROW hold the short 1 (upkeep off) or 0.
#pragma once

// 0 switches the balloon upkeep off (the symbol gets 1), any other value on (0).
void SetBalloonUpdateFlag(int on);
// The same for the parts-list row upkeep.
void SetTableRowUpdateFlag(int on);
