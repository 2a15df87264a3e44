// Layer table records.
#include "db/tables/layer_table_record.h"

#include <cstdlib>

#include "db/db_database.h"
#include "db/db_stub.h"
#include "db/file_values.h"
#include "db/filers/dwg_filer.h"
#include "db/filers/dxf_filer.h"
#include "db/resident_records.h"
#include "db/tables/symbol_tables.h"
#include "rx/rx_class.h"

// Holds a layer's properties and moves them between memory, DWG and DXF. Setters assert write
// access before they change a member. Frozen, frozen in new viewports and locked travel together
// as flag bits through dxfFlags and setDxfFlags. The off state travels by itself: as its own value
// in DWG, as the sign of the colour in DXF. Colours and line weights read from a filer are checked
// before they are stored.
ACRX_DXF_DEFINE_MEMBERS(AcDbLayerTableRecord, AcDbSymbolTableRecord, 0, 0, 0, LAYER, AcDb)
ACRX_HOST_CLASS_REGISTRATION(AcDbLayerTableRecord)

AcDbLayerTableRecord::AcDbLayerTableRecord() { m_color.setColorIndex(7); }

Acad::ErrorStatus AcDbLayerTableRecord::setIsFrozen(bool frozen) {
    assertWriteEnabled();
    m_frozen = frozen;
    return Acad::eOk;
}
void AcDbLayerTableRecord::setIsOff(bool off) { assertWriteEnabled(); m_off = off; }
void AcDbLayerTableRecord::setIsLocked(bool locked) { assertWriteEnabled(); m_locked = locked; }
void AcDbLayerTableRecord::setVPDFLT(bool frozen) { assertWriteEnabled(); m_frozenInNewViewports = frozen; }
Acad::ErrorStatus AcDbLayerTableRecord::setIsPlottable(bool plottable) {
    assertWriteEnabled();
    m_plottable = plottable;
    return Acad::eOk;
}
void AcDbLayerTableRecord::setColor(const AcCmColor& color) { assertWriteEnabled(); m_color = color; }
// An index of -3 turns the layer off and gives it colour 3. A positive index sets the colour only
// and does not turn an off layer on again.
void AcDbLayerTableRecord::setColorIndex(Adesk::Int16 index) {
    assertWriteEnabled();
    // A negative index is how lists and files say "off".
    if (index < 0) {
        m_off = true;
        index = static_cast<Adesk::Int16>(-index);
    }
    m_color.setColorIndex(static_cast<Adesk::UInt16>(index));
}
Acad::ErrorStatus AcDbLayerTableRecord::setLinetypeObjectId(AcDbObjectId id) {
    assertWriteEnabled();
    m_linetype = id;
    return Acad::eOk;
}
Acad::ErrorStatus AcDbLayerTableRecord::setLineWeight(AcDb::LineWeight weight) {
    // Only a weight the files keep (their readers refuse any other).
    if (!hostIsLineWeight(weight)) return Acad::eOutOfRange;
    assertWriteEnabled();
    m_lineWeight = weight;
    return Acad::eOk;
}
Acad::ErrorStatus AcDbLayerTableRecord::setDescription(const ACHAR* text) {
    assertWriteEnabled();
    // Null clears the description.
    m_description = text ? text : L"";
    return Acad::eOk;
}

// A layer both frozen and locked gives 1 + 4 = 5. setDxfFlags is the inverse and must use the same
// bits.
Adesk::Int16 AcDbLayerTableRecord::dxfFlags() const {
    return static_cast<Adesk::Int16>((m_frozen ? 1 : 0) | (m_frozenInNewViewports ? 2 : 0) | (m_locked ? 4 : 0));
}
void AcDbLayerTableRecord::setDxfFlags(Adesk::Int16 flags) {
    // Each of the three states is set or cleared, and other bits are ignored.
    m_frozen = (flags & 1) != 0;
    m_frozenInNewViewports = (flags & 2) != 0;
    m_locked = (flags & 4) != 0;
}

// The order is the format: dwgInFields reads the same values in the same sequence. The colour is
// written without a sign, since m_off goes out as a value of its own.
Acad::ErrorStatus AcDbLayerTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
    AcDbSymbolTableRecord::dwgOutFields(filer);
    filer->writeInt16(dxfFlags());
    filer->writeBool(m_off);
    filer->writeBool(m_plottable);
    filer->writeInt16(static_cast<Adesk::Int16>(m_color.colorIndex()));
    filer->writeHardPointerId(m_linetype);
    filer->writeInt16(static_cast<Adesk::Int16>(m_lineWeight));
    filer->writeString(m_description.c_str());
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgInFields(AcDbDwgFiler* filer) {
    AcDbSymbolTableRecord::dwgInFields(filer);
    Adesk::Int16 flags = 0, color = 7, weight = -3;
    filer->readInt16(&flags);
    filer->readBool(&m_off);
    filer->readBool(&m_plottable);
    filer->readInt16(&color);
    AcDbHardPointerId lt;
    filer->readHardPointerId(&lt);
    filer->readInt16(&weight);
    const std::wstring description = dwgReadText(filer);
    // The single reads are not checked one by one; the filer's status answers for them all before
    // the values held in locals are used.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // Checked while both are still plain numbers, ahead of the casts to an unsigned index and to
    // the enumeration.
    if (!hostIsColorIndex(color) || !hostIsLineWeight(weight)) return Acad::eOutOfRange;
    setDxfFlags(flags);
    m_color.setColorIndex(static_cast<Adesk::UInt16>(color));
    m_linetype = lt;
    m_lineWeight = static_cast<AcDb::LineWeight>(weight);
    m_description = description;
    return Acad::eOk;
}

// A layer whose linetype id is null or leads to no resident record is written as Continuous.
static const ACHAR* linetypeName(AcDbObjectId id) { return hostRecordName(id, L"Continuous"); }

Acad::ErrorStatus AcDbLayerTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
    AcDbSymbolTableRecord::dxfOutFields(filer);
    filer->writeString(AcDb::kDxfSubclass, L"AcDbLayerTableRecord");
    dxfOutNameAndFlags(filer);
    Adesk::Int16 color = static_cast<Adesk::Int16>(m_color.colorIndex());
    // Colour 3 on an off layer goes out as -3, which dxfInFields splits again into the off state
    // and colour 3.
    filer->writeInt16(AcDb::kDxfColor, m_off ? static_cast<Adesk::Int16>(-color) : color);
    filer->writeString(AcDb::kDxfLinetypeName, linetypeName(m_linetype));
    // Written only for a layer that does not plot. When the group is missing, dxfInFields leaves
    // m_plottable as it stands.
    if (!m_plottable) filer->writeBool(static_cast<AcDb::DxfCode>(290), false);
    filer->writeInt16(AcDb::kDxfLineWeight, static_cast<Adesk::Int16>(m_lineWeight));
    if (!filer->isEntityList()) filer->writeObjectId(static_cast<AcDb::DxfCode>(390), AcDbObjectId());
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dxfInFields(AcDbDxfFiler* filer) {
    Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    filer->atSubclassData(L"AcDbLayerTableRecord");
    resbuf rb;
    while (!filer->atEndOfObject() && filer->readItem(&rb) == Acad::eOk) {
        // The name and flag groups are used up here and do not reach the switch.
        if (dxfInNameOrFlags(rb)) continue;
        switch (rb.restype) {
        case 62: {
            // Widened to int before the sign is dropped, so that even the lowest 16-bit value has
            // a positive counterpart for the range check.
            const int color = std::abs(static_cast<int>(rb.resval.rint));
            if (!hostIsColorIndex(color)) return filer->setError(Acad::eOutOfRange);
            m_off = rb.resval.rint < 0;
            m_color.setColorIndex(static_cast<Adesk::UInt16>(color));
            break;
        }
        case 6: {
            // The linetype table is looked at without opening it: while a file is read
            // the tables are still open for write.
            AcDbDatabase* db = filer->database() ? filer->database() : database();
            AcDbObjectId tableId = db ? db->linetypeTableId() : AcDbObjectId();
            const AcDbObjectId id = hostFindRecordId(tableId, rb.resval.rstring);
            // A name the table does not have leaves the linetype as it was, and reading goes on.
            if (!id.isNull()) m_linetype = id;
            break;
        }
        case 290: m_plottable = rb.resval.rint != 0; break;
        case 370:
            // Unlike an unknown linetype, a weight outside the accepted set ends the reading with
            // an error.
            if (!hostIsLineWeight(rb.resval.rint)) return filer->setError(Acad::eOutOfRange);
            m_lineWeight = static_cast<AcDb::LineWeight>(rb.resval.rint);
            break;
        // Groups not handled here are passed over without an error.
        default: break;
        }
    }
    return filer->filerStatus();
}
