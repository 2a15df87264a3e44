// Loading DCL files with their includes and resolving prototypes.
#include "dcl/dcl_library.h"

#include <tuple>

#include "ads/find_file.h"
#include "dcl/dcl_base.h"
#include "dcl/dcl_parser.h"
#include "win/file_system.h"
#include "win/path_parts.h"
#include "win/text_files.h"

// Merges a DCL file and its includes into one map of definitions by name, and expands a definition
// on demand into a tree of templates. Loading parses the text, adds included files depth first,
// then expands each definition once as a trial; a library is handed out only if no error came up.
// Later lookups repeat the same expansion for one name, without collecting messages. The
// definitions stay in parsed form, so each lookup builds a new template.
const DclValue* DclTemplate::attribute(const std::wstring& name) const {
    for (const auto& [n, v] : attributes) {
        if (n == name) return &v;
    }
    return nullptr;
}

// Replaces in place, so a name occurs once and keeps the position where it was first set. Adding a
// new name can move the stored pairs, so a pointer got from attribute() must not be kept across
// this call.
void DclTemplate::setAttribute(const std::wstring& name, const DclValue& value) {
    for (auto& [n, v] : attributes) {
        if (n == name) {
            v = value;
            return;
        }
    }
    attributes.emplace_back(name, value);
}

namespace {

// Only a bare file name is tried beside the including file; one with a slash or backslash goes
// straight to the host's search. The caller takes an empty result as not found.
std::wstring findInclude(const std::wstring& name, const std::wstring& includingFile) {
    std::wstring folder = winFolderPart(includingFile);
    if (!folder.empty() && name.find_first_of(L"\\/") == std::wstring::npos) {
        std::wstring beside = folder + L"\\" + name;
        if (winIsFile(beside)) return beside;
    }
    return hostFindFile(name);
}

}  // namespace

std::shared_ptr<DclLibrary> DclLibrary::load(const std::wstring& path, std::vector<DclError>& errors) {
    std::wstring text;
    if (!winReadTextFile(path, text)) {
        errors.push_back({path, 0, L"cannot read the file"});
        return nullptr;
    }
    return fromText(text, path, errors);
}

std::shared_ptr<DclLibrary> DclLibrary::fromText(const std::wstring& text, const std::wstring& fileName,
                                                 std::vector<DclError>& errors) {
    auto library = std::shared_ptr<DclLibrary>(new DclLibrary);
    library->m_path = fileName;
    // The caller's list may already hold errors, so only growth beyond this count makes the load
    // fail.
    size_t before = errors.size();
    std::vector<std::wstring> chain;
    library->addFile(fileName, dclParseText(text, fileName), errors, chain);
    // Prototypes are checked only when reading went well; a missing include would otherwise bring
    // a string of unknown prototype errors after it.
    if (errors.size() == before) library->checkDefinitions(errors);
    if (errors.size() != before) return nullptr;
    return library;
}

// includeChain holds the files being read right now, from the first down to this one, while
// m_loadedFiles holds those read so far. If a includes b and c and both include d, d is read under
// b and skipped under c; if b includes a, that is a cycle.
void DclLibrary::addFile(const std::wstring& path, const DclParsedFile& parsed, std::vector<DclError>& errors,
                         std::vector<std::wstring>& includeChain) {
    includeChain.push_back(path);
    m_loadedFiles.insert(path);
    errors.insert(errors.end(), parsed.errors.begin(), parsed.errors.end());
    for (const DclInclude& include : parsed.includes) {
        std::wstring found = findInclude(include.name, path);
        if (found.empty()) {
            errors.push_back({path, include.line, L"included file \"" + include.name + L"\" not found"});
            continue;
        }
        // The chain is tested before m_loadedFiles, because a file in the chain is in that set too
        // and the cycle would pass unreported.
        bool cycle = false;
        for (const auto& p : includeChain) cycle = cycle || p == found;
        if (cycle) {
            errors.push_back({path, include.line, L"\"" + include.name + L"\" includes itself"});
            continue;
        }
        if (m_loadedFiles.count(found)) continue;
        std::wstring text;
        if (!winReadTextFile(found, text)) {
            errors.push_back({path, include.line, L"cannot read the included file \"" + include.name + L"\""});
            continue;
        }
        addFile(found, dclParseText(text, found), errors, includeChain);
    }
    // A file's own definitions come after its includes, so they replace included ones.
    for (const auto& def : parsed.definitions) m_definitions[def->name] = def;
    // Once off the chain, this file may be named by a later include without counting as a cycle.
    includeChain.pop_back();
}

// The loaded definitions are searched first, so a file can replace a predefined tile. Null means
// neither place has the name; it may still be a primitive kind, which the caller tests.
const DclNode* DclLibrary::findDefinition(const std::wstring& name) const {
    if (auto it = m_definitions.find(name); it != m_definitions.end()) return it->second.get();
    for (const auto& def : dclBaseDefinitions().definitions) {
        if (def->name == name) return def.get();
    }
    return nullptr;
}

namespace {
// Far more tiles than any dialog has; a file that expands beyond it is refused.
constexpr int kMaxTilesPerDialog = 20000;
}  // namespace

// Expands the prototype into out first, then lays the node's own attributes and children over it.
// On a fault it returns false but goes on with the remaining children, so one pass can collect
// several errors; out is then incomplete.
bool DclLibrary::resolveNode(const DclNode& node, std::set<std::wstring>& visiting, DclTemplate& out,
                             std::vector<DclError>* errors, int& tilesLeft, int depth) const {
    // Prototype steps use up the budget as well as tiles. Only the call that reaches -1 reports;
    // later ones go further below and fail silently.
    if (--tilesLeft < 0) {
        if (errors && tilesLeft == -1) {
            errors->push_back({node.file, node.line,
                               L"a dialog expands to more than " + std::to_wstring(kMaxTilesPerDialog) + L" tiles"});
        }
        return false;
    }
    // Prototype chains and nested tiles together: a dialog uses a handful of levels; the
    // limit keeps a malformed file from exhausting the stack.
    constexpr int kMaxDepth = 512;
    if (depth > kMaxDepth) {
        if (errors) {
            errors->push_back({node.file, node.line,
                               L"prototypes and tiles nested deeper than " + std::to_wstring(kMaxDepth) + L" levels"});
        }
        return false;
    }
    // visiting holds the names being expanded above this node. A name found there is not followed
    // again but may still be a primitive: "button : button { }" ends at the built-in button, while
    // loop_a : loop_b with loop_b : loop_a is refused.
    const DclNode* prototype = visiting.count(node.base) ? nullptr : findDefinition(node.base);
    bool ok = true;
    if (prototype) {
        visiting.insert(node.base);
        ok = resolveNode(*prototype, visiting, out, errors, tilesLeft, depth + 1);
        // Only use within its own expansion is a loop, so the name is released before this node's
        // children, which may use the same prototype again.
        visiting.erase(node.base);
    } else if (dclIsPrimitiveKind(node.base)) {
        out.kind = node.base;
    } else {
        if (errors) {
            std::wstring message = visiting.count(node.base)
                                       ? L"prototype '" + node.base + L"' refers to itself"
                                       : L"unknown prototype '" + node.base + L"'";
            errors->push_back({node.file, node.line, message});
        }
        return false;
    }
    // Overwrites what the prototype left, so a template points at the tile that uses the
    // prototype.
    out.file = node.file;
    out.line = node.line;
    for (const DclAttribute& a : node.attributes) out.setAttribute(a.name, a.value);
    for (const auto& child : node.children) {
        // A child gets a template of its own, and a failed one is left out without touching its
        // siblings.
        DclTemplate resolved;
        if (!resolveNode(*child, visiting, resolved, errors, tilesLeft, depth + 1)) {
            ok = false;
            continue;
        }
        out.children.push_back(std::move(resolved));
    }
    return ok;
}

void DclLibrary::checkDefinitions(std::vector<DclError>& errors) const {
    // Report each fault once: at the definition it is written in.
    std::set<std::tuple<std::wstring, int, std::wstring>> reported;
    for (const auto& e : errors) reported.emplace(e.file, e.line, e.message);
    for (const auto& [name, def] : m_definitions) {
        std::set<std::wstring> visiting{name};
        DclTemplate ignored;
        std::vector<DclError> found;
        // The budget starts afresh for each definition, as it does in resolve.
        int tilesLeft = kMaxTilesPerDialog;
        resolveNode(*def, visiting, ignored, &found, tilesLeft);
        for (auto& e : found) {
            // A bad tile inside a shared prototype turns up again under each definition that uses
            // it; file, line and message together identify it.
            if (reported.emplace(e.file, e.line, e.message).second) errors.push_back(std::move(e));
        }
    }
}

// Passes no error list, so a failed expansion gives nullopt just like an unknown name.
std::optional<DclTemplate> DclLibrary::resolve(const std::wstring& name) const {
    const DclNode* def = findDefinition(name);
    if (!def) return std::nullopt;
    std::set<std::wstring> visiting{name};
    DclTemplate out;
    int tilesLeft = kMaxTilesPerDialog;
    if (!resolveNode(*def, visiting, out, nullptr, tilesLeft)) return std::nullopt;
    return out;
}

// Sorted by name, as the map is, and without the predefined tiles.
std::vector<std::wstring> DclLibrary::definitionNames() const {
    std::vector<std::wstring> names;
    for (const auto& [name, def] : m_definitions) names.push_back(name);
    return names;
}
