// Filing of CZRVDimEntity: the DWG record (position, kind name, rotation, scales, the
// property list node by node, for the undo filer packed as one value, and, for balloons
// and rows, the linked ids), the state kept for undo and cancel, the rule that
// tells a balloon's rows of a deep-cloned copy, and the DXF record (subclass marker,
// kind name, then the kind's own groups).
#include "annocore/entity/dim_entity.h"

#include "annocore/entity/dim_entity_undo_state.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/entity/property_list_bytes.h"
#include "annocore/entity/upkeep_symbols.h"
#include "db/filers/dwg_filer.h"
#include "db/filers/dxf_filer.h"

namespace {

constexpr const wchar_t* kSubclassMarker = L"ZRVDimEntity";
constexpr const wchar_t* kEmptyText = L"<EMPTY>";

const wchar_t* FiledText(const PropertyNode& node) {
    const wchar_t* text = node.text();
    return text && *text ? text : kEmptyText;
}

CString ReadFiledText(AcDbDwgFiler* filer) {
    CString text = dwgReadText(filer).c_str();
    if (text.CompareNoCase(kEmptyText) == 0) text.Empty();
    return text;
}

}  // namespace

Acad::ErrorStatus CZRVDimEntity::FileFixedFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writePoint3d(ptPosition);
    filer->writeString(sEntityName);
    filer->writeDouble(dRotation);
    filer->writeDouble(dScaleX);
    filer->writeDouble(dScaleY);
    filer->writeDouble(dScaleZ);
    return filer->filerStatus();
}

Acad::ErrorStatus CZRVDimEntity::ReadFixedFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    idsLinked.setLogicalLength(0);
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readPoint3d(&ptPosition);
    sEntityName = dwgReadText(filer).c_str();
    filer->readDouble(&dRotation);
    filer->readDouble(&dScaleX);
    filer->readDouble(&dScaleY);
    filer->readDouble(&dScaleZ);
    return filer->filerStatus();
}

std::shared_ptr<AcDbFiledState> CZRVDimEntity::hostFileState() const { return DimEntityFiledState::File(*this); }

Acad::ErrorStatus CZRVDimEntity::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    Acad::ErrorStatus es = FileFixedFields(filer);
    if (es != Acad::eOk) return es;
    if (filer->filerType() == AcDb::kUndoFiler) {
        // The state before a change, kept in memory only: the list as one value.
        // The filer copies the bytes: one buffer serves every filing of the thread.
        thread_local std::string packed;
        const size_t size = PackPropertyList(m_properties, packed);
        filer->writeUInt64(size);
        filer->writeBytes(packed.data(), size);
        return FileLinks(filer);
    }
    filer->writeInt32(static_cast<Adesk::Int32>(m_properties.size()));
    for (size_t i = 0; i < m_properties.size(); ++i) {
        const PropertyNode& node = m_properties[i];
        filer->writeInt32(node.type() == RTDXF0 ? 0 : node.type());
        switch (node.type()) {
        case 0:
        case RTDXF0:
        case RTSTR: filer->writeString(FiledText(node)); break;
        case RTPOINT:
        case RT3DPOINT: filer->writePoint3d(node.point()); break;
        case RTREAL: filer->writeDouble(node.real()); break;
        case RTLONG: filer->writeInt32(node.longValue()); break;
        case RTSHORT: filer->writeInt16(node.shortValue()); break;
        default: break;
        }
    }
    return FileLinks(filer);
}

Acad::ErrorStatus CZRVDimEntity::FileLinks(AcDbDwgFiler* filer) const {
    const DimKind* kind = FindDimKind(sEntityName);
    if (kind && kind->filesLinks) {
        filer->writeInt32(static_cast<Adesk::Int32>(idsLinked.length()));
        for (int i = 0; i < idsLinked.length(); ++i) filer->writeHardPointerId(idsLinked[i]);
    }
    return filer->filerStatus();
}

bool CZRVDimEntity::ReadPackedProperties(AcDbDwgFiler* filer) {
    Adesk::UInt64 size = 0;
    if (filer->readUInt64(&size) != Acad::eOk) return false;
    // One buffer serves every undo of the thread (it grows to the largest list read).
    thread_local std::string packed;
    if (packed.size() < size) packed.resize(static_cast<size_t>(size));
    if (filer->readBytes(packed.data(), static_cast<size_t>(size)) != Acad::eOk) return false;
    if (!UnpackPropertyList(std::string_view(packed.data(), static_cast<size_t>(size)), m_properties)) {
        filer->setFilerStatus(Acad::eDwgObjectImproperlyRead);
        return false;
    }
    ListReadAnew();
    return true;
}

void CZRVDimEntity::ListReadAnew() {
    m_cursor = PropertyNodes::kNoNode;
    ForgetKeyTable();
}

Acad::ErrorStatus CZRVDimEntity::dwgInFields(AcDbDwgFiler* filer) {
    Acad::ErrorStatus es = ReadFixedFields(filer);
    if (es != Acad::eOk) return es;
    if (filer->filerType() == AcDb::kUndoFiler) {
        if (!ReadPackedProperties(filer)) return filer->filerStatus();
        return ReadLinksAndBlock(filer);
    }
    Adesk::Int32 count = 0;
    filer->readInt32(&count);
    ReleaseProperties();
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        Adesk::Int32 type = 0;
        if (filer->readInt32(&type) != Acad::eOk) break;
        switch (type) {
        case 0:
        case RTSTR: {
            const CString text = ReadFiledText(filer);
            PropertyNode node(static_cast<short>(type));
            node.setText(text);
            m_properties.append(std::move(node));
            break;
        }
        case RT3DPOINT:
        case RTPOINT: {
            AcGePoint3d point;
            filer->readPoint3d(&point);
            PropertyNode node(RT3DPOINT);
            node.setPoint(point);
            m_properties.append(std::move(node));
            break;
        }
        case RTREAL: {
            double value = 0.0;
            filer->readDouble(&value);
            PropertyNode node(RTREAL);
            node.setReal(value);
            m_properties.append(std::move(node));
            break;
        }
        case RTLONG: {
            Adesk::Int32 value = 0;
            filer->readInt32(&value);
            PropertyNode node(RTLONG);
            node.setLong(value);
            m_properties.append(std::move(node));
            break;
        }
        case RTSHORT: {
            Adesk::Int16 value = 0;
            filer->readInt16(&value);
            PropertyNode node(RTSHORT);
            node.setShort(value);
            m_properties.append(std::move(node));
            break;
        }
        default: break;  // filed as its type alone: nothing to read, nothing kept
        }
    }
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    return ReadLinksAndBlock(filer);
}

Acad::ErrorStatus CZRVDimEntity::ReadLinksAndBlock(AcDbDwgFiler* filer) {
    const DimKind* kind = FindDimKind(sEntityName);
    if (kind && kind->filesLinks) {
        Adesk::Int32 links = 0;
        filer->readInt32(&links);
        for (Adesk::Int32 i = 0; i < links && filer->filerStatus() == Acad::eOk; ++i) {
            AcDbHardPointerId id;
            if (filer->readHardPointerId(&id) == Acad::eOk) idsLinked.append(id);
        }
        if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    }
    const bool balloon = RefillAfterRead();
    if (filer->filerType() == AcDb::kDeepCloneFiler) {
        if (balloon) ApplyDeepCloneRule(filer);
        else if (sEntityName.CompareNoCase(kTableRowKind) == 0) ApplyRowCopyRule(filer);
    }
    return filer->filerStatus();
}

bool CZRVDimEntity::RefillAfterRead() {
    // The kind is found once (names in any case), for the list and for what follows it;
    // balloons and rows are told by their lists' readers.
    const DimKind* kind = FindDimKind(sEntityName);
    if (!kind) return false;
    if (kind->IsBuilt()) ReadListAsDrawingRefills(*kind);
    if (kind->readList == &CZRVDimEntity::ReadDoRevList) {
        while (idsLinked.length() < DoRevBlock().iDoRevNums) idsLinked.append(AcDbObjectId::kNull);
        ptPosition = DoRevBlock().ptBase0;
        return true;
    }
    if (kind->readList == &CZRVDimEntity::ReadTableRowList) ptPosition = TableRowBlock().ptBase0;
    return false;
}

// A balloon read through a deep-clone filer is a copy: each of its rows learns of it,
// unless ZRV_NO_UPDATE_DOREV holds 1 while another module edits balloons itself.
void CZRVDimEntity::ApplyDeepCloneRule(AcDbDwgFiler* filer) {
    if (filer->filerType() != AcDb::kDeepCloneFiler) return;
    if (UpkeepSymbolHoldsOne(kNoUpdateDoRevSymbol)) return;
    const AcDbObjectId self = objectId();
    for (int i = 0; i < idsLinked.length(); ++i) {
        if (idsLinked[i].isNull() || idsLinked[i] == self) continue;
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, idsLinked[i], AcDb::kForWrite) != Acad::eOk) continue;
        AcDbObjectIdArray ids = row->GetTableRowLinkIds();
        ids.append(self);
        row->SetTableRowLinkIds(ids);
        row->close();
    }
}

// A row read through a deep-clone filer is a copy, and a balloon lists one row per head:
// the original. The copy keeps the balloons copied along with it (their copies are still
// being made, so they cannot be opened yet, or they list the copy already) and forgets
// the others, which would not know it: erasing it would otherwise blank their items
// while the original row still shows them. ZRV_NO_UPDATE_DOREV holding 1 keeps the links.
void CZRVDimEntity::ApplyRowCopyRule(AcDbDwgFiler* filer) {
    if (filer->filerType() != AcDb::kDeepCloneFiler) return;
    if (UpkeepSymbolHoldsOne(kNoUpdateDoRevSymbol)) return;
    const AcDbObjectId self = objectId();
    const AcDbObjectIdArray links = idsLinked;
    AcDbObjectIdArray kept;
    for (const AcDbObjectId& link : links) {
        CZRVDimEntity* balloon = nullptr;
        if (link.isNull() || acdbOpenObject(balloon, link, AcDb::kForRead) != Acad::eOk) {
            kept.append(link);
            continue;
        }
        const AcDbObjectIdArray rows = balloon->GetDoRevLinkIds();
        balloon->close();
        if (rows.contains(self)) kept.append(link);
    }
    if (kept.length() != links.length()) idsLinked = kept;
}

Acad::ErrorStatus CZRVDimEntity::dxfOutFields(AcDbDxfFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus base = AcDbEntity::dxfOutFields(filer);
    filer->writeItem(AcDb::kDxfSubclass, kSubclassMarker);
    if (const DimKind* kind = Kind()) {
        filer->writeItem(AcDb::kDxfText, kind->name);
        // A selection filter that tests the kind name needs none of the kind's groups.
        if (filer->hostKeepsWhatFollows()) (this->*kind->dxfOut)(filer);
    } else if (const DimKind* kept = FindDimKind(sEntityName); kept && rbKeptGroups) {
        filer->writeItem(AcDb::kDxfText, kept->name);
        for (const resbuf* rb = rbKeptGroups; rb; rb = rb->rbnext) filer->writeResBuf(*rb);
    }
    return base != Acad::eOk ? base : filer->filerStatus();
}

// The groups of a kind not built here are kept as read, up to the extended data.
void CZRVDimEntity::KeepDxfGroups(AcDbDxfFiler* filer, const wchar_t* kindName) {
    acutRelRb(rbKeptGroups);
    rbKeptGroups = nullptr;
    resbuf* last = nullptr;
    sEntityName = kindName;
    while (!filer->atEndOfObject() && !filer->atExtendedData()) {
        resbuf item;
        if (filer->readItem(&item) != Acad::eOk) break;
        resbuf* copy = acutCopyRb(&item);
        (last ? last->rbnext : rbKeptGroups) = copy;
        last = copy;
    }
}

Acad::ErrorStatus CZRVDimEntity::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    if (!filer->atSubclassData(kSubclassMarker)) return Acad::eBadDxfSequence;
    resbuf item;
    if (filer->readItem(&item) == Acad::eOk && item.restype == AcDb::kDxfText) {
        const CString name = item.resval.rstring ? item.resval.rstring : L"";
        if (const DimKind* kind = FindBuiltDimKind(name)) {
            (this->*kind->dxfIn)(filer);
            (this->*kind->writeList)();
            // Values nothing can be drawn of (an infinite or undefined number, a negative
            // size) are refused: the change is not made, the record not read.
            if (!HoldsDrawableValues()) return Acad::eInvalidInput;
        } else if (const DimKind* listed = FindDimKind(name)) {
            KeepDxfGroups(filer, listed->name);
        }
    }
    return filer->filerStatus();
}
