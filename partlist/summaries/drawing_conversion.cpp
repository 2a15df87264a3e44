// Conversion of another add-on's readable drawing.
#include "partlist/summaries/drawing_conversion.h"

#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "annocore/frame/selection_ids.h"
#include "db/db.h"
#include "db/dictionary.h"
#include "db/entities/attribute.h"
#include "db/entities/block_reference.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/profile_settings.h"
#include "draftlib/string_split.h"
#include "lisp/lisp_engine.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/summaries/title_block_fill.h"

namespace {

// Rebuilds another add-on's balloons, parts rows, sheet data and title block with this module's
// own functions. Everything is read from the drawing first, into plain structures, before anything
// new is drawn. The sheet data then goes into a settings file, a frame is inserted, and the
// frame's entity name comes back through a LISP symbol. Title block, balloons and table rows
// follow in that order; balloons find their row by number, and the table rows are made from the
// frame once the user has placed it.
constexpr const wchar_t* kTitleHeader = L"名称           内容";
constexpr const wchar_t* kLoadError = L"程序加载错误:函数不存在!\n";

// The first two points come from the source entity; the text point is worked out from them.
struct Balloon {
    AcGePoint3d start, joint, text;
    CString number;
};

// The number is kept apart from the detail because balloons are matched on it; the detail is the
// "|key=value|" text handed on when the balloon is created.
struct Row {
    CString number, detail;
};

// Takes over the filter list and releases it, so callers can pass a freshly built one and must not
// use it again.
AcDbObjectIdArray Select(resbuf* filter) {
    AcDbObjectIdArray ids;
    SelectIds(L"X", filter, ids);
    acutRelRb(filter);
    return ids;
}

std::vector<Balloon> ReadBalloons() {
    std::vector<Balloon> balloons;
    const AcDbObjectIdArray ids = Select(acutBuildList(RTDXF0, L"TH_XUHAOENTITY2DXF", 0));
    for (int i = 0; i < ids.length(); ++i) {
        ads_name name;
        if (acdbGetAdsName(name, ids[i]) != Acad::eOk) continue;
        resbuf* list = acdbEntGet(name);
        const resbuf *from = nullptr, *joint = nullptr, *number = nullptr;
        for (resbuf* item = list; item; item = item->rbnext) {
            // Just the first item of each group code counts; later points with the same code are
            // ignored.
            if (item->restype == 10 && !from) from = item;
            else if (item->restype == 11 && !joint) joint = item;
            else if (item->restype == 300 && !number) number = item;
        }
        // A balloon lacking either point or its number is dropped without a message.
        if (from && joint && number && number->resval.rstring) {
            Balloon b;
            b.start.set(from->resval.rpoint[0], from->resval.rpoint[1], from->resval.rpoint[2]);
            b.joint.set(joint->resval.rpoint[0], joint->resval.rpoint[1], joint->resval.rpoint[2]);
            b.number = number->resval.rstring;
            // The text lies 5 units beyond the joint, on the side away from the start: start x 0
            // and joint x 10 give 15, joint x -10 gives -15. With equal x values it goes to the
            // right.
            b.text = b.joint + AcGeVector3d(b.joint.x < b.start.x ? -5 : 5, 0, 0);
            balloons.push_back(b);
        }
        // The item pointers above point into this list, so it may go only after their values have
        // been copied.
        acutRelRb(list);
    }
    return balloons;
}

// The tags and texts of a block reference's attributes, in order.
void Attributes(AcDbObjectId id, CStringArray& tags, CStringArray& texts) {
    AcDbBlockReference* reference = nullptr;
    if (acdbOpenObject(reference, id, AcDb::kForRead) != Acad::eOk) return;
    AcDbObjectIterator* it = reference->attributeIterator();
    for (; it && !it->done(); it->step()) {
        AcDbAttribute* attribute = nullptr;
        if (acdbOpenObject(attribute, it->objectId(), AcDb::kForRead) != Acad::eOk) continue;
        ACHAR* tag = attribute->tag();
        ACHAR* text = attribute->textString();
        tags.Add(tag);
        texts.Add(text);
        // Both strings were allocated for the caller; the arrays hold their own copies by now.
        acutDelString(tag);
        acutDelString(text);
        attribute->close();
    }
    delete it;
    reference->close();
}

std::vector<Row> ReadRows() {
    std::vector<Row> rows;
    // Selects the block references that carry extended data of the application TH_DOREV.
    const AcDbObjectIdArray ids = Select(acutBuildList(RTDXF0, L"INSERT", -3, 1001, L"TH_DOREV", 0));
    for (int i = 0; i < ids.length(); ++i) {
        CStringArray tags, texts;
        Attributes(ids[i], tags, texts);
        // Collected separately so that 序号 and 代号 come first whatever the attribute order.
        // Attributes 名称=泵 and 序号=3 give "|序号=3|代号=|名称=泵|".
        CString number, numberItem, codeItem, others;
        bool hasNumber = false, hasOther = false;
        for (int a = 0; a < tags.GetSize(); ++a) {
            if (tags[a] == L"序号") {
                hasNumber = true;
                number = texts[a];
                numberItem = L"|序号=" + texts[a];
            } else if (tags[a] == L"代号") {
                codeItem = L"|代号=" + texts[a];
            } else {
                hasOther = true;
                others += L"|" + tags[a] + L"=" + texts[a];
            }
        }
        // A block needs 序号 and at least one attribute besides 序号 and 代号 to count as a row; a
        // missing 代号 is filled in as an empty entry.
        if (hasNumber && hasOther)
            rows.push_back({number, numberItem + (codeItem.IsEmpty() ? CString(L"|代号=") : codeItem) + others + L"|"});
    }
    return rows;
}

// 图幅 and 比例 of the sheet record's extended data: the string two items after each key.
void ReadSheetData(CString& sheet, CString& scale) {
    AcDbDictionary* named = nullptr;
    if (acdbHostApplicationServices()->workingDatabase()->getNamedObjectsDictionary(named, AcDb::kForRead) != Acad::eOk)
        return;
    AcDbDictionary* papers = nullptr;
    const Acad::ErrorStatus found = named->getAt(L"PC_PAPER_DIC", papers, AcDb::kForRead);
    named->close();
    if (found != Acad::eOk) return;
    AcDbObject* record = nullptr;
    const Acad::ErrorStatus got = papers->getAt(L"PC_PAPER_REC", record, AcDb::kForRead);
    papers->close();
    if (got != Acad::eOk) return;
    // Null asks for the data of all applications; the returned list belongs to the caller.
    resbuf* data = record->xData(nullptr);
    record->close();
    for (resbuf* item = data; item; item = item->rbnext) {
        if (item->restype != 1000 || !item->resval.rstring) continue;
        // The item between key and value is skipped unchecked. Near the end of the list there may
        // be no second item, hence the null test.
        const resbuf* value = item->rbnext ? item->rbnext->rbnext : nullptr;
        if (!value || value->restype != 1000 || !value->resval.rstring) continue;
        if (CString(item->resval.rstring).CompareNoCase(L"图幅") == 0) sheet = value->resval.rstring;
        else if (CString(item->resval.rstring).CompareNoCase(L"比例") == 0) scale = value->resval.rstring;
    }
    acutRelRb(data);
}

// After the header come tag and text in turn, from all matching blocks; without such a block the
// header is the only line.
void ReadTitleLines(CStringArray& lines) {
    lines.RemoveAll();
    lines.Add(kTitleHeader);
    const AcDbObjectIdArray ids = Select(acutBuildList(RTDXF0, L"INSERT", 2, L"PC_TITLE_BLOCK", 0));
    for (int i = 0; i < ids.length(); ++i) {
        CStringArray tags, texts;
        Attributes(ids[i], tags, texts);
        for (int a = 0; a < tags.GetSize(); ++a) {
            lines.Add(tags[a]);
            lines.Add(texts[a]);
        }
    }
}

bool BorderName(ads_name border) {
    resbuf* value = nullptr;
    const bool named = acedGetSym(L"ZRVBORDERENT", &value) == RTNORM && value && value->restype == RTENAME;
    // Copied out before the list that holds it is released.
    if (named) ads_name_set(value->resval.rlname, border);
    acutRelRb(value);
    return named;
}

}  // namespace

// Changes its argument too: "a3" becomes "A3" and gives "297X420", "a4" becomes "A4V" and gives
// "297X210". An unknown name is just put in capitals and gives an empty size, and so does "A4V" on
// a second call.
CString SheetSizeOf(CString& name) {
    name.MakeUpper();
    const std::pair<const wchar_t*, const wchar_t*> sizes[] = {
        {L"A0", L"841X1189"}, {L"A1", L"594X841"}, {L"A2", L"420X594"}, {L"A3", L"297X420"}, {L"A4", L"297X210"}};
    for (const auto& [sheet, size] : sizes) {
        if (name != sheet) continue;
        if (name == L"A4") name = L"A4V";
        return size;
    }
    return CString();
}

// "3|4" gives two complete blank entries, one for 3 and one for 4. Each starts and ends with a
// bar, so two bars meet between them.
CString EmptyBalloonDetail(const CString& numbers) {
    CStringArray pieces;
    SplitString(numbers, L'|', pieces);
    if (pieces.IsEmpty()) pieces.Add(numbers);
    CString detail;
    for (int i = 0; i < pieces.GetSize(); ++i)
        detail += L"|序号=" + pieces[i] + L"|代号=|名称=|数量=|材料=|单重=|总重=|备注=|";
    return detail;
}

int TZZH() {
    const std::vector<Balloon> balloons = ReadBalloons();
    const std::vector<Row> rows = ReadRows();
    CString sheet, scale;
    ReadSheetData(sheet, scale);
    CStringArray title;
    ReadTitleLines(title);
    // Has to run before the settings are written, because it also brings the sheet name into the
    // form stored there.
    const CString size = SheetSizeOf(sheet);

    const CString frameSettings = GetUserDataFolderPart() + L"\\trev.cfg";
    WriteProfileString(frameSettings, L"绘制图框", L"TfFlag", sheet);
    WriteProfileString(frameSettings, L"绘制图框", L"应用比例", scale);
    WriteProfileString(frameSettings, L"绘制图框", L"应用图幅", size);
    WriteProfileString(frameSettings, L"绘制图框", L"标题栏", balloons.empty() ? L"0" : L"1");

    const ads_point origin = {0, 0, 0};
    InvokeAndRelease(acutBuildList(RTSTR, L"ZrvInsertTK", RTPOINT, origin, 0));
    ads_name border;
    // Without a border entity nothing can be placed, so the command ends before any balloon is
    // made.
    if (!BorderName(border)) {
        acutPrintf(kLoadError);
        return RTNORM;
    }
    FillTitleBlock(title, nullptr, true);

    const CString balloonSettings = GetUserDataFolderPart() + L"\\ZRVKavel.ini";
    for (const Balloon& balloon : balloons) {
        CString detail;
        // Numbers are compared as whole text. When several rows share a number the last one wins;
        // a balloon such as "3|4" without an equal row gets blank entries instead.
        for (const Row& row : rows)
            if (row.number == balloon.number) detail = row.detail;
        if (detail.IsEmpty()) detail = EmptyBalloonDetail(balloon.number);
        WriteProfileString(balloonSettings, L"DimDoRev", L"iOrder", L"0");
        WriteProfileString(balloonSettings, L"DimDoRev", L"iArray", L"0");
        const ads_point start = {balloon.start.x, balloon.start.y, balloon.start.z};
        const ads_point joint = {balloon.joint.x, balloon.joint.y, balloon.joint.z};
        const ads_point text = {balloon.text.x, balloon.text.y, balloon.text.z};
        InvokeAndRelease(acutBuildList(RTSTR, L"Zrv_createDoRev", RT3DPOINT, start, RT3DPOINT, joint, RT3DPOINT, text,
                                       RTSTR, detail.GetString(), 0));
    }
    // The empty string ends the selection, and each backslash pauses for the user to give a point.
    acedCommandS(RTSTR, L"move", RTENAME, border, RTSTR, L"", RTSTR, L"\\", RTSTR, L"\\", RTNONE);
    // Follows the move, so the rows are made for the frame in its final position.
    InvokeAndRelease(acutBuildList(RTSTR, L"ZRV_AutoCreateStandardTableRow", RTENAME, border, 0));
    acedCommandS(RTSTR, L"ZOOM", RTSTR, L"E", RTNONE);
    return RTNORM;
}
