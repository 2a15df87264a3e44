// Symbol tables and their records: the common part. A table holds its records in the
// order they were added; names are unique among the records that are not erased and are
// compared without regard to letter case. getAt passes over erased records unless asked.
// Records added to a table become part of its database and stay open for write until
// the caller closes them.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "db/db_object.h"
#include "db/tables/id_snapshot_cursor.h"

class AcDbSymbolTableIterator;

class HOST_API AcDbSymbolTableRecord : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbSymbolTableRecord);
    AcDbSymbolTableRecord();
    ~AcDbSymbolTableRecord() override;

    // The allocating form: free with acutDelString.
    Acad::ErrorStatus getName(ACHAR*& name) const;
    Acad::ErrorStatus getName(const ACHAR*& name) const;
    const ACHAR* hostName() const { return m_name.c_str(); }
    Acad::ErrorStatus setName(const ACHAR* name);
    bool isDependent() const { return false; }
    bool isResolved() const { return true; }
    bool isRenamable() const { return true; }
    // The flags of group 70 that the record does not own itself.
    Adesk::Int16 hostFlags() const { return m_flags; }
    void hostSetFlags(Adesk::Int16 flags) { m_flags = flags; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    // Group 70 as the record writes it (subclasses add their own bits).
    virtual Adesk::Int16 dxfFlags() const { return m_flags; }
    virtual void setDxfFlags(Adesk::Int16 flags) { m_flags = flags; }
    // Groups 2 (name) and 70 (flags), written by each record after its subclass marker.
    void dxfOutNameAndFlags(AcDbDxfFiler* filer) const;
    // Takes group 2 or 70 of a record being read; false for any other group.
    bool dxfInNameOrFlags(const resbuf& rb);

private:
    void nameChanged() const;

    std::wstring m_name;
    Adesk::Int16 m_flags = 0;
};

class HOST_API AcDbSymbolTable : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbSymbolTable);
    AcDbSymbolTable();
    ~AcDbSymbolTable() override;

    Acad::ErrorStatus getAt(const ACHAR* name, AcDbObjectId& id, bool getErasedRecord = false) const;
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRecord = false) const;
    bool has(const ACHAR* name) const;
    bool has(AcDbObjectId id) const;
    Acad::ErrorStatus add(AcDbSymbolTableRecord* record);
    Acad::ErrorStatus add(AcDbObjectId& id, AcDbSymbolTableRecord* record);
    Acad::ErrorStatus newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;

    // Host side.
    const std::vector<AcDbObjectId>& hostRecordIds() const { return m_records; }
    // The DXF name of the table ("LAYER", "BLOCK_RECORD" ...) and of its records.
    virtual const ACHAR* hostTableName() const { return L""; }
    // Whether rec may be added (right record class); used by add.
    virtual bool hostAccepts(const AcDbSymbolTableRecord* rec) const { return true; }
    // A name for a record added with an anonymous name ("*U" in the block table).
    virtual std::wstring hostResolveName(const std::wstring& name) const { return name; }
    void hostAppendRecordId(AcDbObjectId id);
    void hostTruncateAppended(size_t length) override;
    std::shared_ptr<AcDbFiledState> hostFileAppendedTail(size_t length) const override;
    AcDbFoundReader hostNoteAppendedTail(size_t length, AcDbFoundBytes& found) const override;
    // Changes whenever the record list is cut back or read anew (not when one is added).
    uint64_t hostRecordListVersion() const { return m_recordListVersion; }
    // Changes whenever a record of this table is renamed or read, and whenever a record
    // whose table is not resident is (it may belong to this one).
    uint64_t hostRecordNamesStamp() const;
    // A record of the table was renamed or read.
    void hostNoteRecordRenamed() const { ++m_namesGeneration; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    // The ids of the records of that name (any letter case), in table order.
    const std::vector<AcDbObjectId>* idsNamed(const ACHAR* name) const;
    void indexRecord(const AcDbObjectId& id) const;
    void verifyNamed(const ACHAR* name, const std::vector<AcDbObjectId>* named) const;

    std::vector<AcDbObjectId> m_records;
    uint64_t m_recordListVersion = 0;
    // Record ids by case-folded name: built at the first lookup, kept up by adds, built
    // again after a table's list is read back or a record of it is renamed.
    mutable std::unordered_map<std::wstring, std::vector<AcDbObjectId>> m_byName;
    mutable uint64_t m_byNameGeneration = 0;
    mutable uint64_t m_namesGeneration = 0;  // renames and reads of the table's records
};

class HOST_API AcDbSymbolTableIterator {
public:
    AcDbSymbolTableIterator(const AcDbSymbolTable* table, bool atBeginning, bool skipDeleted);
    virtual ~AcDbSymbolTableIterator() = default;
    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    Acad::ErrorStatus getRecordId(AcDbObjectId& id) const;
    Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode = AcDb::kForRead,
                                bool openErasedRecord = false) const;
    Acad::ErrorStatus seek(AcDbObjectId id);

private:
    IdSnapshotCursor m_cursor;  // over the records as they were at creation
};

// Names of symbol table records: not empty, at most 255 characters, none of <>/\":;?*|,=`
// (a leading '*' is allowed for the block table's special names).
HOST_API bool acdbIsValidSymbolName(const ACHAR* name, bool allowLeadingStar = false);
HOST_API Acad::ErrorStatus acdbSymUtilValidate(const ACHAR* name);
