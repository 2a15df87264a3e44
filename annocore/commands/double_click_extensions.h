// The module's double-click extensions (AcDbDoubleClickEdit): one takes over the
// double-click on the annotation entity always, and on lines, arcs, circles and block
// references when the double-click setting was 1 at module start; the other takes over
// dimensions under the same setting. Neither edits anything itself: each hands the entity
// to a LISP editor, or for lines, arcs and circles queues "(zrv_dblClick)\n", which runs
// the re-edit after the double-click has returned.
#pragma once

#include "ed/double_click_edit.h"

class AcTransactionManager;

class CZRVDimEntityDoubleClick : public AcDbDoubleClickEdit {
public:
    // Both extensions answer as the double-click protocol class itself.
    AcRxClass* isA() const override;
    void startEdit(AcDbEntity* entity, AcGePoint3d pickPoint) override;
    void finishEdit() override {}
};

class AcDbDoubleClickDimension : public AcDbDoubleClickEdit {
public:
    AcRxClass* isA() const override;
    void startEdit(AcDbEntity* entity, AcGePoint3d pickPoint) override;
    void finishEdit() override {}
};

// The host class named "AcDbDoubleClickEdit" of the class dictionary, looked up once.
AcRxClass* GetDoubleClickEditClass();
// The transaction manager of the current document; null without one.
AcTransactionManager* GetCurrentTransactionManager();

// Module start: makes the two extensions, reads the setting (kept until unload) and
// attaches them. Module end: removes exactly what start attached and deletes them.
void AttachDoubleClickExtensions();
void DetachDoubleClickExtensions();
