// AcDbAttribute: a tagged text owned by a block reference, usually made from an
// attribute definition of the referenced block.
// DXF: subclass AcDbText as TEXT's first subclass, then subclass AcDbAttribute with
// 2 tag, 70 flags (1 invisible, 2 constant, 4 verify, 8 preset), 73 field length,
// 74 vertical mode.
#pragma once

#include "db/entities/text.h"

class AcDbAttributeDefinition;

class HOST_API AcDbAttribute : public AcDbText {
public:
    ACRX_DECLARE_MEMBERS(AcDbAttribute);

    AcDbAttribute() = default;
    AcDbAttribute(const AcGePoint3d& position, const ACHAR* text, const ACHAR* tag,
                  AcDbObjectId style = AcDbObjectId::kNull);

    ACHAR* tag() const;
    const ACHAR* tagConst() const { assertReadEnabled(); return m_tag.c_str(); }
    Acad::ErrorStatus setTag(const ACHAR* tag);
    Adesk::Boolean isInvisible() const { assertReadEnabled(); return (m_flags & 1) != 0; }
    Acad::ErrorStatus setInvisible(Adesk::Boolean value) { return setFlag(1, value); }
    Adesk::Boolean isConstant() const { assertReadEnabled(); return (m_flags & 2) != 0; }
    Adesk::Boolean isVerifiable() const { assertReadEnabled(); return (m_flags & 4) != 0; }
    Adesk::Boolean isPreset() const { assertReadEnabled(); return (m_flags & 8) != 0; }
    Adesk::UInt16 fieldLength() const { assertReadEnabled(); return static_cast<Adesk::UInt16>(m_fieldLength); }
    Acad::ErrorStatus setFieldLength(Adesk::UInt16 length);
    // Copies the definition's text properties, tag, flags and default text, and places
    // the attribute by the block reference's transform.
    Acad::ErrorStatus setAttributeFromBlock(const AcDbAttributeDefinition* definition,
                                            const AcGeMatrix3d& blockTransform);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    static const dxftable::Layout<AcDbAttribute>& dxfLayout();

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    void subList() const override;

private:
    Acad::ErrorStatus setFlag(int bit, bool on);

    std::wstring m_tag;
    Adesk::Int16 m_flags = 0;
    Adesk::Int16 m_fieldLength = 0;
};
