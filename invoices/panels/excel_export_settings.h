#pragma once

#include <QJsonObject>

class QTableWidget;
class QWidget;

// The modal "Excel 导出设置" dialog: the columns chosen per invoice kind and
// up to five custom columns. True with the settings written when confirmed
// with valid custom columns. initialTab: 0 traditional, 1 digital, 2 custom.
bool EditExcelExportSettings(QWidget *parent, QJsonObject &settings, int initialTab);

// The check behind OK over the custom column table: every name filled and
// unlike the names above it, every width empty or 2 to 80. Shows the
// warning over parent and returns false at the first failing row.
bool CheckCustomColumns(QWidget *parent, const QTableWidget *table);
