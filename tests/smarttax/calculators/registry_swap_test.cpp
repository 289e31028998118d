/*
 * Checks that calculations can go on in worker threads while new registries are published. Publish
 * replaces the current registry, and a holder of the earlier one keeps it unchanged through its
 * shared pointer. The source text of a result ends in a stamp of the registry it used, which lets
 * the threaded test tell which registry each calculation read.
 */
#include "tests/smarttax/calculators/calculator_test_support.h"

#include "library/content/published_content_registry.h"
#include "smarttax/engine/published_content_stamp.h"

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

using namespace smarttax;
using namespace smarttax::testing;

// Calculations on several threads while the session publishes new registries:
// every result reads one whole registry, never a mix or a half-assigned one.
class RegistrySwapTest : public QObject
{
    Q_OBJECT

private slots:
    void HeldSnapshotStaysUnchanged();
    void SwapDuringCalculations();
};

namespace {

// Registries of different sizes share their first entries, so they differ only in the later ones.
// The letter cycles from a to f, which keeps each 64-character text within the hexadecimal digits.
PublishedContentRegistry WithEntries(int count)
{
    PublishedContentRegistry registry;
    for (int i = 0; i < count; ++i) {
        registry.entries.insert(QStringLiteral("key-%1").arg(i),
                                QJsonObject {{QStringLiteral("sha256"), QString(64, QLatin1Char('a' + i % 6))},
                                             {QStringLiteral("bytes"), 100 + i},
                                             {QStringLiteral("state"), QStringLiteral("published")}});
    }
    return registry;
}

} // namespace

void RegistrySwapTest::HeldSnapshotStaysUnchanged()
{
    PublishedContentRegistry::Publish(WithEntries(1));
    const std::shared_ptr<const PublishedContentRegistry> held = PublishedContentRegistry::Current();
    PublishedContentRegistry::Publish(WithEntries(3));
    // The pointer taken before the second Publish still sees one entry, while a fresh call sees
    // three.
    QCOMPARE(held->entries.size(), 1);
    QCOMPARE(PublishedContentRegistry::Current()->entries.size(), 3);
    QCOMPARE(CurrentPublishedContent()->entries.size(), 3);
    // The working copy of the GUI thread is not what calculations read.
    PublishedContentRegistry::Instance().entries.clear();
    QCOMPARE(CurrentPublishedContent()->entries.size(), 3);
}

void RegistrySwapTest::SwapDuringCalculations()
{
    const PublishedContentRegistry one = WithEntries(1);
    const PublishedContentRegistry many = WithEntries(40);
    const QString base = FindScenario(QStringLiteral("equity-income")).source + QString::fromUtf8("；后台资料版本：");
    const QString sourceOne = base + PublishedContentStamp(one);
    const QString sourceMany = base + PublishedContentStamp(many);
    // Equal stamps would count all results under the first registry, and the loop could never meet
    // its second condition.
    QVERIFY(sourceOne != sourceMany);
    // Published before the workers start; otherwise a first result could carry the registry left
    // by the previous test, match neither text and count as bad.
    PublishedContentRegistry::Publish(one);

    // The counters are shared by all four workers, so 50 is a total, not a figure for each thread.
    std::atomic<int> bad{0};
    std::atomic<int> seenOne{0};
    std::atomic<int> seenMany{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            while (!stop.load()) {
                const SmartTaxResult result = Run(QStringLiteral("equity-income"), {});
                if (!result.ok)
                    ++bad;
                else if (result.source == sourceOne)
                    ++seenOne;
                else if (result.source == sourceMany)
                    ++seenMany;
                else
                    ++bad;
            }
        });
    }
    // Swap until every worker has seen both registries a few times.
    for (int swap = 0; swap < 10000000 && (seenOne.load() < 50 || seenMany.load() < 50); ++swap) {
        // Even rounds publish the large registry and odd rounds the small one. The cap on the
        // rounds ends the loop if one is never seen, and the checks at the end then fail.
        PublishedContentRegistry::Publish(swap % 2 ? one : many);
        std::this_thread::yield();
    }
    // The workers use the local variables by reference and must be joined before any check can
    // return early; destroying a running std::thread would also terminate the program.
    stop = true;
    for (std::thread &worker : workers)
        worker.join();
    QCOMPARE(bad.load(), 0);
    QVERIFY(seenOne.load() >= 50);
    QVERIFY(seenMany.load() >= 50);
}

QTEST_APPLESS_MAIN(RegistrySwapTest)
#include "registry_swap_test.moc"
