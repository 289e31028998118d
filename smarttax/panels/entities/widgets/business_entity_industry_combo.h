#pragma once

#include <QComboBox>
#include <QFrame>
#include <QPointer>

namespace smarttax {

// The industry choice of the business entity page: instead of a drop-down
// list it opens a large popup of the industries as toggle buttons under
// five headings. The panel fills the items.
class BusinessEntityIndustryCombo : public QComboBox
{
public:
    using QComboBox::QComboBox;

    void ChooseIndustry(int index);
    QFrame *Popup() const { return m_popup; }

    void showPopup() override;
    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPointer<QFrame> m_popup;
};

}   // namespace smarttax
