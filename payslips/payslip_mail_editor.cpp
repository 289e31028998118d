#include "payslips/payslip_mail_editor.h"

#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

constexpr int kSubjectLimit = 50;
constexpr int kBodyLimit = 500;

const QRegularExpression &VariablePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("\\{([^{}]*)\\}|（([\\p{L}\\p{N}_]+)）|\\(([\\p{L}\\p{N}_]+)\\)"));
    return pattern;
}

int CodePoints(const QString &text)
{
    return text.toUcs4().size();
}

} // namespace

QString PayslipMailEditor::DefaultSubject()
{
    return QStringLiteral("**公司（工资所属月份）工资条 — （姓名）");
}

QString PayslipMailEditor::DefaultBody()
{
    return QStringLiteral("尊敬的（姓名）：\n"
                          "    您好！\n"
                          "    附件为您（工资所属月份）的工资条，请及时查收。为保障个人隐私及公司信息安全，请妥善保管相关内容，"
                          "切勿向任何第三方透露工资条具体数据及敏感信息，并遵守公司保密制度。\n"
                          "    若对工资明细存在疑问或需进一步咨询，请联系本公司人事或财务。\n"
                          "    祝您工作顺利！\n"
                          "    **公司 人力资源部");
}

PayslipMailEditor::PayslipMailEditor(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("payslipMailEditor"));
    m_company = new QLineEdit(this);
    m_company->setObjectName(QStringLiteral("payslipCompany"));
    m_company->hide();
    m_displayName = new QLineEdit(this);
    m_displayName->setObjectName(QStringLiteral("payslipDisplayName"));
    m_displayName->hide();

    m_subject = new QLineEdit(DefaultSubject(), this);
    m_subject->setObjectName(QStringLiteral("payslipSubject"));
    m_month = new QDateEdit(QDate::currentDate().addMonths(-1), this);
    m_month->setObjectName(QStringLiteral("payslipMonth"));
    m_month->setDisplayFormat(QStringLiteral("yyyy年MM月"));
    m_month->setCalendarPopup(true);
    const int monthMinimum = m_month->minimumSizeHint().width();
    m_month->setMinimumWidth(std::max(130, monthMinimum));
    m_month->setMaximumWidth(std::max(180, monthMinimum));
    m_body = new QPlainTextEdit(DefaultBody(), this);
    m_body->setObjectName(QStringLiteral("payslipBody"));
    m_body->setMinimumHeight(m_body->fontMetrics().lineSpacing() * 6 + 16);

    m_monthLabel = new QLabel(QStringLiteral("工资所属月份"), this);
    m_subjectLabel = new QLabel(QStringLiteral("邮件标题（最多50字）"), this);
    m_subjectCount = new QLabel(this);
    m_subjectCount->setObjectName(QStringLiteral("payslipSubjectCount"));
    m_bodyCount = new QLabel(this);
    m_bodyCount->setObjectName(QStringLiteral("payslipBodyCount"));
    m_validation = new QLabel(this);
    m_validation->setObjectName(QStringLiteral("payslipMailValidation"));
    m_validation->setWordWrap(true);
    m_validation->setTextFormat(Qt::PlainText);

    m_subjectTools = new QWidget(this);
    auto *tools = new QHBoxLayout(m_subjectTools);
    tools->setContentsMargins(0, 0, 0, 0);
    auto *help = new QPushButton(QStringLiteral("标题说明"), m_subjectTools);
    help->setObjectName(QStringLiteral("payslipSubjectHelp"));
    m_subjectReset = new QPushButton(QStringLiteral("恢复标题"), m_subjectTools);
    m_subjectReset->setObjectName(QStringLiteral("payslipResetSubject"));
    m_subjectReset->setToolTip(QStringLiteral("将邮件标题恢复为默认模板"));
    tools->addWidget(m_subjectCount);
    tools->addWidget(help);
    tools->addWidget(m_subjectReset);
    m_bodyReset = new QPushButton(QStringLiteral("恢复正文"), this);
    m_bodyReset->setObjectName(QStringLiteral("payslipResetBody"));
    m_bodyReset->setToolTip(QStringLiteral("将邮件正文恢复为默认模板"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_header = new QGridLayout;
    layout->addLayout(m_header);
    auto *bodyRow = new QHBoxLayout;
    bodyRow->addWidget(new QLabel(QStringLiteral("邮件内容（最多500字）"), this));
    bodyRow->addWidget(m_bodyCount);
    bodyRow->addStretch(1);
    bodyRow->addWidget(m_bodyReset);
    layout->addLayout(bodyRow);
    auto *hint = new QLabel(
        QStringLiteral("发送时，（姓名）替换为员工姓名，（工资所属月份）替换为所选月份；公司名称可直接编辑。"), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    layout->addWidget(m_body, 1);
    layout->addWidget(m_validation);

    connect(m_subject, &QLineEdit::textChanged, this, [this] { RefreshCounters(); });
    connect(m_body, &QPlainTextEdit::textChanged, this, [this] { RefreshCounters(); });
    connect(m_displayName, &QLineEdit::textChanged, this, [this] { RefreshCounters(); });
    connect(m_subjectReset, &QPushButton::clicked, this, [this] { RestoreDefault(true); });
    connect(m_bodyReset, &QPushButton::clicked, this, [this] { RestoreDefault(false); });
    connect(help, &QPushButton::clicked, this, [this] {
        QMessageBox::information(
            this, QStringLiteral("邮件变量与字数"),
            QStringLiteral("姓名和工资所属月份会逐人替换，公司名称请直接编辑。支持全角括号、半角括号和花括号。"
                           "模板与替换后的标题最多50字、正文最多500字，空格、标点和换行均计数；超限会保留内容供您修改。"),
            QMessageBox::Ok);
    });
    ArrangeHeader();
    RefreshCounters();
}

void PayslipMailEditor::RefreshCounters()
{
    ShowTemplateCount(m_subjectCount, m_subject->text(), kSubjectLimit);
    ShowTemplateCount(m_bodyCount, m_body->toPlainText(), kBodyLimit);
    ArrangeHeader();
}

void PayslipMailEditor::ResetAll()
{
    m_company->clear();
    m_displayName->clear();
    m_month->setDate(QDate::currentDate().addMonths(-1));
    m_subject->setText(DefaultSubject());
    m_body->setPlainText(DefaultBody());
}

void PayslipMailEditor::RestoreDefault(bool subject)
{
    const QString current = subject ? m_subject->text() : m_body->toPlainText();
    const QString fallback = subject ? DefaultSubject() : DefaultBody();
    if (current == fallback)
        return;
    QPointer<PayslipMailEditor> self(this);
    QMessageBox box(QMessageBox::Question, QStringLiteral("恢复默认模板"),
                    subject ? QStringLiteral("是否覆盖当前邮件标题？正文及其他设置保持。")
                            : QStringLiteral("是否覆盖当前邮件正文？标题及其他设置保持。"),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("payslipRestorePrompt"));
    QPushButton *restore = box.addButton(QStringLiteral("恢复默认"), QMessageBox::YesRole);
    QPushButton *keep = box.addButton(QStringLiteral("保留当前"), QMessageBox::NoRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.setFixedSize(box.sizeHint());
    box.exec();
    if (!self || box.clickedButton() != restore)
        return;
    const QString now = subject ? m_subject->text() : m_body->toPlainText();
    if (now != current)
        return;   // changed while the question was open
    if (subject)
        m_subject->setText(fallback);
    else
        m_body->setPlainText(fallback);
}

void PayslipMailEditor::ArrangeHeader()
{
    const int spacing = m_header->horizontalSpacing() >= 0 ? m_header->horizontalSpacing() : 6;
    const int needed = std::max(m_month->sizeHint().width(), m_month->minimumWidth())
        + m_monthLabel->sizeHint().width() + m_subjectLabel->sizeHint().width()
        + m_subjectTools->minimumSizeHint().width() + 4 * spacing + 200;
    const int compact = width() < needed ? 1 : 0;
    if (compact == m_layoutState)
        return;
    m_layoutState = compact;
    for (QWidget *widget : {static_cast<QWidget *>(m_monthLabel), static_cast<QWidget *>(m_month),
                            static_cast<QWidget *>(m_subjectLabel), static_cast<QWidget *>(m_subject),
                            m_subjectTools})
        m_header->removeWidget(widget);
    m_header->addWidget(m_monthLabel, 0, 0);
    m_header->addWidget(m_month, 0, 1);
    if (compact) {
        m_header->addWidget(m_subjectLabel, 1, 0);
        m_header->addWidget(m_subject, 1, 1);
        m_header->addWidget(m_subjectTools, 2, 0, 1, 2);
        m_header->setColumnStretch(1, 1);
        m_header->setColumnStretch(3, 0);
    } else {
        m_header->addWidget(m_subjectLabel, 0, 2);
        m_header->addWidget(m_subject, 0, 3);
        m_header->addWidget(m_subjectTools, 0, 4);
        m_header->setColumnStretch(1, 0);
        m_header->setColumnStretch(3, 1);
    }
}

void PayslipMailEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ArrangeHeader();
}

QString NormalizeLineEnds(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

int MailTextLength(const QString &text)
{
    return CodePoints(NormalizeLineEnds(text));
}

bool HasForbiddenMailCharacters(const QString &text, bool singleLine)
{
    if (singleLine) {
        for (const uint c : text.toUcs4()) {
            const QChar::Category category = QChar::category(c);
            if (category == QChar::Separator_Line || category == QChar::Separator_Paragraph
                || category == QChar::Other_Control)
                return true;
        }
        return false;
    }
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u < 32 && u != '\t' && u != '\n' && u != '\r') || u == 127)
            return true;
    }
    return false;
}

void ShowTemplateCount(QLabel *label, const QString &text, int limit)
{
    const int count = MailTextLength(text);
    const bool over = count > limit;
    label->setText(QStringLiteral("模板%1/%2字%3").arg(count).arg(limit).arg(over ? QStringLiteral("（超限）") : QString()));
    QWidget *editor = label->parentWidget();
    while (editor && !qobject_cast<PayslipMailEditor *>(editor))
        editor = editor->parentWidget();
    const QColor normal = (editor ? editor : label)->palette().color(QPalette::WindowText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, over ? QColor(QStringLiteral("#B42318")) : normal);
    label->setPalette(palette);
}

QString RenderMailTemplate(const QString &templateText, const QMap<QString, QString> &variables, int limit,
                           const QString &fieldLabel, QString *error, bool singleLine)
{
    error->clear();
    const QString t = NormalizeLineEnds(templateText);
    if (t.trimmed().isEmpty()) {
        *error = fieldLabel + QStringLiteral("不能为空。");
        return t;
    }
    const int length = MailTextLength(t);
    if (length > limit) {
        *error = fieldLabel + QStringLiteral("模板超出%1字。").arg(length - limit);
        return t;
    }
    if (singleLine && t.contains(QLatin1Char('\n'))) {
        *error = QStringLiteral("邮件标题不能换行。");
        return t;
    }
    if (HasForbiddenMailCharacters(t, singleLine)) {
        *error = fieldLabel + QStringLiteral("不能包含控制字符。");
        return t;
    }
    QString rendered;
    int from = 0;
    QRegularExpressionMatchIterator matches = VariablePattern().globalMatch(t);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        rendered += t.mid(from, match.capturedStart() - from);
        QString name;
        for (int group = 1; group <= 3; ++group) {
            if (match.capturedStart(group) >= 0) {
                name = match.captured(group);
                break;
            }
        }
        if (!variables.contains(name)) {
            *error = QStringLiteral("未知变量：%1。").arg(name);
            return t;
        }
        rendered += variables.value(name);
        from = match.capturedEnd();
    }
    rendered += t.mid(from);

    QString rest = t;
    rest.remove(VariablePattern());
    static const QRegularExpression open(QStringLiteral("[（(](?:姓名|工资所属月份|公司名称)"));
    if (rest.contains(QLatin1Char('{')) || rest.contains(QLatin1Char('}')) || rest.contains(open)) {
        *error = QStringLiteral("变量括号不完整，请核对姓名或工资所属月份的括号。");
        return t;
    }
    if (singleLine && (rendered.contains(QLatin1Char('\n')) || rendered.contains(QLatin1Char('\r')))) {
        *error = QStringLiteral("邮件标题替换后不能包含换行。");
    } else if (HasForbiddenMailCharacters(rendered, singleLine)) {
        *error = fieldLabel + QStringLiteral("替换后不能包含控制字符。");
    } else if (MailTextLength(rendered) > limit) {
        *error = fieldLabel + QStringLiteral("替换后超出%1字。").arg(MailTextLength(rendered) - limit);
    }
    return NormalizeLineEnds(rendered);
}
