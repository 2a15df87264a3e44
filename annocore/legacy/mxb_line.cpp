// The first-format parts-list row: row style from the drawing, record with the older
// format words, refused explode, transform without scaling.
#include "annocore/legacy/mxb_line.h"

#include <cmath>
#include <cwchar>

#include "ads/print.h"
#include "annocore/legacy/legacy_class_frame.h"
#include "annocore/legacy/resbuf_chain_builder.h"
#include "annocore/legacy/working_drawing_lookups.h"
#include "db/filers/dwg_filer.h"

// Loads a parts-list row's style from the drawing, files the row under a leading record word, and
// reads back that form as well as older ones. Writing uses the newest form only, while reading
// branches on the word it finds. The per-column arrays are indexed up to the column count, so
// ensureColumnSlots has to run before a new count is used.
LEGACY_ENTITY_DEFINE_MEMBERS(AcDbMXBLine, kMXBLineRow)

namespace {

// Greater than kBoundaryWord, so a record written here is read back through the branch that
// expects measured widths after the cells.
constexpr Adesk::Int16 kRowRecordWord = 20031;
// Records of the word 2003 carry a width before each cell and nothing after the cells;
// older ones carry the cells only, newer ones the measured widths after them.
constexpr Adesk::Int16 kBoundaryWord = 2003;

}  // namespace

AcDbMXBLine::AcDbMXBLine(short columns, const AcGePoint3d& position, const resbuf* cellTexts,
                         const AcGeVector3d& normal) {
    m_ptPosition = position;
    m_vNormal = normal;
    m_iColumns = columns;
    // Makes room for the cells before the loop below fills them. Texts beyond the column count are
    // ignored, and columns without a text keep their initial cell.
    ensureColumnSlots(columnCount());
    m_iHLineColor = 2;
    m_iTextColor = 3;
    m_dTextMargin = 1.0;
    m_dTextDist = 1.0;
    int column = 0;
    for (const resbuf* item = cellTexts; item && column < columnCount(); item = item->rbnext)
        m_szCell[column++] = ResbufText(item);
}

// Returns false only when the drawing has no such style record. A list that ends early still
// counts as loaded: the fields it does not reach keep the values they had.
bool AcDbMXBLine::LoadRowStyle() {
    resbuf* data = ReadStyleXrecord(L"ZRV_MINGXIBIAOLINE", L"ZRV_MXBL_STRUCT");
    if (!data) return false;
    const resbuf* item = data->rbnext;  // the first item is not read
    double* reals[5] = {&m_dStyleScale, &m_dRowHeight, &m_dTextHeight, &m_dTextMargin, &m_dTextDist};
    for (double* real : reals) {
        if (!item) break;
        *real = ResbufReal(item);
        item = item->rbnext;
    }
    Adesk::Int16* shorts[4] = {&m_iHLineColor, &m_iTextColor, &m_iBorderColor, &m_iVLineColor};
    for (Adesk::Int16* value : shorts) {
        if (!item) break;
        *value = ResbufShort(item);
        item = item->rbnext;
    }
    // Column groups: header, width, alignment, code letter. A group cut short after its
    // width still loads the width; only complete groups count for the style list.
    m_pColumnStyle.clear();
    for (int i = 0; item && i < kLegacyRowColumnSlots; ++i) {
        const resbuf* header = item;
        const resbuf* width = header->rbnext;
        if (!width) break;
        m_dColWidth[i] = ResbufReal(width);
        const resbuf* align = width->rbnext;
        if (!align) break;
        // The alignment is read as a real and cut toward zero, so 1.9 becomes 1.
        m_iAlign[i] = static_cast<Adesk::Int16>(std::trunc(ResbufReal(align)));
        const resbuf* code = align->rbnext;
        if (!code) break;
        m_pColumnStyle.emplace_back(ResbufText(header), ResbufText(code));
        item = code->rbnext;
    }
    m_styleGroups = m_pColumnStyle.size();
    // The breaks above leave only their loops, so a short list is released here too. The item
    // pointers lead into this chain and are not used afterwards.
    acutRelRb(data);
    return true;
}

// Loads the style anew on each call, so the list follows the drawing's present style and the row's
// own style values are replaced along the way.
resbuf* AcDbMXBLine::GetStyleList() {
    if (!LoadRowStyle()) return nullptr;
    const double reals[5] = {m_dStyleScale, m_dRowHeight, m_dTextHeight, m_dTextMargin, m_dTextDist};
    const Adesk::Int16 shorts[7] = {m_iHLineColor, m_iTextColor, m_iBorderColor, m_iVLineColor, 0, m_iHLineColor, 0};
    return BuildRowStyleList(*this, reals, shorts, m_styleGroups);
}

Acad::ErrorStatus AcDbMXBLine::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    const int n = columnCount();
    filer->writeInt16(kRowRecordWord);
    filer->writeInt16(m_iFormat);
    filer->writeVector3d(m_vNormal);
    filer->writePoint3d(m_ptPosition);
    filer->writeInt16(m_iColumns);
    filer->writeInt16(m_iOuterSides);
    for (int i = 0; i < n; ++i) filer->writeString(m_szCell[i].c_str());
    for (int i = 0; i < n; ++i) {
        filer->writeDouble(m_dTextOffset[i]);
        filer->writeDouble(m_dTextWidth[i]);
        filer->writeDouble(m_dUpperWidth[i]);
        // The last two widths are filed only for a positive upper width: a column with 0 takes
        // three doubles, one with 2.5 takes five. dwgInFields makes the same test on the value it
        // has just read, so both must change together or all later values shift.
        if (m_dUpperWidth[i] > 0.0) {
            filer->writeDouble(m_dLowerWidth[i]);
            filer->writeDouble(m_dTailWidth[i]);
        }
    }
    m_dxfGraphics.DwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbMXBLine::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    // Reads into a copy, so a record that breaks off or has an impossible count leaves this row's
    // data as it was.
    LegacyRowData row = rowData();
    Adesk::Int16 word = 0;
    filer->readInt16(&word);
    filer->readInt16(&row.m_iFormat);
    filer->readVector3d(&row.m_vNormal);
    filer->readPoint3d(&row.m_ptPosition);
    filer->readInt16(&row.m_iColumns);
    filer->readInt16(&row.m_iOuterSides);
    const int n = row.m_iColumns;
    // Checked before the count is used, because after a failed read it need not come from the
    // record.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // A count that does not fit is refused before any slots are made for it. The status is set on
    // the filer too, so whoever checks only the filer also sees the failure.
    if (!hostCountFits(filer, n, 1)) {
        filer->setFilerStatus(Acad::eFilerError);
        return Acad::eFilerError;
    }
    row.ensureColumnSlots(n);
    for (int i = 0; i < n; ++i) {
        if (word == kBoundaryWord) filer->readDouble(&row.m_dTextWidth[i]);
        dwgReadText(filer, row.m_szCell[i]);
    }
    if (word > kBoundaryWord) {
        for (int i = 0; i < n; ++i) {
            filer->readDouble(&row.m_dTextOffset[i]);
            filer->readDouble(&row.m_dTextWidth[i]);
            filer->readDouble(&row.m_dUpperWidth[i]);
            if (row.m_dUpperWidth[i] > 0.0) {
                filer->readDouble(&row.m_dLowerWidth[i]);
                filer->readDouble(&row.m_dTailWidth[i]);
            }
        }
    }
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // Replaces only the row's data part of this object; the entity's own fields were already read
    // at the start.
    static_cast<LegacyRowData&>(*this) = std::move(row);
    return m_dxfGraphics.DwgIn(filer);
}

Acad::ErrorStatus AcDbMXBLine::subErase(Adesk::Boolean) { return Acad::eOk; }

Acad::ErrorStatus AcDbMXBLine::subTransformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    transformPlacement(transform);
    return Acad::eOk;
}

// Adds nothing to the array: the user gets a message and the caller eNotApplicable.
Acad::ErrorStatus AcDbMXBLine::subExplode(AcDbVoidPtrArray&) const {
    assertReadEnabled();
    acutPrintf(kLegacyExplodeRefusal);
    return Acad::eNotApplicable;
}
