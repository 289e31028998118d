#include "workers/sheetlynx/serial_date.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace sheetlynx {
namespace {

// Days since 1970-01-01 to a proleptic Gregorian date (H. Hinnant's method).
void CivilFromDays(int64_t z, int64_t &y, unsigned &m, unsigned &d)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// value in decimal, with leading zeros up to width digits.
char *PutPadded(char *out, unsigned value, int width)
{
    char digits[12];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value);
    for (int i = count; i < width; ++i)
        *out++ = '0';
    while (count)
        *out++ = digits[--count];
    return out;
}

// The same for width 2, without a loop below 100.
char *PutTwo(char *out, unsigned value)
{
    if (value >= 100)
        return PutPadded(out, value, 2);
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
    return out + 2;
}

} // namespace

double SerialIn1900System(double serial, bool date1904)
{
    // 1904-01-01 is day 1462 of the 1900 system. A time of day alone (below
    // one day) is the same fraction in both.
    constexpr double kDaysFrom1900To1904 = 1462;
    return date1904 && serial >= 1 ? serial + kDaysFrom1900To1904 : serial;
}

SerialDate excel_serial_to_date(double serial, bool date1904)
{
    SerialDate out;
    double floorDays = std::floor(serial);
    if (!(floorDays > 0))  // also NaN
        floorDays = 0;
    // Huge serials are cut before the conversion to an integer, which would
    // be undefined; the date itself is cut at the last day a 16-bit year holds.
    if (floorDays > 1.0e9)
        floorDays = 1.0e9;
    const int64_t days = static_cast<int64_t>(floorDays);
    constexpr int64_t kLastDay = DaysFromCivil(65535, 12, 31);

    int64_t base;
    if (date1904) {
        base = DaysFromCivil(1904, 1, 1) + days;
    } else if (days == 60) {
        base = -1;  // marker for the 1900-02-29 that never was
    } else if (days >= 1 && days < 60) {
        base = DaysFromCivil(1899, 12, 31) + days;
    } else if (days == 0) {
        base = DaysFromCivil(1899, 12, 31);
    } else {
        base = DaysFromCivil(1899, 12, 30) + days;
    }
    if (!date1904 && days == 60) {
        out.year = 1900;
        out.month = 2;
        out.day = 29;
    } else {
        int64_t y;
        unsigned m, d;
        CivilFromDays(base < kLastDay ? base : kLastDay, y, m, d);
        out.year = static_cast<uint16_t>(y);
        out.month = static_cast<uint8_t>(m);
        out.day = static_cast<uint8_t>(d);
    }

    double f = 0;
    if (std::isfinite(serial))
        f = (serial - std::trunc(serial)) * 86400.0;
    double ms = std::round((f - std::trunc(f)) * 1000.0);
    if (!(ms > 0))
        ms = 0;
    int64_t s = std::trunc(f) > 0 ? static_cast<int64_t>(std::trunc(f)) : 0;
    int64_t millisecond = static_cast<int64_t>(ms);
    if (millisecond >= 1000) {
        millisecond = 0;
        s += 1;
    }
    out.millisecond = static_cast<uint16_t>(millisecond);
    out.hour = static_cast<uint8_t>(s / 3600);
    out.minute = static_cast<uint8_t>((s % 3600) / 60);
    out.second = static_cast<uint8_t>(s % 60);
    return out;
}

namespace {

char *PutTime(char *out, const SerialDate &date)
{
    out = PutTwo(out, date.hour);
    *out++ = ':';
    out = PutTwo(out, date.minute);
    *out++ = ':';
    out = PutTwo(out, date.second);
    *out++ = '.';
    if (date.millisecond >= 1000)
        return PutPadded(out, date.millisecond, 3);
    *out++ = static_cast<char>('0' + date.millisecond / 100);
    return PutTwo(out, date.millisecond % 100u);
}

} // namespace

char *PutTimeOfDay(char *out, const SerialDate &date)
{
    return PutTime(out, date);
}

char *PutDateDisplay(char *out, const SerialDate &date)
{
    if (date.year >= 1000 && date.year <= 9999) {
        out = PutTwo(out, date.year / 100u);
        out = PutTwo(out, date.year % 100u);
    } else {
        out = PutPadded(out, date.year, 4);
    }
    *out++ = '-';
    out = PutTwo(out, date.month);
    *out++ = '-';
    out = PutTwo(out, date.day);
    if (date.hour || date.minute || date.second || date.millisecond) {
        *out++ = ' ';
        out = PutTime(out, date);
    }
    return out;
}

std::string TimeOfDay(const SerialDate &date)
{
    char text[32];
    return std::string(text, PutTime(text, date));
}

std::string DateDisplay(const SerialDate &date)
{
    char text[64];
    return std::string(text, PutDateDisplay(text, date));
}

std::string DurationDisplay(double serial)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, serial, std::chars_format::fixed);
    std::string text = result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("0");
    return text + " 天（时长）";
}

std::string ShortestDouble(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace sheetlynx
