// Parts-list rows from another add-on's row blocks, and their links to balloons.
#include "annocore/commands/th_table_conversion.h"

#include <algorithm>
#include <cmath>

#include "ads/selection/selection_sets.h"
#include "annocore/entity/definition_points.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/frame/array_texts.h"
#include "annocore/frame/space_append.h"
#include "db/db.h"
#include "db/entities/entities.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/number_text.h"

namespace {

// Turns block references into row entities and later ties those rows to balloons by number.
// ConvertTHTableRows reads the layout once, from the first reference, then passes a single
// TableRowParam through ConvertTHTableRow for each reference: the layout fields carry over while
// corners, number and cells are replaced. Titles, alignments and width texts are parallel lists
// matched by index. LinkTHDoRevToRows needs the finished entities of both kinds and writes the
// links in both directions.
constexpr double kNear = 1.0;

struct Boundary {
    double x;
    int colour;
};

CString StyleNameOf(AcDbObjectId style) {
    AcDbTextStyleTableRecord* record = nullptr;
    CString name;
    if (acdbOpenObject(record, style, AcDb::kForRead) != Acad::eOk) return name;
    const ACHAR* text = nullptr;
    record->getName(text);
    name = text;
    record->close();
    return name;
}

// Cuts off decimals, so 3.7 counts as 3, and gives 0 when TextToDouble refuses the text.
int NumberOf(const CString& text) {
    double value = 0;
    return TextToDouble(text, value) ? static_cast<int>(value) : 0;
}

// The fields of a text split at "|", empty fields kept.
CStringArray FieldsOf(const CString& text) {
    CStringArray fields;
    int start = 0;
    for (;;) {
        // An empty text still gives one empty field, so callers may read fields[0] without
        // checking the size. "5|0|" gives "5", "0" and an empty third field.
        const int bar = text.Find(L'|', start);
        if (bar < 0) {
            fields.Add(text.Mid(start));
            return fields;
        }
        fields.Add(text.Mid(start, bar - start));
        start = bar + 1;
    }
}

CString JoinFields(const CStringArray& fields) {
    CString text;
    for (int i = 0; i < fields.GetSize(); ++i) text += (i > 0 ? L"|" : L"") + fields[i];
    return text;
}

// "content=value" pairs of a row's cells, joined with "@@", the number column and empty
// values left out.
CString DetailOfRow(const TableRowParam& row) {
    CStringArray cells;
    SplitBraceFields(row.sColumnDetail, cells);
    CString detail;
    for (int i = 0; i < cells.GetSize(); ++i) {
        // A cell has the form ConvertTHTableRow writes, title first and value second:
        // "名称|轴|60.00|0|1" contributes "名称=轴". "NULL" is the mark written there for an empty
        // attribute, so it is dropped like an empty value.
        const CStringArray fields = FieldsOf(cells[i]);
        const CString content = fields[0];
        const CString value = fields.GetSize() > 1 ? fields[1] : CString();
        if (content.CompareNoCase(L"序号") == 0 || content.CompareNoCase(L"[序号]") == 0) continue;
        if (value.IsEmpty() || value.CompareNoCase(L"NULL") == 0) continue;
        if (!detail.IsEmpty()) detail += L"@@";
        detail += content + L"=" + value;
    }
    return detail;
}

}  // namespace

int ResolveByLayerColor(AcDbObjectId entityId, int colour) {
    if (colour != 256) return colour;
    AcDbEntity* entity = nullptr;
    // ReadTHTableStructure calls this while it holds the same entity open for read; a second open
    // for read is allowed then, one for write would fail. If the entity or its layer cannot be
    // opened, the result stays 256.
    if (acdbOpenObject(entity, entityId, AcDb::kForRead) != Acad::eOk) return colour;
    const AcDbObjectId layerId = entity->layerId();
    entity->close();
    AcDbLayerTableRecord* layer = nullptr;
    if (acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk) return colour;
    colour = layer->color().colorIndex();
    layer->close();
    return colour;
}

std::vector<AcDbObjectId> CollectTHTableBlocks() {
    std::vector<AcDbObjectId> ids;
    resbuf* filter = acutBuildList(RTDXF0, L"INSERT", 2, L"PC_MXB_BLOCK", 0);
    ads_name set;
    const int found = acedSSGet(L"X", nullptr, nullptr, filter, set);
    acutRelRb(filter);
    // Without a match there is no selection set, so nothing has to be freed on this path.
    if (found != RTNORM) return ids;
    int32_t length = 0;
    acedSSLength(set, &length);
    for (int32_t i = 0; i < length; ++i) {
        ads_name name;
        AcDbObjectId id;
        if (acedSSName(set, i, name) == RTNORM && acdbGetObjectId(id, name) == Acad::eOk) ids.push_back(id);
    }
    acedSSFree(set);
    return ids;
}

// Works in two passes: lines of the block definition, in block coordinates, give boundaries, row
// height and line colours; attributes of the reference, in drawing coordinates, give titles and
// text settings. What is not found keeps the starting value in the structure.
void ReadTHTableStructure(AcDbObjectId referenceId, THTableStructure& s) {
    AcDbBlockReference* reference = nullptr;
    if (acdbOpenObject(reference, referenceId, AcDb::kForRead) != Acad::eOk) return;
    const AcGePoint3d insertion = reference->position();
    const AcDbObjectId blockId = reference->blockTableRecord();

    std::vector<Boundary> boundaries;
    int verticalLines = 0;
    bool horizontal = false;
    double left = 0, right = 0;
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead) == Acad::eOk) {
        AcDbBlockTableRecordIterator* it = nullptr;
        block->newIterator(it);
        for (; it && !it->done(); it->step()) {
            AcDbEntity* entity = nullptr;
            if (it->getEntity(entity) != Acad::eOk) continue;
            if (const auto* line = AcDbLine::cast(entity)) {
                const AcGePoint3d a = line->startPoint(), b = line->endPoint();
                const int colour = ResolveByLayerColor(entity->objectId(), entity->colorIndex());
                if (std::fabs(a.x - b.x) < kNear) {
                    ++verticalLines;
                    s.rowHeight = a.distanceTo(b);
                    // Vertical lines closer than kNear in x count as one boundary, but
                    // verticalLines still counts each of them. The row height is taken from the
                    // last vertical line met.
                    const bool known = std::any_of(boundaries.begin(), boundaries.end(),
                                                   [&](const Boundary& k) { return std::fabs(k.x - a.x) < kNear; });
                    if (!known) boundaries.push_back({a.x, colour});
                } else if (std::fabs(a.y - b.y) < kNear) {
                    s.hLineColor = colour;
                    horizontal = true;
                    left = std::min(a.x, b.x);
                    right = std::max(a.x, b.x);
                }
            }
            entity->close();
        }
        delete it;
        block->close();
    }
    // Must run before the sort, because boundaries[0] is here the first line met. With lines met
    // at -180, -160 and -100 and a horizontal line from -180 to 0, the right end is added as a
    // fourth boundary, and the widths become 20, 60 and 100. Exactly nine boundaries are left as
    // they are.
    if (!boundaries.empty() && boundaries.size() != 9 && horizontal) {
        boundaries[0].x = left;
        boundaries.push_back({right, s.hLineColor});
    }

    double xScale = 1.0;
    struct Column {
        CString title;
        unsigned alignment;
        double x;
    };
    std::vector<Column> columns;
    AcDbObjectIterator* attributes = reference->attributeIterator();
    for (; attributes && !attributes->done(); attributes->step()) {
        AcDbAttribute* attribute = nullptr;
        if (acdbOpenObject(attribute, attributes->objectId(), AcDb::kForRead) != Acad::eOk) continue;
        xScale = reference->scaleFactors().sx;
        const CString tag = attribute->tagConst();
        // A repeated tag adds no second column. The text settings below are overwritten at each
        // new tag, so the last new one decides them.
        const bool known = std::any_of(columns.begin(), columns.end(), [&](const Column& c) { return c.title == tag; });
        if (!known) {
            // Fit-justified text (mode 5) is stored as centred (1); other modes keep their number.
            const int mode = attribute->horizontalMode();
            columns.push_back({tag, static_cast<unsigned>(mode == 5 ? 1 : mode), attribute->position().x});
            s.textHeight = attribute->height();
            s.textStyle = attribute->textStyle();
            s.textDistance = attribute->alignmentPoint().y - insertion.y;
            s.textColor = ResolveByLayerColor(attribute->objectId(), attribute->colorIndex());
        }
        attribute->close();
    }
    delete attributes;
    reference->close();

    if (verticalLines > 1) {
        // Widths are differences between neighbours, so the boundaries must be in order first.
        // They are in block units and need the reference's scale: boundaries at 0, 20 and 80 with
        // scale 2 give widths 40 and 120.
        std::sort(boundaries.begin(), boundaries.end(), [](const Boundary& a, const Boundary& b) { return a.x < b.x; });
        s.widths.setLogicalLength(0);
        for (size_t i = 1; i < boundaries.size(); ++i) s.widths.append((boundaries[i].x - boundaries[i - 1].x) * xScale);
        if (!boundaries.empty()) s.borderColor = boundaries[0].colour;
        if (boundaries.size() > 1) s.vLineColor = boundaries[1].colour;
        s.rowHeight *= xScale;
        // Brings the titles into the same left-to-right order as the widths, since the two are
        // paired by index. Only the order of x matters here, so it does no harm that these are
        // drawing coordinates.
        std::stable_sort(columns.begin(), columns.end(), [](const Column& a, const Column& b) { return a.x < b.x; });
    }
    s.titles.RemoveAll();
    s.alignments.RemoveAll();
    for (const Column& c : columns) {
        s.titles.Add(c.title);
        s.alignments.Add(c.alignment);
    }
}

AcDbObjectId ConvertTHTableRow(AcDbObjectId referenceId, int& rowNumber, const CStringArray& titles,
                               const CStringArray& widthTexts, double totalWidth, TableRowParam& row) {
    // Only columns with both a title and a width get a cell: 8 titles and 9 widths give 8 cells.
    const int n = static_cast<int>(std::min(titles.GetSize(), widthTexts.GetSize()));
    CStringArray cells;
    cells.SetSize(n);
    AcDbBlockReference* reference = nullptr;
    if (acdbOpenObject(reference, referenceId, AcDb::kForWrite) != Acad::eOk) return AcDbObjectId::kNull;
    row.ptBase1 = reference->position();
    // The insertion point is the lower right corner. At (180, 0) with total width 180 and row
    // height 8, the corners 0 to 3 are (0, 0), (180, 0), (180, 8) and (0, 8).
    row.ptBase0 = row.ptBase1 - AcGeVector3d(totalWidth, 0, 0);
    row.ptBase2 = row.ptBase1 + AcGeVector3d(0, row.dRowHeight, 0);
    row.ptBase3 = row.ptBase0 + AcGeVector3d(0, row.dRowHeight, 0);
    rowNumber = 0;
    AcDbObjectIterator* attributes = reference->attributeIterator();
    for (; attributes && !attributes->done(); attributes->step()) {
        AcDbAttribute* attribute = nullptr;
        if (acdbOpenObject(attribute, attributes->objectId(), AcDb::kForRead) != Acad::eOk) continue;
        const CString tag = attribute->tagConst();
        CString text = attribute->textStringConst();
        attribute->close();
        text.Trim();
        if (tag.CompareNoCase(L"序号") == 0) rowNumber = NumberOf(text);
        for (int i = 0; i < n; ++i) {
            // A title matches its tag either plainly or in angle brackets, ignoring case, so the
            // tag "数量" fills a column titled "<数量>" too.
            if (titles[i].CompareNoCase(tag) != 0 && titles[i].CompareNoCase(L"<" + tag + L">") != 0) continue;
            // Title "数量", text "2" and width text "20.00|0|1" give "数量|2|20.00|0|1". DetailOfRow
            // depends on this field order.
            cells[i] = titles[i] + L"|" + (text.IsEmpty() ? CString(L"NULL") : text) + L"|" + widthTexts[i];
            break;
        }
    }
    delete attributes;
    CString layer;
    {
        // The layer name has to be copied before the reference is erased and closed; the returned
        // string belongs to this code and is freed here.
        ACHAR* name = reference->layer();
        layer = name;
        acutDelString(name);
    }
    reference->erase();
    reference->close();

    row.sColumnDetail.Empty();
    // A column without a matching attribute is written as "{}", which keeps the later cells at
    // their column's place.
    for (int i = 0; i < n; ++i) row.sColumnDetail += L"{" + cells[i] + L"}";
    // LinkTHDoRevToRows finds the row by this number.
    row.iDoRev = row.iShow = rowNumber;
    auto* entity = new CZRVDimEntity();
    entity->SetPosition(row.ptBase0);
    entity->SetTableRowParam(row);
    if (!layer.IsEmpty()) entity->setLayer(static_cast<const wchar_t*>(layer));
    if (!AppendToCurrentSpace(entity)) return AcDbObjectId::kNull;
    const AcDbObjectId id = entity->objectId();
    entity->close();
    return id;
}

std::vector<AcDbObjectId> ConvertTHTableRows() {
    std::vector<AcDbObjectId> rows;
    const std::vector<AcDbObjectId> blocks = CollectTHTableBlocks();
    if (blocks.empty()) return rows;
    THTableStructure s;
    // Has to happen before the loop below, which erases the references, the first one included.
    ReadTHTableStructure(blocks.front(), s);
    TableRowParam row;
    row.iRowType = 0;
    row.sClassName = row.sTableName = kStandardClass;
    row.dDrawingScale = 1.0;
    row.dRowHeight = s.rowHeight;
    row.dTextHeight = s.textHeight;
    row.dTextDist = row.dTextOffset = s.textDistance;
    row.iBorderColor = s.borderColor;
    row.iVLineColor = s.vLineColor;
    row.iHLineColor = s.hLineColor;
    row.iTextColor = row.iXLineColor = s.textColor;
    row.iColumns = static_cast<int>(s.titles.GetSize());
    row.iFlagPos = row.iFlagCell = 0;
    if (s.titles.GetSize() > 0) row.sTextStyle = StyleNameOf(s.textStyle);

    double total = 0;
    CStringArray widthTexts;
    for (int i = 0; i < s.widths.length(); ++i) {
        total += s.widths[i];
        CString text;
        // Width 20 with alignment 1 gives "20.00|1|1"; a width beyond the last alignment gets
        // alignment 0.
        text.Format(L"%.2f|%d|1", s.widths[i], i < s.alignments.GetSize() ? static_cast<int>(s.alignments[i]) : 0);
        widthTexts.Add(text);
    }
    for (const AcDbObjectId& block : blocks) {
        int number = 0;
        const AcDbObjectId id = ConvertTHTableRow(block, number, s.titles, widthTexts, total, row);
        if (!id.isNull()) rows.push_back(id);
    }
    // After the loop, row holds the corners, number and cells of the last reference along with the
    // shared layout.
    SaveTableDefinePoint(row, s.titles, s.widths, s.alignments, s.titles);
    return rows;
}

void LinkTHDoRevToRows(const std::vector<AcDbObjectId>& balloons, const std::vector<AcDbObjectId>& rows) {
    for (const AcDbObjectId& balloonId : balloons) {
        CZRVDimEntity* balloon = nullptr;
        if (acdbOpenObject(balloon, balloonId, AcDb::kForWrite) != Acad::eOk) continue;
        DoRevParam p;
        balloon->GetDoRevParam(p);
        CStringArray items;
        SplitBraceFields(p.sDoRevDetail, items);
        AcDbObjectIdArray links;
        // The link list runs parallel to the items, with null for an item that has no row. Items 5
        // and 6 with only a row 5 give that row's id, then null.
        for (int i = 0; i < items.GetSize(); ++i) links.append(AcDbObjectId::kNull);
        for (int i = 0; i < items.GetSize(); ++i) {
            CStringArray fields = FieldsOf(items[i]);
            const int number = NumberOf(fields[0]);
            for (const AcDbObjectId& rowId : rows) {
                // The row is opened and closed again for each item, so a later item of this
                // balloon can open it for write once more.
                CZRVDimEntity* rowEntity = nullptr;
                if (acdbOpenObject(rowEntity, rowId, AcDb::kForWrite) != Acad::eOk) continue;
                TableRowParam row;
                rowEntity->GetTableRowParam(row);
                // The search does not stop at a match: if several rows carry the number, each
                // lists the balloon, while the item keeps the link and detail of the last one.
                if (row.iDoRev == number) {
                    AcDbObjectIdArray rowLinks = rowEntity->GetTableRowLinkIds();
                    if (!rowLinks.contains(balloonId)) {
                        rowLinks.append(balloonId);
                        rowEntity->SetTableRowLinkIds(rowLinks);
                    }
                    links[i] = rowId;
                    // The detail is the fifth field. Item "3|0||||" with a row of name 轴 and
                    // quantity 1 becomes "3|0|||名称=轴@@数量=1|"; an item with fewer fields keeps its
                    // text but is still linked.
                    if (fields.GetSize() > 4) {
                        fields[4] = DetailOfRow(row);
                        items[i] = JoinFields(fields);
                    }
                }
                rowEntity->close();
            }
        }
        balloon->SetDoRevLinkIds(links);
        p.sDoRevDetail.Empty();
        for (int i = 0; i < items.GetSize(); ++i) p.sDoRevDetail += L"{" + items[i] + L"}";
        balloon->SetDoRevParam(p);
        balloon->close();
    }
}
