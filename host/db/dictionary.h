// Dictionaries, xrecords and groups. A dictionary maps names (compared without regard
// to letter case, kept as given) to objects it owns; erased entries are passed over.
// The named-objects dictionary of a database is one; so is an object's extension
// dictionary and the group dictionary "ACAD_GROUP".
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "db/db_object.h"

class AcDbDictionaryIterator;
class AcDbEntity;

class HOST_API AcDbDictionary : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbDictionary);
    AcDbDictionary();
    ~AcDbDictionary() override;

    Acad::ErrorStatus getAt(const ACHAR* name, AcDbObjectId& id) const;
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbObject*& object, AcDb::OpenMode mode) const;
    template <class T>
    Acad::ErrorStatus getAt(const ACHAR* name, T*& object, AcDb::OpenMode mode) const {
        object = nullptr;
        AcDbObjectId id;
        Acad::ErrorStatus es = getAt(name, id);
        return es != Acad::eOk ? es : acdbOpenObject(object, id, mode);
    }
    Acad::ErrorStatus nameAt(AcDbObjectId id, ACHAR*& name) const;
    bool has(const ACHAR* name) const;
    bool has(AcDbObjectId id) const;
    Adesk::UInt32 numEntries() const;
    // Adds (or replaces) the entry; a non-resident object joins the dictionary's
    // database, owned by the dictionary, and stays open for write.
    Acad::ErrorStatus setAt(const ACHAR* name, AcDbObject* object, AcDbObjectId& id);
    // Takes the entry out of the dictionary (the object is not erased).
    Acad::ErrorStatus remove(const ACHAR* name);
    Acad::ErrorStatus remove(const ACHAR* name, AcDbObjectId& id);
    Acad::ErrorStatus remove(AcDbObjectId id);
    Acad::ErrorStatus setName(const ACHAR* oldName, const ACHAR* newName);
    AcDbDictionaryIterator* newIterator() const;

    // Host side.
    const std::vector<std::pair<std::wstring, AcDbObjectId>>& hostEntries() const { return m_entries; }
    void hostAppendEntry(const std::wstring& name, AcDbObjectId id) { m_entries.emplace_back(name, id); }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    std::vector<std::pair<std::wstring, AcDbObjectId>> m_entries;
};

class HOST_API AcDbDictionaryIterator {
public:
    explicit AcDbDictionaryIterator(const AcDbDictionary* dict);
    const ACHAR* name() const;
    AcDbObjectId objectId() const;
    Acad::ErrorStatus getObject(AcDbObject*& object, AcDb::OpenMode mode) const;
    bool done() const { return m_index >= m_entries.size(); }
    bool next();

private:
    void skip();
    std::vector<std::pair<std::wstring, AcDbObjectId>> m_entries;
    size_t m_index = 0;
};

// An xrecord: a list of DXF groups kept as the caller gave them.
class HOST_API AcDbXrecord : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbXrecord);
    AcDbXrecord();
    ~AcDbXrecord() override;

    // A copy of the data (free with acutRelRb).
    Acad::ErrorStatus rbChain(resbuf** chain, AcDbDatabase* auxDb = nullptr) const;
    resbuf* rbChain() const;
    Acad::ErrorStatus setFromRbChain(const resbuf& chain, AcDbDatabase* auxDb = nullptr);
    Acad::ErrorStatus setFromRbChain(const resbuf* chain) {
        return chain ? setFromRbChain(*chain) : clearData();
    }
    Acad::ErrorStatus clearData();

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    resbuf* m_data = nullptr;
};

// A group: a named, ordered set of entities (entries of the group dictionary).
class HOST_API AcDbGroup : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbGroup);
    AcDbGroup();
    explicit AcDbGroup(const ACHAR* description, bool selectable = true);

    const ACHAR* description() const { return m_description.c_str(); }
    Acad::ErrorStatus setDescription(const ACHAR* text);
    bool isSelectable() const { return m_selectable; }
    Acad::ErrorStatus setSelectable(bool selectable);
    bool isAnonymous() const { return m_anonymous; }
    Acad::ErrorStatus setAnonymous();
    Acad::ErrorStatus getName(ACHAR*& name) const;
    Acad::ErrorStatus append(AcDbObjectId id);
    Acad::ErrorStatus append(const AcDbObjectIdArray& ids);
    Acad::ErrorStatus remove(AcDbObjectId id);
    Acad::ErrorStatus clear();
    Adesk::UInt32 numEntities() const;
    bool has(const AcDbEntity* entity) const;
    bool has(AcDbObjectId id) const;
    Adesk::UInt32 allEntityIds(AcDbObjectIdArray& ids) const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
    std::wstring m_description;
    bool m_selectable = true;
    bool m_anonymous = false;
    std::vector<AcDbObjectId> m_ids;
};
