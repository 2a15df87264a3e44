// AcDbMText: multiline text with format codes, placed at its location by its attachment
// point (top-left 1 ... bottom-right 9), wrapped to its reference width (0: no
// wrapping), measured by the host's text-metrics model.
// DXF: subclass AcDbMText with 10 location, 40 text height, 41 reference width, 71
// attachment, 72 drawing direction, the contents as 3 (leading chunks of 250
// characters) and 1 (the last chunk), 7 style, 210 normal, 11 direction, 42 actual
// width, 43 actual height, 50 rotation, 73 line spacing style, 44 line spacing factor.
#pragma once

#include <string>

#include "db/entities/dxf_group_table.h"
#include "db/entities/entity_support.h"
#include "db/entities/mtext_layout.h"

class HOST_API AcDbMText : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbMText);

    enum AttachmentPoint {
        kTopLeft = 1, kTopCenter = 2, kTopRight = 3,
        kMiddleLeft = 4, kMiddleCenter = 5, kMiddleRight = 6,
        kBottomLeft = 7, kBottomCenter = 8, kBottomRight = 9,
    };
    enum FlowDirection { kLtoR = 1, kRtoL = 2, kTtoB = 3, kBtoT = 4, kByStyle = 5 };

    AcDbMText() = default;

    AcGePoint3d location() const { assertReadEnabled(); return m_location; }
    Acad::ErrorStatus setLocation(const AcGePoint3d& point);
    AcGeVector3d normal() const { assertReadEnabled(); return m_normal; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    AcGeVector3d direction() const { assertReadEnabled(); return m_direction; }
    Acad::ErrorStatus setDirection(const AcGeVector3d& direction);
    double rotation() const;
    Acad::ErrorStatus setRotation(double angle);
    double width() const { assertReadEnabled(); return m_width; }
    Acad::ErrorStatus setWidth(double width);
    double textHeight() const { assertReadEnabled(); return m_textHeight; }
    Acad::ErrorStatus setTextHeight(double height);
    AttachmentPoint attachment() const { assertReadEnabled(); return static_cast<AttachmentPoint>(m_attachment); }
    Acad::ErrorStatus setAttachment(AttachmentPoint attachment);
    FlowDirection flowDirection() const { assertReadEnabled(); return static_cast<FlowDirection>(m_flow); }
    Acad::ErrorStatus setFlowDirection(FlowDirection direction);
    AcDbObjectId textStyle() const { assertReadEnabled(); return m_style; }
    Acad::ErrorStatus setTextStyle(AcDbObjectId style);
    double lineSpacingFactor() const { assertReadEnabled(); return m_lineSpacingFactor; }
    Acad::ErrorStatus setLineSpacingFactor(double factor);
    // Contents with format codes (allocating form: free with acutDelString).
    ACHAR* contents() const;
    const std::wstring& contentsString() const { assertReadEnabled(); return m_contents; }
    Acad::ErrorStatus setContents(const ACHAR* text);
    // The contents without format codes (paragraphs separated by "\r\n").
    ACHAR* text() const;
    double actualWidth() const;
    double actualHeight() const;
    // Corners of the text's box: top-left, top-right, bottom-left, bottom-right.
    Acad::ErrorStatus getBoundingPoints(AcGePoint3dArray& points) const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    static const dxftable::Layout<AcDbMText>& dxfLayout();

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    void subList() const override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    mtextlayout::Layout layoutLines() const;
    double widthFactor() const;
    // The top-left corner of the box and the box's unit axes (x along the direction,
    // y up in the text's plane).
    void boxFrame(const mtextlayout::Layout& lines, AcGePoint3d& topLeft, AcGeVector3d& xAxis,
                  AcGeVector3d& yAxis) const;
    // Where each line's baseline starts (lines spaced by their heights, set in the
    // attachment's column), with the box's axes.
    std::vector<AcGePoint3d> lineStarts(const mtextlayout::Layout& lines, AcGeVector3d& xAxis,
                                        AcGeVector3d& yAxis) const;
    void updateActualSize();

    AcGePoint3d m_location;
    double m_textHeight = 2.5;
    double m_width = 0.0;
    Adesk::Int16 m_attachment = kTopLeft;
    Adesk::Int16 m_flow = kLtoR;
    std::wstring m_contents;
    AcDbObjectId m_style;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    AcGeVector3d m_direction = AcGeVector3d::kXAxis;
    double m_actualWidth = 0.0;
    double m_actualHeight = 0.0;
    Adesk::Int16 m_lineSpacingStyle = 1;
    double m_lineSpacingFactor = 1.0;
};
