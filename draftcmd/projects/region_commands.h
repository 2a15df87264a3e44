// Wall regions of a curtain-wall elevation: division at a window or door (c:VHHF, the
// table's c:QYHF), fill with a grid of lines on layer OTHER1 (c:VHTC, c:QYTC), and the
// full fill that cuts openings out and dimensions the fill lines (c:VHTC2, c:QYTC2).
#pragma once

int VHHF();
int VHTC();
int VHTC2();
