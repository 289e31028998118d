#pragma once

#include <QString>

// One stored cell, kept whole as its producer filled it; the sheet's
// accessors read only the fields its type uses.
struct WorkbookCell
{
    // Pending: a formula whose result the file's writer did not save; it
    // holds no value, and reads as an empty cell where it is not asked for.
    enum Type : int { Text = 1, Number = 2, Boolean = 3, Error = 4, Pending = 5 };

    qint32 type = 0;
    QString text;         // text cell, the display of an error cell ("#N/A"), or a date's (2023-12-31)
    bool date = false;    // a number cell shown as a date by its format; text holds the date
    double number = 0.0;
    bool boolean = false;
    QString printed;      // a text cell's words as the file printed them, where a reader reads them otherwise
};
