// Small panel-drawing tools.
#include "draftcmd/projects/panel_tools.h"

#include <cwchar>
#include <string>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "db/db.h"
#include "db/db_entity.h"
#include "db/entities/arc.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/entity_access.h"
#include "lispkit/command_environment_kit.h"
#include "win/case_fold.h"

namespace {

// The type (group 0) and, for block references, the block name (group 2) of an entity.
struct Kind {
    // Both stay empty when the data lacks the group, and an empty string matches none of the names
    // compared below.
    std::wstring type, block;
};

// Reads the whole list, so a group that occurs more than once leaves its last value.
Kind KindOf(const ads_name entity) {
    Kind k;
    resbuf* data = acdbEntGet(entity);
    for (const resbuf* rb = data; rb; rb = rb->rbnext) {
        if (rb->restype == 0 && rb->resval.rstring) k.type = rb->resval.rstring;
        if (rb->restype == 2 && rb->resval.rstring) k.block = rb->resval.rstring;
    }
    acutRelRb(data);
    return k;
}

// Calls each with every entity of the set, in index order. The length is read once at the start,
// so entities drawn by the callback, as in YHZY, are not visited.
template <typename Each>
void ForEachIn(const ads_name set, Each each) {
    int32_t length = 0;
    acedSSLength(set, &length);
    for (int32_t i = 0; i < length; ++i) {
        ads_name e;
        acedSSName(set, i, e);
        each(e);
    }
}

// Puts the same value into all the groups on one fetched list and writes the entity once at the
// end, so the three scale factors of a block change together.
void SetReals(const ads_name entity, std::initializer_list<int> groups, double value) {
    resbuf* data = acdbEntGet(entity);
    for (int group : groups) {
        resbuf* found = nullptr;
        for (resbuf* rb = data; rb; rb = rb->rbnext)
            if (rb->restype == group) found = rb;
        if (found) {
            found->resval.rreal = value;
        } else {
            resbuf* last = data;
            while (last && last->rbnext) last = last->rbnext;
            // A group the list does not carry is appended at its tail; the next round of the outer
            // loop then walks the longer list.
            if (last) last->rbnext = acutBuildList(group, value, 0);
        }
    }
    acdbEntMod(data);
    acutRelRb(data);
}

}  // namespace

// The first row that holds r decides. Neighbouring ranges share a bound, and the flags give it to
// one of them: 0.0475 misses the first row and becomes 0.045, while 0.055 misses it too and
// becomes 0.06 through the last row. Radii in the gaps, such as 0.09, come back as they are.
double StandardHoleRadius(double r) {
    // The flags tell whether a bound itself belongs to the range.
    struct Row {
        double low;
        bool lowIncluded;
        double high;
        bool highIncluded;
        double radius;
    };
    static const Row kRows[] = {
        {0.0475, false, 0.055, false, 0.05}, {0.0425, false, 0.0475, true, 0.045}, {0.04, true, 0.0425, true, 0.0425},
        {0.295, true, 0.305, true, 0.3},     {0.245, true, 0.255, true, 0.25},     {0.195, true, 0.205, true, 0.2},
        {0.145, true, 0.155, true, 0.15},    {0.095, true, 0.105, true, 0.1},      {0.07, true, 0.08, true, 0.075},
        {0.055, true, 0.065, true, 0.06},
    };
    for (const Row& row : kRows) {
        const bool aboveLow = row.lowIncluded ? r >= row.low : r > row.low;
        const bool belowHigh = row.highIncluded ? r <= row.high : r < row.high;
        if (aboveLow && belowHigh) return row.radius;
    }
    return r;
}

int GetBlockTransform(const ads_name entity, double matrix[16]) {
    AcGeMatrix3d transform;
    if (!GetBlockTransformLib(entity, transform)) return 0;
    // Row by row puts the translation at indexes 3, 7 and 11: a reference inserted at (30,40) has
    // 30 in matrix[3] and 40 in matrix[7].
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) matrix[row * 4 + column] = transform(row, column);
    return 1;
}

int SFZLT() {
    BeginLispCommand();
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) == RTNORM) {
        double scale = 0;
        // Enter or ESC is not RTNORM, so the blocks then keep their scale.
        if (acedGetReal(L"\n请输入缩放比例", &scale) == RTNORM) {
            ForEachIn(set, [&](const ads_name e) {
                const Kind k = KindOf(e);
                // Sets the factors rather than multiplying them: a block at scale 3 given 2 ends
                // at 2. The name is compared without regard to case.
                if (winEqualNoCase(k.type, L"INSERT") && winEqualNoCase(k.block, L"ZrvBlock")) SetReals(e, {41, 42, 43}, scale);
            });
        }
        acedSSFree(set);
    }
    EndLispCommand();
    return RTNORM;
}

int JCBH() {
    BeginLispCommand();
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) == RTNORM) {
        ForEachIn(set, [](const ads_name e) {
            if (winEqualNoCase(KindOf(e).type, L"LWPOLYLINE"))
                acedCommandS(RTSTR, L"PEDIT", RTENAME, e, RTSTR, L"C", RTSTR, L"", RTNONE);
        });
        acedSSFree(set);
    }
    EndLispCommand();
    return RTNORM;
}

// Scales the selection first and snaps the circles afterwards, because the radius table is meant
// for sizes after shrinking. Both the centre and the factor must be given, or nothing is changed.
int SFDYT() {
    BeginLispCommand();
    acutPrintf(L"\n%s", L"选择需要缩放的图形，回车结束");
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) == RTNORM) {
        ads_point base;
        double factor = 0;
        if (acedGetPoint(nullptr, L"\n 选择缩放的中心点", base) == RTNORM &&
            acedGetReal(L"\n 请输入收缩率", &factor) == RTNORM) {
            // The empty string ends SCALE's object selection; without it the base point would be
            // taken as another pick.
            acedCommandS(RTSTR, L"SCALE", RTPICKS, set, RTSTR, L"", RT3DPOINT, base, RTREAL, factor, RTNONE);
            resbuf* filter = acutBuildList(RTDXF0, L"CIRCLE", 0);
            ads_name circles;
            // X searches the whole drawing, so circles outside the user's selection are snapped as
            // well.
            if (acedSSGet(L"X", nullptr, nullptr, filter, circles) == RTNORM) {
                ForEachIn(circles, [](const ads_name e) {
                    resbuf* data = acdbEntGet(e);
                    for (resbuf* rb = data; rb; rb = rb->rbnext)
                        if (rb->restype == 40) rb->resval.rreal = StandardHoleRadius(rb->resval.rreal);
                    acdbEntMod(data);
                    acutRelRb(data);
                });
                acedSSFree(circles);
            }
            acutRelRb(filter);
        }
        acedSSFree(set);
    }
    EndLispCommand();
    return RTNORM;
}

// Entities that do not open as an arc are skipped: the return in the callback leaves that one
// entity, not the command. The source arc is not erased.
int YHZY() {
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return RTNORM;
    ForEachIn(set, [](const ads_name e) {
        AcDbObjectId id;
        if (acdbGetObjectId(id, e) != Acad::eOk) return;
        AcDbArc* arc = nullptr;
        if (acdbOpenObject(arc, id, AcDb::kForRead) != Acad::eOk) return;
        AcGePoint3d start, end;
        const AcGePoint3d centre = arc->center();
        arc->getStartPoint(start);
        arc->getEndPoint(end);
        // The points are copied out and the arc closed before ARC runs, so no object is held open
        // during a command.
        arc->close();
        // The ends are swapped on purpose of the result: ARC draws anticlockwise from its start
        // point, so an arc from 0 to 90 degrees yields one from 90 round to 360. z is set to 0.
        const ads_point c = {centre.x, centre.y, 0}, from = {end.x, end.y, 0}, to = {start.x, start.y, 0};
        acedCommandS(RTSTR, L"ARC", RTSTR, L"C", RT3DPOINT, c, RT3DPOINT, from, RT3DPOINT, to, RTNONE);
    });
    acedSSFree(set);
    acedRetVoid();
    return RTNORM;
}
