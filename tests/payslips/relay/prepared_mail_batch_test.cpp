/*
 * Checks how a mail draft becomes a batch in one normal form, and which code each broken draft
 * gets. The helpers build a good two-message draft, and WithMessageKey replaces a single field, so
 * a refusal can be traced to that field. Build sorts by row, trims, normalizes and hashes; the
 * digest in turn gives the batch key, which a Python script recomputes on its own. The remaining
 * tests cover the later decoding of an attachment, the parsing of the relay's limits and the text
 * rule for mail fields.
 */
#include "payslips/relay/prepared_mail_batch.h"
#include "payslips/relay/relay_identifiers.h"
#include "tests/support/outside_program.h"

#include <QJsonArray>
#include <QProcess>
#include <QtTest>

namespace {

// The numbers are small so that a row can cross a limit with little data, such as 1001 bytes
// against 1000. The other members of RelayLimits keep their defaults.
RelayLimits TestLimits(int items = 10, qint64 attachment = 1000, qint64 batch = 5000)
{
    RelayLimits limits;
    limits.maxItems = items;
    limits.maxAttachmentBytes = attachment;
    limits.maxBatchBytes = batch;
    return limits;
}

// The digest is taken over the raw bytes, not over the Base64 text. A row that replaces only the
// attachment leaves the old digest behind, which Build does not notice. The key "name" is an extra
// that must not reach the metadata.
QJsonObject Message(int row, const QString &recipient, const QByteArray &attachment = QByteArray("payslip"))
{
    return QJsonObject{{QStringLiteral("sourceRow"), row},
                       {QStringLiteral("recipient"), recipient},
                       {QStringLiteral("subject"), QStringLiteral("工资条")},
                       {QStringLiteral("body"), QStringLiteral("您好")},
                       {QStringLiteral("filename"), QStringLiteral("工资条.xlsx")},
                       {QStringLiteral("attachment"), QString::fromLatin1(attachment.toBase64())},
                       {QStringLiteral("sha256"), Sha256Hex(attachment)},
                       {QStringLiteral("name"), QStringLiteral("张三")}};
}

QJsonObject Draft(const QJsonArray &messages)
{
    // The spaces around the name are deliberate: the built batch has to hold it trimmed.
    return QJsonObject{{QStringLiteral("displayName"), QStringLiteral(" 人事部 ")},
                       {QStringLiteral("senderRevision"), QStringLiteral("7")},
                       {QStringLiteral("messages"), messages}};
}

// Row 3 comes first on purpose. Index 0 of this draft is therefore row 3, which ends up as item 1
// of the built batch; the tests below rely on that swap.
QJsonObject TwoMessages()
{
    return Draft(QJsonArray{Message(3, QStringLiteral("li@Example.COM")), Message(2, QStringLiteral("zhang@example.com"))});
}

// Qt's JSON containers are values, so changing the result of toArray or toObject leaves the draft
// as it was. The message has to be put back into the array and the array back into the draft. The
// draft is passed by value, which keeps the caller's copy intact.
QJsonObject WithMessageKey(QJsonObject draft, int index, const QString &key, const QJsonValue &value)
{
    QJsonArray messages = draft.value(QStringLiteral("messages")).toArray();
    QJsonObject message = messages.at(index).toObject();
    message.insert(key, value);
    messages.replace(index, message);
    draft.insert(QStringLiteral("messages"), messages);
    return draft;
}

} // namespace

class PreparedMailBatchTest : public QObject
{
    Q_OBJECT
private slots:
    void BuildsInRowOrder();
    void Refusals_data();
    void Refusals();
    void DigestAndKey();
    void KeyIsTheNameBasedUuid();
    void Decode_data();
    void Decode();
    void Limits_data();
    void Limits();
    void Texts_data();
    void Texts();
};

void PreparedMailBatchTest::BuildsInRowOrder()
{
    PreparedMailBatch batch;
    // Starts with old text because a successful build has to clear the error, not just leave it
    // alone.
    QString error = QStringLiteral("stale");
    QVERIFY(batch.Build(TwoMessages(), TestLimits(), &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(batch.displayName, QStringLiteral("人事部"));
    QCOMPARE(batch.senderRevision, QStringLiteral("7"));
    QCOMPARE(batch.items.size(), 2);
    QCOMPARE(batch.items.at(0).metadata.value("sourceRow").toInt(), 2);
    const QJsonObject second = batch.items.at(1).metadata;
    // These are the seven keys that the wire check demands for an upload, in the sorted order
    // QJsonObject uses. The extra "name" stays in the message and is absent here.
    QCOMPARE(second.keys(), QStringList({"body", "bytes", "filename", "recipient", "sha256", "sourceRow", "subject"}));
    // Only the domain is lower-cased.
    QCOMPARE(second.value("recipient").toString(), QStringLiteral("li@example.com"));
    // The size is that of the decoded bytes: "payslip" has 7, its Base64 text 12.
    QCOMPARE(second.value("bytes").toInt(), 7);
    QCOMPARE(batch.items.at(1).message.value("name").toString(), QStringLiteral("张三"));
    QVERIFY(IsCanonicalUuid(batch.batchKey));
    QCOMPARE(batch.payloadSha256.size(), 64);
}

// An empty code marks a draft that must build. The item limit is a column of its own, so the same
// two messages can be tried against a limit of 1 and of 2.
void PreparedMailBatchTest::Refusals_data()
{
    QTest::addColumn<QJsonObject>("draft");
    QTest::addColumn<int>("maxItems");
    QTest::addColumn<QString>("code");

    const QJsonObject good = TwoMessages();
    QJsonObject name = good;
    name.insert(QStringLiteral("displayName"), QString(41, QLatin1Char('n')));
    QTest::newRow("long display name") << name << 10 << "invalid_sender_draft";
    name.insert(QStringLiteral("displayName"), QStringLiteral("a\tb"));
    QTest::newRow("tab in display name") << name << 10 << "invalid_sender_draft";
    QJsonObject revision = good;
    // The revision is text in one spelling only. The number 7 and the text "07" are both refused,
    // while "7" passes.
    revision.insert(QStringLiteral("senderRevision"), 7);
    QTest::newRow("revision a number") << revision << 10 << "invalid_sender_draft";
    revision.insert(QStringLiteral("senderRevision"), QStringLiteral("07"));
    QTest::newRow("revision with a leading zero") << revision << 10 << "invalid_sender_draft";
    QTest::newRow("no messages") << Draft(QJsonArray()) << 10 << "item_limit_exceeded";
    QTest::newRow("one over the limit") << good << 1 << "item_limit_exceeded";
    QTest::newRow("exactly the limit, accepted") << good << 2 << "";
    // Rows are tested before the sender's recipient.
    QTest::newRow("row 1") << WithMessageKey(good, 0, "sourceRow", 1) << 10 << "invalid_source_row";
    QTest::newRow("row 0") << WithMessageKey(good, 0, "sourceRow", 0) << 10 << "invalid_source_row";
    QTest::newRow("row a fraction") << WithMessageKey(good, 0, "sourceRow", 2.5) << 10 << "invalid_source_row";
    QTest::newRow("row as text") << WithMessageKey(good, 0, "sourceRow", "4") << 10 << "invalid_source_row";
    // Index 1 is already row 2, so this makes the same row occur twice.
    QTest::newRow("row twice") << WithMessageKey(good, 0, "sourceRow", 2) << 10 << "invalid_source_row";
    QTest::newRow("domain case duplicate")
        << WithMessageKey(good, 1, "recipient", "li@example.com") << 10 << "invalid_or_duplicate_recipient";
    // Duplicates are matched without regard to case in the part before the @ as well.
    QTest::newRow("local part case duplicate")
        << WithMessageKey(good, 1, "recipient", "LI@example.com") << 10 << "invalid_or_duplicate_recipient";
    QTest::newRow("bad address") << WithMessageKey(good, 0, "recipient", "li@") << 10
                                 << "invalid_or_duplicate_recipient";
    QTest::newRow("subject of 51") << WithMessageKey(good, 0, "subject", QString(51, QChar(0x5de5))) << 10
                                   << "invalid_mail_content";
    QTest::newRow("tab in subject") << WithMessageKey(good, 0, "subject", "a\tb") << 10 << "invalid_mail_content";
    QTest::newRow("empty body") << WithMessageKey(good, 0, "body", "  ") << 10 << "invalid_mail_content";
    // The escape ends after "\a", so this is a, the bell character and b.
    QTest::newRow("bell in body") << WithMessageKey(good, 0, "body", "a\ab") << 10 << "invalid_mail_content";
    QTest::newRow("slash in file name") << WithMessageKey(good, 0, "filename", "a/b.xlsx") << 10
                                        << "invalid_attachment_filename";
    QTest::newRow("old workbook suffix") << WithMessageKey(good, 0, "filename", "a.xls") << 10
                                         << "invalid_attachment_filename";
    // The limit counts UTF-8 bytes. 81 characters of three bytes and the five of ".xlsx" make 248,
    // although the name is only 86 characters long.
    QTest::newRow("over 240 bytes") << WithMessageKey(good, 0, "filename", QString(81, QChar(0x5de5)) + ".xlsx")
                                    << 10 << "invalid_attachment_filename";
    QTest::newRow("three characters") << WithMessageKey(good, 0, "attachment", "abc") << 10
                                      << "invalid_attachment_encoding";
    // The text is eight characters long with the line break, a multiple of four, so its length
    // cannot be the reason for the refusal.
    QTest::newRow("line break") << WithMessageKey(good, 0, "attachment", "ab\ncdefg") << 10
                                << "invalid_attachment_encoding";
    QTest::newRow("empty attachment") << WithMessageKey(good, 0, "attachment", "") << 10
                                      << "invalid_attachment_encoding";
    QTest::newRow("attachment over the limit")
        << WithMessageKey(good, 0, "attachment", QString::fromLatin1(QByteArray(1001, 'a').toBase64())) << 10
        << "attachment_limit_exceeded";
    // This digest belongs to other bytes, but that is not what is refused. Build looks at its form
    // alone, and the row with a digest of other bytes in Decode_data does build.
    QTest::newRow("upper-case digest") << WithMessageKey(good, 0, "sha256", Sha256Hex("x").toUpper()) << 10
                                       << "invalid_attachment_digest";
}

void PreparedMailBatchTest::Refusals()
{
    QFETCH(QJsonObject, draft);
    QFETCH(int, maxItems);
    QFETCH(QString, code);
    PreparedMailBatch batch;
    QString error;
    // Build must return true exactly when the row expects no code, and the error must then be
    // empty as well.
    QCOMPARE(batch.Build(draft, TestLimits(maxItems), &error), code.isEmpty());
    QCOMPARE(error, code);
}

void PreparedMailBatchTest::DigestAndKey()
{
    PreparedMailBatch first;
    PreparedMailBatch again;
    PreparedMailBatch reordered;
    PreparedMailBatch changed;
    PreparedMailBatch crlf;
    PreparedMailBatch lf;
    QString error;
    QVERIFY(first.Build(TwoMessages(), TestLimits(), &error));
    QVERIFY(again.Build(TwoMessages(), TestLimits(), &error));
    // Building the same draft twice has to give the same key, since the key is how a repeated
    // submit finds its earlier batch.
    QCOMPARE(again.payloadSha256, first.payloadSha256);
    QCOMPARE(again.batchKey, first.batchKey);

    const QJsonArray messages = TwoMessages().value("messages").toArray();
    // The messages are swapped, yet the key stays. This holds because the rows are sorted before
    // they are hashed.
    QVERIFY(reordered.Build(Draft(QJsonArray{messages.at(1), messages.at(0)}), TestLimits(), &error));
    QCOMPARE(reordered.batchKey, first.batchKey);

    QVERIFY(changed.Build(WithMessageKey(TwoMessages(), 0, "body", "您好！"), TestLimits(), &error));
    QVERIFY(changed.payloadSha256 != first.payloadSha256);
    QVERIFY(changed.batchKey != first.batchKey);

    // Further keys of a message are not part of the digest.
    PreparedMailBatch renamed;
    QVERIFY(renamed.Build(WithMessageKey(TwoMessages(), 0, "name", "李四"), TestLimits(), &error));
    QCOMPARE(renamed.batchKey, first.batchKey);

    // CRLF and a lone CR both become LF before hashing. A draft whose line breaks were converted
    // on the way thus remains the same batch.
    QVERIFY(crlf.Build(WithMessageKey(TwoMessages(), 0, "body", "a\r\nb\rc"), TestLimits(), &error));
    QVERIFY(lf.Build(WithMessageKey(TwoMessages(), 0, "body", "a\nb\nc"), TestLimits(), &error));
    QCOMPARE(crlf.items.at(1).metadata.value("body").toString(), QStringLiteral("a\nb\nc"));
    QCOMPARE(crlf.payloadSha256, lf.payloadSha256);
}

void PreparedMailBatchTest::KeyIsTheNameBasedUuid()
{
    PreparedMailBatch batch;
    QString error;
    QVERIFY(batch.Build(TwoMessages(), TestLimits(), &error));
    // The payload digest recomputed independently, then Python's UUIDv5.
    const QString script = QStringLiteral(
        "import hashlib, struct, sys, uuid\n"
        "def p(t):\n"
        "    b = t.encode('utf-8'); return struct.pack('>I', len(b)) + b\n"
        "items = [(2, 'zhang@example.com'), (3, 'li@example.com')]\n"
        "data = b'payroll-mail/v1\\0' + p('人事部') + p('7') + p('2')\n"
        "for row, to in items:\n"
        "    data += p(str(row)) + p(to) + p('工资条') + p('您好') + p('工资条.xlsx') + p('7') + p(sys.argv[1])\n"
        "digest = hashlib.sha256(data).hexdigest()\n"
        "print(digest, uuid.uuid5(uuid.UUID('adf35624-3fd9-57e7-a6d4-819487eff31c'), digest))\n");
    QProcess python;
    // The attachment's digest reaches the script as sys.argv[1]. The test needs a python3 that can
    // be found on the path.
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, Sha256Hex("payslip")});
    QVERIFY(WaitForOutsideProgram(python));
    QCOMPARE(python.exitCode(), 0);
    const QStringList words = QString::fromUtf8(python.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    QCOMPARE(words.size(), 2);
    QCOMPARE(batch.payloadSha256, words.at(0));
    QCOMPARE(batch.batchKey, words.at(1));
}

// The bytes column follows from the text: three bytes for four characters, less one for each "=".
// "YWI=" gives 3 - 1 = 2.
void PreparedMailBatchTest::Decode_data()
{
    QTest::addColumn<QString>("attachment");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("sha256");
    QTest::addColumn<bool>("builds");
    QTest::addColumn<QByteArray>("decoded");

    QTest::newRow("four characters") << "YWJj" << 3 << Sha256Hex("abc") << true << QByteArray("abc");
    QTest::newRow("one padding") << "YWI=" << 2 << Sha256Hex("ab") << true << QByteArray("ab");
    QTest::newRow("two padding") << "YQ==" << 1 << Sha256Hex("a") << true << QByteArray("a");
    // "YR==" carries unused bits: the builder passes it, the decode refuses it.
    QTest::newRow("unused bits") << "YR==" << 1 << Sha256Hex("a") << true << QByteArray();
    QTest::newRow("digest of other bytes") << "YWJj" << 3 << Sha256Hex("abd") << true << QByteArray();
}

void PreparedMailBatchTest::Decode()
{
    QFETCH(QString, attachment);
    QFETCH(int, bytes);
    QFETCH(QString, sha256);
    QFETCH(bool, builds);
    QFETCH(QByteArray, decoded);
    QJsonObject message = Message(2, QStringLiteral("a@b.cn"));
    message.insert(QStringLiteral("attachment"), attachment);
    message.insert(QStringLiteral("sha256"), sha256);
    PreparedMailBatch batch;
    QString error;
    QCOMPARE(batch.Build(Draft(QJsonArray{message}), TestLimits(), &error), builds);
    // A failed QCOMPARE leaves the function, so at(0) is reached only after the build gave the
    // expected result, which is success in all rows here.
    QCOMPARE(batch.items.at(0).metadata.value("bytes").toInt(), bytes);
    QCOMPARE(DecodeItemAttachment(batch.items.at(0), &error), decoded);
    // Decoding reports a failure in two ways, as empty bytes and as a code. On success it leaves
    // the error empty.
    QCOMPARE(error, decoded.isEmpty() ? QStringLiteral("local_attachment_changed") : QString());
}

// The expected numbers matter for invalid rows too. Parse does not stop at the first bad value: it
// turns that one into 0, keeps the others and returns false.
void PreparedMailBatchTest::Limits_data()
{
    QTest::addColumn<QJsonObject>("limits");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("maxItems");
    QTest::addColumn<qint64>("maxAttachmentBytes");

    const QJsonObject good{{"maxItems", 500}, {"maxAttachmentBytes", 2000000}, {"maxBatchBytes", 50000000},
                           {"controlJsonBytes", 16384}, {"maxItemMetadataBytes", 16384}};
    QTest::newRow("good") << good << true << 500 << qint64(2000000);
    QJsonObject many = good;
    many.insert("maxItems", 5000);
    // A value above the cap is no error. It is lowered to 1000 and the limits stay valid.
    QTest::newRow("items capped") << many << true << 1000 << qint64(2000000);
    QJsonObject fraction = good;
    fraction.insert("maxAttachmentBytes", 1.5);
    QTest::newRow("fraction") << fraction << false << 500 << qint64(0);
    QJsonObject huge = good;
    // This is 2^53, where a double can no longer tell a whole number from the next one, so the
    // value is refused and not capped.
    huge.insert("maxAttachmentBytes", 9007199254740992.0);
    QTest::newRow("above 2^53") << huge << false << 500 << qint64(0);
    QJsonObject capped = good;
    capped.insert("maxAttachmentBytes", 900000000);
    // 104857600 is 100 times 1024 times 1024.
    QTest::newRow("bytes capped") << capped << true << 500 << qint64(104857600);
    QJsonObject control = good;
    control.insert("controlJsonBytes", 8192);
    // The request check lets control bodies of up to 16384 bytes through, so a relay that takes
    // only half of that would refuse requests the client considers valid.
    QTest::newRow("control 8192") << control << false << 500 << qint64(2000000);
    QJsonObject noMetadata = good;
    noMetadata.remove("maxItemMetadataBytes");
    QTest::newRow("no metadata limit") << noMetadata << false << 500 << qint64(2000000);
    QJsonObject text = good;
    text.insert("maxItems", "500");
    QTest::newRow("items as text") << text << false << 0 << qint64(2000000);
}

void PreparedMailBatchTest::Limits()
{
    QFETCH(QJsonObject, limits);
    QFETCH(bool, valid);
    QFETCH(int, maxItems);
    QFETCH(qint64, maxAttachmentBytes);
    RelayLimits parsed;
    QCOMPARE(parsed.Parse(limits), valid);
    QCOMPARE(parsed.maxItems, maxItems);
    QCOMPARE(parsed.maxAttachmentBytes, maxAttachmentBytes);
}

void PreparedMailBatchTest::Texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("max");
    QTest::addColumn<bool>("singleLine");
    QTest::addColumn<bool>("fits");
    QTest::newRow("50 code points") << QString(50, QChar(0x5de5)) << 50 << true << true;
    QTest::newRow("51 code points") << QString(51, QChar(0x5de5)) << 50 << true << false;
    QString astral;
    // U+1F600 takes two QChars, so the text has a size of 100 and still fits a limit of 50. The
    // count is in code points.
    for (int i = 0; i < 50; ++i)
        astral += QString::fromUcs4(U"\U0001F600");
    QTest::newRow("50 astral characters") << astral << 50 << true << true;
    QTest::newRow("tab, single line") << "a\tb" << 50 << true << false;
    // U+2028 breaks a line without being a control character, so a test for control characters
    // alone would let it into a subject.
    QTest::newRow("line separator") << QString("a") + QChar(0x2028) << 50 << true << false;
    QTest::newRow("tab and line feed, multi-line") << "a\tb\nc" << 50 << false << true;
    // A hex escape takes in every hex digit that follows. The character has to end the literal, or
    // a following letter such as b would become part of it.
    QTest::newRow("escape, multi-line") << "a\x1b" << 50 << false << false;
    QTest::newRow("delete, multi-line") << "a\x7f" << 50 << false << false;
    QTest::newRow("blank") << "   " << 50 << true << false;
}

void PreparedMailBatchTest::Texts()
{
    QFETCH(QString, text);
    QFETCH(int, max);
    QFETCH(bool, singleLine);
    QFETCH(bool, fits);
    // The last argument is false in every row, so its other setting is not covered here.
    QCOMPARE(FitsMailText(text, max, singleLine, false), fits);
}

QTEST_GUILESS_MAIN(PreparedMailBatchTest)
#include "prepared_mail_batch_test.moc"
