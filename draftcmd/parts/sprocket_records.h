// The values of a roller-chain sprocket as its dialogs collect them: the chain and tooth
// values of the main dialog (the diameters proposed from the chain) and the hub values of
// the structure dialog, per member (the tooth form and body types 3 to 6).
#pragma once

struct SprocketParams {
    double m = 0;    // chain pitch p
    double z = 0;    // number of teeth (a real, not rounded)
    double dr = 0;   // roller diameter d1
    double h1 = 0;   // inner plate height h2, for the flange diameter only
    double d = 0;    // pitch circle
    double df = 0;   // root
    double da = 0;   // tip used for drawing
    double dg = 0;   // flange (0: no flange step)
    double bf1 = 0;  // tooth width of one row
    double width = 0;  // total rim width: tile "h" (tooth form, type 3) or "B" (types 4 to 6)
    double ba = 0, rx = 0, ra = 0;
    int view = 1;  // 1 full section, 2 outside view, 3 the enlarged tooth detail alone
    int withDims = 1, withSideView = 0, withCenterLines = 1, noHidden = 1;
    int align = 1;  // 1 left end, 2 right end, 3 middle
    int variant = 0;
    int dialogFile = -1;
};

struct SprocketHubParams {
    double D = 0, D1 = 0, D2 = 0, D0 = 0, L = 0, L1 = 0, C = 0, d0 = 0, d1 = 0, d2 = 0, d3 = 0, r1 = 0, t1 = 0, b = 0;
    int N = 0;
};

// The diameters the chain proposes (GB/T 1243 roller-chain sprockets): p / sin(180/z) and
// the rest from it.
struct SprocketDiameters {
    double d = 0, df = 0, daMax = 0, daMin = 0, dg = 0;
};
SprocketDiameters ComputeSprocketDiameterValues(double pitch, double teeth, double rollerDia, double plateHeight);
