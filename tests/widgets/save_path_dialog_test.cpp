#include "widgets/save_path_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

const QStringList kSheetFilters {QStringLiteral("HTML 完整测算单 (*.html *.htm)"),
                                 QStringLiteral("CSV 表格数据 (*.csv)")};

// Runs the step on each modal window that comes up while the dialog runs,
// one after the other; the steps answer the file dialog and its question.
class ModalDriver : public QObject
{
public:
    explicit ModalDriver(QList<std::function<void(QWidget *)>> steps) : m_steps(std::move(steps))
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] { Poll(); });
        m_timer.start();
    }
    QStringList seenTitles;
    QStringList seenTexts;

private:
    void Poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last || m_steps.isEmpty() || !modal->isVisible())
            return;
        m_last = modal;
        seenTitles << modal->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            seenTexts << box->text();
        auto step = m_steps.takeFirst();
        step(modal);
        if (m_steps.isEmpty())
            m_timer.stop();
    }
    QList<std::function<void(QWidget *)>> m_steps;
    QWidget *m_last = nullptr;
    QTimer m_timer;
};

std::function<void(QWidget *)> ChooseIn(const QString &folder, const QString &name, const QString &filter)
{
    return [=](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        dialog->setDirectory(folder);
        dialog->selectNameFilter(filter);
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        edit->setText(name);
        // Accepting runs later, so this poll step returns before the question opens.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    };
}

std::function<void(QWidget *)> Answer(QMessageBox::StandardButton button)
{
    return [=](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        QTimer::singleShot(0, box, [box, button] { box->button(button)->click(); });
    };
}

std::function<void(QWidget *)> Cancel()
{
    return [](QWidget *modal) { QTimer::singleShot(0, modal, [modal] { static_cast<QDialog *>(modal)->reject(); }); };
}

}   // namespace

class SavePathDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void suffixOfFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("csv") << "CSV 表格数据 (*.csv)"
                             << "csv";
        QTest::newRow("first of several") << "HTML (*.html *.htm)"
                                          << "html";
        QTest::newRow("upper case") << "Excel (*.XLSX)"
                                    << "xlsx";
        QTest::newRow("brackets in the title") << "报告(新版) (*.html)"
                                               << "html";
        QTest::newRow("no pattern") << "所有文件 (*)"
                                    << "";
    }
    void suffixOfFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        QCOMPARE(SuffixOfNameFilter(filter), suffix);
    }

    void needsSuffix_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("needs");
        QTest::newRow("none") << "/tmp/sheet"
                              << "CSV (*.csv)" << true;
        QTest::newRow("other suffix under csv") << "/tmp/sheet.html"
                                                << "CSV (*.csv)" << true;
        QTest::newRow("dotted name") << "/tmp/sheet.v2"
                                     << "CSV (*.csv)" << true;
        QTest::newRow("own suffix") << "/tmp/sheet.csv"
                                    << "CSV (*.csv)" << false;
        QTest::newRow("own suffix in capitals") << "/tmp/SHEET.CSV"
                                                << "CSV (*.csv)" << false;
        QTest::newRow("second pattern") << "/tmp/sheet.htm"
                                        << "HTML (*.html *.htm)" << false;
        QTest::newRow("filter without suffix") << "/tmp/sheet"
                                               << "所有文件 (*)" << false;
    }
    void needsSuffix()
    {
        QFETCH(QString, path);
        QFETCH(QString, filter);
        QFETCH(bool, needs);
        QCOMPARE(SavePathNeedsSuffix(path, filter), needs);
    }

    // Choosing the CSV filter gives a ".csv" name, not the first filter's.
    void csvFilterGivesCsvName()
    {
        QTemporaryDir folder;
        ModalDriver driver({ChooseIn(folder.path(), QStringLiteral("测算单"), kSheetFilters.at(1))});
        const QString path =
            ChooseSavePath(nullptr, QStringLiteral("保存测算单"), QStringLiteral("a.html"), kSheetFilters);
        QCOMPARE(path, folder.filePath(QStringLiteral("测算单.csv")));
        QCOMPARE(driver.seenTitles, QStringList {QStringLiteral("保存测算单")});
    }

    // A name typed with another suffix gets the filter's own.
    void otherSuffixGetsTheFiltersOwn()
    {
        QTemporaryDir folder;
        ModalDriver driver({ChooseIn(folder.path(), QStringLiteral("测算单.txt"), kSheetFilters.at(1))});
        QCOMPARE(ChooseSavePath(nullptr, QStringLiteral("保存测算单"), QString(), kSheetFilters),
                 folder.filePath(QStringLiteral("测算单.txt.csv")));
    }

    // Under the missing-suffix rule a typed suffix stands; a bare name gets
    // the selected filter's.
    void whenMissingKeepsATypedSuffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("csv under html") << "测算单.csv" << 0 << "测算单.csv";
        QTest::newRow("txt under csv") << "测算单.txt" << 1 << "测算单.txt";
        QTest::newRow("bare under csv") << "测算单" << 1 << "测算单.csv";
        QTest::newRow("bare under html") << "测算单" << 0 << "测算单.html";
        QTest::newRow("bare under all files") << "测算单" << 2 << "测算单";
        QTest::newRow("txt under all files") << "测算单.txt" << 2 << "测算单.txt";
    }
    void whenMissingKeepsATypedSuffix()
    {
        QFETCH(QString, typed);
        QFETCH(int, filter);
        QFETCH(QString, chosen);
        QTemporaryDir folder;
        // A filter that names no suffix adds none, not a bare dot.
        const QStringList filters = kSheetFilters + QStringList {QStringLiteral("所有文件 (*)")};
        ModalDriver driver({ChooseIn(folder.path(), typed, filters.at(filter))});
        QCOMPARE(ChooseSavePath(nullptr, QStringLiteral("保存测算单"), QString(), filters,
                                SaveSuffixRule::WhenMissing),
                 folder.filePath(chosen));
    }

    // The name the dialog completes is the one the replace question names:
    // declining keeps the dialog open and the file untouched.
    void overwriteQuestionCoversTheWrittenName_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("replace") << int(QMessageBox::Yes) << true;
        QTest::newRow("keep") << int(QMessageBox::No) << false;
    }
    void overwriteQuestionCoversTheWrittenName()
    {
        QFETCH(int, answer);
        QFETCH(bool, chosen);
        QTemporaryDir folder;
        const QString existing = folder.filePath(QStringLiteral("sheet.csv"));
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kept");
        file.close();
        QList<std::function<void(QWidget *)>> steps {
            ChooseIn(folder.path(), QStringLiteral("sheet"), kSheetFilters.at(1)),
            Answer(QMessageBox::StandardButton(answer))};
        if (!chosen)
            steps << Cancel();   // the file dialog stays open after "No"
        ModalDriver driver(steps);
        const QString path = ChooseSavePath(nullptr, QStringLiteral("保存测算单"), QString(), kSheetFilters);
        QCOMPARE(path, chosen ? existing : QString());
        QCOMPARE(driver.seenTexts.size(), 1);
        QVERIFY2(driver.seenTexts.first().contains(QStringLiteral("sheet.csv")), qPrintable(driver.seenTexts.first()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("kept"));
    }

    // A bare proposed name opens in the documents folder, not the working one.
    void opensInTheDocumentsFolder()
    {
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Documents")));
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
        QString shownFolder;
        QString shownName;
        ModalDriver driver({[&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            shownFolder = dialog->directory().absolutePath();
            if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                shownName = edit->text();
            QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
        }});
        const QString path =
            ChooseSavePath(nullptr, QStringLiteral("保存测算单"), QStringLiteral("采购比价.html"), kSheetFilters);
        qputenv("HOME", oldHome);
        qunsetenv("XDG_CONFIG_HOME");
        QVERIFY(path.isEmpty());
        QCOMPARE(shownFolder, QDir(home.filePath(QStringLiteral("Documents"))).absolutePath());
        QCOMPARE(shownName, QStringLiteral("采购比价.html"));
    }
};

QTEST_MAIN(SavePathDialogTest)
#include "save_path_dialog_test.moc"
