/*
 * Redraws a plain text view one visible character further on each call, from paragraphs of HTML.
 * The caller owns both indexes and calls again until the result is true; the view is cleared and
 * rebuilt each time, so the indexes alone carry the progress.
 */
#include "smarttax/dialogs/result_typewriter.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

int VisibleCharacters(const QString &paragraph)
{
    int count = 0;
    bool inTag = false;
    for (const QChar c : paragraph) {
        if (inTag) {
            inTag = c != QLatin1Char('>');
        } else if (c == QLatin1Char('<')) {
            inTag = true;
        } else {
            ++count;
        }
    }
    return count;
}

} // namespace

bool FormatResultParagraphs(int &paragraphIndex, int &characterIndex, QPlainTextEdit *view,
    const QStringList &paragraphs)
{
    if (!view || paragraphIndex < 0 || paragraphIndex >= paragraphs.size())
        return true;
    view->clear();
    for (int i = 0; i < paragraphIndex; ++i) {
        if (paragraphs.at(i).isEmpty())
            view->appendPlainText(QString());
        else
            view->appendHtml(paragraphs.at(i));
    }
    const QString &paragraph = paragraphs.at(paragraphIndex);
    const int visible = VisibleCharacters(paragraph);
    // A paragraph with tags only, or an empty one, takes one step as a blank line, so the display
    // can't stall on it.
    if (visible == 0) {
        view->appendPlainText(QString());
        ++paragraphIndex;
        characterIndex = 0;
        return paragraphIndex == paragraphs.size();
    }

    // Find the (characterIndex + 1)-th visible character and the kind of the
    // last tag before it: "<p>" 0, "<strong" 1, anything else 2.
    int kind = 0;
    int tagStart = -1;
    bool inTag = false;
    int seen = 0;
    // This end stays when characterIndex lies past the visible characters: the whole paragraph is
    // then shown.
    int stop = paragraph.size() - 1;
    for (int j = 0; j < paragraph.size(); ++j) {
        const QChar c = paragraph.at(j);
        if (inTag) {
            // In "<p><strong>AB</strong></p>" with characterIndex 1, the second tag has "t" at
            // offset 2, so kind is 1. The text is cut after "B" and closed with "</strong></p>".
            if (j == tagStart + 2)
                kind = c == QLatin1Char('>') ? 0 : c == QLatin1Char('t') ? 1 : 2;
            inTag = c != QLatin1Char('>');
            continue;
        }
        if (c == QLatin1Char('<')) {
            inTag = true;
            tagStart = j;
            continue;
        }
        if (seen == characterIndex) {
            stop = j;
            break;
        }
        ++seen;
    }
    static const char *const closings[] = {"</p>", "</strong></p>", "</span></p>"};
    view->appendHtml(paragraph.left(stop + 1) + QLatin1String(closings[kind]));
    view->moveCursor(QTextCursor::Start);

    ++characterIndex;
    if (characterIndex >= visible) {
        ++paragraphIndex;
        if (paragraphIndex == paragraphs.size())
            return true;
        // After the last paragraph the index isn't reset; a further call ends at the range check.
        characterIndex = 0;
    }
    return false;
}
