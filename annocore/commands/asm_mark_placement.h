// The LISP functions of the assembly mark: DrageAsmMark drags a new mark into place with
// its defaults from the settings section "ASMMARK"; zrv_GetMaxAsmMarkNumber gives the
// highest mark number of model space so that programs can number the next mark.
#pragma once

#include "annocore/kinds/asm_mark_param.h"

// A mark block with the start values and the keys of section "ASMMARK" (reals read from
// the file times the scale; the start values are not scaled).
AsmMarkParam AsmMarkDefaults(double scale);

// 5100 placed, -5002 drag not ended with a point, 5000 (RTNONE) no leader start picked.
int DrageAsmMark();

// LISP gets (n), the highest iDoRevNums of the marks in model space, (0) when there is
// none; nil when model space cannot be read.
int zrv_GetMaxAsmMarkNumber();
