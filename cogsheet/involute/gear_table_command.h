// C:ZRVCLCSB: the involute gear table dialog (CDlgJkxcl), then on OK the parameter table
// drawn, or the gear's tolerance attribute table placed, with object snap off.
#pragma once

int ZrvClcsb();
