// Reading the placement functions' defaults from the settings file.
#include "annocore/commands/placement_settings.h"

#include <cstdint>

#include "annocore/frame/support_folders.h"
#include "draftlib/profile_settings.h"
#include "lispkit/ucs_scale_kit.h"
#include "win/file_system.h"

PlacementSettings::PlacementSettings(const wchar_t* section)
    : m_file(UserDataFile(L"ZRVKavel.ini")), m_section(section) {}

bool PlacementSettings::Text(const wchar_t* key, CString& value) const {
    if (m_file.IsEmpty()) return false;
    CString read;
    if (ReadProfileString(m_file, m_section, key, read) != 0) return false;
    value = read;
    return true;
}

bool PlacementSettings::Integer(const wchar_t* key, int& value) const {
    if (m_file.IsEmpty()) return false;
    double read = 0.0;
    if (ReadProfileDouble(m_file, m_section, key, read) != 0) return false;
    // Stored as a 16-bit value in the property list: a value that does not fit counts
    // as not read.
    if (!(read > INT16_MIN - 1.0 && read < INT16_MAX + 1.0)) return false;
    value = static_cast<int>(read);
    return true;
}

bool PlacementSettings::Real(const wchar_t* key, double& value, double scale) const {
    if (m_file.IsEmpty()) return false;
    double read = 0.0;
    if (ReadProfileDouble(m_file, m_section, key, read) != 0) return false;
    value = read * scale;
    return true;
}

bool PlacementSettings::WriteInteger(const wchar_t* key, int value) const {
    return !m_file.IsEmpty() && WriteProfileInt(m_file, m_section, key, value) == 0;
}

bool PlacementSettings::FileContent(CString& file, std::string& bytes) const {
    file = m_file;
    bytes.clear();
    return !m_file.IsEmpty() && winReadFileBytes(m_file.GetString(), bytes);
}

void PlacementSettings::TextOrEmpty(const wchar_t* key, CString& value) const {
    if (!Text(key, value)) value.Empty();
}

double KindDrawingScale(bool ask) {
    const double scale = ask ? GetDrawingScaleAsk() : GetDrawingScale();
    return scale < 1e-6 ? 1.0 : scale;
}
