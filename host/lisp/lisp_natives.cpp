// The registry of LISP functions written in C++.
#include "lisp/lisp_natives.h"

#include <map>
#include <mutex>

#include "lisp/lisp_value.h"

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::wstring, LispNativeFunction> functions;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

void lispRegisterFunction(const std::wstring& name, LispNativeFunction fn) {
    std::lock_guard lock(registry().mutex);
    registry().functions[lispUpper(name)] = std::move(fn);
}

void lispUnregisterFunction(const std::wstring& name) {
    std::lock_guard lock(registry().mutex);
    registry().functions.erase(lispUpper(name));
}

std::optional<LispNativeFunction> lispFindNative(const std::wstring& upperName) {
    std::lock_guard lock(registry().mutex);
    auto it = registry().functions.find(upperName);
    if (it == registry().functions.end() || !it->second) return std::nullopt;
    return it->second;
}

std::vector<std::wstring> lispNativeNames() {
    std::lock_guard lock(registry().mutex);
    std::vector<std::wstring> names;
    for (const auto& [name, fn] : registry().functions)
        if (fn) names.push_back(name);
    return names;
}
