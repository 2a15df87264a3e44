// c:CCJC marks the linear dimensions whose override text is no plain number or differs
// from what they measure, by lines from a reference point to their texts; c:SCCCJCX
// erases those lines. The lines carry the extended data "ZrvDimValueCheck" (1070 1).
#pragma once

int CheckDimensionValues();       // c:CCJC
int EraseDimensionCheckMarks();   // c:SCCCJCX
// Degrees in [0, 360): values within 1e-6 of 0 or 360 give 0.
double RadiansToDegrees360(double angle);
