// Starting the program that creates a PDM database, with its parameters in a file.
#pragma once

#include "base/platform_types.h"

// Writes the parameter lines (line4 and line5 only when line4 is given) to
// "pdmparam.cfg" beside the program, readable by its owner only, and starts the program
// stored as "base\zrv_pdm\zrvcreatepdm.cfg" under its .exe name by argument vector (no
// shell). The program carries its stored name again afterwards. 1 once started, else 0.
int CreatePdmDatabase(const wchar_t* line1, const wchar_t* line2, const wchar_t* line3, const wchar_t* line4,
                      const wchar_t* line5);
