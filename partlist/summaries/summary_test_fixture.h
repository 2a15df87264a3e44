// For tests of the summaries: the dialog-command fixture with an assembly folder in the
// install copy holding the authored summary file, the model-space entities of a kind,
// and a row entity's cells by column title.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "db/tables/block_table_record.h"
#include "partlist/dialogs/dialog_command_test_fixture.h"
#include "partlist/model/row_entities.h"
#include "win/file_system.h"

class SummaryTest : public DialogCommandTest {
protected:
    // The folder (created) under the install copy, in the platform's shape.
    CString folderOf(const std::string& name) {
        const std::filesystem::path folder = installCopy / name;
        std::filesystem::create_directories(folder);
        return winPathFromNative(folder.string()).c_str();
    }
    // An assembly folder whose summary file is the authored one.
    CString assemblyFolder(const std::string& name, const std::string& summaryFile) {
        const CString folder = folderOf(name);
        writeFile(installCopy / name / summaryFile, SourceText("partlist/summaries/testdata/Pump.xml"));
        return folder;
    }
    // Model-space entities, in order, that the test accepts.
    static AcDbObjectIdArray modelSpace(bool (*accepts)(AcDbObjectId)) {
        AcDbObjectIdArray ids;
        AcDbBlockTable* table = nullptr;
        db()->getBlockTable(table, AcDb::kForRead);
        AcDbBlockTableRecord* space = nullptr;
        table->getAt(L"*Model_Space", space, AcDb::kForRead);
        table->close();
        AcDbBlockTableRecordIterator* it = nullptr;
        space->newIterator(it);
        for (; !it->done(); it->step()) {
            AcDbObjectId id;
            it->getEntityId(id);
            if (accepts(id)) ids.append(id);
        }
        delete it;
        space->close();
        return ids;
    }
    static AcDbObjectIdArray rowEntities() {
        return modelSpace([](AcDbObjectId id) { return IsTableRowEntity(id) == RTNORM; });
    }
    // The cells of a row entity: title (brackets dropped) to value, and the whole cell.
    static std::map<std::wstring, std::wstring> cellsOf(AcDbObjectId id, int field = 1) {
        std::map<std::wstring, std::wstring> cells;
        const std::wstring detail = rowBlock(id).sColumnDetail.GetString();
        for (size_t open = detail.find(L'{'); open != std::wstring::npos; open = detail.find(L'{', open + 1)) {
            const size_t close = detail.find(L'}', open);
            const std::wstring group = detail.substr(open + 1, close - open - 1);
            std::wstring title = group.substr(0, group.find(L'|'));
            if (!title.empty() && title.front() == L'[') title = title.substr(1, title.size() - 2);
            size_t at = 0;
            for (int f = 0; f < field && at != std::wstring::npos; ++f) at = group.find(L'|', at + 1);
            std::wstring value;
            if (at != std::wstring::npos) value = group.substr(at + 1, group.find(L'|', at + 1) - at - 1);
            cells[title] = field < 0 ? group : value;
        }
        return cells;
    }
};
