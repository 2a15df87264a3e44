// The drawing catalogue command.
#include "partlist/summaries/drawing_catalogue_command.h"

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "annocore/entity/dim_entity.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/profile_settings.h"
#include "draftlib/sysvar_access.h"
#include "lisp/lisp_engine.h"
#include "lispkit/ucs_scale_kit.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/frame/player_layers.h"
#include "partlist/layout/page_layout.h"
#include "partlist/model/row_entities.h"
#include "partlist/model/table_define.h"
#include "partlist/summaries/drawing_catalogue.h"
#include "partlist/summaries/summary_files.h"
#include "partlist/summaries/summary_tables.h"
#include "partlist/summaries/title_block_fill.h"
#include "widgets/xml_file.h"
#include "win/file_api.h"

namespace {

// Draws a catalogue of drawings as parts-list rows and numbers the title blocks of the pages they
// land on. The command gets its folder from a dialog through the settings file and a LISP symbol,
// then walks the folder's summary file and turns each drawing into a row entity. The page layout
// runs next, and its results come back through two more LISP symbols, one with the page count and
// one with the page borders. The sheet count and title blocks depend on those symbols, so they are
// written after the layout, and the symbols are cleared last.
constexpr const wchar_t* kCatalogueTable = L"图样目录";

CString PublishSettingsFile() { return GetSupportFolderPart() + L"\\ZRVKavel.ini"; }

// acedPutSym takes its own copy of the value, so the list built here still has to be released.
void PutNil(const wchar_t* symbol) {
    resbuf* nil = acutBuildList(RTNIL, 0);
    acedPutSym(symbol, nil);
    acutRelRb(nil);
}

// ZrvSelectFolderRet holds the short 0 after the dialog was cancelled.
bool FolderDialogCancelled() {
    resbuf* answer = nullptr;
    // A symbol that is unset or holds anything but the short 0 counts as a confirmed dialog.
    const bool cancelled = acedGetSym(L"ZrvSelectFolderRet", &answer) == RTNORM && answer &&
                           answer->restype == RTSHORT && answer->resval.rint == 0;
    acutRelRb(answer);
    return cancelled;
}

// Uses the drawing scale when the LISP symbol zidur_scale has a value; otherwise sets the drawing
// scale to 1 and returns that, so the drawing and the new rows agree.
double CatalogueScale() {
    resbuf* value = nullptr;
    const bool set = acedGetSym(L"zidur_scale", &value) == RTNORM && value && value->restype != RTNIL;
    acutRelRb(value);
    if (set) return GetDrawingScale();
    SetDrawingScale(1.0);
    return 1.0;
}

// Makes the catalogue's rows one after the other, each RowHeight above the one before.
class CatalogueRows {
public:
    CatalogueRows(const CKVDoRevTableDefine& define, double scale) : define_(define), scale_(scale) {}

    // Moves up before creating, so with a row height of 8 the rows stand at y = 8, 16, 24. A
    // failed creation still uses up its place, returns a null id and is left out of the list
    // handed to the page layout.
    AcDbObjectId Make(const CString& detail) {
        at_.y += define_.dRowHeight;
        TableRowParam p;
        p.iRowType = 0;
        p.iShow = 0;
        p.sClassName = L"标准";
        p.iDoRev = 1;
        p.sTableName = kCatalogueTable;
        p.iColumns = static_cast<int>(define_.asColumns.GetSize());
        p.dDrawingScale = scale_;
        p.dRowHeight = define_.dRowHeight;
        p.dTextHeight = define_.dTextHeight;
        p.dTextDist = define_.dBottom;
        p.dTextOffset = define_.dSide;
        p.iHLineColor = define_.iHLColor;
        p.iVLineColor = define_.iVLColor;
        p.iBorderColor = define_.iBColor;
        p.iTextColor = define_.iTColor;
        p.sTextStyle = define_.sTStyle;
        p.sColumnDetail = detail;
        p.iFlagPos = 0;
        p.iFlagCell = define_.iFlagCell;
        p.iXLineColor = define_.iXColor;
        p.sFlag = define_.sFlag0;
        AcDbObjectId row;
        if (InvokeCreateTableRowEnt(0, at_, p, L"0", row) == RTNORM) all.append(row);
        return row;
    }

    AcDbObjectIdArray all;

private:
    // Held by reference, so the definition must outlive this object.
    const CKVDoRevTableDefine& define_;
    double scale_;
    AcGePoint3d at_{0, 0, 0};
};

struct TitleValues {
    CString name, number;
};

// The rows of every catalogue table of the file; false when a child of TableData is no
// NodeTableData, which ends the walk.
bool MakeCatalogueRows(const CXMLFile& file, const CatalogueColumns& columns, CatalogueRows& rows,
                       AcDbObjectIdArray& sheetRows, TitleValues& title) {
    for (int o = 0; o < file.GetChildCount(nullptr); ++o) {
        XMLNodePtr option = file.GetChild(nullptr, o);
        if (file.GetNodeName(option) != L"Option") continue;
        for (XMLNodePtr data : ElementChildren(file, option)) {
            if (file.GetNodeName(data) != L"TableData") continue;
            XMLNodePtr table = nullptr;
            for (XMLNodePtr child : ElementChildren(file, data)) {
                // Ends the walk through all options, and the command then stops before the layout.
                // Children after the matching table are not checked, because the search breaks off
                // there.
                if (file.GetNodeName(child) != L"NodeTableData") return false;
                const CString name = file.GetAttribute(child, L"TableName");
                if (name == L"图纸目录" || name == L"<图纸目录>") {
                    table = child;
                    break;
                }
            }
            if (!table) continue;
            XMLNodePtr drawings = nullptr;
            for (XMLNodePtr child : ElementChildren(file, table))
                if (!drawings && file.GetNodeName(child) == L"TableDataRow") drawings = child;
            if (!drawings) continue;
            const std::vector<XMLNodePtr> lines = ElementChildren(file, drawings);
            CStringArray names, values;
            if (!lines.empty()) {
                file.GetAttributes(lines.front(), names, values);
                // The first drawing is used twice, here for the sheet line and again in the loop
                // below for its own line. The sheet's id is kept because its sheet count can be
                // filled in only when the pages are known.
                const AcDbObjectId sheet =
                    rows.Make(CatalogueSheetDetail(columns, names, values, title.name, title.number));
                if (!sheet.isNull()) sheetRows.append(sheet);
            }
            for (size_t i = 0; i < lines.size(); ++i) {
                file.GetAttributes(lines[i], names, values);
                // The sheet line has number 1, so the drawing at index 0 becomes 2 and the one at
                // index 2 becomes 4.
                rows.Make(CatalogueDrawingDetail(columns, names, values, static_cast<int>(i) + 2));
            }
        }
    }
    return true;
}

// Two pages give "3", because the catalogue sheet counts itself as well.
void WriteSheetCount(const AcDbObjectIdArray& sheetRows, int pages) {
    CString count;
    count.Format(L"%d", pages + 1);
    for (int i = 0; i < sheetRows.length(); ++i) {
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, sheetRows[i], AcDb::kForWrite) != Acad::eOk) continue;
        if (row->GetKindName().CompareNoCase(L"_ZRV_REG_TABLEROW") == 0) {
            TableRowParam p;
            row->GetTableRowParam(p);
            // Field 0 is the title and field 1 the value, so "{[自然张数]|1|12|1}" becomes
            // "{[自然张数]|3|12|1}" for two pages. The whole parameter set is read and written back so
            // that the other cells keep their contents.
            SetColumnDetailValue(p.sColumnDetail, L"自然张数", count, 1);
            row->SetTableRowParam(p);
        }
        row->close();
    }
}

void FillPageTitleBlocks(const TitleValues& title, int pages) {
    acdbRegApp(L"qdn_title_table_data");
    resbuf* borders = nullptr;
    if (acedGetSym(L"ZrvMxbPageBorder", &borders) != RTNORM) return;
    CString total;
    total.Format(L"%d", pages);
    int k = 0;
    for (resbuf* item = borders; item; item = item->rbnext) {
        // The list can hold items that are not entities, such as list brackets; skipping them
        // before counting keeps the page numbers at 1, 2, 3.
        if (item->restype != RTENAME) continue;
        CString page;
        page.Format(L"%d", ++k);
        CStringArray lines;
        // A header line, then label and value in turn. A value left out would shift the pairs
        // after it.
        for (const CString& line : {CString(L"名称   内容"), CString(L"名称"), title.name, CString(L"图号"), title.number,
                                    CString(L"共几页"), total, CString(L"第几页"), page, CString(L"比例"),
                                    CString(L"1:1")})
            lines.Add(line);
        FillTitleBlock(lines, &item->resval.rlname, true);
    }
    // Released after the loop, since each fill is handed a pointer to the entity name inside this
    // list.
    acutRelRb(borders);
}

}  // namespace

int TZML() {
    const CString settings = PublishSettingsFile();
    WriteProfileString(settings, L"Publish", L"WindowText", L"图纸目录");
    WriteProfileString(settings, L"Publish", L"DispTIFF", L"0");
    WriteProfileString(settings, L"Publish", L"DispPDF", L"0");
    WriteProfileString(settings, L"Publish", L"DispSeriNo", L"0");
    InvokeAndRelease(acutBuildList(RTSTR, L"ZrvSelectFolder", 0));
    // Checked before LastDir is read, because that entry may still hold the folder of an earlier
    // run.
    if (FolderDialogCancelled()) return RTNORM;
    CString folder;
    ReadProfileString(settings, L"Publish", L"LastDir", folder);
    if (folder.IsEmpty()) {
        acedAlert(L"没有图纸目录数据。");
        return RTNORM;
    }
    // "C:/图纸/" is the folder "C:\图纸", as batch publishing reads it.
    folder.Replace(L'/', L'\\');
    // Tests for the backslash alone, so it has to follow the replacement of forward slashes.
    if (folder.Right(1) == L"\\") folder = folder.Left(folder.GetLength() - 1);
    const CString path = SummaryFilePath(folder);
    if (!PathFileExistsW(path.GetString())) {
        const CString message = L"没有图纸目录数据文件：" + path;
        acutPrintf(L"\n%s", message.GetString());
        acedAlert(message.GetString());
        return RTNORM;
    }
    const double scale = CatalogueScale();
    CKVDoRevTableDefine define;
    // A definition that cannot be loaded does not stop the command; the columns then fall back on
    // their default sizes.
    if (define.Load(kCatalogueTable) == RTNORM) {
        CString handle;
        define.SaveToDrawing(define.FindPoint(kCatalogueTable, handle) ? 0 : 1);
    }
    const CatalogueColumns columns(define);
    CString layer;
    // Remembered before the table layer is created, and made current again once the pages are
    // done.
    GetSysVarString(L"CLayer", layer);
    CreateLayerFromPlayerDat(L"明细表层");

    CXMLFile file(path);
    CString message;
    if (file.Load(message) != 0) {
        acutPrintf(L"%s", message.GetString());
        return RTERROR;
    }
    CatalogueRows rows(define, scale);
    AcDbObjectIdArray sheetRows;
    TitleValues title;
    if (!MakeCatalogueRows(file, columns, rows, sheetRows, title)) return RTNORM;

    AcDbObjectIdArray added;
    LayoutRowsOnPages(L"", rows.all, added, AcGePoint3d(0, 0, 0));
    // Stays 1 when the layout leaves no short in the symbol; the sheet line then keeps the count
    // it was made with.
    int pages = 1;
    resbuf* count = nullptr;
    if (acedGetSym(L"ZrvMxbPage", &count) == RTNORM && count && count->restype == RTSHORT) {
        pages = count->resval.rint;
        WriteSheetCount(sheetRows, pages);
    }
    acutRelRb(count);
    FillPageTitleBlocks(title, pages);
    // Cleared so that a later run cannot take this run's borders and page count for its own.
    PutNil(L"ZrvMxbPageBorder");
    PutNil(L"ZrvMxbPage");
    SetSysVarString(L"CLayer", layer);
    acedCommandS(RTSTR, L"ZOOM", RTSTR, L"E", RTNONE);
    acedRetVoid();
    return RTNORM;
}
