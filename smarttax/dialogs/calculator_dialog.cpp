#include "smarttax/dialogs/calculator_dialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString InputName(const QString &pageKey, const QString &field)
{
    return QStringLiteral("calculatorInput_%1_%2").arg(pageKey, field);
}

} // namespace

CalculatorDialog::CalculatorDialog(const QString &title, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(title);
    auto layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_note = new QLabel(QStringLiteral("计算功能尚未安装。"), this);
    m_note->setWordWrap(true);
    auto buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("关闭"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(m_note);
    layout->addWidget(buttons);
    resize(640, 420);
}

QWidget *CalculatorDialog::AddPage(const QString &pageKey, const QString &title,
                                   const QStringList &fields)
{
    auto page = new QWidget(m_tabs);
    page->setProperty("calculatorPage", pageKey);
    auto form = new QFormLayout(page);
    for (const QString &field : fields) {
        auto input = new QDoubleSpinBox(page);
        input->setObjectName(InputName(pageKey, field));
        input->setRange(-1e12, 1e12);
        input->setDecimals(2);
        form->addRow(field, input);
    }
    m_tabs->addTab(page, title);
    return page;
}

void CalculatorDialog::SelectPage(const QString &pageKey)
{
    for (int i = 0; i < m_tabs->count(); ++i) {
        if (m_tabs->widget(i)->property("calculatorPage").toString() == pageKey) {
            m_tabs->setCurrentIndex(i);
            return;
        }
    }
}

QString CalculatorDialog::CurrentPage() const
{
    QWidget *page = m_tabs->currentWidget();
    return page ? page->property("calculatorPage").toString() : QString();
}

QDoubleSpinBox *CalculatorDialog::Input(const QString &pageKey, const QString &field) const
{
    return findChild<QDoubleSpinBox *>(InputName(pageKey, field));
}

void CalculatorDialog::ApplyPresetValues(const QString &pageKey, const QMap<QString, double> &values)
{
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        if (QDoubleSpinBox *input = Input(pageKey, it.key()))
            input->setValue(it.value());
    }
}

double CalculatorDialog::InputValue(const QString &pageKey, const QString &field) const
{
    QDoubleSpinBox *input = Input(pageKey, field);
    return input ? input->value() : 0.0;
}

void PrepareCalculatorWindow(CalculatorDialog *dialog)
{
    dialog->SetEmbedded(true);
    dialog->setWindowFlags(Qt::Widget);
    dialog->setMinimumSize(0, 0);
}

QGZCHDlg::QGZCHDlg(QWidget *parent) : CalculatorDialog(QStringLiteral("全年工资筹划"), parent)
{
    setObjectName(QStringLiteral("QGZCHDlg"));
    AddPage(QStringLiteral("annual"), QStringLiteral("年度筹划"),
            {QStringLiteral("salary"), QStringLiteral("bonus")});
}

QLWBCDlg::QLWBCDlg(QWidget *parent) : CalculatorDialog(QStringLiteral("劳务报酬计算"), parent)
{
    setObjectName(QStringLiteral("QLWBCDlg"));
    AddPage(QStringLiteral("labour"), QStringLiteral("劳务报酬"), {QStringLiteral("income")});
}

QGTHDlg::QGTHDlg(QWidget *parent) : CalculatorDialog(QStringLiteral("个体户税费测算"), parent)
{
    setObjectName(QStringLiteral("QGTHDlg"));
    AddPage(QStringLiteral("business"), QStringLiteral("个体户"), {QStringLiteral("revenue")});
}

QKPJSDlg::QKPJSDlg(QWidget *parent) : CalculatorDialog(QStringLiteral("开票计算"), parent)
{
    setObjectName(QStringLiteral("QKPJSDlg"));
    AddPage(QStringLiteral("invoice"), QStringLiteral("开票"), {QStringLiteral("amount")});
}

QGQDlg::QGQDlg(QWidget *parent) : CalculatorDialog(QStringLiteral("股权收益计算"), parent)
{
    setObjectName(QStringLiteral("QGQDlg"));
    AddPage(QStringLiteral("equity-transfer"), QStringLiteral("股权转让"),
            {QStringLiteral("price"), QStringLiteral("cost")});
    AddPage(QStringLiteral("equity-income"), QStringLiteral("股息红利"),
            {QStringLiteral("mode"), QStringLiteral("investor"), QStringLiteral("target"),
             QStringLiteral("amount")});
}

void QGQDlg::reject()
{
    if (IsEmbedded()) {
        emit BackRequested();
        return;
    }
    CalculatorDialog::reject();
}
