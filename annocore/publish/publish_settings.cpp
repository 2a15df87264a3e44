/*
 * Reads and writes publishing values in kSection of PublishSettingsFile(). A nonzero result from a
 * profile read brings in the caller's fallback, and flags pass through the text functions as "1"
 * or "0".
 */
#include "annocore/publish/publish_settings.h"

#include "annocore/frame/support_folders.h"
#include "draftlib/profile_settings.h"
#include "win/file_system.h"

namespace {
constexpr const wchar_t* kSection = L"Publish";
}

CString PublishSettingsFile() { return GetSupportFolder() + L"\\ZRVKavel.ini"; }
CString PlotSettingsFile() { return GetSupportFolder() + L"\\Pubish.ini"; }

CString ReadPublishText(const wchar_t* key, const wchar_t* fallback) {
    CString value;
    if (ReadProfileString(PublishSettingsFile(), kSection, key, value) != 0) value = fallback;
    return value;
}

bool ReadPublishFlag(const wchar_t* key) { return ReadPublishText(key) == L"1"; }

double ReadPublishReal(const wchar_t* key, double fallback) {
    double value = fallback;
    // The fallback is set again on failure, so nothing the failed read may have left in value is
    // returned.
    if (ReadProfileDouble(PublishSettingsFile(), kSection, key, value) != 0) value = fallback;
    return value;
}

void WritePublishText(const wchar_t* key, const CString& value) {
    WriteProfileString(PublishSettingsFile(), kSection, key, value);
}

void WritePublishFlag(const wchar_t* key, bool on) { WritePublishText(key, on ? L"1" : L"0"); }

CString PublishStartFolder() {
    const CString folder = ReadPublishText(L"LastDir");
    if (!folder.IsEmpty() && winPathExists(folder.GetString())) return folder;
    // This folder is returned without a check that it exists.
    return GetSupportFolder() + L"\\Test\\Sample\\ChangeDrawing";
}
