#pragma once

// The workspace's generic form of one catalogue scenario, as the panels that
// re-host it receive it: per field a row "smartTaxField_<key>" holding a label
// and the editor "smartTaxInput_<key>" (a combo with the option values as item
// data, or a line edit with the default), and the calculation of the form's
// values through the real controller, off the GUI thread.

#include "smarttax/calculators/scenario_table.h"
#include "smarttax/dialogs/calculator_controller.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

struct ScenarioForm {
    QWidget page;
    QVBoxLayout *pageLayout = nullptr;
    smarttax::SmartTaxScenario scenario;
    QMap<QString, QWidget *> rows;
    QMap<QString, QWidget *> editors;
    QMap<QString, QLabel *> labels;

    explicit ScenarioForm(const QString &id, const QStringList &toolButtonKeys = {})
    {
        pageLayout = new QVBoxLayout(&page);
        for (const smarttax::SmartTaxScenario &entry : smarttax::BuildScenarioCatalogue()) {
            if (entry.id == id)
                scenario = entry;
        }
        for (const smarttax::ScenarioField &field : scenario.fields) {
            auto *row = new QWidget(&page);
            row->setObjectName(QStringLiteral("smartTaxField_") + field.key);
            auto *outer = new QVBoxLayout(row);
            outer->setContentsMargins(0, 0, 0, 0);
            auto *line = new QHBoxLayout;
            outer->addLayout(line);
            auto *label = new QLabel(field.label, row);
            QWidget *editor = nullptr;
            if (field.kind == smarttax::FieldKind::Choice) {
                auto *box = new QComboBox(row);
                for (int i = 0; i < field.options.size(); ++i)
                    box->addItem(field.options.at(i), field.optionValues.value(i));
                box->setCurrentIndex(box->findData(field.defaultValue));
                editor = box;
            } else {
                auto *edit = new QLineEdit(row);
                edit->setText(field.kind == smarttax::FieldKind::Amount ? QString::number(field.defaultValue, 'f', 2)
                                                                        : QString::number(field.defaultValue, 'g', 12));
                editor = edit;
            }
            editor->setObjectName(QStringLiteral("smartTaxInput_") + field.key);
            label->setBuddy(editor);
            line->addWidget(label);
            line->addWidget(editor, 1);
            if (toolButtonKeys.contains(field.key))
                line->addWidget(new QToolButton(row));
            pageLayout->addWidget(row);
            rows.insert(field.key, row);
            editors.insert(field.key, editor);
            labels.insert(field.key, label);
        }
    }

    QLineEdit *Edit(const QString &key) const { return qobject_cast<QLineEdit *>(editors.value(key)); }
    QComboBox *Box(const QString &key) const { return qobject_cast<QComboBox *>(editors.value(key)); }

    // The values as the workspace sends them.
    smarttax::SmartTaxRequest Request() const
    {
        smarttax::SmartTaxRequest request;
        request.scenarioId = scenario.id;
        for (const smarttax::ScenarioField &field : scenario.fields) {
            if (QComboBox *box = Box(field.key))
                request.values.insert(field.key, box->currentData().toDouble());
            else if (QLineEdit *edit = Edit(field.key))
                request.values.insert(field.key, edit->text().trimmed().toDouble());
        }
        return request;
    }
};

// The result of the request, calculated by the engine on a worker thread.
inline smarttax::SmartTaxResult CalculateOffThread(const smarttax::SmartTaxRequest &request, bool *delivered)
{
    CalculatorController controller;
    QSignalSpy completed(&controller, &CalculatorController::Completed);
    *delivered = controller.Start(request) && completed.wait(30000) && completed.size() == 1;
    return *delivered ? completed.at(0).at(0).value<smarttax::SmartTaxResult>() : smarttax::SmartTaxResult();
}
