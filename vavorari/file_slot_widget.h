#pragma once

#include "widgets/module_descriptor.h"

#include <QFrame>
#include <QStringList>

// Holds one input file of a module: the chosen path when its suffix is
// accepted (existence is the validation's business), announced with every
// change. The workspace keeps the slots hidden and drives them.
class FileSlotWidget : public QFrame
{
    Q_OBJECT
public:
    FileSlotWidget(const FileRequirement &requirement, QWidget *parent = nullptr, bool compact = true);

    QString FilePath() const { return m_filePath; }
    bool HasFile() const { return !m_filePath.isEmpty(); }
    QString RequirementId() const { return m_requirementId; }

    // An empty path clears; a refused path keeps a held file.
    void SetFile(const QString &path);
    void Clear();

signals:
    void FileChanged(const QString &requirementId, const QString &filePath);

private:
    bool Accepts(const QString &path) const;

    QString m_requirementId;
    QStringList m_acceptedSuffixes;
    QString m_filePath;
};
