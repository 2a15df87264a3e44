// AcDbFcf: a feature control frame (geometric tolerance). Its text holds one row per line
// ("^J" or a line break between rows); "%%v" separates the cells of a row (symbol,
// tolerance 1, tolerance 2, datum 1-3); GD&T symbols are written as font codes
// ("{\Fgdt;j}"). The location is the middle of the first row's left edge.
// Layout: text height h = DIMTXT × DIMSCALE of the style; a row is 2h high; a cell is as
// wide as its text plus h (a GD&T symbol counts as one character of width h); empty
// cells take no room.
// DXF (TOLERANCE): subclass AcDbFcf with 3 dimension style, 10 location, 1 text, 210
// normal, 11 direction of the frame's X axis.
#pragma once

#include <string>
#include <vector>

#include "db/dims/dim_variables.h"
#include "db/entities/dxf_group_table.h"
#include "db/entities/entity_base.h"

class HOST_API AcDbFcf : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbFcf);
    AcDbFcf() = default;
    AcDbFcf(const ACHAR* text, const AcGePoint3d& location, const AcGeVector3d& normal = AcGeVector3d::kZAxis,
            const AcGeVector3d& direction = AcGeVector3d::kXAxis);

    AcGePoint3d location() const { assertReadEnabled(); return m_location; }
    void setLocation(const AcGePoint3d& location);
    // The text (free with acutDelString).
    ACHAR* text() const;
    const std::wstring& textString() const { assertReadEnabled(); return m_text; }
    void setText(const ACHAR* text);
    AcGeVector3d normal() const { assertReadEnabled(); return m_normal; }
    AcGeVector3d direction() const { assertReadEnabled(); return m_direction; }
    void setOrientation(const AcGeVector3d& normal, const AcGeVector3d& direction);
    AcDbObjectId dimensionStyle() const { assertReadEnabled(); return m_dimStyle; }
    void setDimensionStyle(const AcDbObjectId& styleId);
    DimVars dimVars() const;

    // The rows of the text, each split into its cells.
    static std::vector<std::vector<std::wstring>> cells(const std::wstring& text);
    // The width of a cell's text with its GD&T codes counted as one wide character.
    static double cellTextWidth(const std::wstring& cell, double height);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    static const dxftable::Layout<AcDbFcf>& dxfLayout();

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    AcDbObjectId m_dimStyle;
    AcGePoint3d m_location;
    std::wstring m_text;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    AcGeVector3d m_direction = AcGeVector3d::kXAxis;
};
