#pragma once

#include "vavorari/import/text_box.h"

#include <QList>
#include <QString>

// The running header and footer a print sets on every page: an office
// suite's file name (报表2024.xls), sheet name and page count (第 1 页，共 2
// 页), a report's running head. Each is the row atop or at the foot of a
// page, set well apart from the table, at the same height and in the same
// words (its numbers aside) on every page of the file. Page furniture,
// never a line, a heading or a title. Pure; safe from any thread.
struct PageFurniture
{
    struct Row
    {
        double centre = 0.0;
        QString words;  // white space removed, each run of digits one #
    };
    QList<Row> rows;

    bool IsEmpty() const { return rows.isEmpty(); }
};

// The furniture of a file's pages (each page's boxes as read, and its
// height). A file of one page shows no repeat: there it is the outer row
// set apart from the table within the page's edge band, where a header or
// footer prints and no table reaches.
PageFurniture RunningPageFurniture(const QList<QList<TextBox>> &pages, const QList<double> &heights);

// A page's boxes without the file's furniture; text, the page's text by
// lines, loses the furniture's lines too.
QList<TextBox> WithoutPageFurniture(const QList<TextBox> &boxes, const PageFurniture &furniture,
                                    QString *text = nullptr);
