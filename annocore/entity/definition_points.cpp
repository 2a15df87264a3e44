// Writing the balloon-class and table-definition points (see definition_points.h).
#include "annocore/entity/definition_points.h"

#include <algorithm>

#include "ads/commands/command_processor.h"
#include "ads/selection/selection_sets.h"
#include "annocore/frame/base_layer.h"
#include "annocore/frame/space_append.h"
#include "annocore/frame/symbol_lookups.h"
#include "db/db.h"
#include "db/entities/point.h"
#include "db/entlist/entity_lists.h"

namespace {

// Keeps each definition as XData on a point of its own, so that the drawing carries it. A writer
// builds the whole result buffer list, then hands it to AppendDefinitionPoint, which erases the
// points of the same application and name, prepares the layer, registers the application, attaches
// the list and releases it. A definition is known by the first 1000 text after its application
// name, so both writers put the class or table name there.
constexpr const wchar_t* kBaseLayer = L"QDN_BASE";

// The first text after the application name in the entity's XData of that application.
CString FirstDefinitionText(const ads_name entity, const wchar_t* app) {
    AcDbObjectId id;
    AcDbEntity* object = nullptr;
    CString text;
    if (acdbGetObjectId(id, entity) != Acad::eOk || acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk)
        return text;
    // The list returned is the caller's own copy: it can be read after the object is closed and
    // must be released here. Null, for an entity without this XData, skips the loop and leaves the
    // text empty.
    resbuf* data = object->xData(app);
    object->close();
    for (const resbuf* rb = data; rb; rb = rb->rbnext)
        if (rb->restype == 1000) {
            text = rb->resval.rstring ? rb->resval.rstring : L"";
            break;
        }
    acutRelRb(data);
    return text;
}

// Erases, with the host's erase command, the points of the application whose first text
// is the name (without case).
void EraseDefinitionPoints(const wchar_t* app, const CString& name) {
    resbuf* filter = acutBuildList(RTDXF0, L"POINT", 1001, app, 0);
    ads_name found;
    // Mode X searches the whole database without asking the user, so points on the off and frozen
    // layer are found too.
    const int status = acedSSGet(L"X", nullptr, nullptr, filter, found);
    acutRelRb(filter);
    if (status != RTNORM) return;
    ads_name same;
    // Two null arguments make a new empty set, to which the matching points are then added.
    acedSSAdd(nullptr, nullptr, same);
    Adesk::Int32 length = 0;
    acedSSLength(found, &length);
    for (Adesk::Int32 i = 0; i < length; ++i) {
        ads_name entity;
        if (acedSSName(found, i, entity) == RTNORM && FirstDefinitionText(entity, app).CompareNoCase(name) == 0)
            acedSSAdd(entity, same, same);
    }
    acedSSFree(found);
    Adesk::Int32 erasing = 0;
    acedSSLength(same, &erasing);
    // The empty text answers the command's selection prompt as Enter does, which ends the
    // selection and erases.
    if (erasing > 0) acedCommandS(RTSTR, L"_ERASE", RTPICKS, same, RTSTR, L"", RTNONE);
    acedSSFree(same);
}

// A new point at the origin on QDN_BASE (made hidden when missing) with the XData.
void AppendDefinitionPoint(const wchar_t* app, const CString& name, resbuf* data) {
    // Erasing comes before appending: the new point carries the same application and name and
    // would otherwise be erased with the old ones.
    EraseDefinitionPoints(app, name);
    AcDbObjectId layer;
    if (GetLayerId(kBaseLayer, layer) != 1) {
        HideBaseLayer();
        GetLayerId(kBaseLayer, layer);
    }
    // The host takes XData only under a registered application name, so this must precede
    // setXData.
    acdbRegApp(app);
    auto* point = new AcDbPoint(AcGePoint3d::kOrigin);
    point->setLayer(kBaseLayer);
    point->setXData(data);
    acutRelRb(data);
    // Set when the append has already freed the point, so that it is not deleted a second time
    // below.
    bool deleted = false;
    if (AppendToCurrentSpace(point, deleted) == 1)
        point->close();
    else if (!deleted)
        delete point;
}

// Links the items after the tail and moves the tail to their last node, so the next call continues
// there without walking the list again. The tail must not be null.
void Append(resbuf*& tail, resbuf* items) {
    tail->rbnext = items;
    while (tail->rbnext) tail = tail->rbnext;
}

}  // namespace

void SaveDoRevClassPoint(CString className, CString tableName) {
    resbuf* data = acutBuildList(1001, kDoRevClassApp, 1000, className.GetString(), 1000, tableName.GetString(),
                                 1070, 0, 1000, L"", 1000, L"", 1000, L"", 1000, L"", 1000, L"", 1000, L"", 0);
    AppendDefinitionPoint(kDoRevClassApp, className, data);
}

void SaveTableDefinePoint(const TableRowParam& row, const CStringArray& titles, const AcGeDoubleArray& widths,
                          const CUIntArray& alignments, const CStringArray& fields) {
    // Sizes are divided by the scale, so a row height of 11 at scale 2 is stored as 5.5. Column
    // widths are stored as passed.
    const double scale = row.dDrawingScale > 0 ? row.dDrawingScale : 1.0;
    // Stopping at the shortest array keeps every index below in range: three titles with two
    // widths give two columns.
    const int columns = static_cast<int>(std::min({titles.GetSize(), static_cast<INT_PTR>(widths.length()),
                                                   alignments.GetSize(), fields.GetSize()}));
    // The items carry type codes but no labels, so their order is the format; text colour and text
    // style stand in it twice.
    resbuf* data = acutBuildList(
        1001, kTableDefineApp, 1000, row.sTableName.GetString(), 1040, scale, 1040, row.dRowHeight / scale, 1040,
        row.dTextHeight / scale, 1040, row.dTextDist / scale, 1040, row.dTextOffset / scale, 1070, row.iHLineColor,
        1070, row.iVLineColor, 1070, row.iBorderColor, 1070, row.iTextColor, 1000, row.sTextStyle.GetString(), 1070,
        row.iTextColor, 1000, row.sTextStyle.GetString(), 1000, L"{BeginColumn}", 1070, columns, 0);
    resbuf* tail = data;
    while (tail->rbnext) tail = tail->rbnext;
    for (int c = 0; c < columns; ++c) {
        CString column;
        column.Format(L"%s|%.4f|%d|%s|1", titles[c].GetString(), widths[c], static_cast<int>(alignments[c]),
                      fields[c].GetString());
        Append(tail, acutBuildList(1000, column.GetString(), 0));
    }
    Append(tail, acutBuildList(1000, L"{EndColumn}", 1070, row.iXLineColor, 1070, row.iFlagCell, 1000,
                               row.sFlag.GetString(), 0));
    AppendDefinitionPoint(kTableDefineApp, row.sTableName, data);
}
