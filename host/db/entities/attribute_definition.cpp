// AcDbAttributeDefinition: tag, prompt, flags, drawing (the tag is shown) and filing.
#include "db/entities/attribute_definition.h"

using namespace dxftable;

// Adds a prompt, a tag, flag bits and a field length to the inherited text, which holds the
// default value. Filing follows the layout table, whose first subclass is the shared text groups.
// Drawing differs from an attribute's: it puts the tag in place of the text and does not look at
// the flags.
ACRX_DXF_DEFINE_MEMBERS(AcDbAttributeDefinition, AcDbText, AcDb::kDHL_CURRENT, 0, 0, ATTDEF, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbAttributeDefinition)

const Layout<AcDbAttributeDefinition>& AcDbAttributeDefinition::dxfLayout() {
    // Entries point at members, so a new filed field needs a line here as well as a member.
    static const Layout<AcDbAttributeDefinition> layout = {
        {L"AcDbText", textGroups<AcDbAttributeDefinition>()},
        {L"AcDbAttributeDefinition",
         {{3, &AcDbAttributeDefinition::m_prompt},
          {2, &AcDbAttributeDefinition::m_tag},
          {70, &AcDbAttributeDefinition::m_flags},
          {73, &AcDbAttributeDefinition::m_fieldLength},
          {74, &AcDbAttributeDefinition::m_vertical}}},
    };
    return layout;
}

// Null prompt and tag are accepted and stored as empty strings.
AcDbAttributeDefinition::AcDbAttributeDefinition(const AcGePoint3d& position, const ACHAR* text, const ACHAR* tag,
                                                 const ACHAR* prompt, AcDbObjectId style)
    : AcDbText(position, text, style), m_prompt(prompt ? prompt : L""), m_tag(tag ? tag : L"") {}

ACHAR* AcDbAttributeDefinition::prompt() const { assertReadEnabled(); return acdbNewText(m_prompt.c_str()); }
ACHAR* AcDbAttributeDefinition::tag() const { assertReadEnabled(); return acdbNewText(m_tag.c_str()); }

Acad::ErrorStatus AcDbAttributeDefinition::setPrompt(const ACHAR* prompt) {
    assertWriteEnabled();
    // Null clears the prompt, unlike the tag, which cannot be set to null or empty.
    m_prompt = prompt ? prompt : L"";
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAttributeDefinition::setTag(const ACHAR* tag) {
    if (!tag || !*tag) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_tag = tag;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAttributeDefinition::setFieldLength(Adesk::UInt16 length) {
    assertWriteEnabled();
    // Lengths above 32767 turn negative in storage and are restored by the getter: 40000 is held
    // as -25536.
    m_fieldLength = static_cast<Adesk::Int16>(length);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbAttributeDefinition::setFlag(int bit, bool on) {
    assertWriteEnabled();
    // Setting bit 8 in flags 1 gives 9; the other bits keep their state.
    m_flags = static_cast<Adesk::Int16>(on ? (m_flags | bit) : (m_flags & ~bit));
    return Acad::eOk;
}

Adesk::Boolean AcDbAttributeDefinition::subWorldDraw(AcGiWorldDraw* mode) {
    // A definition shows its tag where the attribute's text will be.
    const AcGeVector3d direction = entitysupport::ocsDirection(m_rotation, m_normal);
    // Position goes to world coordinates while height, width factor and oblique angle pass as
    // stored. The invisible bit is not tested, so the tag of an invisible definition is drawn too.
    mode->geometry().text(entitysupport::toWorld(m_position, m_normal), m_normal, direction, m_height, m_widthFactor,
                          m_oblique, m_tag.c_str());
    return Adesk::kTrue;
}

void AcDbAttributeDefinition::subList() const {
    // Calls the entity's listing directly and then listText, so the tag and prompt follow the
    // text's own lines.
    AcDbEntity::subList();
    listText();
    entitylist::text(L"Tag: ", m_tag);
    entitylist::text(L"Prompt: ", m_prompt);
}

// AcDbEntity is the base for filing because the text groups are already part of this class's
// layout.
DXFTABLE_DEFINE_DWG_FILING(AcDbAttributeDefinition, AcDbEntity)
DXFTABLE_DEFINE_DXF_OUT(AcDbAttributeDefinition, AcDbEntity)

Acad::ErrorStatus AcDbAttributeDefinition::dxfInFields(AcDbDxfFiler* filer) {
    return dxfInTextLayout(filer, *this, dxfLayout());
}
