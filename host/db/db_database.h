// AcDbDatabase: one drawing. It owns every object of the drawing through the entries
// (AcDbStub) of its handle table, the symbol tables, the named-objects dictionary and the
// undo history. Each document gets one (created when the document is); side databases
// are made with new AcDbDatabase(true) (default drawing) or (false) (empty, for
// readDwgFile / dxfIn).
//
// The drawing file of the stand-in (readDwgFile, saveAs, wblock targets) is its own
// format: a header and every object's DWG tape with its class name and handle (see
// files/dwg_file.h); DXF (dxfOut / dxfIn) is the exchange format.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/error_status.h"
#include "base/platform_types.h"
#include "db/db_arrays.h"
#include "db/db_enums.h"
#include "db/db_object_id.h"
#include "db/db_stub.h"
#include "db/entry_store.h"
#include "ge/point2d.h"
#include "rx/rx_object.h"

class AcDbObject;
class AcDbEntity;
class AcDbStub;
class AcDbSymbolTable;
class AcDbBlockTable;
class AcDbLayerTable;
class AcDbLinetypeTable;
class AcDbTextStyleTable;
class AcDbDimStyleTable;
class AcDbUCSTable;
class AcDbViewTable;
class AcDbViewportTable;
class AcDbRegAppTable;
class AcDbDictionary;
class AcDbIdMapping;
class AcDbUndoController;
#include "ge/point3d.h"
#include "ge/vector3d.h"
class AcGeMatrix3d;
using AcGePoint3dRef = AcGePoint3d;
using AcGeVector3dRef = AcGeVector3d;

#ifndef _SH_DENYWR
#define _SH_DENYRW 0x10
#define _SH_DENYWR 0x20
#define _SH_DENYRD 0x30
#define _SH_DENYNO 0x40
#endif

class HOST_API AcDbDatabase : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbDatabase);

    explicit AcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
    ~AcDbDatabase() override;
    AcDbDatabase(const AcDbDatabase&) = delete;
    AcDbDatabase& operator=(const AcDbDatabase&) = delete;

    // Objects.
    Acad::ErrorStatus addAcDbObject(AcDbObject* object);
    Acad::ErrorStatus addAcDbObject(AcDbObjectId& id, AcDbObject* object);
    Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound, const AcDbHandle& handle,
                                      Adesk::UInt32 xRefId = 0);
    AcDbHandle handseed() const { return AcDbHandle(m_nextHandle); }
    // Every entry in handle order (erased ones included).
    void getAllObjectIds(AcDbObjectIdArray& ids) const;
    // Leaves in the array the objects nothing refers to and takes out the others. Layers
    // are looked into (entities on them, layer "0", the current layer); objects of other
    // kinds are always taken out.
    Acad::ErrorStatus purge(AcDbObjectIdArray& ids);
    // The objects that are open now (tests check that callers closed what they opened).
    void hostOpenObjectIds(AcDbObjectIdArray& ids) const;
    // The entries, for walks over the whole drawing in handle order that need no id list
    // (the file writers) and lookups by handle (the file readers).
    const EntryStore& hostEntries() const { return m_entries; }

    // Tables and dictionaries.
    AcDbObjectId blockTableId() const { return m_blockTable; }
    AcDbObjectId layerTableId() const { return m_layerTable; }
    AcDbObjectId linetypeTableId() const { return m_linetypeTable; }
    AcDbObjectId textStyleTableId() const { return m_textStyleTable; }
    AcDbObjectId dimStyleTableId() const { return m_dimStyleTable; }
    AcDbObjectId UCSTableId() const { return m_ucsTable; }
    AcDbObjectId viewTableId() const { return m_viewTable; }
    AcDbObjectId viewportTableId() const { return m_viewportTable; }
    AcDbObjectId regAppTableId() const { return m_regAppTable; }
    AcDbObjectId namedObjectsDictionaryId() const { return m_namedObjects; }
    AcDbObjectId groupDictionaryId() const;

    Acad::ErrorStatus getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getTextStyleTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getDimStyleTable(AcDbDimStyleTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getUCSTable(AcDbUCSTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getViewTable(AcDbViewTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getViewportTable(AcDbViewportTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getRegAppTable(AcDbRegAppTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getSymbolTable(AcDbBlockTable*& t, AcDb::OpenMode m = AcDb::kForRead) { return getBlockTable(t, m); }
    Acad::ErrorStatus getSymbolTable(AcDbLayerTable*& t, AcDb::OpenMode m = AcDb::kForRead) { return getLayerTable(t, m); }
    Acad::ErrorStatus getSymbolTable(AcDbLinetypeTable*& t, AcDb::OpenMode m = AcDb::kForRead) { return getLinetypeTable(t, m); }
    Acad::ErrorStatus getSymbolTable(AcDbTextStyleTable*& t, AcDb::OpenMode m = AcDb::kForRead) { return getTextStyleTable(t, m); }
    Acad::ErrorStatus getSymbolTable(AcDbDimStyleTable*& t, AcDb::OpenMode m = AcDb::kForRead) { return getDimStyleTable(t, m); }
    Acad::ErrorStatus getSymbolTable(AcDbUCSTable*& t, AcDb::OpenMode m = AcDb::kForRead) { return getUCSTable(t, m); }
    Acad::ErrorStatus getSymbolTable(AcDbViewTable*& t, AcDb::OpenMode m = AcDb::kForRead) { return getViewTable(t, m); }
    Acad::ErrorStatus getSymbolTable(AcDbViewportTable*& t, AcDb::OpenMode m = AcDb::kForRead) { return getViewportTable(t, m); }
    Acad::ErrorStatus getSymbolTable(AcDbRegAppTable*& t, AcDb::OpenMode m = AcDb::kForRead) { return getRegAppTable(t, m); }
    Acad::ErrorStatus getNamedObjectsDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getGroupDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode = AcDb::kForRead);

    // Spaces and current settings.
    AcDbObjectId modelSpaceId() const { return m_modelSpace; }
    AcDbObjectId paperSpaceId() const { return m_paperSpace; }
    // The space new entities of the C interface go to (model space unless set).
    AcDbObjectId currentSpaceId() const { return m_currentSpace.isNull() ? m_modelSpace : m_currentSpace; }
    void setCurrentSpaceId(AcDbObjectId id) { m_currentSpace = id; }
    AcDbObjectId clayer() const { return m_clayer; }
    Acad::ErrorStatus setClayer(AcDbObjectId layerId);
    AcDbObjectId celtype() const { return m_celtype; }
    Acad::ErrorStatus setCeltype(AcDbObjectId linetypeId);
    AcDbObjectId textstyle() const { return m_textstyle; }
    Acad::ErrorStatus setTextstyle(AcDbObjectId styleId);
    AcDbObjectId dimstyle() const { return m_dimstyle; }
    Acad::ErrorStatus setDimstyle(AcDbObjectId styleId);
    AcDbObjectId byLayerLinetype() const { return m_byLayerLinetype; }
    AcDbObjectId byBlockLinetype() const { return m_byBlockLinetype; }
    AcDbObjectId continuousLinetype() const { return m_continuousLinetype; }
    AcDbObjectId layerZero() const { return m_layerZero; }
    // The current user coordinate system (origin and axes in world coordinates).
    AcGePoint3dRef ucsorg() const;
    AcGeVector3dRef ucsxdir() const;
    AcGeVector3dRef ucsydir() const;
    Acad::ErrorStatus setUcs(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis);
    double ltscale() const { return m_ltscale; }
    // The base point of the drawing when it is inserted as a block.
    AcGePoint3d insbase() const { return m_insbase; }
    void setInsbase(const AcGePoint3d& p) { m_insbase = p; }
    void setLtscale(double scale) { m_ltscale = scale; }
    // The drawing limits (LIMMIN, LIMMAX: the paper in drawing units) and the drawing's
    // units (INSUNITS: 4 millimetres, 1 inches, 0 none ...).
    AcGePoint2d limmin() const { return m_limmin; }
    AcGePoint2d limmax() const { return m_limmax; }
    void setLimmin(const AcGePoint2d& p) { m_limmin = p; }
    void setLimmax(const AcGePoint2d& p) { m_limmax = p; }
    Adesk::Int16 insunits() const { return m_insunits; }
    void setInsunits(Adesk::Int16 units) { m_insunits = units; }

    // Files.
    Acad::ErrorStatus readDwgFile(const ACHAR* fileName, int shareMode = _SH_DENYWR,
                                  bool allowCodePageConversion = false, const ACHAR* password = nullptr);
    Acad::ErrorStatus saveAs(const ACHAR* fileName, bool backupAndRename = true,
                             AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT, const void* security = nullptr);
    Acad::ErrorStatus saveAs(const ACHAR* fileName, const void* security) {
        return saveAs(fileName, true, AcDb::kDHL_CURRENT, security);
    }
    Acad::ErrorStatus save();
    Acad::ErrorStatus dxfOut(const ACHAR* fileName, int precision = 16,
                             AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT, bool saveThumbnail = false);
    Acad::ErrorStatus dxfIn(const ACHAR* fileName, const ACHAR* logFileName = nullptr);
    Acad::ErrorStatus getFilename(const ACHAR*& fileName) const;
    // Changes since the drawing was made, read or saved (DBMOD): every object added,
    // opened for a change or appended to counts one.
    void hostNoteChange() { ++m_changeCount; }
    unsigned long long hostChangeCount() const { return m_changeCount; }
    // The view was changed (ZOOM) since then.
    void hostNoteViewChange() { m_viewChanged = true; }
    bool hostViewChanged() const { return m_viewChanged; }
    void hostClearChanges() {
        m_changeCount = 0;
        m_viewChanged = false;
    }
    void hostSetFilename(const std::wstring& fileName) { m_fileName = fileName; }

    // Copies between and within databases.
    Acad::ErrorStatus deepCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                       AcDbIdMapping& idMap, bool deferXlation = false);
    Acad::ErrorStatus wblockCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                         AcDbIdMapping& idMap, AcDb::DuplicateRecordCloning drc,
                                         bool deferXlation = false);
    // A new database holding the given entities (moved by -basePoint), the block's
    // entities, or the whole drawing.
    Acad::ErrorStatus wblock(AcDbDatabase*& output, const AcDbObjectIdArray& entityIds, const AcGePoint3d& basePoint);
    Acad::ErrorStatus wblock(AcDbDatabase*& output, AcDbObjectId blockId);
    Acad::ErrorStatus wblock(AcDbDatabase*& output);
    // Copies the model space of source into a new block of this database named blockName.
    Acad::ErrorStatus insert(AcDbObjectId& blockId, const ACHAR* blockName, AcDbDatabase* source,
                             bool preserveSourceDatabase = true);
    // Copies the model space of source into this model space, transformed.
    Acad::ErrorStatus insert(const AcGeMatrix3d& transform, AcDbDatabase* source, bool preserveSourceDatabase = true);

    // Undo.
    AcDbUndoController& undoController() { return *m_undo; }

    // Host side.
    AcDbStub* hostNewStub(uint64_t handleValue = 0);  // 0 takes the next free handle
    AcDbStub* hostStubAt(uint64_t handleValue) const;
    // The entry with the next higher (lower) handle, or null: walks in handle order.
    AcDbStub* hostStubAfter(uint64_t handleValue) const;
    AcDbStub* hostStubBefore(uint64_t handleValue) const;
    // Makes object resident at an entry made beforehand (file reading), open for write.
    Acad::ErrorStatus hostAddAt(AcDbStub* stub, AcDbObject* object);
    // Objects of classes no loaded module registers, kept as read from a drawing file
    // (their filed values) so that saving the drawing again loses nothing.
    struct ForeignObject {
        std::wstring className;
        uint64_t handle = 0;
        size_t valueCount = 0;
        std::string values;  // the tape values in their byte form
    };
    const std::vector<ForeignObject>& hostForeignObjects() const { return m_foreign; }
    void hostKeepForeignObject(ForeignObject object) { m_foreign.push_back(std::move(object)); }
    // Header variables of a DXF file that the database does not hold itself, as their
    // DXF groups text (9 name, then its value groups), written back with the drawing.
    const std::string& hostKeptHeaderDxf() const { return m_keptHeaderDxf; }
    void hostSetKeptHeaderDxf(std::string text) { m_keptHeaderDxf = std::move(text); }
    void hostSetHandseed(uint64_t next) { if (next > m_nextHandle) m_nextHandle = next; }
    void hostSetCurrentIds(AcDbObjectId clayer, AcDbObjectId celtype, AcDbObjectId textstyle, AcDbObjectId dimstyle) {
        m_clayer = clayer;
        m_celtype = celtype;
        m_textstyle = textstyle;
        m_dimstyle = dimstyle;
    }
    void hostClear();  // drops every object (before a file is read into it)
    // The objects closed after a write, or put back by an undo, since the display last
    // drew them (each once, in the order of their first change). Reading a file notes
    // nothing: a drawing read is displayed whole.
    void hostNoteChangedForDisplay(AcDbStub* stub);
    std::vector<AcDbStub*> hostTakeChangedForDisplay();
    // The change log, for indexes that modules keep beside the drawing: the entry of
    // every object closed after a write or put back by an undo, in order (an entry
    // logged twice in a row, with no reader's position between, once). A reader keeps the position it has read up to
    // (hostChangeLogEnd) and asks for what was logged since: false when the log no
    // longer reaches back there (a drawing was read into the database, which logs
    // nothing, or the log grew long and let go of its older half); the reader then reads the
    // drawing whole. Positions of two databases never match: each starts its log at
    // a position of its own.
    uint64_t hostChangeLogEnd() const;
    bool hostChangesSince(uint64_t position, std::vector<AcDbObjectId>& changed) const;
    // Starts the log again, its memory given back: the file readers call it when a
    // drawing has been read (whose every object would otherwise stand in the log).
    void hostRestartChangeLog();
    void hostBuildDefaultDrawing();
    // Adds the tables and the records every drawing has (layer 0, the linetypes ByBlock,
    // ByLayer and Continuous, the Standard text and dimension styles, model and paper
    // space ...) where the drawing lacks them, as after reading a file that left them out;
    // the named-objects dictionary too when asked.
    void hostAddMissingStandardParts(bool namedObjects);
    void hostSetTableIds(const std::map<std::wstring, AcDbObjectId>& ids);
    void hostSetStandardIds();  // finds layer 0, the standard linetypes, model/paper space
    AcDbObjectId hostTableIdOf(const ACHAR* tableName) const;  // "LAYER", "BLOCK_RECORD", ...

private:
    EntryStore m_entries{this};
    uint64_t m_nextHandle = 1;
    AcDbObjectId m_blockTable, m_layerTable, m_linetypeTable, m_textStyleTable, m_dimStyleTable, m_ucsTable,
        m_viewTable, m_viewportTable, m_regAppTable, m_namedObjects;
    AcDbObjectId m_modelSpace, m_paperSpace, m_currentSpace, m_clayer, m_celtype, m_textstyle, m_dimstyle;
    AcDbObjectId m_byLayerLinetype, m_byBlockLinetype, m_continuousLinetype, m_layerZero;
    double m_ltscale = 1.0;
    // A metric drawing on A3 paper.
    AcGePoint2d m_limmin{0, 0};
    AcGePoint2d m_limmax{420, 297};
    Adesk::Int16 m_insunits = 4;
    AcGePoint3d m_insbase;
    double m_ucs[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    std::wstring m_fileName;
    unsigned long long m_changeCount = 0;
    bool m_viewChanged = false;
    std::unique_ptr<AcDbUndoController> m_undo;
    std::vector<AcDbStub*> m_changedForDisplay;
    std::vector<AcDbStub*> m_changeLog;
    uint64_t m_changeLogStart = 0;
    // The log's length when a reader last took a position: an entry logged again right
    // after itself is left out only when no reader can stand between the two.
    mutable size_t m_changeLogLengthRead = 0;
    std::vector<ForeignObject> m_foreign;
    std::string m_keptHeaderDxf;
};

// The services of the host application the database asks for.
class HOST_API AcDbHostApplicationServices {
public:
    // The working database: set explicitly, else the current document's.
    AcDbDatabase* workingDatabase() const;
    void setWorkingDatabase(AcDbDatabase* db);
    // Host side: a database going away stops being the working one.
    void hostForget(AcDbDatabase* db);
    // The validator of plot settings (db/plot/plot_settings.h).
    class AcDbPlotSettingsValidator* plotSettingsValidator() const;

private:
    AcDbDatabase* m_working = nullptr;
};

HOST_API AcDbHostApplicationServices* acdbHostApplicationServices();
HOST_API Acad::ErrorStatus acdbSetHostApplicationServices(AcDbHostApplicationServices* services);
