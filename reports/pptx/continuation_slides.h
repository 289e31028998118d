#pragma once

#include "reports/pptx/pptx_template_package.h"

// Adds copies of template slides, each shown right after its anchor slide
// and edited on its own; the copies' pictures are placed after every copy
// exists. Runs after the ordinary edits and deletions. False with the error
// set ("PPT 模板编辑失败：…"); the package is then to be discarded.
bool ApplyContinuationSlides(PptxTemplatePackage &package, const QVector<NativeContinuationPage> &continuations,
                             QString &error);
