#pragma once

#include <QDialog>

class QPagedPaintDevice;
class QTextBrowser;

namespace IntermediaryUi {

// The full intermediary-fee report in a window of its own, with search,
// HTML export, printing, a high-contrast mode, font-size steps and full
// screen. Destroyed when closed.
class ReportDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ReportDialog(const QString &reportHtml, QWidget *parent = nullptr);
    ~ReportDialog() override;

    // Makes the PNG images the text carries as data URLs displayable.
    void EmbedDataImages(const QString &text);
    void Render();
    void SaveHtml();
    void FindNext();
    // Writes the unchanged report to the path (".html" added when missing);
    // false with the file's error string otherwise.
    bool WriteHtml(const QString &path, QString *error) const;
    // Prints the report's document on an already set-up device.
    void PrintTo(QPagedPaintDevice *device) const;

    const QString html;
    QTextBrowser *body = nullptr;
    qint32 fontPixels = 14;
    bool highContrast = false;

private:
    void Print();
};

}   // namespace IntermediaryUi
