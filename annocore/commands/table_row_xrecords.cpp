// The row xrecords, the dated test xrecord and C:TestRead.
#include "annocore/commands/table_row_xrecords.h"

#include "ads/print.h"
#include "ads/selection/entity_picks.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/legacy/mxb_line_v2.h"
#include "annocore/legacy/resbuf_chain_builder.h"
#include "db/db.h"
#include "db/dims/dimension.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/sysvar_access.h"

namespace {

// The row's kind name is the same text. Entries are replaced by key, so with another key the
// entries already in drawings would stay beside the new ones.
constexpr const wchar_t* kRowXRecordKey = L"_ZRV_REG_TABLEROW";
constexpr const wchar_t* kDateXRecordKey = L"Key_ZRVEntity";

// Takes the entry out of the dictionary and erases it, so that no orphan is left behind.
void EraseEntry(AcDbDictionary* dictionary, const wchar_t* key) {
    AcDbObjectId old;
    // An absent key is the usual case on a first write and leaves nothing to erase.
    if (dictionary->remove(key, old) != Acad::eOk) return;
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, old, AcDb::kForWrite) == Acad::eOk) {
        object->erase();
        object->close();
    }
}

// Puts a new xrecord with the data under the key, in place of (and erasing) the old one.
void PutXRecord(AcDbDictionary* dictionary, const wchar_t* key, const resbuf* data) {
    EraseEntry(dictionary, key);
    auto* xrecord = new AcDbXrecord;
    xrecord->setFromRbChain(data);
    AcDbObjectId id;
    // Once set, the dictionary's database owns the xrecord, which is still open and has to be
    // closed. When setting fails it belongs to nobody else and is deleted here.
    if (dictionary->setAt(key, xrecord, id) != Acad::eOk) delete xrecord;
    else xrecord->close();
}

// The chain is the base point (10), the class (1) and the number (70), then one text (2) for each
// cell. A cell with content [名称] and value 轴 becomes "[名称]=轴"; an empty value leaves "[数量]=". The
// caller releases the chain.
resbuf* RowXRecordData(const TableRowParam& row) {
    const double base[3] = {row.ptBase0.x, row.ptBase0.y, row.ptBase0.z};
    resbuf* data = acutBuildList(10, base, 1, static_cast<const wchar_t*>(row.sClassName), 70, row.iDoRev, 0);
    resbuf* last = data;
    while (last && last->rbnext) last = last->rbnext;
    // The two arrays are read with one index, so the shorter one sets the count.
    const int cells = std::min(row.saCellContent.GetSize(), row.saCellValue.GetSize());
    for (int i = 0; last && i < cells; ++i) {
        CString cell;
        cell.Format(L"%s=%s", static_cast<const wchar_t*>(row.saCellContent[i]),
                    static_cast<const wchar_t*>(row.saCellValue[i]));
        last->rbnext = acutBuildList(2, static_cast<const wchar_t*>(cell), 0);
        // One item was added, so it is the new tail and the chain need not be walked again. A null
        // tail, from a list that could not be built, ends the loop.
        last = last->rbnext;
    }
    return data;
}

// The picked object open for write, or null.
AcDbObject* OpenPicked(const ads_name picked) {
    AcDbObjectId id;
    AcDbObject* object = nullptr;
    // The object is opened only when the pick gives an id; the caller closes what it gets.
    if (acdbGetObjectId(id, picked) != Acad::eOk || acdbOpenObject(object, id, AcDb::kForWrite) != Acad::eOk)
        return nullptr;
    return object;
}

}  // namespace

AcDbDictionary* GetExtensionDictionary(AcDbObject* object, bool create) {
    if (object->extensionDictionary().isNull()) {
        if (!create || object->createExtensionDictionary() != Acad::eOk) return nullptr;
    }
    AcDbDictionary* dictionary = nullptr;
    // The id is asked for again instead of being kept from the test above, since a dictionary just
    // created has changed it from null.
    if (acdbOpenObject(dictionary, object->extensionDictionary(), AcDb::kForWrite) != Acad::eOk) return nullptr;
    return dictionary;
}

int WriteTableRowXRecord(CZRVDimEntity* entity) {
    // The kind is tested before the dictionary is requested, so an annotation of another kind does
    // not end up with an empty one. The entity stays open for its caller in all cases.
    if (entity->GetKindName().CompareNoCase(kTableRowKind) != 0) return 0;
    // The cells are derived from the list: refill them first.
    entity->ReadTableRowList();
    TableRowParam row;
    entity->GetTableRowParam(row);
    AcDbDictionary* dictionary = GetExtensionDictionary(entity, true);
    if (!dictionary) return 0;
    resbuf* data = RowXRecordData(row);
    // The data is released only after this call has put it into the xrecord.
    PutXRecord(dictionary, kRowXRecordKey, data);
    acutRelRb(data);
    dictionary->close();
    return 1;
}

int addXRecord() {
    ads_name picked;
    ads_point at;
    if (acedEntSel(L"\nSelect entity:", picked, at) != RTNORM) return RTNONE;
    if (AcDbObject* object = OpenPicked(picked)) {
        // The cast gives null for an object that is no annotation; it is then closed as it was.
        // The answer below is the same either way, since it reports the pick and not the writing.
        if (auto* annotation = CZRVDimEntity::cast(object)) WriteTableRowXRecord(annotation);
        object->close();
    }
    return RTNORM;
}

int WriteAllTableRowXRecords() {
    AcDbBlockTableRecord* space = nullptr;
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* table = nullptr;
    if (!database || database->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return 0;
    const Acad::ErrorStatus opened = table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead);
    // Closed before the status is looked at, so that neither outcome leaves the table open.
    table->close();
    if (opened != Acad::eOk) return 0;
    // The ids are gathered first and the space is closed before the first entity is opened for
    // write. The writing, which may add extension dictionaries, therefore does not run inside the
    // iteration.
    AcDbObjectIdArray ids;
    AcDbBlockTableRecordIterator* it = nullptr;
    if (space->newIterator(it) == Acad::eOk) {
        for (; !it->done(); it->step()) {
            AcDbObjectId id;
            if (it->getEntityId(id) == Acad::eOk) ids.append(id);
        }
        delete it;
    }
    space->close();
    int written = 0;
    for (int i = 0; i < ids.length(); ++i) {
        CZRVDimEntity* annotation = nullptr;
        // Entities of other classes, such as lines, fail to open as this type and are passed over.
        if (acdbOpenObject(annotation, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
        // Collects a flag, not a count: a row gives 1, and a balloon after it adds 0 and leaves
        // the 1 standing.
        written |= WriteTableRowXRecord(annotation);
        annotation->close();
    }
    return written;
}

int WriteDateXRecord() {
    ads_name picked;
    ads_point at;
    const int status = acedEntSel(L"\nSelect entity:", picked, at);
    if (status != RTNORM) return RTNONE;
    double date = 0.0;
    GetSysVarReal(L"Date", date);
    CString text;
    // The system variable counts in days, so eight decimals resolve about a millisecond and tell
    // apart two runs on the same day.
    text.Format(L"ZRV_Entity XRecord Text Value %.8f", date);
    if (AcDbObject* object = OpenPicked(picked)) {
        // There is no test of the kind here: a plain line gets an extension dictionary as well.
        if (AcDbDictionary* dictionary = GetExtensionDictionary(object, true)) {
            resbuf* data = acutBuildList(2, static_cast<const wchar_t*>(text), 0);
            PutXRecord(dictionary, kDateXRecordKey, data);
            acutRelRb(data);
            dictionary->close();
        }
        object->close();
    }
    return status;
}

namespace {

// Every text of the row's style list, then every cell text, each numbered from 0.
void PrintRowOfOlderFormat(AcDbMXBLineV2* row) {
    resbuf* style = row->GetStyleList();
    int index = 0;
    for (const resbuf* item = style; item; item = item->rbnext)
        if (item->restype == RTSTR) acutPrintf(L"\n[ParamData %d]=%s", index++, item->resval.rstring);
    // Both lists are handed over to this function, which releases each after printing it.
    acutRelRb(style);
    resbuf* cells = row->GetCellTexts();
    index = 0;
    for (const resbuf* item = cells; item; item = item->rbnext)
        acutPrintf(L"\n[ListValue %d]=%s", index++, ResbufText(item));
    acutRelRb(cells);
}

}  // namespace

int TestRead() {
    ads_name picked;
    ads_point at;
    const int status = acedEntSel(L"\nSelect MXB:", picked, at);
    // The pick's own status is passed on, where the two writers that ask for a pick turn a failed
    // one into RTNONE.
    if (status != RTNORM) return status;
    AcDbObjectId id;
    AcDbEntity* entity = nullptr;
    if (acdbGetObjectId(id, picked) != Acad::eOk || acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return status;
    // A row of the older class is tried first. The dimension test below also accepts derived
    // classes, so a rotated dimension counts as one.
    if (auto* row = AcDbMXBLineV2::cast(entity)) {
        PrintRowOfOlderFormat(row);
    } else if (entity->isKindOf(AcDbDimension::desc())) {
        acutPrintf(L"\nAcDbDimension");
    }
    entity->close();
    return status;
}
