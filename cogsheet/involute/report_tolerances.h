// The tolerance sections of the involute gear table's calculation report, one per accuracy
// standard: every tolerance of both gears in micrometres, the tooth-thickness deviations
// with the formula of their letter, and the base-tangent deviations worked out step by
// step. Lines end with CR LF; results are rounded to the table's decimals.
#pragma once

#include "mfc/cstring.h"

// From the last 2008 look-up and the 2008 letters; alpha is the pressure angle of the
// pressure-angle boxes (radians). Records every value shown (report_values.h).
CString ToleranceReport2008(int decimals, double alpha);
// From the last 1988 look-up and the 1988 letters; beta is the helix angle (radians). The
// four deviations of both gears are worked out again and stored in the 1988 results and
// the module values g_dEss1 … g_dEwmi2.
CString ToleranceReport1988(int decimals, double alpha, double beta);
