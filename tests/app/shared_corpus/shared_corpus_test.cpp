// Runs the corpus's test objects of this part (all of them when the program
// is started by hand), each as a Qt Test of its own.
#include "tests/app/shared_corpus/shared_corpus.h"
#include "tests/support/test_part.h"

#include <QApplication>
#include <QList>
#include <QScopedPointer>
#include <QtTest>

namespace {

struct Registered
{
    int part;
    const char *name;
    CorpusTestFactory factory;
};

QList<Registered> &Registry()
{
    static QList<Registered> registry;
    return registry;
}

} // namespace

int RegisterCorpusTest(int part, const char *name, CorpusTestFactory factory)
{
    Registry().append({part, name, factory});
    return Registry().size();
}

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    int failed = 0;
    int ran = 0;
    for (const Registered &test : Registry()) {
        if (!InTestPart(test.part - 1))
            continue;
        QScopedPointer<QObject> object(test.factory());
        failed += QTest::qExec(object.data(), argc, argv);
        ++ran;
    }
    if (ran == 0)
        qWarning("no corpus test object for this part");
    return failed;
}
