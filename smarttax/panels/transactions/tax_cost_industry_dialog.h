#pragma once

#include <QDialog>

namespace smarttax {
namespace TaxCost {

// Modal chooser of one industry's reference burden rate; after Accepted,
// selected holds the chosen index, which the caller checks against its list.
class IndustryDialog : public QDialog
{
    Q_OBJECT

public:
    IndustryDialog(bool income, int selectedIndex, QWidget *parent = nullptr);
    ~IndustryDialog() override;

    int selected = -1;
};

}   // namespace TaxCost
}   // namespace smarttax
