/*
 * Tests three layers of the launcher's delta decoding: single zstd frames, binary patches made of
 * three such frames, and manifest deltas that rebuild one manifest from another. The helpers at
 * the top assemble patches field by field, so a row can break one part and leave the rest valid.
 * The fixture supplies frames and patches made by outside tools, and the decoders must rebuild the
 * exact bytes or refuse with the expected error. Noise input comes from fixed seeds, so a failure
 * can be repeated.
 */
#include "launcher/release/base64_strict.h"
#include "launcher/release/binary_patch.h"
#include "launcher/release/install_root_files.h"
#include "launcher/release/patch_index.h"
#include "launcher/release/zstd_frame.h"
#include "tests/launcher/release_fixture.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace fixture;

namespace {

// The same seed gives the same bytes on each run. Such bytes hardly compress, so a frame stays
// about as large as its data.
QByteArray Noise(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(random.generate() & 0xff);
    return bytes;
}

// Least significant byte first: 258 becomes 02 01 followed by six zero bytes.
QByteArray U64(quint64 value)
{
    QByteArray bytes(8, '\0');
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xff);
    return bytes;
}

// One 24-byte control entry. Numbers are stored as sign and magnitude, not two's complement: -2
// becomes 02, six zero bytes, then 80, where the top bit of the last byte is the sign.
QByteArray Entry(qint64 add, qint64 copy, qint64 seek)
{
    const auto sm = [](qint64 v) { return v < 0 ? U64((quint64(1) << 63) | quint64(-v)) : U64(quint64(v)); };
    return sm(add) + sm(copy) + sm(seek);
}

// A patch from raw streams, each compressed by the zstd tool.
QByteArray Patch(const QByteArray &control, const QByteArray &diff, const QByteArray &extra, quint64 newSize)
{
    const QByteArray c = ZstdFrame(control), d = ZstdFrame(diff), e = ZstdFrame(extra);
    // The header is 32 bytes: magic at 0, control length at 8, diff length at 16, new size at 24.
    // The two lengths count compressed bytes. The extra frame has no length field, so it is
    // whatever follows the other two.
    return "ZKBSDZ01" + U64(c.size()) + U64(d.size()) + U64(newSize) + c + d + e;
}

// Success maps to an empty string, so a single comparison with the expected text covers both
// outcomes.
QString Message(const lib::Result<std::string> &result)
{
    return result.ok() ? QString() : QString::fromStdString(result.error().message());
}

} // namespace

class ReleaseDeltaTest : public QObject
{
    Q_OBJECT

private slots:
    void FrameExtent();
    void WindowLimits();
    void GeneratedPatchesRebuild_data();
    void GeneratedPatchesRebuild();
    void PatchChecks_data();
    void PatchChecks();
    void ManifestDelta();
};

void ReleaseDeltaTest::FrameExtent()
{
    const QByteArray data = Noise(5000, 1);
    const QByteArray frame = ZstdFrame(data);
    QCOMPARE(QByteArray::fromStdString(patch::decode_zstd_frame(frame.toStdString(), 5000, std::nullopt).value()), data);
    QCOMPARE(Message(patch::decode_zstd_frame((frame + "x").toStdString(), 5000, std::nullopt)),
             QStringLiteral("invalid zstd frame length"));
    // A capacity of 10000 would hold both outputs, so the refusal comes from the second frame and
    // not from lack of room.
    QCOMPARE(Message(patch::decode_zstd_frame((frame + frame).toStdString(), 10000, std::nullopt)),
             QStringLiteral("invalid zstd frame length"));
    QCOMPARE(Message(patch::decode_zstd_frame(frame.left(frame.size() - 3).toStdString(), 5000, std::nullopt)),
             QStringLiteral("invalid zstd frame length"));
    QCOMPARE(Message(patch::decode_zstd_frame(std::string(), 0, std::nullopt)), QStringLiteral("invalid zstd frame length"));
    // Shorter output is allowed; more than the capacity is zstd's error.
    QCOMPARE(patch::decode_zstd_frame(frame.toStdString(), 6000, std::nullopt).value().size(), std::size_t(5000));
    QVERIFY(!patch::decode_zstd_frame(frame.toStdString(), 4999, std::nullopt).ok());
    // A lone skippable frame is one frame and decodes to nothing.
    const QByteArray skippable = QByteArray::fromHex("502a4d18") + QByteArray::fromHex("04000000") + "abcd";
    QCOMPARE(patch::decode_zstd_frame(skippable.toStdString(), 10, std::nullopt).value().size(), std::size_t(0));
}

void ReleaseDeltaTest::WindowLimits()
{
    // Window log 23 (8 MiB): too large with a dictionary, fine without one.
    const QByteArray data = Noise(9 << 20, 2);
    // The 9 MiB of input is larger than the 8 MiB window, and the header leaves out the content
    // size, so the decoder has to go by the window.
    const QByteArray frame = ZstdFrame(data, {"--long=23", "-1", "--no-content-size"});
    QVERIFY(!frame.isEmpty());
    const auto plain = patch::decode_zstd_frame(frame.toStdString(), data.size(), std::nullopt);
    QVERIFY2(plain.ok(), qPrintable(Message(plain)));
    const std::string dictionary = "some dictionary bytes";
    QCOMPARE(Message(patch::decode_zstd_frame(frame.toStdString(), data.size(), std::string_view(dictionary))),
             QStringLiteral("Frame requires too much memory for decoding"));
}

void ReleaseDeltaTest::GeneratedPatchesRebuild_data()
{
    QTest::addColumn<QByteArray>("oldBytes");
    QTest::addColumn<QByteArray>("newBytes");
    const QByteArray base = Noise(20000, 3);
    QByteArray changed = base;
    changed[100] = 'x';
    changed.replace(9000, 50, QByteArray(50, 'y'));
    QTest::newRow("a few bytes changed") << base << changed;
    QTest::newRow("grown") << base << base + Noise(7000, 4);
    QTest::newRow("shrunk") << base << base.left(12345);
    QTest::newRow("from nothing") << QByteArray() << Noise(300, 5);
    QTest::newRow("to nothing") << base << QByteArray();
}

void ReleaseDeltaTest::GeneratedPatchesRebuild()
{
    QFETCH(QByteArray, oldBytes);
    QFETCH(QByteArray, newBytes);
    const QByteArray patchFile = BinaryPatch(oldBytes, newBytes);
    // BinaryPatch returns empty bytes when its script wrote no file. This check reports that here
    // and not as a decoder error.
    QVERIFY(patchFile.startsWith("ZKBSDZ01"));
    const auto rebuilt = patch::apply_binary_patch(oldBytes.toStdString(), patchFile.toStdString(), newBytes.size());
    QVERIFY2(rebuilt.ok(), qPrintable(Message(rebuilt)));
    QCOMPARE(QByteArray::fromStdString(rebuilt.value()), newBytes);
}

void ReleaseDeltaTest::PatchChecks_data()
{
    QTest::addColumn<QByteArray>("oldBytes");
    QTest::addColumn<QByteArray>("patchFile");
    QTest::addColumn<quint64>("expected");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QByteArray>("result");
    const QByteArray old = QByteArray::fromHex("f0f0f0f0");
    // The entry adds 4 diff bytes to 4 old bytes, then copies 2 extra bytes: 4 + 2 = 6 in all.
    // Several rows below alter one part of this patch.
    const QByteArray good = Patch(Entry(4, 2, 0), QByteArray::fromHex("20202020"), "XY", 6);
    // In hex, f0 + 20 = 110, and only the low byte 10 is kept.
    QTest::newRow("sums are modulo 256") << old << good << quint64(6) << QString()
                                         << QByteArray::fromHex("10101010") + "XY";
    QTest::newRow("31 bytes") << old << good.left(31) << quint64(6) << "invalid patch header" << QByteArray();
    QTest::newRow("wrong magic") << old << "ZKBSDZ02" + good.mid(8) << quint64(6) << "invalid patch header" << QByteArray();
    QTest::newRow("new size differs") << old << good << quint64(7) << "invalid patch dimensions" << QByteArray();
    QTest::newRow("control past the end") << old << good.left(8) + U64(1 << 20) + good.mid(16) << quint64(6)
                                          << "invalid patch dimensions" << QByteArray();
    // Control must be a whole number of 24-byte entries.
    QTest::newRow("control of 25 bytes") << old << Patch(Entry(4, 2, 0) + "z", QByteArray::fromHex("20202020"), "XY", 6)
                                         << quint64(6) << "invalid patch streams" << QByteArray();
    QTest::newRow("negative add") << old << Patch(Entry(-4, 2, 0), QByteArray::fromHex("20202020"), "XY", 6)
                                  << quint64(6) << "out of range integral type conversion attempted" << QByteArray();
    // 5 + 1 still makes the expected 6 bytes, so the total looks right. What fails is taking a
    // fifth byte from a 4-byte diff.
    QTest::newRow("add past the diff") << old << Patch(Entry(5, 1, 0), QByteArray::fromHex("20202020"), "XY", 6)
                                       << quint64(6) << "patch offsets out of range" << QByteArray();
    // The entry yields 3 of the 6 bytes and leaves 2 diff bytes and 1 extra byte unread.
    QTest::newRow("streams left over") << old << Patch(Entry(2, 1, 0), QByteArray::fromHex("20202020"), "XY", 6)
                                       << quint64(6) << "incomplete patch reconstruction" << QByteArray();
    // The first add is the sign bit with magnitude 0. It must count as 0 and not as a negative
    // length, so that entry does nothing and the second one builds the output.
    QTest::newRow("negative zero is zero") << old
                                           << Patch(U64(quint64(1) << 63) + U64(0) + U64(0) + Entry(4, 2, 0),
                                                    QByteArray::fromHex("20202020"), "XY", 6)
                                           << quint64(6) << QString() << QByteArray::fromHex("10101010") + "XY";
    // The seek moves the old position from 0 to -2. The next four reads, at -2, -1, 0 and 1, give
    // 00 00 f0 f0, and adding 01 to each gives 01 01 f1 f1.
    QTest::newRow("seek before the start reads zeros")
        << old << Patch(Entry(0, 0, -2) + Entry(4, 0, 0), QByteArray::fromHex("01010101"), "", 4) << quint64(4)
        << QString() << QByteArray::fromHex("0101f1f1");
    // The first seek reaches the largest signed 64-bit value and the second adds 1. The last entry
    // would fill the output by itself, so only the seek can be refused.
    QTest::newRow("seek overflow") << old
                                   << Patch(Entry(0, 0, std::numeric_limits<qint64>::max()) + Entry(0, 0, 1) + Entry(4, 2, 0),
                                            QByteArray::fromHex("20202020"), "XY", 6)
                                   << quint64(6) << "patch seek overflow" << QByteArray();
    QTest::newRow("empty result") << old << Patch(Entry(0, 0, 0), "", "", 0) << quint64(0) << QString() << QByteArray();
    // The control and diff lengths still fit, so the header passes and the extra region is simply
    // empty. Zero bytes are not a frame.
    QTest::newRow("empty extra region") << old << good.left(good.size() - ZstdFrame("XY").size())
                                        << quint64(6) << "invalid zstd frame length" << QByteArray();
}

void ReleaseDeltaTest::PatchChecks()
{
    QFETCH(QByteArray, oldBytes);
    QFETCH(QByteArray, patchFile);
    QFETCH(quint64, expected);
    QFETCH(QString, error);
    QFETCH(QByteArray, result);
    const auto rebuilt = patch::apply_binary_patch(oldBytes.toStdString(), patchFile.toStdString(), expected);
    // QCOMPARE leaves the slot on a mismatch, so value() below is reached only after a success.
    QCOMPARE(Message(rebuilt), error);
    if (error.isEmpty())
        QCOMPARE(QByteArray::fromStdString(rebuilt.value()), result);
}

void ReleaseDeltaTest::ManifestDelta()
{
    const QByteArray installed = "{\"key_id\":\"k\",\"payload\":\"" + Noise(3000, 6).toBase64() + "\"}";
    QByteArray next = installed;
    // The payload text starts at offset 25 and has 4000 characters, so this changes ten of them
    // and keeps the manifest's length.
    next.replace(100, 10, "0123456789");
    const QByteArray frame = ZstdFrameWithDictionary(next, installed);
    const std::string target = lib::sha256_hex(next.toStdString());
    desktopdelta_http::ManifestDelta delta;
    delta.algo = "zstd-prefix-v1";
    delta.from_manifest_sha256 = lib::sha256_hex(installed.toStdString());
    delta.to_manifest_sha256 = target;
    delta.to_size = next.size();
    delta.patch_base64 = frame.toBase64().toStdString();

    const auto rebuilt = desktopdelta_http::apply_manifest_delta(installed.toStdString(), {delta}, target);
    QVERIFY2(rebuilt.ok(), qPrintable(Message(rebuilt)));
    QCOMPARE(QByteArray::fromStdString(rebuilt.value()), next);

    // Both deltas name the installed manifest, but the first holds 14 unrelated bytes. The first
    // match decides: the good delta behind it does not rescue the call.
    desktopdelta_http::ManifestDelta wrongFirst = delta;
    wrongFirst.patch_base64 = ZstdFrame("something else").toBase64().toStdString();
    QCOMPARE(Message(desktopdelta_http::apply_manifest_delta(installed.toStdString(), {wrongFirst, delta}, target)),
             QStringLiteral("restored manifest integrity failed"));
    // The right length with other bytes: only the digest tells them apart.
    QByteArray forged = next;
    forged[200] = static_cast<char>(forged.at(200) ^ 1);
    desktopdelta_http::ManifestDelta sameLength = delta;
    sameLength.patch_base64 = ZstdFrameWithDictionary(forged, installed).toBase64().toStdString();
    QCOMPARE(Message(desktopdelta_http::apply_manifest_delta(installed.toStdString(), {sameLength}, target)),
             QStringLiteral("restored manifest integrity failed"));
    desktopdelta_http::ManifestDelta shortBy = delta;
    // The frame still decodes to next and the digest still equals target, so the size, one too
    // large, is the only reason to refuse.
    shortBy.to_size = next.size() + 1;
    QCOMPARE(Message(desktopdelta_http::apply_manifest_delta(installed.toStdString(), {shortBy}, target)),
             QStringLiteral("restored manifest integrity failed"));
    desktopdelta_http::ManifestDelta other = delta;
    other.from_manifest_sha256 = std::string(64, '0');
    QCOMPARE(Message(desktopdelta_http::apply_manifest_delta(installed.toStdString(), {other}, target)),
             QStringLiteral("no matching manifest delta"));
}

// Creates no GUI application, so no display is needed. The moc include must follow because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(ReleaseDeltaTest)
#include "release_delta_test.moc"
