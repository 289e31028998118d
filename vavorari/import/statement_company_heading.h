#pragma once

#include <QString>

// A company's name heading amount columns of its own where a statement
// prints several companies' amounts side by side (a parent's beside its
// subsidiary's): alone over its columns (甲有限公司), or joined to each of
// its amount headings (甲有限公司期末余额, 乙有限公司上年年末余额). Pure
// functions, safe from any thread.

// The company a heading's words (white space removed) name: …公司, …厂 or
// …集团, its bracketed end perhaps after it (（苏州）), with no label,
// colon or figure in the name; *rest (when asked for) gets the amount
// heading joined after it, empty for a name alone. Empty for any other
// text: an amount heading alone, 母公司 and 本公司 (a scope), 归属于母公司….
QString ReadCompanyHeading(const QString &words, QString *rest = nullptr);
