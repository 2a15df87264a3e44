// The cells are drawn with host commands: the frame with "line", the text with "._text"
// right-justified at the centre, then made middle-justified and squeezed by entity lists.
#include "draftcmd/frame/table_cells.h"

#include <cmath>

#include "ads/commands/command_processor.h"
#include "ads/conversions.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/sysvar_access.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/view_queries_kit.h"

namespace {

// Radians, rounded to seven decimals. The frame and TableCellCentre both use it, so their corners
// agree exactly.
constexpr double kQuarterTurn = 1.5707963;

// LISP passes 30 as an integer and 30.0 as a real, so both are accepted, each read from the union
// member its type code names. On failure, null included, value is left alone.
bool ReadNumber(const resbuf* item, double& value) {
    if (!item) return false;
    if (item->restype == RTREAL) value = item->resval.rreal;
    else if (item->restype == RTSHORT) value = item->resval.rint;
    else if (item->restype == RTLONG) value = item->resval.rlong;
    else return false;
    return true;
}

bool IsInteger(const resbuf* item) { return item && (item->restype == RTSHORT || item->restype == RTLONG); }

bool IsBlank(const std::wstring& text) { return text.find_first_not_of(L' ') == std::wstring::npos; }

int DrawCell(bool withFrame) {
    TableCellArguments cell;
    // Arguments are checked before any setting or entity changes, so this early return has nothing
    // to restore.
    if (const int bad = ReadTableCellArguments(acedGetArgs(), cell)) {
        acutPrintf(L"\n%d.", bad);
        acutPrintf(L"\n制表失败.");
        acedRetNil();
        return RTERROR;
    }
    int osmode = 0;
    if (withFrame) {
        // Saved before the osnap command changes it, and put back after the last drawing command,
        // so that running snaps do not pull the frame's points to nearby geometry.
        GetSysVarInt(L"OSMODE", osmode);
        acedCommandS(RTSTR, L"osnap", RTSTR, L"", RTNONE);
    }
    ads_point centre;
    TableCellCentre(cell, centre);
    if (withFrame) {
        ads_point p1, p2, p3;
        acutPolar(cell.corner, 0.0, cell.width, p1);
        acutPolar(p1, kQuarterTurn, cell.height, p2);
        acutPolar(cell.corner, kQuarterTurn, cell.height, p3);
        SetBaseLayerColor(L"细实线层");
        // Runs anticlockwise from the lower left corner; "c" draws the fourth side back to it.
        acedCommandS(RTSTR, L"line", RT3DPOINT, cell.corner, RT3DPOINT, p1, RT3DPOINT, p2, RT3DPOINT, p3, RTSTR, L"c",
                     RTNONE);
    }
    resbuf* centreItem = acutBuildList(RT3DPOINT, centre, 0);
    ZoomOutToPoint(centreItem);
    acutRelRb(centreItem);
    // WriteCentredCellText edits the drawing's last entity, so it is called only when there is
    // text to create one; otherwise it could change a frame line.
    if (!IsBlank(cell.text)) {
        if (withFrame) CmdColorFromVar(L"DIMCLRT");
        WriteCentredCellText(centre, cell.textHeight, cell.maxTextWidth, cell.text);
        if (withFrame) acedCommandS(RTSTR, L"._color", RTSTR, L"bylayer", RTNONE);
    }
    if (withFrame) {
        acedCommandS(RTSTR, L"._color", RTSTR, L"bylayer", RTNONE);
        SetSysVarInt(L"OSMODE", osmode);
    }
    acedRetT();
    return RTNORM;
}

}  // namespace

int WriteCentredCellText(const ads_point centre, double textHeight, double maxTextWidth, const std::wstring& text) {
    acedCommandS(RTSTR, L"._text", RTSTR, L"r", RT3DPOINT, centre, RTREAL, textHeight, RTREAL, 0.0, RTSTR, text.c_str(),
                 RTNONE);
    ads_name entity;
    acdbEntLast(entity);
    resbuf* list = acdbEntGet(entity);
    resbuf* start = FindResbufByCode(list, 10);
    resbuf* alignment = FindResbufByCode(list, 11);
    resbuf* justification = FindResbufByCode(list, 72);
    // For right-justified text, group 10 is the left end and group 11 the right end at the given
    // point, so their distance is the drawn width. It has to be measured before the justification
    // changes.
    const double width = start && alignment ? acutDistance(start->resval.rpoint, alignment->resval.rpoint) : 0.0;
    // 4 in group 72 means middle, which centres the text on the group 11 point, still the cell's
    // centre.
    if (justification) justification->resval.rint = 4;
    acdbEntMod(list);
    acutRelRb(list);
    // A maximum width of 0 or less would turn the text over or shrink it to nothing.
    if (maxTextWidth > width || width <= 0.0 || maxTextWidth <= 0.0 || textHeight <= 0.0) return 1;
    // Scaling about the centre keeps the text in place but shrinks its height too, which the next
    // step undoes. Width 40 with a maximum of 30 scales by 0.75.
    acedCommandS(RTSTR, L"._scale", RTENAME, entity, RTSTR, L"", RT3DPOINT, centre, RTREAL, maxTextWidth / width, RTNONE);
    // Fetched again because the scale command changed the entity after the first list was read.
    list = acdbEntGet(entity);
    resbuf* height = FindResbufByCode(list, 40);
    resbuf* widthFactor = FindResbufByCode(list, 41);
    if (height && widthFactor) {
        // Moves the shrinkage from height to width factor: height 5 scaled to 3.75 turns factor 1
        // into 0.75, and the height returns to 5. The factor is computed first, as it needs the
        // scaled height.
        widthFactor->resval.rreal = widthFactor->resval.rreal * height->resval.rreal / textHeight;
        height->resval.rreal = textHeight;
        acdbEntMod(list);
    }
    acutRelRb(list);
    return 1;
}

int ReadTableCellArguments(const resbuf* args, TableCellArguments& cell) {
    const resbuf* item = args;
    if (!item || (item->restype != RTPOINT && item->restype != RT3DPOINT)) return 1;
    cell.corner[X] = item->resval.rpoint[X];
    cell.corner[Y] = item->resval.rpoint[Y];
    cell.corner[Z] = item->restype == RT3DPOINT ? item->resval.rpoint[Z] : 0.0;
    double* numbers[] = {&cell.width, &cell.height, &cell.maxTextWidth, &cell.textHeight};
    for (int k = 0; k < 4; ++k) {
        item = item->rbnext;
        // The corner is argument 1, so index k is argument k + 2. ReadNumber rejects null, so a
        // list that ends early reports the first missing argument.
        if (!ReadNumber(item, *numbers[k])) return k + 2;
    }
    item = item->rbnext;
    if (!item || item->restype != RTSTR) return 6;
    cell.text = item->resval.rstring ? item->resval.rstring : L"";
    item = item->rbnext;
    if (!IsInteger(item)) return 7;
    if (!IsInteger(item->rbnext)) return 8;
    return 0;
}

// Takes the midpoint between opposite corners: corner (10, 20), width 30 and height 8 give (25,
// 24). Z stays the corner's.
void TableCellCentre(const TableCellArguments& cell, ads_point centre) {
    ads_point p1, p2, p3;
    acutPolar(cell.corner, 0.0, cell.width, p1);
    acutPolar(p1, kQuarterTurn, cell.height, p2);
    acutPolar(cell.corner, kQuarterTurn, cell.height, p3);
    centre[X] = (p2[X] + cell.corner[X]) / 2.0;
    centre[Y] = (p3[Y] + cell.corner[Y]) / 2.0;
    centre[Z] = cell.corner[Z];
}

int qdnmakelist() { return DrawCell(true); }

int qdnmakelist2() { return DrawCell(false); }
