// AcDbAttributeDefinition: the template of an attribute inside a block definition: tag,
// prompt, default text and flags (1 invisible, 2 constant, 4 verify, 8 preset).
// DXF: subclass AcDbText as TEXT's first subclass, then subclass AcDbAttributeDefinition
// with 3 prompt, 2 tag, 70 flags, 73 field length, 74 vertical mode.
#pragma once

#include "db/entities/text.h"

// Declares the text entity that setAttributeFromBlock reads to fill an attribute. The inherited
// text part holds the default value and its placement, and this class adds what identifies and
// controls the attribute. The four yes/no properties share one integer, read by masks and changed
// through setFlag, so the mask values here must match those used when an attribute is filled.
class HOST_API AcDbAttributeDefinition : public AcDbText {
public:
    ACRX_DECLARE_MEMBERS(AcDbAttributeDefinition);

    AcDbAttributeDefinition() = default;
    AcDbAttributeDefinition(const AcGePoint3d& position, const ACHAR* text, const ACHAR* tag, const ACHAR* prompt,
                            AcDbObjectId style = AcDbObjectId::kNull);

    // Allocating forms: free with acutDelString.
    ACHAR* prompt() const;
    // Points into the member string without allocating, so it is good only until the prompt is
    // changed or the object is gone.
    const ACHAR* promptConst() const { assertReadEnabled(); return m_prompt.c_str(); }
    Acad::ErrorStatus setPrompt(const ACHAR* prompt);
    ACHAR* tag() const;
    const ACHAR* tagConst() const { assertReadEnabled(); return m_tag.c_str(); }
    Acad::ErrorStatus setTag(const ACHAR* tag);
    Adesk::Boolean isInvisible() const { assertReadEnabled(); return (m_flags & 1) != 0; }
    // This and the other three flag setters each pass a single bit, so changing one property
    // leaves the others alone.
    Acad::ErrorStatus setInvisible(Adesk::Boolean value) { return setFlag(1, value); }
    Adesk::Boolean isConstant() const { assertReadEnabled(); return (m_flags & 2) != 0; }
    Acad::ErrorStatus setConstant(Adesk::Boolean value) { return setFlag(2, value); }
    Adesk::Boolean isVerifiable() const { assertReadEnabled(); return (m_flags & 4) != 0; }
    Acad::ErrorStatus setVerifiable(Adesk::Boolean value) { return setFlag(4, value); }
    Adesk::Boolean isPreset() const { assertReadEnabled(); return (m_flags & 8) != 0; }
    Acad::ErrorStatus setPreset(Adesk::Boolean value) { return setFlag(8, value); }
    // Undoes the signed storage of m_fieldLength, so the full unsigned range reads back as set.
    Adesk::UInt16 fieldLength() const { assertReadEnabled(); return static_cast<Adesk::UInt16>(m_fieldLength); }
    Acad::ErrorStatus setFieldLength(Adesk::UInt16 length);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    static const dxftable::Layout<AcDbAttributeDefinition>& dxfLayout();

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    void subList() const override;

private:
    Acad::ErrorStatus setFlag(int bit, bool on);

    std::wstring m_prompt;
    std::wstring m_tag;
    // A sum of the four bits: 6 means constant and verifiable. It is signed 16-bit, as is the
    // field length below.
    Adesk::Int16 m_flags = 0;
    Adesk::Int16 m_fieldLength = 0;
};
