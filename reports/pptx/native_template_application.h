#pragma once

#include "reports/native/native_template_edits.h"

#include <QString>

// Reads a PPTX template under fixed limits, checks its parts, relationships
// and slide list, applies the edits in their fixed order, drops the deleted
// slides from the show, adds the continuation slides and saves the result
// atomically to outputPath. The template is never changed, and a failure
// leaves any file at outputPath as it was. error is emptied first and on
// failure reads "PPT 模板编辑失败：" + the reason.
bool ApplyNativeTemplate(const QString &templatePath, const QString &outputPath, const NativeTemplateEdits &edits,
                         QString &error);
