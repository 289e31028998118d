#pragma once

#include "widgets/remark_icon.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>

class QBoxLayout;
class QLayout;

// One used remark binding of source-hover.json.
struct SourceHoverBinding {
    QString group;
    QString object;
    QString caption;
    QString when;
    QString text;
    bool existingHelpIcon = false;
};

// Scenario id -> bindings, read once per process from the assets folder.
const QMap<QString, QList<SourceHoverBinding>> &LoadSourceHoverBindings();
// Parses the bindings of a source-hover.json text (no file access).
QMap<QString, QList<SourceHoverBinding>> ParseSourceHoverBindings(const QByteArray &json);
QString WidgetCaption(const QWidget *widget);
QBoxLayout *FindRowLayout(QLayout *layout, QWidget *widget);

// The remark mark beside or inside a widget that carries remarks.
class SourceHoverMark : public RemarkIcon
{
    Q_OBJECT
public:
    explicit SourceHoverMark(QWidget *target);
    ~SourceHoverMark() override;

    void FitTargetWidth();
    void PlaceInsideTarget();
    // Gives the target back its margins and widths, then deletes the mark.
    void Release();
    bool Inside() const { return m_inside; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class SourceHover;
    QPointer<QWidget> m_target;
    QMargins m_savedMargins;
    int m_savedMinimumWidth = 0;
    int m_savedMaximumWidth = QWIDGETSIZE_MAX;
    bool m_widthAdjusted = false;
    bool m_inside = false;
};

// Carries the remarks of the earlier calculator dialogs over to the widgets
// under one root: tooltips and remark marks that follow the form live.
class SourceHover : public QObject
{
public:
    explicit SourceHover(QWidget *root);
    ~SourceHover() override;

    void LoadSourceHelp(const QString &scenarioId);
    void ScheduleRefresh();
    void Refresh();
    // For tests: bindings to use instead of the assets file.
    static void SetBindingsForTesting(const QMap<QString, QList<SourceHoverBinding>> &bindings);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        QPointer<QWidget> target;
        QPointer<SourceHoverMark> mark;
        QString savedToolTip;
        QString appliedToolTip;
    };

    void WatchControl(QObject *control);
    void MakeMark(QWidget *widget, Entry &entry);

    QSet<QObject *> m_watchedControls;
    QMap<QString, QSet<QString>> m_publishedHelp;
    bool m_publishedHelpInEffect = false;
    QPointer<QWidget> m_root;
    QString m_scenarioId;
    bool m_refreshPending = false;
    QMap<QWidget *, Entry> m_entries;
};
