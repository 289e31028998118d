// The bridge's release check in a process of its own, as the bridge runs it:
// nothing has started the crypto library before. Arguments: the
// installation root, the trusted configuration digest and the current
// bootstrap digest, then "library-first" to start the library with its
// configuration file before the check. The check's result is the exit code.
// With "signature", a public key, a message and a signature in hex instead,
// only the signature is verified, before anything else: 0 when it holds.
#include "update/bridge_release.h"

#include <QCoreApplication>
#include <QStringList>

#include <openssl/crypto.h>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 5 && arguments.at(1) == QLatin1String("signature")) {
        const auto hex = [&arguments](int i) { return QByteArray::fromHex(arguments.at(i).toLatin1()); };
        return VerifyEd25519Signature(hex(2), hex(3), hex(4)) ? 0 : 1;
    }
    if (arguments.size() < 4 || arguments.size() > 5)
        return 90;
    if (arguments.size() == 5) {
        if (arguments.at(4) != QLatin1String("library-first"))
            return 90;
        if (OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG, nullptr) != 1)
            return 91;
    }
    BridgeRelease release;
    return CheckBridgeRelease(arguments.at(1), &release, BridgeTrust{arguments.at(2), arguments.at(3)});
}
