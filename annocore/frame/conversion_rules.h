// The drawing-conversion rules of ZRVChangeDwgEntity.ini: sections that map colours,
// entity types and block names to layers, and dimension and text style names to other
// styles. The file (ANSI code page, CR LF or LF) holds sections "[name]" whose lines are
// rules "key=value" (a line without "=" is a rule whose key and value are the whole
// line); keys and values are upper-cased when read, and entity-side names (type, block
// and style names) are upper-cased before they are compared. Sections of other names,
// lines before the first header and empty lines contribute nothing. The list is sorted
// by kind, so layer-by-colour rules always apply first.
#pragma once

#include <utility>
#include <vector>

#include "db/db_entity.h"
#include "db/db_object_id.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

using ChangeRule = std::pair<CString, CString>;  // key, value

class ChangeEntity {
public:
    ChangeEntity(std::vector<ChangeRule> rules, int kind) : m_rules(std::move(rules)), m_kind(kind) {}
    virtual ~ChangeEntity() = default;
    // Applies the section's rules to one entity open for write.
    virtual void Apply(AcDbEntity*) {}
    const std::vector<ChangeRule>& Rules() const { return m_rules; }
    int Kind() const { return m_kind; }

protected:
    std::vector<ChangeRule> m_rules;
    int m_kind;
};

// Kind 0: top-level entities by their colour index as decimal text; the entities inside
// an INSERT's block by theirs, every rule tried in turn.
class LayerChange : public ChangeEntity {
public:
    using ChangeEntity::ChangeEntity;
    void Apply(AcDbEntity* entity) override;
};
// Kind 1: entities by their type name (group 0); inside blocks by their class's DXF name.
class EntLayerChange : public ChangeEntity {
public:
    using ChangeEntity::ChangeEntity;
    void Apply(AcDbEntity* entity) override;
};
// Kind 2: block references by their block's name read as a wildcard pattern.
class BlockLayerChange : public ChangeEntity {
public:
    using ChangeEntity::ChangeEntity;
    void Apply(AcDbEntity* entity) override;
};
// Kind 3: dimensions by their dimension style.
class DimstyleChange : public ChangeEntity {
public:
    using ChangeEntity::ChangeEntity;
    void Apply(AcDbEntity* entity) override;
};
// Kind 4: single-line and multiline texts by their text style.
class TextStyleChange : public ChangeEntity {
public:
    using ChangeEntity::ChangeEntity;
    void Apply(AcDbEntity* entity) override;
};

using ChangeEntityList = std::vector<ChangeEntity*>;

// Reads the file (a platform path) into the list; a file that cannot be opened leaves
// it empty. False when the file could not be read.
bool LoadChangeEntityList(const CString& path, ChangeEntityList& list);
void ParseChangeSections(const CStringArray& lines, ChangeEntityList& list);
// The section number 1..5 of a header line, 0 for any other name.
int GetChangeSectionKind(const CString& headerLine);
// A new object of the section's class with its rules; nullptr for section number 0.
ChangeEntity* CreateChangeEntity(const CStringArray& ruleLines, int sectionNumber);
void ApplyChangeEntityList(const ChangeEntityList& list, AcDbEntity* entity);
// Deletes every entry, then the list (allocated with new).
void FreeChangeEntityList(ChangeEntityList* list);

// Helpers on the working drawing.
bool LayerExists(const CString& name);
bool GetDimStyleIdIfExists(const CString& name, AcDbObjectId& id);
bool GetTextStyleIdIfExists(const CString& name, AcDbObjectId& id);
// The type name of group 0 of the entity's data list ("LINE", "CIRCLE"...).
CString GetEntityTypeName(AcDbEntity* entity);
// False when the layer table could not be opened for writing.
bool ChangeBlockLayersByColour(const std::vector<ChangeRule>& rules, AcDbObjectId blockId);
bool MoveBlockContentsToLayer(const CString& layer, AcDbObjectId blockId);
bool ChangeBlockLayersByType(const CString& key, const CString& layer, AcDbObjectId blockId);
void ChangeDimensionStyle(const std::vector<ChangeRule>& rules, AcDbEntity* entity);
void ChangeTextStyle(const std::vector<ChangeRule>& rules, AcDbEntity* entity);
