/*
 * Turns one conclusion string into edits for a block of template pages: it splits the text into
 * paragraphs, picks one page variant, fills that page's keys and lists the rest of the block for
 * deletion. Text too long for one page is cut into chunks, and BuildRiskConclusionBlock calls
 * itself once per chunk. The first chunk supplies the page and the deletions, and later chunks
 * become continuations anchored to it. Edits are gathered before the deck is touched, so a failing
 * chunk leaves the deck unchanged.
 */
#include "reports/native/sections/risk_conclusion_block.h"

namespace {

constexpr int kAssetBasePage = 65;
constexpr int kBodyVariants = 4;
constexpr int kLargeSuggestion = 150;
constexpr int kLongSingleText = 250;

bool ValidBasePage(int page)
{
    for (const int base : {5, 23, 36, 52, kAssetBasePage, 79, 92}) {
        if (page == base)
            return true;
    }
    return false;
}

QString LevelLabel(int level)
{
    return level == 0 ? QStringLiteral("无风险") : level == 1 ? QStringLiteral("低风险") : QStringLiteral("高风险");
}

// Page choice and keys of one conclusion that fits a single variant.
void BuildVariant(const QStringList &paragraphs, const QString &text, int level, int basePage,
                  NativeTextReplacement &page)
{
    const bool asset = basePage == kAssetBasePage;
    int offset = 0;
    page.replacements.clear();
    if (level != 0 && paragraphs.size() >= 2) {
        const int body = paragraphs.size() - 1;
        const QString &suggestion = paragraphs.last();
        // Variants are ordered by level, then by body count. Three body paragraphs at level 2 give
        // 3 + 4 = 7, so page 12 for base 5; base 65 has an extra page at offset 1, which shifts
        // the result to 8, page 73.
        offset = body + (level == 2 ? kBodyVariants : 0) + (asset ? 1 : 0);
        const bool large = body == 1 && suggestion.size() > kLargeSuggestion;
        for (int i = 0; i < body; ++i)
            page.replacements.insert(QString::number(i + 1), {paragraphs.at(i), large ? 1200 : 0});
        page.replacements.insert(QStringLiteral("suggest"), {suggestion + QStringLiteral("。"), large ? 1100 : 0});
        if (level == 1)
            page.replacements.insert(QStringLiteral("中风险"), {QStringLiteral("低风险"), 0});
    } else {
        QString joined = text;
        // The length is measured without separators, so markup does not count towards the limit.
        // At base 65, 250 characters stay on page 65 and 251 move to page 66 with the paragraphs
        // on separate lines; elsewhere the paragraphs run together.
        const bool longText = asset && QString(text).remove(kConclusionParagraphSeparator).size() > kLongSingleText;
        joined.replace(kConclusionParagraphSeparator, longText ? QStringLiteral("\n") : QString());
        page.replacements.insert(QStringLiteral("suggest"), {joined + QStringLiteral("。"), 0});
        page.replacements.insert(QStringLiteral("健康"), {LevelLabel(level), 0});
        offset = longText ? 1 : 0;
    }
    page.page = basePage + offset;
    page.strict = true;
}

void AppendOtherVariants(int basePage, int chosen, QVector<int> &deleted)
{
    // These counts must match the highest offset BuildVariant can produce: 8 normally and 9 for
    // base 65.
    const int count = basePage == kAssetBasePage ? 10 : 9;
    for (int i = 0; i < count; ++i) {
        if (basePage + i != chosen)
            deleted << basePage + i;
    }
}

}   // namespace

// Matching is exact, so the line break and the indentation are part of the separator. The extern
// declaration in the header gives this constant external linkage.
const QString kConclusionParagraphSeparator =
    QStringLiteral("</p>\n                <p class=\"text-gray-600 text-lg\">");

QStringList SplitConclusionParagraphs(const QString &text)
{
    QStringList paragraphs;
    int start = 0;
    for (;;) {
        const int found = text.indexOf(kConclusionParagraphSeparator, start);
        // This covers both "not found" (-1) and a separator right at the start of the rest. In the
        // second case the rest stays one paragraph with its separator, so an empty paragraph is
        // never added.
        if (found <= start)
            break;
        paragraphs << text.mid(start, found - start);
        start = found + kConclusionParagraphSeparator.size();
    }
    if (start < text.size())
        paragraphs << text.mid(start);
    return paragraphs;
}

bool BuildRiskConclusionBlock(const QString &conclusion, int riskLevel, int basePage, NativeTemplateEdits &deck,
                              QString &error)
{
    error.clear();
    // The cast turns a negative level into a huge number, so one comparison rejects both ends of
    // the range.
    if (!ValidBasePage(basePage) || static_cast<unsigned>(riskLevel) > 2) {
        error = QStringLiteral("税务风险结论模板或等级无效");
        return false;
    }
    const QStringList paragraphs = SplitConclusionParagraphs(conclusion);
    if (riskLevel != 0 && paragraphs.isEmpty()) {
        error = QStringLiteral("税务风险结论缺失");
        return false;
    }
    if (riskLevel == 0 || paragraphs.size() <= kBodyVariants + 1) {
        NativeTextReplacement page;
        BuildVariant(paragraphs, conclusion, riskLevel, basePage, page);
        deck.texts << page;
        AppendOtherVariants(basePage, page.page, deck.deletedPages);
        return true;
    }

    // Four body paragraphs a page, each page ending with the suggestion.
    const QString suggestion = paragraphs.last();
    const int body = paragraphs.size() - 1;
    NativeTemplateEdits gathered;
    int anchor = -1;
    // Nine body paragraphs make chunks of 4, 4 and 1. With the suggestion added, a chunk has at
    // most five paragraphs, so the nested call takes the single-page path above and does not
    // recurse further.
    for (int start = 0; start < body; start += kBodyVariants) {
        QStringList chunk = paragraphs.mid(start, qMin(body - start, kBodyVariants));
        chunk << suggestion;
        NativeTemplateEdits chunkEdits;
        if (!BuildRiskConclusionBlock(chunk.join(kConclusionParagraphSeparator), riskLevel, basePage, chunkEdits,
                                      error))
            return false;
        const NativeTextReplacement &page = chunkEdits.texts.constFirst();
        if (anchor < 0) {
            // Only the first chunk's deletions are kept. A later chunk may use another variant as
            // its sourcePage, and that page can be in the deletion list too: with six body
            // paragraphs at level 2 and base 5, page 13 is the anchor and page 11 is both source
            // and deleted.
            gathered = chunkEdits;
            anchor = page.page;
            continue;
        }
        NativeContinuationPage more;
        more.sourcePage = page.page;
        more.anchorPage = anchor;
        more.replacements = page.replacements;
        gathered.continuations << more;
    }
    deck.texts += gathered.texts;
    deck.deletedPages += gathered.deletedPages;
    deck.continuations += gathered.continuations;
    return true;
}
