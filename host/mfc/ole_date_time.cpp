// COleDateTime: OLE dates from and to calendar parts (proleptic Gregorian calendar).
#include "mfc/ole_date_time.h"

#include <cmath>
#include <ctime>

namespace {

// Days from 1970-01-01 to a civil date (H. Hinnant's algorithm).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end.
    y -= m <= 2;
    // Division truncates toward zero; the shift by 399 makes it round down for negative years,
    // which keeps yoe within 0 to 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // With March as month 0, (153 * month + 2) / 5 is the number of days before that month: 0, 31
    // for April, 61 for May.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void civilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days before dividing. The last day of an era, 146096,
    // becomes 146096 - 100 + 4 - 1 = 145999 and so year 399; without the last term it would be
    // 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (m <= 2));
}

// 1899-12-30, day 0 of the OLE dates, counted from 1970-01-01.
const long long oleEpoch = daysFromCivil(1899, 12, 30);

}  // namespace

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) {
    SetDateTime(year, month, day, hour, minute, second);
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
    static const int monthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month is checked before it indexes monthDays. The table allows 29 days in February, and
    // the leap test then refuses them in years such as 1900.
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > monthDays[month - 1] ||
        (month == 2 && day == 29 && !leap) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59) {
        // 0 is also midnight of 1899-12-30, so only the status tells a refused date from that day.
        m_dt = 0;
        m_status = invalid;
        return 1;
    }
    long long days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - oleEpoch;
    // 29 December 1899, 06:00 has days = -1 and time = 0.25, and is stored as -1.25.
    double time = (hour * 3600 + minute * 60 + second) / 86400.0;
    // Before day 0 the time of day still counts forward: the sign goes on the whole.
    m_dt = days >= 0 ? static_cast<double>(days) + time : static_cast<double>(days) - time;
    m_status = valid;
    return 0;
}

void COleDateTime::parts(int out[6]) const {
    // Truncation toward zero matches how SetDateTime stores days before day 0: -1.25 splits into
    // day -1 and 0.25, which is 06:00.
    double whole = std::trunc(m_dt);
    long long seconds = std::llround(std::fabs(m_dt - whole) * 86400.0);
    long long days = static_cast<long long>(whole);
    // Rounding can reach a full 24 hours: 1.999999 rounds to 86400 seconds and becomes day 2,
    // 00:00:00.
    if (seconds >= 86400) {
        seconds -= 86400;
        days += m_dt >= 0 ? 1 : -1;
    }
    civilFromDays(days + oleEpoch, out[0], out[1], out[2]);
    out[3] = static_cast<int>(seconds / 3600);
    out[4] = static_cast<int>(seconds / 60 % 60);
    out[5] = static_cast<int>(seconds % 60);
}

// The getters do not look at the status, so a date refused by SetDateTime reads as 1899-12-30,
// 00:00:00.
int COleDateTime::GetYear() const { int p[6]; parts(p); return p[0]; }
int COleDateTime::GetMonth() const { int p[6]; parts(p); return p[1]; }
int COleDateTime::GetDay() const { int p[6]; parts(p); return p[2]; }
int COleDateTime::GetHour() const { int p[6]; parts(p); return p[3]; }
int COleDateTime::GetMinute() const { int p[6]; parts(p); return p[4]; }
int COleDateTime::GetSecond() const { int p[6]; parts(p); return p[5]; }

COleDateTime COleDateTime::GetCurrentTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return COleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec);
}
