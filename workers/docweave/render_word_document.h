#pragma once

#include "workers/docweave/word_package_proof.h"

#include <QJsonArray>
#include <QString>

#include <functional>

// The whole pipeline of one job: find the browser, build source.html in a
// scratch folder of the job, render it (pipe session or single run), check
// the page result, put the native appendix tables into the document model
// and write the DOCX at outputPath. code is raised as the job advances (3
// browser, 4 conversion, 7 timeout, 8 package) and is the request's result
// when this fails; error holds the reason (the reply carries only the
// code). progress receives the render and package stages.
bool RenderWordDocument(const QString &html, const QJsonArray *appendix, const QString &outputPath, QString *error,
                        const std::function<void(int)> &progress, int *code, const QString &jobDirectory,
                        WordPackageProof *proof);
