// c:QCGS: every dimension of the drawing gets the plain text it shows as its override
// (what the restore commands read back); then lines from a reference point to every
// changed text, when the user picks one.
#pragma once

int ClearDimensionFormatting();
