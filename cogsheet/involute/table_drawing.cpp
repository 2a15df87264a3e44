// The involute gear table's drawing: lines, cells, block, placement.
#include "cogsheet/involute/table_drawing.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "draftlib/drag_placement.h"
#include "cogsheet/frame/number_helpers.h"
#include "cogsheet/involute/parameter_table.h"
#include "cogsheet/involute/table_state.h"
#include "db/entities/mtext.h"
#include "db/entlist/entity_lists.h"
#include "db/tables/symbol_tables.h"
#include "draftlib/entity_data_io.h"
#include "draftlib/selection_blocks.h"
#include "draftlib/sysvar_access.h"
#include "draftlib/text_measure.h"
#include "lispkit/ucs_scale_kit.h"
#include "lispkit/undo_osnap_kit.h"

namespace {

using Name = std::array<int64_t, 2>;

// What the drawing made: every entity (the table set) and the parameter-name texts.
struct Made {
    std::vector<Name> table;
    std::vector<Name> names;
};

Name Of(const ads_name n) { return {n[0], n[1]}; }

void Line(Made& made, const TableLayout& l, double x1, double y1, double x2, double y2) {
    CGeoEntity_DataLine record;
    record.start = AcGePoint3d(x1, y1, 0);
    record.end = AcGePoint3d(x2, y2, 0);
    record.color = l.tableColor;
    ads_name n;
    if (MakeLineFromData(n, record) == RTNORM) made.table.push_back(Of(n));
}

// The alignment code of a column's alignment: middle-left, middle, middle-right.
int TextCode(int align) { return align == 1 ? 0 : align == 2 ? 2 : 1; }
const wchar_t* MTextJustification(int align) { return align == 1 ? L"MC" : align == 2 ? L"MR" : L"ML"; }

double MeasuredWidth(const CString& text, const CString& style, double height, double limit) {
    double size[2] = {0, 0};
    if (text.IsEmpty() || MeasureTextByEntMake(text, style, height, size) != RTNORM) return 0;
    return size[0] < limit ? size[0] : limit;
}

// A TEXT from its record; a width factor of 1 or more becomes the style's.
bool Text(Made& made, CGeoEntity_DataText record, double styleFactor, bool styleFactorToo = true) {
    if (record.text.IsEmpty()) return false;
    ads_name n;
    if (MakeTextFromData(n, record) != RTNORM) return false;
    if (styleFactorToo) {
        resbuf* data = acdbEntGet(n);
        for (resbuf* rb = data; rb; rb = rb->rbnext)
            if (rb->restype == 41 && rb->resval.rreal >= 1) {
                rb->resval.rreal = styleFactor;
                acdbEntMod(data);
                break;
            }
        acutRelRb(data);
    }
    made.table.push_back(Of(n));
    return true;
}

CGeoEntity_DataText Record(const CString& text, const CString& style, double height, int align, double x, double y,
                           double width, int color) {
    CGeoEntity_DataText record;
    record.text = text;
    record.style = style;
    record.height = height;
    record.alignCode = TextCode(align);
    record.alignPoint = AcGePoint3d(x, y, 0);
    record.width = width;
    record.color = color;
    return record;
}

void MText(Made& made, const TableLayout& l, double x, double y, int align, double height, double width,
           const CString& contents) {
    const ads_point at = {x, y, 0};
    if (acedCommandS(RTSTR, L"_MTEXT", RT3DPOINT, at, RTSTR, L"J", RTSTR, MTextJustification(align), RTSTR, L"H",
                     RTREAL, height, RTSTR, L"W", RTREAL, width, RTSTR, contents.GetString(), RTSTR, L"", RTNONE) != RTNORM)
        return;
    ads_name n;
    acdbEntLast(n);
    resbuf* data = acdbEntGet(n);
    bool replaced = false;
    for (resbuf* rb = data; rb; rb = rb->rbnext)
        if (rb->restype == 62) rb->resval.rint = static_cast<short>(l.txtColor), replaced = true;
    if (!replaced) {
        resbuf* tail = data;
        while (tail->rbnext) tail = tail->rbnext;
        tail->rbnext = acutBuildList(62, l.txtColor, 0);
    }
    acdbEntMod(data);
    acutRelRb(data);
    made.table.push_back(Of(n));
}

// The x of a column's text point for the alignment.
double TextX(const TableLayout& l, int column, int align) {
    const double T = l.w1 + l.w2 + l.w3;
    const double left[] = {-(T - 1), -(l.w3 + l.w2 - 1), -(l.w3 - 1)};
    const double centre[] = {-(l.w3 + l.w2 + l.w1 / 2), -(l.w3 + l.w2 / 2), -l.w3 / 2};
    const double right[] = {-(l.w3 + l.w2 + 1), -(l.w3 + 1), -1};
    return align == 0 ? left[column] : align == 1 ? centre[column] : right[column];
}

void SelectionOf(const std::vector<Name>& names, ads_name set) {
    acedSSAdd(nullptr, nullptr, set);
    for (const Name& n : names) {
        ads_name e = {n[0], n[1]};
        acedSSAdd(e, set, set);
    }
}

const CString* SymbolContents(const CString& code, std::vector<CStringArray>& split) {
    for (const CStringArray& fields : split)
        if (fields.GetSize() >= 2 && fields[0] == code) return &fields[1];
    return nullptr;
}

}  // namespace

CString DeviationTextForTable(CString text) { return PrepareDeviationText(text, L'+'); }

double GetTextStyleWidthFactor(const CString& style) {
    double factor = 1.0;
    bool found = false;
    for (resbuf* record = acdbTblNext(L"STYLE", 1); record; record = acdbTblNext(L"STYLE", 0)) {
        CString name;
        double width = 1.0;
        for (const resbuf* rb = record; rb; rb = rb->rbnext) {
            if (rb->restype == 2 && rb->resval.rstring) name = rb->resval.rstring;
            if (rb->restype == 41) width = rb->resval.rreal;
        }
        acutRelRb(record);
        if (!found && name == style) {
            factor = width;
            found = true;
        }
    }
    return factor;
}

AcDbObjectId GetTextStyleIdCog(const CString& style) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectId id = db->textstyle();
    AcDbTextStyleTable* table = nullptr;
    if (db->getTextStyleTable(table, AcDb::kForRead) == Acad::eOk) {
        AcDbObjectId found;
        if (table->getAt(style.GetString(), found) == Acad::eOk) id = found;
        table->close();
    }
    return id;
}

double GetMTextWidth(double height, const CString& style, const CString& contents) {
    auto text = std::make_unique<AcDbMText>();
    text->setDatabaseDefaults(acdbHostApplicationServices()->workingDatabase());
    text->setTextHeight(height);
    text->setTextStyle(GetTextStyleIdCog(style));
    text->setContents(contents.GetString());
    return text->actualWidth();
}

void DrawJkxclTable() {
    const TableLayout& l = g_jkxclLayout;
    Made made;
    for (CString* deviation : {&g_strSpcX, &g_strXpcX, &g_strSpcD, &g_strXpcD})
        *deviation = DeviationTextForTable(*deviation);

    std::vector<CStringArray> rows(g_arrParamRows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
        SplitByComma(g_arrParamRows[k], rows[k]);
        while (rows[k].GetSize() < 3) rows[k].Add(L"");
        for (int f = 0; f < 3; ++f)
            if (rows[k][f] == L"NULL") rows[k][f].Empty();
    }
    std::vector<CStringArray> symbols(g_arrSymbols.size());
    for (size_t i = 0; i < symbols.size(); ++i) SplitByComma(g_arrSymbols[i], symbols[i]);

    // The mating gear's two rows share their name cell.
    int pair = -1;
    for (size_t j = 1; j < rows.size() && pair < 0; ++j)
        if (rows[j - 1][1] == L"配偶图号" && rows[j][1] == L"齿数") pair = static_cast<int>(j);

    const double T = l.w1 + l.w2 + l.w3, D = l.offSet;
    const double n = static_cast<double>(rows.size());
    for (size_t k = 0; k < rows.size(); ++k)
        Line(made, l, 0, -static_cast<double>(k) * D, static_cast<int>(k) == pair ? -(l.w3 + l.w2) : -T,
             -static_cast<double>(k) * D);
    Line(made, l, 0, 0, 0, -n * D);
    Line(made, l, -T, 0, -T, -n * D);
    Line(made, l, 0, -n * D, -T, -n * D);
    Line(made, l, -l.w3, 0, -l.w3, -n * D);
    Line(made, l, -(l.w3 + l.w2), 0, -(l.w3 + l.w2), -n * D);

    CString style;
    if (GetSysVarString(L"TEXTSTYLE", style) != RTNORM || style.IsEmpty()) style = L"standard";
    const double factor = GetTextStyleWidthFactor(style);

    for (size_t k = 0; k < rows.size(); ++k) {
        CString name = rows[k][0];
        const CString code = rows[k][1], value = rows[k][2];
        const double y = -(static_cast<double>(k) + 0.5) * D;

        // Value: stacked deviations behind the base tangent length.
        const double valueWidth = MeasuredWidth(value, style, l.txtH3, l.w3 - 2);
        const bool pinion = name.Right(1) == L"X", gear = name.Right(1) == L"D";
        if (pinion || gear) {
            CString contents;
            contents.Format(L"\\A1;%s{\\H0.6x;\\S%s^%s;}", value, pinion ? g_strSpcX : g_strSpcD,
                            pinion ? g_strXpcX : g_strXpcD);
            MText(made, l, TextX(l, 2, l.align3), y, l.align3, l.txtH2,
                  GetMTextWidth(l.txtH2, style, contents) + 20, contents);
            name = name.Left(name.GetLength() - 1);
        } else {
            Text(made, Record(value, style, l.txtH3, l.align3, TextX(l, 2, l.align3), y, valueWidth, l.txtColor), factor);
        }

        // Code: a symbol of symbol.dat as formatted text.
        const double codeWidth = MeasuredWidth(code, style, l.txtH2, l.w2 - 2);
        if (const CString* contents = SymbolContents(code, symbols))
            MText(made, l, TextX(l, 1, l.align2), y, l.align2, l.txtH2, codeWidth, *contents);
        else
            Text(made, Record(code, style, l.txtH2, l.align2, TextX(l, 1, l.align2), y, codeWidth, l.txtColor), factor);

        // Name.
        const double nameX = TextX(l, 0, l.align1);
        if (name == L"齿轮副中心距及其极限偏差") {
            const double width = MeasuredWidth(L"齿轮副中心距", style, l.txtH1, l.w1 - 2);
            const double shift = l.txtH1 / 2 + 0.25;
            Text(made, Record(L"齿轮副中心距", style, l.txtH1, l.align1, nameX, y + shift, width, l.txtColor), factor, false);
            Text(made, Record(L"及其极限偏差", style, l.txtH1, l.align1, nameX, y - shift, width, l.txtColor), factor, false);
        } else if (static_cast<int>(k) == pair) {
            if (!made.names.empty()) {
                ads_name last = {made.names.back()[0], made.names.back()[1]};
                CGeoEntity_DataText record;
                if (ReadTextData(last, record) == RTNORM) {
                    record.alignPoint.y -= D / 2;
                    WriteTextData(last, record);
                }
            }
        } else {
            const double width = MeasuredWidth(name, style, l.txtH1, l.w1 - 2);
            if (Text(made, Record(name, style, l.txtH1, l.align1, nameX, y, width, l.txtColor), factor))
                made.names.push_back(made.table.back());
        }
    }

    // The block at the drawing scale, the loose entities erased.
    ads_name set;
    SelectionOf(made.table, set);
    CString blockName = L"*U";
    const bool block = MakeBlockFromSelection(set, AcGePoint3d(0, 0, 0), blockName) == RTNORM;
    ads_name insert = {0, 0};
    if (block) {
        const double scale = GetDrawingScale();
        const ads_point origin = {0, 0, 0};
        resbuf* list = acutBuildList(RTDXF0, L"INSERT", 2, blockName.GetString(), 10, origin, 41, scale, 42, scale,
                                     43, scale, 0);
        if (acdbEntMake(list) == RTNORM) acdbEntLast(insert);
        acutRelRb(list);
    }
    acedCommandS(RTSTR, L"_ERASE", RTPICKS, set, RTSTR, L"", RTNONE);
    acedSSFree(set);
    if (insert[0] == 0 && insert[1] == 0) return;

    ads_point at;
    ResumeOsnap();
    const int picked = DragAlongCurve(insert, L"\n请点取插入点<回车退出>:", at);
    EndResumeOsnap();
    if (picked != RTNORM) {
        acdbEntDel(insert);
        return;
    }
    const ads_point origin = {0, 0, 0};
    acedCommandS(RTSTR, L"_MOVE", RTENAME, insert, RTSTR, L"", RT3DPOINT, origin, RT3DPOINT, at, RTNONE);
    acedCommandS(RTSTR, L"_EXPLODE", RTENAME, insert, RTSTR, L"", RTNONE);
}
