// The driver boundary (see db_boundary.h).
#include "mfc/db_boundary.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "win/case_fold.h"
#include "win/code_pages.h"
#include "win/file_system.h"

namespace {

// Turns a connection string into what the driver manager is given, or into a reason why it cannot
// be opened. The string is split into key and value pairs, and its provider or driver decides the
// path: Access forms lead to mapFile, which picks a driver from the content of the file, other
// providers fail, and the rest passes through. Only mapFile sets the write refusal, so a
// passed-through string carries no read-only mark.
struct Pair {
    std::wstring key, value;
};

// "k=v;k={v;v};..." into pairs; a leading "ODBC;" is the framework's own prefix.
std::vector<Pair> splitPairs(std::wstring_view text) {
    if (text.size() >= 5 && winEqualNoCase(text.substr(0, 5), L"ODBC;")) text.remove_prefix(5);
    std::vector<Pair> pairs;
    size_t i = 0;
    while (i < text.size()) {
        size_t eq = text.find(L'=', i), semi = text.find(L';', i);
        // A segment without "=" is skipped whole. In "DSN;UID=a" the first ";" at 3 comes before
        // the "=" at 7, so parsing resumes at 4 with "UID".
        if (eq == std::wstring_view::npos || (semi != std::wstring_view::npos && semi < eq)) {
            if (semi == std::wstring_view::npos) break;
            i = semi + 1;
            continue;
        }
        Pair pair{std::wstring(text.substr(i, eq - i)), L""};
        size_t v = eq + 1;
        // A braced value may hold ";", so the end of the pair is searched for only after the
        // closing brace. Without that brace the value runs to the end of the text.
        if (v < text.size() && text[v] == L'{') {
            size_t close = text.find(L'}', v);
            if (close == std::wstring_view::npos) close = text.size();
            pair.value = text.substr(v + 1, close - v - 1);
            semi = text.find(L';', close);
        } else {
            semi = text.find(L';', v);
            pair.value = text.substr(v, semi == std::wstring_view::npos ? std::wstring_view::npos : semi - v);
        }
        while (!pair.key.empty() && pair.key.front() == L' ') pair.key.erase(0, 1);
        while (!pair.key.empty() && pair.key.back() == L' ') pair.key.pop_back();
        pairs.push_back(std::move(pair));
        if (semi == std::wstring_view::npos) break;
        i = semi + 1;
    }
    return pairs;
}

// Upper-cases both sides, so the match ignores case and may sit anywhere in the text.
bool containsNoCase(std::wstring_view text, std::wstring_view part) {
    std::wstring a = winUpperCase(text), b = winUpperCase(part);
    return a.find(b) != std::wstring::npos;
}

// Leaves ok at its default of false, so callers need to set nothing but the reason.
DatabaseTarget failed(std::wstring reason) {
    DatabaseTarget target;
    target.reason = std::move(reason);
    return target;
}

constexpr const wchar_t* kReadOnlyFile = L"The database file is read-only.";

// Chooses the driver of a database file by its first bytes.
DatabaseTarget mapFile(const std::wstring& path) {
    if (path.empty()) return failed(L"no database file is named");
    // The path is pasted unquoted into the driver string below, where "a.db;X=1" would be read as
    // a second option.
    if (path.find(L';') != std::wstring::npos) return failed(L"the file name holds \";\": " + path);
    std::string native = winNativePath(path);
    if (native.empty() || !winIsFile(path)) return failed(L"the database file does not exist: " + path);
    char head[32] = {0};
    size_t got = 0;
    if (FILE* f = std::fopen(native.c_str(), "rb")) {
        got = std::fread(head, 1, sizeof head, f);
        std::fclose(f);
    }
    DatabaseTarget target;
    target.nativePath = native;
    // Length 16 takes in the terminating zero of the literal, which is part of the file signature.
    // An unreadable or shorter file leaves got too small and ends in the last branch.
    if (got >= 16 && std::memcmp(head, "SQLite format 3", 16) == 0) {
        target.ok = true;
        target.driver = L"SQLite3";
        target.odbcString = "DRIVER={SQLite3};Database=" + native + ";NoCreat=1;";
        // A file the running user may not write is read only, as for every other writer
        // of the host: also for root, whom the driver would let write a read-only file.
        struct stat info {};
        if (::stat(native.c_str(), &info) == 0)
            target.writeRefusal = databaseFileWriteRefusal(winRunningFileUser(), info.st_mode, info.st_uid, info.st_gid);
        // Derived from the refusal text, so the flag and the message cannot disagree.
        target.fileReadOnly = !target.writeRefusal.empty();
    } else if (got >= 19 && (std::memcmp(head + 4, "Standard Jet DB", 15) == 0 ||
                             std::memcmp(head + 4, "Standard ACE DB", 15) == 0)) {
        target.ok = true;
        target.driver = L"MDBTools";
        target.fileReadOnly = true;
        target.writeRefusal = kReadOnlyFile;
        target.odbcString = "DRIVER={MDBTools};DBQ=" + native + ";";
    } else {
        target.reason = L"the file is not a database this machine can open: " + path;
    }
    return target;
}

}  // namespace

std::wstring databaseFileWriteRefusal(const WinFileUser& user, unsigned mode, unsigned owner, unsigned group) {
    // Tested before the user's own rights, so a file nobody may write gives the read-only message
    // whoever asks.
    if (winIsReadOnlyMode(mode)) return kReadOnlyFile;
    return winUserMayWriteFile(user, mode, owner, group) ? L"" : L"Permission denied";
}

// The first pair with the key wins when it is repeated. A key with an empty value gives the same
// result as a missing key.
std::wstring connectStringValue(std::wstring_view connect, std::wstring_view key) {
    for (const Pair& pair : splitPairs(connect))
        if (winEqualNoCase(pair.key, key)) return pair.value;
    return L"";
}

DatabaseTarget mapDatabaseConnectString(std::wstring_view connect) {
    std::wstring provider = connectStringValue(connect, L"Provider");
    if (!provider.empty()) {
        // A substring match lets any version suffix through, such as "Microsoft.Jet.OLEDB.4.0".
        // Only the data source is taken from the string; its other keys are dropped.
        if (containsNoCase(provider, L"Microsoft.Jet.OLEDB") || containsNoCase(provider, L"Microsoft.ACE.OLEDB"))
            return mapFile(connectStringValue(connect, L"Data Source"));
        return failed(L"no driver for the provider " + provider);
    }
    std::wstring driver = connectStringValue(connect, L"DRIVER");
    if (containsNoCase(driver, L"Access") || containsNoCase(driver, L"*.mdb"))
        return mapFile(connectStringValue(connect, L"DBQ"));
    DatabaseTarget target;
    target.ok = true;
    // The framework's prefix is cut here as well, because this branch hands on the original text
    // and not the split pairs.
    std::wstring_view rest = connect;
    if (rest.size() >= 5 && winEqualNoCase(rest.substr(0, 5), L"ODBC;")) rest.remove_prefix(5);
    target.odbcString = winWideToUtf8(rest);
    return target;
}
