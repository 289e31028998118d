#include "payslips/payroll_sheet.h"

#include "common/total_row_label.h"

#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

namespace payroll {
namespace {

// A bilingual title's Chinese and English halves, in either order and
// perhaps parted by a slash or the English in brackets ("姓名Name",
// "邮箱/E-mail", "Name（姓名）"), compared as plain lower-case letters;
// false for a title of one language.
bool BilingualTitle(const QString &compact, QString *chinese, QString *english)
{
    static const QRegularExpression chineseFirst(
        QStringLiteral("^([^a-z]*[^a-z/|()\\[\\]:_-])[/|(\\[:_-]*([a-z][a-z.-]*)[)\\]]?$"));
    static const QRegularExpression englishFirst(
        QStringLiteral("^([a-z][a-z.-]*)[/|(\\[:_-]*([^a-z/|()\\[\\]:_-][^a-z]*?)[)\\]]?$"));
    const QString text = compact.normalized(QString::NormalizationForm_KC).toLower();
    QRegularExpressionMatch match = chineseFirst.match(text);
    if (match.hasMatch()) {
        *chinese = match.captured(1);
        *english = match.captured(2);
        return true;
    }
    match = englishFirst.match(text);
    if (match.hasMatch()) {
        *english = match.captured(1);
        *chinese = match.captured(2);
        return true;
    }
    return false;
}

// One header among those a test accepts; -1 for none or several.
int SingleHeader(const QStringList &compacts, bool (*is)(const QString &))
{
    int found = -1;
    for (int i = 0; i < compacts.size(); ++i) {
        if (!is(compacts.at(i)))
            continue;
        if (found >= 0)
            return -1;
        found = i;
    }
    return found;
}

QStringList Compacts(const QStringList &headers)
{
    QStringList compacts;
    for (const QString &header : headers)
        compacts << WithoutSpaces(header);
    return compacts;
}

// Source rows as runs: 2至5、7.
QString RowRuns(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QStringList runs;
    for (int i = 0; i < rows.size();) {
        int j = i;
        while (j + 1 < rows.size() && rows.at(j + 1) == rows.at(j) + 1)
            ++j;
        runs << (j > i ? QStringLiteral("%1至%2").arg(rows.at(i)).arg(rows.at(j)) : QString::number(rows.at(i)));
        i = j + 1;
    }
    return runs.join(QStringLiteral("、"));
}

} // namespace

QString WithoutSpaces(const QString &text)
{
    QString compact;
    for (const QChar c : text)
        if (!c.isSpace())
            compact.append(c);
    return compact;
}

// Payroll programs head the address column in several ordinary ways, in
// Chinese and English together too (邮箱 Email). A title is compared
// without its spaces, full-width letters and dashes as plain ones, case
// aside.
bool IsMailHeader(const QString &compact)
{
    static const QStringList chineseTitles = {
        QStringLiteral("邮箱"),     QStringLiteral("电子邮箱"), QStringLiteral("邮箱地址"), QStringLiteral("电子邮箱地址"),
        QStringLiteral("邮件地址"), QStringLiteral("电子邮件"), QStringLiteral("电子邮件地址")};
    static const QStringList titles = chineseTitles
        + QStringList{QStringLiteral("email"), QStringLiteral("e-mail"), QStringLiteral("email地址"),
                      QStringLiteral("e-mail地址"), QStringLiteral("mail")};
    static const QStringList englishTitles = {QStringLiteral("email"), QStringLiteral("e-mail"), QStringLiteral("mail"),
                                              QStringLiteral("emailaddress"), QStringLiteral("e-mailaddress"),
                                              QStringLiteral("mailaddress")};
    if (titles.contains(compact.normalized(QString::NormalizationForm_KC).toLower()))
        return true;
    QString chinese;
    QString english;
    return BilingualTitle(compact, &chinese, &english) && chineseTitles.contains(chinese)
        && englishTitles.contains(english);
}

bool IsNameHeader(const QString &compact)
{
    static const QStringList titles = {QStringLiteral("姓名"), QStringLiteral("员工姓名"), QStringLiteral("职工姓名"),
                                       QStringLiteral("人员姓名")};
    static const QStringList englishTitles = {QStringLiteral("name"), QStringLiteral("employeename"),
                                              QStringLiteral("fullname"), QStringLiteral("staffname")};
    if (titles.contains(compact))
        return true;
    QString chinese;
    QString english;
    return BilingualTitle(compact, &chinese, &english) && titles.contains(chinese) && englishTitles.contains(english);
}

int NameColumn(const QStringList &headers)
{
    // The sheet's own 姓名 first (a second name column is often the English
    // name or the 员工姓名 of an HR system); two columns of one title ask.
    const QStringList compacts = Compacts(headers);
    if (compacts.count(QStringLiteral("姓名")) > 0)
        return compacts.count(QStringLiteral("姓名")) == 1 ? compacts.indexOf(QStringLiteral("姓名")) : -1;
    for (int i = 0; i < compacts.size(); ++i)
        if (IsNameHeader(compacts.at(i)))
            return compacts.count(compacts.at(i)) == 1 ? i : -1;
    return -1;
}

int MailColumn(const QStringList &headers)
{
    // Two address columns (邮箱 and 电子邮箱) ask which one: a wrong guess
    // sends the payslip elsewhere.
    return SingleHeader(Compacts(headers), IsMailHeader);
}

QString PersonName(const QString &cell)
{
    return IsTotalOrSignatureLabel(cell) ? QString() : cell.trimmed();
}

int EmployeesSheet(const QJsonArray &sheets)
{
    // A pay sheet first: a bank's transfer list heads names too.
    for (const bool pay : {true, false}) {
        for (int i = 0; i < sheets.size(); ++i) {
            const QJsonObject sheet = sheets.at(i).toObject();
            if (pay && !IsPaySheet(sheet))
                continue;
            bool name = false;
            bool mail = false;
            for (const QJsonValue &header : sheet.value(QStringLiteral("headers")).toArray()) {
                const QString compact = WithoutSpaces(header.toString());
                name = name || IsNameHeader(compact);
                mail = mail || IsMailHeader(compact);
            }
            if (name && mail)
                return i;
        }
    }
    for (int i = 0; i < sheets.size(); ++i)
        if (IsPaySheet(sheets.at(i).toObject()))
            return i;
    return 0;
}

bool IsPaySheet(const QJsonObject &sheet)
{
    return sheet.value(QStringLiteral("paySheet")).toBool(true);
}

QString UnreadSheetsNote(const QJsonArray &sheets, int reviewed)
{
    QStringList unread;
    QStringList other;
    for (int i = 0; i < sheets.size(); ++i) {
        if (i == reviewed)
            continue;
        const QJsonObject sheet = sheets.at(i).toObject();
        const QString name = sheet.value(QStringLiteral("name")).toString();
        if (!IsPaySheet(sheet)) {
            other << QStringLiteral("“%1”").arg(name);
            continue;
        }
        const int nameColumn = NameColumn(sheet.value(QStringLiteral("headers")).toVariant().toStringList());
        int people = 0;
        if (nameColumn >= 0) {
            for (const QJsonValue &row : sheet.value(QStringLiteral("rows")).toArray())
                if (!PersonName(row.toObject().value(QStringLiteral("values")).toArray().at(nameColumn).toString())
                         .isEmpty())
                    ++people;
        }
        unread << (people > 0 ? QStringLiteral("“%1”（%2人）").arg(name, QString::number(people)) : QStringLiteral("“%1”").arg(name));
    }
    QString note;
    if (!unread.isEmpty())
        note = QStringLiteral("另有%1张工作表未读取：%2；本页只读取工作表“%3”，其余工作表的员工请分别另存为工资表后导入。")
                   .arg(unread.size())
                   .arg(unread.join(QStringLiteral("、")),
                        sheets.at(reviewed).toObject().value(QStringLiteral("name")).toString());
    // A bank's transfer list or a sheet of sums holds nobody's payslip.
    if (!other.isEmpty())
        note += QStringLiteral("工作表%1不是工资表（没有应发、实发等工资项目，如银行代发清单、汇总表），未读取。")
                    .arg(other.join(QStringLiteral("、")));
    return note;
}

QString OtherTablesNote(const QJsonObject &sheet)
{
    QStringList tables;
    for (const QJsonValue &value : sheet.value(QStringLiteral("otherTables")).toArray()) {
        const QJsonObject table = value.toObject();
        tables << QStringLiteral("第%1至%2行（%3）")
                      .arg(table.value(QStringLiteral("firstRow")).toInt())
                      .arg(table.value(QStringLiteral("lastRow")).toInt())
                      .arg(table.value(QStringLiteral("title")).toString());
    }
    if (tables.isEmpty())
        return QString();
    return QStringLiteral("工作表“%1”的%2是工资表下方另一张表，不是员工的工资行，未列出。")
        .arg(sheet.value(QStringLiteral("name")).toString(), tables.join(QStringLiteral("、")));
}

QString SumRowsNote(const QJsonObject &sheet)
{
    QList<int> rows;
    for (const QJsonValue &value : sheet.value(QStringLiteral("sumRows")).toArray())
        rows << value.toObject().value(QStringLiteral("sourceRow")).toInt();
    if (rows.isEmpty())
        return QString();
    return QStringLiteral("工作表“%1”的第%2行是小计或合计行，不是员工，未列出。")
        .arg(sheet.value(QStringLiteral("name")).toString(), RowRuns(rows));
}

QString WordRowsNote(const QJsonObject &sheet)
{
    QList<int> rows;
    for (const QJsonValue &value : sheet.value(QStringLiteral("wordRows")).toArray())
        rows << value.toInt();
    if (rows.isEmpty())
        return QString();
    return QStringLiteral("工作表“%1”的第%2行只有文字（标题、备注或签名），没有姓名和金额，不是员工，未列出。")
        .arg(sheet.value(QStringLiteral("name")).toString(), RowRuns(rows));
}

QString LostDigitsNote(const QStringList &titles, QList<int> sourceRows)
{
    if (titles.isEmpty() || sourceRows.isEmpty())
        return QString();
    return QStringLiteral("%1以数字保存，超过15位的号码已丢失末尾数字（第%2行），这些行不能发送：请在原表将%3设为文本格式、"
                          "重新录入后导入，或在“设置显示及附件列”中取消%3。")
        .arg(titles.join(QStringLiteral("、")), RowRuns(sourceRows),
             titles.size() > 1 ? QStringLiteral("这些列") : QStringLiteral("该列"));
}

QString LostDigitsStatus(const QStringList &titles)
{
    return QStringLiteral("%1以数字保存，末尾数字已丢失").arg(titles.join(QStringLiteral("、")));
}

} // namespace payroll
