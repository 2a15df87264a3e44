// COleDateTime, the framework's date and time: an OLE date (days since 30 December 1899,
// the time of day as the fraction) with a status, and TIMESTAMP_STRUCT, the ODBC
// timestamp the database classes hand over.
#pragma once

#include "base/platform_types.h"

using DATE = double;

struct TIMESTAMP_STRUCT {
    short year = 0;
    unsigned short month = 0;
    unsigned short day = 0;
    unsigned short hour = 0;
    unsigned short minute = 0;
    unsigned short second = 0;
    unsigned int fraction = 0;
};

class HOST_API COleDateTime {
public:
    enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

    COleDateTime() = default;
    COleDateTime(DATE date) : m_dt(date) {}
    COleDateTime(int year, int month, int day, int hour, int minute, int second);

    // Sets the date from its parts; 0 done, 1 when the parts name no date (the status
    // becomes invalid).
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }
    operator DATE() const { return m_dt; }

    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;

    // The local date and time now.
    static COleDateTime GetCurrentTime();

    DATE m_dt = 0;
    DateTimeStatus m_status = valid;

private:
    // Year, month, day, hour, minute, second of m_dt, rounded to the second.
    void parts(int out[6]) const;
};
