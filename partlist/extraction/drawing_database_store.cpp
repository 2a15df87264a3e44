// Reading a drawing's frames and balloons, and storing them in DoRevTableDwg.mdb.
#include "partlist/extraction/drawing_database_store.h"

#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "annocore/frame/array_texts.h"
#include "db/db.h"
#include "db/entities/block_reference.h"
#include "draftlib/number_text.h"
#include "draftlib/string_split.h"
#include "mfc/crecordset.h"
#include "partlist/database/db_connection.h"
#include "partlist/extraction/drawing_title_blocks.h"
#include "partlist/frame/partlist_folders.h"

namespace {

// Turns a drawing into database rows by way of a DrawingContents. ReadDrawingContents walks the
// model space and gives each entity to ReadEntity, which keeps title frames and balloons, the
// latter with their texts already made by BuildBalloonTexts. StoreDrawingContents then clears the
// tables and writes frames before balloons, tying the two by the frame's index as BorderID.
// Balloon details are nested text: braces around a group, bars between its fields, "@@" between
// the name=value pairs in the fifth field.
CStringArray GroupFields(const CString& group) {
    CStringArray fields;
    if (group.Find(L'|') >= 0) SplitString(group, L'|', fields);
    else fields.Add(group);
    return fields;
}

// An empty text leaves the variant without a type, so the column becomes NULL and not an empty
// string.
CDBVariant Text(const CString& text) {
    CDBVariant v;
    if (text.IsEmpty()) return v;  // NULL
    v.m_dwType = DBVT_STRING;
    v.m_pstring = new CString(text);
    return v;
}

CDBVariant Number(int number) {
    CDBVariant v;
    v.m_dwType = DBVT_LONG;
    v.m_lVal = number;
    return v;
}

void ReadEntity(AcDbEntity* entity, DrawingContents& contents) {
    if (auto* reference = AcDbBlockReference::cast(entity)) {
        const CString text = TitleBlockFieldText(reference);
        // Block references without title text are ordinary blocks and no frames.
        if (text.IsEmpty()) return;
        AcDbExtents extents;
        // The corners are kept so that FrameOf can later tell which balloons lie inside this
        // frame.
        reference->getGeomExtents(extents);
        contents.frames.push_back({text, extents.minPoint(), extents.maxPoint()});
    } else if (auto* annotation = CZRVDimEntity::cast(entity)) {
        if (annotation->GetKindName().CompareNoCase(kDoRevKind) != 0) return;
        DoRevParam param;
        annotation->GetDoRevParam(param);
        // The texts are made now because StoredBalloon keeps neither the style nor the number
        // format they depend on.
        contents.balloons.push_back({param.ptBase0, param.sDoRevDetail, param.sClassName, BuildBalloonTexts(param)});
    }
}

// Gives the index of the first frame whose rectangle holds the point, edges included and z
// ignored. A point outside all frames goes to 0, as does every point when there are fewer than two
// frames, so the result can be 0 with no frame at all.
int FrameOf(const AcGePoint3d& point, const std::vector<StoredFrame>& frames) {
    if (frames.size() < 2) return 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        const StoredFrame& f = frames[i];
        if (point.x >= f.lower.x && point.x <= f.upper.x && point.y >= f.lower.y && point.y <= f.upper.y)
            return static_cast<int>(i);
    }
    return 0;
}

// Takes one bracket off each end, so "[名称]" becomes "名称". The ends are handled separately, and
// spaces inside the brackets stay.
CString StrippedName(CString name) {
    name.Trim();
    if (name.Left(1) == L"[") name = name.Mid(1);
    if (name.Right(1) == L"]") name = name.Left(name.GetLength() - 1);
    return name;
}

}  // namespace

CString DrawingDatabasePath() { return GetSupportFolderPart() + L"\\DoRevTableDwg.mdb"; }

// Appends to contents without clearing it, so the caller passes an empty one.
bool ReadDrawingContents(const CString& path, DrawingContents& contents) {
    int isOpenDocument = 0;
    AcDbDatabase* db = OpenDrawingDatabasePart(path, isOpenDocument);
    if (!db) return false;
    bool walked = false;
    AcDbBlockTable* table = nullptr;
    if (db->getBlockTable(table, AcDb::kForRead) == Acad::eOk) {
        AcDbBlockTableRecord* space = nullptr;
        const Acad::ErrorStatus es = table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead);
        // The table is needed just for the lookup and is closed whether or not that succeeded;
        // space is valid only if es is eOk.
        table->close();
        AcDbBlockTableRecordIterator* it = nullptr;
        if (es == Acad::eOk && space->newIterator(it, true, true) == Acad::eOk) {
            for (; !it->done(); it->step(true, true)) {
                AcDbEntity* entity = nullptr;
                // An entity that does not open is passed over, and the walk still counts as done.
                if (it->getEntity(entity, AcDb::kForRead, false) != Acad::eOk) continue;
                ReadEntity(entity, contents);
                entity->close();
            }
            delete it;
            walked = true;
        }
        if (es == Acad::eOk) space->close();
    }
    // The database of a drawing open in the editor is not ours to delete. Deletion comes last,
    // after the iterator, the entities and the record have been released.
    if (!isOpenDocument) delete db;
    return walked;
}

bool StoreDrawingContents(DbConnection& connection, const CString& path, const DrawingContents& contents) {
    bool stored = true;
    // Each statement runs while all before it did.
    auto run = [&](const CString& sql, const std::vector<CDBVariant>& parameters = {}) {
        stored = stored && connection.Execute(sql, parameters) == 0;
    };
    // The old rows go first because BorderID and ID restart for each drawing and would mix with
    // those already there.
    run(L"Delete from BorderDetail");
    run(L"Delete from TableRowDetail");
    run(L"Delete from FileDwg");
    run(L"Insert Into FileDwg (FileName) Values (?)", {Text(path)});
    for (size_t i = 0; i < contents.frames.size(); ++i) {
        // This index is the BorderID in both tables. FrameOf returns an index into the same
        // vector, which links balloons to frames.
        const int frame = static_cast<int>(i);
        CStringArray pieces;
        SplitBraceFields(contents.frames[i].fieldText, pieces);
        CString name;
        for (int k = 0; k < pieces.GetSize(); ++k) {
            const int equals = pieces[k].Find(L'=');
            // Skips a piece without "=" (-1) and one with an empty name (0). The split is at the
            // first "=", so "a=b=c" gives the value "b=c".
            if (equals < 1) continue;
            const CString field = pieces[k].Left(equals), value = pieces[k].Mid(equals + 1);
            run(L"Insert Into BorderDetail (BorderID,FieldName,FieldValue) values (?,?,?)",
                               {Number(frame), Text(field), Text(value)});
            if (field.CompareNoCase(L"图样代号") == 0) name = value;
        }
        // A frame without a 图样代号 value is named by its position counted from 1: the second frame
        // becomes <图框2>.
        if (name.IsEmpty()) name.Format(L"<图框%d>", frame + 1);
        // The name is known only after all pieces are read, so the rows are inserted without it
        // and updated here.
        run(L"Update BorderDetail Set Field_NamePaper=? where BorderID=?", {Text(name), Number(frame)});
    }
    // Runs on across all balloons, so ID records the order of storing, which the dialog uses to
    // order fields within a number.
    int counter = 1;
    for (const StoredBalloon& balloon : contents.balloons) {
        // An empty class would be stored as NULL, which the dialog's "ClassName=?" cannot match.
        const CString className = balloon.className.IsEmpty() ? CString(kStandardClass) : balloon.className;
        const int frame = FrameOf(balloon.base, contents.frames);
        CStringArray groups, texts;
        SplitBraceFields(balloon.detail, groups);
        SplitBraceFields(balloon.displayTexts, texts);
        // Group j and text j belong together, since BuildBalloonTexts writes one braced text per
        // group, even an empty one.
        for (int j = 0; j < groups.GetSize() && j < texts.GetSize(); ++j) {
            CStringArray fields;
            SplitString(groups[j], L'|', fields);
            const int bar = texts[j].Find(L'|');
            // A style-7 text can be "before|after", and the part before the bar is stored:
            // "轴(3)|A1" gives "轴(3)". A bar in first place leaves the text whole.
            const CString number = bar >= 1 ? texts[j].Left(bar) : texts[j];
            // A group such as "{9}" shows on the balloon but has no column field, so nothing is
            // stored for it.
            if (fields.GetSize() < 5) continue;
            double value = 0;
            // Sorting uses the raw number and not the shown text, so prefixes and padding do not
            // disturb it. Fractions are cut off, and text that is no number sorts as 0.
            const int order = TextToDouble(fields[0], value) ? static_cast<int>(value) : 0;
            CStringArray pieces;
            if (fields[4].Find(L"@@") >= 1) SplitStringBy(fields[4], L"@@", pieces);
            else pieces.Add(fields[4]);
            // An empty column field still yields one piece, so "{4|0|||}" stores one row with NULL
            // name and value and the number is not lost.
            for (int k = 0; k < pieces.GetSize(); ++k) {
                CString name, text;
                const int equals = pieces[k].Find(L'=');
                if (equals >= 1) {
                    name = StrippedName(pieces[k].Left(equals));
                    text = pieces[k].Mid(equals + 1);
                }
                run(L"Insert into TableRowDetail (ID,BorderID,DoRev,ClassName,FieldName,FieldValue,"
                                   L"DoRevOrder) values (?,?,?,?,?,?,?)",
                                   {Number(counter), Number(frame), Text(number), Text(className), Text(name),
                                    Text(text), Number(order)});
                ++counter;
            }
        }
    }
    return stored;
}

// Moves text from rest to done, so inserted values are not scanned again. Both branches that go on
// cut rest beyond a "]", which makes the loop end even for a value holding its own placeholder.
CString ResolveBalloonFormula(const CString& text, const CString& columns, bool beforeNumber) {
    CString rest = text.Left(1) == L"=" ? text.Mid(1) : text;
    CStringArray pairs, names, values;
    SplitStringBy(columns, L"@@", pairs);
    for (int i = 0; i < pairs.GetSize(); ++i) {
        const int equals = pairs[i].Find(L'=');
        if (equals < 1) continue;
        names.Add(pairs[i].Left(equals));
        CString value = pairs[i].Mid(equals + 1);
        // The word NULL stands for no value and reads as empty.
        if (value.CompareNoCase(L"NULL") == 0) value.Empty();
        values.Add(value);
    }
    CString done;
    for (;;) {
        const int p = rest.Find(L'[');
        const int q = p < 0 ? -1 : rest.Find(L']', p);
        if (p < 0 || q < 0) {
            done += rest;
            break;
        }
        const CString name = rest.Mid(p + 1, q - p - 1);
        CString value;
        for (int i = 0; i < names.GetSize(); ++i) {
            // Keys match with or without their brackets, the first match wins, and an unknown name
            // leaves value empty.
            if (names[i].CompareNoCase(name) == 0 || names[i].CompareNoCase(L"[" + name + L"]") == 0) {
                value = values[i];
                break;
            }
        }
        // With quantity 0, "[名称]([数量])" gives "轴(" here and the ")" is dropped with the rest; the
        // trimming at the end then leaves "轴". With quantity 3 the result is "轴(3)".
        if (name == L"数量" && (value == L"0" || value == L"1" || value.IsEmpty())) {
            done += rest.Left(p);
            const int next = rest.Find(L'[', q);
            rest = next >= 0 ? rest.Mid(next) : CString();
            continue;
        }
        done += rest.Left(p) + value;
        rest = rest.Mid(q + 1);
    }
    if (beforeNumber)
        while (done.Right(1) == L"(") done = done.Left(done.GetLength() - 1);
    return done;
}

CString BuildBalloonTexts(const DoRevParam& param) {
    CStringArray groups;
    SplitBraceFields(param.sDoRevDetail, groups);
    CString result;
    for (int g = 0; g < groups.GetSize(); ++g) {
        // A group may have fewer than five fields; missing ones read as empty and a missing flag
        // as "0", so "{9}" shows "9".
        const CStringArray fields = GroupFields(groups[g]);
        CString number = fields[0];
        const CString flag = fields.GetSize() > 1 ? fields[1] : CString(L"0");
        CString before = fields.GetSize() > 2 ? fields[2] : CString();
        CString after = fields.GetSize() > 3 ? fields[3] : CString();
        const CString columns = fields.GetSize() > 4 ? fields[4] : CString();
        // Padding comes before the sign test below. With the format "00", "-7" keeps its length
        // and shows nothing; with "000" it becomes "0-7" and is shown.
        if (!param.sDoRevFormat.IsEmpty())
            while (number.GetLength() < param.sDoRevFormat.GetLength()) number = L"0" + number;
        CString shown;
        // Tested before the minus sign, so styles 5 and 6 show negative numbers too.
        if (param.iDoRevStyle == 5 || param.iDoRevStyle == 6) {
            shown = number;
        } else if (number.Left(1) == L"-") {
            shown.Empty();
        } else if (param.iDoRevStyle == 7) {
            if (before.Left(1) == L"=") before = ResolveBalloonFormula(before, columns, true);
            if (after.Left(1) == L"=") after = ResolveBalloonFormula(after, columns, false);
            // The bar separates the two texts, and StoreDrawingContents cuts the stored number at
            // it.
            shown = after.IsEmpty() ? before : before + L"|" + after;
        } else {
            // Flag "1" shows the prefix alone: "{8|1|X|Y|}" gives "X", while "{7|0|A|B|}" gives
            // "A7B".
            shown = flag == L"1" ? before : before + number + after;
            if (param.sFlag.Left(1) == L"1" && param.sClassName.CompareNoCase(kStandardClass) != 0)
                shown = param.sClassName + shown;
        }
        result += L"{" + shown + L"}";
    }
    return result;
}
