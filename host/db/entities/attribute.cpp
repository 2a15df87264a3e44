// AcDbAttribute: tag, flags, setting from a definition, drawing and filing.
#include "db/entities/attribute.h"

#include "db/entities/attribute_definition.h"

using namespace dxftable;

// Adds a tag, flag bits and a field length to the inherited text. An attribute is either built
// directly or filled by setAttributeFromBlock, which copies a definition and then moves the copy
// by the block reference's transform. The bits in m_flags are shared by the accessors, by drawing,
// which tests the invisible bit, and by filing, which writes them as group 70.
ACRX_DXF_DEFINE_MEMBERS(AcDbAttribute, AcDbText, AcDb::kDHL_CURRENT, 0, 0, ATTRIB, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbAttribute)

const Layout<AcDbAttribute>& AcDbAttribute::dxfLayout() {
    // The vertical mode is a text member but is filed here as 74, because 73 is the field length
    // in this subclass.
    static const Layout<AcDbAttribute> layout = {
        {L"AcDbText", textGroups<AcDbAttribute>()},
        {L"AcDbAttribute",
         {{2, &AcDbAttribute::m_tag},
          {70, &AcDbAttribute::m_flags},
          {73, &AcDbAttribute::m_fieldLength},
          {74, &AcDbAttribute::m_vertical}}},
    };
    return layout;
}

// A null tag becomes an empty string, while setTag refuses both null and empty.
AcDbAttribute::AcDbAttribute(const AcGePoint3d& position, const ACHAR* text, const ACHAR* tag, AcDbObjectId style)
    : AcDbText(position, text, style), m_tag(tag ? tag : L"") {}

ACHAR* AcDbAttribute::tag() const { assertReadEnabled(); return acdbNewText(m_tag.c_str()); }

Acad::ErrorStatus AcDbAttribute::setTag(const ACHAR* tag) {
    if (!tag || !*tag) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_tag = tag;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAttribute::setFieldLength(Adesk::UInt16 length) {
    assertWriteEnabled();
    // Stored signed and cast back by the getter, so 65535 is held as -1 and still reads as 65535.
    m_fieldLength = static_cast<Adesk::Int16>(length);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAttribute::setFlag(int bit, bool on) {
    assertWriteEnabled();
    // Touches only the given bit: clearing 4 in flags 5 leaves 1.
    m_flags = static_cast<Adesk::Int16>(on ? (m_flags | bit) : (m_flags & ~bit));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAttribute::setAttributeFromBlock(const AcDbAttributeDefinition* definition,
                                                       const AcGeMatrix3d& blockTransform) {
    if (!definition) return Acad::eNullObjectPointer;
    assertWriteEnabled();
    setPropertiesFrom(definition);
    m_thickness = definition->thickness();
    // Must precede the two points below, which are converted to entity coordinates with this
    // normal.
    m_normal = definition->normal();
    m_position = entitysupport::toOcs(definition->position(), m_normal);
    m_alignment = entitysupport::toOcs(definition->alignmentPoint(), m_normal);
    m_height = definition->height();
    m_text = definition->textStringConst();
    m_rotation = definition->rotation();
    m_widthFactor = definition->widthFactor();
    m_oblique = definition->oblique();
    m_style = definition->textStyle();
    m_generation = static_cast<Adesk::Int16>((definition->isMirroredInX() ? 2 : 0) | (definition->isMirroredInY() ? 4 : 0));
    m_horizontal = static_cast<Adesk::Int16>(definition->horizontalMode());
    m_vertical = static_cast<Adesk::Int16>(definition->verticalMode());
    m_tag = definition->tagConst();
    // Rebuilds the bits from the definition's accessors; invisible and preset together give 1 | 8
    // = 9.
    m_flags = static_cast<Adesk::Int16>((definition->isInvisible() ? 1 : 0) | (definition->isConstant() ? 2 : 0) |
                                        (definition->isVerifiable() ? 4 : 0) | (definition->isPreset() ? 8 : 0));
    m_fieldLength = static_cast<Adesk::Int16>(definition->fieldLength());
    // Comes last, since it works on the geometry just copied. Its status is the result of the
    // whole call.
    return subTransformBy(blockTransform);
}

Adesk::Boolean AcDbAttribute::subWorldDraw(AcGiWorldDraw* mode) {
    if (m_flags & 1) return Adesk::kTrue;  // an invisible attribute draws nothing
    return AcDbText::subWorldDraw(mode);
}

void AcDbAttribute::subList() const {
    AcDbEntity::subList();
    listText();
    entitylist::text(L"Tag: ", m_tag);
}

// The base named here is AcDbEntity and not AcDbText, because the layout already lists the text
// groups itself.
DXFTABLE_DEFINE_DWG_FILING(AcDbAttribute, AcDbEntity)
DXFTABLE_DEFINE_DXF_OUT(AcDbAttribute, AcDbEntity)

Acad::ErrorStatus AcDbAttribute::dxfInFields(AcDbDxfFiler* filer) {
    return dxfInTextLayout(filer, *this, dxfLayout());
}
