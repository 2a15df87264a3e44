// Ordering rows for drivers without ORDER BY (see odbc_order.h).
#include "mfc/odbc_order.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <tuple>

namespace {

// The cast keeps UTF-8 bytes above 127 from reaching tolower as negative values, for which it is
// undefined.
std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The rank of a value's kind, then the comparison within a kind.
int kindRank(const OdbcValue& v) {
    // Integer and Real share a rank so that less() can compare them by value; timestamps come
    // before texts.
    switch (v.kind) {
        case OdbcValue::Null: return 0;
        case OdbcValue::Integer:
        case OdbcValue::Real: return 1;
        case OdbcValue::Timestamp: return 2;
        default: return 3;
    }
}

bool less(const OdbcValue& a, const OdbcValue& b) {
    int ra = kindRank(a), rb = kindRank(b);
    if (ra != rb) return ra < rb;
    switch (ra) {
        case 1: {
            double x = a.kind == OdbcValue::Integer ? static_cast<double>(a.integer) : a.real;
            double y = b.kind == OdbcValue::Integer ? static_cast<double>(b.integer) : b.real;
            return x < y;
        }
        case 2: {
            const OdbcTimestamp &s = a.stamp, &t = b.stamp;
            return std::tie(s.year, s.month, s.day, s.hour, s.minute, s.second, s.fraction) <
                   std::tie(t.year, t.month, t.day, t.hour, t.minute, t.second, t.fraction);
        }
        case 3: return a.text < b.text;
        // Two nulls: neither is less, so the stable sort leaves them in the order the driver gave.
        default: return false;
    }
}

}  // namespace

// "SELECT * FROM t ORDER BY [Last Name] DESC;" gives "SELECT * FROM t", "Last Name" and true. Two
// columns, a qualified name such as t.a or a further clause fail the match and leave the outputs
// untouched.
bool splitTrailingOrderBy(const std::string& sql, std::string& withoutOrder, std::string& column, bool& descending) {
    static const std::regex trailing(R"(^([\s\S]*\S)\s+order\s+by\s+(\[[^\]]+\]|[A-Za-z_][A-Za-z0-9_]*)(?:\s+(asc|desc))?\s*;?\s*$)",
                                     std::regex::icase);
    std::smatch match;
    if (!std::regex_match(sql, match, trailing)) return false;
    withoutOrder = match[1].str();
    column = match[2].str();
    if (column.size() >= 2 && column.front() == '[') column = column.substr(1, column.size() - 2);
    // Without a direction the third group is empty, which reads as ascending.
    descending = lower(match[3].str()) == "desc";
    return true;
}

bool sortRowsByColumn(OdbcRows& rows, const std::string& column, bool descending) {
    // The column count stands for "not found". The loop stops at the first match, so the leftmost
    // of several equal names is used.
    size_t index = rows.columns.size();
    for (size_t i = 0; i < rows.columns.size() && index == rows.columns.size(); ++i)
        if (lower(rows.columns[i].name) == lower(column)) index = i;
    if (index == rows.columns.size()) return false;
    // Descending swaps the arguments instead of negating less(): a negation would put equal rows
    // before each other, which stable_sort does not allow. Nulls therefore come last when
    // descending.
    std::stable_sort(rows.rows.begin(), rows.rows.end(), [&](const auto& a, const auto& b) {
        return descending ? less(b[index], a[index]) : less(a[index], b[index]);
    });
    return true;
}

bool odbcQueryOrdered(void* connection, const std::string& sql, const std::vector<OdbcValue>& parameters,
                      OdbcRows& result, std::string& error) {
    if (odbcQuery(connection, sql, parameters, result, error)) return true;
    std::string withoutOrder, column, ignored;
    bool descending = false;
    if (!splitTrailingOrderBy(sql, withoutOrder, column, descending)) return false;
    OdbcRows unordered;
    // The retry reports into ignored, so a failed fallback leaves the caller the first diagnostic,
    // and its rows reach result only once sorted.
    if (!odbcQuery(connection, withoutOrder, parameters, unordered, ignored) ||
        !sortRowsByColumn(unordered, column, descending))
        return false;
    result = std::move(unordered);
    error.clear();
    return true;
}
