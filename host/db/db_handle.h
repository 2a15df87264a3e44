// AcDbHandle: the 64-bit handle that names an object for good within its database.
// Handles are shown as upper-case hexadecimal text without leading zeros ("2F");
// the null handle is 0.
#pragma once

#include <cstdint>
#include <string>

#include "base/platform_types.h"

class HOST_API AcDbHandle {
public:
    AcDbHandle() = default;
    AcDbHandle(uint64_t value) : m_value(value) {}
    // Parses hexadecimal text; anything that is not hexadecimal gives the null handle.
    explicit AcDbHandle(const ACHAR* hexText);
    explicit AcDbHandle(const char* hexText);

    bool isNull() const { return m_value == 0; }
    void setNull() { m_value = 0; }
    uint64_t value() const { return m_value; }
    // Writes the handle as hexadecimal text into buffer (at least 17 characters).
    bool getIntoAsciiBuffer(ACHAR* buffer, size_t bufferLength = 17) const;
    std::wstring text() const;

    AcDbHandle& operator++() { ++m_value; return *this; }
    AcDbHandle operator+(uint64_t n) const { return AcDbHandle(m_value + n); }
    bool operator==(const AcDbHandle& o) const { return m_value == o.m_value; }
    bool operator!=(const AcDbHandle& o) const { return m_value != o.m_value; }
    bool operator<(const AcDbHandle& o) const { return m_value < o.m_value; }

    // Parses hexadecimal text; false when the text is empty or not hexadecimal.
    static bool parse(const std::wstring& text, uint64_t& value);

private:
    uint64_t m_value = 0;
};
