/*
 * Tests how a random 32-bit output becomes an index from 0 to n inclusive, and how such draws
 * behave across threads and under an installed picker. The mapping is checked against known
 * generator outputs, where the engine's next output reveals how many were consumed. PickIndex of
 * both text classes is also drawn with no picker installed, for range and coverage. Nested
 * installers must hand control to the inner picker and give it back to the outer one.
 */
#include "common/random_picker.h"
#include "textengine/phrases/financial_texts.h"
#include "textengine/phrases/narrative_phrases.h"

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

// The first outputs of MT19937 seeded with 5489 (the published reference run):
// 3499211612, 581869302, 3890346734, 3586334585, 545404204.
class PickIndexTest : public QObject
{
    Q_OBJECT

private slots:
    void MapsOutputsByRejection_data();
    void MapsOutputsByRejection();
    void DiscardsOutputsAtOrAboveTheLimit();
    void AllOnesBoundReturnsTheRawOutputAsASignedIndex();
    void FirstDrawsFromSeveralThreadsSeedOnce();
    // Qt Test runs slots in the order declared here. No earlier slot draws through PickIndex
    // without an installed picker, so this one can still meet the product engines before their
    // first draw; keep it ahead of the ProductEngines slots.
    void ConcurrentDrawsStayWithinTheBound();
    void ProductEnginesStayWithinTheBound_data();
    void ProductEnginesStayWithinTheBound();
    void ProductEnginesReachEveryIndex();
    void InstalledPickerAnswersEveryUnitAndIsRestored();
    void ScriptedPickerRecordsEveryDraw();
};

// The quotient is cut to a whole number: for n 9, 3499211612 / 429496729 is about 8.15, hence 8.
// An output of scale * (n + 1) or more would give an index above n, which is why such outputs are
// rejected.
void PickIndexTest::MapsOutputsByRejection_data()
{
    QTest::addColumn<quint32>("n");
    QTest::addColumn<quint32>("expected");
    // 3499211612 / (4294967295 / (n + 1)), none rejected.
    QTest::newRow("n 0") << 0u << 0u;
    QTest::newRow("n 1") << 1u << 1u;          // scale 2147483647
    QTest::newRow("n 9") << 9u << 8u;          // scale 429496729
    QTest::newRow("n 99") << 99u << 81u;       // scale 42949672
    QTest::newRow("n 6") << 6u << 5u;          // scale 613566756
}

void PickIndexTest::MapsOutputsByRejection()
{
    QFETCH(quint32, n);
    QFETCH(quint32, expected);
    std::mt19937 engine(5489u);
    QCOMPARE(PickByRejection(engine, n), expected);
    // The engine's result type may be wider than 32 bits, and QCOMPARE wants equal types, hence
    // the cast.
    QCOMPARE(static_cast<quint32>(engine()), 581869302u);  // one output consumed
}

void PickIndexTest::DiscardsOutputsAtOrAboveTheLimit()
{
    // n = 2^31: scale 1, limit 2^31 + 1; the first output lies above it.
    std::mt19937 engine(5489u);
    QCOMPARE(PickByRejection(engine, 0x80000000u), 581869302u);
    QCOMPARE(static_cast<quint32>(engine()), 3890346734u);  // two outputs consumed
}

void PickIndexTest::AllOnesBoundReturnsTheRawOutputAsASignedIndex()
{
    std::mt19937 engine(5489u);
    // For this bound n + 1 would wrap to 0 in 32 bits and the scale would divide by zero, so the
    // output is passed through unmapped.
    QCOMPARE(PickByRejection(engine, 0xFFFFFFFFu), 3499211612u);

    SeededPicker seeded(5489u);
    const ScopedRandomPicker installed(seeded);
    QCOMPARE(NarrativePhrases::PickIndex(0xFFFFFFFFu), -795755684);  // 3499211612 - 2^32
    // Both classes draw from the one installed engine, so this call gets its second output, which
    // is below 2^31 and stays positive.
    QCOMPARE(FinancialTexts::PickIndex(0xFFFFFFFFu), 581869302);
}

void PickIndexTest::ProductEnginesStayWithinTheBound_data()
{
    QTest::addColumn<quint32>("n");
    QTest::newRow("single phrasing") << 0u;
    QTest::newRow("two phrasings") << 1u;
    QTest::newRow("seven phrasings") << 6u;
    QTest::newRow("twenty phrasings") << 19u;
}

void PickIndexTest::ProductEnginesStayWithinTheBound()
{
    QFETCH(quint32, n);
    for (int i = 0; i < 2000; ++i) {
        const int narrative = NarrativePhrases::PickIndex(n);
        const int financial = FinancialTexts::PickIndex(n);
        QVERIFY(narrative >= 0 && static_cast<quint32>(narrative) <= n);
        QVERIFY(financial >= 0 && static_cast<quint32>(financial) <= n);
    }
}

void PickIndexTest::ProductEnginesReachEveryIndex()
{
    std::vector<int> narrative(12, 0);
    std::vector<int> financial(12, 0);
    // 6000 draws over twelve indices give about 500 hits apiece, so a count of 0 points to the
    // mapping and not to chance. The counters are indexed unchecked and rely on PickIndex(11)
    // staying within 0 to 11.
    for (int i = 0; i < 6000; ++i) {
        ++narrative[static_cast<size_t>(NarrativePhrases::PickIndex(11))];
        ++financial[static_cast<size_t>(FinancialTexts::PickIndex(11))];
    }
    for (size_t i = 0; i < narrative.size(); ++i) {
        QVERIFY2(narrative[i] > 0, qPrintable(QStringLiteral("narrative index %1").arg(i)));
        QVERIFY2(financial[i] > 0, qPrintable(QStringLiteral("financial index %1").arg(i)));
    }
}

void PickIndexTest::InstalledPickerAnswersEveryUnitAndIsRestored()
{
    FixedIndexPicker outer(3);
    {
        const ScopedRandomPicker installOuter(outer);
        QCOMPARE(NarrativePhrases::PickIndex(10), 3);
        QCOMPARE(FinancialTexts::PickIndex(10), 3);
        QCOMPARE(FinancialTexts::PickIndex(1), 1);  // clamped to the bound
        FixedIndexPicker inner(0);
        {
            const ScopedRandomPicker installInner(inner);
            QCOMPARE(NarrativePhrases::PickIndex(10), 0);
        }
        QCOMPARE(NarrativePhrases::PickIndex(10), 3);
    }
    // With both scopes closed nothing is installed, which PickFromInstalled reports by returning
    // false.
    quint32 index = 0;
    QVERIFY(!PickFromInstalled(10, &index));
}

void PickIndexTest::ScriptedPickerRecordsEveryDraw()
{
    ScriptedPicker scripted({2, 9});
    const ScopedRandomPicker installed(scripted);
    QCOMPARE(FinancialTexts::PickIndex(4), 2);
    QCOMPARE(NarrativePhrases::PickIndex(4), 4);  // 9 clamped
    QCOMPARE(FinancialTexts::PickIndex(4), 0);    // script used up
    QCOMPARE(scripted.Bounds(), std::vector<quint32>({4, 4, 4}));
}

void PickIndexTest::FirstDrawsFromSeveralThreadsSeedOnce()
{
    // A fresh engine whose first draws come from eight threads at once: the
    // seeding runs once and every draw after it is whole.
    ClockSeededPicker engine;
    // The threads spin on this flag so that their first draws fall close together. Without it the
    // first thread could finish the seeding before the others exist.
    std::atomic<bool> start{false};
    std::atomic<int> outOfRange{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            while (!start.load())
                std::this_thread::yield();
            for (int i = 0; i < 5000; ++i) {
                // Failures are counted and compared after the join, because a QVERIFY in here
                // would merely return from the lambda.
                if (engine.Pick(6) > 6)
                    ++outOfRange;
            }
        });
    }
    start.store(true);
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(outOfRange.load(), 0);
}

void PickIndexTest::ConcurrentDrawsStayWithinTheBound()
{
    // The engines are shared by the analysis worker and the report tasks:
    // eight threads draw from both at once, the first draws (seeding) included.
    std::atomic<int> outOfRange{0};
    std::atomic<bool> start{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // t is captured by value since the loop moves on while the thread runs. The flag and the
        // counter are shared by reference and outlive the threads because of the join below.
        threads.emplace_back([&, t] {
            while (!start.load())
                std::this_thread::yield();
            // Bounds 1 to 8, so threads with different ranges compete for the same engines.
            const quint32 n = static_cast<quint32>(t + 1);
            for (int i = 0; i < 20000; ++i) {
                const int a = NarrativePhrases::PickIndex(n);
                const int b = FinancialTexts::PickIndex(n);
                if (a < 0 || static_cast<quint32>(a) > n || b < 0 || static_cast<quint32>(b) > n)
                    ++outOfRange;
            }
        });
    }
    start.store(true);
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(outOfRange.load(), 0);
}

QTEST_GUILESS_MAIN(PickIndexTest)
#include "pick_index_test.moc"
