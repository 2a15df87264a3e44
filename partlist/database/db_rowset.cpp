// The in-memory rowset of DbRecordset's mode 0 (see db_rowset.h).
#include "partlist/database/db_rowset.h"

#include <regex>

// Translates ODBC column types into the rowset's own, fills the row buffer from the current row,
// and takes SELECT statements apart. withRowIdOf and singleTableOf share one pattern, so a
// statement that yields a table name also yields a rowid query, and one that does not match gives
// an empty string from both.
DbColumnType columnTypeOfSql(int sqlType) {
    switch (sqlType) {
        case odbc_type::TinyInt: return DbColumnType::UInt8;
        case odbc_type::SmallInt: return DbColumnType::Int16;
        case odbc_type::Integer: return DbColumnType::Int32;
        case odbc_type::BigInt: return DbColumnType::Int64;
        case odbc_type::Bit: return DbColumnType::Boolean;
        case odbc_type::Real: return DbColumnType::Single;
        case odbc_type::Float:
        case odbc_type::Double: return DbColumnType::Double;
        case odbc_type::Decimal: return DbColumnType::Decimal;
        case odbc_type::Numeric: return DbColumnType::Numeric;
        case odbc_type::Char:
        case odbc_type::VarChar:
        case odbc_type::LongVarChar: return DbColumnType::Text;
        case odbc_type::WChar:
        case odbc_type::WVarChar:
        case odbc_type::WLongVarChar: return DbColumnType::WideText;
        // Plain dates become Timestamp as well, so a caller never gets DbColumnType::Date from
        // here.
        case odbc_type::Date:
        case odbc_type::TypeDate:
        case odbc_type::Timestamp:
        case odbc_type::TypeTimestamp: return DbColumnType::Timestamp;
        default: return DbColumnType::Other;
    }
}

void DbRowset::loadBuffer() {
    // Reset before the position check, so that before the first row or after the last the buffer
    // holds default values and not those of the row left behind.
    buffer.assign(columns.size(), OdbcValue());
    if (current < 0 || current >= static_cast<long>(rows.size())) return;
    // Rows do not store the bookmark, so slot i takes value i - 1: with four columns, slots 1 to 3
    // come from values 0 to 2. Each row must hold at least columns.size() - 1 values.
    for (size_t i = 1; i < columns.size(); ++i) buffer[i] = rows[current][i - 1];
}

namespace {

// "SELECT <list> FROM <table> [WHERE|ORDER BY|GROUP BY|HAVING ...]": the opening
// "SELECT " and the table.
bool matchSingleTableQuery(const std::wstring& sql, std::wsmatch& match) {
    // Static, so the pattern is compiled once. After the table only the end, a semicolon or a
    // listed clause may follow: "SELECT a FROM t, u" fails at the comma.
    static const std::wregex query(
        LR"(^(\s*select\s+)[\s\S]+?\s+from\s+(\[[^\]]+\]|[^\s,;()\[\]]+)\s*(?:$|;\s*$|\s(?:where|order\s+by|group\s+by|having)\s[\s\S]*$))",
        std::regex::icase);
    return std::regex_match(sql, match, query);
}

}  // namespace

std::wstring withRowIdOf(const std::wstring& sql) {
    std::wsmatch match;
    if (!matchSingleTableQuery(sql, match)) return L"";
    // "SELECT a FROM t" becomes "SELECT rowid, a FROM t"; leading blanks and the keyword's case
    // are kept.
    return match[1].str() + L"rowid, " + sql.substr(match[1].length());
}

std::wstring singleTableOf(const std::wstring& sql) {
    std::wsmatch match;
    if (!matchSingleTableQuery(sql, match)) return L"";
    std::wstring table = match[2].str();
    // Strips the brackets of a quoted name: "[my parts]" gives "my parts".
    if (table.size() >= 2 && table.front() == L'[') table = table.substr(1, table.size() - 2);
    return table;
}
