// The second-format balloon: record with its style, style accessors and explode.
#include "annocore/legacy/do_rev_v2.h"

#include "annocore/legacy/legacy_class_frame.h"
#include "db/filers/dwg_filer.h"

// Implements the second-format balloon, which carries its own style in the record between the head
// and the entry measures. The style accessors pass the same fields in fixed array positions, and
// the record functions file them in that same order. Reading fills a copy and commits it only
// after the entries have been read, so a bad record leaves the balloon as it was. Exploding lays
// the balloon out afresh and turns that picture into entities.
LEGACY_ENTITY_DEFINE_MEMBERS(AcDbDoRevV2, kDoRevV2Row)

namespace {

constexpr Adesk::Int16 kBalloonRecordWord = 20051;

}  // namespace

CString AcDbDoRevV2::GetClassName() const { return CString(m_sClassName.c_str()); }

void AcDbDoRevV2::SetClassName(const ACHAR* className) {
    assertWriteEnabled();
    // A null name is stored as an empty one.
    m_sClassName = className ? className : L"";
}

void AcDbDoRevV2::GetStyle(int integers[5], double reals[8]) const {
    assertReadEnabled();
    // The positions are the same as in SetStyle, so arrays filled here can be changed and handed
    // straight back.
    const int values[5] = {m_iLineColor, m_iTextColor, m_iArrow, m_iShowClass, m_iStyle5};
    for (int i = 0; i < 5; ++i) integers[i] = values[i];
    const double lengths[8] = {m_dScale,    m_dTextGap,  m_dHeadHeight,  m_dLabelMargin,
                               m_dHeadGap,  m_dHeadSize, m_dTextHeight, m_dArrowSize};
    for (int i = 0; i < 8; ++i) reals[i] = lengths[i];
}

void AcDbDoRevV2::SetStyle(const int integers[5], const double reals[8]) {
    assertWriteEnabled();
    Adesk::Int16* values[5] = {&m_iLineColor, &m_iTextColor, &m_iArrow, &m_iShowClass, &m_iStyle5};
    // Each integer is narrowed to 16 bits, so callers have to stay within -32768 to 32767.
    for (int i = 0; i < 5; ++i) *values[i] = static_cast<Adesk::Int16>(integers[i]);
    double* lengths[8] = {&m_dScale,   &m_dTextGap,  &m_dHeadHeight, &m_dLabelMargin,
                          &m_dHeadGap, &m_dHeadSize, &m_dTextHeight, &m_dArrowSize};
    for (int i = 0; i < 8; ++i) *lengths[i] = reals[i];
    // The record files m_iShowClass alone; the current value has to follow it here, as it does
    // after a read.
    m_iShowClassNow = m_iShowClass;
}

void AcDbDoRevV2::GetAllWithStyle(ACHAR* className, ACHAR* prefix, ACHAR* suffix, int integers[10],
                                  double reals[8]) const {
    GetAll(className, prefix, suffix, integers[0], integers[1], integers[2], integers[3], integers[4]);
    // The style integers land in slots 5 to 9: line colour, text colour, end mark, show-class and
    // m_iStyle5. Slots 5 to 7 thus agree with AcDbDoRev::GetStyle.
    GetStyle(integers + 5, reals);
}

Acad::ErrorStatus AcDbDoRevV2::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    WriteHead(filer, *this, kBalloonRecordWord);
    // The eight reals go out before the five integers, and dwgInFields takes them back by position
    // and type, so a field added or moved here must change there too.
    for (double value : {m_dScale, m_dTextGap, m_dHeadHeight, m_dLabelMargin, m_dHeadGap, m_dHeadSize, m_dTextHeight,
                         m_dArrowSize})
        filer->writeDouble(value);
    for (Adesk::Int16 value : {m_iLineColor, m_iTextColor, m_iArrow, m_iShowClass, m_iStyle5}) filer->writeInt16(value);
    WriteMeasures(filer, *this);
    WriteEntries(filer);
    m_dxfGraphics.DwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDoRevV2::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    // Every format word is read with this layout; the word itself is not examined.
    LegacyBalloonData data = balloonData();
    Adesk::Int16 word = 0;
    ReadHead(filer, data, word);
    for (double* value : {&data.m_dScale, &data.m_dTextGap, &data.m_dHeadHeight, &data.m_dLabelMargin,
                          &data.m_dHeadGap, &data.m_dHeadSize, &data.m_dTextHeight, &data.m_dArrowSize})
        filer->readDouble(value);
    for (Adesk::Int16* value : {&data.m_iLineColor, &data.m_iTextColor, &data.m_iArrow, &data.m_iShowClass,
                                &data.m_iStyle5})
        filer->readInt16(value);
    // One check covers the head and the whole style; it has to come before the count is used,
    // because a failed read may not have delivered one.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    const int n = data.m_iCount;
    // A negative count, or one such as 20000 that the filer cannot hold, is turned away before any
    // array is sized by it.
    if (n < 0 || !hostCountFits(filer, 2 * static_cast<int64_t>(n), 1)) {
        filer->setFilerStatus(Acad::eFilerError);
        return Acad::eFilerError;
    }
    // The arrays must have room for n entries before the loops below write into them by index.
    data.ensureEntrySlots(n);
    for (int i = 0; i < n; ++i) filer->readDouble(&data.m_dTextWidth[i]);
    for (int i = 0; i < n; ++i) filer->readDouble(&data.m_dTextOffset[i]);
    ResbufListNode* entries = nullptr;
    if (filer->filerStatus() != Acad::eOk || !ReadEntries(filer, n, data.m_iTextsPerEntry, entries))
        return filer->filerStatus();
    // This is set in the copy, so it reaches the balloon together with the other values in the
    // commit.
    data.m_iShowClassNow = data.m_iShowClass;
    commitRead(data, entries);
    return m_dxfGraphics.DwgIn(filer);
}

Acad::ErrorStatus AcDbDoRevV2::subExplode(AcDbVoidPtrArray& entities) const {
    assertReadEnabled();
    // A balloon read from DXF reports success here and adds no pieces to the array.
    if (m_dxfGraphics.IsReadFromDxf()) return Acad::eOk;
    // The layout is computed on the spot from the stored values, so exploding does not depend on
    // an earlier draw.
    ExplodeLegacyPicture(LayoutLegacyBalloon(*this, rules()).picture, entities);
    return Acad::eOk;
}
