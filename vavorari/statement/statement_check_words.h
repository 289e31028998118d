#pragma once

#include <QString>
#include <QStringList>

// The words the statement check says: what gives a figure, and a note of
// each line read otherwise than its form's letter. Pure.

// 9,700,000.00, as the check's sentences print a figure: to the print's
// places, two at least; trimmed, past the cents to the figure's own. A
// difference, worked out in the print's last place, is said to it untrimmed.
QString CheckFigure(double value, int places = 2, bool trimmed = true);
// A line's name without the 加：/减： that says how it enters (the words
// around it say that): 减：所得税费用 → 所得税费用.
QString WithoutWord(const QString &name);
QStringList WithoutWords(const QStringList &names);
// “A”、“B”
QString QuotedNames(const QStringList &names, const QString &separator = QStringLiteral("、"));
// What a few lines give: “A”; “A”与“B”之和; “A”、“B”与“C”之和减“D”.
QString SumOfNames(const QStringList &added, const QStringList &subtracted);

// 资产负债表“待摊费用”不在所识别的报表格式（…）中，已按计入“流动资产合计”核对
QString EnteringNote(const QString &statement, const QStringList &names, const QString &form, const QString &total,
                     bool added);
// 资产负债表“预缴款项”未计入“流动资产合计”（该项目不在所识别的报表格式（…）中，已按报表合计不含其金额核对）
QString OutsideNote(const QString &statement, const QStringList &names, const QString &form, const QString &total);
// 资产负债表“库存股”列示的正负号与“所有者权益合计”的计算相反，已按合计核对的正负号读取
QString SignNote(const QString &statement, const QStringList &names, const QString &total);
// 利润表“减：信用减值损失”所标的加减与“营业利润”的计算不符，已按合计核对的加减读取
QString WordNote(const QString &statement, const QStringList &names, const QString &total);
// 利润表“利息收入”列示为负数，已按其绝对值 58,426.80 读取
QString AbsoluteNote(const QString &statement, const QString &name, double figure, int places = 2);
// 利润表“以摊余成本计量的金融资产终止确认收益”未计入合计，已按同类项目经合计核对的正负号读取，与其列示的正负号相反
QString KindNote(const QString &statement, const QStringList &names);
// 资产负债表“流动资产合计”（期末余额）其上所列“自有项目1”、…等60项不在所识别的报表格式中，
// 项目过多，未能逐一核对其计入与否，该合计未作核对
QString UnsearchedNote(const QString &statement, const QString &total, const QString &column, const QStringList &names);
// 资产负债表“流动资产合计”（期末余额）为 …，而其上所列各项目之和为 …，相差 0.01，
// 报表的其他合计不足以确定其金额是否经四舍五入，该差异未作为不符
struct StatementIdentityBreak;
QString RoundingUndecidedNote(const StatementIdentityBreak &found);
// 资产负债表“应收利息”已按单独项目计入“流动资产合计”核对
QString PartAsItemNote(const QString &statement, const QStringList &names, const QString &total);
// 利润表“研发费用”已按其上一项目的其中项核对，未另计入“二、营业利润”
QString ItemAsPartNote(const QString &statement, const QStringList &names, const QString &total);
