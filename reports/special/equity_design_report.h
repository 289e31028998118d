#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The equity-structure design report "股权设计分析报告".

namespace ShareholderKind {
enum : int { NaturalPerson = 0, LimitedCompany = 1, SoleProprietorship = 2, Partnership = 3 };
}

// One direct holder, in the order the user entered them.
struct EquityShareholder {
    int kind = ShareholderKind::NaturalPerson;
    int row = 0;   // 0-based position in the list
    double unusedA = 0;   // carried for the record, never read here
    double unusedB = 0;
    double ratio = 0;   // percent of the capital
    bool isGeneralPartner = false;
};

// Builds the report template (placeholders "{pie_src_html}" and, with a
// recommendation, "{pie_des_html}") and the chart script of its pies. seats
// runs parallel to holders: the 0-based board seat of each. companyMode is
// false only for a partnership with a general partner. The caller has
// checked the holders (1 to 10, distinct seats, ratios summing to 100). Both
// outputs are replaced only on success. Pure apart from the colour picks.
bool BuildEquityDesignReportHtml(QList<EquityShareholder> holders, QList<int> seats, bool companyMode,
                                 QString *chartScript, QString *reportTemplate);
