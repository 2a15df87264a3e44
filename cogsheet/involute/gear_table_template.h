// The template of the involute gear table dialog (214), registered by the dialog.
#pragma once

#include "mfc/dialog_template.h"

const DialogTemplate& GearTableDialogTemplate();
