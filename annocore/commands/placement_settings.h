// The placement functions' defaults in the settings file ZRVKavel.ini of the user-data
// folder: one section per kind. A value replaces the caller's start value only when it is
// present, not empty, a number where a number is wanted, and (for integers) fits 16 bits.
#pragma once

#include <string>

#include "mfc/cstring.h"

class PlacementSettings {
public:
    explicit PlacementSettings(const wchar_t* section);

    // Each answers whether the value was taken.
    bool Text(const wchar_t* key, CString& value) const;
    bool Integer(const wchar_t* key, int& value) const;
    // A real read from the file is multiplied by `scale`.
    bool Real(const wchar_t* key, double& value, double scale = 1.0) const;
    // Read straight into the field: a missing or empty key empties it.
    void TextOrEmpty(const wchar_t* key, CString& value) const;
    // Writes an integer key (the style key kept by the balloon style dialog).
    bool WriteInteger(const wchar_t* key, int value) const;
    // The file's name and its bytes as they are now (false when it cannot be read): values
    // read from the file still hold while both are the same.
    bool FileContent(CString& file, std::string& bytes) const;

private:
    CString m_file;
    CString m_section;
};

// The drawing scale of the kinds other than the balloon: the scale asked for or taken
// without asking, 1 when it is below 1e-6.
double KindDrawingScale(bool ask);
