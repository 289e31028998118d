#pragma once

#include "vavorari/vavorari_types.h"

#include <QFrame>

class QComboBox;
class QLabel;
class QToolButton;

// The four analysis parameters (industry, taxpayer type, enterprise size,
// region) as combo boxes under a collapsible header, or as titled radio
// groups over the same combo boxes (UseChoiceGroups).
class VavorariParametersWidget : public QFrame
{
    Q_OBJECT
public:
    explicit VavorariParametersWidget(QWidget *parent = nullptr);

    VavorariParameters CurrentParameters() const;
    bool IsComplete() const;
    // Shows the four choices of parameters; emits ParametersChanged once.
    void SetParameters(const VavorariParameters &parameters);
    void Clear();
    void UseChoiceGroups();

signals:
    void ParametersChanged();

public slots:
    void HandleSelectionChanged();
    void ToggleExpanded(bool expanded);

private:
    QList<QComboBox *> Selects() const;
    void UpdateSummary();
    void ExpandQuietly();

    QToolButton *m_toggle = nullptr;
    QLabel *m_summaryLabel = nullptr;
    QWidget *m_header = nullptr;
    QWidget *m_body = nullptr;
    QComboBox *m_industrySelect = nullptr;
    QComboBox *m_taxpayerTypeSelect = nullptr;
    QComboBox *m_enterpriseSizeSelect = nullptr;
    QComboBox *m_regionSelect = nullptr;
    QWidget *m_choiceGroups = nullptr;
    bool m_applying = false;
};
