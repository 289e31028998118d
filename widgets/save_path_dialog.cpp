#include "widgets/save_path_dialog.h"

#include "widgets/dialog_start_folder.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

// Takes the suffix of the filter selected at acceptance: a filter chosen by
// program or by keyboard emits no filterSelected, yet must decide the name.
class SuffixFollowingDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        setDefaultSuffix(SuffixOfNameFilter(selectedNameFilter()));
        QFileDialog::accept();
    }
};

const QRegularExpression &SuffixPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9_]+)"));
    return pattern;
}

}   // namespace

QString SuffixOfNameFilter(const QString &filter)
{
    const int open = filter.lastIndexOf(QLatin1Char('('));
    const QRegularExpressionMatch match = SuffixPattern().match(open >= 0 ? filter.mid(open) : filter);
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

bool SavePathNeedsSuffix(const QString &path, const QString &filter)
{
    const int open = filter.lastIndexOf(QLatin1Char('('));
    auto patterns = SuffixPattern().globalMatch(open >= 0 ? filter.mid(open) : filter);
    if (!patterns.hasNext())
        return false;
    while (patterns.hasNext()) {
        if (path.endsWith(QLatin1Char('.') + patterns.next().captured(1), Qt::CaseInsensitive))
            return false;
    }
    return true;
}

QString ChooseSavePath(QWidget *parent, const QString &caption, const QString &proposed, const QStringList &filters,
                       SaveSuffixRule rule)
{
    SuffixFollowingDialog dialog(parent, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    if (!filters.isEmpty())
        dialog.setDefaultSuffix(SuffixOfNameFilter(filters.first()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &filter) { dialog.setDefaultSuffix(SuffixOfNameFilter(filter)); });
    dialog.setDirectory(DialogStartFolder());
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    QString path = dialog.selectedFiles().first();
    const QString filter = dialog.selectedNameFilter();
    const bool lacking = rule == SaveSuffixRule::WhenMissing
        ? QFileInfo(path).suffix().isEmpty() && !SuffixOfNameFilter(filter).isEmpty()
        : SavePathNeedsSuffix(path, filter);
    if (lacking) {
        path += QLatin1Char('.') + SuffixOfNameFilter(filter);
        if (QFileInfo::exists(path)
            && QMessageBox::question(parent, caption,
                                     QStringLiteral("%1 已存在，要替换它吗？").arg(QFileInfo(path).fileName()),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                != QMessageBox::Yes)
            return QString();
    }
    return path;
}
