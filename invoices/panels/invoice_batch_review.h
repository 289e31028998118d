#pragma once

#include <QDialog>
#include <QJsonArray>

class QTableWidget;

// "核对票据信息": one row per invoice record with its 21 head fields, the
// hints and the source file. Head fields are corrected in place, items in a
// second dialog; "采用本次核对结果" writes the table back into the dialog's
// copy of the records, which the caller reads after an accepted run. No
// record is ever removed or excluded here.
class InvoiceBatchReview : public QDialog
{
    Q_OBJECT
public:
    InvoiceBatchReview(const QJsonArray &records, QWidget *parent = nullptr);

    const QJsonArray &Records() const { return m_records; }

    void AdoptResults();
    void EditItems();

private:
    void OpenSelected();

    QJsonArray m_records;
    QTableWidget *m_table = nullptr;   // owned through the widget tree
};
