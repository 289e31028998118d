#pragma once

#include <QWidget>

class ReportBatchPanel;

// The report centre page: the company's source material is uploaded,
// recognised and confirmed in the batch panel. The integrated report's
// generation is not part of this build; the page says so below the panel.
class ReportCenterPage : public QWidget
{
    Q_OBJECT
public:
    explicit ReportCenterPage(QWidget *parent = nullptr);

    ReportBatchPanel *BatchPanel() const { return m_panel; }

private:
    ReportBatchPanel *m_panel = nullptr;
};
