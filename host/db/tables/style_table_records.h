// Linetype and text style table records.
#pragma once

#include <vector>

#include "db/tables/symbol_table.h"

class HOST_API AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbLinetypeTableRecord);
    AcDbLinetypeTableRecord();

    // The description (DXF group 3).
    Acad::ErrorStatus comments(const ACHAR*& text) const { text = m_comments.c_str(); return Acad::eOk; }
    Acad::ErrorStatus comments(ACHAR*& text) const { text = acdbNewText(m_comments.c_str()); return Acad::eOk; }
    Acad::ErrorStatus setComments(const ACHAR* text);
    Acad::ErrorStatus asciiDescription(ACHAR*& text) const { return comments(text); }
    Acad::ErrorStatus setAsciiDescription(const ACHAR* text) { return setComments(text); }
    double patternLength() const { return m_patternLength; }
    void setPatternLength(double length);
    int numDashes() const { return static_cast<int>(m_dashes.size()); }
    void setNumDashes(int count);
    double dashLengthAt(int index) const;
    void setDashLengthAt(int index, double length);
    bool isScaledToFit() const { return false; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    std::wstring m_comments;
    double m_patternLength = 0.0;
    std::vector<double> m_dashes;
};

class HOST_API AcDbTextStyleTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbTextStyleTableRecord);
    AcDbTextStyleTableRecord();

    double textSize() const { return m_textSize; }
    Acad::ErrorStatus setTextSize(double size);
    double xScale() const { return m_xScale; }
    Acad::ErrorStatus setXScale(double scale);
    double obliquingAngle() const { return m_obliquingAngle; }
    Acad::ErrorStatus setObliquingAngle(double angle);
    double priorSize() const { return m_priorSize; }
    Acad::ErrorStatus setPriorSize(double size);
    Adesk::UInt8 flagBits() const { return m_generation; }
    void setFlagBits(Adesk::UInt8 bits);
    bool isShapeFile() const { return m_shapeFile; }
    void setIsShapeFile(bool shape);
    bool isVertical() const { return m_vertical; }
    void setIsVertical(bool vertical);
    Acad::ErrorStatus fileName(const ACHAR*& name) const { name = m_fileName.c_str(); return Acad::eOk; }
    Acad::ErrorStatus fileName(ACHAR*& name) const { name = acdbNewText(m_fileName.c_str()); return Acad::eOk; }
    Acad::ErrorStatus setFileName(const ACHAR* name);
    Acad::ErrorStatus bigFontFileName(const ACHAR*& name) const { name = m_bigFont.c_str(); return Acad::eOk; }
    Acad::ErrorStatus bigFontFileName(ACHAR*& name) const { name = acdbNewText(m_bigFont.c_str()); return Acad::eOk; }
    Acad::ErrorStatus setBigFontFileName(const ACHAR* name);
    // The TrueType font, kept as the platform keeps it: extended data of the application
    // "ACAD" holding the typeface (1000) and one flags group (1071: pitch and family in the
    // low byte, character set in the next, 0x1000000 italic, 0x2000000 bold), so that it
    // travels with the record through drawing and DXF files. font() gives a new typeface
    // text (free with acutDelString) and eKeyNotFound when the style names no typeface.
    Acad::ErrorStatus font(ACHAR*& typeface, bool& bold, bool& italic, int& charset, int& pitchAndFamily) const;
    Acad::ErrorStatus setFont(const ACHAR* typeface, bool bold, bool italic, int charset, int pitchAndFamily);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    Adesk::Int16 dxfFlags() const override;
    void setDxfFlags(Adesk::Int16 flags) override;

private:
    double m_textSize = 0.0;
    double m_xScale = 1.0;
    double m_obliquingAngle = 0.0;
    double m_priorSize = 2.5;
    Adesk::UInt8 m_generation = 0;
    bool m_shapeFile = false;
    bool m_vertical = false;
    std::wstring m_fileName = L"txt";
    std::wstring m_bigFont;
};
