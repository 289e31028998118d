/*
 * Looks up a tax parameter by item, region and date, and shows the matching record with its
 * source. The constructor loads the store, fills the two lists from its records and then connects
 * the inputs, so that each change runs RenderTaxParameter again. The result view holds one of
 * three texts: a load error, the formatted record or a notice that nothing was found. CopyText
 * takes whichever is shown.
 */
#include "smarttax/dialogs/tax_parameter_dialog.h"

#include "common/placeholder_fill.h"
#include "platform/desktop/default_application.h"
#include "smarttax/dialogs/smarttax_data.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The numbers follow the order of the list in TaxParameterAnswerHtml, so both must change
// together. %10 serves as link target and as visible text, and the two-digit marks must be read
// whole, not as %1 and a digit.
const char kAnswerTemplate[] =
    "<h2>%1</h2><p><b>%2 %3</b></p><p>地区：%4<br>适用起日：%5<br>政策终止日：%6<br>已收录覆盖至：%7<br>"
    "核查日期：%8</p><h3>适用条件与口径</h3><p>%9</p><h3>官方依据</h3><p><a href='%10'>%11</a><br>%10</p>"
    "<p>这是参数标准，不是个人可直接扣除的总额；先核对资格、分摊、月份及扣除环节，再填写原表单。"
    "覆盖截止是本地数据边界，不等于政策终止。</p>";

// A null date gives an empty string, so a date the record lacks leaves its place blank.
QString IsoDate(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

} // namespace

QString TaxParameterAnswerHtml(const smarttax::TaxParameterRecord &record)
{
    // A null end date means the source names none. It gets a phrase of its own, since a blank
    // could be taken for lost data.
    const QString end = record.effectiveTo.isNull() ? QStringLiteral("来源未列终止日期") : IsoDate(record.effectiveTo);
    // The value has two decimals, so 5000 reads "5000.00" and 1234.567 reads "1234.57". Texts are
    // escaped; numbers and ISO dates need no escaping.
    return FillPlaceholders(QString::fromUtf8(kAnswerTemplate),
        {record.label.toHtmlEscaped(), QString::number(record.value, 'f', 2), record.unit.toHtmlEscaped(),
            record.region.toHtmlEscaped(), IsoDate(record.effectiveFrom), end, IsoDate(record.coveredThrough),
            IsoDate(record.checkedOn), record.conditions.toHtmlEscaped(), record.sourceUrl.toHtmlEscaped(),
            record.sourceTitle.toHtmlEscaped()});
}

// Plain text with line breaks, so it must be shown with setPlainText; as HTML the breaks would
// collapse into spaces.
QString TaxParameterNotFoundText()
{
    return QStringLiteral("未收录该项目在此地区、此日期的可用版本。\n"
                          "请核对主管部门文件后手工填写；不要沿用相邻年份或其他地区的值。\n"
                          "社保费率、公积金基数和比例尚未收录，仍需按当地文件填写。\n"
                          "这也可能是所选日期超出了数据核对覆盖期，不表示政策已失效。");
}

TaxParameterDialog::TaxParameterDialog(QWidget *parent)
    : QDialog(parent)
{
    // Must come before the store loads its embedded path further down, or the resource may not be
    // registered yet.
    InitSmartTaxData();
    setObjectName(QStringLiteral("taxParameterDialog"));
    setWindowTitle(QStringLiteral("参数与适用依据查询"));
    resize(780, 640);
    setFont(QFont(QStringLiteral("Microsoft YaHei"), 10));
    setStyleSheet(QStringLiteral("QDialog {background:#f5f7fa;color:#24313e;} QTextBrowser,QComboBox,QDateEdit "
                                 "{background:white;color:#24313e;} QPushButton {padding:6px 10px;}"));

    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(QStringLiteral("按项目、地区和适用日期查阅已核对的参数版本。全国性标准请选择“全国”。"
                                            "未收录不代表零；请查证后手工填写原表单。关闭本窗口保留原输入。"),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto *form = new QFormLayout;
    m_parameterId = new QComboBox(this);
    m_parameterId->setObjectName(QStringLiteral("parameterId"));
    m_parameterRegion = new QComboBox(this);
    m_parameterRegion->setObjectName(QStringLiteral("parameterRegion"));
    // A region missing from the list can be typed; the search then decides whether a record fits.
    m_parameterRegion->setEditable(true);
    m_parameterDate = new QDateEdit(QDate::currentDate(), this);
    m_parameterDate->setObjectName(QStringLiteral("parameterDate"));
    m_parameterDate->setLocale(QLocale(QLocale::Chinese, QLocale::China));
    m_parameterDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_parameterDate->setCalendarPopup(true);
    m_parameterDate->setDateRange(QDate(1900, 1, 1), QDate(2100, 12, 31));
    form->addRow(QStringLiteral("参数项目"), m_parameterId);
    form->addRow(QStringLiteral("地区（可手工输入）"), m_parameterRegion);
    form->addRow(QStringLiteral("适用日期"), m_parameterDate);
    layout->addLayout(form);

    m_result = new QTextBrowser(this);
    m_result->setObjectName(QStringLiteral("parameterResult"));
    // The source opens in the browser through the layer that tells a
    // failure; Qt's own external links would fail without a word.
    m_result->setOpenLinks(false);
    connect(m_result, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        if (!OpenWithDefaultApplication(url))
            QMessageBox::warning(this, QStringLiteral("无法打开链接"),
                                 OpenFailureText(QStringLiteral("未能打开官方依据，请检查默认浏览器设置。"), url),
                                 QMessageBox::Ok);
    });
    layout->addWidget(m_result);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("返回表单"));
    QPushButton *copy = buttons->addButton(QStringLiteral("复制查询结果与来源"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("parameterCopy"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(copy, &QPushButton::clicked, this, &TaxParameterDialog::CopyText);

    // The lists below are filled from the loaded records, so loading comes first. A failure is
    // kept in the store's error text, which RenderTaxParameter shows.
    m_store.LoadTaxParameters(smarttax::TaxParameterStore::EmbeddedPath());
    QSet<QString> ids;
    QSet<QString> regions;
    // An item can have several records, one per region or period, but is listed once under the
    // label of its first record. Two records of one id for two regions give one item and two
    // regions. The region list isn't narrowed to the chosen item, so a pair without a record can
    // be selected.
    for (const smarttax::TaxParameterRecord &record : m_store.Records()) {
        if (!ids.contains(record.id)) {
            ids.insert(record.id);
            // The id travels as item data because the search needs it; the label is only for
            // display.
            m_parameterId->addItem(record.label, record.id);
        }
        if (!regions.contains(record.region)) {
            regions.insert(record.region);
            m_parameterRegion->addItem(record.region);
        }
    }

    // Connected after the lists are filled, since adding the first item already changes the
    // selection and would start searches on half-filled lists. The one call at the end shows the
    // initial result. QOverload picks the int version where the signal is overloaded.
    connect(m_parameterId, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &TaxParameterDialog::RenderTaxParameter);
    // The text signal also reports typing, so the result follows each edit of the region.
    connect(m_parameterRegion, &QComboBox::currentTextChanged, this, &TaxParameterDialog::RenderTaxParameter);
    connect(m_parameterDate, &QDateEdit::dateChanged, this, &TaxParameterDialog::RenderTaxParameter);
    RenderTaxParameter();
}

TaxParameterDialog::~TaxParameterDialog() = default;

void TaxParameterDialog::RenderTaxParameter()
{
    // A load error takes precedence: a search in a store that failed to load would wrongly read as
    // a parameter not found.
    if (!m_store.ErrorText().isEmpty()) {
        m_result->setPlainText(m_store.ErrorText());
        return;
    }
    smarttax::TaxParameterRecord record;
    // The region is trimmed, so stray spaces around typed text don't prevent a match. The record
    // is filled by the search and read only when it succeeds.
    if (m_store.FindTaxParameter(m_parameterId->currentData().toString(), m_parameterRegion->currentText().trimmed(),
            m_parameterDate->date(), record))
        m_result->setHtml(TaxParameterAnswerHtml(record));
    else
        m_result->setPlainText(TaxParameterNotFoundText());
}

void TaxParameterDialog::CopyText()
{
    // Plain text drops link targets; the source address survives because the template also prints
    // it as text.
    QApplication::clipboard()->setText(m_result->toPlainText());
}
