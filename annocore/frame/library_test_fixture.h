// A fixture for tests of the annotation module's library routines: a drawing with the
// suite's modules loaded as cadhost loads them, helpers that put plain entities and
// drawing frames into model space or a layout, and a settings folder laid out as the
// install folder is (the LISP-tool module's Support folder and UserDef\UserData).
#pragma once

#include <filesystem>
#include <vector>
#include <memory>
#include <string>

#include "app/module_test_fixture.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "db/entities/circle.h"
#include "db/entities/line.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/profile_settings.h"
#include "win/modules.h"
#include "win/test_folder.h"

class AnnoLibraryTest : public SuiteModuleTest {
protected:
    void TearDown() override {
        if (m_settings) winUnregisterModule(&m_toolModule);
        SuiteModuleTest::TearDown();
    }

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
        for (int i = 0; i < 4; ++i) block->appendAcDbEntity(new AcDbLine(corners[i], corners[(i + 1) % 4]));
        block->close();
        return id;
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

    // Makes the install folder's layout in a temporary folder and registers the
    // LISP-tool module in its Support folder, so that the module's settings files are
    // found there.
    void useSettingsFolder() {
        m_settings = std::make_unique<TestFolder>();
        std::filesystem::create_directories(m_settings->native() + "/Support");
        std::filesystem::create_directories(m_settings->native() + "/UserDef/UserData");
        winRegisterModule(&m_toolModule, m_settings->path(L"Support\\ZRV_Corelink27.arx"));
    }
    CString userSettingsFile() const { return m_settings->path(L"UserDef\\UserData\\ZRVKavel.ini").c_str(); }
    CString supportSettingsFile() const { return m_settings->path(L"Support\\ZRVKavel.ini").c_str(); }

private:
    std::unique_ptr<TestFolder> m_settings;
    int m_toolModule = 0;
};
