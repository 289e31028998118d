// The editors of the selected shareholder on the equity-structure board: a
// hidden row (outside every layout) that keyboard and screen-reader users
// reach by name, kept in step with the table's current row.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/workspace/equity_board.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

}   // namespace

void SmartTaxWorkspace::BuildSelectedShareholderEditors()
{
    QWidget *board = m_inputForm->findChild<QWidget *>(QStringLiteral("smartTaxEquityBoard"));
    if (!board || !m_shareholderTable)
        return;
    auto row = new QWidget(board);
    row->setObjectName(QStringLiteral("smartTaxEquityEditors"));
    auto line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    auto kind = new QComboBox(row);
    kind->setObjectName(QStringLiteral("smartTaxEquityType"));
    for (int k = 0; k < 4; ++k)
        kind->addItem(EquityKindText(k));
    kind->setAccessibleName(Text("选中股东身份"));
    auto share = new QLineEdit(row);
    share->setObjectName(QStringLiteral("smartTaxEquityShare"));
    share->setPlaceholderText(Text("输入比例"));
    share->setAccessibleName(Text("选中股东持股比例"));
    auto role = new QComboBox(row);
    role->setObjectName(QStringLiteral("smartTaxEquityRole"));
    role->addItems({Text("LP 有限合伙人"), Text("GP 普通合伙人")});
    role->setAccessibleName(Text("选中股东合伙人角色"));
    auto add = new QPushButton(Text("添加股东"), row);
    add->setObjectName(QStringLiteral("smartTaxAddShareholder"));
    auto remove = new QPushButton(Text("删除选中"), row);
    remove->setObjectName(QStringLiteral("smartTaxRemoveShareholder"));
    line->addWidget(new QLabel(Text("选中股东"), row));
    line->addWidget(kind, 2);
    line->addWidget(new QLabel(Text("持股比例 %"), row));
    line->addWidget(share, 1);
    line->addWidget(role, 2);
    line->addWidget(add);
    line->addWidget(remove);
    row->hide();

    // Edits go into the current table row; without one they are ignored.
    const auto cell = [this](int column) -> QWidget * {
        const int current = m_shareholderTable ? m_shareholderTable->currentRow() : -1;
        return current >= 0 ? m_shareholderTable->cellWidget(current, column) : nullptr;
    };
    connect(kind, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, cell](int index) {
        if (auto target = qobject_cast<QComboBox *>(cell(0))) {
            target->setCurrentIndex(index);
            UpdateShareholderRoles();
            RefreshEquityBoard();
        }
    });
    connect(share, &QLineEdit::textChanged, this, [this, cell](const QString &text) {
        if (auto target = qobject_cast<QLineEdit *>(cell(1))) {
            target->setText(text);
            RefreshEquityBoard();
        }
    });
    connect(role, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [cell](int index) {
        if (auto target = qobject_cast<QComboBox *>(cell(2)))
            target->setCurrentIndex(index);
    });
    connect(add, &QPushButton::clicked, this, [this] {
        const int before = m_shareholderTable->rowCount();
        AddShareholder();
        if (m_shareholderTable->rowCount() > before) {
            m_shareholderTable->setCurrentCell(before, 1);
            RefreshEquityBoard();
        }
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        const int current = m_shareholderTable->currentRow();
        if (current < 0 || !m_shareholderTable->cellWidget(current, 0)) {
            m_statusLabel->setText(Text("请先点击要删除的股东行。"));
            return;
        }
        RemoveShareholderAt(m_shareholderTable->cellWidget(current, 0)->property("slotIndex").toInt());
    });
    UpdateShareholderRoles();   // the role editor only for a partnership
}

void SmartTaxWorkspace::SyncSelectedShareholderEditors()
{
    if (!m_shareholderTable)
        return;
    auto kind = m_inputForm->findChild<QComboBox *>(QStringLiteral("smartTaxEquityType"));
    auto share = m_inputForm->findChild<QLineEdit *>(QStringLiteral("smartTaxEquityShare"));
    auto role = m_inputForm->findChild<QComboBox *>(QStringLiteral("smartTaxEquityRole"));
    if (!kind || !share || !role)
        return;
    const int current = m_shareholderTable->currentRow();
    auto rowKind = current >= 0 ? qobject_cast<QComboBox *>(m_shareholderTable->cellWidget(current, 0)) : nullptr;
    auto rowShare = current >= 0 ? qobject_cast<QLineEdit *>(m_shareholderTable->cellWidget(current, 1)) : nullptr;
    auto rowRole = current >= 0 ? qobject_cast<QComboBox *>(m_shareholderTable->cellWidget(current, 2)) : nullptr;
    const bool valid = rowKind && rowShare && rowRole;
    for (QWidget *editor : std::initializer_list<QWidget *> {kind, share, role})
        editor->setEnabled(valid);
    if (!valid)
        return;
    const QSignalBlocker kindBlocker(kind);
    const QSignalBlocker shareBlocker(share);
    const QSignalBlocker roleBlocker(role);
    kind->setCurrentIndex(rowKind->currentIndex());
    share->setText(rowShare->text());
    role->setCurrentIndex(rowRole->currentIndex());
}
