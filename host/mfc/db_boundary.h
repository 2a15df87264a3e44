// The driver boundary of the database classes: connection strings are kept in the forms
// the modules build for the platform's Access drivers and providers, and mapped here to
// a driver of this machine by what the named file holds:
//   - "DRIVER={...Access...};...;DBQ=path" and "Provider=Microsoft.Jet.OLEDB.4.0;Data
//     Source=path" (or the ACE provider) name a database file. A SQLite file goes to the
//     driver "SQLite3", read-only when the running user may not write it; a Jet or ACE
//     file goes to "MDBTools", read-only. On a read-only file every statement that is not
//     a query is refused. A missing or empty file, a file of any other content, or a path
//     with ";" (which would add driver options) fails to open.
//   - The SQL Server provider forms ("Provider=SQLOLEDB...") find no driver and fail.
//   - Any other ODBC string ("DRIVER={SQLite3};Database=...", "DSN=...") goes to the
//     driver manager as it is.
// A password of the module's string is never handed on: neither driver has one.
#pragma once

#include <string>
#include <string_view>

#include "base/platform_types.h"
#include "win/file_system.h"

struct DatabaseTarget {
    bool ok = false;
    // What the driver manager is given.
    std::string odbcString;
    // The driver chosen ("SQLite3", "MDBTools"), empty for a string passed on as it is.
    std::wstring driver;
    // The native path of the file, for the file forms.
    std::string nativePath;
    // A Jet or ACE file, or a SQLite file the running user may not write (its mode bits,
    // winMayWriteFile): only queries run on it, and any other statement is refused with
    // writeRefusal.
    bool fileReadOnly = false;
    std::wstring writeRefusal;
    // Why the string cannot be opened.
    std::wstring reason;
};

HOST_API DatabaseTarget mapDatabaseConnectString(std::wstring_view connect);

// Why a user may not write a database file of this mode and owner: "" when they may,
// "The database file is read-only." when its mode lets nobody write it, "Permission
// denied" when it is writable but not by this user.
HOST_API std::wstring databaseFileWriteRefusal(const WinFileUser& user, unsigned mode, unsigned owner,
                                               unsigned group);

// The value of a key of a "key=value;..." string (case-blind key, braces around the
// value removed); empty when the key is missing.
HOST_API std::wstring connectStringValue(std::wstring_view connect, std::wstring_view key);
