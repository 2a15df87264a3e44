// Converting the balloons and rows of earlier releases into current annotations.
#include "annocore/commands/old_annotation_conversion.h"

#include <cmath>

#include "ads/print.h"
#include "annocore/commands/balloon_placement.h"
#include "annocore/commands/table_row_creation.h"
#include "annocore/entity/balloon_row_linking.h"
#include "annocore/entity/definition_points.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/frame/space_append.h"
#include "annocore/legacy/do_rev.h"
#include "annocore/legacy/do_rev_v2.h"
#include "annocore/legacy/mxb_line.h"
#include "annocore/legacy/mxb_line_v2.h"
#include "annocore/legacy/resbuf_chain_builder.h"
#include "db/db.h"
#include "draftlib/number_text.h"
#include "lispkit/ucs_scale_kit.h"

namespace {

// Column code letters: the field a column takes and what its cell shows (the title for
// the codes that name no field).
struct ColumnCode {
    const wchar_t* code;
    const wchar_t* field;
    const wchar_t* content;
};
// The lookup ignores case, so "S" finds the same entry as "s". A code that matches no entry leaves
// the column with an empty field name and its title as content.
constexpr ColumnCode kColumnCodes[] = {
    {L"i", L"代号", L"[代号]"}, {L"s", L"数量", L"[数量]"}, {L"d", L"单重", L"[单重]"},
    {L"z", L"总重", L"[总重]"}, {L"m", L"名称", L"[名称]"},
};

// A number from a text, truncated; 0 for a text that is no number.
int NumberOf(const ACHAR* text) {
    double value = 0.0;
    if (!TextToDouble(CString(text), value)) return 0;
    return static_cast<int>(value);
}

bool IsOldRow(const AcDbEntity* e) {
    return e->isKindOf(AcDbMXBLineV2::desc()) || e->isKindOf(AcDbMXBLine::desc());
}
bool IsOldBalloon(const AcDbEntity* e) {
    return e->isKindOf(AcDbDoRevV2::desc()) || e->isKindOf(AcDbDoRev::desc());
}

// Call this only for an entity that passed IsOldRow: the second cast is used without a null check.
int OldRowNumber(const AcDbEntity* e) {
    if (auto* v2 = AcDbMXBLineV2::cast(e)) return v2->GetRowNumber();
    return AcDbMXBLine::cast(e)->GetRowNumber();
}

// Old shape codes to current balloon styles.
int BalloonStyleOf(int shape) {
    // Codes 2 and 3 are the exception to a plain shift by one: 2 becomes 4 and 3 stays 3, while a
    // code such as 4 becomes 5 through the default.
    switch (shape) {
        case 0: return 1;
        case 1: return 2;
        case 2: return 4;
        case 3: return 3;
        default: return shape + 1;
    }
}

// Row or column, and numbering order, from the old arrangement flags: 1 a column, 2 the
// order reversed, 3 both; a column grows up when the head stands above the leader start.
void ArrangementOf(int flags, DoRevParam& p) {
    // Both points must be filled in before the call. Equal heights count as not above and give -1.
    // With flags 3 and the head at y 120 over a start at y 100, iArray is 1 and iOrder is 1; with
    // flags 0 both are 0.
    const int column = p.ptBase1.y > p.ptBase0.y ? 1 : -1;
    p.iArray = flags == 1 || flags == 3 ? column : 0;
    p.iOrder = flags == 2 || flags == 3 ? 1 : 0;
}

}  // namespace

// Appends without clearing, so the caller passes empty arrays. rows and rowNumbers grow together,
// and the caller relies on index r meaning the same row in both. Without a database or a readable
// model space the arrays stay as they were.
void CollectOldDoRevAndRows(AcDbObjectIdArray& balloons, AcDbObjectIdArray& rows, CUIntArray& rowNumbers) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTableRecord* model = nullptr;
    if (!db || acdbOpenObject(model, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return;
    AcDbBlockTableRecordIterator* it = nullptr;
    if (model->newIterator(it) != Acad::eOk) {
        model->close();
        return;
    }
    for (; !it->done(); it->step()) {
        AcDbEntity* e = nullptr;
        if (it->getEntity(e, AcDb::kForRead) != Acad::eOk) continue;
        if (IsOldRow(e)) {
            rows.append(e->objectId());
            rowNumbers.Add(static_cast<unsigned>(OldRowNumber(e)));
        } else if (IsOldBalloon(e)) {
            balloons.append(e->objectId());
        }
        // Closed here because the conversion opens the same entities again by id, later even for
        // write.
        e->close();
    }
    delete it;
    model->close();
}

// Walks the row's style chain twice: once for the titles, then item by item for the sizes, the
// colours and the four-item column groups. The output arrays are emptied first, so a 0 result
// leaves them empty; members of p that are not assigned keep what the caller put there.
int ConvertOldTableRow(AcDbObjectId rowId, TableRowParam& p, CStringArray& titles, CStringArray& fields,
                       AcGeDoubleArray& widths, CUIntArray& alignments) {
    titles.RemoveAll();
    fields.RemoveAll();
    widths.setLogicalLength(0);
    alignments.RemoveAll();
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, rowId, AcDb::kForRead) != Acad::eOk) return 0;
    // Typed as the shared base so that everything after the casts serves both formats. Only the
    // second format supplies a class name; the first takes the standard one.
    auto* row = static_cast<LegacyRowEntity*>(nullptr);
    CString className = kStandardClass;
    if (auto* v2 = AcDbMXBLineV2::cast(e)) {
        row = v2;
        if (!v2->GetClassName().IsEmpty()) className = v2->GetClassName();
    } else if (auto* v1 = AcDbMXBLine::cast(e)) {
        row = v1;
    } else {
        e->close();
        return 0;
    }
    p.iRowType = 0;
    p.iDoRev = row->GetRowNumber();
    p.iShow = p.iDoRev;
    p.sClassName = className;
    p.iFlagCell = 0;
    p.iFlagPos = 0;
    p.sFlag = L"0";
    // The bottom-right corner is the only one read from the old row. The other three need the
    // total width and are set at the end.
    p.ptBase1 = row->GetPosition();

    resbuf* style = row->GetStyleList();
    // Only strings advance this counter, so strings 0, 4, 8 and so on are titles. That matches the
    // positional count in the loop below as long as the twelve leading items hold no string and
    // the column items are all strings.
    int texts = 0;
    for (const resbuf* item = style; item; item = item->rbnext)
        if (item->restype == RTSTR && texts++ % 4 == 0) titles.Add(CString(item->resval.rstring));
    resbuf* cellChain = row->GetCellTexts();
    CStringArray cells;
    for (const resbuf* item = cellChain; item; item = item->rbnext) {
        const CString text = ResbufText(item);
        cells.Add(text.IsEmpty() ? CString(L"NULL") : text);
    }
    acutRelRb(cellChain);
    // Five titles with three cells give 3, in line with the loop below, which drops columns that
    // have no cell.
    p.iColumns = static_cast<int>(std::min(titles.GetSize(), cells.GetSize()));
    p.sColumnDetail = L"";
    p.sTextStyle = L"standard";
    p.sTableName = kStandardClass;

    double total = 0.0;
    // index is the 1-based position in the style chain, and column counts the columns written so
    // far. content, width and alignment are declared outside the loop because a column's four
    // items arrive in four separate passes.
    int index = 1, column = 0;
    CString content;
    double width = 0.0;
    int alignment = 0;
    for (const resbuf* item = style; item; item = item->rbnext, ++index) {
        switch (index) {
            // The scale later divides every column width, so zero or a negative value becomes 1.
            // It has to come before the columns, as it does at position 1. Each continue here
            // moves on to the next chain item.
            case 1: p.dDrawingScale = ResbufReal(item) <= 0.0 ? 1.0 : ResbufReal(item); continue;
            case 2: p.dRowHeight = ResbufReal(item); continue;
            case 3: p.dTextHeight = ResbufReal(item); continue;
            case 4: p.dTextOffset = ResbufReal(item); continue;
            case 5: p.dTextDist = ResbufReal(item); continue;
            case 6: p.iHLineColor = ResbufShort(item); continue;
            case 7: p.iTextColor = ResbufShort(item); continue;
            case 8: p.iBorderColor = ResbufShort(item); continue;
            case 9: p.iVLineColor = ResbufShort(item); continue;
            case 11: p.iXLineColor = ResbufShort(item); continue;
            default: break;
        }
        // Positions 10 and 12 have no case above and are passed over here.
        if (index < 13) continue;
        const CString text = ResbufText(item);
        // From position 13 on the items repeat in fours: 13 is a title, 14 its width, 15 its
        // alignment, 16 its code, and 17 the next title. The column is written only when its code
        // arrives.
        switch ((index - 13) % 4) {
            case 0: content = text; break;
            case 1: {
                double value = 0.0;
                TextToDouble(text, value);
                // Widths are kept without the drawing scale: 30 at scale 2 is stored as 15.
                width = value / p.dDrawingScale;
                break;
            }
            case 2: {
                double value = 0.0;
                TextToDouble(text, value);
                // Shifts the old alignment number by 21, so 0 becomes 21 and -1 becomes 20.
                alignment = static_cast<int>(value) + 21;
                break;
            }
            default: {
                CString field;
                for (const ColumnCode& c : kColumnCodes)
                    if (text.CompareNoCase(c.code) == 0) {
                        field = c.field;
                        content = c.content;
                    }
                // Leaves only the switch; column stays put, so the remaining style columns are
                // passed over as well.
                if (column >= cells.GetSize()) break;
                // Recognised by its title, since the code table has no entry for it. A column
                // whose code did match already holds bracketed content and does not get here.
                if (content.CompareNoCase(L"序号") == 0) {
                    content = L"[序号]";
                    field = L"序号";
                }
                CString cell;
                // Title 序号 with cell 12, width 15 and old alignment 0 gives {[序号]|12|15.00|21|1}.
                cell.Format(L"{%s|%s|%.2f|%d|1}", static_cast<const wchar_t*>(content),
                            static_cast<const wchar_t*>(cells[column]), width, alignment);
                p.sColumnDetail += cell;
                // fields, widths and alignments get one entry per written column and so stay in
                // step; titles can be longer.
                fields.Add(field);
                widths.append(width);
                alignments.Add(static_cast<unsigned>(alignment));
                total += width;
                ++column;
            }
        }
    }
    acutRelRb(style);
    e->close();
    // Puts the scale back to get the length in the drawing. Widths 15, 45 and 10 at scale 1 span
    // 70, so a right corner at (180,40) puts the left one at (110,40); a row height of 7 puts
    // ptBase2 at (180,47).
    const double span = total * p.dDrawingScale;
    p.ptBase0 = p.ptBase1 - AcGeVector3d(span, 0, 0);
    p.ptBase2 = p.ptBase1 + AcGeVector3d(0, p.dRowHeight, 0);
    p.ptBase3 = p.ptBase0 + AcGeVector3d(0, p.dRowHeight, 0);
    return 1;
}

// Returns 1 even for a balloon without entries, so the caller must also look at numbers. The
// entity stays open until the end because the balloon pointer refers to it throughout.
int ConvertOldDoRev(AcDbObjectId balloonId, DoRevParam& p, CUIntArray& numbers) {
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, balloonId, AcDb::kForRead) != Acad::eOk) return 0;
    auto* v2 = AcDbDoRevV2::cast(e);
    auto* v1 = AcDbDoRev::cast(e);
    if (!v2 && !v1) {
        e->close();
        return 0;
    }
    const LegacyBalloonEntity* balloon = v2 ? static_cast<LegacyBalloonEntity*>(v2) : v1;
    numbers.RemoveAll();
    ACHAR prefix[512] = L"", suffix[512] = L"";
    balloon->GetText2(prefix);
    balloon->GetText3(suffix);
    // Keeps the entry order, which the detail text and the caller's links both follow. An entry
    // whose text is no number is recorded as 0.
    for (const ResbufListNode* entry = balloon->GetEntryList(); entry; entry = entry->next)
        numbers.Add(static_cast<unsigned>(NumberOf(ResbufText(entry->list))));

    // Style integers and reals, counted from 1 in the comments below.
    int integers[8] = {};
    double reals[8] = {};
    int lineColour = 0, textColour = 0, arrow = 0;
    bool styled = true;
    p.sDesignName = L"";
    if (v2) {
        v2->GetStyle(integers, reals);
        // The two formats order their integers differently: here 0, 1 and 2 hold line colour, text
        // colour and arrow, while the first format has them at 5, 6 and 7 and uses 2 for its
        // arrangement flags. Hence the copies into named variables.
        lineColour = integers[0];
        textColour = integers[1];
        arrow = integers[2];
        p.sClassName = v2->GetClassName().IsEmpty() ? CString(kStandardClass) : v2->GetClassName();
        p.dDrawingScale = GetDrawingScale();
    } else {
        ACHAR className[512] = L"";
        // Without the drawing's balloon style the style keys keep their start values.
        styled = v1->GetStyle(className, prefix, suffix, integers, reals);
        lineColour = integers[5];
        textColour = integers[6];
        arrow = integers[7];
        p.sClassName = className[0] ? CString(className) : CString(kStandardClass);
        p.dDrawingScale = GetDrawingScaleAsk();
    }
    p.iDoRevNums = static_cast<int>(numbers.GetSize());
    p.iDoRevStyle = BalloonStyleOf(balloon->GetShape());
    p.iLine = balloon->GetLineFlag();
    // Only the first format can arrive here unstyled. Copying anyway would overwrite the caller's
    // start values, such as the 3.5 text height, with values no style supplied.
    if (styled) {
        // The old arrow number counts from 0 and the new one from 1.
        p.iArrow = arrow + 1;
        p.dDistd = reals[1];
        p.dValueD = reals[5];
        p.dValueH = reals[2];
        p.dValuem = reals[3];
        p.dValuen = reals[4];
        p.dValues = reals[7];
        p.iTextColor = textColour;
        p.iLineColor = lineColour;
        p.iLineHColor = lineColour;
        p.dTextHeight = reals[6];
    }
    p.sTextStyle = L"standard";
    p.sFlag = L"0";
    // These two points must be set before ArrangementOf, which compares their heights.
    p.ptBase0 = balloon->GetPoint2();
    p.ptBase1 = balloon->GetPosition();
    const AcGePoint3d side = balloon->GetPoint5();
    // Halfway between the head and the old side point: a head at (200,120) and a side point at
    // (210,120) give (205,120).
    p.ptBase2 = AcGePoint3d((side.x + p.ptBase1.x) / 2, (side.y + p.ptBase1.y) / 2, (side.z + p.ptBase1.z) / 2);
    p.ptBase3 = balloon->GetPoint4();
    // Both formats take row or column and numbering order from their arrangement flags.
    ArrangementOf(v2 ? balloon->balloonData().m_iArrayFlags : integers[2], p);
    p.sDoRevDetail = L"";
    for (int i = 0; i < numbers.GetSize(); ++i) {
        CString item;
        // Every entry of a balloon shares one prefix and suffix: number 3 with prefix A and suffix
        // B becomes {3|0|A|B||}.
        item.Format(L"{%d|0|%s|%s||}", static_cast<int>(numbers[i]), prefix, suffix);
        p.sDoRevDetail += item;
    }
    e->close();
    return 1;
}

namespace {

// Appends a new annotation with the block; its id, or null when the drawing refused it.
template <class Param>
AcDbObjectId AppendAnnotation(const Param& p, void (CZRVDimEntity::*set)(const Param&),
                              const AcDbObjectIdArray* links = nullptr) {
    // The setter comes in as a member pointer, so rows and balloons share this code. Position,
    // block and links are all set before the append, while the entity is still outside the
    // drawing.
    auto* entity = new CZRVDimEntity();
    entity->SetPosition(p.ptBase0);
    (entity->*set)(p);
    if (links) entity->SetDoRevLinkIds(*links);
    bool deleted = false;
    if (AppendToCurrentSpace(entity, deleted) != 1) {
        // On failure the entity is freed here unless the append reports that it has already
        // deleted it. After a successful append the drawing owns it, and it may only be closed.
        if (!deleted) delete entity;
        return AcDbObjectId::kNull;
    }
    const AcDbObjectId id = entity->objectId();
    entity->close();
    return id;
}

// The row gets the balloon among its links and is written back as a plain row.
void LinkRowToBalloon(AcDbObjectId rowId, AcDbObjectId balloonId) {
    // A null row id is normal: it stands for a balloon entry that has no converted row.
    AcDbEntity* e = nullptr;
    if (rowId.isNull() || acdbOpenObject(e, rowId, AcDb::kForWrite) != Acad::eOk) return;
    if (auto* row = CZRVDimEntity::cast(e)) {
        AcDbObjectIdArray links = row->GetTableRowLinkIds();
        links.append(balloonId);
        row->SetTableRowLinkIds(links);
        TableRowParam p;
        row->GetTableRowParam(p);
        p.iRowType = 0;
        row->SetTableRowParam(p);
    }
    e->close();
}

void EraseAll(const AcDbObjectIdArray& ids) {
    for (int i = 0; i < ids.length(); ++i) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
        e->erase();
        e->close();
    }
}

}  // namespace

// Rows are converted before balloons because a balloon's links need the ids of the new rows. Old
// entities are erased last, and only those whose replacement was appended; the others stay in the
// drawing.
int ConvertOldAnnotations() {
    AcDbObjectIdArray oldBalloons, oldRows;
    CUIntArray rowNumbers;
    CollectOldDoRevAndRows(oldBalloons, oldRows, rowNumbers);
    if (oldBalloons.isEmpty() && oldRows.isEmpty()) return RTNONE;

    // Keys that an old entity does not give keep the start values of placement.
    AcDbObjectIdArray newRows, convertedRows, convertedBalloons;
    for (int i = 0; i < oldRows.length(); ++i) {
        // Fresh start values for each row keep one row's data from carrying over into the next.
        TableRowParam row = TableRowStartValues();
        CStringArray titles, fields;
        AcGeDoubleArray widths;
        CUIntArray alignments;
        AcDbObjectId id;
        if (ConvertOldTableRow(oldRows[i], row, titles, fields, widths, alignments))
            id = AppendAnnotation(row, &CZRVDimEntity::SetTableRowParam);
        // Appended even when null, so that newRows keeps the same indices as oldRows and
        // rowNumbers for the link search below.
        newRows.append(id);
        if (id.isNull()) continue;
        convertedRows.append(oldRows[i]);
        // Tests the converted rows, not the old ones: if the first old row fails, the next one
        // that succeeds supplies the definition points.
        if (convertedRows.length() == 1) {
            SaveDoRevClassPoint(row.sClassName, row.sTableName);
            SaveTableDefinePoint(row, titles, widths, alignments, fields);
        }
    }

    for (int i = 0; i < oldBalloons.length(); ++i) {
        DoRevParam balloon = BalloonStartValues();
        CUIntArray numbers;
        // A balloon without entries has nothing to convert and stays as it is.
        if (!ConvertOldDoRev(oldBalloons[i], balloon, numbers) || numbers.GetSize() == 0) continue;
        AcDbObjectIdArray links;
        // Adds exactly one link per entry, null when no row has its number, so link k belongs to
        // entry k. When rows share a number the first wins: with rows 1, 2, 2, entry 2 links
        // newRows[1].
        for (int k = 0; k < numbers.GetSize(); ++k) {
            AcDbObjectId link;
            for (int r = 0; r < oldRows.length(); ++r)
                if (rowNumbers[r] == numbers[k]) {
                    link = newRows[r];
                    break;
                }
            links.append(link);
        }
        const AcDbObjectId id = AppendAnnotation(balloon, &CZRVDimEntity::SetDoRevParam, &links);
        if (id.isNull()) continue;
        convertedBalloons.append(oldBalloons[i]);
        // Works through the id, so it comes after the append, which has closed the new balloon
        // again.
        RefreshDoRevFromRows(id);
        for (int k = 0; k < links.length(); ++k) LinkRowToBalloon(links[k], id);
    }

    EraseAll(convertedBalloons);
    EraseAll(convertedRows);
    acutPrintf(L"\n转换序号标注%d处，明细表%d行", convertedBalloons.length(), convertedRows.length());
    return RTNORM;
}
