#include "smarttax/dialogs/calculator_dialog.h"

#include "smarttax/dialogs/calculator_dialog_session.h"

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

CalculatorDialog::CalculatorDialog(QWidget *parent) : QDialog(parent) {}

bool CalculatorDialog::SelectPage(const QString &pageKey)
{
    if (m_session)
        return m_session->SelectPage(pageKey);
    for (int i = 0; m_tabs && i < m_tabs->count(); ++i) {
        if (m_tabs->widget(i)->property("calculatorPage").toString() == pageKey) {
            m_tabs->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

QString CalculatorDialog::CurrentPage() const
{
    if (m_session)
        return m_session->CurrentScenarioId();
    QWidget *page = m_tabs ? m_tabs->currentWidget() : nullptr;
    return page ? page->property("calculatorPage").toString() : QString();
}

QDoubleSpinBox *CalculatorDialog::Input(const QString &pageKey, const QString &field) const
{
    return findChild<QDoubleSpinBox *>(InputName(pageKey, field));
}

void CalculatorDialog::ApplyPresetValues(const QString &pageKey, const QMap<QString, double> &values)
{
    if (m_session) {
        m_session->ApplyPresetValues(pageKey, values);
        return;
    }
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        if (QDoubleSpinBox *input = Input(pageKey, it.key()))
            input->setValue(it.value());
    }
}

double CalculatorDialog::InputValue(const QString &pageKey, const QString &field) const
{
    if (m_session)
        return m_session->CollectValues(pageKey).value(field, 0.0);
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
