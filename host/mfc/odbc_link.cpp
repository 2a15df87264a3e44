// The ODBC calls of the database classes (see odbc_link.h). The narrow API is used: both
// drivers of this machine (SQLite3, MDBTools) take and give UTF-8 through it.
#include "mfc/odbc_link.h"

#include <sql.h>
#include <sqlext.h>

#include <cstring>

// Runs parameterised SQL through ODBC and returns rows as OdbcValue. OdbcLink owns the environment
// and connection handles; the free functions take the connection as an untyped pointer that must
// be an SQLHDBC. Both go through runStatement, which allocates, prepares, binds and executes;
// odbcExecute then counts rows and drains further results, while odbcQuery describes the columns
// and reads each row. The caller's Statement and ParameterBuffers keep the handle and bound memory
// alive meanwhile. Failures return false with a text in error. The assertion ties the header's
// type numbers to the ODBC ones, since column types are passed on as raw numbers.
static_assert(odbc_type::Bit == SQL_BIT && odbc_type::TinyInt == SQL_TINYINT && odbc_type::BigInt == SQL_BIGINT &&
              odbc_type::SmallInt == SQL_SMALLINT && odbc_type::Integer == SQL_INTEGER && odbc_type::Real == SQL_REAL &&
              odbc_type::Float == SQL_FLOAT && odbc_type::Double == SQL_DOUBLE && odbc_type::Date == SQL_DATE &&
              odbc_type::Timestamp == SQL_TIMESTAMP && odbc_type::TypeDate == SQL_TYPE_DATE &&
              odbc_type::TypeTimestamp == SQL_TYPE_TIMESTAMP && odbc_type::Char == SQL_CHAR &&
              odbc_type::VarChar == SQL_VARCHAR && odbc_type::WChar == SQL_WCHAR && odbc_type::WVarChar == SQL_WVARCHAR &&
              odbc_type::LongVarChar == SQL_LONGVARCHAR && odbc_type::WLongVarChar == SQL_WLONGVARCHAR &&
              odbc_type::Numeric == SQL_NUMERIC && odbc_type::Decimal == SQL_DECIMAL);

OdbcValue OdbcValue::ofInteger(int64_t v) {
    OdbcValue value;
    // kind tells bindParameters which member to read, so it is set together with the value.
    value.kind = Integer;
    value.integer = v;
    return value;
}

OdbcValue OdbcValue::ofReal(double v) {
    OdbcValue value;
    value.kind = Real;
    value.real = v;
    return value;
}

OdbcValue OdbcValue::ofText(std::string v) {
    OdbcValue value;
    value.kind = Text;
    value.text = std::move(v);
    return value;
}

namespace {

// The first diagnostic of a handle: "SQLSTATE: message".
std::string diagnostic(SQLSMALLINT type, SQLHANDLE handle, const char* fallback) {
    // Only the first record is read. A message too long for the buffer is cut but still counts as
    // success; a null handle or a missing record gives the fallback text.
    SQLCHAR state[8] = {0}, message[1024] = {0};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    if (handle != nullptr && SQL_SUCCEEDED(SQLGetDiagRec(type, handle, 1, state, &native, message,
                                                        sizeof message, &length)))
        return std::string(reinterpret_cast<char*>(state)) + ": " + reinterpret_cast<char*>(message);
    return fallback;
}

// A statement handle freed on every way out.
struct Statement {
    // Starting from null lets the destructor run harmlessly when no handle was ever allocated.
    SQLHSTMT handle = SQL_NULL_HSTMT;
    ~Statement() {
        if (handle != SQL_NULL_HSTMT) SQLFreeHandle(SQL_HANDLE_STMT, handle);
    }
};

// Buffers of bound parameters, alive until the statement has run.
struct ParameterBuffers {
    // SQLBindParameter stores addresses, not values, and the driver reads through them at
    // SQLExecute.
    std::vector<SQLLEN> indicators;
    std::vector<SQL_TIMESTAMP_STRUCT> stamps;
};

bool bindParameters(SQLHSTMT stmt, const std::vector<OdbcValue>& parameters, ParameterBuffers& buffers,
                    std::string& error) {
    // Both vectors get their full size before the first bind. Growing them inside the loop could
    // move elements whose addresses the driver already holds.
    buffers.indicators.assign(parameters.size(), 0);
    buffers.stamps.assign(parameters.size(), SQL_TIMESTAMP_STRUCT{});
    for (size_t i = 0; i < parameters.size(); ++i) {
        const OdbcValue& p = parameters[i];
        // ODBC numbers parameters from 1.
        SQLUSMALLINT number = static_cast<SQLUSMALLINT>(i + 1);
        SQLLEN& indicator = buffers.indicators[i];
        // Starting as an error means that a kind no case handles is reported as a failure.
        SQLRETURN rc = SQL_ERROR;
        switch (p.kind) {
            case OdbcValue::Null:
                // The indicator alone marks the NULL, so no data pointer is needed. The size is 1
                // because a VARCHAR size of zero can be refused.
                indicator = SQL_NULL_DATA;
                rc = SQLBindParameter(stmt, number, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 1, 0, nullptr, 0,
                                      &indicator);
                break;
            case OdbcValue::Integer:
                // The address inside the caller's vector is bound directly, so parameters must not
                // change until the statement has run. The const_cast is only for the signature: an
                // input parameter is read, not written.
                rc = SQLBindParameter(stmt, number, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0,
                                      const_cast<int64_t*>(&p.integer), 0, &indicator);
                break;
            case OdbcValue::Real:
                rc = SQLBindParameter(stmt, number, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0,
                                      const_cast<double*>(&p.real), 0, &indicator);
                break;
            case OdbcValue::Text:
                // The length is in bytes and passed explicitly, so no terminator is relied on: "é"
                // in UTF-8 counts as 2. Empty text keeps a declared size of 1 but an indicator of
                // 0, which makes it an empty string and not NULL.
                indicator = static_cast<SQLLEN>(p.text.size());
                rc = SQLBindParameter(stmt, number, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                      p.text.empty() ? 1 : p.text.size(), 0,
                                      const_cast<char*>(p.text.c_str()), indicator, &indicator);
                break;
            case OdbcValue::Timestamp: {
                // The converted stamp lives in buffers because a local struct would be gone by the
                // time SQLExecute reads it.
                SQL_TIMESTAMP_STRUCT& s = buffers.stamps[i];
                s.year = static_cast<SQLSMALLINT>(p.stamp.year);
                s.month = static_cast<SQLUSMALLINT>(p.stamp.month);
                s.day = static_cast<SQLUSMALLINT>(p.stamp.day);
                s.hour = static_cast<SQLUSMALLINT>(p.stamp.hour);
                s.minute = static_cast<SQLUSMALLINT>(p.stamp.minute);
                s.second = static_cast<SQLUSMALLINT>(p.stamp.second);
                s.fraction = p.stamp.fraction;
                rc = SQLBindParameter(stmt, number, SQL_PARAM_INPUT, SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 19,
                                      0, &s, sizeof s, &indicator);
                break;
            }
        }
        if (!SQL_SUCCEEDED(rc)) {
            error = diagnostic(SQL_HANDLE_STMT, stmt, "a parameter cannot be bound");
            return false;
        }
    }
    return true;
}

// stmt and buffers belong to the caller, so early returns need no cleanup here: the handle is
// freed when the caller's Statement goes out of scope.
bool runStatement(void* connection, const std::string& sql, const std::vector<OdbcValue>& parameters,
                  Statement& stmt, ParameterBuffers& buffers, std::string& error) {
    if (connection == nullptr) {
        // There is no handle to ask for a diagnostic, so the text is written out in the same
        // "SQLSTATE: message" form.
        error = "08003: the connection is not open";
        return false;
    }
    auto* dbc = static_cast<SQLHDBC>(connection);
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt.handle))) {
        // The handle is reset so that the destructor frees nothing after a failed allocation. The
        // reason is recorded on the parent connection, hence the diagnostic from dbc.
        stmt.handle = SQL_NULL_HSTMT;
        error = diagnostic(SQL_HANDLE_DBC, dbc, "no statement can be made");
        return false;
    }
    // SQLPrepare takes a non-const pointer, so it gets a copy.
    std::string text = sql;
    SQLRETURN rc = SQLPrepare(stmt.handle, reinterpret_cast<SQLCHAR*>(text.data()), static_cast<SQLINTEGER>(text.size()));
    if (!SQL_SUCCEEDED(rc)) {
        error = diagnostic(SQL_HANDLE_STMT, stmt.handle, "the statement cannot be prepared");
        return false;
    }
    if (!bindParameters(stmt.handle, parameters, buffers, error)) return false;
    rc = SQLExecute(stmt.handle);
    // SQL_SUCCEEDED does not cover SQL_NO_DATA, so this test must come before the failure check.
    if (rc == SQL_NO_DATA) return true;  // a searched update or delete that touched nothing
    if (!SQL_SUCCEEDED(rc)) {
        error = diagnostic(SQL_HANDLE_STMT, stmt.handle, "the statement failed");
        return false;
    }
    return true;
}

// The C type a column is fetched in, from its SQL type.
enum class Fetch { Integer, Real, Text, Timestamp };

// Drivers may report dates with the older or the newer type codes, so both are listed. NUMERIC and
// DECIMAL fall to the default and arrive as text, which keeps their digits exact instead of
// rounding them to a double.
Fetch fetchKindOf(SQLSMALLINT sqlType) {
    switch (sqlType) {
        case SQL_BIT:
        case SQL_TINYINT:
        case SQL_SMALLINT:
        case SQL_INTEGER:
        case SQL_BIGINT:
            return Fetch::Integer;
        case SQL_REAL:
        case SQL_FLOAT:
        case SQL_DOUBLE:
            return Fetch::Real;
        case SQL_TYPE_DATE:
        case SQL_TYPE_TIMESTAMP:
        case SQL_DATE:
        case SQL_TIMESTAMP:
            return Fetch::Timestamp;
        default:
            return Fetch::Text;
    }
}

// Reads one column of the current row. odbcQuery calls it with rising column numbers, the order
// every ODBC driver supports for SQLGetData.
bool readValue(SQLHSTMT stmt, SQLUSMALLINT column, Fetch kind, OdbcValue& value, std::string& error) {
    SQLLEN indicator = 0;
    SQLRETURN rc = SQL_ERROR;
    switch (kind) {
        case Fetch::Integer:
            rc = SQLGetData(stmt, column, SQL_C_SBIGINT, &value.integer, 0, &indicator);
            value.kind = OdbcValue::Integer;
            break;
        case Fetch::Real:
            rc = SQLGetData(stmt, column, SQL_C_DOUBLE, &value.real, 0, &indicator);
            value.kind = OdbcValue::Real;
            break;
        case Fetch::Timestamp: {
            SQL_TIMESTAMP_STRUCT s{};
            rc = SQLGetData(stmt, column, SQL_C_TYPE_TIMESTAMP, &s, sizeof s, &indicator);
            value.kind = OdbcValue::Timestamp;
            value.stamp = {s.year, s.month, s.day, s.hour, s.minute, s.second, s.fraction};
            break;
        }
        case Fetch::Text: {
            value.kind = OdbcValue::Text;
            char chunk[4096];
            // Each SQLGetData call continues where the last one stopped. For 5000 bytes, the first
            // call reports 5000 and delivers 4095 plus a terminator; the second reports 905 and
            // returns SQL_SUCCESS, which ends the loop.
            for (;;) {
                rc = SQLGetData(stmt, column, SQL_C_CHAR, chunk, sizeof chunk, &indicator);
                if (rc == SQL_NO_DATA) {
                    // Running out of data after earlier pieces is the normal end, so it must not
                    // reach the failure check below as an error.
                    rc = SQL_SUCCESS;
                    break;
                }
                if (!SQL_SUCCEEDED(rc) || indicator == SQL_NULL_DATA) break;
                // The indicator tells how much was left before this call, not how much was copied.
                // If it is unknown or does not fit, the chunk is full and its last byte is the
                // terminator.
                size_t got = indicator == SQL_NO_TOTAL || indicator >= static_cast<SQLLEN>(sizeof chunk)
                                 ? sizeof chunk - 1
                                 : static_cast<size_t>(indicator);
                value.text.append(chunk, got);
                if (rc == SQL_SUCCESS) break;  // SQL_SUCCESS_WITH_INFO: more to come
            }
            break;
        }
    }
    if (!SQL_SUCCEEDED(rc)) {
        error = diagnostic(SQL_HANDLE_STMT, stmt, "a value cannot be read");
        return false;
    }
    // Whether the column is NULL is known only after the read, so the kind set above is discarded
    // here.
    if (indicator == SQL_NULL_DATA) value = OdbcValue();
    return true;
}

}  // namespace

OdbcLink::~OdbcLink() { disconnect(); }

bool OdbcLink::connect(const std::string& connectionString, bool readOnly, std::string& error) {
    // An earlier connection is closed first, so the object holds at most one pair of handles.
    disconnect();
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) {
        error = "the ODBC driver manager cannot be started";
        return false;
    }
    // The version must be set before a connection handle can be allocated from this environment.
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc))) {
        error = diagnostic(SQL_HANDLE_ENV, env, "no connection can be made");
        SQLFreeHandle(SQL_HANDLE_ENV, env);
        return false;
    }
    // The mode is set before connecting, so it applies from the start of the connection.
    if (readOnly)
        SQLSetConnectAttr(dbc, SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);
    std::string text = connectionString;
    SQLCHAR completed[2048];
    SQLSMALLINT completedLength = 0;
    // SQL_DRIVER_NOPROMPT rules out a dialog: a connection string lacking needed details fails
    // instead of asking.
    SQLRETURN rc = SQLDriverConnect(dbc, nullptr, reinterpret_cast<SQLCHAR*>(text.data()),
                                    static_cast<SQLSMALLINT>(text.size()), completed, sizeof completed,
                                    &completedLength, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc)) {
        // The diagnostic belongs to dbc, so it is read before the handle is freed.
        error = diagnostic(SQL_HANDLE_DBC, dbc, "the connection failed");
        SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        SQLFreeHandle(SQL_HANDLE_ENV, env);
        return false;
    }
    // The members are set only on success; after a failed attempt the link stays closed.
    m_env = env;
    m_dbc = dbc;
    return true;
}

// The order is fixed by ODBC: disconnect, free the connection, then free its environment. Nulling
// the members makes repeated calls harmless, which connect and the destructor rely on.
void OdbcLink::disconnect() {
    if (m_dbc != nullptr) {
        SQLDisconnect(static_cast<SQLHDBC>(m_dbc));
        SQLFreeHandle(SQL_HANDLE_DBC, static_cast<SQLHDBC>(m_dbc));
        m_dbc = nullptr;
    }
    if (m_env != nullptr) {
        SQLFreeHandle(SQL_HANDLE_ENV, static_cast<SQLHENV>(m_env));
        m_env = nullptr;
    }
}

bool odbcExecute(void* connection, const std::string& sql, const std::vector<OdbcValue>& parameters,
                 std::string& error, long long* affectedRows) {
    Statement stmt;
    ParameterBuffers buffers;
    if (!runStatement(connection, sql, parameters, stmt, buffers, error)) return false;
    // The count is taken before SQLMoreResults moves on, so it belongs to the first result. A
    // failed count is reported as 0.
    if (affectedRows != nullptr) {
        SQLLEN count = 0;
        *affectedRows = SQL_SUCCEEDED(SQLRowCount(stmt.handle, &count)) ? count : 0;
    }
    // In a batch, later statements may run only as their results are reached, so all of them are
    // stepped through.
    while (SQL_SUCCEEDED(SQLMoreResults(stmt.handle))) {
    }
    return true;
}

bool odbcQuery(void* connection, const std::string& sql, const std::vector<OdbcValue>& parameters,
               OdbcRows& result, std::string& error) {
    // Old rows are cleared before anything can fail. After a failure midway, result may hold the
    // columns and rows read so far.
    result = OdbcRows();
    Statement stmt;
    ParameterBuffers buffers;
    if (!runStatement(connection, sql, parameters, stmt, buffers, error)) return false;
    SQLSMALLINT count = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(stmt.handle, &count))) {
        error = diagnostic(SQL_HANDLE_STMT, stmt.handle, "the result has no columns");
        return false;
    }
    std::vector<Fetch> kinds;
    // Result columns count from 1, while kinds and row count from 0, hence the i - 1 below.
    for (SQLUSMALLINT i = 1; i <= count; ++i) {
        SQLCHAR name[256] = {0};
        SQLSMALLINT nameLength = 0, type = 0, scale = 0, nullable = 0;
        SQLULEN size = 0;
        if (!SQL_SUCCEEDED(
                SQLDescribeCol(stmt.handle, i, name, sizeof name, &nameLength, &type, &size, &scale, &nullable))) {
            error = diagnostic(SQL_HANDLE_STMT, stmt.handle, "a result column cannot be described");
            return false;
        }
        result.columns.push_back({reinterpret_cast<char*>(name), type, size, scale, nullable});
        kinds.push_back(fetchKindOf(type));
    }
    // A statement without a result set, such as an update, succeeds with no rows; fetching from it
    // would be an error.
    if (count == 0) return true;
    for (;;) {
        SQLRETURN rc = SQLFetch(stmt.handle);
        if (rc == SQL_NO_DATA) break;
        if (!SQL_SUCCEEDED(rc)) {
            error = diagnostic(SQL_HANDLE_STMT, stmt.handle, "a row cannot be fetched");
            return false;
        }
        std::vector<OdbcValue> row(count);
        // A failed read leaves before the push, so a half-filled row never enters the result.
        for (SQLUSMALLINT i = 1; i <= count; ++i)
            if (!readValue(stmt.handle, i, kinds[i - 1], row[i - 1], error)) return false;
        result.rows.push_back(std::move(row));
    }
    return true;
}

// Asks the driver manager for its list, without connecting to a database. The name must match
// exactly, including case.
bool odbcDriverInstalled(const std::string& name) {
    SQLHENV env = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) return false;
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    bool found = false;
    SQLCHAR description[256], attributes[1024];
    SQLSMALLINT descriptionLength = 0, attributesLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    // The loop ends at a match, at the end of the list or on an error; the last two leave found
    // false.
    while (!found && SQL_SUCCEEDED(SQLDrivers(env, direction, description, sizeof description, &descriptionLength,
                                              attributes, sizeof attributes, &attributesLength))) {
        found = name == reinterpret_cast<char*>(description);
        direction = SQL_FETCH_NEXT;
    }
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return found;
}
