#pragma once

#include "smarttax/engine/deduction_rules.h"
#include "smarttax/engine/social_contribution.h"

#include <QIcon>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QSizePolicy>
#include <QVariantMap>
#include <QWidget>

#include <functional>

class QBoxLayout;
class QLabel;
class QTextBrowser;
class QVBoxLayout;

namespace smarttax {

// The workspace's record of the individual-company page's confirmed choices.
struct IndividualCompanyChoices {
    SocialContributionChoice social;
    DeductionChoice deduction;
};

// The "individual-company" page: the workspace's own editors laid out under
// the page's labels, two option fields as radio groups, the amounts the
// salary dialogs confirm, and the borrowed action bar and result browser
// showing the result in a light theme fitted to its space. The workspace
// calculates; the panel only arranges and shows.
class IndividualCompanyPanel : public QWidget
{
public:
    struct BorrowedWidget {
        QPointer<QWidget> widget;
        QPointer<QWidget> parent;
        QSize minimumSize;
        QSize maximumSize;
        QSizePolicy sizePolicy;
        QString styleSheet;
        QString text;
        QString toolTip;
        bool hidden = false;
        int index = -1;
        int stretch = 0;
    };

    // choices is the host's and must outlive the panel.
    IndividualCompanyPanel(const QMap<QString, QWidget *> &editors, IndividualCompanyChoices *choices,
                           const QIcon &hintIcon, QWidget *parent = nullptr);
    ~IndividualCompanyPanel() override;

    std::function<void()> onChanged;
    std::function<bool()> canEdit;
    std::function<quint64()> generation;
    std::function<void(const QString &, const QString &)> showInputError;

    void SetupResultBrowsers(QWidget *actionBar, QTextBrowser *browser);
    void AddMaterialLinks(const QList<QPair<QString, QString>> &links,
                          const std::function<bool(const QString &)> &isAvailable,
                          const std::function<void(const QString &)> &open);
    void RenderResultHtml();
    void ClearPreview();
    void Detach();
    bool EditSocialContribution();
    bool EditDeductions();
    void SetAmountText(const QString &key, qint64 cents);

    // The result HTML in the page's light theme at a font size.
    static QString RestyledHtml(const QString &html, int pixels);
    // A saved page state in ten-thousand yuan restored in yuan.
    static QVariantMap StateInYuan(QVariantMap state);

    bool eventFilter(QObject *watched, QEvent *event) override;

    QMap<QString, QWidget *> editors;
    QMap<QString, QLabel *> labels;
    IndividualCompanyChoices *choices = nullptr;   // not owned
    QVBoxLayout *mainLayout = nullptr;
    QPointer<QTextBrowser> resultBrowser;
    QPointer<QBoxLayout> borrowedLayout;
    QList<BorrowedWidget> borrowed;
    QList<int> savedStretches;
    QString savedDocumentCss;
    QString resultHtml;
    qreal savedDocumentMargin = 0;
    int savedVerticalPolicy = 0;
    int savedHorizontalPolicy = 0;
    int savedWrapMode = 4;
    bool detached = false;
    bool rendering = false;

private:
    QLabel *MakeFieldLabel(const QString &key, const QString &text);
    void AddField(QBoxLayout *row, const QString &key, const QString &text, int width);
    void AddChoiceGroup(const QString &key, const QString &title, const QStringList &options);
    void RememberWidget(QWidget *widget);
    void ResetChoiceFor(const QString &key);
};

}   // namespace smarttax
