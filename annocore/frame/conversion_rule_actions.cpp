// What the drawing-conversion rules do to an entity and to the block definitions its
// references use: layers by colour, type or block name, created when missing where the
// rule says so, and dimension and text styles by name.
#include "annocore/frame/conversion_rules.h"

#include "ads/resbuf.h"
#include "annocore/frame/symbol_lookups.h"
#include "annocore/frame/text_styles_layers.h"
#include "annocore/frame/wildcard_match.h"
#include "db/db.h"
#include "db/dims/dimension.h"
#include "db/entities/block_reference.h"
#include "db/entities/mtext.h"
#include "db/entities/text.h"
#include "db/tables/layer_table_record.h"
#include "db/tables/style_table_records.h"
#include "rx/rx_class.h"
#include "win/case_fold.h"

namespace {

AcDbDatabase* WorkingDrawing() { return acdbHostApplicationServices()->workingDatabase(); }

bool IsInsert(const AcDbEntity* entity) { return winEqualNoCase(entity->isA()->dxfName(), L"INSERT"); }

// The entity and its sub-entities on the layer, with the BYLAYER linetype and colour.
void PutOnLayer(AcDbEntity* entity, const CString& layer) {
    entity->setLayer(layer, true);
    AcDbObjectId byLayer;
    if (GetLinetypeId(L"bylayer", byLayer) == Acad::eOk) entity->setLinetype(byLayer, true);
    entity->setColorIndex(256, true);
}

// Calls visit(entity) for each entity of a block definition, opened for write.
template <class Visit>
bool ForEachBlockEntity(AcDbObjectId blockId, Visit visit) {
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return true;
    AcDbBlockTableRecordIterator* it = nullptr;
    bool goOn = true;
    if (block->newIterator(it) == Acad::eOk) {
        for (; goOn && !it->done(); it->step()) {
            AcDbEntity* entity = nullptr;
            if (it->getEntity(entity, AcDb::kForWrite) != Acad::eOk) continue;
            goOn = visit(entity);
            entity->close();
        }
        delete it;
    }
    block->close();
    return goOn;
}

CString StyleName(AcDbObjectId id) {
    AcDbSymbolTableRecord* record = nullptr;
    CString name;
    if (acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) return name;
    const ACHAR* text = nullptr;
    if (record->getName(text) == Acad::eOk && text) name = text;
    record->close();
    name.MakeUpper();
    return name;
}

const ChangeRule* FirstRuleFor(const std::vector<ChangeRule>& rules, const CString& key) {
    for (const ChangeRule& rule : rules)
        if (rule.first == key) return &rule;
    return nullptr;
}

}  // namespace

bool LayerExists(const CString& name) {
    AcDbObjectId id;
    return GetLayerId(name, id) == Acad::eOk;
}

bool GetDimStyleIdIfExists(const CString& name, AcDbObjectId& id) {
    id = AcDbObjectId::kNull;
    AcDbDimStyleTable* table = nullptr;
    if (WorkingDrawing()->getDimStyleTable(table, AcDb::kForRead) != Acad::eOk) return false;
    AcDbObjectId found;
    if (table->getAt(name, found) == Acad::eOk) id = found;
    table->close();
    return !id.isNull();
}

bool GetTextStyleIdIfExists(const CString& name, AcDbObjectId& id) {
    id = AcDbObjectId::kNull;
    AcDbObjectId found;
    if (GetTextStyleId(name, found) == Acad::eOk) id = found;
    return !id.isNull();
}

// The type name group 0 of the entity's data list holds, taken from its class: the
// rules run on entities open for write, which the entity-list reader cannot open again.
CString GetEntityTypeName(AcDbEntity* entity) { return CString(entity->isA()->dxfName()); }

bool ChangeBlockLayersByColour(const std::vector<ChangeRule>& rules, AcDbObjectId blockId) {
    return ForEachBlockEntity(blockId, [&](AcDbEntity* entity) {
        if (auto* reference = AcDbBlockReference::cast(entity)) {
            ChangeBlockLayersByColour(rules, reference->blockTableRecord());
            return true;
        }
        // Every rule sees the colour an earlier one left: a rule keyed 256 also catches
        // what was just moved.
        for (const ChangeRule& rule : rules) {
            CString colour;
            colour.Format(L"%d", static_cast<int>(entity->colorIndex()));
            if (colour != rule.first) continue;
            if (!EnsureLayer(rule.second)) return false;
            PutOnLayer(entity, rule.second);
        }
        return true;
    });
}

bool MoveBlockContentsToLayer(const CString& layer, AcDbObjectId blockId) {
    if (!EnsureLayer(layer)) return false;
    ForEachBlockEntity(blockId, [&](AcDbEntity* entity) {
        if (auto* reference = AcDbBlockReference::cast(entity)) MoveBlockContentsToLayer(layer, reference->blockTableRecord());
        else PutOnLayer(entity, layer);
        return true;
    });
    return true;
}

bool ChangeBlockLayersByType(const CString& key, const CString& layer, AcDbObjectId blockId) {
    if (!EnsureLayer(layer)) return false;
    ForEachBlockEntity(blockId, [&](AcDbEntity* entity) {
        if (auto* reference = AcDbBlockReference::cast(entity)) ChangeBlockLayersByType(key, layer, reference->blockTableRecord());
        else if (winEqualNoCase(entity->isA()->dxfName(), key.GetString())) PutOnLayer(entity, layer);
        return true;
    });
    return true;
}

void ChangeDimensionStyle(const std::vector<ChangeRule>& rules, AcDbEntity* entity) {
    auto* dimension = AcDbDimension::cast(entity);
    if (dimension == nullptr) return;
    const ChangeRule* rule = FirstRuleFor(rules, StyleName(dimension->dimensionStyle()));
    AcDbObjectId style;
    if (rule && GetDimStyleIdIfExists(rule->second, style)) dimension->setDimensionStyle(style);
}

void ChangeTextStyle(const std::vector<ChangeRule>& rules, AcDbEntity* entity) {
    AcDbObjectId current;
    if (auto* text = AcDbText::cast(entity)) current = text->textStyle();
    else if (auto* mtext = AcDbMText::cast(entity)) current = mtext->textStyle();
    else return;
    const ChangeRule* rule = FirstRuleFor(rules, StyleName(current));
    AcDbObjectId style;
    if (rule == nullptr || !GetTextStyleIdIfExists(rule->second, style)) return;
    if (auto* text = AcDbText::cast(entity)) text->setTextStyle(style);
    else AcDbMText::cast(entity)->setTextStyle(style);
}

void LayerChange::Apply(AcDbEntity* entity) {
    if (IsInsert(entity)) {
        ChangeBlockLayersByColour(m_rules, AcDbBlockReference::cast(entity)->blockTableRecord());
        return;
    }
    CString colour;
    colour.Format(L"%d", static_cast<int>(entity->colorIndex()));
    const ChangeRule* rule = FirstRuleFor(m_rules, colour);
    if (rule == nullptr || !EnsureLayer(rule->second)) return;
    PutOnLayer(entity, rule->second);
    if (auto* reference = AcDbBlockReference::cast(entity)) MoveBlockContentsToLayer(rule->second, reference->blockTableRecord());
}

void EntLayerChange::Apply(AcDbEntity* entity) {
    if (auto* reference = AcDbBlockReference::cast(entity)) {
        for (const ChangeRule& rule : m_rules) ChangeBlockLayersByType(rule.first, rule.second, reference->blockTableRecord());
        return;
    }
    CString type = GetEntityTypeName(entity);
    type.MakeUpper();
    const ChangeRule* rule = FirstRuleFor(m_rules, type);
    if (rule && LayerExists(rule->second)) PutOnLayer(entity, rule->second);
}

void BlockLayerChange::Apply(AcDbEntity* entity) {
    auto* reference = AcDbBlockReference::cast(entity);
    if (reference == nullptr) return;
    CString name = StyleName(reference->blockTableRecord());
    for (const ChangeRule& rule : m_rules) {
        if (!MatchWildcard(name, rule.first)) continue;
        if (LayerExists(rule.second)) {
            PutOnLayer(entity, rule.second);
            MoveBlockContentsToLayer(rule.second, reference->blockTableRecord());
        }
        return;
    }
}

void DimstyleChange::Apply(AcDbEntity* entity) {
    if (auto* reference = AcDbBlockReference::cast(entity)) {
        ForEachBlockEntity(reference->blockTableRecord(), [&](AcDbEntity* inner) {
            ChangeDimensionStyle(m_rules, inner);
            return true;
        });
        return;
    }
    ChangeDimensionStyle(m_rules, entity);
}

void TextStyleChange::Apply(AcDbEntity* entity) {
    if (auto* reference = AcDbBlockReference::cast(entity)) {
        ForEachBlockEntity(reference->blockTableRecord(), [&](AcDbEntity* inner) {
            ChangeTextStyle(m_rules, inner);
            return true;
        });
        return;
    }
    ChangeTextStyle(m_rules, entity);
}
