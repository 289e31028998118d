#pragma once

#include <QComboBox>
#include <QStyledItemDelegate>

// A drop-down whose entries may carry a second line (the sheet, or "PDF
// 文档"), with a check mark on the current entry, long texts shortened in
// the middle and a popup wide enough for file names inside the screen.
class ReportChoiceCombo : public QComboBox
{
    Q_OBJECT
public:
    static constexpr int kDisplayLineRole = Qt::UserRole + 20;
    static constexpr int kSheetRole = Qt::UserRole + 21;

    explicit ReportChoiceCombo(QWidget *parent = nullptr);

    // The item's display line, its sheet (empty for a PDF) and its tool tip,
    // the sheet added to the tool tip as "工作表：…".
    void SetItemDetails(int index, const QString &displayLine, const QString &sheet, const QString &toolTipHead);
    bool HasDetails() const { return m_hasDetails; }

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    class Delegate : public QStyledItemDelegate
    {
    public:
        explicit Delegate(ReportChoiceCombo *combo) : QStyledItemDelegate(combo), m_combo(combo) { }
        void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
        QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    private:
        ReportChoiceCombo *const m_combo;   // the owner
    };

    bool m_hasDetails = false;
};
