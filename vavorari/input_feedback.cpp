#include "vavorari/input_feedback.h"

#include "vavorari/statement/statement_problem_message.h"

#include <QRegularExpression>

QString ClassifyImportMessage(const QString &message, const QString &fallback)
{
    for (quint32 code = 0; code < 20; ++code) {
        if (message == StatementProblemMessage(code))
            return message;
    }
    // The reader's refusals that name the page, the line, the unit or the
    // sheet's formulas say themselves what to do; a keyword's hint would send
    // the user elsewhere (a unit that differs is no other company).
    static const QStringList ownRemedies = {QStringLiteral("PDF第"), QStringLiteral("PDF中"), QStringLiteral("一行的"),
                                            QStringLiteral("的金额单位"), QStringLiteral("公式缺少已保存的计算结果")};
    for (const QString &mark : ownRemedies) {
        if (message.contains(mark))
            return message;
    }
    // So do the refusals that name what the file holds: its sheets, lines or
    // headings in quotes (所选文件含多套报表…：“合并资产负债表”、…), or the
    // periods it was read as (…不匹配：资产负债表 报送日期 2023-12-31；…).
    static const QRegularExpression namesTheFile(QStringLiteral("“[^”]+”|(?:19|20)[0-9]{2}-[0-9]{2}-[0-9]{2}"));
    if (message.contains(namesTheFile))
        return message;
    struct Rule {
        QStringList keywords;
        const char *headline;
    };
    static const QList<Rule> rules = {
        {{QStringLiteral("文件正被其他程序占用")},
         "文件正被其他程序占用，请在 Excel、WPS 或其他程序中关闭这份文件后重试。"},
        {{QStringLiteral("请检查读取权限")}, "无法读取文件，请检查读取权限或另存到可访问的位置。"},
        {{QStringLiteral("所选发票包含不同企业")}, "请核对进项的购买方和销项的销售方，每次只导入一家企业的发票。"},
        {{QStringLiteral("报告期间不匹配")}, "资产负债表与利润表的报告期间不同，请选择同一期间的两张报表。"},
        {{QStringLiteral("报告期间缺失")}, "未识别到完整的报告期间，请核对两张报表表头的日期。"},
        {{QStringLiteral("加密"), QStringLiteral("密码")}, "请将文件另存为不需要密码的副本，再重新导入。"},
        {{QStringLiteral("扫描件"), QStringLiteral("可识别的文字")}, "请上传原始 Excel，或可选中文字的 PDF。"},
        {{QStringLiteral("超过"), QStringLiteral("容量"), QStringLiteral("超时")},
         "请分批导入资料，或缩小单份文件后重试。"},
        {{QStringLiteral("期间"), QStringLiteral("所属期")}, "请核对资产负债表和利润表的所属期，选择同一期间的报表。"},
        {{QStringLiteral("不一致"), QStringLiteral("不同企业")},
         "请核对资料是否属于同一家企业，并检查企业名称和纳税人识别号。"},
        {{QStringLiteral("利润表"), QStringLiteral("资产负债表")},
         "请确认报表包含资产负债表和利润表，表名、表头和数据完整。"},
    };
    for (const Rule &rule : rules) {
        for (const QString &keyword : rule.keywords) {
            if (message.contains(keyword))
                return QString::fromUtf8(rule.headline);
        }
    }
    return fallback;
}
