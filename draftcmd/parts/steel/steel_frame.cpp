/*
 * Draws two members of a rectangular frame, the left and the top one, and gets the other two by
 * mirroring. Each member is first drawn as loose lines after a mark, with the section data written
 * on its outer edge; then everything after that mark becomes one block reference, which receives
 * its end points, kind and type code and is copied across the frame's middle. A second, earlier
 * mark gathers all the members so that the orientation can be applied to the whole frame at the
 * end. The current angle or channel section must be filled beforehand, since widths and line style
 * are read from it.
 */
#include "draftcmd/parts/steel/steel_frame.h"

#include "ads/commands/command_processor.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/parts/part_line_widths.h"
#include "draftcmd/parts/part_styles.h"
#include "draftcmd/parts/steel/steel_part_record.h"
#include "lispkit/anonymous_block_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/selection_sets_kit.h"

namespace {

// The values shared by the helpers during one frame: the corner, the visible width and the
// thickness of the section, the outline style and which section record is in use.
struct Frame {
    ads_point p;
    double w, t;
    int visible;
    bool channel;
};

void At(const Frame& f, double x, double y, ads_point out) {
    out[0] = f.p[0] + x;
    out[1] = f.p[1] + y;
    out[2] = f.p[2];
}

// A line from p + a to p + b, named by its side when one is given; side1 carries the
// section data.
void Edge(const Frame& f, double ax, double ay, double bx, double by, const wchar_t* side = nullptr,
          bool sectionData = false) {
    ads_point a, b;
    At(f, ax, ay, a);
    At(f, bx, by, b);
    CmdLine(a, b);
    if (!side) return;
    // The line is found as the last entity of the drawing, so nothing may be created between
    // drawing it and this call. If it cannot be found it stays unnamed.
    ads_name line;
    if (acdbEntLast(line) != RTNORM) return;
    WriteXDataText(side, line, kSteelSideTypeApp);
    if (!sectionData) return;
    if (f.channel) WriteChannelSectionData(line, kChannelSectionDataApp);
    else WriteAngleSectionData(line, kAngleSectionDataApp);
}

void UseOutline(const Frame& f) { UseDraftingKey(L"粗实线层", L"continuous", f.visible); }
void UseHidden() { UseDraftingKey(L"虚线层", L"dashed", 1); }

// Everything drawn after the mark made into a member reference with its end points; the
// loose originals erased; then its mirror copy about the line a-b.
void MakeMemberPair(const Frame& f, const ads_name mark, const ads_point end, const ads_point a, const ads_point b) {
    ads_name drawn;
    SelectEntitiesAfter(mark, drawn);
    int32_t count = 0;
    acedSSLength(drawn, &count);
    if (count > 0) GiveThinLinesTheirWidth(drawn);
    // With nothing drawn, or when no block results, the data, the erasing and the mirror copy are
    // all skipped. The new reference is then taken as the last entity, so this must directly
    // follow the block's making.
    if (count > 0 && MakeAnonymousBlock(drawn) == 1) {
        ads_name reference;
        acdbEntLast(reference);
        WriteXDataPoint(f.p, reference, kSteelPosition1App);
        WriteXDataPoint(end, reference, kSteelPosition2App);
        WriteXDataText(L"-1", reference, kSteelPartTypeApp);
        WriteXDataText(f.channel ? L"channel_steel_main" : kAngleSteelMain, reference, kSteelPartIdApp);
        // The set still names the loose lines the block was made from; left in place, they would
        // lie on top of the reference.
        for (int32_t i = 0; i < count; ++i) {
            ads_name entity;
            if (acedSSName(drawn, i, entity) == RTNORM) acdbEntDel(entity);
        }
        // The data is written before the mirroring so that the copy carries it too. The final "N"
        // keeps the source, which makes two members out of one.
        acedCommandS(RTSTR, L"._MIRROR", RTENAME, reference, RTSTR, L"", RTSTR, L"non", RT3DPOINT, a, RTSTR, L"non",
                     RT3DPOINT, b, RTSTR, L"N", RTNONE);
    }
    acedSSFree(drawn);
}

}  // namespace

void DrawSteelFrame(const ads_point corner, double length, double width, int orientation, bool channel) {
    Frame f{};
    ads_point_set(corner, f.p);
    f.channel = channel;
    if (channel) {
        const ChannelSection& s = CurrentChannelSection();
        f.w = s.b;
        f.t = s.d;
        f.visible = s.visible;
    } else {
        const AngleSection& s = CurrentAngleSection();
        f.w = s.longSide == 1 ? s.b1 : s.b2;
        f.t = s.thickness;
        f.visible = s.visible;
    }
    const double F = length, G = width, w = f.w, t = f.t;
    // The ends of the two mirror axes lie at mid-length and mid-width. For a frame of 1000 by 600,
    // m1 and m2 are at (500,0) and (500,-600), m3 and m4 at (0,-300) and (1000,-300), all measured
    // from the corner.
    ads_point s, p3, m1, m2, m3, m4;
    At(f, 0, -G, s);
    At(f, F, 0, p3);
    At(f, F / 2, 0, m1);
    At(f, F / 2, -G, m2);
    At(f, 0, -G / 2, m3);
    At(f, F, -G / 2, m4);
    ads_name frameStart, memberStart;
    MarkLastEntity(frameStart);

    // A fresh mark for each member; with the frame's mark, the second selection would take in the
    // first pair as well.
    MarkLastEntity(memberStart);
    UseOutline(f);
    Edge(f, 0, 0, 0, -G, L"side1", true);
    // The inner edge is shortened by the width at both ends so that the members meet on a 45
    // degree mitre. With a width of 63 and G = 600 it runs from y = -63 to y = -537.
    Edge(f, w, -w, w, -G + w, L"side2");
    Edge(f, w, -w, 0, 0);
    Edge(f, 0, -G, w, -G + w);
    UseHidden();
    Edge(f, t, -t, t, -G + t, L"side3");
    MakeMemberPair(f, memberStart, s, m1, m2);

    MarkLastEntity(memberStart);
    UseOutline(f);
    // The top member draws no mitre lines, because those of the left member and its copy already
    // lie at all four corners.
    Edge(f, 0, 0, F, 0, L"side1", true);
    Edge(f, w, -w, F - w, -w, L"side2");
    UseHidden();
    Edge(f, t, -t, F - t, -t, L"side3");
    MakeMemberPair(f, memberStart, p3, m3, m4);

    ads_name members;
    SelectEntitiesAfter(frameStart, members);
    // Mirroring deletes the source here, so the frame is moved, not doubled. With orientation 2 a
    // frame from x = 0 to 1000 then reaches from -1000 to 0; a value outside 2 to 4 leaves it as
    // drawn.
    if (orientation == 2 || orientation == 3) {
        acedCommandS(RTSTR, L"._MIRROR", RTPICKS, members, RTSTR, L"", RTSTR, L"non", RT3DPOINT, f.p, RTSTR, L"non",
                     RT3DPOINT, orientation == 2 ? s : p3, RTSTR, L"Y", RTNONE);
    } else if (orientation == 4) {
        acedCommandS(RTSTR, L"._ROTATE", RTPICKS, members, RTSTR, L"", RTSTR, L"non", RT3DPOINT, f.p, RTREAL, 180.0,
                     RTNONE);
    }
    acedSSFree(members);
}
