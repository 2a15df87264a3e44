// DimDrawContext's faces (three or four corners with hidden edges, any number as a shell
// on the display) and the solids built of faces: boxes, extrusions and prisms.
#include <cmath>
#include <vector>

#include "annocore/entity/dim_draw_context.h"
#include "db/db.h"
#include "db/entities/face.h"
#include "gi/world_draw.h"
#include "mfc/cdc.h"

namespace {

// Draws flat faces and the solids made of them for the context's current mode. DrawFaces is where
// all shapes end up: it strokes edges in the preview, builds a face entity for a drawing or block,
// or passes a shell to the display. Boxes and prisms are split into four-cornered faces, and an
// extrusion is first turned into a prism by mapping its profile into space. Edge i runs from
// corner i to the next corner, with the last edge returning to corner 0.
bool isHidden(const AcGeIntArray& hiddenEdges, int edge) { return hiddenEdges.contains(edge); }

}  // namespace

// Expects one visibility entry for each corner and a display geometry that exists; DrawFaces sees
// to both before calling.
void DimDrawContext::displayFace(const AcGePoint3dArray& corners, const std::vector<Adesk::UInt8>& edgeVisibility) {
    const int n = corners.length();
    // The braces make a list holding the single value n, not n elements. The shell format wants
    // the corner count first and then the indices, so a triangle gives 3, 0, 1, 2.
    std::vector<Adesk::Int32> faceList{n};
    for (int i = 0; i < n; ++i) faceList.push_back(i);
    std::vector<short> colours(static_cast<size_t>(n), colorIndex);
    std::vector<Adesk::UInt8> visibility = edgeVisibility;
    AcGiEdgeData edges;
    // The edge and face data keep pointers to these arrays and do not copy them, so the vectors
    // must live until shell returns. The one face reads just the first colour.
    edges.setColors(colours.data());
    edges.setVisibility(visibility.data());
    AcGiFaceData face;
    face.setColors(colours.data());
    displayGeometry()->shell(static_cast<Adesk::UInt32>(n), corners.asArrayPtr(),
                             static_cast<Adesk::UInt32>(faceList.size()), faceList.data(), &edges, &face, nullptr,
                             nullptr, true);
}

// The targets accept different corner counts: the preview and the display take three or more,
// while a face entity holds three or four and other counts add nothing.
void DimDrawContext::DrawFaces(const AcGePoint3dArray& corners, AcGeIntArray hiddenEdges) {
    const int n = corners.length();
    switch (mode) {
    case kDrawPreview: {
        if (n < 3 || !previewDc) return;
        CPen pen(PS_INSIDEFRAME, 1, CurrentRgb());
        CPen* previous = previewDc->SelectObject(&pen);
        for (int i = 0; i < n; ++i) {
            if (isHidden(hiddenEdges, i)) continue;
            const POINT ends[2] = {previewPixel(corners[i]), previewPixel(corners[(i + 1) % n])};
            previewDc->Polyline(ends, 2);
        }
        // The old pen must be selected again before the local one is destroyed, since GDI cannot
        // free a selected object.
        previewDc->SelectObject(previous);
        return;
    }
    case kDrawEntities:
    case kDrawBlock: {
        if (n != 3 && n != 4) return;
        auto* face = new AcDbFace;
        for (int i = 0; i < n; ++i) face->setVertexAt(static_cast<Adesk::UInt16>(i), corners[i]);
        // A face entity has four vertices, so a triangle repeats its third corner as the fourth.
        if (n == 3) face->setVertexAt(3, corners[2]);
        // Loose entities show every edge; a block keeps the hidden ones hidden.
        if (mode == kDrawBlock) {
            // Indices outside 0 to 3 are skipped, because a face has four edges and a negative
            // index would wrap round in the unsigned cast.
            for (int i = 0; i < hiddenEdges.length(); ++i)
                if (hiddenEdges[i] >= 0 && hiddenEdges[i] <= 3)
                    face->makeEdgeInvisibleAt(static_cast<Adesk::UInt16>(hiddenEdges[i]));
        }
        addNewEntity(face);
        return;
    }
    case kDrawDisplay: {
        AcGiGeometry* geometry = displayGeometry();
        if (!geometry) return;
        PushTraits();
        if (n >= 3) {
            std::vector<Adesk::UInt8> visibility(static_cast<size_t>(n), kAcGiVisible);
            for (int i = 0; i < n; ++i)
                if (isHidden(hiddenEdges, i)) visibility[static_cast<size_t>(i)] = kAcGiInvisible;
            displayFace(corners, visibility);
        }
        PopTraits();
        return;
    }
    default:
        return;
    }
}

// The order of the corners numbers the edges for hiddenEdges: 0 is a to b, 1 is b to c, 2 is c to
// d and 3 is d to a.
void DimDrawContext::DrawQuadFace(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c,
                                  const AcGePoint3d& d, AcGeIntArray hiddenEdges) {
    AcGePoint3dArray corners;
    corners.append(a);
    corners.append(b);
    corners.append(c);
    corners.append(d);
    DrawFaces(corners, hiddenEdges);
}

void DimDrawContext::DrawTriangleFace(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c,
                                      AcGeIntArray hiddenEdges) {
    AcGePoint3dArray corners;
    corners.append(a);
    corners.append(b);
    corners.append(c);
    DrawFaces(corners, hiddenEdges);
}

// The centre is also the middle of the height: a height of 4 puts the corners 2 below and 2 above
// the rectangle. Corner i + 4 lies straight above corner i, and the face table relies on that.
void DimDrawContext::DrawBox(const AcGePoint3d& centre, double length, double width, double height, double angle) {
    AcGePoint3d rectangle[4];
    rectangleCorners(centre, length, width, angle, rectangle);
    AcGePoint3d corner[8];
    for (int i = 0; i < 4; ++i) {
        corner[i] = rectangle[i] - AcGeVector3d(0, 0, height / 2);
        corner[i + 4] = corner[i] + AcGeVector3d(0, 0, height);
    }
    static const int kFaces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                     {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    for (const auto& face : kFaces) DrawQuadFace(corner[face[0]], corner[face[1]], corner[face[2]], corner[face[3]], AcGeIntArray());
}

void DimDrawContext::DrawExtrusion(const AcGePoint3dArray& profile, const AcGePoint3d& base, double height,
                                   const AcGeVector3d& direction, int startCap, int endCap) {
    // The profile's X axis lies in the XY plane across the direction; a direction along
    // Z has none, and nothing is drawn.
    AcGeVector3d xAxis = direction.orthoProject(AcGeVector3d::kZAxis);
    if (xAxis.length() < 1e-10) return;
    // For direction (1, 0, 0) this gives the x axis (0, -1, 0), and the next turn gives the y axis
    // (0, 0, -1). The profile point (1, 2, 0) then lands at base + (0, -1, -2).
    xAxis.rotateBy(-M_PI / 2, AcGeVector3d::kZAxis);
    AcGeVector3d yAxis = xAxis;
    yAxis.rotateBy(M_PI / 2, direction);
    AcGeMatrix3d toExtrusion;
    toExtrusion.setToAlignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                   AcGeVector3d::kZAxis, base, xAxis, yAxis, direction);
    AcGePoint3dArray mapped;
    for (int i = 0; i < profile.length(); ++i) mapped.append(toExtrusion * profile[i]);
    DrawPrism(mapped, height, direction, startCap, endCap);
}

// Draws one side for each profile edge, then the caps whose flag is exactly 1; a triangle with
// both caps makes five faces. The length is a true distance only for a unit direction.
void DimDrawContext::DrawPrism(const AcGePoint3dArray& profile, double length, const AcGeVector3d& direction,
                               int startCap, int endCap) {
    const int n = profile.length();
    AcGePoint3dArray top;
    for (int i = 0; i < n; ++i) top.append(profile[i] + direction * length);
    for (int i = 0; i < n; ++i) {
        // The modulo joins the last corner to the first, so the profile must not repeat its first
        // point at the end, or one side would have no width.
        const int next = (i + 1) % n;
        DrawQuadFace(profile[i], profile[next], top[next], top[i], AcGeIntArray());
    }
    // Caps follow the corner limits of DrawFaces, so on the entity targets a profile of five or
    // more corners gets its sides but no caps.
    if (startCap == 1) DrawFaces(profile, AcGeIntArray());
    if (endCap == 1) DrawFaces(top, AcGeIntArray());
}
