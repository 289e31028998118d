#include "vavorari/file_slot_widget.h"

#include <QFileInfo>

FileSlotWidget::FileSlotWidget(const FileRequirement &requirement, QWidget *parent, bool)
        : QFrame(parent), m_requirementId(requirement.id), m_acceptedSuffixes(requirement.acceptedSuffixes)
{
    setObjectName(QStringLiteral("fileSlot"));
}

bool FileSlotWidget::Accepts(const QString &path) const
{
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    return !suffix.isEmpty() && m_acceptedSuffixes.contains(suffix, Qt::CaseInsensitive) && !info.isDir();
}

void FileSlotWidget::SetFile(const QString &path)
{
    if (path.isEmpty()) {
        Clear();
        return;
    }
    if (Accepts(path)) {
        if (path == m_filePath)
            return;
        m_filePath = path;
        emit FileChanged(m_requirementId, m_filePath);
        return;
    }
    if (m_filePath.isEmpty())
        emit FileChanged(m_requirementId, QString());
}

void FileSlotWidget::Clear()
{
    if (m_filePath.isEmpty())
        return;
    m_filePath.clear();
    emit FileChanged(m_requirementId, QString());
}
