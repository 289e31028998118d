#include "smarttax/panels/entities/widgets/business_entity_industry_combo.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace smarttax {
namespace {

struct IndustryGroup {
    const char *heading;
    QList<int> indexes;
};

const QList<IndustryGroup> &Groups()
{
    static const QList<IndustryGroup> groups = [] {
        QList<int> manufacturing;
        for (int i = 5; i <= 27; ++i)
            manufacturing << i;
        manufacturing << 46;
        return QList<IndustryGroup> {{"农、林、牧、渔业", {0, 1, 2, 3, 4}},
                                     {"制造业", manufacturing},
                                     {"服务业", {28, 29, 32, 33, 34, 35, 36, 30, 31, 37}},
                                     {"建筑业", {38, 39, 40, 41}},
                                     {"其他行业", {42, 43, 44, 45}}};
    }();
    return groups;
}

}   // namespace

void BusinessEntityIndustryCombo::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        showPopup();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void BusinessEntityIndustryCombo::showPopup()
{
    if (m_popup) {
        m_popup->close();
        delete m_popup.data();
    }
    auto popup = new QFrame(this, Qt::Popup);
    popup->setObjectName(QStringLiteral("entityIndustryPopup"));
    popup->setStyleSheet(
        QStringLiteral("QFrame#entityIndustryPopup { background: white; border: 1px solid #8CB8ED; }"
                       "QLabel { font-size: 14px; font-weight: 600; color: #164B82; background: white; }"
                       "QPushButton { font-size: 13px; background: white; color: #163A5F; border: 1px solid #CBD8E6; "
                       "border-radius: 3px; padding: 5px 3px; }"
                       "QPushButton:hover, QPushButton:focus { background: #EFF6FF; border-color: #1768B3; }"
                       "QPushButton:checked { background: #1768B3; color: white; border-color: #1768B3; }"));
    m_popup = popup;
    auto frameLayout = new QVBoxLayout(popup);
    frameLayout->setContentsMargins(12, 12, 12, 12);
    auto scroll = new QScrollArea(popup);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    frameLayout->addWidget(scroll);
    auto content = new QWidget(scroll);
    scroll->setWidget(content);
    auto contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(10);
    QPushButton *current = nullptr;
    for (const IndustryGroup &group : Groups()) {
        contentLayout->addWidget(new QLabel(QString::fromUtf8(group.heading), content));
        auto grid = new QGridLayout;
        grid->setSpacing(6);
        for (int column = 0; column < 5; ++column)
            grid->setColumnStretch(column, 1);
        for (int n = 0; n < group.indexes.size(); ++n) {
            const int index = group.indexes.at(n);
            if (index >= count())
                continue;
            auto button = new QPushButton(itemText(index), content);
            button->setToolTip(itemText(index));
            button->setAccessibleName(itemText(index));
            button->setObjectName(QStringLiteral("entityIndustryOption_%1").arg(index));
            button->setCheckable(true);
            button->setChecked(index == currentIndex());
            button->setMinimumHeight(30);
            if (index == currentIndex())
                current = button;
            connect(button, &QPushButton::clicked, this, [this, index] { ChooseIndustry(index); });
            grid->addWidget(button, n / 5, n % 5);
        }
        contentLayout->addLayout(grid);
    }
    contentLayout->addStretch(1);

    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 874, 634);
    popup->resize(qMin(850, area.width() - 24), qMin(610, area.height() - 24));
    const QPoint corner = mapToGlobal(QPoint(0, height()));
    const int x = qMax(area.left(), qMin(corner.x(), area.left() + area.width() - popup->width()));
    const int y = qMax(area.top(), qMin(corner.y(), area.top() + area.height() - popup->height()));
    popup->move(x, y);
    popup->show();
    if (current)
        current->setFocus(Qt::OtherFocusReason);
}

void BusinessEntityIndustryCombo::hidePopup()
{
    if (m_popup)
        m_popup->hide();
    QComboBox::hidePopup();
}

void BusinessEntityIndustryCombo::ChooseIndustry(int index)
{
    setCurrentIndex(index);
    hidePopup();
    setFocus();
}

}   // namespace smarttax
