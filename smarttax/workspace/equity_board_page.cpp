// The equity board page: the shareholder table, the seats around the
// target and the check of the shares.

#include "smarttax/workspace/smart_tax_workspace.h"

#include "smarttax/workspace/equity_board.h"
#include "smarttax/workspace/workspace_values.h"
#include "smarttax/workspace/workspace_widgets.h"
#include "smarttax/workspace/workspace_page_rules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace smarttax;
using namespace smarttax::workspace;

namespace {

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

}   // namespace

// --- Equity board ---------------------------------------------------------

void SmartTaxWorkspace::BuildEquityBoard()
{
    DropGenericFieldSections();   // the board holds the page; its one field sits by the target
    auto board = new QWidget(m_inputForm);
    board->setObjectName(QStringLiteral("smartTaxEquityBoard"));
    board->setFixedHeight(554);
    auto layout = new QVBoxLayout(board);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    auto title = new QLabel(
        Text("拖动股东到方框内，填写股权比例，进行股权架构优劣势评估，以及获取推荐的股权架构模型"), board);
    title->setObjectName(QStringLiteral("smartTaxGroupTitle"));
    title->setStyleSheet(QStringLiteral("color:#164B82;font-size:16px;font-weight:700;padding-top:0px;"));
    auto note = new QLabel(Text("注意填写的股权比例之和需为100%；如果要取消下方方框中的股东，可以在方框内卡片上鼠标右键"
                                "点击，或将其拖入到方框以外的区域松开鼠标即可"),
                           board);
    note->setObjectName(QStringLiteral("smartTaxFieldLabel"));
    note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    note->setStyleSheet(QStringLiteral("color:#163A5F;font-size:15px;"));
    note->setToolTip(note->text());   // cut off on narrow windows
    layout->addWidget(title);
    layout->addWidget(note, 1);
    layout->addSpacing(1);

    m_equityFrame = new EquityBoardFrame(board);
    m_equityFrame->setObjectName(QStringLiteral("smartTaxEquityFrame"));
    m_equityFrame->setStyleSheet(
        QStringLiteral("QFrame#smartTaxEquityFrame{background:#F2F7FD;border:1px solid #D3DDE7;border-radius:4px;}"));
    auto frameLayout = new QVBoxLayout(m_equityFrame);
    frameLayout->setContentsMargins(10, 9, 10, 12);
    frameLayout->setSpacing(0);
    auto kinds = new QHBoxLayout;
    kinds->addSpacing(38);
    kinds->setSpacing(8);
    for (int kind = 0; kind < 4; ++kind) {
        auto card = new EquityKindCard(kind, m_equityFrame);
        connect(card, &QPushButton::clicked, this, [this, kind] {
            if (m_shareholderTable->rowCount() >= 10) {
                m_statusLabel->setText(Text("最多可添加 10 位股东。"));
                return;
            }
            AddShareholder();
            const int last = m_shareholderTable->rowCount() - 1;
            if (auto combo = qobject_cast<QComboBox *>(m_shareholderTable->cellWidget(last, 0)))
                combo->setCurrentIndex(kind);
            m_shareholderTable->setCurrentCell(last, 1);
            RefreshEquityBoard();
        });
        kinds->addWidget(card);
    }
    kinds->addStretch(1);
    frameLayout->addLayout(kinds);
    frameLayout->addSpacing(15);
    auto seats = new QHBoxLayout;
    seats->setSpacing(3);
    for (int seat = 0; seat < 10; ++seat) {
        auto button = new EquitySlotButton(seat, m_equityFrame);
        button->kindDropped = [this](int at, int kind) {
            int row = ShareholderRowForSlot(at);
            if (row < 0) {
                const int before = m_shareholderTable->rowCount();
                AddShareholder();
                if (m_shareholderTable->rowCount() == before)
                    return false;
                row = before;
                m_shareholderTable->cellWidget(row, 0)->setProperty("slotIndex", at);
            }
            if (auto combo = qobject_cast<QComboBox *>(m_shareholderTable->cellWidget(row, 0)))
                combo->setCurrentIndex(kind);
            m_shareholderTable->setCurrentCell(row, 1);
            RefreshEquityBoard();
            return true;
        };
        button->seatDropped = [this](int from, int to) {
            const int row = ShareholderRowForSlot(from);
            if (row < 0)
                return false;
            if (from == to)
                return true;
            if (ShareholderRowForSlot(to) >= 0) {
                m_statusLabel->setText(Text("该席位已有股东，请选择空位。"));
                return false;
            }
            m_shareholderTable->cellWidget(row, 0)->setProperty("slotIndex", to);
            m_shareholderTable->setCurrentCell(row, 1);
            Invalidate();
            RefreshEquityBoard();
            return true;
        };
        button->doubleClicked = [this](int at) { EditSlotShare(at); };
        button->draggedOut = [this](int at) { RemoveShareholderAt(at); };
        connect(button, &QPushButton::clicked, this, [this, seat] {
            const int row = ShareholderRowForSlot(seat);
            if (row >= 0) {
                m_shareholderTable->setCurrentCell(row, 1);
            } else {
                const int before = m_shareholderTable->rowCount();
                AddShareholder();
                if (m_shareholderTable->rowCount() > before) {
                    m_shareholderTable->cellWidget(before, 0)->setProperty("slotIndex", seat);
                    m_shareholderTable->setCurrentCell(before, 1);
                }
            }
            RefreshEquityBoard();
        });
        connect(button, &QWidget::customContextMenuRequested, this,
                [this, button, seat](const QPoint &point) { ShowSeatMenu(seat, button->mapToGlobal(point)); });
        seats->addWidget(button, 1);
        m_seats << button;
    }
    frameLayout->addLayout(seats);
    frameLayout->addSpacing(42);
    auto target = new QWidget(m_equityFrame);
    target->setObjectName(QStringLiteral("smartTaxEquityTarget"));
    target->setFixedHeight(52);
    auto targetLayout = new QHBoxLayout(target);
    targetLayout->setContentsMargins(0, 0, 0, 0);
    targetLayout->setSpacing(0);
    m_targetButton = new EquityTargetButton(target);
    targetLayout->addStretch(1);
    if (QWidget *row = m_fieldRows.value(QStringLiteral("targetType"))) {
        if (QLabel *label = m_fieldLabels.value(QStringLiteral("targetType")))
            label->hide();
        row->setParent(target);
        targetLayout->addWidget(row);
        row->show();
    }
    targetLayout->addWidget(m_targetButton);
    targetLayout->addStretch(1);
    frameLayout->addWidget(target);
    layout->addWidget(m_equityFrame, 1);

    m_shareholderTable = new QTableWidget(0, 3, board);
    m_shareholderTable->setObjectName(QStringLiteral("smartTaxShareholders"));
    m_shareholderTable->setAccessibleName(Text("股东身份、持股比例及合伙人角色"));
    m_shareholderTable->setHorizontalHeaderLabels({Text("股东身份"), Text("比例（%）"), Text("合伙角色")});
    m_shareholderTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_shareholderTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_shareholderTable->hide();
    connect(m_shareholderTable, &QTableWidget::currentCellChanged, this, &SmartTaxWorkspace::RefreshEquityBoard);
    m_shareSummary = MakeWrappedLabel(QString(), "smartTaxShareTotal", board);
    m_shareSummary->hide();
    m_preview = new ShareholderPreview(board);
    m_preview->setObjectName(QStringLiteral("smartTaxOwnershipPreview"));
    m_preview->setAccessibleName(Text("股权结构预览"));
    m_preview->setFixedHeight(60);
    m_preview->hide();
    m_confirmBox = new QCheckBox(Text("已核对本次股东身份、比例及合伙角色"), board);
    m_confirmBox->setObjectName(QStringLiteral("smartTaxOwnershipConfirmed"));
    m_confirmBox->setEnabled(false);
    m_confirmBox->hide();
    connect(m_confirmBox, &QCheckBox::toggled, this, &SmartTaxWorkspace::ClearResult);
    m_formLayout->addWidget(board);

    auto targetType = qobject_cast<QComboBox *>(m_fieldEditors.value(QStringLiteral("targetType")));
    m_targetButton->SetPartnership(false);
    m_targetButton->toggle = [targetType] {
        if (targetType)
            targetType->setCurrentIndex(targetType->currentIndex() == 0 ? 1 : 0);
    };
    if (targetType) {
        connect(targetType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
            if (m_targetButton)
                m_targetButton->SetPartnership(index == 1);
            UpdateShareholderRoles();
        });
        m_targetButton->SetPartnership(targetType->currentIndex() == 1);
    }
    UpdateShareholderRoles();
    RefreshEquityBoard();
    PlaceEquityResult();
}

void SmartTaxWorkspace::PlaceEquityResult()
{
    // The actions and the result follow the board in the form; leaving the
    // page gives them back to their panes (ReturnVatDualWidgets).
    m_formLayout->addSpacing(14);
    QWidget *actions = m_calculateButton->parentWidget();
    actions->setParent(m_inputForm);
    m_formLayout->addWidget(actions);
    actions->show();
    m_resultBrowser->setParent(m_inputForm);
    m_resultBrowser->setFixedHeight(100);
    m_formLayout->addWidget(m_resultBrowser);
    m_resultBrowser->show();
    QWidget *viewport = m_resultBrowser->viewport();
    auto corner = qobject_cast<QHBoxLayout *>(viewport->layout());
    if (!viewport->layout()) {
        corner = new QHBoxLayout(viewport);
        corner->setContentsMargins(0, 8, 12, 0);
        corner->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
    m_reportButton->setParent(viewport);
    if (corner)
        corner->addWidget(m_reportButton, 0, Qt::AlignRight | Qt::AlignTop);   // the row's alignment alone leaves it centred
    m_reportButton->setText(Text("打开股权分析完整报告"));
    m_reportButton->setStyleSheet(
        QStringLiteral("QPushButton#smartTaxOpenReport{background:transparent;border:0;color:#E8F4FF;"
                       "text-decoration:underline;font-size:13px;padding:0;}"));
    m_reportButton->setFixedSize(176, 20);
    m_reportButton->show();

    auto footer = new QWidget(m_inputForm);
    footer->setObjectName(QStringLiteral("smartTaxEquityFooter"));
    footer->setFixedHeight(30);
    auto row = new QHBoxLayout(footer);
    row->setContentsMargins(140, 0, 160, 0);
    row->setSpacing(0);
    const char *const links[][2] = {{"股权杠杆指什么?", "original:gqgg"},
                                    {"存在问题的6种股权设计模式", "original:gqsjywt"},
                                    {"股权9条生命线", "original:gqsmx"}};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            row->addStretch(1);
        row->addWidget(AddFooterLinks(Text(links[i][0]), QLatin1String(links[i][1]), footer));
    }
    m_formLayout->addWidget(footer);
    footer->show();
}

void SmartTaxWorkspace::PlaceEquityExportLink()
{
    auto corner = qobject_cast<QHBoxLayout *>(m_resultBrowser->viewport()->layout());
    if (!corner)
        return;
    if (m_exportButton->parentWidget() != m_resultBrowser->viewport()) {
        m_exportButton->setParent(m_resultBrowser->viewport());
        corner->addWidget(m_exportButton, 0, Qt::AlignRight | Qt::AlignTop);
    }
    m_exportButton->setStyleSheet(
        QStringLiteral("QPushButton#smartTaxExport{background:transparent;border:0;color:#E8F4FF;"
                       "text-decoration:underline;font-size:13px;padding:0;}"));
    m_exportButton->setFixedSize(176, 20);
    m_exportButton->show();
}

bool SmartTaxWorkspace::FocusShareholderCell(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FocusIn || !m_shareholderTable)
        return false;
    for (int row = 0; row < m_shareholderTable->rowCount(); ++row) {
        for (int column = 0; column < m_shareholderTable->columnCount(); ++column) {
            if (m_shareholderTable->cellWidget(row, column) == watched) {
                m_shareholderTable->setCurrentCell(row, column);
                return true;
            }
        }
    }
    return false;
}

int SmartTaxWorkspace::ShareholderRowForSlot(int seat) const
{
    if (!m_shareholderTable || seat < 0 || seat > 9)
        return -1;
    for (int row = 0; row < m_shareholderTable->rowCount(); ++row) {
        QWidget *kind = m_shareholderTable->cellWidget(row, 0);
        if (kind && kind->property("slotIndex").toInt() == seat)
            return row;
    }
    return -1;
}

void SmartTaxWorkspace::AddShareholder()
{
    if (!m_shareholderTable)
        return;
    if (m_shareholderTable->rowCount() >= 10) {
        m_statusLabel->setText(Text("最多可添加 10 位股东。"));
        return;
    }
    int seat = -1;
    for (int candidate = 0; candidate < 10 && seat < 0; ++candidate) {
        if (ShareholderRowForSlot(candidate) < 0)
            seat = candidate;
    }
    if (seat < 0)
        return;
    const int row = m_shareholderTable->rowCount();
    m_shareholderTable->insertRow(row);
    auto kind = new QComboBox(m_shareholderTable);
    for (int k = 0; k < 4; ++k)
        kind->addItem(EquityKindText(k));
    kind->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    kind->setMinimumContentsLength(3);
    kind->setMinimumWidth(0);
    kind->setAccessibleName(Text("股东身份"));
    kind->setProperty("slotIndex", seat);
    auto share = new HintLineEdit(m_shareholderTable);
    share->setAccessibleDescription(Text("必填"));
    share->setMaxLength(8);
    share->setMinimumWidth(0);
    share->setAccessibleName(Text("持股比例（%）"));
    auto role = new QComboBox(m_shareholderTable);
    role->addItems({QStringLiteral("LP"), QStringLiteral("GP")});
    role->setToolTip(Text("GP：普通合伙人；LP：有限合伙人"));
    role->setAccessibleName(Text("合伙人角色"));
    role->setMinimumWidth(0);
    m_shareholderTable->setCellWidget(row, 0, kind);
    m_shareholderTable->setCellWidget(row, 1, share);
    m_shareholderTable->setCellWidget(row, 2, role);
    // A focus-in on an editor makes its row current (eventFilter).
    for (QWidget *editor : std::initializer_list<QWidget *> {kind, share, role})
        editor->installEventFilter(this);
    connect(kind, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SmartTaxWorkspace::Invalidate);
    connect(role, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SmartTaxWorkspace::Invalidate);
    connect(share, &QLineEdit::textChanged, this, &SmartTaxWorkspace::Invalidate);
    UpdateShareholderRoles();
    Invalidate();
    RefreshEquityBoard();
}

void SmartTaxWorkspace::UpdateShareholderRoles()
{
    if (!m_shareholderTable)
        return;
    const bool partnership = ComboValue(QStringLiteral("targetType")) == 1;
    m_shareholderTable->setColumnHidden(2, !partnership);
    if (auto role = m_inputForm->findChild<QComboBox *>(QStringLiteral("smartTaxEquityRole")))
        role->setVisible(partnership);
    RefreshEquityBoard();
}

void SmartTaxWorkspace::RefreshEquityBoard()
{
    if (!m_shareholderTable || m_seats.size() != 10)
        return;
    for (int seat = 0; seat < 10; ++seat) {
        const int row = ShareholderRowForSlot(seat);
        auto kind = row >= 0 ? qobject_cast<QComboBox *>(m_shareholderTable->cellWidget(row, 0)) : nullptr;
        auto share = row >= 0 ? qobject_cast<QLineEdit *>(m_shareholderTable->cellWidget(row, 1)) : nullptr;
        const bool occupied = kind && share;
        m_seats.at(seat)->SetOccupant(occupied, occupied ? kind->currentIndex() : 0,
                                      occupied ? share->text() : QString(),
                                      occupied && row == m_shareholderTable->currentRow());
    }
    m_equityFrame->update();
    SyncSelectedShareholderEditors();
}

void SmartTaxWorkspace::CheckShareholders()
{
    const int targetType = ComboValue(QStringLiteral("targetType"));
    QList<ShareRow> rows;
    for (int row = 0; row < m_shareholderTable->rowCount(); ++row) {
        auto share = qobject_cast<QLineEdit *>(m_shareholderTable->cellWidget(row, 1));
        auto role = qobject_cast<QComboBox *>(m_shareholderTable->cellWidget(row, 2));
        rows << ShareRow {share ? share->text() : QString(), role ? role->currentIndex() : 0};
    }
    const ShareCheck check = CheckShares(rows, targetType);
    m_shareSummary->setText(check.summary);
    QStringList labels;
    QList<double> shares;
    for (int seat = 0; seat < 10; ++seat) {
        const int row = ShareholderRowForSlot(seat);
        if (row < 0)
            continue;
        auto kind = qobject_cast<QComboBox *>(m_shareholderTable->cellWidget(row, 0));
        auto share = qobject_cast<QLineEdit *>(m_shareholderTable->cellWidget(row, 1));
        auto role = qobject_cast<QComboBox *>(m_shareholderTable->cellWidget(row, 2));
        labels << Text("%1号 %2%3 %4%")
                      .arg(seat + 1)
                      .arg(kind ? kind->currentText() : QString(),
                           targetType == 1 && role ? QStringLiteral(" / ") + role->currentText() : QString(),
                           share ? share->text() : QString());
        double value = 0;
        ReadPlainNumber(share ? share->text() : QString(), &value);
        shares << value;
    }
    m_preview->SetShares(labels, shares, check.valid);
    {
        const QSignalBlocker blocker(m_confirmBox);
        m_confirmBox->setChecked(false);
        m_confirmBox->setEnabled(check.valid);
    }
    RefreshEquityBoard();
}

void SmartTaxWorkspace::RemoveShareholderAt(int seat)
{
    const int row = ShareholderRowForSlot(seat);
    if (row < 0)
        return;
    m_shareholderTable->removeRow(row);
    if (m_shareholderTable->rowCount() > 0)
        m_shareholderTable->setCurrentCell(qMin(row, m_shareholderTable->rowCount() - 1), 1);
    Invalidate();
    RefreshEquityBoard();
}

void SmartTaxWorkspace::EditSlotShare(int seat)
{
    const int row = ShareholderRowForSlot(seat);
    auto share = row >= 0 ? qobject_cast<QLineEdit *>(m_shareholderTable->cellWidget(row, 1)) : nullptr;
    if (!share)
        return;
    double current = 0;
    ReadPlainNumber(share->text(), &current);
    bool accepted = false;
    const double value = QInputDialog::getDouble(
        this, Text("设置股东持股比例"), Text("第 %1 位股东持股比例（%）").arg(seat + 1), current, 0, 100, 2, &accepted);
    if (accepted)
        share->setText(QString::number(value, 'f', 2));
}

void SmartTaxWorkspace::ShowSeatMenu(int seat, const QPoint &position)
{
    const int row = ShareholderRowForSlot(seat);
    if (row < 0)
        return;
    auto role = qobject_cast<QComboBox *>(m_shareholderTable->cellWidget(row, 2));
    QMenu menu(this);
    menu.addAction(Text("设置持股比例"), this, [this, seat] { EditSlotShare(seat); });
    if (ComboValue(QStringLiteral("targetType")) == 1 && role) {
        const bool general = role->currentIndex() == 1;
        menu.addAction(general ? Text("改为LP（有限合伙人）") : Text("改为GP（普通合伙人）"), this,
                       [role, general] { role->setCurrentIndex(general ? 0 : 1); });
    }
    menu.addAction(Text("移除股东"), this, [this, seat] { RemoveShareholderAt(seat); });
    menu.exec(position);
}

bool SmartTaxWorkspace::ReadShareholders(SmartTaxRequest &request)
{
    if (!m_shareholderTable)
        return true;
    for (int seat = 0; seat < 10; ++seat) {
        const int row = ShareholderRowForSlot(seat);
        if (row < 0)
            continue;
        auto kind = qobject_cast<QComboBox *>(m_shareholderTable->cellWidget(row, 0));
        auto share = qobject_cast<QLineEdit *>(m_shareholderTable->cellWidget(row, 1));
        auto role = qobject_cast<QComboBox *>(m_shareholderTable->cellWidget(row, 2));
        ShareholderEntry entry;
        entry.kind = kind ? kind->currentIndex() : 0;
        if (!share || !ReadPlainNumber(share->text(), &entry.share)) {
            ShowInputError(Text("请为第 %1 号股东填写有效持股比例。").arg(seat + 1), QString());
            if (share)
                share->setFocus(Qt::OtherFocusReason);
            return false;
        }
        entry.partnerRole =
            request.values.value(QStringLiteral("targetType")) == 1 && role && role->currentIndex() == 1;
        entry.slot = seat;
        request.shareholders << entry;
    }
    if (m_confirmBox) {
        if (m_currentId == QLatin1String("equity-structure") && m_confirmBox->isEnabled()) {
            const QSignalBlocker blocker(m_confirmBox);
            m_confirmBox->setChecked(true);
        }
        if (!m_confirmBox->isEnabled() || !m_confirmBox->isChecked()) {
            ShowInputError(Text("请先修正并核对股东信息，勾选本次确认后生成报告。"), QString());
            m_confirmBox->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}
