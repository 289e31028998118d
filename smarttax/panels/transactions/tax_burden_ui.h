#pragma once

#include "smarttax/engine/scenario_records.h"

#include <QDialog>

namespace smarttax {
namespace TaxBurdenUi {

// Modal chooser of one industry's VAT burden rate; the choice is the checked
// id of the child button group "taxBurdenIndustryOptions".
class IndustryDialog : public QDialog
{
    Q_OBJECT

public:
    IndustryDialog(int selectedIndex, QWidget *parent = nullptr);
    ~IndustryDialog() override;
};

// One of the two animated explanations: the calculation method, or what an
// abnormal burden rate means. Property animationReady: whether it loaded.
class HelpDialog : public QDialog
{
    Q_OBJECT

public:
    HelpDialog(bool abnormal, QWidget *parent = nullptr);
    ~HelpDialog() override;
};

// The animation file of the help dialog, by the override folder, the file
// beside the program and the published content, in that order.
QString HelpAnimationPath(bool abnormal);

// The short result text of vat-sales (sales true) or vat-credit; empty for
// a failed result.
QString ResultHtml(const SmartTaxResult &result, bool sales);

}   // namespace TaxBurdenUi
}   // namespace smarttax
