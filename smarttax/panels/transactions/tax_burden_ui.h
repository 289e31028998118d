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

// The short result text of vat-sales (sales true) or vat-credit; empty for
// a failed result.
QString ResultHtml(const SmartTaxResult &result, bool sales);

}   // namespace TaxBurdenUi
}   // namespace smarttax
