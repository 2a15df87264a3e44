// AcDbMLeader: a multileader with multiline-text contents and one leader line. The line
// runs from its first vertex (the arrowhead's tip) through its other vertices to the
// landing point, and from there a dogleg runs towards the text. The landing belongs to
// the text: moving the text location moves the landing with it; the line's vertices
// stay.
// DXF (MULTILEADER): subclass AcDbMLeader with 270 version, the context block
// 300 "CONTEXT_DATA{" (40 scale, 10 content base point, 41 text height, 140 arrowhead
// size, 145 landing gap, 290 has text, then the text's 304 contents, 11 normal, 340 text
// style, 12 location, 13 direction, 42 rotation, 43 width, 171 alignment...; 110-112
// plane, the leader 302 "LEADER{" with 10 landing point, 11 dogleg direction, 40 dogleg
// length and the line 304 "LEADER_LINE{" with its vertices as 10, closed by 305 "}",
// 303 "}") closed by 301 "}", then 170 leader type, 41 dogleg length, 42 arrowhead size,
// 172 content type (2 text), 343 text style and the attachment groups.
#pragma once

#include <string>
#include <vector>

#include "db/entities/entity_base.h"

class AcDbMText;

class HOST_API AcDbMLeader : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbMLeader);
    AcDbMLeader() = default;

    // A new copy of the text contents (with its location), or null when the multileader
    // has no text; the caller deletes it.
    AcDbMText* mtext() const;
    // Contents, height, width, style, attachment and location from the text given.
    Acad::ErrorStatus setMText(const AcDbMText* text);
    Acad::ErrorStatus getTextLocation(AcGePoint3d& location) const;
    // Moves the text and the landing with it.
    Acad::ErrorStatus setTextLocation(const AcGePoint3d& location);

    // The one leader line: index 0. Adding a second one is refused.
    Acad::ErrorStatus addLeaderLine(const AcGePoint3d& firstVertex, int& leaderLineIndex);
    int numLeaderLines() const { assertReadEnabled(); return m_vertices.empty() ? 0 : 1; }
    Acad::ErrorStatus numVertices(int leaderLineIndex, int& count) const;
    Acad::ErrorStatus addLastVertex(int leaderLineIndex, const AcGePoint3d& point);
    Acad::ErrorStatus getVertex(int leaderLineIndex, int index, AcGePoint3d& point) const;
    Acad::ErrorStatus setVertex(int leaderLineIndex, int index, const AcGePoint3d& point);

    // Where the line meets the dogleg.
    AcGePoint3d landingPoint() const;
    Acad::ErrorStatus setLandingPoint(const AcGePoint3d& point);
    double doglegLength() const { assertReadEnabled(); return m_doglegLength; }
    Acad::ErrorStatus setDoglegLength(double length);
    double arrowSize() const { assertReadEnabled(); return m_arrowSize; }
    Acad::ErrorStatus setArrowSize(double size);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    // The pieces it draws and explodes into: the line's segments, the dogleg, the
    // arrowhead and the text.
    void pieces(AcDbVoidPtrArray& out) const;
    AcDbMText* makeText() const;
    // +1 when the text lies right of the landing, -1 left of it.
    double doglegSide() const;
    AcDbObjectId textStyleOrCurrent() const;

    bool m_hasText = false;
    std::wstring m_contents;
    double m_textHeight = 2.5;
    double m_textWidth = 0.0;
    Adesk::Int16 m_attachment = 1;  // AcDbMText::kTopLeft
    AcDbObjectId m_textStyle;
    AcGePoint3d m_textLocation;
    std::vector<AcGePoint3d> m_vertices;  // the leader line, from the arrowhead's tip
    AcGeVector3d m_landingFromText;       // the landing point relative to the text location
    double m_doglegLength = 2.5;
    double m_arrowSize = 2.5;
};
