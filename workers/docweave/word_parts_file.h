#pragma once

#include <QFile>
#include <QJsonObject>
#include <QPair>
#include <QVector>

// The page's container "word-parts.dat" once read: the file stays open with
// the offset and size of every PNG in it, so packaging copies each picture
// from the file instead of holding them all in memory.
class WordPartsFile
{
public:
    static constexpr qint64 kFileLimit = 134217728;
    static constexpr quint32 kJsonLimit = 67108864;
    static constexpr quint32 kImageLimit = 18874368;
    static constexpr quint32 kImageCountLimit = 200;

    int ImageCount() const { return m_index.size(); }
    // The bytes of image n (0-based); empty when there is no such image or
    // it cannot be read whole.
    QByteArray ImageBytes(int n);
    void Close() { m_file.close(); }

    // Reads and checks the container; on success the JSON part (an object)
    // is the page result and the file stays open with its index.
    friend bool ReadWordParts(WordPartsFile *parts, const QString &path, QJsonObject *result);

private:
    QFile m_file;
    QVector<QPair<qint64, quint32>> m_index;
};

bool ReadWordParts(WordPartsFile *parts, const QString &path, QJsonObject *result);
