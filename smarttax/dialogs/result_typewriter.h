#pragma once

#include <QStringList>

class QPlainTextEdit;

// One step of the typewriter display of a result: every paragraph before
// paragraphIndex whole, then paragraph paragraphIndex up to and including its
// visible character number characterIndex (characters outside tags; a tag
// runs from "<" to the next ">"), closed after the kind of the last tag
// before it. Advances both indexes. True when everything has been shown, or
// nothing can be (no view, an index out of range). Keeps no state.
bool FormatResultParagraphs(int &paragraphIndex, int &characterIndex, QPlainTextEdit *view,
    const QStringList &paragraphs);
