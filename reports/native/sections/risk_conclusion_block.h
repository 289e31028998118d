#pragma once

#include "reports/native/native_template_edits.h"

#include <QString>
#include <QStringList>

// How the tax-risk texts join the paragraphs of their HTML conclusions.
extern const QString kConclusionParagraphSeparator;

// The paragraphs of a conclusion text: split at each separator found at a
// position of 1 or more; a separator at the start of the rest ends the split.
QStringList SplitConclusionParagraphs(const QString &text);

// Fills the variant of a section's conclusion page that fits the level (0 no
// risk, 1 low, 2 high) and the number of paragraphs (the last one is the
// suggestion), deletes the other variants, and spreads more than four body
// paragraphs over continuation pages after the chosen one. basePage is the
// first variant of the section: 5, 23, 36, 52, 65 (ten variants), 79 or 92.
// Appends only texts, deletedPages and continuations, and nothing on failure.
bool BuildRiskConclusionBlock(const QString &conclusion, int riskLevel, int basePage, NativeTemplateEdits &deck,
                              QString &error);
