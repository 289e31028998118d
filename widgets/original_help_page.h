#pragma once

#include <QJsonArray>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>

class OnceGifMovie;
class QPushButton;

// The dialog that shows one original-help entry: its animation played once
// (or its still picture) with the marked spots over it.
using OriginalHelpDocumentOpener = std::function<void(const QString &documentId, QWidget *window)>;

// Gives a page owner (the smart-tax workspace, the equity calculator) the
// context the help page needs: a child "originalHelpContext" with the opener.
void InstallOriginalHelpContext(QObject *page, OriginalHelpDocumentOpener opener);

// Opens the entry's page window-modally over the widget; nothing happens
// without a context among the widget and its ancestors, for an unknown id
// or an omitted entry.
void ShowOriginalHelpPage(const QString &id, QWidget *from);

namespace OriginalHelp {

// The picture area of one page.
class Canvas : public QWidget
{
    Q_OBJECT
public:
    struct Spot {
        QPushButton *button;
        double x, y, width, height;
    };

    explicit Canvas(QWidget *parent);
    ~Canvas() override;

    void SetMovie(OnceGifMovie *movie);
    void SetPicture(const QPixmap &picture) { m_picture = picture; }
    void SetReplayButton(QPushButton *button) { m_replay = button; }
    void AddSpot(const Spot &spot) { m_spots.append(spot); }
    void SetMarks(const QJsonArray &marks);

    QSize SourceSize() const;
    QRect FittedImageRect() const;
    int FrameCount() const { return m_frameCount; }
    int VisibleMarks() const { return m_visibleMarks; }
    const QList<Spot> &Spots() const { return m_spots; }
    OnceGifMovie *Movie() const { return m_movie; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRectF SourceRect(double x, double y, double width, double height) const;

    int m_frameCount = 0;
    OnceGifMovie *m_movie = nullptr;   // child of the canvas
    QPushButton *m_replay = nullptr;   // child of the canvas
    QPixmap m_picture;
    QList<Spot> m_spots;
    QJsonArray m_marks;
    int m_visibleMarks = 0;
};

} // namespace OriginalHelp
