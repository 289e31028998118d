#pragma once

#include <QByteArray>

// Walks a PNG's chunks: signature, CRCs, IHDR first with a valid depth and
// colour type, PLTE and IDAT in their places, no unknown critical chunk,
// IEND last. True for a complete, well-ordered PNG of at most 24,000,000
// pixels; the size goes to width and height.
bool CheckPng(const QByteArray &png, quint32 *width, quint32 *height);
