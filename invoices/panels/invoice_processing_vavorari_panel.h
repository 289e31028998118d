#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;
struct InvoicePreviewData;

// The purchase and sales invoice import page of the analysis. It imports
// nothing itself: each side's choice goes to the workspace through the two
// callbacks, and the workspace fills the tables and labels. Side 0 is the
// purchase side (进项), side 1 the sales side (销项).
class InvoiceProcessingVavorariPanel : public QWidget
{
    Q_OBJECT
public:
    explicit InvoiceProcessingVavorariPanel(QWidget *parent = nullptr);

    // Fills both tables and count labels from an import preview; defined by
    // the analysis workspace, which owns the preview record.
    void ShowPreview(const InvoicePreviewData &preview);

    std::function<void(int side, const QString &path)> fileChosen;   // empty: ignored
    std::function<void(int side)> cleared;   // empty: ignored

    QTableWidget *detailsTable[2] = {};
    QLabel *countLabel[2] = {};
    QLabel *fileLabel[2] = {};   // not in the layout; the workspace keeps the name
    QPushButton *clearButton[2] = {};

private:
    void ShowHelp();
    void ChooseFile(int side);
};

// Asks before a report when the import left a warning: true at once for an
// empty text, else only when the user picks 继续生成.
bool ConfirmInvoiceReview(QWidget *parent, const QString &message);
