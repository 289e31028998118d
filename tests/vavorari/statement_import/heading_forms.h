#pragma once

// The company lines and rows, period texts, date headings and the amount
// headings of interim statements of heading_forms.json:
// the statement import's tests and the report centre's batch script tests
// read the same rows, so that the two readers cannot drift apart.

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtTest>

struct CompanyLineForm
{
    QString line;     // a statement's company cell
    QString company;  // the name both readers take from it
};

struct CompanyCellsForm
{
    QStringList cells;  // a statement's company row, cell by cell
    QString company;    // the name both readers take from it; empty: none
};

struct PeriodTextForm
{
    QString text;      // a heading cell of an income statement
    bool refused = false;
    QDate start;       // the period, when the text gives a range
    QDate end;
    QDate date;        // the lone date, when it gives one
    QString days;      // what the batch script lists as the file's period
};

struct DateHeadingForm
{
    QString title;        // the date above the table, or none
    QStringList headings; // the two amount headings, left to right
    int current = -1;     // the heading of the current column; -1: the import refuses
    QString days;         // what the batch script lists as the file's period
    bool dated = true;    // false: one heading dated alone beside a word, no dated reading; the words decide
};

Q_DECLARE_METATYPE(DateHeadingForm)

struct PeriodHeadingForm
{
    QString title;         // the period above the table, or none
    QStringList headings;  // the amount headings, left to right
    bool refused = false;
    int current = -1;      // the heading of the current column
    int comparison = -1;   // the heading of its comparison
    bool cumulative = false;  // the comparison is the current column's year to date
    QDate start;           // the period the current column covers
    QDate end;
    QDate date;            // the lone date, where no range is given
    QString label;         // the reports' title of that span
    QString days;          // what the batch script lists as the file's period
};

Q_DECLARE_METATYPE(PeriodHeadingForm)

inline QString HeadingFormsPath()
{
    return QStringLiteral(QRX_SOURCE_ROOT "/tests/vavorari/statement_import/heading_forms.json");
}

inline QJsonObject HeadingFormsTable()
{
    QFile file(HeadingFormsPath());
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

inline QList<CompanyLineForm> CompanyLineForms()
{
    QList<CompanyLineForm> forms;
    for (const QJsonValue &row : HeadingFormsTable().value(QStringLiteral("companies")).toArray())
        forms.append({row.toArray().at(0).toString(), row.toArray().at(1).toString()});
    return forms;
}

inline QList<CompanyCellsForm> CompanyCellsForms()
{
    QList<CompanyCellsForm> forms;
    for (const QJsonValue &row : HeadingFormsTable().value(QStringLiteral("companyCells")).toArray()) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray().at(0).toArray())
            cells << cell.toString();
        forms.append({cells, row.toArray().at(1).toString()});
    }
    return forms;
}

inline QList<PeriodTextForm> PeriodTextForms()
{
    const auto day = [](const QJsonObject &row, const char *key) {
        return QDate::fromString(row.value(QLatin1String(key)).toString(), Qt::ISODate);
    };
    QList<PeriodTextForm> forms;
    for (const QJsonValue &value : HeadingFormsTable().value(QStringLiteral("periods")).toArray()) {
        const QJsonObject row = value.toObject();
        forms.append({row.value(QStringLiteral("text")).toString(), row.value(QStringLiteral("refused")).toBool(),
                      day(row, "start"), day(row, "end"), day(row, "date"),
                      row.value(QStringLiteral("days")).toString()});
    }
    return forms;
}

inline QList<DateHeadingForm> DateHeadingForms()
{
    QList<DateHeadingForm> forms;
    for (const QJsonValue &value : HeadingFormsTable().value(QStringLiteral("dateHeadings")).toArray()) {
        const QJsonObject row = value.toObject();
        QStringList headings;
        for (const QJsonValue &heading : row.value(QStringLiteral("headings")).toArray())
            headings << heading.toString();
        forms.append({row.value(QStringLiteral("title")).toString(), headings,
                      row.value(QStringLiteral("current")).toInt(-1), row.value(QStringLiteral("days")).toString(),
                      row.value(QStringLiteral("dated")).toBool(true)});
    }
    return forms;
}

inline QList<PeriodHeadingForm> PeriodHeadingForms()
{
    const auto day = [](const QJsonObject &row, const char *key) {
        return QDate::fromString(row.value(QLatin1String(key)).toString(), Qt::ISODate);
    };
    QList<PeriodHeadingForm> forms;
    for (const QJsonValue &value : HeadingFormsTable().value(QStringLiteral("periodHeadings")).toArray()) {
        const QJsonObject row = value.toObject();
        PeriodHeadingForm form;
        form.title = row.value(QStringLiteral("title")).toString();
        for (const QJsonValue &heading : row.value(QStringLiteral("headings")).toArray())
            form.headings << heading.toString();
        form.refused = row.value(QStringLiteral("refused")).toBool();
        form.current = row.value(QStringLiteral("current")).toInt(-1);
        form.comparison = row.value(QStringLiteral("comparison")).toInt(-1);
        form.cumulative = row.value(QStringLiteral("cumulative")).toBool();
        form.start = day(row, "start");
        form.end = day(row, "end");
        form.date = day(row, "date");
        form.label = row.value(QStringLiteral("label")).toString();
        form.days = row.value(QStringLiteral("days")).toString();
        forms.append(form);
    }
    return forms;
}

// The rows of PeriodHeadingForms() as a test's data, in one column "form".
inline void PeriodHeadingFormRows()
{
    QTest::addColumn<PeriodHeadingForm>("form");
    const QList<PeriodHeadingForm> forms = PeriodHeadingForms();
    QVERIFY(!forms.isEmpty());
    for (const PeriodHeadingForm &form : forms)
        QTest::newRow(qPrintable(form.title + QLatin1Char(' ') + form.headings.join(QLatin1Char('|')))) << form;
}

// The rows of DateHeadingForms() as a test's data, in one column "form".
inline void DateHeadingFormRows()
{
    QTest::addColumn<DateHeadingForm>("form");
    const QList<DateHeadingForm> forms = DateHeadingForms();
    QVERIFY(!forms.isEmpty());
    for (const DateHeadingForm &form : forms)
        QTest::newRow(qPrintable(form.title + QLatin1Char(' ') + form.headings.join(QLatin1Char('|')))) << form;
}
