// Block lookup, definition, insertion, rotation and recolouring.
#include "draftlib/block_insertion.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "ads/find_file.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "base/format.h"
#include "base/tchar_runtime.h"
#include "db/clone/id_mapping.h"
#include "db/db.h"
#include "db/entities/entities.h"
#include "db/entities/object_iterator.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/install_root.h"
#include "draftlib/library_symbol.h"
#include "draftlib/symbol_library.h"
#include "draftlib/tab_records.h"
#include "rx/rx_class.h"
#include "win/case_fold.h"
#include "win/file_system.h"

namespace {

AcDbDatabase* workingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

bool isClass(const AcDbEntity* entity, const wchar_t* name) { return winEqualNoCase(entity->isA()->name(), name); }

bool endsWithDwg(const std::wstring& text) {
    return text.size() >= 4 && winEqualNoCase(std::wstring_view(text).substr(text.size() - 4), L".dwg");
}

bool installRoot(std::wstring& root) {
    ACHAR buffer[kInstallRootBufferChars];
    if (!GetInstallRoot(buffer, 1)) {
        acedAlert(L"没有找到ZRV软件路径!");
        return false;
    }
    root = buffer;
    return true;
}

void widenPolyline(AcDbEntity* entity, double width) {
    if (auto* pline = AcDbPolyline::cast(entity)) {
        for (unsigned i = 0; i < pline->numVerts(); ++i) {
            double start = 0, end = 0;
            pline->getWidthsAt(i, start, end);
            if (start < 1e-6 && end < 1e-6) pline->setWidthsAt(i, width, width);
        }
    } else if (auto* old = AcDb2dPolyline::cast(entity)) {
        std::unique_ptr<AcDbObjectIterator> it(old->vertexIterator());
        for (it->start(); !it->done(); it->step()) {
            AcDb2dVertex* vertex = nullptr;
            if (acdbOpenObject(vertex, it->objectId(), AcDb::kForWrite) != Acad::eOk) continue;
            if (vertex->startWidth() < 1e-6 && vertex->endWidth() < 1e-6) {
                vertex->setStartWidth(width);
                vertex->setEndWidth(width);
            }
            vertex->close();
        }
    }
}

int recolour(AcDbObjectId referenceId, int colour, double width) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, referenceId, AcDb::kForWrite) != Acad::eOk) return 0;
    if (!isClass(entity, L"AcDbBlockReference")) {
        entity->close();
        return 0;
    }
    auto* reference = static_cast<AcDbBlockReference*>(entity);
    if (colour > 0) reference->setColorIndex(static_cast<Adesk::UInt16>(colour), Adesk::kTrue);
    AcDbObjectId blockId = reference->blockTableRecord();
    reference->close();
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return 1;
    std::vector<AcDbObjectId> members = block->hostEntityIds();
    block->close();
    for (const AcDbObjectId& id : members) {
        AcDbEntity* member = nullptr;
        if (acdbOpenObject(member, id, AcDb::kForWrite) != Acad::eOk) continue;
        if (isClass(member, L"AcDbBlockReference")) {
            member->close();
            recolour(id, colour, width);
            continue;
        }
        if (colour > 0) member->setColorIndex(0);
        if (width > -1e-6) widenPolyline(member, width);
        member->close();
    }
    return 1;
}

}  // namespace

AcDbObjectId& GetBlockIdByName(AcDbObjectId& id, const ACHAR* name) {
    id = AcDbObjectId();
    AcDbDatabase* db = workingDatabase();
    AcDbBlockTable* table = nullptr;
    if (!db || !name || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return id;
    table->getAt(name, id);
    table->close();
    return id;
}

void EraseBlockDefinition(const ACHAR* name) {
    AcDbObjectId id;
    AcDbBlockTableRecord* block = nullptr;
    if (GetBlockIdByName(id, name).isNull() || acdbOpenObject(block, id, AcDb::kForWrite) != Acad::eOk) return;
    block->erase();
    block->close();
}

int MakeNamedBlockFromSelection(const ads_name selection, const ACHAR* name, const AcGePoint3d& base) {
    int32_t n = 0;
    if (!name || !*name || acedSSLength(selection, &n) != RTNORM || n == 0) return 0;
    AcDbDatabase* db = workingDatabase();
    AcDbBlockTable* table = nullptr;
    if (!db || db->getBlockTable(table, AcDb::kForWrite) != Acad::eOk) return 0;
    AcDbBlockTableRecord* old = nullptr;
    if (table->getAt(name, old, AcDb::kForWrite) == Acad::eOk) {
        old->erase();
        old->close();
    }
    auto* block = new AcDbBlockTableRecord();
    block->setName(name);
    block->setOrigin(base);
    AcDbObjectId blockId;
    if (table->add(blockId, block) != Acad::eOk) {
        table->close();
        delete block;
        return 0;
    }
    block->close();
    table->close();
    AcDbObjectIdArray ids;
    for (int32_t i = 0; i < n; ++i) {
        ads_name member;
        AcDbObjectId id;
        if (acedSSName(selection, i, member) == RTNORM && acdbGetObjectId(id, member) == Acad::eOk) ids.append(id);
    }
    // The members become the block's: copied into it, then taken out of the drawing.
    AcDbIdMapping mapping;
    if (db->deepCloneObjects(ids, blockId, mapping) != Acad::eOk) return 0;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
        entity->erase();
        entity->close();
    }
    return 1;
}

int EnsureSymbolLibraryFile(ACHAR* path) {
    if (!path) return 0;
    std::wstring root;
    if (!installRoot(root)) return 0;
    std::wstring file = root + L"\\base\\zrv_tuku\\zrv_fuhaoku.dwg";
    if (!FileExists(file.c_str())) {
        auto library = std::make_unique<AcDbDatabase>(true, true);
        AcDbBlockTable* table = nullptr;
        if (library->getBlockTable(table, AcDb::kForRead) == Acad::eOk) {
            AcDbBlockTableRecord* space = nullptr;
            table->getAt(L"*Model_Space", space, AcDb::kForWrite);
            table->close();
            if (space) {
                auto* circle = new AcDbCircle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 5);
                if (space->appendAcDbEntity(circle) == Acad::eOk)
                    circle->close();
                else
                    delete circle;
                space->close();
            }
        }
        winCreateDirectories(root + L"\\base\\zrv_tuku");
        library->saveAs(file.c_str());
    }
    std::wcscpy(path, file.substr(0, file.size() - 4).c_str());
    return 1;
}

int InsertBlockFromNameOrFile(const ACHAR* nameOrFile, const AcGePoint3d& at, AcDbObjectId& reference) {
    if (!nameOrFile) return 0;
    std::wstring text = nameOrFile;
    AcDbDatabase* db = workingDatabase();
    if (!db) return 0;
    AcDbObjectId blockId;
    if (endsWithDwg(text)) {
        size_t slash = text.rfind(L'\\');
        std::wstring name = text.substr(slash == std::wstring::npos ? 0 : slash + 1);
        name.resize(name.size() - 4);
        if (name.empty()) return 0;
        GetBlockIdByName(blockId, name.c_str());
        if (blockId.isNull()) {
            auto side = std::make_unique<AcDbDatabase>(false, true);
            if (side->readDwgFile(text.c_str()) != Acad::eOk) return 0;
            if (db->insert(blockId, name.c_str(), side.get(), true) != Acad::eOk) return 0;
        }
    } else {
        GetBlockIdByName(blockId, text.c_str());
        if (blockId.isNull()) return 0;
    }
    AcDbBlockTable* table = nullptr;
    if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return 0;
    AcDbBlockTableRecord* space = nullptr;
    table->getAt(L"*Model_Space", space, AcDb::kForWrite);
    table->close();
    if (!space) return 0;
    auto* insert = new AcDbBlockReference();
    insert->setBlockTableRecord(blockId);
    insert->setPosition(at);
    Acad::ErrorStatus es = space->appendAcDbEntity(reference, insert);
    space->close();
    if (es != Acad::eOk) {
        delete insert;
        return 0;
    }
    insert->close();
    return 1;
}

int ResolveAndInsertBlock(const ACHAR* symbol, const AcGePoint3d& at) {
    if (!symbol) return 0;
    std::wstring text = symbol;
    std::wstring toInsert = text;
    if (text.find(L'\\') != std::wstring::npos) {
        CString drawing;
        ResolveSymbolDrawing(symbol, drawing);
        ACHAR found[MAX_PATH * 4];
        bool isDrawing = !drawing.IsEmpty() && endsWithDwg(drawing.str()) &&
                         acedFindFile(drawing, found, MAX_PATH * 4) == RTNORM;
        if (isDrawing) {
            toInsert = drawing.str();
        } else {
            CString library, name;
            if (!SplitLibraryReference(symbol, library, name)) {
                acedAlert(L"找不到指定文件！");
                return 0;
            }
            AcDbObjectId existing;
            if (GetBlockIdByName(existing, name).isNull() && InsertLibrarySymbol(library, name) != 1) return 0;
            toInsert = name.str();
        }
    }
    AcDbObjectId reference;
    return InsertBlockFromNameOrFile(toInsert.c_str(), at, reference);
}

int InsertSymbol(const ACHAR* symbol, const AcGePoint3d& at, ads_name reference) {
    if (!ResolveAndInsertBlock(symbol, at)) {
        ACHAR library[kInstallRootBufferChars];
        if (!EnsureSymbolLibraryFile(library) || !ResolveAndInsertBlock(library, at)) return 0;
    }
    return acdbEntLast(reference) == RTNORM ? 1 : 0;
}

int RotateBySymbolType(const ads_name reference, const ACHAR* symbolType) {
    ACHAR rootBuffer[kInstallRootBufferChars];
    if (!GetInstallRoot(rootBuffer, 1)) return 0;
    std::wstring table = hostFormat(L"%s\\base\\zrv_tuku\\fuhaokutype.cfg", rootBuffer);
    double degrees = _wtof(ReadTabField(table.c_str(), symbolType, 3, L"0"));
    if (std::fabs(degrees) < 1e-6) return 0;
    AcDbObjectId id;
    AcDbEntity* entity = nullptr;
    if (acdbGetObjectId(id, reference) != Acad::eOk || acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk)
        return 0;
    if (auto* insert = AcDbBlockReference::cast(entity)) insert->setRotation(degrees * std::numbers::pi / 180);
    return entity->close();
}

int SetBlockColorAndLineWidth(const ads_name reference, int colour, double width) {
    if (colour < 0 && width <= -1e-6) return 0;
    if (width < 1e-6) width = 0;
    if (colour >= 257) colour = -1;
    AcDbObjectId id;
    if (acdbGetObjectId(id, reference) != Acad::eOk) return 0;
    return recolour(id, colour, width);
}
