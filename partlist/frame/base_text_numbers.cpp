// The hidden base text and the numbers on it.
#include "partlist/frame/base_text_numbers.h"

#include <cwchar>
#include <memory>

#include "ads/selection/selection_sets.h"
#include "annocore/frame/base_layer.h"
#include "annocore/frame/symbol_lookups.h"
#include "db/db.h"
#include "db/entities/text.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/sysvar_access.h"
#include "lispkit/line_words_kit.h"
#include "lispkit/xdata_kit.h"

namespace {

constexpr const wchar_t* kBaseText = L"PELECBASETEXT1";
constexpr const wchar_t* kBaseLayer = L"qdn_base";
constexpr int kBaseTextColour = 1;
constexpr int kNumberWord = 2;
// Room for the group's string while its number is replaced.
constexpr size_t kLineChars = 512;

// The first base text of the drawing, with the application's group when appName is given.
bool FindBaseText(const wchar_t* appName, ads_name text) {
    resbuf* filter = appName ? acutBuildList(RTDXF0, L"TEXT", 1, kBaseText, 8, kBaseLayer, 62, kBaseTextColour, -3,
                                             1001, appName, 0)
                             : acutBuildList(RTDXF0, L"TEXT", 1, kBaseText, 8, kBaseLayer, 62, kBaseTextColour, 0);
    ads_name found;
    int status = acedSSGet(L"X", nullptr, nullptr, filter, found);
    acutRelRb(filter);
    if (status != RTNORM) return false;
    status = acedSSName(found, 0, text);
    acedSSFree(found);
    return status == RTNORM;
}

bool MakeBaseText() {
    AcDbObjectId layer;
    if (GetLayerId(kBaseLayer, layer) != Acad::eOk) {
        HideBaseLayer();
        if (GetLayerId(kBaseLayer, layer) != Acad::eOk) return false;
    }
    auto text = std::make_unique<AcDbText>(AcGePoint3d(0, 0, 0), kBaseText);
    text->setDatabaseDefaults();
    text->setLayer(layer, true, true);
    text->setColorIndex(kBaseTextColour);
    if (AppendToCurrentSpacePart(text.get()) != Acad::eOk) return false;
    text.release();  // the drawing's now, and closed
    return true;
}

}  // namespace

const wchar_t* CurrentSpaceNamePart() {
    int tileMode = 1, viewport = 2;
    GetSysVarInt(L"TILEMODE", tileMode);
    GetSysVarInt(L"CVPORT", viewport);
    return tileMode == 0 && viewport == 1 ? L"*Paper_Space" : L"*Model_Space";
}

int GetBaseTextNumber(const wchar_t* appName) {
    ads_name text;
    if (!FindBaseText(appName, text)) return 0;
    resbuf* data = GetXDataOf(text, appName);
    const resbuf* item = data && data->rbnext ? data->rbnext->rbnext : nullptr;
    int number = 0;
    if (item && item->restype == 1000 && item->resval.rstring) {
        wchar_t word[kLineChars] = {};
        GetNthWord(item->resval.rstring, kNumberWord, word);
        number = static_cast<int>(std::wcstol(word, nullptr, 10));
        if (number == 0) number = 1;
    }
    acutRelRb(data);
    return number;
}

void SetBaseTextNumber(const wchar_t* appName, int number) {
    ads_name text;
    if (!FindBaseText(nullptr, text) && (!MakeBaseText() || !FindBaseText(nullptr, text))) return;
    wchar_t line[kLineChars] = {};
    resbuf* group = GetXDataOf(text, appName);
    resbuf* item = group && group->rbnext ? group->rbnext->rbnext : nullptr;
    if (item == nullptr || item->restype != 1000 || item->resval.rstring == nullptr) {
        acutRelRb(group);
        acdbRegApp(appName);
        std::swprintf(line, kLineChars, L"(12 %d 5)", number);
        group = acutBuildList(-3, 1001, appName, 1000, line, 0);
        item = group->rbnext->rbnext;
    }
    std::wcsncpy(line, item->resval.rstring, kLineChars - 32);
    wchar_t value[32] = {};
    std::swprintf(value, 32, L"%d", number);
    ReplaceNthWord(line, kNumberWord, value);
    ACHAR* old = item->resval.rstring;
    item->resval.rstring = acutNewString(line);
    acutDelString(old);
    AppendXData(text, group);
}

Acad::ErrorStatus AppendToCurrentSpacePart(AcDbEntity* entity) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return Acad::eNoDatabase;
    AcDbBlockTable* table = nullptr;
    Acad::ErrorStatus es = database->getBlockTable(table, AcDb::kForRead);
    if (es != Acad::eOk) return es;
    AcDbBlockTableRecord* space = nullptr;
    es = table->getAt(CurrentSpaceNamePart(), space, AcDb::kForWrite);
    table->close();
    if (es != Acad::eOk) return es;
    AcDbObjectId id;
    es = space->appendAcDbEntity(id, entity);
    space->close();
    if (es == Acad::eOk) entity->close();
    return es;
}
