/*
 * Plays a GIF up to its last frame and pauses there. The constructor settles the last frame's
 * number before connecting the handler that compares against it.
 */
#include "widgets/once_gif_movie.h"

#include <QImageReader>

OnceGifMovie::OnceGifMovie(const QString &path, QObject *parent)
    : QMovie(path, QByteArrayLiteral("gif"), parent)
{
    QImageReader reader(path, QByteArrayLiteral("gif"));
    m_frameSize = reader.size();
    m_frameCount = qMax(0, frameCount());   // an unreadable file reports -1
    // Without a reported count, frames are decoded one by one until reading fails.
    if (m_frameCount <= 0 && m_frameSize.width() >= 0 && m_frameSize.height() >= 0) {
        int counted = 0;
        while (reader.canRead()) {
            if (reader.read().isNull())
                break;
            ++counted;
        }
        m_frameCount = counted;
    }
    m_lastFrame = qMax(0, m_frameCount - 1);
    connect(this, &QMovie::frameChanged, this, &OnceGifMovie::HoldMovieAtLastFrame);
}

OnceGifMovie::~OnceGifMovie() = default;

void OnceGifMovie::RestartMovie()
{
    // Starting a paused movie would merely resume it, so it is stopped first.
    stop();
    start();
}

void OnceGifMovie::HoldMovieAtLastFrame(int frameNumber)
{
    if (frameNumber < m_lastFrame)
        return;
    setPaused(true);
    if (frameNumber > m_lastFrame) {
        // Step back to the last frame without telling listeners about the
        // frames passed on the way.
        const bool blocked = blockSignals(true);
        // Reached when the movie has already run past the last frame; blocked signals also keep
        // this handler from re-entering.
        if (jumpToFrame(0)) {
            while (currentFrameNumber() < m_lastFrame && jumpToNextFrame()) {
            }
        }
        blockSignals(blocked);
    }
}
