// The user's actions on a running dialog, as queued DialogAction entries give them (the
// verbs are listed in dcl/tile_functions.h), and the modal loop that applies them.
#pragma once

#include <string>

#include "dcl/dcl_dialog.h"

void dclApplyUserAction(DclDialog& dialog, const std::wstring& verb, const std::wstring& key,
                        const std::wstring& value);
void dclPressEnter(DclDialog& dialog);
void dclPressEscape(DclDialog& dialog);
// Runs the dialog until it is ended and returns its closing status.
int dclRunModal(DclDialog& dialog);
