// Small measures of the assembly mark shared by its geometry and its drawing.
#pragma once

#include "annocore/kinds/asm_mark_param.h"
#include "db/db_object_id.h"

// The id of the named text style, else of "standard", else the null id.
AcDbObjectId AsmMarkTextStyle(const CString& name);
// The row pitch of the table: 2 × text height + 3 × gap.
double AsmMarkRowPitch(const AsmMarkParam& p);
// The last leader vertex: the last of the vertex list, or the leader's start.
AcGePoint3d AsmMarkLastVertex(const AsmMarkParam& p);
