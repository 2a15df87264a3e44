// The nine symbol tables of a drawing with their typed getAt/add/newIterator, and all
// record classes. Include this to work with tables.
#pragma once

#include "db/tables/anonymous_block_numbers.h"
#include "db/tables/block_table_record.h"
#include "db/tables/layer_table_record.h"
#include "db/tables/other_table_records.h"
#include "db/tables/style_table_records.h"
#include "db/tables/symbol_table.h"

// Declares the tables as pairs of classes, an iterator and a table, whose overloads hand out
// records of the table's own class instead of the base record. A typed call works in two steps:
// the base finds an id by name or by iterator position, then acdbOpenObject opens that id as the
// wanted class. The macro makes eight of the pairs; the block table's pair is written out below it
// in the same shape, with anonymous names added. A change to the typed access therefore has to be
// made in both places.
#define HOST_DECLARE_SYMBOL_TABLE(TABLE, RECORD, ITERATOR)                                                    \
    class HOST_API ITERATOR : public AcDbSymbolTableIterator {                                              \
    public:                                                                                                 \
        using AcDbSymbolTableIterator::AcDbSymbolTableIterator;                                             \
        using AcDbSymbolTableIterator::getRecord;                                                           \
        Acad::ErrorStatus getRecord(RECORD*& record, AcDb::OpenMode mode = AcDb::kForRead,                  \
                                    bool openErased = false) const {                                        \
            record = nullptr;                                                                               \
            AcDbObjectId id;                                                                                \
            Acad::ErrorStatus es = getRecordId(id);                                                         \
            return es != Acad::eOk ? es : acdbOpenObject(record, id, mode, openErased);                     \
        }                                                                                                   \
    };                                                                                                      \
    class HOST_API TABLE : public AcDbSymbolTable {                                                         \
    public:                                                                                                 \
        ACRX_DECLARE_MEMBERS(TABLE);                                                                        \
        using AcDbSymbolTable::add;                                                                         \
        using AcDbSymbolTable::getAt;                                                                       \
        using AcDbSymbolTable::newIterator;                                                                 \
        Acad::ErrorStatus getAt(const ACHAR* name, RECORD*& record, AcDb::OpenMode mode,                    \
                                bool openErased = false) const {                                            \
            record = nullptr;                                                                               \
            AcDbObjectId id;                                                                                \
            Acad::ErrorStatus es = getAt(name, id, openErased);                                             \
            return es != Acad::eOk ? es : acdbOpenObject(record, id, mode, openErased);                     \
        }                                                                                                   \
        Acad::ErrorStatus newIterator(ITERATOR*& iterator, bool atBeginning = true,                         \
                                      bool skipDeleted = true) const {                                      \
            iterator = new ITERATOR(this, atBeginning, skipDeleted);                                        \
            return Acad::eOk;                                                                               \
        }                                                                                                   \
        const ACHAR* hostTableName() const override;                                                        \
        bool hostAccepts(const AcDbSymbolTableRecord* rec) const override { return RECORD::cast(rec); }     \
        Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;                                 \
    };

// Each line here needs a HOST_DEFINE_SYMBOL_TABLE line in symbol_tables.cpp, which defines
// hostTableName, dxfOutFields and the class registration that the macro only declares.
HOST_DECLARE_SYMBOL_TABLE(AcDbLayerTable, AcDbLayerTableRecord, AcDbLayerTableIterator)
HOST_DECLARE_SYMBOL_TABLE(AcDbLinetypeTable, AcDbLinetypeTableRecord, AcDbLinetypeTableIterator)
HOST_DECLARE_SYMBOL_TABLE(AcDbTextStyleTable, AcDbTextStyleTableRecord, AcDbTextStyleTableIterator)
HOST_DECLARE_SYMBOL_TABLE(AcDbDimStyleTable, AcDbDimStyleTableRecord, AcDbDimStyleTableIterator)
HOST_DECLARE_SYMBOL_TABLE(AcDbUCSTable, AcDbUCSTableRecord, AcDbUCSTableIterator)
HOST_DECLARE_SYMBOL_TABLE(AcDbViewTable, AcDbViewTableRecord, AcDbViewTableIterator)
HOST_DECLARE_SYMBOL_TABLE(AcDbViewportTable, AcDbViewportTableRecord, AcDbViewportTableIterator)
HOST_DECLARE_SYMBOL_TABLE(AcDbRegAppTable, AcDbRegAppTableRecord, AcDbRegAppTableIterator)

// The block table: "*U" (any letter case) as the name of a new record asks for the next
// free anonymous name "*U<n>".
class HOST_API AcDbBlockTableIterator : public AcDbSymbolTableIterator {
public:
    using AcDbSymbolTableIterator::AcDbSymbolTableIterator;
    using AcDbSymbolTableIterator::getRecord;
    // Opens the record at the iterator's position. The using declaration above keeps the base's
    // getRecord overloads visible, since a function of the same name in a derived class would hide
    // them.
    Acad::ErrorStatus getRecord(AcDbBlockTableRecord*& record, AcDb::OpenMode mode = AcDb::kForRead,
                                bool openErased = false) const {
        // Cleared first, so that a caller gets null and not an old pointer when no id can be had.
        record = nullptr;
        AcDbObjectId id;
        Acad::ErrorStatus es = getRecordId(id);
        // The error of the first step is returned without trying to open anything. On eOk the
        // record is open in the given mode, and the caller has to close it.
        return es != Acad::eOk ? es : acdbOpenObject(record, id, mode, openErased);
    }
};

// The same typed access as the macro's tables, plus hostResolveName and the anonymous numbers that
// it draws on.
class HOST_API AcDbBlockTable : public AcDbSymbolTable {
public:
    // Declares the runtime class members that ACRX_DXF_DEFINE_MEMBERS defines in
    // symbol_tables.cpp; RECORD::cast and the like depend on such a pair.
    ACRX_DECLARE_MEMBERS(AcDbBlockTable);
    using AcDbSymbolTable::add;
    using AcDbSymbolTable::getAt;
    using AcDbSymbolTable::newIterator;
    // Looks a record up by name and opens it. The type of the second argument picks the overload:
    // an AcDbObjectId takes the base's lookup, a record pointer takes this one.
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbBlockTableRecord*& record, AcDb::OpenMode mode,
                            bool openErased = false) const {
        // A name that is not found leaves the caller's pointer null.
        record = nullptr;
        AcDbObjectId id;
        // This is the base's getAt, as id is an AcDbObjectId, so the call does not recurse.
        // openErased goes to both steps: a lookup that admits erased records would otherwise yield
        // an id that the open refuses.
        Acad::ErrorStatus es = getAt(name, id, openErased);
        return es != Acad::eOk ? es : acdbOpenObject(record, id, mode, openErased);
    }
    // The caller owns the iterator and deletes it. As with getAt, the pointer's type chooses
    // between this overload and the base's.
    Acad::ErrorStatus newIterator(AcDbBlockTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const {
        iterator = new AcDbBlockTableIterator(this, atBeginning, skipDeleted);
        return Acad::eOk;
    }
    const ACHAR* hostTableName() const override;
    // The cast gives null for a record of another class, which converts to false; a class derived
    // from AcDbBlockTableRecord is accepted.
    bool hostAccepts(const AcDbSymbolTableRecord* rec) const override { return AcDbBlockTableRecord::cast(rec); }
    // The number comes from the records present, so two calls with no record added between them
    // give the same name. A caller that needs two names has to add the first record before asking
    // for the second.
    std::wstring hostResolveName(const std::wstring& name) const override;
    // The highest n among the records named "*U<n>" or "*D<n>" (see AnonymousBlockKind),
    // 0 when there is none.
    long hostHighestAnonymousNumber(AnonymousBlockKind kind) const;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    // Mutable because the const hostHighestAnonymousNumber calls highest on it. It belongs to this
    // one table, which passes its own record ids, list version and names stamp with each call.
    mutable AnonymousBlockNumbers m_anonymousNumbers;
};
