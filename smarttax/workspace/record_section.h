#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QJsonObject>

class QBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

namespace smarttax::workspace {

// The pager of a record table and its template and import buttons, made
// without a layout; nothing is connected.
struct RecordPager {
    QPushButton *previous = nullptr;
    QLabel *pageLabel = nullptr;
    QPushButton *next = nullptr;
    QPushButton *templateButton = nullptr;
    QPushButton *import = nullptr;
};
RecordPager MakeRecordPager(QWidget *parent);

// The record section of a page with extra fields (not people-planning),
// appended to the form: the header row with the result title and the
// "测算单操作" button, the result view fixed at 55 px, then the records
// widget with its title, table and one button row. The table has no rows;
// nothing is connected.
struct RecordSection {
    QPushButton *resultMenu = nullptr;
    QTableWidget *table = nullptr;
    QPushButton *add = nullptr;
    QPushButton *remove = nullptr;
    QPushButton *help = nullptr;
    RecordPager pager;
};
RecordSection PlaceRecordSection(const SmartTaxScenario &scenario, const QJsonObject &presentation, QWidget *form,
                                 QBoxLayout *formLayout, QWidget *resultView);

}   // namespace smarttax::workspace
