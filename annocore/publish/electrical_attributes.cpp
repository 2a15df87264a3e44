// The electrical device and cabinet commands.
#include "annocore/publish/electrical_attributes.h"

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "annocore/frame/block_placement.h"
#include "annocore/frame/support_folders.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "db/entities/text.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/string_split.h"
#include "draftlib/text_file_lines.h"
#include "lisp/lisp_engine.h"
#include "lispkit/anonymous_block_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/file_write_report_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/selection_sets_kit.h"

namespace {

// A record file handed to the record editor, written whole; a write that fails (a full
// disk) leaves the file as it was and tells the user.
void WriteRecordFileLines(const CString& file, const CStringArray& lines) {
    if (!WriteTextFileLines(file, lines)) PrintFileNotWritten(file.GetString());
}

// These names key the extended data on the drawing's entities; changing one would cut the commands
// off from data already stored.
constexpr const wchar_t* kDeviceApp = L"Zrv_Elec_Device_Attrib";
constexpr const wchar_t* kCabinetApp = L"Zrv_Elec_Cabinet_Attrib";
// The first field of a cabinet data row. Keys, labels and the stored values share one index from 0
// to 4, so their orders must change together.
const wchar_t* const kCabinetKeys[5] = {L"代号", L"名称", L"型号规格", L"数量", L"备注"};
const wchar_t* const kCabinetLabels[5] = {L"代号：", L"名称：", L"型号与规格：", L"数量：", L"备注：", };

CString SupportFile(const wchar_t* name) { return GetSupportFolder() + L"\\" + name; }

// The strings (group 1000) of the application's extended data on the entity, in order;
// false when it carries none.
bool XDataStrings(AcDbObjectId id, const wchar_t* app, CStringArray& strings) {
    // Emptied first, so a false result never leaves strings from an earlier call.
    strings.RemoveAll();
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
    resbuf* data = entity->xData(app);
    entity->close();
    if (!data) return false;
    // The first node holds the application name, so reading starts at the second. A null string is
    // added as an empty one to keep the later values in their positions. Data without strings
    // still gives true.
    for (resbuf* item = data->rbnext; item; item = item->rbnext)
        if (item->restype == 1000) strings.Add(item->resval.rstring ? item->resval.rstring : L"");
    acutRelRb(data);
    return true;
}

// Item n (the application item being 0) of the extended data when it is a string.
bool XDataItem(resbuf* data, int n, CString& text) {
    // Items are counted over all types, so item 1 is the first value after the application name.
    resbuf* item = NthResbuf(n, data);
    if (!item || (item->restype != 1000 && item->restype != RTSTR) || !item->resval.rstring) return false;
    text = item->resval.rstring;
    return true;
}

// Replaces the application's extended data on the entity by the strings.
void WriteXDataStrings(const ads_name entity, const wchar_t* app, const CStringArray& strings) {
    // An unregistered application name would make the extended data invalid, so registration comes
    // first; repeating it does no harm.
    acdbRegApp(app);
    resbuf* list = acdbEntGet(entity);
    if (!list) return;
    resbuf* xdata = acutBuildList(-3, 1001, app, 0);
    // The -3 node opens the extended data and the 1001 node follows it; the strings are linked
    // after the latter.
    resbuf* tail = xdata->rbnext;
    for (int i = 0; i < strings.GetSize(); ++i) {
        tail->rbnext = acutBuildList(1000, strings[i].GetString(), 0);
        tail = tail->rbnext;
    }
    resbuf* last = list;
    while (last->rbnext) last = last->rbnext;
    // acdbEntGet without an application list returns no extended data, so this group is the only
    // one in the list. acdbEntMod replaces the data of this application and leaves that of others
    // alone.
    last->rbnext = xdata;
    acdbEntMod(list);
    // The extended data is now part of this chain, so one release frees both.
    acutRelRb(list);
}

// The missing editor is kept apart from a cancel because the callers then put the data file back
// as it was.
enum class Edited { kConfirmed, kCancelled, kNoEditor };

// qdn_kvdata1 of the gear-table module on a data file of the support folder and the rows
// it hands back; without the gear-table module the load-error line is printed.
Edited EditRecordFile(const wchar_t* caption, const wchar_t* file, CStringArray& answer) {
    answer.RemoveAll();
    resbuf* call = acutBuildList(RTSTR, L"qdn_kvdata1", RTSTR, caption, RTSTR, file, RTSTR, L"welcom", 0);
    resbuf* result = nullptr;
    // acedInvoke looks up the external function by the first string of the list and passes the
    // rest as its arguments. Any status but RTNORM is treated as a missing editor.
    const int status = acedInvoke(call, &result);
    acutRelRb(call);
    for (resbuf* item = result; status == RTNORM && item; item = item->rbnext)
        if (item->restype == RTSTR && item->resval.rstring) answer.Add(item->resval.rstring);
    acutRelRb(result);
    if (status != RTNORM) {
        acutPrintf(L"程序加载错误:函数不存在!\n");
        return Edited::kNoEditor;
    }
    // No returned rows means cancel, so kConfirmed promises at least one row in the answer.
    return answer.IsEmpty() ? Edited::kCancelled : Edited::kConfirmed;
}

bool IsBlockReference(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
    const bool reference = entity->isKindOf(AcDbBlockReference::desc());
    entity->close();
    return reference;
}

// Builds one row of space-separated fields, the value being the second: 3 and "AC220V" give "属性3
// AC220V welcom 0".
CString DeviceRow(int n, const CString& value) {
    CString row;
    row.Format(L"属性%d %s welcom 0", n, value.GetString());
    return row;
}

// Takes over the list and releases it after the symbol is set, so callers can build it in the call
// and must not use it again.
void PutSymbol(const wchar_t* name, resbuf* value) {
    acedPutSym(name, value);
    acutRelRb(value);
}

}  // namespace

// Row 0 is the header and row n carries attribute n. Two stored values give the header, 属性1 and
// 属性2, then blank rows 3 to 99, 100 rows in all. A file of five lines counts as header plus four
// attributes, so its blanks start at 5. With more than 99 values no blanks are added.
void DeviceAttributeRows(const CStringArray& fileLines, const CStringArray* storedValues, CStringArray& rows) {
    rows.RemoveAll();
    int n = 1;
    if (storedValues) {
        rows.Add(fileLines.IsEmpty() ? CString() : fileLines[0]);
        for (int i = 0; i < storedValues->GetSize(); ++i) rows.Add(DeviceRow(n++, (*storedValues)[i]));
    } else {
        rows.Copy(fileLines);
        n = fileLines.IsEmpty() ? 1 : static_cast<int>(fileLines.GetSize());
    }
    for (; n < 100; ++n) rows.Add(DeviceRow(n, CString()));
}

void DeviceAttributeValues(const CStringArray& answer, CStringArray& values) {
    values.RemoveAll();
    // Starts at 1 because row 0 is the header. With 属性1 holding "A" and 属性2 holding "1", the
    // result is the single value "A".
    for (int i = 1; i < answer.GetSize(); ++i) {
        CStringArray fields;
        SplitString(answer[i], L' ', fields);
        if (fields.GetSize() < 2) continue;
        if (fields[1] == L"1") break;
        values.Add(fields[1]);
    }
}

// A null argument drops its whole line, label included.
CString DeviceDataText(const wchar_t* cabinet, const wchar_t* const drvent[4], const CString& captions,
                       const CString& values) {
    CString text;
    if (cabinet) text += CString(L"柜号：") + cabinet + L"\n";
    const wchar_t* labels[4] = {L"名称：", L"代号：", L"规格：", L"备注："};
    for (int i = 0; i < 4; ++i)
        if (drvent[i]) text += CString(labels[i]) + drvent[i] + L"\n";
    CStringArray names, items;
    // Captions are split at spaces but values at bars, then paired by position until the shorter
    // list ends: "电压 功率" with "220|5" gives "电压：220" and "功率：5".
    SplitString(captions, L' ', names);
    SplitString(values, L'|', items);
    for (int i = 0; i < names.GetSize() && i < items.GetSize(); ++i) text += names[i] + L"：" + items[i] + L"\n";
    return text;
}

// With "G1" as first value, the line "代号 1 x 0" becomes "代号 G1 x 0". A key beyond the end of the
// values gets an empty field, and lines of fewer than two fields are left alone.
void CabinetLinesWithValues(CStringArray& lines, const CStringArray& values) {
    for (int i = 0; i < lines.GetSize(); ++i) {
        CStringArray fields;
        SplitString(lines[i], L' ', fields);
        if (fields.GetSize() < 2) continue;
        for (int k = 0; k < 5; ++k) {
            if (fields[0] != kCabinetKeys[k]) continue;
            fields[1] = k < values.GetSize() ? values[k] : CString();
            CString joined;
            for (int f = 0; f < fields.GetSize(); ++f) joined += (f ? L" " : L"") + fields[f];
            lines[i] = joined;
        }
    }
}

void CabinetValuesFromAnswer(const CStringArray& answer, CStringArray& values) {
    values.RemoveAll();
    // Sized to five at once, so a key missing from the answer leaves an empty string and DYGSX can
    // index all five. If a key occurs twice, the later row wins.
    values.SetSize(5);
    for (int i = 0; i < answer.GetSize(); ++i) {
        CStringArray fields;
        SplitString(answer[i], L' ', fields);
        if (fields.GetSize() < 2) continue;
        for (int k = 0; k < 5; ++k)
            if (fields[0] == kCabinetKeys[k]) values[k] = fields[1];
    }
}

// Both picks come before any change, so cancelling either leaves the block as it was.
int XGJD() {
    ads_name entity;
    ads_point picked, point;
    if (acedEntSel(L"\n选择无名块，回车退出：", entity, picked) != RTNORM) return RTNORM;
    if (acedGetPoint(nullptr, L"\n请输入块的插入点:", point) != RTNORM) return RTNORM;
    AcDbObjectId id;
    if (acdbGetObjectId(id, entity) != Acad::eOk) return RTNORM;
    if (MoveBlockBasePoint(id, AcGePoint3d(point[0], point[1], point[2]))) acutPrintf(L"\n块的插入点修改成功。");
    return RTNORM;
}

// The data file is the channel to the editor: the rows are written to it, the editor is called on
// it, and its answer comes back as rows. The values themselves end up on the block, which is
// written only in the last step, so every earlier return leaves its stored data unchanged.
int SBSX() {
    const CString file = SupportFile(L"ElecDeviceAtt.dat");
    CStringArray lines;
    ReadTextFileLines(file, lines);
    ads_name entity;
    ads_point picked;
    if (acedEntSel(L"\n选择电气设备图块，回车新建属性：", entity, picked) != RTNORM) return RTNORM;
    AcDbObjectId id;
    acdbGetObjectId(id, entity);
    if (!IsBlockReference(id)) {
        acutPrintf(L"\n选择的图形需要是一个块。");
        acedAlert(L"新选择的图形需要是一个块。");
        return RTNORM;
    }
    CStringArray stored, rows;
    // Values already on the block take precedence over the rows in the file.
    const bool hasValues = XDataStrings(id, kDeviceApp, stored);
    DeviceAttributeRows(lines, hasValues ? &stored : nullptr, rows);
    WriteRecordFileLines(file, rows);
    CStringArray header;
    header.Add(rows.IsEmpty() ? CString() : rows[0]);
    CStringArray answer;
    const Edited edited = EditRecordFile(L"定义电气设备属性", L"ElecDeviceAtt.dat", answer);
    if (edited == Edited::kNoEditor) {
        WriteRecordFileLines(file, lines);  // the file as it was
        return RTNORM;
    }
    // An answer of one row is only the header, so it is handled like a cancel: the file shrinks to
    // its header.
    if (edited == Edited::kCancelled || answer.GetSize() < 2) {
        WriteRecordFileLines(file, header);
        return RTNORM;
    }
    CStringArray first;
    SplitString(answer[1], L' ', first);
    if (first.GetSize() < 2 || first[1] == L"1") {
        acutPrintf(L"\n没有输入属性数据。");
        acedAlert(L"没有输入属性数据。");
        return RTNORM;
    }
    CStringArray values;
    DeviceAttributeValues(answer, values);
    // The header comes from the answer, so a change made to it in the editor is kept for the next
    // block, while the attribute rows leave the file.
    header[0] = answer[0];
    WriteRecordFileLines(file, header);
    WriteXDataStrings(entity, kDeviceApp, values);
    return RTNORM;
}

// Copies the three groups of extended data while the entity is open and closes it before the modal
// message appears. Only the captions and values are required; the cabinet and the four device
// items are left out of the text when missing.
int XSSJ() {
    ads_name entity;
    ads_point picked;
    if (acedEntSel(L"\n选择电气设备，回车退出：", entity, picked) != RTNORM) return RTNORM;
    AcDbObjectId id;
    AcDbEntity* opened = nullptr;
    if (acdbGetObjectId(id, entity) != Acad::eOk || acdbOpenObject(opened, id, AcDb::kForRead) != Acad::eOk) {
        acutPrintf(L"\n打开图形失败。");
        return RTNORM;
    }
    if (!opened->isKindOf(AcDbBlockReference::desc())) {
        opened->close();
        acutPrintf(L"\n选择的图形不是一个块。");
        return RTNORM;
    }
    resbuf* para = opened->xData(L"Zrv_Para");
    resbuf* symbol = opened->xData(L"_ZRV_REG_SYMBOL");
    resbuf* drvent = opened->xData(L"_ZRV_REG_DRVENT");
    opened->close();
    CString captions, values;
    if (!para || !XDataItem(para, 1, captions) || !XDataItem(para, 2, values)) {
        acutPrintf(L"\n选择的图形没有数据。");
    } else {
        CString cabinet, items[4];
        const bool hasCabinet = symbol && XDataItem(symbol, 13, cabinet);
        // Item positions in the order of the labels in DeviceDataText: name, code, specification,
        // remark.
        const int numbers[4] = {16, 10, 9, 15};
        const wchar_t* present[4] = {nullptr, nullptr, nullptr, nullptr};
        // The pointers refer to the buffers of items, which must stay alive and unchanged until
        // the text is built.
        for (int i = 0; i < 4; ++i)
            if (drvent && XDataItem(drvent, numbers[i], items[i])) present[i] = items[i].GetString();
        acedAlert(DeviceDataText(hasCabinet ? cabinet.GetString() : nullptr, present, captions, values).GetString());
    }
    acutRelRb(para);
    acutRelRb(symbol);
    acutRelRb(drvent);
    return RTNORM;
}

// Editing a mark means building a new one: the old entity is erased and a new anonymous block is
// made at its place. Nothing in the drawing changes until the editor has confirmed.
int DYGSX() {
    const CString file = SupportFile(L"ElecCabinetAtt.dat");
    CStringArray lines, original;
    ReadTextFileLines(file, lines);
    // Kept because lines may be overwritten with the mark's values, while the file must get its
    // former content back if the editor is missing.
    original.Copy(lines);
    ads_name picked;
    ads_point at;
    const bool chosen = acedEntSel(L"\n选择柜标注文字，回车新建标注文字：", picked, at) == RTNORM;
    AcGePoint3d place(at[0], at[1], at[2]);
    if (chosen) {
        AcDbObjectId id;
        acdbGetObjectId(id, picked);
        AcDbBlockReference* reference = nullptr;
        if (acdbOpenObject(reference, id, AcDb::kForRead) == Acad::eOk) {
            // A replaced mark goes back to the insertion point of the old one, not to the point
            // where it was picked.
            place = reference->position();
            reference->close();
            CStringArray mark;
            if (XDataStrings(id, kCabinetApp, mark)) CabinetLinesWithValues(lines, mark);
        }
        WriteRecordFileLines(file, lines);
    }
    CStringArray answer, values;
    const Edited edited = EditRecordFile(L"电气柜数据", L"ElecCabinetAtt.dat", answer);
    if (edited == Edited::kNoEditor && chosen) WriteRecordFileLines(file, original);
    // Cancel and missing editor both end here, before the old mark is erased.
    if (edited != Edited::kConfirmed) return RTNORM;
    CabinetValuesFromAnswer(answer, values);
    if (chosen) {
        AcDbObjectId id;
        AcDbEntity* entity = nullptr;
        if (acdbGetObjectId(id, picked) == Acad::eOk && acdbOpenObject(entity, id, AcDb::kForWrite) == Acad::eOk) {
            entity->erase();
            entity->close();
        }
    } else {
        ads_point point;
        if (acedGetPoint(nullptr, L"\n 点去文字标注位置，回车退出：", point) != RTNORM) return RTNORM;
        place.set(point[0], point[1], point[2]);
    }
    ads_name mark;
    // Must come before the insertion, as the new pieces are recognised by following this entity.
    MarkLastEntity(mark);
    const ads_point insertion = {place.x, place.y, place.z};
    // The leading asterisk makes INSERT place the file's separate entities instead of a block
    // reference, so the texts can be edited one by one. That form takes a single scale, here 1.0,
    // then the rotation.
    const CString blockFile = L"*" + SupportFile(L"ZrvElecCabinetMark.dwg");
    acedCommandS(RTSTR, L"_.INSERT", RTSTR, blockFile.GetString(), RTPOINT, insertion, RTREAL, 1.0, RTREAL, 0.0,
                 RTNONE);
    ads_name pieces;
    SelectEntitiesAfter(mark, pieces);
    Adesk::Int32 count = 0;
    acedSSLength(pieces, &count);
    // Positions count the entities of the set that still exist.
    for (Adesk::Int32 i = 0, k = 0; i < count && k < 5; ++i) {
        ads_name piece;
        AcDbObjectId id;
        if (acedSSName(pieces, i, piece) != RTNORM || acdbGetObjectId(id, piece) != Acad::eOk || id.isErased()) continue;
        AcDbText* text = nullptr;
        if (acdbOpenObject(text, id, AcDb::kForWrite) == Acad::eOk) {
            text->setTextString((CString(kCabinetLabels[k]) + values[k]).GetString());
            text->close();
        }
        // Also counts a piece that did not open as text, so label and value stay tied to the
        // position in the set.
        ++k;
    }
    if (!MakeAnonymousBlock(pieces)) {
        acedSSFree(pieces);
        return RTNORM;
    }
    ads_name insert;
    // Read directly after the block is made, since the last entity is taken as the new reference.
    acdbEntLast(insert);
    EraseSelSet(pieces);
    AcDbObjectId insertId;
    acdbGetObjectId(insertId, insert);
    // Puts the insertion point at the mark's place, which is where a later edit reads it from.
    MoveBlockBasePoint(insertId, place);
    // Stores the plain values without their labels; the next edit fills the editor's rows from
    // them.
    WriteXDataStrings(insert, kCabinetApp, values);
    return RTNORM;
}

// The symbol is set only for the duration of the library call and goes back to nil whatever the
// call returns, so a later start of the library does not find it set.
int YJSJ() {
    PutSymbol(L"ZrvOnlyUseData", acutBuildList(RTSHORT, static_cast<short>(1), 0));
    resbuf* call = acutBuildList(RTSTR, L"C:RORUZILib", 0);
    resbuf* result = nullptr;
    acedInvoke(call, &result);
    acutRelRb(call);
    acutRelRb(result);
    PutSymbol(L"ZrvOnlyUseData", acutBuildList(RTNIL, 0));
    return RTNORM;
}
