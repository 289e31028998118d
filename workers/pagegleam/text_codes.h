#pragma once

#include <QString>
#include <QtGlobal>

// What a document's characters are made of. A font written without its
// characters' map (or with a wrong one) gives each glyph the code it was
// drawn with, which a text layer reads as the upper half of a Latin code
// page (€ • ‚ ƒ „ …), as control codes or as the replacement character:
// such a layer holds few ideographs, if any, and no words.
class TextCodes
{
public:
    void Add(const QString &text);
    void Add(const TextCodes &other);
    // Many such codes, more of them than letters and than twice the
    // ideographs.
    bool Unmapped() const;
    // The first few such codes, each once, as the text gave them.
    QString Shown() const { return m_shown; }

private:
    qint64 m_ideographs = 0;
    qint64 m_letters = 0;
    qint64 m_strays = 0;
    QString m_shown;
};
