// Layer table records: on/off (a negative colour in group 62), frozen (70 bit 1),
// frozen in new viewports (70 bit 2), locked (70 bit 4), colour, linetype, lineweight,
// plotting.
#pragma once

#include "db/cm_color.h"
#include "db/tables/symbol_table.h"

class HOST_API AcDbLayerTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbLayerTableRecord);
    AcDbLayerTableRecord();

    bool isFrozen() const { return m_frozen; }
    Acad::ErrorStatus setIsFrozen(bool frozen);
    bool isOff() const { return m_off; }
    void setIsOff(bool off);
    bool isLocked() const { return m_locked; }
    void setIsLocked(bool locked);
    bool VPDFLT() const { return m_frozenInNewViewports; }
    void setVPDFLT(bool frozen);
    bool isHidden() const { return false; }
    bool isPlottable() const { return m_plottable; }
    Acad::ErrorStatus setIsPlottable(bool plottable);
    AcCmColor color() const { return m_color; }
    void setColor(const AcCmColor& color);
    Adesk::Int16 colorIndex() const { return static_cast<Adesk::Int16>(m_color.colorIndex()); }
    void setColorIndex(Adesk::Int16 index);
    AcDbObjectId linetypeObjectId() const { return m_linetype; }
    Acad::ErrorStatus setLinetypeObjectId(AcDbObjectId id);
    AcDb::LineWeight lineWeight() const { return m_lineWeight; }
    Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight);
    const ACHAR* description() const { return m_description.c_str(); }
    Acad::ErrorStatus setDescription(const ACHAR* text);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    Adesk::Int16 dxfFlags() const override;
    void setDxfFlags(Adesk::Int16 flags) override;

private:
    bool m_frozen = false;
    bool m_off = false;
    bool m_locked = false;
    bool m_frozenInNewViewports = false;
    bool m_plottable = true;
    AcCmColor m_color;
    AcDbObjectId m_linetype;
    AcDb::LineWeight m_lineWeight = AcDb::kLnWtByLwDefault;
    std::wstring m_description;
};
