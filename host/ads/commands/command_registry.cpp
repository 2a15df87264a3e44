// The table of built-in commands, filled by the commands' own files at start.
#include "ads/commands/command_registry.h"

#include <map>

namespace {

// Built on first use, because registrations run while other files' static objects are being
// initialised, in no fixed order between files.
std::map<std::wstring, BuiltInCommand>& table() {
    static std::map<std::wstring, BuiltInCommand> t;
    return t;
}

}  // namespace

bool registerBuiltInCommand(const wchar_t* name, CommandFunction run, bool opensUndoStep) {
    BuiltInCommand c;
    c.name = name;
    c.run = run;
    c.opensUndoStep = opensUndoStep;
    table()[c.name] = c;
    return true;
}

const BuiltInCommand* findBuiltInCommand(const std::wstring& globalName) {
    auto it = table().find(globalName);
    // The pointer stays good as more commands are added, since map entries do not move;
    // registering the same name again changes what it points to.
    return it == table().end() ? nullptr : &it->second;
}

std::vector<std::wstring> builtInCommandNames() {
    std::vector<std::wstring> names;
    for (const auto& [name, c] : table()) names.push_back(name);
    return names;
}
