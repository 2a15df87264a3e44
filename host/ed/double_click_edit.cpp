// The double-click protocol class (see double_click_edit.h).
#include "ed/double_click_edit.h"

#include "rx/rx_class.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDoubleClickEdit, AcRxObject)
ACRX_HOST_CLASS_REGISTRATION(AcDbDoubleClickEdit)

void AcDbDoubleClickEdit::startEdit(AcDbEntity*, AcGePoint3d) {}

void AcDbDoubleClickEdit::finishEdit() {}
