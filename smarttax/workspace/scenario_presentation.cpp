#include "smarttax/workspace/scenario_presentation.h"

#include "smarttax/workspace/workspace_widgets.h"

#include <QFile>
#include <QJsonDocument>
#include <QMutex>

namespace smarttax::workspace {

QJsonObject LoadScenarioPresentation(const QString &scenarioId)
{
    static QMutex guard;
    static QJsonObject root;
    static bool loaded = false;
    {
        QMutexLocker lock(&guard);
        if (!loaded) {
            loaded = true;
            EnsureWorkspaceResources();
            QFile file(QStringLiteral(":/smart-tax/presentation.json"));
            if (file.open(QIODevice::ReadOnly))
                root = QJsonDocument::fromJson(file.readAll()).object();
        }
    }
    return root.value(scenarioId).toObject();
}

}   // namespace smarttax::workspace
