#include "smarttax/panels/transactions/internet_labor_panel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleValidator>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace InternetLaborPanel {
namespace {

const char kOriginalHtml[] = "internetLaborOriginalHtml";
const char kMonthlyView[] = "internetLaborMonthlyResult";
const char kAnnualView[] = "internetLaborAnnualResult";
const char kAnimation[] = "internetLaborResultAnimation";

const char kPanelStyle[] =
    "QLineEdit,QComboBox{min-height:0px;padding:0 5px;}QLineEdit:focus,QComboBox:focus{padding:0 4px;}"
    "QPushButton{font-size:13px;background:#FFFFFF;color:#185FAF;border:1px solid #8EB6E5;border-radius:4px;"
    "padding:0 12px;}QPushButton:hover{background:#EFF6FF;border-color:#4C8DD9;}QPushButton:pressed{"
    "background:#DDEEFF;}QPushButton:focus{border:2px solid #4C8DD9;padding:0 11px;}"
    "QPushButton#internetLaborCalculateMonthly,QPushButton#internetLaborCalculateAnnual{background:#1768B3;"
    "color:#FFFFFF;border-color:#1768B3;}";

QString MonthKey(int month)
{
    return QStringLiteral("month") + QString::number(month);
}

QLabel *Heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color:#164B82;font-size:16px;font-weight:600;"));
    return label;
}

QLabel *Plain(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}

void SelectData(QComboBox *box, int value)
{
    const int index = box->findData(value);
    if (index >= 0)
        box->setCurrentIndex(index);
}

void ScrollToTop(QTextEdit *view)
{
    view->verticalScrollBar()->setValue(0);
    view->horizontalScrollBar()->setValue(0);
}

void SetBodyPixelSize(QTextEdit *view, int pixelSize)
{
    QFont font = view->font();
    font.setPixelSize(pixelSize);
    view->setFont(font);
    view->document()->setDefaultFont(font);
}

void Render(QTextEdit *view, const QString &html, int width, int pixelSize)
{
    SetBodyPixelSize(view, pixelSize);
    const int textWidth = qMax(1, width);
    view->document()->setTextWidth(textWidth);
    view->setHtml(CompactResultHtml(html, pixelSize));
    view->document()->setTextWidth(textWidth);
    ScrollToTop(view);
}

void StopReveal(QTextBrowser *view)
{
    if (auto *animation = view->findChild<QPropertyAnimation *>(QLatin1String(kAnimation), Qt::FindDirectChildrenOnly))
        animation->stop();
    if (auto *effect = qobject_cast<QGraphicsOpacityEffect *>(view->graphicsEffect()))
        effect->setOpacity(1.0);
}

void Reveal(QTextBrowser *view)
{
    StopReveal(view);
    if (qEnvironmentVariableIntValue("QRX_REDUCE_MOTION") != 0)
        return;
    if (auto *animation = view->findChild<QPropertyAnimation *>(QLatin1String(kAnimation), Qt::FindDirectChildrenOnly))
        animation->start();
}

QString RemoveHeadings(QString html)
{
    static const QRegularExpression heading(QStringLiteral("<h3[^>]*>.*?</h3>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return html.remove(heading);
}

}   // namespace

QHBoxLayout *AddRow(QWidget *panel)
{
    auto *row = new QWidget(panel);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    if (auto *column = qobject_cast<QBoxLayout *>(panel->layout()))
        column->addWidget(row);
    return layout;
}

QPushButton *MakeButton(QWidget *panel, const QString &objectName, const QString &text)
{
    auto *button = new QPushButton(text, panel);
    button->setObjectName(objectName);
    button->ensurePolished();
    const QFontMetrics metrics(button->font());
    button->setMinimumWidth(metrics.horizontalAdvance(text) + 28);
    button->setFixedHeight(qMax(28, metrics.height() + 6));
    return button;
}

QTextBrowser *CreateResultView(QWidget *panel, const QString &objectName, int height)
{
    auto *view = new QTextBrowser(panel);
    view->setObjectName(objectName);
    view->setFixedHeight(height);
    view->setMinimumWidth(0);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->document()->setDocumentMargin(2);
    view->setStyleSheet(
        QStringLiteral("QTextBrowser{background:#F7FBFF;color:#163A5F;border:1px solid #C7D9EE;padding:2px;}"));
    view->setProperty(kOriginalHtml, QString());
    auto *effect = new QGraphicsOpacityEffect(view);
    effect->setOpacity(1.0);
    view->setGraphicsEffect(effect);
    auto *animation = new QPropertyAnimation(effect, "opacity", view);
    animation->setObjectName(QLatin1String(kAnimation));
    animation->setDuration(220);
    animation->setStartValue(0.65);
    animation->setEndValue(1.0);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    return view;
}

void SumMonthlyIncome(const QMap<QString, QWidget *> &editors, QLineEdit *annualIncome)
{
    if (!annualIncome)
        return;
    double sum = 0;
    for (int month = 1; month <= 12; ++month) {
        if (auto *edit = qobject_cast<QLineEdit *>(editors.value(MonthKey(month)))) {
            bool number = false;
            const double value = edit->text().toDouble(&number);
            if (number)
                sum += value;
        }
    }
    annualIncome->setText(QString::number(sum, 'f', 2));
}

QWidget *Build(QWidget *parent, QBoxLayout *pageLayout, const QMap<QString, QWidget *> &rows,
               const QMap<QString, QWidget *> &editors, const QMap<QString, QLabel *> &labels)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("internetLaborPanel"));
    panel->setStyleSheet(QLatin1String(kPanelStyle));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    for (auto it = editors.cbegin(); it != editors.cend(); ++it) {
        if (QWidget *editor = it.value()) {
            editor->setMinimumWidth(58);
            editor->setFixedHeight(26);
        }
        if (QLabel *label = labels.value(it.key())) {
            label->setWordWrap(false);
            label->setFixedWidth(112);
        }
        if (QWidget *row = rows.value(it.key()); row && row->layout())
            row->layout()->setSpacing(4);
    }

    // Header: heading, region, unit and the quick fill.
    QHBoxLayout *header = AddRow(panel);
    header->addWidget(Heading(QStringLiteral("按月预缴算税"), panel));
    header->addStretch();
    if (QLabel *label = labels.value(QStringLiteral("region"))) {
        label->setText(QStringLiteral("所在地区"));
        label->setFixedWidth(60);
    }
    if (QWidget *row = rows.value(QStringLiteral("region")))
        header->addWidget(row);
    header->addWidget(Plain(QStringLiteral("金额单位：元"), panel));
    header->addWidget(Plain(QStringLiteral("快捷填写，每月"), panel));
    auto *quickIncome = new QLineEdit(panel);
    quickIncome->setObjectName(QStringLiteral("internetLaborQuickIncome"));
    quickIncome->setFixedSize(120, 26);
    auto *validator = new QDoubleValidator(0, 1e12, 2, quickIncome);
    validator->setNotation(QDoubleValidator::StandardNotation);
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::RejectGroupSeparator);
    validator->setLocale(plain);
    quickIncome->setValidator(validator);
    header->addWidget(quickIncome);
    header->addWidget(Plain(QStringLiteral("元"), panel));
    QPushButton *quickApply = MakeButton(panel, QStringLiteral("internetLaborQuickApply"), QStringLiteral("应用"));
    header->addWidget(quickApply);
    header->addStretch();
    QPushButton *clearIncome =
        MakeButton(panel, QStringLiteral("internetLaborClearIncome"), QStringLiteral("清空以下每月收入"));
    header->addWidget(clearIncome);

    // Four rows of three months.
    auto *months = new QWidget(panel);
    months->setObjectName(QStringLiteral("internetLaborMonthlyIncome"));
    auto *grid = new QGridLayout(months);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(3);
    for (int month = 1; month <= 12; ++month) {
        const QString key = MonthKey(month);
        if (QLabel *label = labels.value(key)) {
            label->setText(QStringLiteral("%1月总税前收入").arg(month));
            label->setFixedWidth(102);
        }
        if (QWidget *row = rows.value(key))
            grid->addWidget(row, (month - 1) / 3, (month - 1) % 3);
    }
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 1);
    column->addWidget(months);

    QHBoxLayout *monthlyActions = AddRow(panel);
    monthlyActions->addStretch();
    monthlyActions->addWidget(
        MakeButton(panel, QStringLiteral("internetLaborCalculateMonthly"), QStringLiteral("计算税费")));
    monthlyActions->addWidget(
        MakeButton(panel, QStringLiteral("internetLaborClearMonthly"), QStringLiteral("清空结果")));
    monthlyActions->addStretch();
    monthlyActions->addWidget(MakeButton(panel, QStringLiteral("internetLaborExport"), QStringLiteral("导出结果")));
    column->addWidget(CreateResultView(panel, QLatin1String(kMonthlyView), 280));

    column->addWidget(Heading(QStringLiteral("汇算清缴算税"), panel));

    // Annual total and the employment question.
    QHBoxLayout *annualRow = AddRow(panel);
    annualRow->addWidget(Plain(QStringLiteral("全年从各互联网平台取得的总收入"), panel));
    auto *annualIncome = new QLineEdit(panel);
    annualIncome->setObjectName(QStringLiteral("internetLaborAnnualIncome"));
    annualIncome->setFixedSize(120, 26);
    annualIncome->setReadOnly(true);
    annualRow->addWidget(annualIncome);
    annualRow->addWidget(Plain(QStringLiteral("元"), panel));
    annualRow->addStretch();
    auto *onlyOnline = new QRadioButton(QStringLiteral("全年只从互联网平台取得收入"), panel);
    onlyOnline->setObjectName(QStringLiteral("internetLaborOnly"));
    auto *alsoEmployed = new QRadioButton(QStringLiteral("同时还在其他公司上班"), panel);
    alsoEmployed->setObjectName(QStringLiteral("internetLaborAlsoEmployed"));
    annualRow->addWidget(onlyOnline);
    annualRow->addWidget(alsoEmployed);
    for (int month = 1; month <= 12; ++month) {
        if (auto *edit = qobject_cast<QLineEdit *>(editors.value(MonthKey(month))))
            QObject::connect(edit, &QLineEdit::textChanged, annualIncome,
                             [editors, annualIncome] { SumMonthlyIncome(editors, annualIncome); });
    }
    SumMonthlyIncome(editors, annualIncome);

    if (QWidget *row = rows.value(QStringLiteral("employed"))) {
        row->setParent(panel);
        row->hide();
    }
    auto *group = new QButtonGroup(panel);
    group->addButton(onlyOnline, 0);
    group->addButton(alsoEmployed, 1);
    if (auto *employed = qobject_cast<QComboBox *>(editors.value(QStringLiteral("employed")))) {
        const int data = employed->currentData().toInt();
        onlyOnline->setChecked(data == 0);
        alsoEmployed->setChecked(data == 1);
        QObject::connect(group, &QButtonGroup::idClicked, employed, [employed](int id) { SelectData(employed, id); });
        QObject::connect(employed, QOverload<int>::of(&QComboBox::currentIndexChanged), group,
                         [employed, onlyOnline, alsoEmployed] {
                             const int value = employed->currentData().toInt();
                             if (value == 0)
                                 onlyOnline->setChecked(true);
                             else if (value == 1)
                                 alsoEmployed->setChecked(true);
                         });
    }

    // Wages and the three amounts the workspace's dialogs fill.
    QHBoxLayout *deductions = AddRow(panel);
    static const char *const deductionTexts[][2] = {{"salaryAnnual", "全年税前工资"},
                                                    {"social", "每月社保"},
                                                    {"fund", "每月公积金"},
                                                    {"special", "每月专项附加扣除"}};
    for (const auto &entry : deductionTexts) {
        const QString key = QString::fromLatin1(entry[0]);
        if (QLabel *label = labels.value(key)) {
            label->setText(QString::fromUtf8(entry[1]));
            label->setFixedWidth(key == QLatin1String("salaryAnnual")  ? 84
                                     : key == QLatin1String("special") ? 112
                                                                       : 72);
        }
        QWidget *editor = editors.value(key);
        if (editor)
            editor->setMinimumWidth(56);
        QWidget *row = rows.value(key);
        if (row) {
            if (auto *tool = row->findChild<QToolButton *>()) {
                QLayout *inner =
                    row->layout() && row->layout()->count() > 0 ? row->layout()->itemAt(0)->layout() : nullptr;
                if (inner)
                    inner->setAlignment(tool, Qt::AlignVCenter);
            }
        }
        if (auto *edit = qobject_cast<QLineEdit *>(editor); edit && key != QLatin1String("salaryAnnual"))
            edit->setReadOnly(true);
        if (row)
            deductions->addWidget(row, 1);
    }

    QHBoxLayout *annualActions = AddRow(panel);
    annualActions->addStretch();
    annualActions->addWidget(
        MakeButton(panel, QStringLiteral("internetLaborCalculateAnnual"), QStringLiteral("计算税费")));
    annualActions->addWidget(MakeButton(panel, QStringLiteral("internetLaborClearAnnual"), QStringLiteral("清空结果")));
    annualActions->addStretch();
    column->addWidget(CreateResultView(panel, QLatin1String(kAnnualView), 86));

    QObject::connect(quickApply, &QPushButton::clicked, panel, [quickIncome, editors] {
        if (!quickIncome->hasAcceptableInput()) {
            quickIncome->setFocus(Qt::OtherFocusReason);
            return;
        }
        const QString text = quickIncome->text();
        for (int month = 1; month <= 12; ++month) {
            if (auto *edit = qobject_cast<QLineEdit *>(editors.value(MonthKey(month))))
                edit->setText(text);
        }
    });
    QObject::connect(clearIncome, &QPushButton::clicked, panel, [editors] {
        for (int month = 1; month <= 12; ++month) {
            if (auto *edit = qobject_cast<QLineEdit *>(editors.value(MonthKey(month))))
                edit->setText(QStringLiteral("0.00"));
        }
    });

    if (pageLayout)
        pageLayout->addWidget(panel);
    return panel;
}

void ShowResult(QWidget *panel, const QString &html, bool monthlyOnly)
{
    if (!panel)
        return;
    const int end = html.indexOf(QLatin1String("</table>"));
    if (end < 0)
        return;
    const int split = end + int(qstrlen("</table>"));
    const QString parts[2] = {RemoveHeadings(html.left(split)), RemoveHeadings(html.mid(split))};
    const char *const names[2] = {kMonthlyView, kAnnualView};
    for (int i = 0; i < 2; ++i) {
        auto *view = panel->findChild<QTextBrowser *>(QLatin1String(names[i]));
        if (!view)
            continue;
        if (i == 1 && monthlyOnly) {
            StopReveal(view);
            view->clear();
            view->setProperty(kOriginalHtml, QString());
            continue;
        }
        view->setProperty(kOriginalHtml, parts[i]);
        Render(view, parts[i], view->viewport()->width(), 14);
        Reveal(view);
    }
}

void ClearResults(QWidget *panel)
{
    if (!panel)
        return;
    for (const char *name : {kMonthlyView, kAnnualView}) {
        if (auto *view = panel->findChild<QTextBrowser *>(QLatin1String(name))) {
            StopReveal(view);
            view->clear();
            view->setProperty(kOriginalHtml, QString());
        }
    }
}

void FitResultFont(QTextEdit *view, const QString &html, int width, int pixelSize)
{
    if (view)
        Render(view, html, width, pixelSize);
}

QString CompactResultHtml(const QString &html, int pixelSize)
{
    QString text = CompactPairTables(html);
    text.replace(QLatin1String("padding:18px"), QLatin1String("padding:0px"));
    text.replace(QLatin1String("<table width='1000'"), QLatin1String("<table width='100%'"), Qt::CaseInsensitive);
    text.replace(QLatin1String("cellpadding='6'"), QLatin1String("cellpadding='0'"), Qt::CaseInsensitive);
    static const char *const colours[][2] = {{"#050f28", "#F7FBFF"}, {"#F0F0F0", "#163A5F"}, {"#e8e810", "#1768B3"},
                                             {"#01c5e0", "#164B82"}, {"#d87819", "#315A80"}, {"#f4550c", "#1768B3"},
                                             {"#e3dfdc", "#163A5F"}, {"#ef63fc", "#1768B3"}};
    for (const auto &colour : colours)
        text.replace(QLatin1String(colour[0]), QLatin1String(colour[1]), Qt::CaseInsensitive);
    text.replace(QLatin1String("line-height:1.8"), QLatin1String("line-height:110%"), Qt::CaseInsensitive);

    static const QRegularExpression fontSize(QStringLiteral("font-size\\s*:\\s*(\\d+)px"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString sized;
    int last = 0;
    for (auto it = fontSize.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const qint64 size = match.captured(1).toLongLong();
        // px * size / 14, halves rounded up, in integers so 0.5 is exact.
        const qint64 scaled = qMax<qint64>(9, (2 * pixelSize * size + 14) / 28);
        sized += text.mid(last, match.capturedStart() - last);
        sized += QStringLiteral("font-size:%1px").arg(scaled);
        last = match.capturedEnd();
    }
    sized += text.mid(last);

    const QString style =
        QStringLiteral("<style>html,body{max-width:100%!important;margin:0!important;padding:0!important;}body{"
                       "font-family:'Microsoft YaHei UI','Microsoft YaHei',sans-serif;color:#163A5F;font-size:%1px;}"
                       "table{border-collapse:collapse;}td,th{padding:0px 3px!important;font-size:%2px;border-bottom:"
                       "1px solid #C7D9EE;}p{margin:0;}h2,h3{margin:0;color:#164B82;}</style>")
            .arg(pixelSize)
            .arg(qMax(pixelSize - 2, 12));
    const int head = sized.indexOf(QLatin1String("</head>"), 0, Qt::CaseInsensitive);
    if (head >= 0)
        return sized.insert(head, style);
    return QStringLiteral("<html><head><meta charset='utf-8'>") + style + QStringLiteral("</head><body>") + sized
        + QStringLiteral("</body></html>");
}

QString CompactPairTables(const QString &html)
{
    const auto options = QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;
    static const QRegularExpression table(QStringLiteral("<table\\b[^>]*>(.*?)</table>"), options);
    static const QRegularExpression row(QStringLiteral("<tr\\b[^>]*>(.*?)</tr>"), options);
    static const QRegularExpression cell(QStringLiteral("<t[dh]\\b[^>]*>.*?</t[dh]>"), options);

    QString out;
    int last = 0;
    for (auto tables = table.globalMatch(html); tables.hasNext();) {
        const QRegularExpressionMatch match = tables.next();
        out += html.mid(last, match.capturedStart() - last);
        last = match.capturedEnd();

        QString header;
        bool hasHeader = false;
        QStringList pairs;
        bool qualifies = true;
        for (auto rows = row.globalMatch(match.captured(1)); rows.hasNext();) {
            const QString inner = rows.next().captured(1);
            int cells = 0;
            for (auto found = cell.globalMatch(inner); found.hasNext(); found.next())
                ++cells;
            if (cells != 2 || inner.contains(QLatin1String("colspan"))) {
                qualifies = false;
                break;
            }
            if (inner.contains(QLatin1String("<th"))) {
                header = QString(inner).replace(QLatin1String("<th"), QLatin1String("<th colspan='3'"));
                hasHeader = true;
            } else {
                pairs << inner;
            }
        }
        if (!qualifies || pairs.isEmpty()) {
            out += match.captured(0);
            continue;
        }
        out += QStringLiteral("<table width='100%' cellspacing='0' cellpadding='2'>");
        if (hasHeader)
            out += QStringLiteral("<tr>") + header + QStringLiteral("</tr>");
        for (int i = 0; i < pairs.size(); ++i) {
            if (i % 3 == 0)
                out += QStringLiteral("<tr>");
            out += pairs.at(i);
            if (i % 3 == 2 || i == pairs.size() - 1)
                out += QStringLiteral("</tr>");
        }
        out += QStringLiteral("</table>");
    }
    out += html.mid(last);
    return out;
}

}   // namespace InternetLaborPanel
