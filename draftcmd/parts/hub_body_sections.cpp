// The five hub body sections: outline, bore (keyed or plain), screw holes, hatching,
// dimensions and side view, in the order the drawings need them.
#include "draftcmd/parts/hub_body_sections.h"

#include <cmath>

#include "ads/print.h"
#include "draftcmd/parts/hub_keyway.h"
#include "draftcmd/parts/part_profiles.h"
#include "draftcmd/parts/part_styles.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/line_files_kit.h"

namespace {


// The section's sizes as halves and the derived values.
struct Section {
    // The names ending in 2 hold half of a diameter, except c2 and t2, which are the hub chamfer
    // and the keyway depth as given. Everything is measured from the bore axis or from the free
    // end face at x = 0.
    double d2, D2, M, Dr2, L, l, b, r, c1, c2, t2, e, k, h;
    bool fillet;
};

Section Derive(const HubSectionParams& p, bool screws) {
    Section s{};
    s.d2 = p.boreDia / 2.0;
    s.D2 = p.hubDia / 2.0;
    s.M = p.screwDia;
    s.Dr2 = p.rimDia / 2.0;
    s.L = p.hubLength;
    s.l = p.screwPos;
    s.b = p.faceWidth;
    s.r = p.hubFillet;
    s.c1 = p.boreChamfer;
    s.c2 = p.hubChamfer;
    s.t2 = p.keywayDepth;
    // Height above the axis at which the keyway's side walls cut the bore circle. A 30 bore with
    // an 8 keyway gives sqrt(225 - 16), about 14.46, and a zero keyway width gives exactly half
    // the bore. The root needs a keyway no wider than the bore, which is why callers run Drawable
    // first.
    s.e = std::sqrt(p.boreDia * p.boreDia / 4.0 - p.keywayWidth * p.keywayWidth / 4.0);
    // The table value is taken off the thread radius to get the inner hole radius. The disc passes
    // false, so no table is consulted for it.
    s.k = screws ? LookupScrewTable(p.screwDia) : 0.0;
    s.h = PartSpacingUnit();
    // The comparison is strict: a fillet of 0.01 still gives a sharp corner, while 0.011 gives an
    // arc.
    s.fillet = s.r > 0.01;
    return s;
}

// A bore to draw: positive, and no keyway wider than it.
bool Drawable(const HubSectionParams& p) {
    if (p.boreDia > 0 && p.keywayWidth >= 0 && p.keywayWidth <= p.boreDia) return true;
    acutPrintf(L"\n数据不能小于等于零.");
    return false;
}

// Outline vertices 1 to 6: hub chamfer, hub, upper fillet, rim face, rim diameter.
ProfilePath UpperOutline(const Section& s) {
    // The path runs from the free end towards the rim. With hub 50, rim 100, length 40, face width
    // 20, fillet 3 and chamfer 1.5 it visits (0,23.5), (1.5,25), (17,25), (20,28), (20,50) and
    // (40,50). Without a fillet it has five points, because a single corner at (20,25) replaces
    // the two arc ends.
    ProfilePath path{{{0, s.D2 - s.c2}}, {{s.c2, s.D2}}};
    if (s.fillet) {
        path.push_back({{s.L - s.b - s.r, s.D2}});
        // The centre lies outside the hub material, above the hub line and left of the rim face,
        // so the counter-clockwise quarter from the hub line up to the rim face is concave.
        path.push_back({{s.L - s.b, s.D2 + s.r}, true, {s.L - s.b - s.r, s.D2 + s.r}});
    } else {
        path.push_back({{s.L - s.b, s.D2}});
    }
    path.push_back({{s.L - s.b, s.Dr2}});
    path.push_back({{s.L, s.Dr2}});
    return path;
}

// From the rim's lower face along the lower fillet to the hub (vertices 8 to 10).
ProfilePath LowerRimToHub(const Section& s) {
    ProfilePath path{{{s.L - s.b, -s.Dr2}}};
    if (s.fillet) {
        path.push_back({{s.L - s.b, -s.D2 - s.r}});
        // This path runs from rim to hub, the reverse of the upper one, so that the lower arc is
        // also counter-clockwise from its start to its end.
        path.push_back({{s.L - s.b - s.r, -s.D2}, true, {s.L - s.b - s.r, -s.D2 - s.r}});
    } else {
        path.push_back({{s.L - s.b, -s.D2}});
    }
    return path;
}

ProfilePath Joined(ProfilePath a, const ProfilePath& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The outline as one closed polyline (gears).
void OutlinePolyline(const ads_point base, const Section& s) {
    // The lower half continues where the upper one stops, at the rim's far face, and returns to
    // the free end. The closing option then adds the edge at x = 0. With fillets this makes 6 + 1
    // + 3 + 2 = 12 vertices.
    ProfilePath lower = Joined({{{s.L, -s.Dr2}}}, LowerRimToHub(s));
    lower.push_back({{s.c2, -s.D2}});
    lower.push_back({{0, -s.D2 + s.c2}});
    DrawPathPolyline(base, Joined(UpperOutline(s), lower), L"c");
}

// The outline as single lines and arcs without the rim-diameter lines (sprockets).
void OutlineSegments(const ads_point base, const Section& s) {
    ProfilePath upper = UpperOutline(s);
    // Dropping the last vertex removes the line at the upper rim diameter. The lower path starts
    // at the rim's inner face for the same reason, so the far face has to be drawn as a line of
    // its own.
    upper.pop_back();
    DrawPathSegments(base, upper);
    DrawLineAt(base, {s.L, s.Dr2}, {s.L, -s.Dr2});
    ProfilePath lower = LowerRimToHub(s);
    lower.push_back({{s.c2, -s.D2}});
    lower.push_back({{0, -s.D2 + s.c2}});
    // Segments are not closed automatically, so the path returns to its first point to draw the
    // free end face.
    lower.push_back({{0, s.D2 - s.c2}});
    DrawPathSegments(base, lower);
}

// Keyed bore over the length x: chamfers, keyway bottom, bore lines, chamfer edges.
void KeyedBore(const ads_point base, const Section& s, double x) {
    // The cut passes through the keyway, so the upper bore edge lies at e, where the keyway wall
    // meets the bore, and not at d2. The lower edge has no keyway and stays at -d2. The length x
    // is the hub length for hubs and the face width for the disc.
    DrawLineAt(base, {0, s.e + s.c1}, {s.c1, s.e});
    DrawLineAt(base, {0, -s.d2 - s.c1}, {s.c1, -s.d2});
    DrawLineAt(base, {x - s.c1, s.e}, {x, s.e + s.c1});
    DrawLineAt(base, {x - s.c1, -s.d2}, {x, -s.d2 - s.c1});
    DrawLineAt(base, {0, s.d2 + s.t2}, {x, s.d2 + s.t2});
    DrawLineAt(base, {s.c1, s.e}, {x - s.c1, s.e});
    DrawLineAt(base, {s.c1, -s.d2}, {x - s.c1, -s.d2});
    DrawLineAt(base, {s.c1, s.e}, {s.c1, -s.d2});
    DrawLineAt(base, {x - s.c1, s.e}, {x - s.c1, -s.d2});
}

// Plain bore of the screwed hubs, its lower line at -e.
void PlainBore(const ads_point base, const Section& s) {
    const double L = s.L;
    DrawLineAt(base, {0, s.d2 + s.c1}, {s.c1, s.d2});
    // The chamfer starts from the bore radius but ends at e, to meet the lower bore line. With a
    // keyway width of zero e equals d2 and the bore is symmetrical about the axis.
    DrawLineAt(base, {0, -s.d2 - s.c1}, {s.c1, -s.e});
    DrawLineAt(base, {L - s.c1, s.d2}, {L, s.d2 + s.c1});
    DrawLineAt(base, {L - s.c1, -s.e}, {L, -s.d2 - s.c1});
    DrawLineAt(base, {s.c1, s.d2}, {L - s.c1, s.d2});
    DrawLineAt(base, {s.c1, -s.e}, {L - s.c1, -s.e});
    DrawLineAt(base, {s.c1, s.d2}, {s.c1, -s.e});
    DrawLineAt(base, {L - s.c1, s.d2}, {L - s.c1, -s.e});
}

void EndOnScrewCircle(const ads_point base, const Section& s) {
    ads_point centre;
    OffsetPoint(base, {s.l, 0}, centre);
    CmdCircle(centre, s.M / 2.0 - s.k);
}

// The screw hole cut in the lower half of the hub; with `endOn` the second hole seen
// end-on through the bore (its circle first when `circleFirst`).
void ScrewHoles(const ads_point base, const Section& s, bool endOn, bool circleFirst) {
    // The inner radius is the hole as cut and the outer one is the nominal thread. For M10 with a
    // table value of 0.812 they are 4.188 and 5.
    const double inner = s.M / 2.0 - s.k, outer = s.M / 2.0;
    if (endOn && circleFirst) EndOnScrewCircle(base, s);
    DrawLineAt(base, {s.l - inner, -s.d2}, {s.l - inner, -s.D2});
    DrawLineAt(base, {s.l + inner, -s.d2}, {s.l + inner, -s.D2});
    if (endOn && !circleFirst) EndOnScrewCircle(base, s);
    // The thread's outer lines and arc belong on the thin layer, so the inner lines and the end-on
    // circle must be drawn before this switch.
    SetBaseLayerColor(L"细实线层");
    DrawLineAt(base, {s.l - outer, -s.d2}, {s.l - outer, -s.D2});
    DrawLineAt(base, {s.l + outer, -s.d2}, {s.l + outer, -s.D2});
    if (endOn) {
        ads_point centre, start, end;
        OffsetPoint(base, {s.l, 0}, centre);
        // Counter-clockwise from 288 to 198 degrees covers 270 degrees, which leaves the quarter
        // from 198 to 288 open as the thread symbol requires.
        PolarDegrees(centre, 288, outer, start);
        PolarDegrees(centre, 198, outer, end);
        CmdArc(start, centre, end);
    }
    // The centre line key remains current when this function returns, so callers choose a new key
    // before they draw anything else.
    UseDraftingKey(L"点划线层", L"center", 1);
    DrawLineAt(base, {s.l, -s.d2 + 0.6 * s.h}, {s.l, -s.D2 - 0.6 * s.h});
    if (endOn) DrawLineAt(base, {s.l, outer + 0.5 * s.h}, {s.l, -outer - 0.5 * s.h});
}

// The two lower boundaries beside the screw hole; `lowerBore` is the bore's lower line
// (-d/2 keyed, -e plain).
void LowerBoundaries(const ads_point base, const Section& s, double lowerBore, std::vector<EntityName>& out) {
    // The hole splits the lower material into two closed regions that end at the inner radius, so
    // the hatch also covers the strip between the inner and outer thread lines. With an M10 screw
    // at 8 the left region ends at x = 3.812 and the right one starts at 12.188.
    const double inner = s.M / 2.0 - s.k;
    ProfilePath right = Joined({{{s.L, -s.d2 - s.c1}}, {{s.L, -s.Dr2}}}, LowerRimToHub(s));
    right.push_back({{s.l + inner, -s.D2}});
    right.push_back({{s.l + inner, -s.d2}});
    right.push_back({{s.L - s.c1, lowerBore}});
    ads_name made;
    DrawPathPolyline(base, right, L"C", made);
    // The entity name is copied out at once because the next polyline overwrites the same
    // variable.
    out.push_back({made[0], made[1]});
    const ProfilePath left{{{s.l - inner, -s.D2}}, {{s.c2, -s.D2}},  {{0, -s.D2 + s.c2}},
                           {{0, -s.d2 - s.c1}},    {{s.c1, lowerBore}}, {{s.l - inner, -s.d2}}};
    DrawPathPolyline(base, left, L"c", made);
    out.push_back({made[0], made[1]});
}

void UpperBoundary(const ads_point base, const Section& s, const ProfilePath& closing, std::vector<EntityName>& out) {
    ads_name made;
    // The outline ends at the rim's far face, so the closing points must run from x = L back to x
    // = 0. In the other order the boundary would cross itself.
    DrawPathPolyline(base, Joined(UpperOutline(s), closing), L"C", made);
    out.push_back({made[0], made[1]});
}

void HubDimensions(const HubSectionParams& p) {
    UseDimensionStyle();
    // The final argument 1 marks a diameter and puts %%c before the number, while 0 leaves a plain
    // length. The texts come from the parameters and not from the distance between the dimension
    // points.
    CmdDimNumber(p.boreDia, L"VER", p.dims[0][0], p.dims[0][1], p.dims[0][2], 1);
    CmdDimNumber(p.hubDia, L"VER", p.dims[1][0], p.dims[1][1], p.dims[1][2], 1);
    CmdDimText(L"M", p.screwDia, nullptr, L"hor", p.dims[2][0], p.dims[2][1], p.dims[2][2]);
    // The screw position uses triple 4 and the hub length triple 3, so the drawing order differs
    // from the order of the array.
    CmdDimNumber(p.screwPos, L"hor", p.dims[4][0], p.dims[4][1], p.dims[4][2], 0);
    CmdDimNumber(p.hubLength, L"hor", p.dims[3][0], p.dims[3][1], p.dims[3][2], 0);
}

// The side view's hub circle and, with a hub chamfer, the circle where the chamfer edge
// lies (D/2 - c2).
void HubCircles(const ads_point centre, const Section& s) {
    CmdCircle(centre, s.D2);
    // Without a chamfer the second circle would fall on the first one.
    if (s.c2 > 0.001) CmdCircle(centre, s.D2 - s.c2);
}

void KeyedHubSection(ads_point base, const HubSectionParams& p, bool sprocket) {
    if (!Drawable(p)) return;
    // The keyed hub has a screw hole too, so the screw table is needed here as well.
    const Section s = Derive(p, true);
    CmdLayerColor(p.layer, p.layerColor);
    UseDraftingKey(L"粗实线层", L"continuous", p.noHidden);
    if (sprocket) OutlineSegments(base, s);
    else OutlinePolyline(base, s);
    KeyedBore(base, s, s.L);
    ScrewHoles(base, s, false, false);
    UseDraftingKey(L"细实线层", L"continuous", 1);
    std::vector<EntityName> boundaries;
    // The region closes along the keyway bottom, not along the bore edge, so the keyway itself
    // stays free of hatching.
    UpperBoundary(base, s, {{{s.L, s.d2 + s.t2}}, {{0, s.d2 + s.t2}}}, boundaries);
    LowerBoundaries(base, s, -s.d2, boundaries);
    HatchSectionBoundaries(boundaries);
    if (p.withDims == 1) HubDimensions(p);
    if (p.withSideView != 1) return;
    // An ads_point parameter is a pointer to the caller's array, so this writes the side centre
    // back to the caller. Without a side view the function has already returned and the base is
    // unchanged.
    for (int i = 0; i < 3; ++i) base[i] = p.sideCentre[i];
    // The thin key was selected for the hatch, so the thick one must be chosen again before the
    // circles are drawn.
    UseDraftingKey(L"粗实线层", L"continuous", p.noHidden);
    HubCircles(p.sideCentre, s);
    DrawHubKeyway(p.sideCentre, p.boreDia, p.keywayDepth, p.keywayWidth, p.boreChamfer, p.layer, p.layerColor,
                  p.noHidden, 0, p.withDims);
}

void ScrewedHubSection(ads_point base, const HubSectionParams& p, bool sprocket) {
    if (!Drawable(p)) return;
    const Section s = Derive(p, true);
    CmdLayerColor(p.layer, p.layerColor);
    UseDraftingKey(L"粗实线层", L"continuous", p.noHidden);
    if (sprocket) OutlineSegments(base, s);
    else OutlinePolyline(base, s);
    PlainBore(base, s);
    // Sprockets get the end-on circle before the inner hole lines and gears after them. The flag
    // changes only the order in which entities are created.
    ScrewHoles(base, s, true, sprocket);
    UseDraftingKey(L"细实线层", L"continuous", 1);
    std::vector<EntityName> boundaries;
    // The closing points follow the bore with both chamfers. For a 30 bore, chamfer 1 and length
    // 40 they are (40,16), (39,15), (1,15) and (0,16).
    UpperBoundary(base, s, {{{s.L, s.d2 + s.c1}}, {{s.L - s.c1, s.d2}}, {{s.c1, s.d2}}, {{0, s.d2 + s.c1}}},
                  boundaries);
    LowerBoundaries(base, s, -s.e, boundaries);
    HatchSectionBoundaries(boundaries);
    if (p.withDims == 1) HubDimensions(p);
    if (p.withSideView != 1) return;
    for (int i = 0; i < 3; ++i) base[i] = p.sideCentre[i];
    UseDraftingKey(L"粗实线层", L"continuous", p.noHidden);
    CmdCircle(p.sideCentre, s.D2);
    CmdCircle(p.sideCentre, s.d2);
    if (s.c1 > 0.001) CmdCircle(p.sideCentre, s.d2 + s.c1);
    if (s.c2 > 0.001) CmdCircle(p.sideCentre, s.D2 - s.c2);
}

}  // namespace

void DrawKeyedHubGearSection(ads_point base, const HubSectionParams& p) { KeyedHubSection(base, p, false); }
void DrawKeyedHubSprocketSection(ads_point base, const HubSectionParams& p) { KeyedHubSection(base, p, true); }
void DrawScrewedHubGearSection(ads_point base, const HubSectionParams& p) { ScrewedHubSection(base, p, false); }
void DrawScrewedHubSprocketSection(ads_point base, const HubSectionParams& p) { ScrewedHubSection(base, p, true); }

void DrawDiscGearSection(ads_point base, const HubSectionParams& p) {
    if (!Drawable(p)) return;
    // The disc has no hub or screw, and its axial length is the face width. Of the derived sizes
    // it uses only those of the rim, bore and keyway.
    const Section s = Derive(p, false);
    const double b = s.b;
    CmdLayerColor(p.layer, p.layerColor);
    UseDraftingKey(L"粗实线层", L"continuous", p.noHidden);
    DrawPathPolyline(base, {{{0, s.Dr2}}, {{0, -s.Dr2}}, {{b, -s.Dr2}}, {{b, s.Dr2}}}, L"c");
    KeyedBore(base, s, b);
    UseDraftingKey(L"细实线层", L"continuous", 1);
    std::vector<EntityName> boundaries;
    ads_name made;
    DrawPathPolyline(base, {{{0, s.Dr2}}, {{0, s.d2 + s.t2}}, {{b, s.d2 + s.t2}}, {{b, s.Dr2}}}, L"C", made);
    boundaries.push_back({made[0], made[1]});
    // The lower region follows the bore chamfers at both faces, while the upper one above needs
    // only four points because it ends at the keyway bottom.
    DrawPathPolyline(base,
                     {{{0, -s.Dr2}},
                      {{0, -s.d2 - s.c1}},
                      {{s.c1, -s.d2}},
                      {{b - s.c1, -s.d2}},
                      {{b, -s.d2 - s.c1}},
                      {{b, -s.Dr2}}},
                     L"C", made);
    boundaries.push_back({made[0], made[1]});
    HatchSectionBoundaries(boundaries);
    if (p.withDims == 1) {
        UseDimensionStyle();
        // The bore is the only dimension drawn here, so the other four triples are not read for a
        // disc.
        CmdDimNumber(p.boreDia, L"VER", p.dims[0][0], p.dims[0][1], p.dims[0][2], 1);
    }
    if (p.withSideView != 1) return;
    for (int i = 0; i < 3; ++i) base[i] = p.sideCentre[i];
    DrawHubKeyway(p.sideCentre, p.boreDia, p.keywayDepth, p.keywayWidth, p.boreChamfer, p.layer, p.layerColor,
                  p.noHidden, 0, p.withDims);
}
