// The hide commands.
#include "draftcmd/tools/hide_commands.h"

#include <functional>
#include <set>
#include <string>

#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/entlist/entity_lists.h"
#include "db/tables/layer_table_record.h"
#include "db/tables/symbol_tables.h"
#include "draftcmd/tools/selection_members.h"
#include "draftlib/resbuf_chain.h"
#include "ads/selection/pickfirst.h"
#include "lispkit/anonymous_block_kit.h"
#include "lispkit/dcl_dialogs_kit.h"
#include "lispkit/selection_sets_kit.h"

namespace {

constexpr const ACHAR* kHideLayer = L"LT_Hide";

// The text of a group of the entity, or "" when missing.
std::wstring GroupText(const ads_name entity, int group) {
    std::wstring text;
    if (resbuf* list = acdbEntGet(entity)) {
        if (const resbuf* item = FindResbuf(list, group); item && item->resval.rstring) text = item->resval.rstring;
        acutRelRb(list);
    }
    return text;
}

// The colour index the entity carries itself: 256 BYLAYER when it has none.
int OwnColour(const ads_name entity, bool* own = nullptr) {
    int colour = 256;
    if (own) *own = false;
    if (resbuf* list = acdbEntGet(entity)) {
        if (const resbuf* item = FindResbuf(list, 62)) {
            colour = item->resval.rint;
            if (own) *own = true;
        }
        acutRelRb(list);
    }
    return colour;
}

// Selects, then hides the members the test accepts (all when none given).
void HideSelected(const std::function<bool(const ads_name)>& accepts) {
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return;
    EnsureHideLayer();
    ForEachMember(set, [&](const ads_name member) {
        if (!accepts || accepts(member)) HideEntity(member);
    });
    acedSSFree(set);
}

bool AskLayerName(std::wstring& name) {
    ACHAR text[512] = L"";
    if (acedGetString(0, L"\n\n请输入图层名称:", text, 512) != RTNORM) return false;
    name = text;
    return true;
}

// Selection first, then the layer name; hides by whether the layer matches.
void HideByLayer(bool onLayer) {
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return;
    std::wstring layer;
    if (AskLayerName(layer)) {
        EnsureHideLayer();
        ForEachMember(set, [&](const ads_name member) {
            if ((GroupText(member, 8) == layer) == onLayer) HideEntity(member);
        });
    }
    acedSSFree(set);
}

}  // namespace

int EnsureHideLayer() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbLayerTable* table = nullptr;
    if (!db || db->getLayerTable(table, AcDb::kForWrite) != Acad::eOk) return 0;
    if (!table->has(kHideLayer)) {
        auto* layer = new AcDbLayerTableRecord();
        layer->setName(kHideLayer);
        layer->setIsFrozen(true);
        layer->setIsOff(true);
        if (table->add(layer) != Acad::eOk) delete layer;
        else layer->close();
    }
    table->close();
    return 0;
}

bool HideEntity(const ads_name entity) {
    AcDbObjectId id;
    AcDbEntity* object = nullptr;
    if (acdbGetObjectId(id, entity) != Acad::eOk || acdbOpenAcDbEntity(object, id, AcDb::kForWrite) != Acad::eOk)
        return false;
    object->setLayer(kHideLayer, true);
    object->close();
    return true;
}

int VE() {
    HideSelected(nullptr);
    return RTNORM;
}

int VW() {
    EnsureHideLayer();
    ads_name set, all;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return RTNORM;
    std::set<std::wstring> kept;
    ForEachMember(set, [&](const ads_name member) { kept.insert(GroupText(member, 5)); });
    acedSSFree(set);
    if (acedSSGet(L"A", nullptr, nullptr, nullptr, all) == RTNORM) {
        ForEachMember(all, [&](const ads_name member) {
            if (!kept.count(GroupText(member, 5))) HideEntity(member);
        });
        acedSSFree(all);
    }
    return RTNORM;
}

int CW() {
    int colour = 0;
    if (PickColorDialog(L"", colour, 1)) {
        ads_name set;
        if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) == RTNORM) acedSSFree(set);
    }
    return RTNORM;
}

int CE() {
    EnsureHideLayer();
    int colour = 0;
    if (!PickColorDialog(L"", colour, 1)) return RTNORM;
    HideSelected([colour](const ads_name member) { return OwnColour(member) == colour; });
    return RTNORM;
}

int WW() {
    HideByLayer(false);
    return RTNORM;
}

int EE() {
    HideByLayer(true);
    return RTNORM;
}

int SELC() {
    int colour = 0;
    if (!PickColorDialog(L"", colour, 1)) return RTNORM;
    ads_name set, chosen;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return RTNORM;
    acedSSAdd(nullptr, nullptr, chosen);
    ForEachMember(set, [&](const ads_name member) {
        bool own = false;
        if (OwnColour(member, &own) == colour && own) acedSSAdd(member, chosen, chosen);
    });
    acedSSFree(set);
    acedSSSetFirst(chosen, nullptr);
    acedSSFree(chosen);
    return RTNORM;
}

int CVV() {
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return RTNORM;
    ads_point base;
    if (acedGetPoint(nullptr, L"选择基点", base) == RTNORM && MakeAnonymousBlockAt(set, base, 1, 1, 0))
        EraseSelSet(set);
    acedSSFree(set);
    return RTNORM;
}
