// The parsed form of a DCL file: tile definitions ("name : prototype { ... }"), the
// anonymous tiles and references inside them, their attributes, the "@include" lines,
// and the errors met while reading. Plain data; the parser fills it, the library
// resolves prototypes over it.
#pragma once

#include <memory>
#include <string>
#include <vector>

// An attribute value as written: a quoted string (escapes decoded), a number (its text),
// or a reserved word such as true, false, left, centered.
struct DclValue {
    enum class Kind { String, Number, Word };
    Kind kind = Kind::String;
    std::wstring text;

    bool isTrue() const { return kind == Kind::Word && text == L"true"; }
};

struct DclAttribute {
    std::wstring name;
    DclValue value;
    int line = 0;
};

// A tile as written. At the top level it is a definition (name : base { ... }); inside a
// tile it is either an anonymous tile (: base { ... }) or a reference (name;), which
// stands for a tile of that prototype without changes.
struct DclNode {
    std::wstring name;  // the defined name; "" for an anonymous tile or a reference
    std::wstring base;  // the prototype or primitive kind it derives from
    std::vector<DclAttribute> attributes;
    std::vector<std::shared_ptr<const DclNode>> children;
    std::wstring file;
    int line = 0;
};

struct DclError {
    std::wstring file;
    int line = 0;
    std::wstring message;
    // "file(line): message"
    std::wstring text() const;
};

struct DclInclude {
    std::wstring name;
    int line = 0;
};

struct DclParsedFile {
    std::vector<std::shared_ptr<const DclNode>> definitions;
    std::vector<DclInclude> includes;
    std::vector<DclError> errors;
};
