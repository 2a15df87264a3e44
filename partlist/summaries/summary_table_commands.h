// The two summary commands: C:ZRVVHHZB starts the outside summary program on the project
// folder of the current drawing; C:ZRVVHSCHZB turns one summary table of that folder
// into parts-list rows (dialog 359), lays them out on pages outside the drawing with the
// dialog's layout and explodes them, so that the finished table holds no live rows.
#pragma once

int ZRVVHHZB();
int ZRVVHSCHZB();
