// The base point / second point pair that MOVE and COPY ask for: a displacement from
// two points, or the first point read as a displacement when the second is Enter.
#pragma once

#include <optional>

#include "ads/commands/command_context.h"
#include "ge/vector3d.h"

// nullopt with cancelled set when the user cancelled; nullopt alone when there is no
// displacement (Enter at the first prompt).
std::optional<AcGeVector3d> askDisplacement(CommandContext& ctx, const std::wstring& basePrompt, bool& cancelled);
