// The total weight of a parts-list row: unit weight times quantity, written with the
// decimals of [DimDoRev] CalWeightBit (8 when it is missing or negative), trailing zeros
// and a trailing point cut.
#pragma once

#include "mfc/cstring.h"

// False, total untouched, when either text is no decimal number.
bool ComputeTotalWeight(const CString& unitWeight, const CString& quantity, int decimals, CString& total);
// CalWeightBit of the settings file; -1 when it is missing or negative.
int ReadWeightDecimals(const CString& settingsFile);
