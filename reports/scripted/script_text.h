#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct FinancialStatementSet;
struct FinancialRuleResults;
struct StatementItem;
struct TaxRiskScore;

// The Python lines of one generated script, written each followed by one
// line feed; an entry may itself hold several lines.
using ScriptLines = QStringList;
// Template slide indices (0-based, the template's own order) that a deck
// script deletes after every slide group has run.
using SlidesToDelete = QList<int>;

// Replaces the UTF-16 code units 0x00–0x1F, backslash, both quotes, braces
// and 0x7F by "\u" and four lower-case hex digits, so a text can stand
// between the quotes of any plain or formatted Python literal.
void EscapeScriptText(QString &text);
void EscapeScriptTextList(QStringList &texts);
// Every item name, children included.
void EscapeStatementItemNames(QList<StatementItem> &items);
// Every text the deck scripts quote: names, labels, units, rule texts, the
// score's texts and those of its items.
void EscapeStatementSetTexts(FinancialStatementSet &statements);
void EscapeRuleResultTexts(FinancialRuleResults &rules);
void EscapeTaxScoreTexts(TaxRiskScore &score);

// Two decimals, trailing zeros and a bare point dropped, "-0" as "0".
QString FormatScriptNumber(double value);

// A path as a double-quoted JSON string literal, which Python reads as the
// same path with its "/" kept.
QString ScriptPathLiteral(const QString &path);
// A list of texts as a compact JSON array; backslashes already in the texts
// (the escapes above) are written unchanged so Python reads them alike.
QString ScriptJsonTexts(const QStringList &texts);

// Largest minus smallest value; 0 for an empty list.
double ValueSpread(const QList<double> &values);
