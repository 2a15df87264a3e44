// Spur gear rim views in section and from outside.
#include "draftcmd/parts/gear_rim_views.h"

#include "ads/commands/command_processor.h"
#include "draftcmd/parts/part_profiles.h"
#include "draftcmd/parts/part_styles.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_wrappers_kit.h"

namespace {

// What both views share: the rim chain and pitch line mirrored about the axis, the
// dimensions and the side view.
void RimChainDimensionsAndSideView(const ads_point base, const ads_point sideCentre, const GearRimViewParams& p) {
    const GearRimValues& rim = p.rim;
    DrawGearRimMirrored(base, rim, p.noHidden);
    if (p.withDims == 1) {
        // The dimension layer set up here stays current, so the side view's circles drawn
        // afterwards land on it.
        SetBaseLayerColor(L"细实线层");
        UseDimensionStyle();
        // The final 1 marks a diameter, shown with the %%c sign; the width takes 0.
        CmdDimNumber(2 * rim.TipRadius(), L"VER", p.dims[0][0], p.dims[0][1], p.dims[0][2], 1);
        CmdDimNumber(2 * rim.PitchRadius(), L"VER", p.dims[1][0], p.dims[1][1], p.dims[1][2], 1);
        CmdDimNumber(rim.faceWidth, L"hor", p.dims[2][0], p.dims[2][1], p.dims[2][2], 0);
    }
    // Without centre lines the side view is drawn as a half, in arcs instead of full circles.
    if (p.withSideView == 1) DrawGearSideCircles(sideCentre, rim, p.noHidden, p.withCenterLines, p.withCenterLines);
}

}  // namespace

void DrawGearRimSection(const ads_point base, const ads_point sideCentre, const GearRimViewParams& p) {
    RimChainDimensionsAndSideView(base, sideCentre, p);
}

void DrawGearRimOutside(const ads_point base, const ads_point sideCentre, const GearRimViewParams& p) {
    const double rf = p.rim.RootRadius(), ra = p.rim.TipRadius();
    const double b = p.rim.faceWidth, g = p.rim.tipChamfer;
    UseDraftingKey(L"粗实线层", L"continuous", p.noHidden);
    // The faces stop at the root radius but cross the axis, as nothing is cut open in this view.
    DrawLineAt(base, {0, rf}, {0, -rf});
    DrawLineAt(base, {b, rf}, {b, -rf});
    // With no real chamfer these edges would fall onto the face positions 0 and b.
    if (g > 0.001) {
        DrawLineAt(base, {g, ra}, {g, -ra});
        DrawLineAt(base, {b - g, ra}, {b - g, -ra});
    }
    // Comes last because its dimensions change the current layer, and the lines above need the one
    // set by UseDraftingKey.
    RimChainDimensionsAndSideView(base, sideCentre, p);
}
