// The text rendering of a dialog (described in dcl/dcl_inspect.h).
#pragma once

#include <string>

#include "dcl/dcl_dialog.h"

std::wstring dclRenderDialog(DclDialog& dialog);
