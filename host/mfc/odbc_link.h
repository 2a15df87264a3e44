// The ODBC calls of the database classes, kept in one place: connecting through the
// unixODBC driver manager, running one statement with bound parameters, and reading a
// whole result (column descriptions and every row) into memory. Only standard types
// cross this header, because the ODBC headers define Windows type names (DWORD, BOOL)
// differently from the platform stand-in. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#ifndef HOST_API
#define HOST_API __attribute__((visibility("default")))
#endif

struct OdbcTimestamp {
    int year = 0;
    int month = 0, day = 0, hour = 0, minute = 0, second = 0;
    uint32_t fraction = 0;
};

// One value of a result row or one statement parameter.
struct HOST_API OdbcValue {
    enum Kind { Null, Integer, Real, Text, Timestamp };
    Kind kind = Null;
    int64_t integer = 0;
    double real = 0;
    std::string text;
    OdbcTimestamp stamp;

    static OdbcValue ofInteger(int64_t v);
    static OdbcValue ofReal(double v);
    static OdbcValue ofText(std::string v);
};

// The ODBC SQL type codes the database classes tell apart (the values of sql.h).
namespace odbc_type {
constexpr int Bit = -7, TinyInt = -6, BigInt = -5, SmallInt = 5, Integer = 4, Real = 7, Float = 6, Double = 8,
              Date = 9, Timestamp = 11, TypeDate = 91, TypeTimestamp = 93, Char = 1, VarChar = 12,
              WChar = -8, WVarChar = -9, LongVarChar = -1, WLongVarChar = -10, Numeric = 2, Decimal = 3;
}

// A result column as the driver describes it: its name, its SQL type code (SQL_SMALLINT,
// SQL_VARCHAR ...), size, decimal digits and nullability.
struct OdbcColumn {
    std::string name;
    int sqlType = 0;
    uint64_t precision = 0;
    int scale = 0;
    int nullability = 0;
};

struct OdbcRows {
    std::vector<OdbcColumn> columns;
    std::vector<std::vector<OdbcValue>> rows;
};

// One connection of the driver manager. Failures come back as false with the driver's
// diagnostic in `error` (SQLSTATE first).
class HOST_API OdbcLink {
public:
    OdbcLink() = default;
    ~OdbcLink();
    OdbcLink(const OdbcLink&) = delete;
    OdbcLink& operator=(const OdbcLink&) = delete;

    // Connects with a connection string the driver manager understands; `readOnly` asks
    // the driver for a read-only connection.
    bool connect(const std::string& connectionString, bool readOnly, std::string& error);
    void disconnect();
    bool connected() const { return m_dbc != nullptr; }
    // The connection handle (SQLHDBC), for statements run with the functions below.
    void* handle() const { return m_dbc; }

private:
    void* m_env = nullptr;
    void* m_dbc = nullptr;
};

// Runs one statement with its parameters bound in order to its "?" markers; any rows it
// returns are read and dropped. `affectedRows`, when given, receives the number of rows
// an update, insert or delete touched.
HOST_API bool odbcExecute(void* connection, const std::string& sql, const std::vector<OdbcValue>& parameters,
                          std::string& error, long long* affectedRows = nullptr);
// Runs one query with bound parameters and reads its whole result.
HOST_API bool odbcQuery(void* connection, const std::string& sql, const std::vector<OdbcValue>& parameters,
                        OdbcRows& result, std::string& error);
// True when unixODBC knows a driver of exactly that name.
HOST_API bool odbcDriverInstalled(const std::string& name);
