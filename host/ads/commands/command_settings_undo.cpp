// Taking, comparing and restoring the drawing settings of commands.
#include "ads/commands/command_settings_undo.h"

#include "ads/commands/command_drawing.h"
#include "ads/sysvars.h"
#include "db/db_database.h"
#include "db/undo/undo_controller.h"

namespace {

// The variables, found once by their names: the settings are read as every command and
// every LISP input begins and ends, and around each undo and redo.
struct SettingVariables {
    // settingVariables keeps these pointers in a static, so the definitions they point to must
    // stay in place for the rest of the process.
    const SysVarDef *clayer = findSysVarDef(L"CLAYER"), *cecolor = findSysVarDef(L"CECOLOR"),
                    *celtype = findSysVarDef(L"CELTYPE"), *textstyle = findSysVarDef(L"TEXTSTYLE"),
                    *ucsname = findSysVarDef(L"UCSNAME"), *plinewid = findSysVarDef(L"PLINEWID"),
                    *viewctr = findSysVarDef(L"VIEWCTR"), *viewsize = findSysVarDef(L"VIEWSIZE"),
                    *vsmin = findSysVarDef(L"VSMIN"), *vsmax = findSysVarDef(L"VSMAX");
};

const SettingVariables& settingVariables() {
    static const SettingVariables names;
    return names;
}

}  // namespace

// Takes the settings from two sources, the system variables and the database's own fields, because
// the two can differ. With a null db the UCS and the drawing part keep their default values.
DrawingSettings DrawingSettings::current(AcDbDatabase* db) {
    const SettingVariables& names = settingVariables();
    DrawingSettings s;
    s.clayer = hostGetVarString(names.clayer);
    s.cecolor = hostGetVarString(names.cecolor);
    s.celtype = hostGetVarString(names.celtype);
    s.textstyle = hostGetVarString(names.textstyle);
    s.ucsname = hostGetVarString(names.ucsname);
    if (db) {
        s.ucsOrigin = db->ucsorg();
        s.ucsX = db->ucsxdir();
        s.ucsY = db->ucsydir();
        // The values are matched to the members of Drawing by position. The first four are all
        // object ids, so swapping two of them would still compile and would restore the wrong
        // records.
        s.drawing = {db->clayer(),  db->celtype(), db->textstyle(), db->dimstyle(), db->ltscale(),
                     db->insbase(), db->limmin(),  db->limmax(),    db->insunits()};
    }
    s.plinewid = hostGetVarReal(names.plinewid);
    hostGetVarPoint(names.viewctr, s.viewctr);
    s.viewsize = hostGetVarReal(names.viewsize);
    hostGetVarPoint(names.vsmin, s.vsmin);
    hostGetVarPoint(names.vsmax, s.vsmax);
    return s;
}

bool DrawingSettings::operator==(const DrawingSettings& o) const {
    // Arrays passed as parameters are pointers, so a plain == would compare addresses. The numbers
    // are compared exactly, and the smallest difference counts as a change.
    auto same3 = [](const double a[3], const double b[3]) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; };
    return clayer == o.clayer && cecolor == o.cecolor && celtype == o.celtype && textstyle == o.textstyle &&
           ucsname == o.ucsname && ucsOrigin == o.ucsOrigin && ucsX == o.ucsX && ucsY == o.ucsY &&
           plinewid == o.plinewid && same3(viewctr, o.viewctr) && viewsize == o.viewsize && same3(vsmin, o.vsmin) &&
           same3(vsmax, o.vsmax) && drawing == o.drawing;
}

// Works by name first and by object id second, so the recorded ids have the last word. If a module
// set the database's layer to B while CLAYER still said A, A is made current first and the
// database then gets B back.
void DrawingSettings::restore(AcDbDatabase* db) const {
    if (db) {
        // The records come back with the step's objects; a name that is gone stays as text.
        if (!makeLayerCurrent(db, clayer)) hostSetVarString(L"CLAYER", clayer);
        if (!makeLinetypeCurrent(db, celtype)) hostSetVarString(L"CELTYPE", celtype);
        if (!makeTextStyleCurrent(db, textstyle)) hostSetVarString(L"TEXTSTYLE", textstyle);
        db->setUcs(ucsOrigin, ucsX, ucsY);
        // The drawing's own values, as they were even where the variables said otherwise.
        if (db->clayer() != drawing.clayer) db->setClayer(drawing.clayer);
        if (db->celtype() != drawing.celtype) db->setCeltype(drawing.celtype);
        if (db->textstyle() != drawing.textstyle) db->setTextstyle(drawing.textstyle);
        if (db->dimstyle() != drawing.dimstyle) db->setDimstyle(drawing.dimstyle);
        db->setLtscale(drawing.ltscale);
        db->setInsbase(drawing.insbase);
        db->setLimmin(drawing.limmin);
        db->setLimmax(drawing.limmax);
        db->setInsunits(static_cast<Adesk::Int16>(drawing.insunits));
    }
    // From here on only system variables are written, which needs no database, so these run for a
    // null db too.
    hostSetVarString(L"CECOLOR", cecolor);
    hostSetVarString(L"UCSNAME", ucsname);
    const double o[3] = {ucsOrigin.x, ucsOrigin.y, ucsOrigin.z};
    const double x[3] = {ucsX.x, ucsX.y, ucsX.z};
    const double y[3] = {ucsY.x, ucsY.y, ucsY.z};
    // The UCS went to the database above; the variables get the same origin and axes so that both
    // tell the same story.
    hostSetVarPoint(L"UCSORG", o);
    hostSetVarPoint(L"UCSXDIR", x);
    hostSetVarPoint(L"UCSYDIR", y);
    hostSetVarReal(L"PLINEWID", plinewid);
    hostSetVarPoint(L"VIEWCTR", viewctr);
    hostSetVarReal(L"VIEWSIZE", viewsize);
    hostSetVarPoint(L"VSMIN", vsmin);
    hostSetVarPoint(L"VSMAX", vsmax);
}

namespace {

// Puts back the settings, giving the action that puts back the settings it found.
AcDbUndoAction settingsAction(AcDbDatabase* db, DrawingSettings settings) {
    // The settings are captured by value and live as long as the action, but db is a bare pointer
    // and must outlive it.
    return {[db, settings] {
        // The current settings must be taken before restore overwrites them, or the returned
        // action would have nothing to bring back. With a linetype scale of 1 before a command and
        // 2 after it, undo saves 2 and sets 1; the action it returns saves 1 and sets 2.
        AcDbUndoAction found = settingsAction(db, DrawingSettings::current(db));
        settings.restore(db);
        return found;
    }};
}

}  // namespace

void recordSettingsUndo(AcDbDatabase* db, const DrawingSettings& before) {
    if (db) recordSettingsUndo(db, before, DrawingSettings::current(db));
}

void recordSettingsUndo(AcDbDatabase* db, const DrawingSettings& before, const DrawingSettings& now) {
    // Equal settings record nothing, so a command that left them alone adds no action to the step.
    if (!db || before == now) return;
    // Only the earlier settings are stored; the later ones are read afresh when the action runs.
    db->undoController().recordAction(settingsAction(db, before));
}
