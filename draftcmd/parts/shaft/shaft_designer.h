// The shaft design engine: the twenty-nine commands that edit a drawn shaft. Each picks
// the shaft (an outline line inside it, or the shaft as a whole), brings an older record
// up to date, applies its operation to the picked segment or to every segment, erases the
// old shaft and draws it again from the changed record; when the new drawing fails the
// old shaft comes back.
#pragma once

#include "ads/resbuf.h"
#include "lispkit/command_environment_kit.h"

void ShaftDesigner(int code);

// The LISP command of an operation code.
template <int Code>
int ShaftCommand() {
    BeginLispCommand();
    ShaftDesigner(Code);
    EndLispCommand();
    return RTNORM;
}
