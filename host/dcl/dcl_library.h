// A loaded DCL file: its own definitions, those of the files it includes (the including
// file's folder first, then the host's file search), and the predefined prototypes
// below them all. Resolves a definition through its chain of prototypes into a tile
// template: the primitive kind, the attributes (a tile's own over its prototype's) and
// the children (the prototype's first, then the tile's own).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dcl/dcl_syntax.h"

struct DclTemplate {
    std::wstring kind;
    std::vector<std::pair<std::wstring, DclValue>> attributes;  // in the order first set
    std::vector<DclTemplate> children;
    std::wstring file;
    int line = 0;

    const DclValue* attribute(const std::wstring& name) const;
    void setAttribute(const std::wstring& name, const DclValue& value);
};

class DclLibrary {
public:
    // Reads the file at a full path and everything it includes; errors (syntax, missing
    // include, unknown prototype, a prototype that refers to itself) are collected with
    // file and line, and any error means the file is unusable.
    static std::shared_ptr<DclLibrary> load(const std::wstring& path, std::vector<DclError>& errors);
    // The same over text in memory (includes are looked for by the host's file search).
    static std::shared_ptr<DclLibrary> fromText(const std::wstring& text, const std::wstring& fileName,
                                                std::vector<DclError>& errors);

    const std::wstring& path() const { return m_path; }
    // The definition of that name (names are case-sensitive), resolved; nullopt when the
    // name is not defined in the file, its includes or the predefined tiles.
    std::optional<DclTemplate> resolve(const std::wstring& name) const;
    std::vector<std::wstring> definitionNames() const;

private:
    void addFile(const std::wstring& path, const DclParsedFile& parsed, std::vector<DclError>& errors,
                 std::vector<std::wstring>& includeChain);
    void checkDefinitions(std::vector<DclError>& errors) const;
    const DclNode* findDefinition(const std::wstring& name) const;
    // tilesLeft counts down the tiles one dialog may expand to (prototypes that each list
    // several children of the next would otherwise grow without bound).
    bool resolveNode(const DclNode& node, std::set<std::wstring>& visiting, DclTemplate& out,
                     std::vector<DclError>* errors, int& tilesLeft, int depth = 0) const;

    std::wstring m_path;
    std::map<std::wstring, std::shared_ptr<const DclNode>> m_definitions;
    std::set<std::wstring> m_loadedFiles;
};
