// The double-click protocol: a protocol extension of class AcDbDoubleClickEdit, added to
// an entity class with addX (registered in the class dictionary as "AcDbDoubleClickEdit"),
// takes over the double-click on entities of that class and of its subclasses that have
// none of their own. The host calls startEdit with the entity open for read and the
// picked point (world coordinates), then finishEdit. The extension may upgrade the open
// and close the entity; the host closes it when it is still open afterwards.
// (ads/commands/double_click.h runs a double-click.)
#pragma once

#include "ge/point3d.h"
#include "rx/rx_object.h"

class AcDbEntity;

class HOST_API AcDbDoubleClickEdit : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbDoubleClickEdit);
    ~AcDbDoubleClickEdit() override = default;
    virtual void startEdit(AcDbEntity* entity, AcGePoint3d pickPoint);
    virtual void finishEdit();
};
