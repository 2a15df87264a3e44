// The toothed rim of a roller-chain sprocket seen across the axis (the tooth's axial
// profile: width bf1, tip chamfers ba, side radius rx, and on a flange step of diameter dg
// the fillet ra): in the front view of the sprocket drawings, mirrored, as section or
// outside view with dimensions and side-view circles; or alone as an enlarged detail.
#pragma once

#include "ads/resbuf.h"

struct SprocketRimParams {
    double d = 0, da = 0, df = 0, dg = 0;
    // Triples for dg, df, d, da, bf1 and h.
    ads_point dims[6][3] = {};
    ads_point radiusPick = {0, 0, 0};
    // Triples of the left and right chamfer widths.
    ads_point chamferDims[2][3] = {};
    double bf1 = 0, ba = 0, h = 0, rx = 0, ra = 0;
    int noHidden = 1, withCenterLines = 1, withDims = 1, withSideView = 0, fullSection = 1;
};

// From the base point on the axis at the left end of the width h (bf1 without a flange).
void DrawSprocketRim(const ads_point base, const ads_point sideCentre, const SprocketRimParams& p);
// Asks "\n输入放大比例:", draws one tooth's upper profile at the picked point, scales it by
// the enlargement and dimensions it with the true sizes; nothing on a cancel.
void DrawSprocketToothDetail(const ads_point base, double d, double da, double df, double dg, double bf1, double ba,
                             double h, double rx, double ra, int noHidden);
