#include "smarttax/panels/salaries/widgets/severance_panel.h"

#include "smarttax/panels/salaries/severance_texts.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace SeveranceUi {
namespace {

const char kPanelStyle[] =
    "QLineEdit,QDateEdit,QComboBox{min-height:0;max-height:26px;padding:0 4px;font-size:13px;}"
    "QLabel#severanceIntro{color:#164B82;font-size:15px;font-weight:600;}"
    "QPushButton#severanceWageLookup{background:#EEF5FC;border:1px solid #C7D9EE;color:#1768B3;padding:0 6px;"
    "font-size:12px;}"
    "QLabel#severanceGreenNote{color:#176B35;font-size:12px;}"
    "QFrame#severanceChoiceGroup{background:#EDF4FB;border:1px solid #C7D9EE;border-radius:5px;}"
    "QLabel#severanceGroupTitle{color:#1768B3;font-size:16px;font-weight:600;}"
    "QRadioButton{font-size:14px;color:#163A5F;}"
    "QRadioButton[departureTone=\"green\"]{color:#176B35;}"
    "QRadioButton:focus{outline:1px solid #1768B3;}"
    "QTextBrowser#severanceExplanation{background:#FFFFFF;border:1px solid #C7D9EE;color:#163A5F;}";

const char kWageTableStyle[] =
    "QTableWidget{background:#FFFFFF;alternate-background-color:#F3F7FC;color:#163A5F;gridline-color:#C7D9EE;"
    "font-size:13px;}"
    "QHeaderView::section{background:#1768B3;color:#FFFFFF;font-size:13px;padding:2px;}";

struct Departure {
    int id;
    const char *text;
    bool green;
};

QString UnitText(double factor)
{
    return factor != 1 ? QStringLiteral("万元") : QStringLiteral("元");
}

QRadioButton *DepartureButton(const Departure &departure, QWidget *parent)
{
    auto button = new QRadioButton(QString::fromUtf8(departure.text), parent);
    button->setObjectName(QStringLiteral("severanceDeparture_%1").arg(departure.id));
    button->setProperty("departureTone", departure.green ? QStringLiteral("green") : QStringLiteral("blue"));
    button->setAutoExclusive(false);
    button->setFixedHeight(24);
    return button;
}

}   // namespace

NotesBrowser::NotesBrowser(QWidget *parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("severanceExplanation"));
    setMinimumSize(0, 0);
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

void NotesBrowser::FitContent(QTextEdit *view, const QString &html, int startPixels, bool dark)
{
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->document()->setDocumentMargin(6);
    if (startPixels >= 12) {
        QString fragment = html;
        fragment.remove(QRegularExpression(QStringLiteral("^\\s*<h3[^>]*>计算过程与说明</h3>")));
        static const QRegularExpression declarations(
            QStringLiteral("(font-size|line-height|padding|background-color)\\s*:[^;'\"]*;?"),
            QRegularExpression::CaseInsensitiveOption);
        fragment.remove(declarations);
        const char *const light[][2] = {{"#e8e810", "#1768B3"},
                                        {"#f4550c", "#A34B00"},
                                        {"#01c5e0", "#1768B3"},
                                        {"#e3dfdc", "#163A5F"},
                                        {"#F0F0F0", "#163A5F"}};
        const char *const darkColours[][2] = {{"#e8e810", "#FFD577"},
                                              {"#f4550c", "#FFD577"},
                                              {"#01c5e0", "#A8D7FF"},
                                              {"#e3dfdc", "#F7FBFF"},
                                              {"#F0F0F0", "#F7FBFF"}};
        for (const auto &pair : dark ? darkColours : light)
            fragment.replace(QLatin1String(pair[0]), QLatin1String(pair[1]), Qt::CaseInsensitive);
        for (int size = startPixels; size >= 12; --size) {
            view->setHtml(QStringLiteral("<html><head><style>body{font-family:'Microsoft YaHei UI';font-size:%1px;"
                                         "color:%2;}p{margin:0 0 4px;}div{margin:0;}strong{font-weight:600;}"
                                         "</style></head><body>%3</body></html>")
                              .arg(size)
                              .arg(dark ? QStringLiteral("#F7FBFF") : QStringLiteral("#163A5F"), fragment));
            view->document()->setTextWidth(view->viewport()->width());
            const double height = view->document()->size().height();
            const bool fits = view->viewport()->height() >= height;
            view->setProperty("fittedFontPixels", size);
            view->setProperty("completeContentFits", fits);
            if (fits)
                break;
        }
    }
    view->verticalScrollBar()->setValue(0);
    view->horizontalScrollBar()->setValue(0);
}

void NotesBrowser::SetNote(const QString &html)
{
    m_html = html;
    Refit();
}

void NotesBrowser::Refit()
{
    if (m_fitting)
        return;
    m_fitting = true;
    FitContent(this, m_html, 14, false);
    m_fitting = false;
}

void NotesBrowser::resizeEvent(QResizeEvent *event)
{
    QTextBrowser::resizeEvent(event);
    Refit();
}

Panel::Panel(const QMap<QString, QWidget *> &rows, const QMap<QString, QWidget *> &editors,
             const QMap<QString, QLabel *> &labels, int unit, QWidget *parent)
        : QWidget(parent), m_editors(editors), m_labels(labels), m_unitFactor(unit == 1 ? 10000 : 1)
{
    setObjectName(QStringLiteral("severancePanel"));
    for (QWidget *row : rows) {
        row->setParent(this);
        row->hide();
    }
    setProperty("inputUnit", unit == 1 ? 1 : 0);
    setStyleSheet(QLatin1String(kPanelStyle));

    auto main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(4);
    auto header = new QHBoxLayout;
    header->setSpacing(8);
    auto intro = new QLabel(QStringLiteral("请选择具体离职方式，填写员工相关信息，测算离职补偿金额度"), this);
    intro->setObjectName(QStringLiteral("severanceIntro"));
    header->addWidget(intro, 1);
    auto lookup = new QPushButton(QStringLiteral("查看各地平均工资（社平工资）"), this);
    lookup->setObjectName(QStringLiteral("severanceWageLookup"));
    lookup->setFixedHeight(26);
    connect(lookup, &QPushButton::clicked, this, [this] { ShowWageTable(); });
    header->addWidget(lookup);
    main->addLayout(header);
    auto green = new QLabel(QStringLiteral("注意：标绿色的三种情形无需支付离职补偿，其余情形涉及离职补偿"), this);
    green->setObjectName(QStringLiteral("severanceGreenNote"));
    green->setAlignment(Qt::AlignHCenter);
    main->addWidget(green);

    auto departure = qobject_cast<QComboBox *>(m_editors.value(QStringLiteral("departure")));
    auto body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(12);
    auto column = new QWidget(this);
    column->setFixedWidth(252);
    auto columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(6);
    auto group = new QButtonGroup(this);
    group->setExclusive(true);
    const struct {
        const char *title;
        QList<Departure> departures;
        bool stacked;
        int stretch;
    } groups[] = {{"辞职", {{0, "主动辞职", true}, {1, "被动辞职", false}}, false, 3},
                  {"协商解除", {{2, "单位提出", false}, {3, "员工提出", true}}, false, 3},
                  {"辞退", {{4, "过错性辞退", true}, {5, "非过错性辞退", false}, {6, "经济性裁员", false}}, true, 4}};
    for (const auto &entry : groups) {
        auto frame = new QFrame(column);
        frame->setObjectName(QStringLiteral("severanceChoiceGroup"));
        auto frameLayout = new QHBoxLayout(frame);
        frameLayout->setContentsMargins(10, 5, 8, 5);
        frameLayout->setSpacing(8);
        const QString title = QString::fromUtf8(entry.title);
        QStringList characters;
        for (const QChar character : title)
            characters << QString(character);
        auto titleLabel = new QLabel(characters.join(QLatin1Char('\n')), frame);
        titleLabel->setObjectName(QStringLiteral("severanceGroupTitle"));
        titleLabel->setFixedWidth(22);
        titleLabel->setAlignment(Qt::AlignCenter);
        frameLayout->addWidget(titleLabel);
        QBoxLayout *buttons = entry.stacked ? static_cast<QBoxLayout *>(new QVBoxLayout) : new QHBoxLayout;
        buttons->setContentsMargins(0, 0, 0, 0);
        buttons->setSpacing(2);
        for (const Departure &item : entry.departures) {
            auto button = DepartureButton(item, frame);
            group->addButton(button, item.id);
            button->setChecked(departure && departure->currentData().toInt() == item.id);
            connect(button, &QRadioButton::clicked, this, [departure, id = item.id] {
                if (!departure)
                    return;
                const int index = departure->findData(id);
                if (index >= 0)
                    departure->setCurrentIndex(index);
            });
            buttons->addWidget(button);
        }
        frameLayout->addLayout(buttons, 1);
        columnLayout->addWidget(frame, entry.stretch);
    }
    body->addWidget(column);
    m_notes = new NotesBrowser(this);
    body->addWidget(m_notes, 1);
    main->addLayout(body, 1);

    auto fields = new QHBoxLayout;
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(12);
    auto regionBox = new QWidget(this);
    auto regionLayout = new QHBoxLayout(regionBox);
    regionLayout->setContentsMargins(0, 0, 0, 0);
    regionLayout->setSpacing(4);
    regionLayout->addWidget(new QLabel(QStringLiteral("所在地区"), regionBox));
    m_region = new QComboBox(regionBox);
    m_region->setObjectName(QStringLiteral("severanceRegion"));
    m_region->setFixedSize(100, 26);
    for (const RegionAverageWage &wage : AverageWages())
        m_region->addItem(wage.name, wage.monthlyWage);
    regionLayout->addWidget(m_region);
    fields->addWidget(regionBox);
    const struct {
        const char *key;
        const char *label;
        int labelWidth;
        int editorWidth;
        const char *unitName;
        int stretch;
    } firstRow[] = {{"employmentDate", "入职日期", 56, 108, nullptr, 1},
                    {"averageSalary", "过去12个月平均月工资", 151, 98, "severanceAverageUnit", 2},
                    {"asOfDate", "测算日期", 56, 108, nullptr, 1}};
    for (const auto &spec : firstRow) {
        QWidget *row = rows.value(QLatin1String(spec.key));
        if (!row)
            continue;
        ArrangeRow(row, QLatin1String(spec.key), QString::fromUtf8(spec.label), spec.labelWidth, spec.editorWidth,
                   spec.unitName);
        fields->addWidget(row, spec.stretch);
    }
    main->addLayout(fields);
    auto second = new QHBoxLayout;
    second->setSpacing(8);
    second->addStretch();
    if (QWidget *row = rows.value(QStringLiteral("lastSalary"))) {
        ArrangeRow(row, QStringLiteral("lastSalary"), QStringLiteral("员工上月工资"), 84, 90, "severanceLastUnit");
        row->setMaximumWidth(230);
        second->addWidget(row);
    }
    main->addLayout(second);

    m_localAverage = qobject_cast<QLineEdit *>(m_editors.value(QStringLiteral("localAverage")));
    connect(m_region, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        ApplyAmountChoice();
        if (inputsChanged)
            inputsChanged();
    });
    if (departure) {
        connect(departure, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, departure] { SelectDepartureType(departure->currentData().toInt()); });
    }
    ApplyAmountChoice();
    SelectDepartureType(departure ? departure->currentData().toInt() : -1);
}

Panel::~Panel() = default;

void Panel::ArrangeRow(QWidget *row, const QString &key, const QString &labelText, int labelWidth, int editorWidth,
                       const char *unitName)
{
    row->setFixedHeight(28);
    if (row->layout())
        row->layout()->setSpacing(0);
    if (QLabel *label = m_labels.value(key)) {
        label->setText(labelText);
        label->setWordWrap(false);
        label->setFixedWidth(labelWidth);
    }
    for (QToolButton *button : row->findChildren<QToolButton *>())
        button->hide();
    if (QWidget *editor = m_editors.value(key)) {
        editor->setMinimumWidth(0);
        editor->setMaximumWidth(editorWidth);
        editor->setFixedHeight(26);
        if (key == QLatin1String("lastSalary"))
            editor->setFixedSize(90, 26);
    }
    if (unitName) {
        auto unit = new QLabel(UnitText(m_unitFactor), row);
        unit->setObjectName(QLatin1String(unitName));
        QLayoutItem *first = row->layout() ? row->layout()->itemAt(0) : nullptr;
        if (auto line = first ? qobject_cast<QBoxLayout *>(first->layout()) : nullptr)
            line->addWidget(unit);
        else if (auto own = qobject_cast<QBoxLayout *>(row->layout()))
            own->addWidget(unit);
    }
    // A row the page's field rules hid (the last salary outside N+1) stays
    // hidden with its editor instead of showing its label alone.
    QWidget *editor = m_editors.value(key);
    row->setVisible(!editor || !editor->isHidden());
}

void Panel::ApplyAmountChoice()
{
    if (!m_localAverage)
        return;
    const double yearly = m_region->currentData().toDouble() * 12 / m_unitFactor;
    m_localAverage->setText(QString::number(yearly, 'f', m_unitFactor == 1 ? 2 : 6));
}

void Panel::SelectDepartureType(int id)
{
    // A group refuses to uncheck its checked button, so exclusivity is lifted
    // while the buttons are set; an id outside 0 to 6 leaves none checked.
    QButtonGroup *group = nullptr;
    for (int number = 0; number <= 6; ++number) {
        auto button = findChild<QRadioButton *>(QStringLiteral("severanceDeparture_%1").arg(number));
        if (!button)
            continue;
        if (!group && button->group()) {
            group = button->group();
            group->setExclusive(false);
        }
        button->setChecked(number == id);
    }
    if (group)
        group->setExclusive(true);
    const QStringList notes = DepartureNotes();
    m_notes->SetNote(id >= 0 && id < notes.size() ? notes.at(id) : QString());
}

void Panel::ChangeUnit(int unit)
{
    setProperty("inputUnit", unit == 1 ? 1 : 0);
    m_unitFactor = unit == 1 ? 10000 : 1;
    if (QLabel *label = m_labels.value(QStringLiteral("averageSalary")))
        label->setText(QStringLiteral("过去12个月平均月工资"));
    if (QLabel *label = m_labels.value(QStringLiteral("lastSalary")))
        label->setText(QStringLiteral("员工上月工资"));
    for (const char *name : {"severanceAverageUnit", "severanceLastUnit"}) {
        if (auto label = findChild<QLabel *>(QLatin1String(name)))
            label->setText(UnitText(m_unitFactor));
    }
    ApplyAmountChoice();
}

void Panel::ShowWageTable()
{
    if (m_wageDialog) {
        m_wageDialog->show();
        m_wageDialog->raise();
        m_wageDialog->activateWindow();
        return;
    }
    auto dialog = new QDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("severanceWageDialog"));
    dialog->setWindowTitle(QStringLiteral("各地平均月工资"));
    auto layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(6);
    auto note = new QLabel(QStringLiteral("月平均工资，单位元/月；测算时按所选地区自动取值。"), dialog);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color:#526D88;font-size:12px;"));
    layout->addWidget(note);

    const QList<RegionAverageWage> wages = AverageWages();
    auto table = new QTableWidget(wages.size(), 2, dialog);
    table->setObjectName(QStringLiteral("severanceWageTable"));
    table->setHorizontalHeaderLabels({QStringLiteral("地区"), QStringLiteral("月平均工资（元/月）")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setMinimumSectionSize(18);
    table->verticalHeader()->setDefaultSectionSize(19);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setAlternatingRowColors(true);
    table->setStyleSheet(QLatin1String(kWageTableStyle));
    for (int row = 0; row < wages.size(); ++row) {
        auto name = new QTableWidgetItem(wages.at(row).name);
        auto wage = new QTableWidgetItem(QString::number(wages.at(row).monthlyWage, 'f', 2));
        name->setTextAlignment(Qt::AlignCenter);
        wage->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, 0, name);
        table->setItem(row, 1, wage);
        table->setRowHeight(row, 19);
    }
    table->setFixedHeight(wages.size() * 19 + table->horizontalHeader()->sizeHint().height() + 4);
    layout->addWidget(table);
    auto close = new QPushButton(QStringLiteral("关闭"), dialog);
    close->setObjectName(QStringLiteral("severanceWageClose"));
    connect(close, &QPushButton::clicked, dialog, &QDialog::close);
    layout->addWidget(close, 0, Qt::AlignRight);
    dialog->setFixedWidth(470);
    dialog->adjustSize();
    m_wageDialog = dialog;
    dialog->show();
}

}   // namespace SeveranceUi
