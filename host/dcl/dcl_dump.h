// The text rendering of a dialog (described in dcl/dcl_observation.h).
#pragma once

#include <string>

#include "dcl/dcl_dialog.h"

std::wstring dclRenderDialog(DclDialog& dialog);
