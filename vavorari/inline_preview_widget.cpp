#include "vavorari/inline_preview_widget.h"

#include <QFile>
#include <QFileInfo>

InlinePreviewWidget::InlinePreviewWidget(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("inlinePreview"));
    hide();
}

void InlinePreviewWidget::Clear()
{
    m_reportPath.clear();
    hide();
}

bool InlinePreviewWidget::LoadReport(const QString &path, QString *error)
{
    Clear();
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    QFile file(path);
    if (!info.isFile() || (suffix != QLatin1String("html") && suffix != QLatin1String("htm"))
        || !file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("无法读取 HTML 报告，请重新生成。");
        return false;
    }
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError || content.trimmed().isEmpty()) {
        *error = QStringLiteral("HTML 报告为空或读取失败，请重新生成。");
        return false;
    }
    error->clear();
    m_reportPath = info.absoluteFilePath();
    return true;
}
