// The library-wide default tolerance.
#include "ge/ge_tolerance.h"

AcGeTol AcGeContext::gTol;
