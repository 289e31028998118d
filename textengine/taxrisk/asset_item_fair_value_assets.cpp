/*
 * Derives Chinese tax-risk sentences for assets carried at fair value by setting the change in
 * balance against the fair value gain or loss in the income statement. The direction of the
 * balance and the sign of the gain choose the case, and where both figures can be weighed against
 * each other an exact comparison picks between a matching and a differing wording. The chosen
 * groups of alternative sentences are handed to AppendDrawn on one local list, which passes
 * through TrimTo with a limit of 3 before it is returned. An unchanged balance is treated
 * separately and does not look at the gain.
 */
#include "textengine/taxrisk/tax_risk_texts.h"

#include "textengine/taxrisk/tax_risk_support.h"
#include "vavorari/statement/financial_statement_set.h"

using namespace TaxRiskSupport;

// Industry and the two trailing integers are accepted but unnamed, so companies with the same
// balances, unit and gain follow the same path regardless of them.
QStringList TaxRiskTexts::AssetItemTaxRiskFairValueAssets(const FinancialStatementSet &statements,
                                                         double openingAmount, double closingAmount, IndustryIndex,
                                                         int, int)
{
    // One flag for all amounts: opening, closing, difference and gain can meet in a single
    // sentence, and formatting them on different bases would make the comparison in the text
    // meaningless.
    const bool yuan = IsYuan(statements.unit);
    // This raw value is used for the sign tests and also compared directly with the balance
    // difference further down. That comparison makes sense only while this figure and the two
    // balances passed in are expressed in the same unit.
    const double gainAmount = ReportingValue(statements.figures, IncomeLine::FairValueChangeGain);
    // Opening and closing are quoted as separate amounts only where a rise comes with a gain; the
    // other cases speak of the difference or of a single balance. All display texts are prepared
    // up front, so some stay unused on any given path.
    const QString opening = WanText(yuan, openingAmount);
    const QString closing = WanText(yuan, closingAmount);
    // Serves the unchanged case, where opening and closing are equal and one number describes both
    // dates. It must not be quoted after a rise or a fall, because there it would give the opening
    // amount only.
    const QString balance = WanText(yuan, openingAmount);
    // Prepared together with its negative on the next line. Opening 100 and closing 150 give 50
    // here and -50 there, so each is read only in the branch where it is positive.
    const QString increase = WanText(yuan, closingAmount - openingAmount);
    const QString decrease = WanText(yuan, openingAmount - closingAmount);
    const QString gain = WanText(yuan, gainAmount);

    QStringList result;
    // A rise, a fall and no change are told apart by strict comparisons. Amounts that differ by
    // even a fraction count as a movement, though both may look alike once formatted.
    if (closingAmount > openingAmount) {
        // For a rising asset the expected counterpart is a gain. The zero and loss branches that
        // follow therefore describe contradictions, whereas this one first has to check how well
        // the two amounts agree.
        if (gainAmount > 0.0) {
            // Exact equality of doubles, with no tolerance. Opening 100, closing 150 and a gain of
            // 50 take this branch; a gain of 49.5 takes the other. Purchases during the period
            // also raise the balance without creating a gain, so a difference is possible even in
            // consistent books.
            if (gainAmount == closingAmount - openingAmount) {
                AppendDrawn(result, {
                    QStringLiteral("从期初 ") + opening + QStringLiteral(" 万增至期末 ") + closing + QStringLiteral(" 万，与利润表中 ") + gain + QStringLiteral(" 万公允价值变动收益匹配情况存疑，易引发税务机关对收益真实性的核查"),
                    QStringLiteral("从期初 ") + opening + QStringLiteral(" 万增至期末 ") + closing + QStringLiteral(" 万，与利润表 ") + gain + QStringLiteral(" 万公允价值变动收益的匹配性存疑，易引发税务核查收益真实性"),
                    QStringLiteral("期初 ") + opening + QStringLiteral(" 万增至期末 ") + closing + QStringLiteral(" 万，利润表列 ") + gain + QStringLiteral(" 万公允价值变动收益，匹配情况可疑，易遭税务机关核查收益真实性"),
                    QStringLiteral("资产从 ") + opening + QStringLiteral(" 万增至 ") + closing + QStringLiteral(" 万，与利润表 ") + gain + QStringLiteral(" 万公允价值变动收益匹配存疑，易引发税务对收益真实性的核查"),
                    QStringLiteral("期初 ") + opening + QStringLiteral(" 万到期末 ") + closing + QStringLiteral(" 万的增值，与利润表 ") + gain + QStringLiteral(" 万公允价值变动收益匹配性存疑，易被税务机关核查收益真实性"),
                    QStringLiteral("资产从 ") + opening + QStringLiteral(" 万增至 ") + closing + QStringLiteral(" 万，利润表中公允价值变动收益为 ") + gain + QStringLiteral(" 万，两者匹配情况存疑，易引发税务核查收益真实性"),
                });
            } else {
                // Example: opening 100, closing 150, gain 30. The balance moved by 50 but only 30
                // is explained by the gain, so the wordings speak of a mismatch. Showing opening,
                // closing and gain together lets the reader redo that sum.
                AppendDrawn(result, {
                    QStringLiteral("从期初 ") + opening + QStringLiteral(" 万增至期末 ") + closing + QStringLiteral(" 万，与利润表中 ") + gain + QStringLiteral(" 万公允价值变动收益不匹配，可能面临税务机关对收益真实性的核查"),
                    QStringLiteral("从期初 ") + opening + QStringLiteral(" 万增至期末 ") + closing + QStringLiteral(" 万，与利润表 ") + gain + QStringLiteral(" 万公允价值变动收益不匹配，或遭税务机关核查收益真实性"),
                    QStringLiteral("期初 ") + opening + QStringLiteral(" 万增至期末 ") + closing + QStringLiteral(" 万，利润表却列 ") + gain + QStringLiteral(" 万公允价值变动收益，数据不符可能引发税务对收益真实性的核查"),
                    QStringLiteral("资产从 ") + opening + QStringLiteral(" 万增至 ") + closing + QStringLiteral(" 万，与利润表 ") + gain + QStringLiteral(" 万公允价值变动收益不匹配，可能面临税务机关核查收益是否真实"),
                    QStringLiteral("期初 ") + opening + QStringLiteral(" 万到期末 ") + closing + QStringLiteral(" 万的增值，与利润表 ") + gain + QStringLiteral(" 万公允价值变动收益不匹配，或被税务机关核查收益真实性"),
                    QStringLiteral("资产从 ") + opening + QStringLiteral(" 万增至 ") + closing + QStringLiteral(" 万，利润表中公允价值变动收益为 ") + gain + QStringLiteral(" 万，两者不匹配可能引发税务对收益真实性的核查"),
                });
            }
            // Outside the equality test, so it applies to matching and differing amounts alike.
            // The concern is treating the full gain in one way for tax when parts of it may need
            // different treatment, which does not depend on the size of the balance change.
            AppendDrawn(result, {
                QStringLiteral("如未准确区分该变动收益中的应税与免税部分，按 ") + gain + QStringLiteral(" 万（见利润表公允价值变动收益）全额处理，存在税务风险"),
                QStringLiteral("若未准确划分该变动收益中应税与免税部分，将利润表 ") + gain + QStringLiteral(" 万公允价值变动收益全额处理，存在税务风险"),
                QStringLiteral("如未正确区分变动收益里的应税与免税部分，按利润表 ") + gain + QStringLiteral(" 万公允价值变动收益全额处理，有税务风险"),
                QStringLiteral("若未准确区分该变动收益的应税与免税部分，对利润表 ") + gain + QStringLiteral(" 万公允价值变动收益全额处理，存在税务风险"),
                QStringLiteral("如未正确划分变动收益中应税与免税部分，将利润表 ") + gain + QStringLiteral(" 万公允价值变动收益全额处理，存在税务风险"),
                QStringLiteral("若未准确区分该变动收益的应税与免税部分，按利润表 ") + gain + QStringLiteral(" 万公允价值变动收益全额处理，有税务风险"),
            });
            // Third group for a rise with a gain. It concerns how the gain is shown in the tax
            // filing, as distinct from whether the figure is real or correctly divided.
            AppendDrawn(result, {
                QStringLiteral("该变动导致利润表中公允价值变动收益为 ") + gain + QStringLiteral(" 万，企业若未按规定在税务申报中正确体现，可能被认定为违规申报，面临税务处罚"),
                QStringLiteral("该变动致利润表公允价值变动收益 ") + gain + QStringLiteral(" 万，企业未按规定正确申报，可能被认定违规并受处罚"),
                QStringLiteral("变动使利润表公允价值变动收益 ") + gain + QStringLiteral(" 万，企业未依规正确申报，或被认定违规面临税务处罚"),
                QStringLiteral("该变动形成利润表 ") + gain + QStringLiteral(" 万公允价值变动收益，企业未按规定正确申报，可能因违规遭处罚"),
                QStringLiteral("变动导致利润表 ") + gain + QStringLiteral(" 万公允价值变动收益，企业未依规正确申报，或被认定违规受税务处罚"),
                QStringLiteral("该变动使利润表公允价值变动收益 ") + gain + QStringLiteral(" 万，企业未按规定正确申报，可能被认定违规面临处罚"),
            });
        } else if (gainAmount == 0.0) {
            // A gain of exactly 0.0 against a larger balance suggests income left out. The three
            // groups here quote no amounts, because there is no gain to show and the accusation
            // concerns its absence.
            AppendDrawn(result, {
                QStringLiteral("可能存在未如实核算公允价值变动，通过隐匿收益少缴税款的风险"),
                QStringLiteral("可能未如实核算公允价值变动，通过隐匿收益存在少缴税款风险"),
                QStringLiteral("或存在未如实核算公允价值变动，以隐匿收益少缴税款的情况"),
                QStringLiteral("可能因未如实核算公允价值变动、隐匿收益而少缴税款"),
                QStringLiteral("存在未如实核算公允价值变动，通过隐匿收益少缴税款的可能性"),
                QStringLiteral("或未如实核算公允价值变动，通过隐匿收益有少缴税款风险"),
            });
            AppendDrawn(result, {
                QStringLiteral("财务数据与资产变动不匹配，可能被认定为申报异常，面临税务处罚"),
                QStringLiteral("财务数据与资产变动不符，可能被认定为申报异常，面临税务处罚"),
                QStringLiteral("财务数据与资产变动不匹配，或被认定为申报异常，遭税务处罚"),
                QStringLiteral("财务数据与资产变动不一致，可能因申报异常面临税务处罚"),
                QStringLiteral("财务数据与资产变动不匹配，可能被认定为申报异常，受到税务处罚"),
                QStringLiteral("财务数据与资产变动不符，或因申报异常面临税务处罚"),
            });
            // Approaches the missing gain from the accounting side: if the change was not
            // recognised under the accounting standards, the filing starts from a wrong base even
            // without any intent to hide income.
            AppendDrawn(result, {
                QStringLiteral("未按会计准则确认公允价值变动收益，导致税务申报基础不实，影响应纳税所得额计算"),
                QStringLiteral("未依会计准则确认公允价值变动收益，致税务申报基础不实，影响应纳税所得额计算"),
                QStringLiteral("未按会计准则确认公允价值变动收益，造成税务申报基础不实，进而影响应纳税所得额计算"),
                QStringLiteral("未遵循会计准则确认公允价值变动收益，导致税务申报基础不实，对於应纳税所得额计算有影响"),
                QStringLiteral("未按会计准则确认公允价值变动收益，使得税务申报基础不实，影响应纳税所得额的计算"),
                QStringLiteral("未依会计准则确认公允价值变动收益，致使税务申报基础不实，对应纳税所得额计算产生影响"),
            });
        } else {
            // Negative gain, or NaN, with a larger balance. Opening 100, closing 150 and a gain of
            // -20 put an increase formatted from 50 beside a loss formatted from -20. The signs
            // already disagree, so no equality test is needed before calling the data
            // inconsistent.
            AppendDrawn(result, {
                QStringLiteral("资产增值 ") + increase + QStringLiteral(" 万却列报 ") + gain + QStringLiteral(" 万公允价值变动损失（见利润表），数据严重不符，易引发税务真实性调查"),
                QStringLiteral("资产增值 ") + increase + QStringLiteral(" 万却列 ") + gain + QStringLiteral(" 万公允价值变动损失（见利润表），数据严重不符，易引发税务对真实性的调查"),
                QStringLiteral("资产增值 ") + increase + QStringLiteral(" 万却报 ") + gain + QStringLiteral(" 万公允价值变动损失（见利润表），数据严重不符，易遭税务真实性调查"),
                QStringLiteral("资产增值 ") + increase + QStringLiteral(" 万，列报的公允价值变动损失（见利润表）却为 ") + gain + QStringLiteral(" 万，数据严重不符，易引发税务真实性调查"),
                QStringLiteral("资产增值 ") + increase + QStringLiteral(" 万却列 ") + gain + QStringLiteral(" 万公允价值变动损失（见利润表），数据严重不一致，易引发税务真实性调查"),
                QStringLiteral("资产增值 ") + increase + QStringLiteral(" 万，公允价值变动损失（见利润表）却列 ") + gain + QStringLiteral(" 万，数据严重不符，易遭税务对真实性的调查"),
            });
            // Names the likely consequence of the contradiction above: a loss that the balance
            // does not support lowers profit and with it corporate income tax. It quotes no figure
            // and holds for a loss of any size.
            AppendDrawn(result, {
                QStringLiteral("可能通过虚增损失调节利润，存在少缴企业所得税的风险"),
                QStringLiteral("或通过虚增损失调节利润，存在少缴企业所得税的风险"),
                QStringLiteral("可能借虚增损失调节利润，有少缴企业所得税的风险"),
                QStringLiteral("或存在虚增损失调节利润，进而少缴企业所得税的情况"),
                QStringLiteral("可能通过虚增损失调整利润，存在少缴企业所得税的风险"),
                QStringLiteral("可能通过虚增损失调整利润，存在少缴企业所得税的风险"),
            });
            // The message about a distorted filing base returns in the case of a fall with a gain,
            // but in a separate list with slightly different wordings. Editing this one does not
            // change the other.
            AppendDrawn(result, {
                QStringLiteral("未按规定核算公允价值变动，导致税务申报基础失真，影响应纳税所得额准确性"),
                QStringLiteral("未依规核算公允价值变动，致税务申报基础失真，影响应纳税所得额准确性"),
                QStringLiteral("未按规定核算公允价值变动，造成税务申报基础失真，进而影响应纳税所得额的准确性"),
                QStringLiteral("未遵循规定核算公允价值变动，导致税务申报基础失真，对於应纳税所得额准确性有影响"),
                QStringLiteral("未按规定核算公允价值变动，使得税务申报基础失真，影响应纳税所得额的准确性"),
                QStringLiteral("未依规核算公允价值变动，致使税务申报基础失真，对应纳税所得额准确性产生影响"),
            });
        }
    } else if (openingAmount > closingAmount) {
        // The branches run in the same order as for a rise, but a gain is now the contradiction
        // and a loss the expected partner. Copying a group from one half to the other would
        // therefore usually reverse its meaning.
        if (gainAmount > 0.0) {
            // Compares the gain with the size of the fall, so the operands are opening minus
            // closing. Opening 150, closing 100 and a gain of 50 have equal size but opposite
            // direction, and still count as contradictory; the test only selects the phrasing.
            if (gainAmount == openingAmount - closingAmount) {
                AppendDrawn(result, {
                    QStringLiteral("资产减值 ") + decrease + QStringLiteral(" 万然后报 ") + gain + QStringLiteral(" 万公允价值变动收益（见利润表），数据矛盾易引发税务对收益真实性的核查"),
                    QStringLiteral("资产减值 ") + decrease + QStringLiteral(" 万却同样列 ") + gain + QStringLiteral(" 万公允价值变动收益（见利润表），数据矛盾易引发税务核查收益真实性"),
                    QStringLiteral("资产减值 ") + decrease + QStringLiteral(" 万，同样列报的公允价值变动收益（见利润表）却为 ") + gain + QStringLiteral(" 万，数据矛盾易遭税务对收益真实性的核查"),
                    QStringLiteral("资产减值 ") + decrease + QStringLiteral(" 万却同样报 ") + gain + QStringLiteral(" 万公允价值变动收益（见利润表），数据矛盾易引发税务对收益真实性的核查"),
                    QStringLiteral("资产减值 ") + decrease + QStringLiteral(" 万，公允价值变动收益（见利润表）同样列 ") + gain + QStringLiteral(" 万，数据矛盾易引发税务核查收益真实性"),
                    QStringLiteral("资产减值 ") + decrease + QStringLiteral(" 万却同样列 ") + gain + QStringLiteral(" 万公允价值变动收益（见利润表），数据存在矛盾，易被税务机关核查收益真实性"),
                });
            } else {
                // Example: opening 150, closing 100, gain 20. The decrease is formatted from 50
                // and the gain from 20, so both the direction and the size differ.
                AppendDrawn(result, {
                    QStringLiteral("资产减值 ") + decrease + QStringLiteral(" 万却列报 ") + gain + QStringLiteral(" 万公允价值变动收益（见利润表），数据矛盾易引发税务对收益真实性的核查"),
                    QStringLiteral("资产减值 ") + decrease + QStringLiteral(" 万却列 ") + gain + QStringLiteral(" 万公允价值变动收益（见利润表），数据矛盾易引发税务核查收益真实性"),
                    QStringLiteral("资产减值 ") + decrease + QStringLiteral(" 万，列报的公允价值变动收益（见利润表）却为 ") + gain + QStringLiteral(" 万，数据矛盾易遭税务对收益真实性的核查"),
                    QStringLiteral("资产减值 ") + decrease + QStringLiteral(" 万却报 ") + gain + QStringLiteral(" 万公允价值变动收益（见利润表），数据矛盾易引发税务对收益真实性的核查"),
                    QStringLiteral("资产减值 ") + decrease + QStringLiteral(" 万，公允价值变动收益（见利润表）却列 ") + gain + QStringLiteral(" 万，数据矛盾易引发税务核查收益真实性"),
                    QStringLiteral("资产减值 ") + decrease + QStringLiteral(" 万却列 ") + gain + QStringLiteral(" 万公允价值变动收益（见利润表），数据存在矛盾，易被税务机关核查收益真实性"),
                });
            }
            // Unlike most groups here it warns about profit that is too high. Invented gains may
            // raise the tax paid now, yet the company can still be held to account later for the
            // false figures, which is why overpaying appears as a risk.
            AppendDrawn(result, {
                QStringLiteral("可能虚构收益掩盖资产实际减值，存在虚增利润导致多缴税款后续被追责的风险"),
                QStringLiteral("或虚构收益掩盖资产实际减值，存在因虚增利润多缴税款后被追责的风险"),
                QStringLiteral("可能通过虚构收益掩盖资产减值，因虚增利润多缴税款后续或面临追责"),
                QStringLiteral("或存在虚构收益掩盖资产实际减值，虚增利润致多缴税款后被追责的情况"),
                QStringLiteral("可能虚构收益掩盖资产减值，因虚增利润多缴税款，后续有被追责的风险"),
                QStringLiteral("或借虚构收益掩盖资产实际减值，虚增利润导致多缴税款，存在后续被追责风险"),
            });
            AppendDrawn(result, {
                QStringLiteral("未按规定核算公允价值变动，导致税务申报基础失真，影响应纳税所得额准确性"),
                QStringLiteral("未依规核算公允价值变动，致使税务申报基础失真，影响应纳税所得额的准确性"),
                QStringLiteral("未按规定对公允价值变动进行核算，造成税务申报基础失真，进而影响应纳税所得额准确性"),
                QStringLiteral("未遵循规定核算公允价值变动，导致税务申报基础失真，对应纳税所得额的准确性产生影响"),
                QStringLiteral("未按规定核算公允价值变动，使得税务申报基础失真，对於应纳税所得额准确性有影响"),
                QStringLiteral("未依规对公允价值变动进行核算，导致税务申报基础失真，影响应纳税所得额的准确计算"),
            });
        } else if (gainAmount == 0.0) {
            // With no gain or loss recorded, the decrease is the only amount that can be quoted. A
            // fall of 50 with a zero in the income statement leaves open whether a loss was hidden
            // or whether the asset was sold, and the wording asks for verification.
            AppendDrawn(result, {
                QStringLiteral("资产期末较期初减值 ") + decrease + QStringLiteral(" 万但利润表中未体现公允价值变动收益，账实不符易引发税务对损失隐瞒或调节利润的核查"),
                QStringLiteral("资产期末较期初减值 ") + decrease + QStringLiteral(" 万，利润表却未体现公允价值变动收益，账实不符易引发税务对隐瞒损失或调节利润的核查"),
                QStringLiteral("资产期末比期初减值 ") + decrease + QStringLiteral(" 万，利润表中未显示公允价值变动收益，账实不符易遭税务核查是否隐瞒损失或调节利润"),
                QStringLiteral("资产期末较期初减值 ") + decrease + QStringLiteral(" 万，利润表未体现公允价值变动收益，账实不符易引发税务对损失隐瞒或利润调节的核查"),
                QStringLiteral("资产期末比期初减值 ") + decrease + QStringLiteral(" 万，利润表中无公允价值变动收益体现，账实不符易被税务核查是否隐瞒损失或调节利润"),
                QStringLiteral("资产期末较期初减值 ") + decrease + QStringLiteral(" 万，利润表未反映公允价值变动收益，账实不符易引发税务对损失隐瞒或利润调节的核查"),
            });
            // Reverses the reasoning used for a rise with no gain. There, silence in the income
            // statement hides income; here it hides a loss, so profit is overstated and not
            // understated.
            AppendDrawn(result, {
                QStringLiteral("可能存在未如实核算公允价值变动损失，通过隐匿损失虚增利润，影响应纳税所得额准确性的风险"),
                QStringLiteral("或未如实核算公允价值变动损失，通过隐匿损失虚增利润，存在影响应纳税所得额准确性的风险"),
                QStringLiteral("可能存在隐匿公允价值变动损失、未如实核算以虚增利润，进而影响应纳税所得额准确性的情况"),
                QStringLiteral("或因未如实核算公允价值变动损失、隐匿损失以虚增利润，存在影响应纳税所得额准确性的风险"),
                QStringLiteral("可能未如实核算公允价值变动损失，借隐匿损失虚增利润，对应纳税所得额准确性有影响的风险"),
                QStringLiteral("或存在未如实核算公允价值变动损失，通过隐匿损失虚增利润，导致应纳税所得额准确性受影响的风险"),
            });
            // Depends on intent, which the figures cannot show, so each wording opens with a
            // condition. Removing that condition would turn a possibility into a statement about
            // the company.
            AppendDrawn(result, {
                QStringLiteral("若因人为调节未确认减值损失，可能被认定为故意规避税务监管，存在偷税漏税的潜在风险"),
                QStringLiteral("若人为调节未确认减值损失，可能被认定为故意规避税务监管，存在偷税漏税的潜在风险"),
                QStringLiteral("若因人为调节未确认减值损失，或被认定为故意规避税务监管，有偷税漏税的潜在风险"),
                QStringLiteral("若人为调节而未确认减值损失，可能被视作故意规避税务监管，存在偷税漏税的潜在风险"),
                QStringLiteral("若因人为调节未确认减值损失，可能被认定为故意逃避税务监管，存在偷税漏税的潜在风险"),
                QStringLiteral("若人为调节未确认减值损失，或被认定为故意规避税务监管，存在偷税漏税的潜在风险"),
            });
        } else {
            // Here the gain is negative, so it is compared with closing minus opening, which is
            // negative too. Opening 150, closing 100 and a gain of -50 match. With the operands in
            // the order used for the positive gain above, the right side would be 50 and the test
            // could never succeed in this branch.
            if (gainAmount == closingAmount - openingAmount) {
                // The loss explains the fall completely, so the text moves from arithmetic to
                // measurement: whether the value meets the tax law notion of fair value and is
                // sufficiently documented. The decrease is not quoted because it has the same size
                // as the loss.
                AppendDrawn(result, {
                    QStringLiteral("虽账面损失 ") + gain + QStringLiteral(" 万（见利润表）与资产实际减值一致，但需确认该变动是否符合税法对 “公允价值” 的认定标准，存在因计量依据不充分引发的核查风险"),
                    QStringLiteral("账面 ") + gain + QStringLiteral(" 万损失（见利润表）与资产实际减值一致，但需确认是否符合税法 “公允价值” 标准，计量依据不足易引发核查风险"),
                    QStringLiteral("利润表 ") + gain + QStringLiteral(" 万损失与资产减值一致，但若不符合税法对 “公允价值” 的认定，计量依据不足可能遭核查"),
                    QStringLiteral("账面 ") + gain + QStringLiteral(" 万损失（见利润表）与实际减值匹配，需确认是否符合税法 “公允价值” 标准，依据不充分有核查风险"),
                    QStringLiteral("利润表 ") + gain + QStringLiteral(" 万损失与资产减值一致，若税法不认可其 “公允价值” 计量依据，易引发核查"),
                    QStringLiteral("账面 ") + gain + QStringLiteral(" 万损失（见利润表）与实际减值相符，但需符合税法 “公允价值” 认定，依据不足可能面临核查"),
                });
            } else {
                // Example: opening 150, closing 100, gain -30. Both directions agree, but 20 of
                // the fall is not covered by the loss, so both amounts are shown and the doubt
                // concerns size alone.
                AppendDrawn(result, {
                    QStringLiteral("资产实际减值 ") + decrease + QStringLiteral(" 万却列报 ") + gain + QStringLiteral(" 万损失（见利润表），数据不匹配易引发税务对数据真实性的质疑"),
                    QStringLiteral("资产实际减值 ") + decrease + QStringLiteral(" 万，利润表却列报 ") + gain + QStringLiteral(" 万损失，数据不匹配易引发税务对真实性的质疑"),
                    QStringLiteral("资产实际减值 ") + decrease + QStringLiteral(" 万，利润表列 ") + gain + QStringLiteral(" 万损失，数据不符易遭税务质疑其真实性"),
                    QStringLiteral("资产实际减值 ") + decrease + QStringLiteral(" 万，利润表中 ") + gain + QStringLiteral(" 万损失列报与实际不匹配，易引发税务对数据真实性的质疑"),
                    QStringLiteral("资产实际减值 ") + decrease + QStringLiteral(" 万，利润表却报 ") + gain + QStringLiteral(" 万损失，数据不匹配易被税务质疑真实性"),
                    QStringLiteral("资产实际减值 ") + decrease + QStringLiteral(" 万，利润表列报的 ") + gain + QStringLiteral(" 万损失与实际不符，易引发税务对数据真实性的质疑"),
                });
            }
            AppendDrawn(result, {
                QStringLiteral("财务数据与资产变动不匹配，可能被认定为违规调节利润，面临税务处罚"),
                QStringLiteral("财务数据与资产变动不符，可能被认定为违规调节利润，面临税务处罚"),
                QStringLiteral("财务数据与资产变动不匹配，或被视作违规调节利润，面临税务处罚"),
                QStringLiteral("财务数据与资产变动不一致，可能因违规调节利润面临税务处罚"),
                QStringLiteral("财务数据与资产变动不匹配，或被认定为违规调整利润，遭税务处罚"),
                QStringLiteral("财务数据与资产变动不符，可能因违规调节利润受到税务处罚"),
            });
            AppendDrawn(result, {
                QStringLiteral("未按实际公允价值变动核算，导致税务申报基础失真，影响应纳税所得额准确性"),
                QStringLiteral("未按公允价值实际变动核算，致税务申报基础失真，影响应纳税所得额准确性"),
                QStringLiteral("未依据实际公允价值变动核算，造成税务申报基础失真，影响应纳税所得额准确性"),
                QStringLiteral("未按公允价值实际变动情况核算，导致税务申报基础失真，对应纳税所得额准确性有影响"),
                QStringLiteral("未依据公允价值实际变动核算，使得税务申报基础失真，影响应纳税所得额的准确性"),
                QStringLiteral("未按实际公允价值变动进行核算，导致税务申报基础失真，进而影响应纳税所得额准确性"),
            });
        }
    } else {
        // Equal balances, or a NaN that fails both comparisons. The fair value gain is not
        // consulted, so a zero, a profit and a loss all lead to the same groups. One amount stands
        // for both dates in the sentence.
        AppendDrawn(result, {
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能存在公允价值变动未如实核算，人为掩盖波动以调节当期利润，导致应纳税所得额计算失真，存在少缴企业所得税风险"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能存在公允价值变动未如实核算，人为掩盖波动以调节当期利润，致使应纳税所得额计算失真，存在少缴企业所得税风险"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，或许存在公允价值变动未如实核算，人为掩盖波动以调节当期利润，导致应纳税所得额计算失真，有少缴企业所得税的风险"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，可能存在公允价值变动未如实核算，人为掩盖波动来调节当期利润，造成应纳税所得额计算失真，存在少缴企业所得税风险"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，存在公允价值变动未如实核算的可能，人为掩盖波动以调节当期利润，导致应纳税所得额计算失真，存在少缴企业所得税风险"),
            QStringLiteral("期初和期末均为 ") + balance + QStringLiteral(" 万，或许存在公允价值变动未如实核算的情况，人为掩盖波动以调节当期利润，致使应纳税所得额计算失真，存在少缴企业所得税风险"),
        });
        // A flat balance can hide activity. Starting at 100, a purchase of 80 and a sale of 80 end
        // at 100 again, and any profit made in between is invisible in the two balances alone.
        AppendDrawn(result, {
            QStringLiteral("若期间发生买卖交易却未作账务处理，通过频繁交易损益抵消维持余额不变，隐瞒实际收益，会少缴增值税及企业所得税"),
            QStringLiteral("若期间发生买卖交易却未进行账务处理，通过频繁交易损益抵消维持余额不变，隐瞒实际收益，会少缴增值税及企业所得税"),
            QStringLiteral("若期间发生买卖交易但未作账务处理，借助频繁交易损益抵消维持余额不变，隐瞒实际收益，将少缴增值税及企业所得税"),
            QStringLiteral("若期间发生买卖交易却未作账务处理，利用频繁交易损益抵消维持余额不变，隐瞒实际收益，会少缴增值税及企业所得税"),
            QStringLiteral("若期间发生买卖交易但未进行账务处理，通过频繁交易损益抵消维持余额不变，隐瞒实际收益，将少缴增值税及企业所得税"),
            QStringLiteral("若期间发生买卖交易却未作账务处理，通过频繁交易损益抵消维持余额不变，隐瞒实际收益，会导致少缴增值税及企业所得税"),
        });
        // Concerns the step from accounting profit to taxable income, where fair value changes
        // need an adjustment. It is worded as a possibility because this branch has no look at the
        // recorded gain or loss.
        AppendDrawn(result, {
            QStringLiteral("可能未按税法规定将公允价值变动损益调整应纳税所得额，导致当期税款计算错误，存在被税务机关调整补税的风险"),
            QStringLiteral("可能未依照税法规定将公允价值变动损益调整应纳税所得额，导致当期税款计算错误，存在被税务机关调整补税的风险"),
            QStringLiteral("或许未按税法规定对公允价值变动损益调整应纳税所得额，造成当期税款计算错误，存在被税务机关调整补税的风险"),
            QStringLiteral("可能未按税法规定将公允价值变动损益调整至应纳税所得额，致使当期税款计算错误，存在被税务机关调整补税的风险"),
            QStringLiteral("或许未依照税法规定对公允价值变动损益调整应纳税所得额，导致当期税款计算错误，有被税务机关调整补税的风险"),
            QStringLiteral("可能存在未按税法规定将公允价值变动损益调整应纳税所得额的情况，造成当期税款计算错误，存在被税务机关调整补税的风险"),
        });
        // Covers an asset that has left the company but not its books, in contrast to the group on
        // trades that cancel out. This fourth call makes the unchanged case the only one in the
        // method with more than three groups.
        AppendDrawn(result, {
            QStringLiteral("长期余额不变可能隐瞒资产处置行为，如已转让却未注销账面记录，逃避转让环节的税费申报，涉嫌违规少缴税款"),
            QStringLiteral("长期余额不变可能掩盖资产处置行为，如已转让却未注销账面记录，逃避转让环节的税费申报，涉嫌违规少缴税款"),
            QStringLiteral("长期余额不变或许隐瞒资产处置行为，例如已转让却未注销账面记录，逃避转让环节的税费申报，涉嫌违规少缴税款"),
            QStringLiteral("长期余额不变可能隐瞒资产处置行为，如已转让但未注销账面记录，逃避转让环节的税费申报，涉嫌违规少缴税款"),
            QStringLiteral("长期余额不变或许掩盖资产处置行为，如已转让却未注销账面记录，逃避转让环节的税费申报，存在违规少缴税款嫌疑"),
            QStringLiteral("长期余额不变可能隐瞒资产处置行为，如已转让却未注销账面记录，逃避转让环节的税费申报，涉嫌违规少缴税款"),
        });
    }
    // The cases for a rise or a fall make exactly three AppendDrawn calls, counting one side of an
    // equality test, while the unchanged case makes four. The shared limit sits after all branches
    // so that each return passes through it.
    TrimTo(result, 3);
    return result;
}
