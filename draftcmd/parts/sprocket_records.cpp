// The diameters of a roller-chain sprocket from its chain.
#include "draftcmd/parts/sprocket_records.h"

#include <cmath>

// Derives the proposed diameters from the chain; teeth must not be zero, and pitch 12.7 with 20
// teeth gives a pitch circle of 12.7 / sin 9°, about 81.18.
SprocketDiameters ComputeSprocketDiameterValues(double pitch, double teeth, double rollerDia, double plateHeight) {
    SprocketDiameters v;
    const double phi = 3.14159265358979323846 / teeth;
    v.d = pitch / std::sin(phi);
    v.df = v.d - rollerDia;
    v.daMax = v.d + 1.25 * pitch - rollerDia;
    v.daMin = v.d + (1 - 1.6 / teeth) * pitch - rollerDia;
    v.dg = pitch / std::tan(phi) - 1.04 * plateHeight - 0.76;
    return v;
}
