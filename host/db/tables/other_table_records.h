// Dimension style, UCS, view, viewport and registered-application table records.
#pragma once

#include <map>

#include "db/tables/symbol_table.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

// Dimension style: the dimension variables by their DXF group (reals and integers) and
// the text style. Variables not set have the drawing defaults of a metric drawing.
class HOST_API AcDbDimStyleTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbDimStyleTableRecord);
    AcDbDimStyleTableRecord();

    double dimscale() const { return real(40); }
    Acad::ErrorStatus setDimscale(double v) { return setReal(40, v); }
    double dimasz() const { return real(41); }
    Acad::ErrorStatus setDimasz(double v) { return setReal(41, v); }
    double dimexo() const { return real(42); }
    Acad::ErrorStatus setDimexo(double v) { return setReal(42, v); }
    double dimexe() const { return real(44); }
    Acad::ErrorStatus setDimexe(double v) { return setReal(44, v); }
    double dimtxt() const { return real(140); }
    Acad::ErrorStatus setDimtxt(double v) { return setReal(140, v); }
    double dimgap() const { return real(147); }
    Acad::ErrorStatus setDimgap(double v) { return setReal(147, v); }
    int dimtad() const { return integer(77); }
    Acad::ErrorStatus setDimtad(int v) { return setInteger(77, v); }
    int dimzin() const { return integer(78); }
    Acad::ErrorStatus setDimzin(int v) { return setInteger(78, v); }
    int dimclrd() const { return integer(176); }
    Acad::ErrorStatus setDimclrd(int v) { return setInteger(176, v); }
    int dimclre() const { return integer(177); }
    Acad::ErrorStatus setDimclre(int v) { return setInteger(177, v); }
    int dimclrt() const { return integer(178); }
    Acad::ErrorStatus setDimclrt(int v) { return setInteger(178, v); }
    int dimdec() const { return integer(271); }
    Acad::ErrorStatus setDimdec(int v) { return setInteger(271, v); }
    AcDbObjectId dimtxsty() const { return m_textStyle; }
    Acad::ErrorStatus setDimtxsty(AcDbObjectId id);

    double real(int code) const;
    Acad::ErrorStatus setReal(int code, double value);
    int integer(int code) const;
    Acad::ErrorStatus setInteger(int code, int value);
    // Whether the record holds a value of its own for the group (else the default applies).
    bool hasReal(int code) const { return m_reals.count(code) != 0; }
    bool hasInteger(int code) const { return m_ints.count(code) != 0; }
    // Text variables by group: 3 DIMPOST, 4 DIMAPOST, 341-344 the arrow block names
    // (DIMLDRBLK, DIMBLK, DIMBLK1, DIMBLK2; written to DXF files as block handles).
    std::wstring text(int code) const;
    Acad::ErrorStatus setText(int code, const std::wstring& value);
    bool hasText(int code) const { return m_texts.count(code) != 0; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    std::map<int, double> m_reals;
    std::map<int, int> m_ints;
    std::map<int, std::wstring> m_texts;
    AcDbObjectId m_textStyle;
};

class HOST_API AcDbUCSTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbUCSTableRecord);
    AcDbUCSTableRecord();
    AcGePoint3d origin() const { return m_origin; }
    void setOrigin(const AcGePoint3d& p);
    AcGeVector3d xAxis() const { return m_xAxis; }
    void setXAxis(const AcGeVector3d& v);
    AcGeVector3d yAxis() const { return m_yAxis; }
    void setYAxis(const AcGeVector3d& v);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    AcGePoint3d m_origin;
    AcGeVector3d m_xAxis{1, 0, 0};
    AcGeVector3d m_yAxis{0, 1, 0};
};

// Views and viewports share the view geometry.
class HOST_API AcDbAbstractViewTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbAbstractViewTableRecord);
    AcGePoint2d centerPoint() const { return m_center; }
    void setCenterPoint(const AcGePoint2d& p);
    double height() const { return m_height; }
    void setHeight(double h);
    double width() const { return m_width; }
    void setWidth(double w);
    AcGePoint3d target() const { return m_target; }
    void setTarget(const AcGePoint3d& p);
    AcGeVector3d viewDirection() const { return m_direction; }
    void setViewDirection(const AcGeVector3d& v);
    double viewTwist() const { return m_twist; }
    void setViewTwist(double angle);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // Reads the view groups of a VIEW (viewport false) or VPORT record.
    void readViewGroups(AcDbDxfFiler* filer, bool viewport);

    AcGePoint2d m_center;
    double m_height = 297.0;
    double m_width = 420.0;
    AcGePoint3d m_target;
    AcGeVector3d m_direction{0, 0, 1};
    double m_twist = 0.0;
};

class HOST_API AcDbViewTableRecord : public AcDbAbstractViewTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbViewTableRecord);
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
};

class HOST_API AcDbViewportTableRecord : public AcDbAbstractViewTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbViewportTableRecord);
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
};

class HOST_API AcDbRegAppTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbRegAppTableRecord);
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
};
