// The DCL parser: tokens to definitions, tiles and attributes.
#include "dcl/dcl_parser.h"

#include <stdexcept>

#include "dcl/dcl_lexer.h"

// Builds the parsed form of a DCL file by recursive descent over a finished token list. parseFile
// handles the top level, while parseBody and parseMember fill one node per tile and go down for
// nested ones. A fault at any depth is thrown as a SyntaxError and caught in dclParseText, which
// makes it a single DclError. Definitions are added as they are completed, so those before the
// fault stay in the result.
std::wstring DclError::text() const {
    return file + L"(" + std::to_wstring(line) + L"): " + message;
}

namespace {

using K = DclToken::Kind;

// Stays inside this file; dclParseText adds the file name when it catches one.
struct SyntaxError {
    int line;
    std::wstring message;
};

// Names and numbers are quoted in the message, while a string is only called a string.
std::wstring describe(const DclToken& t) {
    switch (t.kind) {
    case K::Name: return L"'" + t.text + L"'";
    case K::String: return L"a string";
    case K::Number: return L"the number " + t.text;
    case K::Colon: return L"':'";
    case K::OpenBrace: return L"'{'";
    case K::CloseBrace: return L"'}'";
    case K::Semicolon: return L"';'";
    case K::Equals: return L"'='";
    case K::Include: return L"'@include'";
    case K::End: return L"the end of the file";
    }
    return L"?";
}

// Dialogs nest a handful of levels; the limit keeps a malformed or hostile file from
// exhausting the stack of every later step that walks the tile tree.
constexpr int kMaxTileDepth = 256;

// Refers to the caller's tokens and output, which must outlive it. The token list must not be
// empty, because peek counts back from its size; the End token added by dclTokenize ensures that.
// The list does not change during parsing, so token references stay valid after next().
class Parser {
public:
    Parser(const std::vector<DclToken>& tokens, const std::wstring& fileName, DclParsedFile& out)
        : m_tokens(tokens), m_file(fileName), m_out(out) {}

    void parseFile() {
        while (peek().kind != K::End) {
            const DclToken& t = peek();
            if (t.kind == K::Semicolon) {
                next();
            } else if (t.kind == K::Include) {
                next();
                const DclToken& name = expect(K::String, L"a file name after '@include'");
                // Only noted here; the library finds and reads the file.
                m_out.includes.push_back({name.text, name.line});
                if (peek().kind == K::Semicolon) next();
            } else if (t.kind == K::Name) {
                // Added after the whole body is read, so a definition with a fault in it is not
                // kept.
                m_out.definitions.push_back(parseDefinition());
            } else {
                throw SyntaxError{t.line, L"expected a definition, found " + describe(t)};
            }
        }
    }

private:
    const DclToken& peek(size_t ahead = 0) const {
        // Looking beyond the last token gives that End token again.
        size_t i = std::min(m_pos + ahead, m_tokens.size() - 1);
        return m_tokens[i];
    }
    const DclToken& next() {
        const DclToken& t = peek();
        // The cursor stays on the End token instead of passing it.
        if (m_pos < m_tokens.size() - 1) ++m_pos;
        return t;
    }
    const DclToken& expect(K kind, const std::wstring& what) {
        const DclToken& t = peek();
        if (t.kind != kind) throw SyntaxError{t.line, L"expected " + what + L", found " + describe(t)};
        return next();
    }

    std::shared_ptr<const DclNode> parseDefinition() {
        auto node = std::make_shared<DclNode>();
        const DclToken& name = next();
        node->name = name.text;
        node->line = name.line;
        node->file = m_file;
        expect(K::Colon, L"':' after the name '" + name.text + L"'");
        node->base = expect(K::Name, L"a prototype name").text;
        parseBody(*node);
        return node;
    }

    // Depth 1 is the definition itself, and a nested tile adds one. The limit is tested before the
    // brace is read, so level 257 is refused.
    void parseBody(DclNode& node, int depth = 1) {
        if (depth > kMaxTileDepth) {
            throw SyntaxError{peek().line, L"tiles nested deeper than " + std::to_wstring(kMaxTileDepth) + L" levels"};
        }
        expect(K::OpenBrace, L"'{'");
        while (true) {
            const DclToken& t = peek();
            switch (t.kind) {
            case K::CloseBrace:
                next();
                return;
            case K::Semicolon:
                next();
                break;
            case K::Colon: {
                next();
                auto child = std::make_shared<DclNode>();
                // The tile's line is that of its colon, even if the prototype name follows on a
                // later line.
                child->line = t.line;
                child->file = m_file;
                child->base = expect(K::Name, L"a prototype name after ':'").text;
                parseBody(*child, depth + 1);
                node.children.push_back(child);
                break;
            }
            case K::Name:
                parseMember(node);
                break;
            case K::End:
                // The node is the innermost tile still open, and its first line tells more than
                // the end of the file, where the fault is noticed.
                throw SyntaxError{t.line, L"'}' missing for the tile begun on line " + std::to_wstring(node.line)};
            default:
                throw SyntaxError{t.line, L"expected an attribute or a tile, found " + describe(t)};
            }
        }
    }

    // A name alone does not tell what it begins; the token after it decides between a reference,
    // an attribute and an error.
    void parseMember(DclNode& node) {
        const DclToken& name = next();
        const DclToken& after = peek();
        if (after.kind == K::Semicolon) {
            next();
            // "ok_cancel;" becomes a child with only a base, the same as ": ok_cancel { }".
            auto ref = std::make_shared<DclNode>();
            ref->base = name.text;
            ref->line = name.line;
            ref->file = m_file;
            node.children.push_back(ref);
            return;
        }
        if (after.kind == K::Equals) {
            next();
            DclAttribute attribute;
            attribute.name = name.text;
            attribute.line = name.line;
            const DclToken& v = peek();
            // The value keeps its text and the kind of its token; nothing is converted, so 20.5
            // stays "20.5" and true is a Word.
            if (v.kind == K::String) attribute.value = {DclValue::Kind::String, v.text};
            else if (v.kind == K::Number) attribute.value = {DclValue::Kind::Number, v.text};
            else if (v.kind == K::Name) attribute.value = {DclValue::Kind::Word, v.text};
            else throw SyntaxError{v.line, L"expected a value for '" + name.text + L"', found " + describe(v)};
            next();
            expect(K::Semicolon, L"';' after the value of '" + name.text + L"'");
            node.attributes.push_back(std::move(attribute));
            return;
        }
        if (after.kind == K::Colon) {
            // Caught separately, so that the message names the misplaced definition instead of a
            // missing '=' or ';'.
            throw SyntaxError{name.line, L"'" + name.text + L"' is defined inside a tile; definitions belong at the top level"};
        }
        throw SyntaxError{after.line, L"expected '=' or ';' after '" + name.text + L"', found " + describe(after)};
    }

    const std::vector<DclToken>& m_tokens;
    size_t m_pos = 0;
    std::wstring m_file;
    DclParsedFile& m_out;
};

}  // namespace

DclParsedFile dclParseText(const std::wstring& text, const std::wstring& fileName) {
    DclParsedFile out;
    DclLexResult lexed = dclTokenize(text);
    Parser parser(lexed.tokens, fileName, out);
    try {
        parser.parseFile();
    } catch (const SyntaxError& e) {
        // A lexical error earlier in the text than the syntax error is the real cause.
        if (!lexed.ok && lexed.errorLine <= e.line) out.errors.push_back({fileName, lexed.errorLine, lexed.errorMessage});
        else out.errors.push_back({fileName, e.line, e.message});
        return out;
    }
    // The shortened list can also parse without a fault: "@import" on the first line leaves only
    // the End token, and the lexical error is reported here.
    if (!lexed.ok) out.errors.push_back({fileName, lexed.errorLine, lexed.errorMessage});
    return out;
}
