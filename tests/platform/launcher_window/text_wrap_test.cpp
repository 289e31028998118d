#include "platform/launcher_window/text_wrap.h"

#include <QStringList>
#include <QTest>

namespace {

// Latin 10 px, Chinese 20 px, combining marks nothing; counts what it measures.
struct FakeWidth {
    int64_t operator()(const std::string &piece)
    {
        int64_t width = 0;
        for (const uint code : QString::fromStdString(piece).toUcs4()) {
            ++*measured;
            width += code >= 0x0300 && code < 0x0370 ? 0 : code >= 0x2e80 ? 20 : 10;
        }
        return width;
    }
    int64_t *measured;
};

QStringList Lines(const std::vector<std::string> &lines)
{
    QStringList out;
    for (const std::string &line : lines)
        out << QString::fromStdString(line);
    return out;
}

} // namespace

class TextWrapTest : public QObject
{
    Q_OBJECT
private slots:
    void breaksWithinTheWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxWidth");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("fits") << "abc" << 30 << QStringList{"abc"};
        QTest::newRow("one past") << "abcd" << 30 << QStringList{"abc", "d"};
        QTest::newRow("Chinese") << QStringLiteral("软件启动失败") << 50
                                 << QStringList{QStringLiteral("软件"), QStringLiteral("启动"), QStringLiteral("失败")};
        QTest::newRow("mixed") << QStringLiteral("错误 0x2A") << 60
                               << QStringList{QStringLiteral("错误 0"), QStringLiteral("x2A")};
        QTest::newRow("own lines") << QStringLiteral("ab\ncd\n") << 100 << QStringList{"ab", "cd", ""};
        QTest::newRow("wider than the box") << QStringLiteral("a软b") << 15
                                            << QStringList{"a", QStringLiteral("软"), "b"};
        QTest::newRow("mark stays with its letter")
            << QStringLiteral("abe\u0301c") << 30 << QStringList{QStringLiteral("abe\u0301"), "c"};
        QTest::newRow("empty") << QString() << 30 << QStringList{""};
    }
    void breaksWithinTheWidth()
    {
        QFETCH(QString, text);
        QFETCH(int, maxWidth);
        QFETCH(QStringList, lines);
        int64_t measured = 0;
        QCOMPARE(Lines(platform::WrapLines(text.toStdString(), maxWidth, FakeWidth{&measured})), lines);
    }

    // Each character is measured once, however long the line grows: marks
    // without advance never break a line.
    void measuresEachCharacterOnce_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::newRow("16,000 combining marks") << QStringLiteral("a") + QString(16000, QChar(0x0301)) << 1;
        QTest::newRow("100,000 Latin characters") << QString(100000, QLatin1Char('a')) << 3334;
    }
    void measuresEachCharacterOnce()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        int64_t measured = 0;
        const std::vector<std::string> wrapped = platform::WrapLines(text.toStdString(), 300, FakeWidth{&measured});
        QCOMPARE(int(wrapped.size()), lines);
        QCOMPARE(measured, int64_t(text.toUcs4().size()));
        QString joined;
        for (const std::string &line : wrapped)
            joined += QString::fromStdString(line);
        QCOMPARE(joined, text);
    }
};

QTEST_GUILESS_MAIN(TextWrapTest)
#include "text_wrap_test.moc"
