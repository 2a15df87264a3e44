// The title-block field writer: the cell text and the frame's title-block data.
#include "partlist/frame/title_block_writer.h"

#include <algorithm>
#include <cwchar>
#include <memory>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/selection/selection_sets.h"
#include "annocore/frame/space_append.h"
#include "annocore/frame/text_extents.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "db/entities/text.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/string_split.h"
#include "draftlib/sysvar_access.h"
#include "draftlib/table_queries.h"
#include "lispkit/ucs_scale_kit.h"

namespace {

constexpr const wchar_t* kCellTableApp = L"QDN_TITLE_TABLE";
constexpr const wchar_t* kTitleDataApp = L"QDN_TITLE_TABLE_DATA";
// Both the search for an existing cell text and the mark on a new one use this name; if they
// differed, each write would add another text.
constexpr const wchar_t* kCellTextApp = L"qdn_tk_table_data";
constexpr const wchar_t* kCellTextLayer = L"border";

// One field of the cell table.
struct FieldCell {
    // As listed in the cell table, before MakeCellText multiplies it by the drawing scale.
    double height = 0.0;
    AcGePoint3d first, second;
};

// Walks the cell table: the names of the fields before the wanted one, and its cell.
bool FindFieldCell(const resbuf* table, const CString& fieldName, CStringArray& earlierNames, FieldCell& cell) {
    for (const resbuf* item = table; item; item = item->rbnext) {
        // Passes over the application name and the corners of earlier fields, which are not of
        // type 1000.
        if (item->restype != 1000 || item->resval.rstring == nullptr) continue;
        const CString name = item->resval.rstring;
        const resbuf* height = item->rbnext;
        if (name.CompareNoCase(fieldName) != 0) {
            earlierNames.Add(name);
            if (height && height->restype == 1000) item = height;  // a height text is no field name
            continue;
        }
        const resbuf* first = height ? height->rbnext : nullptr;
        const resbuf* second = first ? first->rbnext : nullptr;
        // A list that ends before the second corner counts as one without the field, so nothing is
        // written.
        if (!height || !first || !second) return false;
        cell.height = height->restype == 1000 && height->resval.rstring ? std::wcstod(height->resval.rstring, nullptr) : 0.0;
        cell.first.set(first->resval.rpoint[0], first->resval.rpoint[1], first->resval.rpoint[2]);
        cell.second.set(second->resval.rpoint[0], second->resval.rpoint[1], second->resval.rpoint[2]);
        return true;
    }
    return false;
}

// "重量 12.5" gives "重量", and an entry without a value gives its name, so both kinds match the
// field.
CString FirstWord(const CString& entry) {
    CStringArray words;
    SplitStringBy(entry, L" ", words);
    return words.GetSize() > 0 ? words[0] : entry;
}

// The title-block data as texts: its own items with the field's entry replaced, or a new
// group of the earlier fields' names and the field's entry.
std::vector<CString> TitleDataTexts(const resbuf* data, const CStringArray& earlierNames, const CString& fieldName,
                                    const CString& value) {
    const CString entry = fieldName + L" " + value;
    std::vector<CString> texts;
    if (data) {
        for (const resbuf* item = data; item; item = item->rbnext) {
            if (item->resval.rstring == nullptr || (item->restype != 1000 && item->restype != 1001 && item->restype != 1002))
                continue;
            const CString text = item->resval.rstring;
            // Only type 1000 items can be replaced; the application name and the braces pass
            // through. Writing 2.5 turns "重量 1" into "重量 2.5" and leaves "名称 轴" as it is. If no
            // entry matches, none is added.
            texts.push_back(item->restype == 1000 && FirstWord(text).CompareNoCase(fieldName) == 0 ? entry : text);
        }
        return texts;
    }
    // Extended data is accepted only under a registered application name, and a frame without this
    // data may be the first to use it.
    RegisterAppName(kTitleDataApp);
    texts = {kTitleDataApp, L"{"};
    for (int i = 0; i < earlierNames.GetSize(); ++i) texts.push_back(earlierNames[i]);
    texts.push_back(entry);
    texts.push_back(L"}");
    return texts;
}

// The type codes follow from the position alone, so the texts must come as application name, "{",
// entries, "}". Five texts get 1001, 1002, 1000, 1000, 1002. The caller releases the list.
resbuf* TitleDataGroup(const std::vector<CString>& texts) {
    resbuf head{};
    resbuf* tail = &head;
    for (size_t i = 0; i < texts.size(); ++i) {
        const int code = i == 0 ? 1001 : (i == 1 || i + 1 == texts.size()) ? 1002 : 1000;
        tail->rbnext = acutBuildList(code, texts[i].GetString(), 0);
        tail = tail->rbnext;
    }
    return head.rbnext;
}

double StyleWidthFactor(AcDbObjectId styleId) {
    AcDbTextStyleTableRecord* style = nullptr;
    // A style that cannot be opened counts as unsqueezed.
    if (acdbOpenObject(style, styleId, AcDb::kForRead) != Acad::eOk) return 1.0;
    const double factor = style->xScale();
    style->close();
    return factor;
}

void FitWidth(AcDbText* text, double cellWidth) {
    const double width = MeasureText(text->textStringConst(), text->textStyle(), text->height()).x;
    // Set at each write, so that a short value following a long one returns to the style's factor
    // and does not stay squeezed.
    text->setWidthFactor(FittedWidthFactor(width, cellWidth, text->height(), StyleWidthFactor(text->textStyle())));
}

// The bounds may come in either order, so it does not matter which corner is listed first. A point
// on the edge is outside: between 150 and 170, 160 counts and 150 does not.
bool StrictlyBetween(double value, double a, double b) { return value > std::min(a, b) && value < std::max(a, b); }

// The first marked cell text inside the cell, in selection order.
AcDbObjectId FindCellText(const AcGePoint3d& first, const AcGePoint3d& second) {
    RegisterAppName(kCellTextApp);
    resbuf* filter = acutBuildList(-3, 1001, kCellTextApp, 0);
    ads_name marked;
    const int status = acedSSGet(L"X", nullptr, nullptr, filter, marked);
    acutRelRb(filter);
    // Also the way out when the drawing has no marked entity yet; the null id makes WriteCellText
    // create the text.
    if (status != RTNORM) return AcDbObjectId();
    AcDbObjectId found;
    Adesk::Int32 length = 0;
    acedSSLength(marked, &length);
    for (Adesk::Int32 i = 0; i < length && found.isNull(); ++i) {
        ads_name entity;
        if (acedSSName(marked, i, entity) != RTNORM) continue;
        resbuf* list = acdbEntGet(entity);
        for (const resbuf* item = list; item; item = item->rbnext) {
            // The first group 10 point decides for the entity. For a middle-aligned TEXT this is
            // the left end of its baseline, not the centre, so a text wider than its cell would
            // start outside and be missed at the next write. FitWidth prevents that.
            if (item->restype != 10) continue;
            if (StrictlyBetween(item->resval.rpoint[0], first.x, second.x) &&
                StrictlyBetween(item->resval.rpoint[1], first.y, second.y))
                acdbGetObjectId(found, entity);
            break;
        }
        acutRelRb(list);
    }
    acedSSFree(marked);
    return found;
}

void MakeCellText(const AcGePoint3d& first, const AcGePoint3d& second, const CString& value, double height) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    // Stays 0 when the variable cannot be read.
    int colour = 0;
    GetSysVarInt(L"DIMCLRT", colour);
    auto text = std::make_unique<AcDbText>();
    text->setDatabaseDefaults();
    text->setColorIndex(static_cast<Adesk::UInt16>(colour));
    if (database) text->setTextStyle(database->textstyle());
    text->setHorizontalMode(AcDb::kTextMid);
    text->setTextString(value.GetString());
    text->setHeight(height * GetDrawingScale());
    // Measures the text, so string, style and height must be set before.
    FitWidth(text.get(), second.x - first.x);
    text->setAlignmentPoint(AcGePoint3d((first.x + second.x) / 2.0, (first.y + second.y) / 2.0, 0.0));
    text->setLayer(kCellTextLayer);
    bool deleted = false;
    if (!AppendToCurrentSpace(text.get(), deleted)) {
        if (deleted) text.release();  // the append routine deleted it
        return;
    }
    // From here the database owns the text, which must be closed and not deleted.
    AcDbText* appended = text.release();
    RegisterAppName(kCellTextApp);
    resbuf* mark = acutBuildList(1001, kCellTextApp, 1002, L"{", 1070, 1, 1002, L"}", 0);
    appended->setXData(mark);
    acutRelRb(mark);
    // Closed before the command below, which regenerates the drawing with this text in it.
    appended->close();
    acedCommandS(RTSTR, L"REGEN", RTNONE);
}

}  // namespace

// For width 40, cell 20 and height 4 the fitted factor is (20 - 2) / 40 = 0.45. A style factor of
// 0.5 gives way to it, while one of 0.3 is smaller and stays.
double FittedWidthFactor(double width, double cellWidth, double textHeight, double styleFactor) {
    if (width <= cellWidth) return styleFactor;
    return std::min((cellWidth - textHeight / 2.0) / width, styleFactor);
}

AcGePoint2d MeasureText(const CString& text, AcDbObjectId styleId, double height) {
    return GetTextExtentsAnno(text, styleId, height);
}

AcDbText* AsText(AcDbObject* object) { return AcDbText::cast(object); }

void WriteCellText(const AcGePoint3d& firstCorner, const AcGePoint3d& secondCorner, const CString& text,
                   double height) {
    const AcDbObjectId cellText = FindCellText(firstCorner, secondCorner);
    if (cellText.isNull()) {
        MakeCellText(firstCorner, secondCorner, text, height);
        return;
    }
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, cellText, AcDb::kForWrite) != Acad::eOk) return;
    // An existing text gets only a new string and width factor; its height, place, layer and
    // colour stay, even if the drawing scale has changed since.
    if (AcDbText* cell = AsText(object)) {
        cell->setTextString(text.GetString());
        FitWidth(cell, secondCorner.x - firstCorner.x);
    }
    object->close();
}

int SetTitleBlockField(const ads_name frame, const CString& fieldName, const CString& value) {
    AcDbObjectId frameId;
    if (acdbGetObjectId(frameId, frame) != Acad::eOk) return RTNONE;
    // The cell table and the title-block data are read first and the frame closed again,
    // since writing the cell selects and regenerates the drawing.
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, frameId, AcDb::kForRead) != Acad::eOk) return RTNONE;
    if (AcDbBlockReference::cast(object) == nullptr) {
        object->close();
        return RTNONE;
    }
    // Each call returns a list of its own, which stays usable after the frame is closed and has to
    // be released on every path below.
    resbuf* table = object->xData(kCellTableApp);
    resbuf* data = object->xData(kTitleDataApp);
    object->close();
    CStringArray earlierNames;
    FieldCell cell;
    const bool found = FindFieldCell(table, fieldName, earlierNames, cell);
    // The names and the cell are copies, so the table is no longer needed.
    acutRelRb(table);
    if (!found) {
        acutRelRb(data);
        return RTNONE;
    }
    WriteCellText(cell.first, cell.second, value, cell.height);
    // Builds from the old data, which can therefore be released only after this line.
    resbuf* group = TitleDataGroup(TitleDataTexts(data, earlierNames, fieldName, value));
    acutRelRb(data);
    if (acdbOpenObject(object, frameId, AcDb::kForWrite) == Acad::eOk) {
        // Replaces only the group of the application named in the list; the frame's cell table and
        // other applications' data stay.
        object->setXData(group);
        object->close();
    }
    // setXData copies the list, so it is released here whether or not the frame could be opened.
    acutRelRb(group);
    return RTNORM;
}
