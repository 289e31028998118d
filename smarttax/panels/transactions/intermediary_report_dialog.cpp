#include "smarttax/panels/transactions/intermediary_report_dialog.h"
#include "widgets/dialog_start_folder.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace IntermediaryUi {

ReportDialog::ReportDialog(const QString &reportHtml, QWidget *parent)
    : QDialog(parent)
    , html(reportHtml)
{
    setObjectName(QStringLiteral("intermediaryReportDialog"));
    setWindowTitle(QStringLiteral("居间费结果报告"));
    setAttribute(Qt::WA_DeleteOnClose, true);
    resize(950, 710);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    auto *toolbar = new QHBoxLayout;
    auto *search = new QLineEdit(this);
    search->setObjectName(QStringLiteral("intermediaryReportSearch"));
    search->setPlaceholderText(QStringLiteral("搜索报告正文"));
    search->setMaximumWidth(220);
    toolbar->addWidget(search);
    const auto button = [this, toolbar](const char *name, const QString &text) {
        auto *pushButton = new QPushButton(text, this);
        pushButton->setObjectName(QString::fromLatin1(name));
        // Return belongs to the search field: no button takes it as the
        // dialog's default.
        pushButton->setAutoDefault(false);
        toolbar->addWidget(pushButton);
        return pushButton;
    };
    QPushButton *findNext = button("intermediaryReportFindNext", QStringLiteral("查找下一个"));
    QPushButton *save = button("intermediaryReportSave", QStringLiteral("导出 HTML"));
    QPushButton *print = button("intermediaryReportPrint", QStringLiteral("打印"));
    QPushButton *contrast = button("intermediaryReportContrast", QStringLiteral("高对比度"));
    QPushButton *smaller = button("intermediaryReportSmaller", QStringLiteral("A\u2212"));
    QPushButton *larger = button("intermediaryReportLarger", QStringLiteral("A+"));
    QPushButton *fullScreen = button("intermediaryReportFullscreen", QStringLiteral("全屏"));
    QPushButton *closeButton = button("intermediaryReportClose", QStringLiteral("关闭"));
    layout->addLayout(toolbar);

    body = new QTextBrowser(this);
    body->setObjectName(QStringLiteral("intermediaryReportBody"));
    body->setOpenExternalLinks(false);
    body->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(body, 1);
    auto *wordCount = new QLabel(this);
    wordCount->setObjectName(QStringLiteral("intermediaryReportWordCount"));
    wordCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(wordCount);

    connect(findNext, &QPushButton::clicked, this, &ReportDialog::FindNext);
    connect(search, &QLineEdit::returnPressed, this, &ReportDialog::FindNext);
    connect(save, &QPushButton::clicked, this, &ReportDialog::SaveHtml);
    connect(print, &QPushButton::clicked, this, &ReportDialog::Print);
    connect(contrast, &QPushButton::clicked, this, [this, contrast] {
        highContrast = !highContrast;
        contrast->setText(highContrast ? QStringLiteral("标准对比度") : QStringLiteral("高对比度"));
        Render();
    });
    connect(smaller, &QPushButton::clicked, this, [this] {
        fontPixels = qMax(12, fontPixels - 1);
        Render();
    });
    connect(larger, &QPushButton::clicked, this, [this] {
        fontPixels = qMin(22, fontPixels + 1);
        Render();
    });
    connect(fullScreen, &QPushButton::clicked, this, [this, fullScreen] {
        if (isFullScreen()) {
            showNormal();
            fullScreen->setText(QStringLiteral("全屏"));
        } else {
            showFullScreen();
            fullScreen->setText(QStringLiteral("退出全屏"));
        }
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);

    EmbedDataImages(html);
    body->setHtml(html);
    wordCount->setText(QStringLiteral("字数：%1").arg(body->toPlainText().size()));
}

ReportDialog::~ReportDialog() = default;

void ReportDialog::EmbedDataImages(const QString &text)
{
    static const QRegularExpression dataUrl(QStringLiteral("src='(data:image/png;base64,[^']+)'"));
    auto matches = dataUrl.globalMatch(text);
    while (matches.hasNext()) {
        const QString url = matches.next().captured(1);
        const QImage image = QImage::fromData(QByteArray::fromBase64(url.mid(22).toLatin1()), "PNG");
        if (!image.isNull())
            body->document()->addResource(QTextDocument::ImageResource, QUrl(url, QUrl::TolerantMode), image);
    }
}

void ReportDialog::Render()
{
    const int position = body->verticalScrollBar()->value();
    QString copy = html;
    copy.replace(QStringLiteral("font-size:14px;"), QStringLiteral("font-size:%1px;").arg(fontPixels));
    if (highContrast) {
        copy.replace(QStringLiteral("</head>"),
                     QStringLiteral("<style>body{color:#082A4B;background:#EDF5FF;}h1,h2{color:#064D92;}</style></head>"));
    }
    EmbedDataImages(copy);
    body->setHtml(copy);
    body->verticalScrollBar()->setValue(position);
}

void ReportDialog::FindNext()
{
    const QString text = findChild<QLineEdit *>(QStringLiteral("intermediaryReportSearch"))->text();
    if (text.isEmpty())
        return;
    if (body->find(text))
        return;
    body->moveCursor(QTextCursor::Start);
    body->find(text);
}

bool ReportDialog::WriteHtml(const QString &path, QString *error) const
{
    QString target = path;
    if (!target.endsWith(QLatin1String(".html"), Qt::CaseInsensitive))
        target += QStringLiteral(".html");
    const QByteArray bytes = html.toUtf8();
    QSaveFile file(target);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

void ReportDialog::SaveHtml()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("导出居间费详细报告"),
                                                      InDialogStartFolder(QStringLiteral("居间费结果报告.html")),
                                                      QStringLiteral("HTML 报告 (*.html)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!WriteHtml(path, &error))
        QMessageBox::warning(this, QStringLiteral("导出失败"), QStringLiteral("无法保存报告：") + error, QMessageBox::Ok);
}

void ReportDialog::PrintTo(QPagedPaintDevice *device) const
{
    body->document()->print(device);
}

void ReportDialog::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PrintTo(&printer);
}

}   // namespace IntermediaryUi
