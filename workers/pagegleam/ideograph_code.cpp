#include "workers/pagegleam/ideograph_code.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <iterator>

namespace {

// The simplified radicals of the CJK Radicals Supplement that stand for an
// ideograph (Unicode's CJKRadicals.txt); NFKC leaves them as they are.
struct Radical {
    char16_t radical;
    char16_t ideograph;
};
const Radical kSupplement[] = {
    {0x2EA6, 0x4E2C},
    {0x2EB0, 0x7E9F},
    {0x2EC5, 0x89C1},
    {0x2EC8, 0x8BA0},
    {0x2EC9, 0x8D1D},
    {0x2ECB, 0x8F66},
    {0x2ECC, 0x8FB6},
    {0x2ED0, 0x9485},
    {0x2ED3, 0x957F},
    {0x2ED4, 0x95E8},
    {0x2ED9, 0x97E6},
    {0x2EDA, 0x9875},
    {0x2EDB, 0x98CE},
    {0x2EDC, 0x98DE},
    {0x2EE0, 0x9963},
    {0x2EE2, 0x9A6C},
    {0x2EE5, 0x9C7C},
    {0x2EE6, 0x9E1F},
    {0x2EE7, 0x5364},
    {0x2EE8, 0x9EA6},
    {0x2EE9, 0x9EC4},
    {0x2EEA, 0x9EFE},
    {0x2EEC, 0x9F50},
    {0x2EEE, 0x9F7F},
    {0x2EF0, 0x9F99},
    {0x2EF3, 0x9F9F}
};

} // namespace

char16_t StandardIdeograph(char16_t code)
{
    if (code < 0x2E80 || code > 0x2FD5)
        return code;
    // Kangxi radicals (and two of the supplement): their compatibility
    // form is the ideograph.
    const QString compatible = QString(QChar(code)).normalized(QString::NormalizationForm_KC);
    if (compatible.size() == 1 && compatible.at(0).unicode() != code)
        return compatible.at(0).unicode();
    const auto found = std::lower_bound(std::begin(kSupplement), std::end(kSupplement), code,
                                        [](const Radical &r, char16_t c) { return r.radical < c; });
    return found != std::end(kSupplement) && found->radical == code ? found->ideograph : code;
}
