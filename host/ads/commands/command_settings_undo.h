// The drawing settings that commands change outside objects: the current layer, colour,
// linetype and text style, the UCS, the polyline width and the view, and the drawing's own
// current records, linetype scale, insertion base, limits and units (which a module may
// set on the database without the system variables). The command
// processor takes them before a command and, when the command changed them, records in
// the command's undo step how to put them back, so UNDO restores them with the objects.
#pragma once

#include <functional>
#include <string>

#include "db/db_object_id.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

class AcDbDatabase;

struct DrawingSettings {
    std::wstring clayer, cecolor, celtype, textstyle, ucsname;
    AcGePoint3d ucsOrigin;
    AcGeVector3d ucsX, ucsY;
    double plinewid = 0.0;
    double viewctr[3] = {0, 0, 0};
    double viewsize = 0.0;
    double vsmin[3] = {0, 0, 0};
    double vsmax[3] = {0, 0, 0};
    struct Drawing {
        AcDbObjectId clayer, celtype, textstyle, dimstyle;
        double ltscale = 1.0;
        AcGePoint3d insbase;
        AcGePoint2d limmin, limmax;
        int insunits = 0;
        bool operator==(const Drawing& o) const = default;
    } drawing;

    static DrawingSettings current(AcDbDatabase* db);
    bool operator==(const DrawingSettings& o) const;
    // Makes these the drawing's settings again.
    void restore(AcDbDatabase* db) const;
};

// Records the restore of before in db's current undo step when the settings changed.
void recordSettingsUndo(AcDbDatabase* db, const DrawingSettings& before);
// The same with the settings as they are now, taken already.
void recordSettingsUndo(AcDbDatabase* db, const DrawingSettings& before, const DrawingSettings& now);

// An undo or redo (rollBack) run by UNDO, U or REDO, inside the outermost command or LISP
// input that is running (command_processor.cpp): the settings that step changed before
// it go into the step first, so that an undo of the step takes them back; the settings
// it puts back are not taken for the step's own change when the step ends.
void runUndoInCommand(AcDbDatabase* db, const std::function<void()>& rollBack);
