#include "smarttax/workspace/workspace_page_rules.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStringList>

QLabel *MakeWrappedLabel(const QString &text, const char *objectName, QWidget *parent)
{
    auto label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

bool IsUpliftOrAnnualPlanning(const QString &id)
{
    return id == QLatin1String("invoice-uplift") || id == QLatin1String("annual-planning");
}

bool YuanOnly(const QString &id)
{
    static const QStringList ids {
        QStringLiteral("company-closure"),    QStringLiteral("batch-planning"),  QStringLiteral("vat-sales"),
        QStringLiteral("vat-credit"),         QStringLiteral("invoice-uplift"),  QStringLiteral("vehicle-rental"),
        QStringLiteral("internet-labor"),     QStringLiteral("vat-cost"),        QStringLiteral("income-cost"),
        QStringLiteral("capital-assessment"), QStringLiteral("monthly-payroll"), QStringLiteral("individual-company"),
        QStringLiteral("property-rental")};
    return ids.contains(id);
}

bool SettingsPersist()
{
    return !QCoreApplication::organizationName().isEmpty() && !QCoreApplication::applicationName().isEmpty();
}
