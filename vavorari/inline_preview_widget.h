#pragma once

#include <QFrame>
#include <QString>

// Checks that a generated HTML report can be read and keeps its absolute
// path; the workspace owns one, hidden, and opens what it loaded.
class InlinePreviewWidget : public QFrame
{
    Q_OBJECT
public:
    explicit InlinePreviewWidget(QWidget *parent = nullptr);

    // False with the reason when the file is not a readable, non-empty HTML report.
    bool LoadReport(const QString &path, QString *error);
    void Clear();
    QString ReportPath() const { return m_reportPath; }

private:
    QString m_reportPath;
};
