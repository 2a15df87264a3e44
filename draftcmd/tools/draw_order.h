// The selection brought to the front (c:FF) or sent to the back (c:BB) through the host's
// DRAWORDER.
#pragma once

int FF();
int BB();
