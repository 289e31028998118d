#pragma once

#include <QMovie>
#include <QSize>

// A GIF that plays once and rests on its last frame; it knows the frame
// size and count even when the decoder cannot report the count ahead.
class OnceGifMovie : public QMovie
{
    Q_OBJECT
public:
    OnceGifMovie(const QString &path, QObject *parent = nullptr);
    ~OnceGifMovie() override;

    QSize FrameSize() const { return m_frameSize; }
    int FrameCount() const { return m_frameCount; }
    int LastFrame() const { return m_lastFrame; }

    // Plays again from the first frame.
    void RestartMovie();

private:
    void HoldMovieAtLastFrame(int frameNumber);

    QSize m_frameSize{-1, -1};
    int m_frameCount = 0;
    int m_lastFrame = 0;
};
