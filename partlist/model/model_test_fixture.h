// The fixture of the parts-list data-model tests: the parts-list fixture with balloons
// made through the annotation module's zrv_CreateDoRev at drawing scale 1, rows made
// through its CreateTableRowEnt, and block references of the older balloon and row forms.
#pragma once

#include <functional>
#include <string>

#include "annocore/frame/drawing_databases.h"
#include "db/entlist/entity_lists.h"
#include "partlist/frame/partlist_test_fixture.h"
#include "partlist/frame/upkeep_flags.h"
#include "partlist/model/row_entities.h"
#include "partlist/model/table_define.h"
#include "partlist/model/table_row_record.h"

class ModelTest : public PartlistTest {
protected:
    void SetUp() override {
        PartlistTest::SetUp();
        lispEvaluate(L"(setq zidur_scale 1.0)");
    }

    // Every balloon and row erased, their upkeep switched off for it.
    static void eraseBalloonsAndRows() {
        SetBalloonUpdateFlag(0);
        SetTableRowUpdateFlag(0);
        for (const wchar_t* kind : {L"_ZRV_REG_TABLEROW", L"_ZRV_REG_DOREV"}) {
            const AcDbObjectIdArray ids = selectAll(acutBuildList(1, kind, 0));
            for (int i = 0; i < ids.length(); ++i) {
                AcDbEntity* entity = nullptr;
                if (acdbOpenObject(entity, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
                entity->erase();
                entity->close();
            }
        }
        SetBalloonUpdateFlag(1);
        SetTableRowUpdateFlag(1);
    }

    // A balloon with leader start `from`, head at `to` and the items of a text of
    // key=value pieces joined by "|" (each "序号=" piece starting an item).
    static AcDbObjectId makeBalloon(const std::wstring& items, AcGePoint3d from = {10, 10, 0},
                                    AcGePoint3d to = {40, 40, 0}) {
        wchar_t source[512];
        swprintf(source, 512, L"(zrv_CreateDoRev '(%g %g) '(%g %g) \"%ls\")", from.x, from.y, to.x, to.y,
                 items.c_str());
        return lastAfter(source);
    }
    // A balloon whose detail text is set as it stands (through its parameter block).
    static AcDbObjectId makeBalloonWithDetail(const CString& detail, const CString& className = L"<标准>") {
        const AcDbObjectId id = makeBalloon(L"序号=1");
        CZRVDimEntity* balloon = nullptr;
        acdbOpenObject(balloon, id, AcDb::kForWrite);
        DoRevParam p;
        balloon->GetDoRevParam(p);
        p.sDoRevDetail = detail;
        p.sClassName = className;
        balloon->SetDoRevParam(p);
        balloon->close();
        return id;
    }
    // A row of the standard table with the number, display order and class, linked to
    // nothing, made through the row record; `adjust` changes the record before it is made.
    static AcDbObjectId addStandardRow(int number, int show, const wchar_t* className, AcGePoint3d at,
                                       const std::function<void(CKVDoRevTableRow&)>& adjust = nullptr) {
        CKVDoRevTableDefine define;
        define.Load(L"<标准>");
        CKVDoRevTableRow row;
        row.InitFromDefine(define);
        row.iDoRev = number;
        row.iShow = show;
        row.sClassName = className;
        if (adjust) adjust(row);
        ads_name name;
        AcDbObjectId id;
        row.CreateEntity(name, at, id);
        return id;
    }
    // Gives the object the application's extended data (the items, released here), the
    // application registered first.
    static void setData(AcDbObjectId id, const wchar_t* app, resbuf* items) {
        acdbRegApp(app);
        resbuf* data = acutBuildList(1001, app, 0);
        data->rbnext = items;
        AcDbObject* object = nullptr;
        acdbOpenObject(object, id, AcDb::kForWrite);
        object->setXData(data);
        object->close();
        acutRelRb(data);
    }
    // An entity name held by value.
    struct Name {
        ads_name n = {0, 0};
    };
    static Name nameOf(AcDbObjectId id) {
        Name name;
        acdbGetAdsName(name.n, id);
        return name;
    }
    static DoRevParam balloonBlock(AcDbObjectId id) {
        DoRevParam p;
        CZRVDimEntity* balloon = nullptr;
        if (acdbOpenObject(balloon, id, AcDb::kForRead) == Acad::eOk) {
            balloon->GetDoRevParam(p);
            balloon->close();
        }
        return p;
    }
    static TableRowParam rowBlock(AcDbObjectId id) {
        TableRowParam p;
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, id, AcDb::kForRead) == Acad::eOk) {
            row->GetTableRowParam(p);
            row->close();
        }
        return p;
    }
    static AcDbObjectIdArray linksOf(AcDbObjectId id) {
        AcDbObjectIdArray links;
        CZRVDimEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) == Acad::eOk) {
            links = entity->GetDoRevLinkIds();
            entity->close();
        }
        return links;
    }
    // A block reference carrying the items as the extended data of the application.
    AcDbObjectId addOlderForm(const wchar_t* app, resbuf* items) {
        const AcDbObjectId id =
            add(new AcDbBlockReference(AcGePoint3d(5, 5, 0), defineRectangleBlock(L"OLDFORM", 10, 5)));
        setData(id, app, items);
        return id;
    }
};
