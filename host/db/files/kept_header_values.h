// Values of the header variables a drawing keeps as DXF groups text (9 name, then the
// variable's groups), read and set in place so that every file the drawing is saved to
// carries them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The integer of the variable's first group, when the variable is kept with one.
std::optional<int> keptHeaderInteger(std::string_view kept, std::string_view name);
// The kept text with the variable's first group set to value: replaced where the
// variable is kept, else the variable added at the end as 9 name, then code and value.
std::string keptHeaderWithInteger(std::string_view kept, std::string_view name, int code, int value);
