// Selection filters (see selection_filter.h): the list is read into a tree of logic
// groups and tests once, then every candidate entity's data list is run through it.
#include "ads/selection/selection_filter.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <string>
#include <string_view>
#include <vector>

#include "ads/selection/wildcard_match.h"
#include "win/case_fold.h"

// One node of the compiled tree. And, Or, Xor and Not use only the children; Test and App are
// leaves and use only the fields below them.
struct SelectionFilter::Node {
    enum class Kind { And, Or, Xor, Not, Test, App };
    Kind kind = Kind::And;
    std::vector<std::shared_ptr<const Node>> children;
    // Test and App: the group code, the relational operator(s) and the value.
    int code = 0;
    // Not empty in a compiled leaf. More than one operator occurs only for points, one for each
    // coordinate from x on.
    std::vector<std::wstring> ops;
    ResbufValueKind valueKind = ResbufValueKind::None;
    std::wstring text;
    // A point fills all three; any other number uses the first alone.
    double numbers[3] = {0, 0, 0};
    int64_t name[2] = {0, 0};
};

namespace {

using Node = SelectionFilter::Node;

// Groups an entity without them answers with, as the platform fills them in.
struct GroupDefault {
    int code;
    ResbufValueKind kind;
    double number;
    const wchar_t* text;
};
// A filter for color 256 thus matches an entity whose list has no group 62, while one for color 1
// does not.
constexpr GroupDefault kGroupDefaults[] = {
    {62, ResbufValueKind::Short, 256, nullptr},
    {6, ResbufValueKind::String, 0, L"BYLAYER"},
    {67, ResbufValueKind::Short, 0, nullptr},
};

const wchar_t* const kOperators[] = {L"*", L"=", L"!=", L"/=", L"<>", L"<", L"<=", L">", L">=", L"&", L"&="};

// Removes white space inside the text too, so "> , >" becomes ">,>" and compares equal to the
// table words. A null string becomes an empty one.
std::wstring trimmedUpper(const wchar_t* s) {
    std::wstring t = s ? s : L"";
    t.erase(std::remove_if(t.begin(), t.end(), [](wchar_t c) { return std::iswspace(c); }), t.end());
    return winUpperCase(t);
}

bool isOperator(const std::wstring& op) {
    return std::any_of(std::begin(kOperators), std::end(kOperators), [&](const wchar_t* o) { return op == o; });
}

// "op" or "op,op" or "op,op,op"; empty when the text is no relational operator.
std::vector<std::wstring> readOperators(const std::wstring& text) {
    std::vector<std::wstring> ops;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(L',', start);
        ops.push_back(text.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start));
        if (comma == std::wstring::npos) break;
        start = comma + 1;
    }
    // An empty piece is no operator, so a stray comma as in "=," makes the whole text invalid.
    // Three is the limit because a point has three coordinates.
    if (ops.size() > 3 || !std::all_of(ops.begin(), ops.end(), isOperator)) return {};
    return ops;
}

// Brings all number kinds to double for one comparison routine. 64-bit integers beyond 2^53 may
// lose their lowest digits here.
double numberOf(const resbuf* rb, ResbufValueKind kind) {
    switch (kind) {
    case ResbufValueKind::Real: return rb->resval.rreal;
    case ResbufValueKind::Short: return rb->resval.rint;
    case ResbufValueKind::Long: return rb->resval.rlong;
    case ResbufValueKind::Int64: return static_cast<double>(rb->resval.mnInt64);
    default: return 0.0;
    }
}

void readValue(const resbuf* rb, Node& node) {
    node.valueKind = acutValueKind(rb->restype);
    switch (node.valueKind) {
    case ResbufValueKind::String: node.text = rb->resval.rstring ? rb->resval.rstring : L""; break;
    case ResbufValueKind::Point: std::copy(rb->resval.rpoint, rb->resval.rpoint + 3, node.numbers); break;
    case ResbufValueKind::Name:
        node.name[0] = rb->resval.rlname[0];
        node.name[1] = rb->resval.rlname[1];
        break;
    // The eight raw bytes are kept as eight characters. testValue converts the entity's handle the
    // same way, so the two can be compared for equality but do not form readable text.
    case ResbufValueKind::Handle:
        node.text.assign(reinterpret_cast<const char*>(rb->resval.ihandle),
                         reinterpret_cast<const char*>(rb->resval.ihandle) + 8);
        break;
    default: node.numbers[0] = numberOf(rb, node.valueKind); break;
    }
}

// The tolerance grows with the values but does not shrink below 1e-10: around 1,000,000 it is
// 1e-4, and near zero it stays 1e-10.
bool nearlyEqual(double a, double b) {
    return std::fabs(a - b) <= 1e-10 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

bool isNotEqual(const std::wstring& op) { return op == L"!=" || op == L"/=" || op == L"<>"; }

// The strict comparisons exclude nearly equal values, so that "<", "=" and ">" do not overlap:
// 5.00000000001 equals 5 and is not greater.
bool compareNumbers(const std::wstring& op, double value, double wanted) {
    if (op == L"*") return true;
    if (op == L"=") return nearlyEqual(value, wanted);
    if (isNotEqual(op)) return !nearlyEqual(value, wanted);
    if (op == L"<") return value < wanted && !nearlyEqual(value, wanted);
    if (op == L"<=") return value < wanted || nearlyEqual(value, wanted);
    if (op == L">") return value > wanted && !nearlyEqual(value, wanted);
    if (op == L">=") return value > wanted || nearlyEqual(value, wanted);
    // The bit tests drop any fraction. "&" wants at least one common bit and "&=" all bits of the
    // mask: value 5 with mask 6 shares only bit 4, so it passes the first and fails the second. A
    // zero mask fails the first and passes the second.
    const auto bits = static_cast<int64_t>(value), mask = static_cast<int64_t>(wanted);
    if (op == L"&") return (bits & mask) != 0;
    if (op == L"&=") return (bits & mask) == mask;
    return false;
}

bool comparePoints(const std::vector<std::wstring>& ops, const double* value, const double* wanted) {
    if (ops.size() == 1) {
        const std::wstring& op = ops[0];
        if (op == L"*") return true;
        bool allEqual = true;
        for (int i = 0; i < 3; ++i) allEqual = allEqual && nearlyEqual(value[i], wanted[i]);
        if (op == L"=") return allEqual;
        // Points differ as soon as one coordinate does, so this cannot go through the loop below,
        // which would require all three to differ.
        if (isNotEqual(op)) return !allEqual;
        for (int i = 0; i < 3; ++i)
            if (!compareNumbers(op, value[i], wanted[i])) return false;
        return true;
    }
    // Each operator tests its own coordinate, and coordinates without one are free: ">,>" leaves z
    // untested, and so does ">,>,*".
    for (size_t i = 0; i < ops.size(); ++i)
        if (!compareNumbers(ops[i], value[i], wanted[i])) return false;
    return true;
}

// Equality treats the wanted text as a wildcard pattern, while the ordering operators compare it
// as plain text. The bit operators have no meaning for text and fail.
bool compareTexts(const std::wstring& op, std::wstring_view value, const std::wstring& pattern) {
    if (op == L"*") return true;
    if (op == L"=") return wildcardMatches(value, pattern, true);
    if (isNotEqual(op)) return !wildcardMatches(value, pattern, true);
    const int order = winCompareNoCase(value, pattern);
    if (op == L"<") return order < 0;
    if (op == L"<=") return order <= 0;
    if (op == L">") return order > 0;
    if (op == L">=") return order >= 0;
    return false;
}

// The kind of the test decides which member of the group's value is read, which relies on the
// group having the same code and hence the same kind. testGroup sees to that by calling this only
// for matching codes.
bool testValue(const Node& test, const resbuf* group) {
    const std::wstring& op = test.ops.front();
    switch (test.valueKind) {
    case ResbufValueKind::String:
        return compareTexts(op, group->resval.rstring ? std::wstring_view(group->resval.rstring) : std::wstring_view(), test.text);
    case ResbufValueKind::Point: return comparePoints(test.ops, group->resval.rpoint, test.numbers);
    // Names and handles have no order, so operators other than "*", "=" and the not-equal forms
    // fail.
    case ResbufValueKind::Name: {
        const bool same = group->resval.rlname[0] == test.name[0] && group->resval.rlname[1] == test.name[1];
        return op == L"*" || (op == L"=" ? same : isNotEqual(op) && !same);
    }
    case ResbufValueKind::Handle: {
        const std::wstring value(reinterpret_cast<const char*>(group->resval.ihandle),
                                 reinterpret_cast<const char*>(group->resval.ihandle) + 8);
        return op == L"*" || (op == L"=" ? value == test.text : isNotEqual(op) && value != test.text);
    }
    case ResbufValueKind::Real:
    case ResbufValueKind::Short:
    case ResbufValueKind::Long:
    case ResbufValueKind::Int64:
        return compareNumbers(op, numberOf(group, acutValueKind(group->restype)), test.numbers[0]);
    default: return op == L"*";
    }
}

// Only the first group with the code is tested, so later repeats do not matter. The search stops
// at the extended-data marker, whose contents testApplication handles.
bool testGroup(const Node& test, const resbuf* list) {
    for (const resbuf* rb = list; rb && rb->restype != -3; rb = rb->rbnext) {
        const int code = rb->restype == RTDXF0 ? 0 : rb->restype;
        if (code == test.code) return testValue(test, rb);
    }
    for (const GroupDefault& d : kGroupDefaults) {
        if (d.code != test.code) continue;
        // The default is dressed up as a group so that it passes through the same comparison as
        // real data. The constant text is only read, which makes the cast acceptable.
        resbuf fallback{};
        fallback.restype = static_cast<short>(d.code);
        if (d.text) fallback.resval.rstring = const_cast<ACHAR*>(d.text);
        else fallback.resval.rint = static_cast<short>(d.number);
        return testValue(test, &fallback);
    }
    // A group that is absent and has no default satisfies only "*"; even a not-equal test fails on
    // it.
    return test.ops.front() == L"*";
}

bool testApplication(const Node& test, const resbuf* list) {
    const resbuf* rb = list;
    while (rb && rb->restype != -3) rb = rb->rbnext;
    // From here rb is at the extended-data marker, or null when the entity has none; then nothing
    // is found.
    bool found = false;
    for (; rb && !found; rb = rb->rbnext)
        if (rb->restype == 1001 && rb->resval.rstring) found = wildcardMatches(rb->resval.rstring, test.text, true);
    // Not-equal means that no application of the entity matches, not that some other one is
    // present. An entity without extended data therefore passes it. Other operators act like "=".
    return isNotEqual(test.ops.front()) ? !found : found;
}

// Xor and Not index their children directly; compile has already refused groups with the wrong
// number of operands.
bool evaluate(const Node& node, const resbuf* list) {
    switch (node.kind) {
    case Node::Kind::And:
        return std::all_of(node.children.begin(), node.children.end(), [&](const auto& c) { return evaluate(*c, list); });
    case Node::Kind::Or:
        return std::any_of(node.children.begin(), node.children.end(), [&](const auto& c) { return evaluate(*c, list); });
    case Node::Kind::Xor: return evaluate(*node.children[0], list) != evaluate(*node.children[1], list);
    case Node::Kind::Not: return !evaluate(*node.children[0], list);
    case Node::Kind::Test: return testGroup(node, list);
    case Node::Kind::App: return testApplication(node, list);
    }
    return false;
}

struct Opener {
    const wchar_t* open;
    const wchar_t* close;
    Node::Kind kind;
};
// The words are compared with the output of trimmedUpper, so they must be in upper case and
// without spaces.
constexpr Opener kGroups[] = {
    {L"<AND", L"AND>", Node::Kind::And},
    {L"<OR", L"OR>", Node::Kind::Or},
    {L"<XOR", L"XOR>", Node::Kind::Xor},
    {L"<NOT", L"NOT>", Node::Kind::Not},
};

// An empty group is refused rather than given a truth value of its own.
bool operandCountFits(const Node& group) {
    const size_t n = group.children.size();
    switch (group.kind) {
    case Node::Kind::Not: return n == 1;
    case Node::Kind::Xor: return n == 2;
    default: return n >= 1;
    }
}

}  // namespace

// Groups are nested with a stack. The list "<OR", LINE, CIRCLE, "OR>" becomes a root And with one
// child, an Or holding two type tests. Any malformed list yields nullopt, whereas a null list
// compiles to a filter that accepts everything.
std::optional<SelectionFilter> SelectionFilter::compile(const resbuf* filter) {
    auto root = std::make_shared<Node>();
    // The last element is the group being filled. The root at the bottom combines the top-level
    // tests with And and is not popped.
    std::vector<std::shared_ptr<Node>> open{root};
    // Operators wait here for the group that follows and apply to that one only.
    std::vector<std::wstring> pendingOps;
    for (const resbuf* rb = filter; rb; rb = rb->rbnext) {
        if (rb->restype == -4) {
            // A relational operator must be followed by a value, so another -4 item in between is
            // an error.
            if (!pendingOps.empty()) return std::nullopt;
            const std::wstring word = trimmedUpper(rb->resval.rstring);
            const Opener* opens = nullptr;
            const Opener* closes = nullptr;
            for (const Opener& g : kGroups) {
                if (word == g.open) opens = &g;
                if (word == g.close) closes = &g;
            }
            if (opens) {
                auto group = std::make_shared<Node>();
                group->kind = opens->kind;
                open.push_back(group);
            } else if (closes) {
                // Refuses a closing word with nothing open, one that does not pair with the
                // innermost group, and a group with the wrong number of operands.
                if (open.size() < 2 || open.back()->kind != closes->kind || !operandCountFits(*open.back()))
                    return std::nullopt;
                std::shared_ptr<Node> done = open.back();
                open.pop_back();
                // A group joins its parent only once closed, when its operand count is known to
                // fit.
                open.back()->children.push_back(done);
            } else {
                pendingOps = readOperators(word);
                if (pendingOps.empty()) return std::nullopt;
            }
            continue;
        }
        // The extended-data marker, and list brackets a LISP list may leave around it.
        if (rb->restype == -3 || rb->restype == RTLB || rb->restype == RTLE || rb->restype == RTDOTE) continue;
        if (rb->restype >= 1000 && rb->restype != 1001 && rb->restype <= 1071) {
            // Only the application names of extended data take part in a filter.
            pendingOps.clear();
            continue;
        }
        auto test = std::make_shared<Node>();
        test->kind = rb->restype == 1001 ? Node::Kind::App : Node::Kind::Test;
        // Group 0 comes as RTDXF0 in lists built with acutBuildList (0 ends the list).
        test->code = rb->restype == RTDXF0 ? 0 : rb->restype;
        // A group without an operator before it is tested for equality.
        test->ops = pendingOps.empty() ? std::vector<std::wstring>{L"="} : pendingOps;
        readValue(rb, *test);
        // Several operators need several coordinates, so ">,>" before a plain number is an error.
        if (test->ops.size() > 1 && test->valueKind != ResbufValueKind::Point) return std::nullopt;
        pendingOps.clear();
        open.back()->children.push_back(test);
    }
    // Catches a group left open and an operator at the end with no value after it.
    if (open.size() != 1 || !pendingOps.empty()) return std::nullopt;
    SelectionFilter compiled;
    // With no tests the root stays unset, which matches and the rest take to mean that everything
    // passes.
    if (!root->children.empty()) compiled.m_root = root;
    // Only direct children of the root count, because each of those must pass. A type test inside
    // an Or could fail while the entity still matches, so it cannot rule out a type by itself.
    compiled.m_testsTypeFirst = std::any_of(root->children.begin(), root->children.end(), [](const auto& child) {
        return child->kind == Node::Kind::Test && child->code == 0;
    });
    // A second pass over the raw list notes which kinds of data the tests need, including those
    // inside groups. Each ordinary code is listed once, however often it is tested.
    for (const resbuf* rb = filter; rb; rb = rb->rbnext) {
        if (rb->restype == 1001) compiled.m_testsApplications = true;
        else if (rb->restype >= 1000 && rb->restype <= 1071) compiled.m_testsExtendedDataCodes = true;
        if (rb->restype == -4 || rb->restype == -3 || rb->restype == RTLB || rb->restype == RTLE ||
            rb->restype == RTDOTE || (rb->restype >= 1000 && rb->restype <= 1071))
            continue;
        const int code = rb->restype == RTDXF0 ? 0 : rb->restype;
        if (std::find(compiled.m_codes.begin(), compiled.m_codes.end(), code) == compiled.m_codes.end())
            compiled.m_codes.push_back(code);
    }
    return compiled;
}

// A quick check on the type name alone. False is final, but true only means that matches must
// still decide: for LINE on a given layer, CIRCLE is refused here and LINE passes whatever its
// layer.
bool SelectionFilter::typeMayPass(std::wstring_view dxfName) const {
    // The flag is set only when the root has a child, so past this line m_root is not null.
    if (!m_testsTypeFirst) return true;
    // The tests outside operator groups must all pass; those of group 0 look at the type
    // alone, the first group 0 of every list.
    const std::wstring name(dxfName);
    // Borrows the buffer of name, which must outlive it. The local string is needed because a
    // string_view need not end in a null character.
    resbuf type{};
    type.restype = 0;
    type.resval.rstring = const_cast<ACHAR*>(name.c_str());
    return std::all_of(m_root->children.begin(), m_root->children.end(), [&](const auto& child) {
        return child->kind != Node::Kind::Test || child->code != 0 || testValue(*child, &type);
    });
}

// An unset root means an empty filter, which accepts every entity.
bool SelectionFilter::matches(const resbuf* entityList) const {
    return !m_root || evaluate(*m_root, entityList);
}
