#pragma once

#include "vavorari/vavorari_types.h"

#include <QList>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QTextBrowser;
class QToolButton;
class ReadingView;

namespace ReportMotion {
class Button;
}

// The statement workspace's result page: the review summary as a brief of a
// financial and a tax part, the hide-company choice, the report mode, the
// theme tiles over the workspace's theme combo boxes, and the two export
// buttons. The report type and format live in two hidden combo boxes.
// Without a theme settings widget (a grid with "financialHtmlThemeCombo")
// the page stays empty.
class VavorariResultWidget : public QWidget
{
    Q_OBJECT
public:
    VavorariResultWidget(QWidget *themeSettings, QWidget *parent = nullptr);

    void SetSummary(const VavorariSummary &summary);
    void SetGenerating(bool generating);
    void SetStatusText(const QString &text);
    void SetCompanyHidden(bool hidden);
    QString ReportType() const;   // "financial" or "tax"
    QString ReportFormat() const;   // "html" or "pptx"
    // Texts, icons and the checked tile from the current mode, type and
    // theme combo box.
    void RefreshThemeTiles();
    void SelectTheme(int index);

signals:
    void ExportClicked();
    void BackClicked();
    void SelectionChanged();
    void CompanyHiddenChanged(bool hidden);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Build();
    void RenderSummary();
    void HandleCompanyToggled(bool hidden);

    QLabel *m_companyLabel = nullptr;
    QTextBrowser *m_browser = nullptr;
    ReadingView *m_readingView = nullptr;
    QComboBox *m_typeSelect = nullptr;
    QComboBox *m_formatSelect = nullptr;
    QWidget *m_themeSettings = nullptr;   // the workspace's; re-parented into the theme group
    QLabel *m_status = nullptr;
    ReportMotion::Button *m_exportButton = nullptr;
    ReportMotion::Button *m_backButton = nullptr;
    int m_savedScroll = 0;
    bool m_restoreScroll = false;
    ReportMotion::Button *m_taxExportButton = nullptr;
    QCheckBox *m_hideCompany = nullptr;
    QRadioButton *m_htmlMode = nullptr;
    QRadioButton *m_pptMode = nullptr;
    QLabel *m_periodLabel = nullptr;
    QList<QToolButton *> m_tiles;
    QButtonGroup *m_tileGroup = nullptr;
    VavorariSummary m_summary;
};
