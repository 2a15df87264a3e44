// Reading and writing fixture texts (see fixture_text.h).
#include "fixture_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "ads/resbuf.h"
#include "win/code_pages.h"

namespace {

// Turns fixture text into a FixtureDrawing and back. parseFixtureText takes the text line by line,
// puts a LineReader on each line and hands that cursor to readValue or readGraphic, which consume
// what is left of it. The section opened by the last entity, dictionary or xrecord line decides
// how the other lines are read. fixtureText goes the other way through valueText and graphicText.
// Both directions share kValueWords and kGraphicWords, so a new word there needs matching code in
// the reader and the writer. The reading helpers return false with a reason in why, and
// parseFixtureText puts the line number before it.
struct ValueWord {
    const char* word;
    TapeValueType type;
};
// Only entity lines are read through these words. Xrecord items carry a group code instead, and
// itemType finds their type from it.
constexpr ValueWord kValueWords[] = {
    {"I16", TapeValueType::Int16},  {"I32", TapeValueType::Int32},   {"D", TapeValueType::Double},
    {"S", TapeValueType::String},   {"P", TapeValueType::Point3d},  {"V", TapeValueType::Vector3d},
};

// The value type an xrecord item of this group code carries; false for kinds fixtures
// do not use.
bool itemType(int code, TapeValueType& type) {
    // type is set only when the result is true. Code 70 gives Int16 and 40 gives Double, while 330
    // falls to the default and is refused.
    switch (acutValueKind(code)) {
    case ResbufValueKind::Real: type = TapeValueType::Double; return true;
    case ResbufValueKind::Short: type = TapeValueType::Int16; return true;
    case ResbufValueKind::Long: type = TapeValueType::Int32; return true;
    case ResbufValueKind::String: type = TapeValueType::String; return true;
    case ResbufValueKind::Point: type = TapeValueType::Point3d; return true;
    default: return false;
    }
}

// A cursor over one line's characters.
struct LineReader {
    // The unread part of the line. It is a view into the caller's string, as are the words cut
    // from it, so they hold only while that string stays alive and unchanged.
    std::string_view rest;

    void skipBlanks() {
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    }
    // True when only blanks or a comment are left.
    bool atEnd() {
        skipBlanks();
        return rest.empty() || rest.front() == '#';
    }
    // Gives an empty view at the end of the line or at a comment, which callers treat as a missing
    // value. A "#" ends the word even with no blank before it: "20031#x" gives "20031".
    std::string_view word() {
        skipBlanks();
        size_t n = 0;
        while (n < rest.size() && rest[n] != ' ' && rest[n] != '\t' && rest[n] != '#') ++n;
        std::string_view w = rest.substr(0, n);
        rest.remove_prefix(n);
        return w;
    }
    // The rest of the line up to a comment, blanks at its end dropped.
    std::string_view tail() {
        skipBlanks();
        size_t end = rest.find('#');
        std::string_view t = rest.substr(0, end);
        while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r')) t.remove_suffix(1);
        // rest is left at the "#", so atEnd is true afterwards. Blanks inside a name survive:
        // "layer A B # note" gives "A B".
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
        return t;
    }
    bool integer(int64_t& value) {
        std::string_view w = word();
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
        // The whole word must be used up. "1.5" stops at the point and is refused rather than read
        // as 1; an empty word or one too large for 64 bits fails as well.
        return ec == std::errc() && end == w.data() + w.size() && !w.empty();
    }
    bool real(double& value) {
        // strtod needs a terminated string, which a view into the line is not, hence the copy.
        std::string w(word());
        if (w.empty()) return false;
        char* end = nullptr;
        value = std::strtod(w.c_str(), &end);
        return end == w.c_str() + w.size();
    }
    // Reads from the opening quote to the next unescaped one and leaves rest just after it. It
    // never looks for "#", which is why a text may contain one. A line that ends before the
    // closing quote gives false.
    bool quoted(std::string& text) {
        skipBlanks();
        if (rest.empty() || rest.front() != '"') return false;
        rest.remove_prefix(1);
        text.clear();
        while (!rest.empty()) {
            char c = rest.front();
            rest.remove_prefix(1);
            if (c == '"') return true;
            if (c == '\\') {
                if (rest.empty()) return false;
                char e = rest.front();
                rest.remove_prefix(1);
                // Only t and n have a meaning of their own after a backslash; any other character
                // stands for itself, which covers \" and \\.
                c = e == 't' ? '\t' : e == 'n' ? '\n' : e;
            }
            text.push_back(c);
        }
        return false;
    }
};

// Reads exactly one value of the given type and insists that nothing but a comment follows. value
// is reset first, so the members this type does not use keep their defaults. After a false result
// value may be partly filled and should not be used.
bool readValue(LineReader& line, TapeValueType type, TapeValue& value, std::string& why) {
    value = TapeValue();
    value.type = type;
    switch (type) {
    case TapeValueType::Int16:
    case TapeValueType::Int32: {
        // The number is read as 64 bits and then checked against the smaller type, so I16 40000 is
        // refused for being above 32767 instead of wrapping to a negative number.
        const int64_t low = type == TapeValueType::Int16 ? INT16_MIN : INT32_MIN;
        const int64_t high = type == TapeValueType::Int16 ? INT16_MAX : INT32_MAX;
        if (!line.integer(value.integer) || value.integer < low || value.integer > high) {
            why = "not an integer of that size";
            return false;
        }
        break;
    }
    case TapeValueType::Double:
        if (!line.real(value.reals[0])) {
            why = "not a number";
            return false;
        }
        break;
    case TapeValueType::Point3d:
    case TapeValueType::Vector3d:
        for (double& r : value.reals)
            if (!line.real(r)) {
                why = "not three numbers";
                return false;
            }
        break;
    case TapeValueType::String: {
        std::string text;
        if (!line.quoted(text)) {
            why = "not a quoted text";
            return false;
        }
        value.text = winUtf8ToWide(text);
        break;
    }
    default:
        why = "a value type fixtures do not use";
        return false;
    }
    if (!line.atEnd()) {
        why = "more than one value";
        return false;
    }
    return true;
}

std::string number(double value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

std::string quoted(const std::wstring& text) {
    std::string out = "\"";
    // Going byte by byte is sound in UTF-8, because the bytes of a character beyond ASCII are all
    // 0x80 or above and cannot be mistaken for a quote, backslash, tab or line feed. A line feed
    // has to be escaped, since the parser splits the text into lines before it looks at quotes.
    for (char c : winWideToUtf8(text)) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out + "\"";
}

// Writes the value without its type word, because an entity line puts a word before it and an
// xrecord item a group code. The types not listed here, Int16 and Int32 among them, are written
// from integer.
std::string valueText(const TapeValue& value) {
    switch (value.type) {
    case TapeValueType::Double: return number(value.reals[0]);
    case TapeValueType::String: return quoted(value.text);
    case TapeValueType::Point3d:
    case TapeValueType::Vector3d:
    case TapeValueType::Scale3d:
        return number(value.reals[0]) + " " + number(value.reals[1]) + " " + number(value.reals[2]);
    case TapeValueType::Point2d:
    case TapeValueType::Vector2d: return number(value.reals[0]) + " " + number(value.reals[1]);
    default: return std::to_string(value.integer);
    }
}

struct GraphicWord {
    const char* word;
    FixtureGraphic::Kind kind;
};
constexpr GraphicWord kGraphicWords[] = {
    {"polyline", FixtureGraphic::Kind::Polyline},
    {"circle", FixtureGraphic::Kind::Circle},
    {"text", FixtureGraphic::Kind::Text},
};

// "KIND COLOUR numbers... ["text"]" after the word graphic.
bool readGraphic(LineReader& line, FixtureGraphic& graphic, std::string& why) {
    const std::string_view kindWord = line.word();
    const GraphicWord* found = nullptr;
    for (const GraphicWord& g : kGraphicWords)
        if (kindWord == g.word) found = &g;
    if (!found) {
        why = "a graphic is a polyline, circle or text";
        return false;
    }
    graphic = FixtureGraphic();
    graphic.kind = found->kind;
    int64_t colour = 0;
    if (!line.integer(colour) || colour < 0 || colour > 256) {
        why = "a graphic's colour is an index from 0 to 256";
        return false;
    }
    graphic.colour = static_cast<int>(colour);
    // 0 means no fixed count, for a polyline; a circle and a text both take x, y and one size.
    const size_t wanted = graphic.kind == FixtureGraphic::Kind::Polyline ? 0 : 3;
    for (;;) {
        line.skipBlanks();
        // Numbers run up to the end of the line or an opening quote. A quote after a circle or
        // polyline also stops the loop, and the atEnd check below then refuses the line.
        if (line.atEnd() || line.rest.front() == '"') break;
        double value = 0;
        if (!line.real(value)) {
            why = "a graphic's numbers are not numbers";
            return false;
        }
        graphic.numbers.push_back(value);
    }
    // The text is read before the numbers are counted, so a text graphic with no quoted text gets
    // that message even if its numbers are wrong too.
    if (graphic.kind == FixtureGraphic::Kind::Text) {
        std::string text;
        if (!line.quoted(text)) {
            why = "a text graphic ends with a quoted text";
            return false;
        }
        graphic.text = winUtf8ToWide(text);
    }
    const size_t count = graphic.numbers.size();
    // A polyline needs whole x y pairs and two of them at least: 4 or 6 numbers pass, 2 or 5 do
    // not.
    const bool counted = wanted == 0 ? count >= 4 && count % 2 == 0 : count == wanted;
    if (!counted || !line.atEnd()) {
        why = wanted == 0 ? "a polyline takes two points or more, x y each" : "a circle or text takes x y and one size";
        return false;
    }
    return true;
}

std::string graphicText(const FixtureGraphic& graphic) {
    std::string out = "graphic ";
    for (const GraphicWord& g : kGraphicWords)
        if (g.kind == graphic.kind) out += g.word;
    out += " " + std::to_string(graphic.colour);
    for (double n : graphic.numbers) out += " " + number(n);
    if (graphic.kind == FixtureGraphic::Kind::Text) out += " " + quoted(graphic.text);
    return out + "\n";
}

}  // namespace

// Replaces whatever drawing held. On failure drawing keeps the objects read before the refused
// line, so callers should use it only after true. problem is written only on failure.
bool parseFixtureText(const std::string& text, FixtureDrawing& drawing, std::string& problem) {
    drawing = FixtureDrawing();
    std::istringstream lines(text);
    std::string raw;
    int lineNumber = 0;
    // The open section. It agrees with the vectors' last elements: Entity means entities is not
    // empty, and Xrecord means the last dictionary has an xrecord, which is what makes the back()
    // calls below valid.
    enum class In { Nothing, Entity, Dictionary, Xrecord } in = In::Nothing;
    auto fail = [&](const std::string& why) {
        problem = "line " + std::to_string(lineNumber) + ": " + why;
        return false;
    };
    while (std::getline(lines, raw)) {
        // Blank and comment lines count too, so the number in problem matches what an editor
        // shows.
        ++lineNumber;
        LineReader line{raw};
        if (line.atEnd()) continue;
        std::string_view word = line.word();
        // These three words are tested before the section is looked at, so they close an open
        // section without any end marker.
        if (word == "entity" || word == "dictionary" || word == "xrecord") {
            std::wstring name = winUtf8ToWide(line.tail());
            if (name.empty()) return fail("a name is missing");
            if (word == "entity") {
                drawing.entities.push_back({name});
                in = In::Entity;
            } else if (word == "dictionary") {
                drawing.dictionaries.push_back({name, {}});
                in = In::Dictionary;
            } else {
                // An entity line closes the dictionary before it, so an xrecord after that entity
                // is refused even though dictionaries has an element.
                if (in != In::Dictionary && in != In::Xrecord) return fail("an xrecord outside a dictionary");
                drawing.dictionaries.back().xrecords.push_back({name, {}});
                in = In::Xrecord;
            }
            continue;
        }
        if (in == In::Entity) {
            FixtureEntity& entity = drawing.entities.back();
            if (word == "layer" || word == "dxf") {
                std::wstring name = winUtf8ToWide(line.tail());
                if (name.empty()) return fail("a name is missing");
                (word == "layer" ? entity.layer : entity.dxfName) = name;
                continue;
            }
            // Graphics and values go to separate vectors, so lines of the two kinds may be mixed;
            // only the order within each kind is kept.
            if (word == "graphic") {
                FixtureGraphic graphic;
                std::string why;
                if (!readGraphic(line, graphic, why)) return fail(why);
                entity.graphics.push_back(std::move(graphic));
                continue;
            }
            if (word == "colour") {
                int64_t colour = 0;
                if (!line.integer(colour) || colour < 0 || colour > 256 || !line.atEnd())
                    return fail("a colour is an index from 0 to 256");
                entity.colour = static_cast<int>(colour);
                continue;
            }
            const ValueWord* found = nullptr;
            for (const ValueWord& v : kValueWords)
                if (word == v.word) found = &v;
            if (!found) return fail("\"" + std::string(word) + "\" is not a value type");
            TapeValue value;
            std::string why;
            if (!readValue(line, found->type, value, why)) return fail(why);
            entity.values.push_back(std::move(value));
            continue;
        }
        if (in == In::Xrecord) {
            int64_t code = 0;
            // The code was already taken off the line as word, so it gets a cursor of its own,
            // while line stands at the value.
            LineReader codeLine{word};
            TapeValueType type;
            // The range check comes first so that the narrowing to int cannot change the code.
            // type is set once itemType has returned true, and readValue below relies on that.
            if (!codeLine.integer(code) || code < INT16_MIN || code > INT16_MAX || !itemType(int(code), type))
                return fail("\"" + std::string(word) + "\" is not a group code of a text, number or point");
            FixtureItem item;
            item.code = static_cast<int>(code);
            std::string why;
            if (!readValue(line, type, item.value, why)) return fail(why);
            drawing.dictionaries.back().xrecords.back().items.push_back(std::move(item));
            continue;
        }
        return fail("\"" + std::string(word) + "\" outside an entity or xrecord");
    }
    return true;
}

// Layer and colour are written even when they are the defaults, and graphics follow all values.
// The output can therefore differ from a hand-typed text, yet parsing and writing it again gives
// the same text.
std::string fixtureText(const FixtureDrawing& drawing) {
    std::string out;
    for (const FixtureEntity& entity : drawing.entities) {
        out += "entity " + winWideToUtf8(entity.className) + "\n";
        if (!entity.dxfName.empty()) out += "dxf " + winWideToUtf8(entity.dxfName) + "\n";
        out += "layer " + winWideToUtf8(entity.layer) + "\n";
        out += "colour " + std::to_string(entity.colour) + "\n";
        for (const TapeValue& value : entity.values) {
            // Values of other types (a host entity's) are named by their type.
            const char* word = tapeValueTypeName(value.type);
            for (const ValueWord& v : kValueWords)
                if (v.type == value.type) word = v.word;
            out += std::string(word) + " " + valueText(value) + "\n";
        }
        for (const FixtureGraphic& graphic : entity.graphics) out += graphicText(graphic);
        out += "\n";
    }
    for (const FixtureDictionary& dictionary : drawing.dictionaries) {
        out += "dictionary " + winWideToUtf8(dictionary.name) + "\n";
        for (const FixtureXrecord& xrecord : dictionary.xrecords) {
            out += "xrecord " + winWideToUtf8(xrecord.name) + "\n";
            for (const FixtureItem& item : xrecord.items)
                out += std::to_string(item.code) + " " + valueText(item.value) + "\n";
        }
        out += "\n";
    }
    return out;
}
