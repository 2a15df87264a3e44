// Section "TableLayout" of ZRVKavel.ini through the profile helpers.
#include "partlist/layout/layout_settings.h"

#include "draftlib/profile_settings.h"
#include "partlist/balloons/balloon_settings.h"

namespace {
// Binds the generic profile helpers to one file and one section, so callers pass only a key. The
// readers start from the fallback and hand over a variable that the helper may overwrite. Nothing
// is cached: each call names the file again and goes to the helper.
constexpr const wchar_t* kSection = L"TableLayout";
// Shared by the list reader and writer so that both cover the same keys.
constexpr int kListLength = 20;
}  // namespace

CString TableLayoutSettingsFile() { return BalloonSettingsFile(); }

int ReadLayoutInt(const wchar_t* key, int fallback) {
    int value = fallback;
    ReadProfileInt(TableLayoutSettingsFile(), kSection, key, value);
    return value;
}

double ReadLayoutDouble(const wchar_t* key, double fallback) {
    double value = fallback;
    ReadProfileDouble(TableLayoutSettingsFile(), kSection, key, value);
    return value;
}

CString ReadLayoutString(const wchar_t* key) {
    // The default is the empty string, so a caller cannot tell a missing key from an empty value.
    CString value;
    ReadProfileString(TableLayoutSettingsFile(), kSection, key, value);
    return value;
}

void WriteLayoutInt(const wchar_t* key, int value) { WriteProfileInt(TableLayoutSettingsFile(), kSection, key, value); }

void WriteLayoutDouble(const wchar_t* key, double value) {
    WriteProfileDouble(TableLayoutSettingsFile(), kSection, key, value);
}

void WriteLayoutString(const wchar_t* key, const CString& value) {
    WriteProfileString(TableLayoutSettingsFile(), kSection, key, value);
}

void ReadLayoutList(const wchar_t* prefix, CStringArray& entries) {
    ReadProfileList(TableLayoutSettingsFile(), kSection, prefix, entries, kListLength);
}

void WriteLayoutList(const wchar_t* prefix, CStringArray entries) {
    WriteProfileList(TableLayoutSettingsFile(), kSection, prefix, entries, kListLength);
}
