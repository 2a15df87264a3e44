/*
 * Scales the whole drawing by a factor the user enters, then makes its dimensions show true
 * lengths again. The geometry goes first, followed by a zoom to the extents and a pass over the
 * dimension styles in use. Without a number nothing is changed.
 */
#include "draftcmd/frame/dimtools/scale_restore.h"

#include <set>
#include <string>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "ads/sysvars.h"
#include "draftcmd/frame/dimdrive/drive_entity_data.h"
#include "lispkit/command_environment_kit.h"

namespace {

// Each style used by a dimension of the drawing, in selection order, saved with DIMLFAC 1.
void ResetLengthFactors() {
    resbuf* filter = acutBuildList(RTDXF0, L"DIMENSION", 0);
    ads_name dimensions;
    const bool found = acedSSGet(L"X", nullptr, nullptr, filter, dimensions) == RTNORM;
    acutRelRb(filter);
    if (!found) return;
    int32_t count = 0;
    acedSSLength(dimensions, &count);
    if (count > 0) {
        BeginLispCommand();
        std::set<std::wstring> handled;
        for (int32_t i = 0; i < count; ++i) {
            ads_name entity;
            acedSSName(dimensions, i, entity);
            EntityData data(entity);
            const resbuf* style = data.item(3);
            // A failed insert means the style was already saved for an earlier dimension, so each
            // name is handled once.
            if (!style || !style->resval.rstring || !handled.insert(style->resval.rstring).second) continue;
            // Restoring makes the style current, so the DIMLFAC set next is what the save writes
            // into it; Y confirms overwriting the existing style.
            acedCommandS(RTSTR, L"Dimstyle", RTSTR, L"r", RTSTR, style->resval.rstring, RTNONE);
            acedCommandS(RTSTR, L"DIMLFAC", RTREAL, 1.0, RTNONE);
            acedCommandS(RTSTR, L"Dimstyle", RTSTR, L"s", RTSTR, style->resval.rstring, RTSTR, L"Y", RTNONE);
        }
        EndLispCommand();
    }
    acedSSFree(dimensions);
}

}  // namespace

int RestoreDrawingScale() {
    double factor = 0;
    if (acedGetReal(L"\n请输入当前的图形比例，例如1:2请输入2，2:1请输入0.5：", &factor) != RTNORM) {
        acedRetVoid();
        return RTNORM;
    }
    ads_name everything;
    if (acedSSGet(L"X", nullptr, nullptr, nullptr, everything) == RTNORM) {
        double base[3] = {0, 0, 0};
        hostGetVarPoint(L"INSBASE", base);
        // The empty string ends object selection. With base 10,0 and factor 2, a line from 10,0 to
        // 20,0 becomes 10,0 to 30,0.
        acedCommandS(RTSTR, L"scale", RTPICKS, everything, RTSTR, L"", RT3DPOINT, base, RTREAL, factor, RTNONE);
        acedSSFree(everything);
    }
    acedCommandS(RTSTR, L"ZOOM", RTSTR, L"e", RTNONE);
    ResetLengthFactors();
    acedRetVoid();
    return RTNORM;
}
