// The first- and second-format weld entities: display, explode, grips, transforms and
// the record.
#include "annocore/legacy/legacy_weld_entity.h"

#include <vector>

#include "annocore/legacy/working_drawing_lookups.h"
#include "db/filers/dwg_filer.h"
#include "draftlib/text_width.h"

namespace {

// Connects the weld data to the host: display, explode, grips, transforms and filing check access
// and then hand the data to the plain functions of legacy_weld_data. A display parses the strings
// and lays the row out before it builds the two pictures, writing the results into the entity,
// while an explode does the same on a copy. A symbol read from DXF is drawn from its stored
// graphics instead. Writing and reading the record must keep the same field order, and the derived
// format decides which colour block is written.
constexpr Adesk::Int32 kColourBlockWord = 2003;

// Display and explode both hand this to the layout, so that they measure texts alike.
double MeasureInStandard(const std::wstring& text, double height) {
    return GetTextExtents(text.c_str(), nullptr, height);
}

}  // namespace

// Only the arrow tip is placed here; joint and bend keep their defaults until SetJointPoint
// derives them. Null strings count as empty. m_bWidthsValid stays 0, so the first layout measures
// the texts and replaces the note.
LegacyWeldEntity::LegacyWeldEntity(const ACHAR* texts, const ACHAR* marks, const AcGePoint3d& arrow,
                                   double symbolHeight, double textHeight, int arrowFill, int lineColor,
                                   int textColor, int leaderColor, const AcGeVector3d& normal) {
    m_ptArrow = arrow;
    m_nDirection = 1;
    m_vNormal = normal;
    m_dSymbolHeight = symbolHeight;
    m_dTextHeight = textHeight;
    m_nLineColor = lineColor;
    m_nTextColor = textColor;
    m_nLeaderColor = leaderColor;
    m_nArrowFill = arrowFill;
    m_sTexts = texts ? texts : L"";
    m_sMarks = marks ? marks : L"";
    ParseStrings();
    m_sWidths = kWeldUnmeasuredWidthsNote;
}

void LegacyWeldEntity::ParseStrings() { ParseWeldStrings(*this); }

double LegacyWeldEntity::GetWidthFactor() const { return StandardStyleWidthFactor(); }

void LegacyWeldEntity::CalcLayout() { LayOutWeldRow(*this, MeasureInStandard); }

void LegacyWeldEntity::SetDrawValues(int lineColor, int textColor, int leaderColor, int arrowFill,
                                     double symbolHeight, double textHeight) {
    assertWriteEnabled();
    m_nLineColor = lineColor;
    m_nTextColor = textColor;
    m_nArrowFill = arrowFill;
    m_dSymbolHeight = symbolHeight;
    m_dTextHeight = textHeight;
    // The derived format may store another colour than the one given; the constructor, by
    // contrast, stores its leader colour as it comes.
    m_nLeaderColor = leaderColorToSet(leaderColor);
}

Acad::ErrorStatus LegacyWeldEntity::SetJointPoint(const AcGePoint3d& joint) {
    assertWriteEnabled();
    SetWeldJoint(*this, joint);
    return Acad::eOk;
}

AcGePoint3d LegacyWeldEntity::GetJointPoint() const {
    assertReadEnabled();
    return m_ptJoint;
}

Acad::ErrorStatus LegacyWeldEntity::getOsnapPoints(AcDb::OsnapMode osnapMode, int, const AcGePoint3d&,
                                                   const AcGePoint3d&, const AcGeMatrix3d&,
                                                   AcGePoint3dArray& snapPoints, AcDbIntArray&) const {
    assertReadEnabled();
    AppendWeldSnapPoints(osnapMode, m_ptArrow, m_ptJoint, m_ptBend, snapPoints);
    return Acad::eOk;
}

Adesk::Boolean LegacyWeldEntity::subWorldDraw(AcGiWorldDraw* mode) {
    // Such a symbol has its stored graphics to show, so parsing and layout are passed over.
    if (m_dxfGraphics.IsReadFromDxf()) return m_dxfGraphics.Draw(mode);
    // Without a readable style "standard" the texts keep the width factor they have: 0
    // would draw them without width.
    const double factor = GetWidthFactor();
    if (factor >= 0.0) m_dWidthFactor = factor;
    // Parsed on each display because reading a record fills only the strings, not the arrays the
    // layout works on. The layout also sets m_ptDirection, which the grips then show.
    ParseStrings();
    CalcLayout();
    DrawLegacyPicture(WeldLeaderPicture(*this), mode, m_vNormal);
    DrawLegacyPicture(WeldRowPicture(*this, m_dWidthFactor), mode, m_vNormal);
    return Adesk::kTrue;
}

Acad::ErrorStatus LegacyWeldEntity::subExplode(AcDbVoidPtrArray& entities) const {
    assertReadEnabled();
    // A symbol read from DXF reports success and adds no entities.
    if (m_dxfGraphics.IsReadFromDxf()) return Acad::eOk;
    // Parsed and laid out afresh, so that a symbol not displayed since it was read
    // explodes as it would display; the entity itself is left as it is.
    LegacyWeldData prepared = weldData();
    ParseWeldStrings(prepared);
    LayOutWeldRow(prepared, MeasureInStandard);
    ExplodeLegacyPicture(WeldLeaderPicture(prepared), entities);
    ExplodeLegacyPicture(WeldRowPicture(prepared, 1.0), entities);
    return Acad::eOk;
}

Acad::ErrorStatus LegacyWeldEntity::subTransformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    // The stored graphics are transformed along with the weld data, without asking which of the
    // two is displayed.
    m_dxfGraphics.TransformBy(transform);
    TransformWeld(*this, transform);
    return Acad::eOk;
}

Acad::ErrorStatus LegacyWeldEntity::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&,
                                                     AcDbIntArray&) const {
    assertReadEnabled();
    // The position in this list is the index MoveWeldGrips acts on: 0 turns the row, 3 moves the
    // whole symbol. Another order would make a drag act on the wrong point. The record files the
    // points in a different order.
    for (const AcGePoint3d& point : {m_ptDirection, m_ptJoint, m_ptBend, m_ptArrow}) gripPoints.append(point);
    return Acad::eOk;
}

Acad::ErrorStatus LegacyWeldEntity::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    assertWriteEnabled();
    std::vector<int> list;
    for (int i = 0; i < indices.length(); ++i) list.push_back(indices[i]);
    MoveWeldGrips(*this, list.data(), static_cast<int>(list.size()), offset);
    return Acad::eOk;
}

Acad::ErrorStatus LegacyWeldEntity::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeVector3d(m_vNormal);
    for (const AcGePoint3d& point : {m_ptJoint, m_ptBend, m_ptArrow, m_ptDirection}) filer->writePoint3d(point);
    for (const std::wstring* text : {&m_sTexts, &m_sMarks, &m_sWidths}) filer->writeString(text->c_str());
    filer->writeInt32(m_nDirection);
    filer->writeDouble(m_dSymbolHeight);
    filer->writeDouble(m_dTextHeight);
    filer->writeInt32(m_nArrowFill);
    // The word stands where the shorter block has its line colour, and the reader tells the blocks
    // apart by that value alone, so 2003 is reserved and cannot serve as a line colour in the
    // shorter block. The shorter block does not file the leader colour.
    if (filesFormatWord()) {
        filer->writeInt32(kColourBlockWord);
        filer->writeInt32(m_nLineColor);
        filer->writeInt32(m_nTextColor);
        filer->writeInt32(m_nLeaderColor);
    } else {
        filer->writeInt32(m_nLineColor);
        filer->writeInt32(m_nTextColor);
    }
    // m_bWidthsValid is not filed, so an entity newly made by reading starts with 0 and measures
    // its texts at the first layout.
    filer->writeDouble(m_dWidthFactor);
    m_dxfGraphics.DwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus LegacyWeldEntity::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    // Read into a copy, so that a record that fails leaves the symbol as it was.
    LegacyWeldData read = weldData();
    read.m_sTexts.clear();
    read.m_sMarks.clear();
    read.m_sWidths.clear();
    filer->readVector3d(&read.m_vNormal);
    for (AcGePoint3d* point : {&read.m_ptJoint, &read.m_ptBend, &read.m_ptArrow, &read.m_ptDirection})
        filer->readPoint3d(point);
    for (std::wstring* text : {&read.m_sTexts, &read.m_sMarks, &read.m_sWidths}) dwgReadText(filer, *text);
    filer->readInt32(&read.m_nDirection);
    filer->readDouble(&read.m_dSymbolHeight);
    filer->readDouble(&read.m_dTextHeight);
    filer->readInt32(&read.m_nArrowFill);
    // This value is either the format word or already the line colour; only after the word is the
    // line colour read again from the next field.
    filer->readInt32(&read.m_nLineColor);
    const bool word = read.m_nLineColor == kColourBlockWord;
    if (word) {
        filer->readInt32(&read.m_nLineColor);
        filer->readInt32(&read.m_nTextColor);
        filer->readInt32(&read.m_nLeaderColor);
    } else {
        filer->readInt32(&read.m_nTextColor);
        // The shorter block has no leader colour, so the leader takes the line colour.
        read.m_nLeaderColor = read.m_nLineColor;
    }
    filer->readDouble(&read.m_dWidthFactor);
    // One check covers all the reads above, since until here they have touched only the copy.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // Only the weld data is replaced. The parsed texts, marks and columns in it still come from
    // before the read, until the next display works them out from the new strings.
    static_cast<LegacyWeldData&>(*this) = std::move(read);
    if (word) formatWordRead();
    return m_dxfGraphics.DwgIn(filer);
}
