#include "platform/keystore/key_store.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace keystore = platform::keystore;

// The key store of files every program of the product shares, in a
// temporary XDG config home.
class KeyStoreTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void valuesAsTheLayoutSays();
    void missingKeysAndValues();
    void typesRoundTrip();
    void damagedValuesFile_data();
    void damagedValuesFile();
    void deeplyNestedValuesFile_data();
    void deeplyNestedValuesFile();
    void renameAndDelete();
    void refusedKeyPaths_data();
    void refusedKeyPaths();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void KeyStoreTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->path()));
}

void KeyStoreTest::valuesAsTheLayoutSays()
{
    keystore::Key key;
    QCOMPARE(keystore::Key::Create("Software\\ZembrakVavorari\\Desktop", &key), keystore::kSuccess);
    QCOMPARE(QString::fromStdString(key.Folder()),
             m_dir->filePath(QStringLiteral("registry/HKEY_CURRENT_USER/Software/ZembrakVavorari/Desktop")));
    QCOMPARE(key.SetString("DisplayVersion", "2.0.0.1218"), keystore::kSuccess);
    QCOMPARE(key.SetBinary("Written", std::string("\x00\x01\xff", 3)), keystore::kSuccess);
    QCOMPARE(key.SetDword("Count", 7), keystore::kSuccess);

    QFile values(QString::fromStdString(key.Folder()) + QStringLiteral("/values.json"));
    QVERIFY(values.open(QIODevice::ReadOnly));
    const QJsonObject json = QJsonDocument::fromJson(values.readAll()).object();
    QCOMPARE(json.value("DisplayVersion").toObject(), (QJsonObject {{"type", "REG_SZ"}, {"data", "2.0.0.1218"}}));
    QCOMPARE(json.value("Written").toObject(), (QJsonObject {{"type", "REG_BINARY"}, {"data", "AAH/"}}));
    QCOMPARE(json.value("Count").toObject(), (QJsonObject {{"type", "REG_DWORD"}, {"data", 7}}));
    // No temporary file is left beside it.
    QCOMPARE(QDir(QString::fromStdString(key.Folder())).entryList(QDir::Files | QDir::Hidden),
             QStringList {QStringLiteral("values.json")});
}

void KeyStoreTest::missingKeysAndValues()
{
    keystore::Key key;
    QCOMPARE(keystore::Key::Open("Software\\Missing", &key), keystore::kFileNotFound);
    QVERIFY(!key.IsOpen());
    QCOMPARE(keystore::Key::Create("Software\\Present", &key), keystore::kSuccess);
    keystore::Value value;
    QCOMPARE(key.Get("Nothing", &value), keystore::kFileNotFound);
    QCOMPARE(key.DeleteValue("Nothing"), keystore::kFileNotFound);
    std::vector<std::string> names;
    QCOMPARE(key.ValueNames(&names), keystore::kSuccess);
    QVERIFY(names.empty());
}

void KeyStoreTest::typesRoundTrip()
{
    keystore::Key key;
    QCOMPARE(keystore::Key::Create("Software/A/B", &key), keystore::kSuccess);
    const std::string text = "卸载Tarvic2.0 \"quoted\"";
    QCOMPARE(key.SetString("S", text), keystore::kSuccess);
    std::string bytes(300, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    QCOMPARE(key.SetBinary("B", bytes), keystore::kSuccess);
    QCOMPARE(key.SetBinary("Empty", std::string()), keystore::kSuccess);

    keystore::Key again;
    QCOMPARE(keystore::Key::Open("Software\\A\\B", &again), keystore::kSuccess);
    keystore::Value value;
    QCOMPARE(again.Get("S", &value), keystore::kSuccess);
    QCOMPARE(value.type, keystore::ValueType::String);
    QCOMPARE(value.data, text);
    QCOMPARE(again.Get("B", &value), keystore::kSuccess);
    QCOMPARE(value.type, keystore::ValueType::Binary);
    QCOMPARE(value.data, bytes);
    QCOMPARE(again.Get("Empty", &value), keystore::kSuccess);
    QCOMPARE(value.data, std::string());
    QCOMPARE(again.SetString("S", "replaced"), keystore::kSuccess);
    QCOMPARE(again.Get("S", &value), keystore::kSuccess);
    QCOMPARE(value.data, std::string("replaced"));
    QCOMPARE(again.DeleteValue("S"), keystore::kSuccess);
    QCOMPARE(again.Get("S", &value), keystore::kFileNotFound);

    keystore::Key parent;
    QCOMPARE(keystore::Key::Open("Software\\A", &parent), keystore::kSuccess);
    std::vector<std::string> subkeys;
    QCOMPARE(parent.Subkeys(&subkeys), keystore::kSuccess);
    QCOMPARE(subkeys, std::vector<std::string> {"B"});
}

void KeyStoreTest::damagedValuesFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("status");
    QTest::newRow("not JSON") << QByteArray("{") << keystore::kInvalidData;
    QTest::newRow("value not an object") << QByteArray(R"({"V": "text"})") << keystore::kInvalidData;
    QTest::newRow("bad base64") << QByteArray(R"({"V": {"type": "REG_BINARY", "data": "!!"}})")
                                << keystore::kInvalidData;
    QTest::newRow("unknown type") << QByteArray(R"({"V": {"type": "REG_MULTI_SZ", "data": "x"}})")
                                  << keystore::kUnsupportedType;
    QTest::newRow("dword too large") << QByteArray(R"({"V": {"type": "REG_DWORD", "data": 4294967296}})")
                                     << keystore::kUnsupportedType;
}

void KeyStoreTest::damagedValuesFile()
{
    QFETCH(QByteArray, content);
    QFETCH(int, status);
    keystore::Key key;
    QCOMPARE(keystore::Key::Create("Software\\Damaged", &key), keystore::kSuccess);
    QFile values(QString::fromStdString(key.Folder()) + QStringLiteral("/values.json"));
    QVERIFY(values.open(QIODevice::WriteOnly));
    values.write(content);
    values.close();
    keystore::Value value;
    QCOMPARE(key.Get("V", &value), status);
}

void KeyStoreTest::deeplyNestedValuesFile_data()
{
    QTest::addColumn<QByteArray>("content");
    const auto inData = [](const QByteArray &open, const QByteArray &close, int levels) {
        return QByteArray(R"({"V": {"type": "REG_SZ", "data": )") + open.repeated(levels) + close.repeated(levels)
            + QByteArray("}}");
    };
    QTest::newRow("65,000 arrays") << inData("[", "]", 65000);
    QTest::newRow("30,000 objects") << inData(R"({"a":)", "}", 30000);
    QTest::newRow("arrays beside the value") << QByteArray(R"({"V": {"type": "REG_SZ", "data": "x"}, "W": )")
                                                    + QByteArray("[").repeated(65000)
                                                    + QByteArray("]").repeated(65000) + QByteArray("}");
    QTest::newRow("just past what a value holds") << inData("[", "]", 8);
}

// The file is refused as damaged, by every read and by a write that would
// rewrite it, and stays as it was.
void KeyStoreTest::deeplyNestedValuesFile()
{
    QFETCH(QByteArray, content);
    keystore::Key key;
    QCOMPARE(keystore::Key::Create("Software\\Deep", &key), keystore::kSuccess);
    const QString path = QString::fromStdString(key.Folder()) + QStringLiteral("/values.json");
    QFile values(path);
    QVERIFY(values.open(QIODevice::WriteOnly));
    values.write(content);
    values.close();
    keystore::Value value;
    QCOMPARE(key.Get("V", &value), keystore::kInvalidData);
    std::vector<std::string> names;
    QCOMPARE(key.ValueNames(&names), keystore::kInvalidData);
    QCOMPARE(key.SetString("X", "new"), keystore::kInvalidData);
    QCOMPARE(key.DeleteValue("V"), keystore::kInvalidData);
    QVERIFY(values.open(QIODevice::ReadOnly));
    QCOMPARE(values.readAll(), content);
}

void KeyStoreTest::renameAndDelete()
{
    keystore::Key key;
    QCOMPARE(keystore::Key::Create("Software\\Uninstall\\PendingShell-Z-2.0.0.1\\ShellEntries", &key),
             keystore::kSuccess);
    QCOMPARE(key.SetString("PrivateFolder", "Tarvic"), keystore::kSuccess);
    keystore::Key other;
    QCOMPARE(keystore::Key::Create("Software\\Uninstall\\Z-2.0.0.2", &other), keystore::kSuccess);

    QCOMPARE(keystore::RenameKey("Software\\Uninstall\\PendingShell-Z-2.0.0.1", "Software\\Uninstall\\Z-2.0.0.2"),
             keystore::kAlreadyExists);
    QCOMPARE(keystore::RenameKey("Software\\Uninstall\\PendingShell-Z-2.0.0.1", "Software\\Uninstall\\Z-2.0.0.1"),
             keystore::kSuccess);
    keystore::Key moved;
    QCOMPARE(keystore::Key::Open("Software\\Uninstall\\Z-2.0.0.1\\ShellEntries", &moved), keystore::kSuccess);
    keystore::Value value;
    QCOMPARE(moved.Get("PrivateFolder", &value), keystore::kSuccess);
    QCOMPARE(keystore::Key::Open("Software\\Uninstall\\PendingShell-Z-2.0.0.1", &moved), keystore::kFileNotFound);
    QCOMPARE(keystore::RenameKey("Software\\Uninstall\\Gone", "Software\\Uninstall\\X"), keystore::kFileNotFound);

    QCOMPARE(keystore::DeleteKeyTree("Software\\Uninstall\\Z-2.0.0.1"), keystore::kSuccess);
    QCOMPARE(keystore::Key::Open("Software\\Uninstall\\Z-2.0.0.1\\ShellEntries", &moved), keystore::kFileNotFound);
    QCOMPARE(keystore::DeleteKeyTree("Software\\Uninstall\\Z-2.0.0.1"), keystore::kFileNotFound);
}

void KeyStoreTest::refusedKeyPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("parent step") << "Software\\..\\Other";
    QTest::newRow("dot") << "Software\\.\\Other";
    QTest::newRow("empty part") << "Software\\\\Other";
}

void KeyStoreTest::refusedKeyPaths()
{
    QFETCH(QString, path);
    QCOMPARE(keystore::KeyFolder(path.toStdString()), std::string());
    keystore::Key key;
    QVERIFY(keystore::Key::Create(path.toStdString(), &key) != keystore::kSuccess);
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("registry/HKEY_CURRENT_USER/Other"))));
}

QTEST_GUILESS_MAIN(KeyStoreTest)
#include "key_store_test.moc"
