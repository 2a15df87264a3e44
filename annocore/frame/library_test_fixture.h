// A fixture for tests of the annotation module's library routines: the module fixture (a
// private install folder, a drawing, the suite's modules loaded as the host loads them)
// with helpers that put plain entities and drawing frames into model space or a layout,
// and the paths of the settings files the routines read.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/frame/support_folders.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"
#include "db/entlist/entity_lists.h"
#include "db/tables/layer_table_record.h"
#include "draftlib/profile_settings.h"

class AnnoLibraryTest : public AnnocoreModuleTest {
protected:
    static AcDbDatabase* db() { return acdbHostApplicationServices()->workingDatabase(); }

    // Appends to the named space and closes; the new id.
    static AcDbObjectId add(AcDbEntity* entity, const ACHAR* space = L"*Model_Space") {
        AcDbBlockTable* table = nullptr;
        db()->getBlockTable(table, AcDb::kForRead);
        AcDbBlockTableRecord* record = nullptr;
        table->getAt(space, record, AcDb::kForWrite);
        table->close();
        AcDbObjectId id;
        record->appendAcDbEntity(id, entity);
        record->close();
        entity->close();
        return id;
    }
    static AcDbObjectId addLine(AcGePoint3d from, AcGePoint3d to, const ACHAR* space = L"*Model_Space") {
        return add(new AcDbLine(from, to), space);
    }
    static AcDbObjectId addCircle(AcGePoint3d centre, double radius, const ACHAR* space = L"*Model_Space") {
        return add(new AcDbCircle(centre, AcGeVector3d::kZAxis, radius), space);
    }

    // The id's owner block ("*Model_Space", "*Paper_Space" or a block name).
    static std::wstring ownerName(AcDbObjectId id) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return L"<not open>";
        AcDbObjectId owner = entity->ownerId();
        entity->close();
        AcDbBlockTableRecord* record = nullptr;
        if (acdbOpenObject(record, owner, AcDb::kForRead) != Acad::eOk) return L"<no owner>";
        const ACHAR* name = nullptr;
        record->getName(name);
        std::wstring text = name ? name : L"";
        record->close();
        return text;
    }

    // A block of four lines around (0,0)-(width,height), defined once per name.
    static AcDbObjectId defineRectangleBlock(const ACHAR* name, double width, double height) {
        AcDbBlockTable* table = nullptr;
        db()->getBlockTable(table, AcDb::kForWrite);
        AcDbObjectId id;
        if (table->getAt(name, id) == Acad::eOk) {
            table->close();
            return id;
        }
        auto* block = new AcDbBlockTableRecord();
        block->setName(name);
        table->add(id, block);
        table->close();
        const AcGePoint3d corners[4] = {{0, 0, 0}, {width, 0, 0}, {width, height, 0}, {0, height, 0}};
        for (int i = 0; i < 4; ++i) {
            auto* side = new AcDbLine(corners[i], corners[(i + 1) % 4]);
            block->appendAcDbEntity(side);
            side->close();
        }
        block->close();
        return id;
    }

    // A layer of the name and colour in the working drawing.
    static void makeLayer(const ACHAR* name, int colour = 7) {
        AcDbLayerTable* table = nullptr;
        db()->getLayerTable(table, AcDb::kForWrite);
        auto* layer = new AcDbLayerTableRecord();
        layer->setName(name);
        layer->setColorIndex(static_cast<Adesk::Int16>(colour));
        table->add(layer);
        layer->close();
        table->close();
    }

    // A block of the given entities (appended and closed), defined once per name.
    static AcDbObjectId defineBlock(const ACHAR* name, std::initializer_list<AcDbEntity*> entities) {
        AcDbBlockTable* table = nullptr;
        db()->getBlockTable(table, AcDb::kForWrite);
        AcDbObjectId id;
        if (table->getAt(name, id) == Acad::eOk) {
            table->close();
            for (AcDbEntity* entity : entities) delete entity;
            return id;
        }
        auto* block = new AcDbBlockTableRecord();
        block->setName(name);
        table->add(id, block);
        table->close();
        for (AcDbEntity* entity : entities) {
            block->appendAcDbEntity(entity);
            entity->close();
        }
        block->close();
        return id;
    }
    static AcDbObjectId insertBlock(AcDbObjectId block, AcGePoint3d at, double rotation = 0) {
        auto* reference = new AcDbBlockReference(at, block);
        reference->setRotation(rotation);
        return add(reference);
    }

    // A drawing frame: an A4-sized rectangle block inserted at the point, carrying the
    // frame XData and, when given, title items ("name value").
    static AcDbObjectId addFrame(AcGePoint3d at, const ACHAR* space = L"*Model_Space",
                                 const std::vector<const ACHAR*>& titleItems = {}, bool withTitle = false) {
        auto* reference = new AcDbBlockReference(at, defineRectangleBlock(L"TK_A4", 210, 297));
        acdbRegApp(L"qdn_tk_data");
        acdbRegApp(L"qdn_title_table_data");
        resbuf* data = acutBuildList(1001, L"qdn_tk_data", 1000, L"A4", 0);
        if (withTitle || titleItems.size() > 0) {
            resbuf* tail = data;
            while (tail->rbnext) tail = tail->rbnext;
            tail->rbnext = acutBuildList(1001, L"qdn_title_table_data", 0);
            tail = tail->rbnext;
            for (const ACHAR* item : titleItems) {
                tail->rbnext = acutBuildList(1000, item, 0);
                tail = tail->rbnext;
            }
        }
        reference->setXData(data);
        acutRelRb(data);
        return add(reference, space);
    }

    // ZRVKavel.ini of the user-data folder and of the support folder, as the routines
    // find them.
    CString userSettingsFile() const {
        std::filesystem::create_directories(userData());
        return UserDataFile(L"ZRVKavel.ini");
    }
    static CString supportSettingsFile() { return GetSupportFolder() + L"\\ZRVKavel.ini"; }
};

// A lighter fixture for the geometry routines: one fresh drawing, no modules loaded.
class AnnoDrawingTest : public ::testing::Test {
protected:
    void SetUp() override { m_document = acDocManager->createDocument(L"Geometry.dwg"); }
    void TearDown() override { acDocManager->destroyDocument(m_document); }

private:
    AcApDocument* m_document = nullptr;
};
