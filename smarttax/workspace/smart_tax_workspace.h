#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QStackedWidget;

// The smart-tax workspace: the scenario catalogue home page and the pages of
// the scenarios. This build has the home page with its search box; the
// catalogue, forms and calculations join it with the scenario engine.
class SmartTaxWorkspace : public QWidget
{
    Q_OBJECT
public:
    explicit SmartTaxWorkspace(QWidget *parent = nullptr);

    // Stores the factor clamped to 1..1.5 and sizes the category tiles to it.
    void ApplyScale(double factor);
    double Scale() const { return m_scale; }

    // Whether a material id can be opened: "original:<code>" asks the
    // original-help catalogue, any other id the library catalogue.
    bool HasMaterial(const QString &materialId) const;
    void OpenMaterial(const QString &materialId);
    // Opens a scenario's page; false when the scenario is not known.
    bool OpenScenario(const QString &scenarioId);
    void ShowInputError(const QString &message, const QString &fieldKey);

    QString SearchText() const;
    QString LastInputError() const { return m_lastError; }

    // Checks original-help ids ("original:<code>"); set by the shell, which
    // owns the catalogue.
    static void SetOriginalHelpCheck(std::function<bool(const QString &)> hasHelp,
                                     std::function<void(const QString &, QWidget *)> showHelp);

signals:
    void CalculatorDialogRequested(const QString &id);
    void BrowseMaterialsRequested(const QString &category);
    void ScenarioChanged(const QString &scenarioId);

public slots:
    void ShowCategories();
    void SetSearchTextSlot(const QString &text);

private:
    double m_scale = 1.0;
    QString m_lastError;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_home = nullptr;
    QLineEdit *m_search = nullptr;
    QLabel *m_status = nullptr;
    QList<QWidget *> m_tiles;
};
