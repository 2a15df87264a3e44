// DimDrawContext: the one drawing surface of the annotation kinds. A kind draws its
// symbol only through these primitives; the context's mode sends them to the host's
// display (world or viewport draw, also proxy graphics), to new entities collected in
// `entities`, to a GDI preview on `previewDc`, or into an anonymous block opened by
// BeginBlock. A context lives on the stack of one draw callback: the callback sets its
// mode, targets and traits, the kind draws, the callback collects what was made.
//
// Targets and traits are in dim_draw_context.cpp, straight primitives in
// dim_draw_context_lines.cpp, faces in dim_draw_context_faces.cpp, circles, arcs and
// ellipses in dim_draw_context_curves.cpp, texts in dim_draw_context_text.cpp.
#pragma once

#include <vector>

#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "ge/ge_arrays.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "gi/gi_types.h"
#include "gi/text_style.h"
#include "mfc/cstring.h"
#include "mfc/win_geometry.h"

class AcDbBlockTable;
class AcDbBlockTableRecord;
class AcDbDatabase;
class AcDbEntity;
class AcDbPolyline;
class AcGiGeometry;
class AcGiSubEntityTraits;
class AcGiViewportDraw;
class AcGiWorldDraw;
class CDC;

// The target of every primitive.
enum DimDrawMode : Adesk::Int32 {
    kDrawDisplay = 0,   // worldDraw when set, else viewportDraw
    kDrawEntities = 1,  // new entities in no database, collected in `entities`
    kDrawPreview = 2,   // GDI drawing on previewDc
    kDrawBlock = 3,     // new entities appended to the block opened by BeginBlock
};

class DimDrawContext {
public:
    // Traits of everything drawn next.
    Adesk::Int16 colorIndex = 0;  // 0 by block, 1-255, 256 by layer
    double linetypeScale = 1.0;
    double lineWidth = 0.0;       // constant width of lines, polylines, arcs and circles; 0 or less thin
    Adesk::Int32 lineWeight = -1; // AcDb::LineWeight, display target only; -1 by layer
    double textHeight = 0.0;      // the caller sets it before any text
    CString layerName;
    CString textStyleName;
    CString linetypeName;
    AcDbObjectId linetypeId;      // null leaves the target's linetype
    AcDbObjectId layerId;         // null leaves new entities' layer; colour 256 in the preview
    AcDbObjectId textStyleId;
    AcGeVector3d normal = AcGeVector3d::kZAxis;  // of circles and arcs

    // Targets.
    AcGiWorldDraw* worldDraw = nullptr;
    AcGiViewportDraw* viewportDraw = nullptr;  // used only while worldDraw is null
    AcDbVoidPtrArray entities;                 // kDrawEntities; the drawer takes them
    CDC* previewDc = nullptr;
    RECT previewRect{};                        // its bottom flips Y; the whole clips texts
    AcGeMatrix3d previewMatrix;                // drawing to pixels
    AcGeVector3d previewOffset;                // added to every point before previewMatrix
    Adesk::Int32 mode = kDrawDisplay;          // every caller sets it

    // The block target.
    AcDbDatabase* database = nullptr;          // where BeginBlock makes its block: the working database
    AcDbBlockTable* blockTable = nullptr;      // open for write from BeginBlock to EndBlock
    AcDbObjectId blockId;
    AcDbBlockTableRecord* blockRecord = nullptr;
    AcDbObjectIdArray appendedIds;             // kDrawBlock entities sent to the current space

    // Display traits saved by PushTraits.
    Adesk::UInt16 savedColor = 0;
    AcDbObjectId savedLayerId;
    AcDbObjectId savedLinetypeId;
    double savedLinetypeScale = 1.0;
    Adesk::Int32 savedLineWeight = -1;

    DimDrawContext();
    // Closes a block still open (the one this context began), then frees its arrays; the
    // entities listed in `entities` are not deleted.
    ~DimDrawContext();
    // Copies every setting and target; an open block is shared, not reopened, and only
    // the context that began it closes it on destruction. appendedIds, the saved display
    // traits and the text style read start empty.
    DimDrawContext(const DimDrawContext& other);
    DimDrawContext& operator=(const DimDrawContext&) = delete;

    // Layer and linetype by name: found, the name and its id; not found, "0" (layer) or
    // "Continuous" (linetype) and its id. The status of the first lookup (0 found).
    int SetLayerName(CString name);
    int SetLinetypeName(CString name);

    // Display traits around one primitive (kDrawDisplay only).
    void PushTraits();
    void PopTraits();
    // Colour, layer, linetype and linetype scale onto a new entity.
    void ApplyTraits(AcDbEntity* entity);

    // Opens a new block ("" or "*" an anonymous "*U" block) in `database`, closing one
    // still open first; the host's status, 0 when the block is open.
    int BeginBlock(AcDbObjectId& newBlockId, CString name, const AcGePoint3d& origin);
    void EndBlock();

    // Preview colours: the colour drawn next, and the colour of an index.
    COLORREF CurrentRgb();
    COLORREF ColorToRgb(Adesk::Int16 index);

    // Straight primitives.
    void DrawLine(const AcGePoint3d& start, const AcGePoint3d& end);
    void DrawSolidTriangle(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);
    void DrawSolidQuad(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, const AcGePoint3d& p4);
    void DrawFilledPolygon(AcGePoint3dArray points, int hatch);
    void DrawPolyline(AcGePoint3dArray points, int closed);
    void DrawPolylineBulges(AcGePoint3dArray points, AcGeDoubleArray bulges, int closed);
    void DrawPolylineEntity(const AcDbPolyline* polyline);
    void DrawRectangle(const AcGePoint3d& centre, double length, double width, double angle, int fill);
    void DrawPreviewMarker(const AcGePoint3d& point);
    void DrawPreviewMarkers(const AcGePoint3dArray& points);

    // Faces and the solids built of them.
    void DrawFaces(const AcGePoint3dArray& corners, AcGeIntArray hiddenEdges);
    void DrawQuadFace(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, const AcGePoint3d& d,
                      AcGeIntArray hiddenEdges);
    void DrawTriangleFace(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c,
                          AcGeIntArray hiddenEdges);
    void DrawBox(const AcGePoint3d& centre, double length, double width, double height, double angle);
    void DrawExtrusion(const AcGePoint3dArray& profile, const AcGePoint3d& base, double height,
                       const AcGeVector3d& direction, int startCap, int endCap);
    void DrawPrism(const AcGePoint3dArray& profile, double length, const AcGeVector3d& direction, int startCap,
                   int endCap);

    // Circles, arcs and ellipses. Angles in radians; an arc runs counter-clockwise.
    void DrawCircle(const AcGePoint3d& centre, double radius, int fill);
    void DrawArc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle,
                 AcGiArcType arcType = kAcGiArcSimple);
    void DrawArc3P(const AcGePoint3d& start, const AcGePoint3d& middle, const AcGePoint3d& end,
                   AcGiArcType arcType = kAcGiArcSimple);
    // The eight points of the four-arc ellipse, counter-clockwise from just after the
    // positive end of the major axis: points[0] a junction, [1] an end of the minor axis,
    // ... [7] the positive end of the major axis. Draws nothing.
    static void GetEllipseArcPoints(const AcGePoint3d& centre, double halfWidth, double halfHeight, double angle,
                                    AcGePoint3d (&points)[8]);
    void DrawEllipse(const AcGePoint3d& centre, double halfWidth, double halfHeight, double angle);

    // Texts: alignment code 0-8 (which point of the text's box lies on the position),
    // wanted width 0 for the natural width, background colour index 0-256 or above 256
    // for none. Returns the width drawn (the wanted width, or the natural width with the
    // style's width factor; 0 for a text that measures nothing stretched to a width).
    double DrawText(int alignment, const AcGePoint3d& position, const AcGeVector3d& direction, const wchar_t* text,
                  double wantedWidth, Adesk::UInt16 background);
    // Measures the text as DrawText places it: its width and height, and the offset from
    // the position of the box's corner to where the text starts, turned to the reading
    // direction.
    void MakeText(int alignment, const AcGeVector3d& direction, const wchar_t* text, AcDbObjectId styleId,
                  double height, double& width, double& measuredHeight, AcGeVector3d& offset);

private:
    // The display target's traits and geometry, null when neither draw is set.
    AcGiSubEntityTraits* displayTraits() const;
    AcGiGeometry* displayGeometry() const;
    // Display target while proxy graphics are saved: lines and polylines are thin.
    bool savingProxyGraphics() const;
    // A new entity on kDrawEntities or kDrawBlock: traits, then collected or appended.
    void addNewEntity(AcDbEntity* entity);
    // One face of the corners on the display, its edges and face in the current colour,
    // each edge shown or not by the visibility.
    void displayFace(const AcGePoint3dArray& corners, const std::vector<Adesk::UInt8>& edgeVisibility);
    // Preview pixel of a drawing point, and the pen width of a line width in pixels.
    POINT previewPixel(const AcGePoint3d& point) const;
    int previewPenWidth(double width) const;
    // A preview line between two pixels with a pen of that width in the current colour.
    void previewSegment(const POINT& from, const POINT& to, int penWidth);
    void fillPreviewRegion(const POINT* pixels, int count, COLORREF colour, bool hatched);
    void drawPreviewArc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle);
    // An arc about its centre on the current target, thin arcs on the given normal.
    void drawArcByAngles(const AcGePoint3d& centre, double radius, double startAngle, double endAngle,
                         AcGiArcType arcType, const AcGeVector3d& arcNormal);
    // A polyline of two vertices (their x and y) of constant width: an open segment, or
    // closed (a circle when both bulges are 1).
    static AcDbPolyline* newTwoVertexPolyline(const AcGePoint3d& first, double firstBulge, const AcGePoint3d& second,
                                              double secondBulge, double width, bool closed);
    // Corners of a rectangle about its centre, its length along the angle.
    static void rectangleCorners(const AcGePoint3d& centre, double length, double width, double angle,
                                 AcGePoint3d (&corners)[4]);

    // The text style of the texts drawn (read once per style id for all the texts of one
    // draw): its description and its width factor, 1 when the record cannot be read.
    AcGiTextStyle& textStyleOf(AcDbObjectId styleId, double& widthFactor);

    bool ownsOpenBlock_ = false;
    bool textStyleRead_ = false;
    AcDbObjectId readTextStyleId_;
    AcGiTextStyle readTextStyle_;
    double readTextStyleWidthFactor_ = 1.0;
};
