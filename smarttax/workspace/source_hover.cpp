#include "smarttax/workspace/source_hover.h"

#include "library/content/published_content_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextDocument>
#include <QTimer>

namespace {

QMap<QString, QList<SourceHoverBinding>> *&TestBindings()
{
    static QMap<QString, QList<SourceHoverBinding>> *bindings = nullptr;
    return bindings;
}

bool VisibleUnder(const QWidget *widget, const QWidget *root)
{
    return widget->isVisibleTo(root) && root->isVisible();
}

int ControlNumber(const QWidget *control)
{
    if (auto spin = qobject_cast<const QSpinBox *>(control))
        return spin->value();
    return control->property("text").toString().toInt();
}

// One condition part "name:operator"; false for unknown names, wrong kinds
// and unknown operators.
bool ConditionHolds(const QWidget *control, const QString &op)
{
    if (!control)
        return false;
    if (op == QLatin1String("visible"))
        return control->isVisible();
    if (op == QLatin1String("checked") || op == QLatin1String("unchecked")) {
        auto button = qobject_cast<const QAbstractButton *>(control);
        return button && button->isChecked() == (op == QLatin1String("checked"));
    }
    if (op.startsWith(QLatin1String("data="))) {
        auto combo = qobject_cast<const QComboBox *>(control);
        bool ok = false;
        const int wanted = op.mid(5).toInt(&ok);
        return combo && ok && combo->currentData().toInt() == wanted;
    }
    if (op == QLatin1String("number=1"))
        return ControlNumber(control) == 1;
    if (op == QLatin1String("number>1"))
        return ControlNumber(control) >= 2;
    return false;
}

// The member names of a valid JSON object text in the order they are
// written: QJsonObject iterates by name, and the groups' order is the order
// in which their remarks are joined.
QStringList MemberOrder(const QByteArray &json)
{
    QStringList names;
    int depth = 0;
    bool nameNext = false;
    for (int i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (c == '"') {
            int end = i + 1;
            while (end < json.size() && json.at(end) != '"')
                end += json.at(end) == '\\' ? 2 : 1;
            if (depth == 1 && nameNext) {
                // Decoded by the JSON reader itself, escapes included.
                const QByteArray quoted = json.mid(i, end - i + 1);
                names << QJsonDocument::fromJson("[" + quoted + "]").array().at(0).toString();
                nameNext = false;
            }
            i = end;
        } else if (c == '{' || c == '[') {
            ++depth;
            nameNext = depth == 1 && c == '{';
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 1) {
            nameNext = true;
        }
    }
    return names;
}

}   // namespace

QMap<QString, QList<SourceHoverBinding>> ParseSourceHoverBindings(const QByteArray &json)
{
    QMap<QString, QList<SourceHoverBinding>> table;
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return table;
    const QJsonObject root = document.object();
    QSet<QString> done;
    for (const QString &key : MemberOrder(json)) {
        if (done.contains(key))
            continue;
        done.insert(key);
        const QJsonObject group = root.value(key).toObject();
        const QJsonArray existing = group.value(QStringLiteral("existingHelpIcons")).toArray();
        const QJsonArray omitted = group.value(QStringLiteral("omittedFields")).toArray();
        for (const QJsonValue &value : group.value(QStringLiteral("bindings")).toArray()) {
            const QJsonObject b = value.toObject();
            if (b.contains(QStringLiteral("hold")) || b.value(QStringLiteral("dialog")).toBool()
                || omitted.contains(b.value(QStringLiteral("field"))))
                continue;
            SourceHoverBinding binding;
            binding.group = key;
            binding.object = b.value(QStringLiteral("object")).toString();
            binding.caption = b.value(QStringLiteral("caption")).toString();
            binding.when = b.value(QStringLiteral("when")).toString();
            binding.text = b.value(QStringLiteral("text")).toString();
            binding.existingHelpIcon = existing.contains(b.value(QStringLiteral("field")));
            const QJsonArray scenarios = b.contains(QStringLiteral("scenarios"))
                ? b.value(QStringLiteral("scenarios")).toArray()
                : group.value(QStringLiteral("scenarios")).toArray();
            for (const QJsonValue &scenario : scenarios)
                table[scenario.toString()] << binding;
        }
    }
    return table;
}

const QMap<QString, QList<SourceHoverBinding>> &LoadSourceHoverBindings()
{
    if (TestBindings())
        return *TestBindings();
    static const QMap<QString, QList<SourceHoverBinding>> table = [] {
        QFile file(QDir(QCoreApplication::applicationDirPath())
                       .absoluteFilePath(QStringLiteral("assets/smart-tax/source-hover.json")));
        return file.open(QIODevice::ReadOnly) ? ParseSourceHoverBindings(file.readAll())
                                              : QMap<QString, QList<SourceHoverBinding>>();
    }();
    return table;
}

QString WidgetCaption(const QWidget *widget)
{
    if (auto label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return widget->accessibleName();
}

QBoxLayout *FindRowLayout(QLayout *layout, QWidget *widget)
{
    if (!layout)
        return nullptr;
    auto box = qobject_cast<QBoxLayout *>(layout);
    if (box && (box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft)
        && box->indexOf(widget) >= 0)
        return box;
    for (int i = 0; i < layout->count(); ++i) {
        if (QBoxLayout *found = FindRowLayout(layout->itemAt(i)->layout(), widget))
            return found;
    }
    return nullptr;
}

// --- Mark -----------------------------------------------------------------

SourceHoverMark::SourceHoverMark(QWidget *target) : RemarkIcon(target), m_target(target)
{
    setObjectName(QStringLiteral("sourceHoverMark"));
    setAccessibleName(QStringLiteral("原文说明"));
    m_savedMinimumWidth = target->minimumWidth();
    m_savedMaximumWidth = target->maximumWidth();
}

SourceHoverMark::~SourceHoverMark() = default;

void SourceHoverMark::FitTargetWidth()
{
    QWidget *target = m_target;
    auto label = qobject_cast<QLabel *>(target);
    auto button = qobject_cast<QAbstractButton *>(target);
    if ((!label && !button) || (label && label->wordWrap()))
        return;
    int need = target->sizeHint().width();
    if (button && m_inside)
        need += width() + 2;
    if (need <= 0)
        return;
    const int fitted = qMax(need, m_savedMinimumWidth);
    if (m_savedMaximumWidth < fitted)
        target->setMaximumWidth(fitted);
    else if (m_widthAdjusted && target->maximumWidth() != m_savedMaximumWidth)
        target->setMaximumWidth(m_savedMaximumWidth);
    if (target->minimumWidth() != fitted)
        target->setMinimumWidth(fitted);
    m_widthAdjusted = true;
}

void SourceHoverMark::PlaceInsideTarget()
{
    QWidget *target = m_target;
    if (!m_inside || !target)
        return;
    int x = qMax(0, target->width() - width() - m_savedMargins.right());
    if (auto label = qobject_cast<QLabel *>(target)) {
        QString text = label->text();
        if (Qt::mightBeRichText(text)) {
            QTextDocument document;
            document.setHtml(text);
            text = document.toPlainText();
        }
        const int inset = label->margin() + qMax(0, label->indent());
        const QRect area = label->contentsRect().adjusted(inset, 0, -inset, 0);
        const int flags = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()))
            | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QRect used = label->fontMetrics().boundingRect(area, flags, text);
        x = qMax(0, qMin(x, used.right() + 3));
    } else if (qobject_cast<QAbstractButton *>(target)
               && (target->inherits("QCheckBox") || target->inherits("QRadioButton"))) {
        x = qMin(x, target->sizeHint().width() + 2);
    }
    move(x, qMax(0, (target->height() - height()) / 2));
}

void SourceHoverMark::Release()
{
    if (QWidget *target = m_target) {
        target->removeEventFilter(this);
        if (m_inside) {
            if (auto line = qobject_cast<QLineEdit *>(target))
                line->setTextMargins(m_savedMargins);
            else
                target->setContentsMargins(m_savedMargins);
        }
        if (m_widthAdjusted) {
            target->setMinimumWidth(m_savedMinimumWidth);
            target->setMaximumWidth(m_savedMaximumWidth);
        }
    }
    deleteLater();
}

bool SourceHoverMark::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target) {
        const QEvent::Type type = event->type();
        if (type == QEvent::FontChange || type == QEvent::StyleChange || type == QEvent::Show)
            FitTargetWidth();
        if (type == QEvent::Resize || type == QEvent::FontChange || type == QEvent::LayoutRequest
            || type == QEvent::UpdateRequest || type == QEvent::StyleChange || type == QEvent::Show)
            PlaceInsideTarget();
    }
    return false;
}

// --- Hover ----------------------------------------------------------------

SourceHover::SourceHover(QWidget *root) : QObject(root), m_root(root)
{
    qApp->installEventFilter(this);
}

SourceHover::~SourceHover()
{
    qApp->removeEventFilter(this);
}

void SourceHover::SetBindingsForTesting(const QMap<QString, QList<SourceHoverBinding>> &bindings)
{
    delete TestBindings();
    TestBindings() = new QMap<QString, QList<SourceHoverBinding>>(bindings);
}

void SourceHover::LoadSourceHelp(const QString &scenarioId)
{
    m_scenarioId = scenarioId;
    m_publishedHelp.clear();
    const auto registry = PublishedContentRegistry::Current();
    m_publishedHelpInEffect =
        registry && (registry->entries.contains(QStringLiteral("source-help")) || !registry->allowsBuiltIn);
    if (m_publishedHelpInEffect) {
        QFile file(PublishedContentRegistry::VerifiedFilePath(QStringLiteral("source-help"), QString()));
        if (!file.fileName().isEmpty() && file.open(QIODevice::ReadOnly)) {
            const QByteArray published = file.readAll();
            QFile builtIn(QStringLiteral(":/smart-tax/source-help.json"));
            if (builtIn.open(QIODevice::ReadOnly) && builtIn.readAll() == published) {
                m_publishedHelpInEffect = false;
            } else {
                const QJsonObject object = QJsonDocument::fromJson(published).object();
                for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
                    for (const QJsonValue &text : it.value().toArray())
                        m_publishedHelp[it.key()].insert(text.toString());
                }
            }
        }
    }
    ScheduleRefresh();
}

void SourceHover::ScheduleRefresh()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshPending = false;
        Refresh();
    });
}

void SourceHover::WatchControl(QObject *control)
{
    if (!control || m_watchedControls.contains(control))
        return;
    m_watchedControls.insert(control);
    connect(control, &QObject::destroyed, this, [this, control] { m_watchedControls.remove(control); });
    if (auto button = qobject_cast<QAbstractButton *>(control))
        connect(button, &QAbstractButton::toggled, this, &SourceHover::ScheduleRefresh);
    else if (auto combo = qobject_cast<QComboBox *>(control))
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SourceHover::ScheduleRefresh);
    else if (auto line = qobject_cast<QLineEdit *>(control))
        connect(line, &QLineEdit::textChanged, this, &SourceHover::ScheduleRefresh);
    else if (auto spin = qobject_cast<QSpinBox *>(control))
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, &SourceHover::ScheduleRefresh);
}

bool SourceHover::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::LayoutRequest
        && type != QEvent::MouseButtonRelease && type != QEvent::KeyRelease && type != QEvent::ToolTip)
        return false;
    auto widget = qobject_cast<QWidget *>(watched);
    QWidget *root = m_root;
    if (!widget || !root || widget->objectName() == QLatin1String("sourceHoverMark")
        || widget->window() != root->window() || (widget != root && !root->isAncestorOf(widget)))
        return false;
    if (type == QEvent::ToolTip) {
        if (m_refreshPending) {
            m_refreshPending = false;
            Refresh();
        }
    } else {
        ScheduleRefresh();
    }
    return false;
}

void SourceHover::MakeMark(QWidget *widget, Entry &entry)
{
    auto mark = new SourceHoverMark(widget);
    entry.mark = mark;
    QWidget *parent = widget->parentWidget();
    QBoxLayout *row = !qobject_cast<QLabel *>(widget) && parent ? FindRowLayout(parent->layout(), widget) : nullptr;
    if (row) {
        mark->setParent(parent);
        row->insertWidget(row->indexOf(widget) + 1, mark, 0, Qt::AlignVCenter);
        connect(widget, &QObject::destroyed, mark, &QObject::deleteLater);
    } else {
        mark->m_inside = true;
        if (auto line = qobject_cast<QLineEdit *>(widget)) {
            mark->m_savedMargins = line->textMargins();
            QMargins margins = mark->m_savedMargins;
            margins.setRight(margins.right() + mark->width() + 3);
            line->setTextMargins(margins);
        } else {
            mark->m_savedMargins = widget->contentsMargins();
            QMargins margins = mark->m_savedMargins;
            margins.setRight(margins.right() + mark->width() + 2);
            widget->setContentsMargins(margins);
        }
    }
    widget->installEventFilter(mark);
    mark->FitTargetWidth();
    mark->PlaceInsideTarget();
    mark->show();
}

void SourceHover::Refresh()
{
    QWidget *root = m_root;
    if (!root)
        return;
    QHash<QString, QList<QWidget *>> byName;
    QHash<QString, QList<QWidget *>> byText;
    QHash<QWidget *, QLabel *> buddyLabel;
    byName[root->objectName()] << root;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (widget->window() != root->window() || widget->objectName() == QLatin1String("sourceHoverMark"))
            continue;
        const bool visible = widget->isVisibleTo(root);
        if (!widget->objectName().isEmpty()) {
            if (visible)
                byName[widget->objectName()].prepend(widget);
            else
                byName[widget->objectName()].append(widget);
        }
        if (!visible)
            continue;
        const QString caption = WidgetCaption(widget);
        if (!caption.isEmpty())
            byText[caption] << widget;
        if (auto label = qobject_cast<QLabel *>(widget)) {
            if (label->buddy())
                buddyLabel.insert(label->buddy(), label);
        }
    }
    const auto first = [&byName](const QString &name) -> QWidget * {
        const QList<QWidget *> list = byName.value(name);
        return list.isEmpty() ? nullptr : list.first();
    };

    QMap<QWidget *, QStringList> remarks;
    QSet<QWidget *> markHosts;
    const auto addRemark = [&remarks](QWidget *widget, const QString &text) {
        if (widget && !remarks[widget].contains(text))
            remarks[widget] << text;
    };
    for (const SourceHoverBinding &binding : LoadSourceHoverBindings().value(m_scenarioId)) {
        if (m_publishedHelpInEffect && !m_publishedHelp.value(binding.group).contains(binding.text))
            continue;
        bool holds = true;
        for (const QString &part : binding.when.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
            const QString name = part.section(QLatin1Char(':'), 0, 0);
            const QString op = part.section(QLatin1Char(':'), 1);
            QWidget *control = first(name);
            WatchControl(control);
            holds = holds && ConditionHolds(control, op);
        }
        if (!holds)
            continue;
        QString text = binding.text;
        if (text.contains(QLatin1String("%d"))) {
            QWidget *people = first(QStringLiteral("smartTaxInput_people"));
            if (!people)
                continue;
            text.replace(QLatin1String("%d"), QString::number(ControlNumber(people)));
        }
        const QList<QWidget *> candidates =
            binding.object.isEmpty() ? byText.value(binding.caption) : byName.value(binding.object);
        for (QWidget *candidate : candidates) {
            if (!VisibleUnder(candidate, root) && !candidate->isVisibleTo(root))
                continue;
            if (!binding.caption.isEmpty() && WidgetCaption(candidate) != binding.caption)
                continue;
            QLabel *label = buddyLabel.value(candidate, qobject_cast<QLabel *>(candidate));
            if (qobject_cast<QComboBox *>(candidate) || (label && qobject_cast<QComboBox *>(label->buddy())))
                continue;
            if (!binding.existingHelpIcon) {
                QWidget *host = label ? static_cast<QWidget *>(label) : candidate;
                addRemark(candidate, text);
                addRemark(host, text);
                if (label && label->buddy())
                    addRemark(label->buddy(), text);
                markHosts.insert(host);
            } else if (candidate->property("fullRemarkText").toString().isEmpty()) {
                addRemark(candidate, text);
            }
        }
    }

    for (auto it = m_entries.begin(); it != m_entries.end();) {
        Entry &entry = it.value();
        if (!remarks.contains(it.key()) || !entry.target) {
            if (entry.target && entry.target->toolTip() == entry.appliedToolTip)
                entry.target->setToolTip(entry.savedToolTip);
            if (entry.mark)
                entry.mark->Release();
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = remarks.constBegin(); it != remarks.constEnd(); ++it) {
        QWidget *widget = it.key();
        Entry &entry = m_entries[widget];
        if (!entry.target) {
            entry.target = widget;
            entry.savedToolTip = widget->toolTip();
        }
        const QString joined = it.value().join(QStringLiteral("\n\n"));
        if (widget->toolTip() != joined) {
            if (widget->toolTip() != entry.appliedToolTip)
                entry.savedToolTip = widget->toolTip();
            widget->setToolTip(joined);
        }
        entry.appliedToolTip = joined;
        if (markHosts.contains(widget)) {
            if (!entry.mark)
                MakeMark(widget, entry);
            if (entry.mark->toolTip() != joined)
                entry.mark->setToolTip(joined);
        } else if (entry.mark) {
            entry.mark->Release();
            entry.mark = nullptr;
        }
    }
}
