// Reading DCL text: definitions, tiles, attribute values, comments, syntax errors with
// their lines, and prototype resolution in a library.
#include "dcl/dcl_parser.h"

#include <gtest/gtest.h>

#include "dcl/dcl_library.h"

namespace {

// Runs the parser and the library on texts held in memory. The parser tests compare the tree built
// from a correct text and, for a table of broken ones, the single error with its line. The library
// tests look at expanded templates, or at the errors that come with a null library.
TEST(DclParser, ReadsDefinitionsTilesReferencesAndValues) {
    DclParsedFile f = dclParseText(LR"(// a comment
        @include "other.dcl"
        demo : dialog {            /* a comment
                                      over two lines */
            label = "Say \"hi\"\tnow";
            width = 20.5; is_default = true; alignment = left;
            : button { key = "b1"; }
            ok_cancel;
        }
    )", L"demo.dcl");
    ASSERT_TRUE(f.errors.empty()) << f.errors[0].text();
    ASSERT_EQ(f.includes.size(), 1u);
    EXPECT_EQ(f.includes[0].name, L"other.dcl");
    // Proves that the newline after a // comment is counted.
    EXPECT_EQ(f.includes[0].line, 2);
    ASSERT_EQ(f.definitions.size(), 1u);
    const DclNode& demo = *f.definitions[0];
    EXPECT_EQ(demo.name, L"demo");
    EXPECT_EQ(demo.base, L"dialog");
    EXPECT_EQ(demo.line, 3);
    ASSERT_EQ(demo.attributes.size(), 4u);
    // The escapes are decoded by now: real quotes and a real tab.
    EXPECT_EQ(demo.attributes[0].value.text, L"Say \"hi\"\tnow");
    EXPECT_EQ(demo.attributes[0].value.kind, DclValue::Kind::String);
    EXPECT_EQ(demo.attributes[0].line, 5);
    EXPECT_EQ(demo.attributes[1].value.kind, DclValue::Kind::Number);
    // Numbers are compared as text because the parser does not convert them.
    EXPECT_EQ(demo.attributes[1].value.text, L"20.5");
    EXPECT_TRUE(demo.attributes[2].value.isTrue());
    EXPECT_EQ(demo.attributes[3].value.kind, DclValue::Kind::Word);
    EXPECT_EQ(demo.attributes[3].value.text, L"left");
    // The tile in braces and the bare reference both count as children, in the order written.
    ASSERT_EQ(demo.children.size(), 2u);
    EXPECT_EQ(demo.children[0]->base, L"button");
    EXPECT_EQ(demo.children[0]->attributes[0].value.text, L"b1");
    EXPECT_EQ(demo.children[1]->base, L"ok_cancel");
    EXPECT_TRUE(demo.children[1]->attributes.empty());
}

TEST(DclParser, ReportsTheFirstSyntaxErrorWithItsLine) {
    // The message is a fragment that the reported text must contain.
    struct Case {
        const wchar_t* text;
        int line;
        const wchar_t* message;
    };
    // Tiles nested far beyond any dialog (such a file used to exhaust the stack).
    std::wstring deep = L"d : dialog {";
    for (int i = 0; i < 100000; ++i) deep += L" : row {";
    // One brace more than the rows, for the dialog itself. The text is balanced, so its depth is
    // the only thing wrong with it.
    deep += std::wstring(100001, L'}');
    // The first case points into deep, which must therefore stay alive and unchanged while the
    // table is used.
    const Case cases[] = {
        {deep.c_str(), 1, L"tiles nested deeper than 256 levels"},
        {L"d : dialog {\n  label = \"x\"\n}\n", 3, L"expected ';' after the value of 'label'"},
        {L"d : dialog {\n  label = \"never closed;\n}\n", 2, L"string not closed"},
        {L"d : dialog {\n /* open\n\n", 2, L"comment not closed"},
        {L"d : dialog {\n  : button { key = \"b\"; }\n", 3, L"'}' missing for the tile begun on line 1"},
        {L"d : dialog {\n  inner : button { }\n}\n", 2, L"definitions belong at the top level"},
        {L"@import \"x.dcl\"\n", 1, L"unknown directive '@import'"},
        {L"d : dialog {\n\n  width = ;\n}\n", 3, L"expected a value for 'width'"},
        {L"d : dialog {\n  key = \"k\" # \n}\n", 2, L"unexpected character '#'"},
        {L"d dialog { }\n", 1, L"expected ':' after the name 'd'"},
        {L"\"loose\" : dialog { }\n", 1, L"expected a definition"},
        {L"d : dialog { width = 12abc; }\n", 1, L"malformed number"},
    };
    for (const auto& c : cases) {
        DclParsedFile f = dclParseText(c.text, L"bad.dcl");
        ASSERT_EQ(f.errors.size(), 1u) << c.text;
        // The line is where the fault is noticed: a missing ';' counts at the next token, an
        // unclosed string or comment at its beginning.
        EXPECT_EQ(f.errors[0].line, c.line) << c.text;
        EXPECT_NE(f.errors[0].message.find(c.message), std::wstring::npos) << c.text << L" -> " << f.errors[0].message;
        // Searching backwards from position 0 can match only at the start, so this checks the
        // prefix, such as "bad.dcl(3): ".
        EXPECT_EQ(f.errors[0].text().rfind(L"bad.dcl(" + std::to_wstring(c.line) + L"): ", 0), 0u);
    }
}

TEST(DclLibrary, ResolvesPrototypesAttributesAndChildren) {
    std::vector<DclError> errors;
    auto lib = DclLibrary::fromText(LR"(
        big_button : button { width = 20; label = "Big"; }
        pair : row { : big_button { key = "one"; } : big_button { key = "two"; label = "Two"; } }
        d : dialog { : pair { key = "p"; : text { key = "after"; } } ok_cancel; }
        ok_button : button { key = "accept"; label = "Go"; is_default = true; }
    )", L"lib.dcl", errors);
    // Stops here on failure, since the lines below use the library.
    ASSERT_TRUE(lib) << errors[0].text();
    std::optional<DclTemplate> d = lib->resolve(L"d");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->kind, L"dialog");
    ASSERT_EQ(d->children.size(), 2u);
    const DclTemplate& pair = d->children[0];
    EXPECT_EQ(pair.kind, L"row");
    // The key comes from the tile in d, as the prototype pair sets none.
    EXPECT_EQ(pair.attribute(L"key")->text, L"p");
    // The prototype's children first, then the tile's own.
    ASSERT_EQ(pair.children.size(), 3u);
    EXPECT_EQ(pair.children[0].kind, L"button");
    // The first button sets only a key, so label and width come from big_button.
    EXPECT_EQ(pair.children[0].attribute(L"label")->text, L"Big");
    EXPECT_EQ(pair.children[0].attribute(L"width")->text, L"20");
    // The second button's own label replaces "Big".
    EXPECT_EQ(pair.children[1].attribute(L"label")->text, L"Two");
    EXPECT_EQ(pair.children[2].attribute(L"key")->text, L"after");
    // The predefined OK/Cancel row, with the file's own OK button replacing the predefined one.
    const DclTemplate& buttons = d->children[1];
    ASSERT_EQ(buttons.children.size(), 2u);
    // The predefined row refers to ok_button by name, and the file's definitions are searched
    // before the predefined ones; so "Go" appears in a row the file itself does not define.
    EXPECT_EQ(buttons.children[0].attribute(L"label")->text, L"Go");
    EXPECT_EQ(buttons.children[1].attribute(L"key")->text, L"cancel");
    EXPECT_TRUE(buttons.children[1].attribute(L"is_cancel")->isTrue());
    // An unknown name gives no template and is no error of the library.
    EXPECT_FALSE(lib->resolve(L"missing"));
}

TEST(DclLibrary, PredefinedTilesAreThere) {
    std::vector<DclError> errors;
    // With no text there are no definitions of its own, so what the lookups below find is
    // predefined.
    auto lib = DclLibrary::fromText(L"", L"empty.dcl", errors);
    ASSERT_TRUE(lib);
    struct Case {
        const wchar_t* name;
        const wchar_t* kind;
        std::vector<std::wstring> keys;  // of the buttons or the tile itself
    };
    const Case cases[] = {
        {L"ok_only", L"row", {L"accept"}},
        {L"ok_cancel", L"row", {L"accept", L"cancel"}},
        {L"ok_cancel_help", L"row", {L"accept", L"cancel", L"help"}},
        {L"ok_cancel_help_info", L"row", {L"accept", L"cancel", L"help", L"info"}},
        {L"errtile", L"text", {}},
        {L"spacer_0", L"spacer", {}},
        {L"spacer_1", L"spacer", {}},
    };
    for (const auto& c : cases) {
        auto t = lib->resolve(c.name);
        ASSERT_TRUE(t) << c.name;
        EXPECT_EQ(t->kind, c.kind) << c.name;
        // For errtile and the spacers the empty key list means that they must have no children.
        ASSERT_EQ(t->children.size(), c.keys.size()) << c.name;
        for (size_t i = 0; i < c.keys.size(); ++i) EXPECT_EQ(t->children[i].attribute(L"key")->text, c.keys[i]);
    }
    // This key is on the tile itself, so the loop over children above does not cover it.
    EXPECT_EQ(lib->resolve(L"errtile")->attribute(L"key")->text, L"error");
    auto help = lib->resolve(L"ok_cancel_help_errtile");
    ASSERT_TRUE(help);
    ASSERT_EQ(help->children.size(), 2u);
    EXPECT_EQ(help->children[1].attribute(L"key")->text, L"error");
}

TEST(DclLibrary, RefusesPrototypeChainsDeeperThanAnyDialog) {
    // Each prototype refers to the one before it, so expanding p599 down to p0 takes 600 steps.
    // From d, at depth 0, its child is at 1 and p599 at 2, which puts p88 at 513, the first depth
    // over the limit of 512.
    std::wstring text = L"p0 : row { }\n";
    for (int i = 1; i < 600; ++i) text += L"p" + std::to_wstring(i) + L" : p" + std::to_wstring(i - 1) + L" { }\n";
    text += L"d : dialog { : p599 { } ok_only; }\n";
    std::vector<DclError> errors;
    // The trial expansion during loading finds this, so no library comes back to resolve from.
    EXPECT_FALSE(DclLibrary::fromText(text, L"chain.dcl", errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].message.find(L"nested deeper than 512 levels"), std::wstring::npos) << errors[0].text();
}

TEST(DclLibrary, ReportsUnknownAndSelfReferringPrototypesWithLines) {
    std::vector<DclError> errors;
    auto lib = DclLibrary::fromText(L"d : dialog {\n  : buton { key = \"b\"; }\n}\nloop_a : loop_b { }\nloop_b : loop_a { }\n",
                                    L"bad.dcl", errors);
    EXPECT_FALSE(lib);
    // The misspelt button gives one error, and the loop is met from loop_a and again from loop_b;
    // the test asks only for the minimum.
    ASSERT_GE(errors.size(), 2u);
    // Definitions are checked in order of name and d sorts before loop_a, so this error is the
    // first.
    EXPECT_EQ(errors[0].text(), L"bad.dcl(2): unknown prototype 'buton'");
    bool cycle = false;
    // Looks through the whole list, so the place of the loop's error does not matter.
    for (const auto& e : errors) cycle = cycle || e.message.find(L"refers to itself") != std::wstring::npos;
    EXPECT_TRUE(cycle);
}

}  // namespace
