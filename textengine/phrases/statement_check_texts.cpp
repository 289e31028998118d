#include "textengine/phrases/statement_check_texts.h"

#include "vavorari/statement/financial_statement_set.h"

namespace StatementCheckTexts {

QString Heading()
{
    return QStringLiteral("报表自身的数字不一致，请核对原表");
}

QStringList Breaks(const FinancialStatementSet &statements)
{
    QStringList texts;
    for (const QList<StatementIdentityBreak> *breaks :
         {&statements.identityBreaks, &statements.figures.identityBreaks}) {
        for (const StatementIdentityBreak &found : *breaks)
            texts << found.Text();
    }
    return texts;
}

QString BreaksSentence(const FinancialStatementSet &statements)
{
    const QStringList texts = Breaks(statements);
    return texts.isEmpty() ? QString() : texts.join(QStringLiteral("；")) + QStringLiteral("。");
}

}   // namespace StatementCheckTexts
