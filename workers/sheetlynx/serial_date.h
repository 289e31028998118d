#pragma once

#include <cstdint>
#include <string>

namespace sheetlynx {

struct SerialDate
{
    uint16_t year = 0;
    uint8_t month = 0;
    uint8_t day = 0;
    uint8_t hour = 0;
    uint8_t minute = 0;
    uint8_t second = 0;
    uint16_t millisecond = 0;
};

// A spreadsheet serial number as a calendar date and time of day; the 1900
// system counts 1900 as a leap year. Never fails: negative days give the
// system's day 0.
SerialDate excel_serial_to_date(double serial, bool date1904);

// The serial of the same day and time in the 1900 system. Every reader of
// the answer counts a date's number from 1899-12-30, so a workbook saved in
// the 1904 system (as Mac spreadsheet programs save) would read four years
// early; its dates go out counted as the 1900 system counts them. A time
// of day alone keeps its fraction.
double SerialIn1900System(double serial, bool date1904);

// "2023-03-15" at midnight, else "2023-03-15 12:00:00.000".
std::string DateDisplay(const SerialDate &date);
// "12:00:00.000".
std::string TimeOfDay(const SerialDate &date);
// The same written in place, at most 32 bytes; the end is returned.
char *PutDateDisplay(char *out, const SerialDate &date);
char *PutTimeOfDay(char *out, const SerialDate &date);
// "1.5 天（时长）", "2 天（时长）".
std::string DurationDisplay(double serial);

// Shortest text that reads back as the same double ("0.1", "1e+20").
std::string ShortestDouble(double value);

} // namespace sheetlynx
