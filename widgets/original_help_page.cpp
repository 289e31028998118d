/*
 * Finds a help entry by id and shows it in its own dialog, as an animation or a still picture with
 * buttons and outlined marks laid over it. ShowOriginalHelpPage needs a Context installed earlier
 * on the widget or one of its ancestors, which supplies the callback that opens documents. The
 * canvas paints the current frame, and the movie's frameChanged signal drives the repaint, the
 * overlay buttons and the seek slider. Overlay positions are kept as fractions of the picture and
 * turned into pixels on resize and paint, so they follow the picture as it scales.
 */
#include "widgets/original_help_page.h"

#include "widgets/footer_reading.h"
#include "widgets/once_gif_movie.h"
#include "widgets/original_help_catalog.h"
#include "widgets/remark_icon.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Lives as a child of the page that installed it and goes away with that page. It has no Q_OBJECT,
// so qobject_cast cannot recognise it; FindContext checks the object name and then uses
// dynamic_cast.
class Context : public QObject
{
public:
    Context(QObject *parent, OriginalHelpDocumentOpener documentOpener)
        : QObject(parent), opener(std::move(documentOpener))
    {
        setObjectName(QStringLiteral("originalHelpContext"));
    }
    OriginalHelpDocumentOpener opener;
};

// A button that never takes a mouse press; it only carries a tool tip.
class HoverNote : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    // QAbstractButton ignores a press that misses its hit area, so the mouse can neither push this
    // button down nor make it emit clicked, while hovering still brings up the tool tip.
    bool hitButton(const QPoint &) const override { return false; }
};

// Walks from the widget up through its parents and looks at the direct children of each. The
// nearest context therefore wins over one installed further up; a null widget gives null.
Context *FindContext(QWidget *widget)
{
    for (QObject *object = widget; object; object = object->parent()) {
        const auto children = object->children();
        for (QObject *child : children) {
            if (child->objectName() == QLatin1String("originalHelpContext")) {
                if (auto context = dynamic_cast<Context *>(child))
                    return context;
            }
        }
    }
    return nullptr;
}

// A missing or non-numeric value becomes 0, so an array that is too short yields a zero coordinate
// and not an error.
double Number(const QJsonValue &value)
{
    return value.isDouble() ? value.toDouble() : 0.0;
}

// Leaves the movie paused on the wanted frame. QMovie steps forward, so a target behind the
// current frame needs a restart: from frame 30 to 12 it starts again at 0 and steps up to 12.
// Positions outside the movie are ignored.
void SeekTo(OnceGifMovie *movie, int position)
{
    if (position < 0 || position >= movie->FrameCount())
        return;
    if (position < movie->currentFrameNumber()) {
        movie->stop();
        movie->start();
    }
    // Paused before stepping, so that the movie's own timer does not advance frames in between.
    // The loop also ends when a frame cannot be read, which prevents an endless wait for the
    // target.
    movie->setPaused(true);
    while (movie->currentFrameNumber() < position && movie->jumpToNextFrame()) {
    }
}

} // namespace

void InstallOriginalHelpContext(QObject *page, OriginalHelpDocumentOpener opener)
{
    // The page owns the object through the parent link, so no pointer is kept here.
    new Context(page, std::move(opener));
}

namespace OriginalHelp {

Canvas::Canvas(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("originalHelpCanvas"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

Canvas::~Canvas() = default;

void Canvas::SetMovie(OnceGifMovie *movie)
{
    m_movie = movie;
    // Read once here; the overlay buttons compare against this count to recognise the last frame.
    m_frameCount = movie ? movie->FrameCount() : 0;
}

// Reveals the marks one after another, half a second apart: three marks appear after 0.5, 1.0 and
// 1.5 seconds, then the timer stops. The count of visible marks is not reset, so this expects one
// call per canvas.
void Canvas::SetMarks(const QJsonArray &marks)
{
    m_marks = marks;
    if (m_marks.isEmpty())
        return;
    auto timer = new QTimer(this);
    timer->setInterval(500);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        ++m_visibleMarks;
        if (m_visibleMarks >= m_marks.size())
            timer->stop();
        update();
    });
    timer->start();
}

// The movie takes precedence over the picture. A picture that failed to load has size 0 x 0, which
// ShowOriginalHelpPage uses to detect that there is nothing to show.
QSize Canvas::SourceSize() const
{
    return m_movie ? m_movie->FrameSize() : m_picture.size();
}

// The largest centred rectangle with the picture's proportions: a 400 x 300 source in a 1000 x 600
// canvas gives 800 x 600 at left 100, top 0. Painting and button placement share it, which keeps
// the overlays aligned with the picture.
QRect Canvas::FittedImageRect() const
{
    const QSize scaled = SourceSize().scaled(contentsRect().size(), Qt::KeepAspectRatio);
    return QRect((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled.width(),
                 scaled.height());
}

// Converts fractions of the picture into canvas pixels. With the picture at 800 x 600 and left
// 100, x 0.5, y 0.25 and a width and height of 0.1 give left 500, top 150, size 80 x 60.
QRectF Canvas::SourceRect(double x, double y, double w, double h) const
{
    const QRect fitted = FittedImageRect();
    const double sw = fitted.width();
    const double sh = fitted.height();
    return QRectF(fitted.left() + sw * x, fitted.top() + sh * y, sw * w, sh * h);
}

// Places the overlay buttons. AddSpot and SetReplayButton merely store them, so they must be added
// before the resize that is to position them.
void Canvas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize source = SourceSize();
    const QRect fitted = FittedImageRect();
    if (m_replay && source.width() > 0) {
        // The replay button is 24 source pixels wide, scaled with the picture and held between 18
        // and 30. A 400 pixel source shown at 800 would give 48, so 30 is used; shown at 200 it
        // would give 12, so 18 is used.
        const int side = qBound(18, int(std::floor(fitted.width() * 24.0 / source.width() + 0.5)), 30);
        const int right = fitted.left() + fitted.width() - 1;
        m_replay->setGeometry(right - side - 2, fitted.top() + 2, side, side);
        m_replay->setIconSize(QSize(side, side));
    }
    for (const Spot &spot : qAsConst(m_spots)) {
        const QRect rect = SourceRect(spot.x, spot.y, spot.width, spot.height).toAlignedRect();
        spot.button->setGeometry(rect);
        if (spot.button->property("remarkIcon").toBool()) {
            // The remark glyph stays at 16 pixels or less and shrinks with a small spot: 40 x 12
            // gives 12. Other icons fill their spot.
            const int side = qMin(16, qMin(rect.width(), rect.height()));
            spot.button->setIconSize(QSize(side, side));
        } else if (!spot.button->icon().isNull()) {
            spot.button->setIconSize(rect.size());
        }
    }
}

void Canvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The picture keeps its proportions, so the strips beside or above it need a background of
    // their own.
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect fitted = FittedImageRect();
    if (m_movie)
        painter.drawPixmap(fitted, m_movie->currentPixmap());
    else if (!m_picture.isNull())
        painter.drawPixmap(fitted, m_picture);
    painter.setPen(QPen(QColor(QStringLiteral("#e83a34")), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing);
    // Marks beyond the timer's progress stay undrawn.
    const int count = qMin(m_visibleMarks, m_marks.size());
    for (int i = 0; i < count; ++i) {
        const QJsonArray mark = m_marks.at(i).toArray();
        painter.drawRoundedRect(SourceRect(Number(mark.at(0)), Number(mark.at(1)), Number(mark.at(2)),
                                           Number(mark.at(3))),
                                3, 3, Qt::AbsoluteSize);
    }
}

} // namespace OriginalHelp

void ShowOriginalHelpPage(const QString &id, QWidget *from)
{
    Context *context = FindContext(from);
    if (!context)
        return;
    const auto found = OriginalHelpCatalog().constFind(id);
    if (found == OriginalHelpCatalog().constEnd())
        return;
    const QJsonObject entry = found.value();
    if (entry.value(QLatin1String("omitted")).toBool())
        return;

    // The dialog deletes itself on close and takes the canvas, the movie and the buttons with it,
    // as they all hang below it in the parent tree.
    auto dialog = new QDialog(from);
    dialog->setObjectName(QStringLiteral("originalHelp_") + id);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(entry.value(QLatin1String("title")).toString());
    auto layout = new QVBoxLayout(dialog);

    const QString file = OriginalHelpResource(entry);
    auto canvas = new OriginalHelp::Canvas(dialog);
    // The ending of the resource name decides between a picture and a movie; the comparison is
    // case-sensitive.
    const bool still = entry.value(QLatin1String("resource")).toString().endsWith(QLatin1String(".png"));
    OnceGifMovie *movie = nullptr;
    if (still) {
        canvas->SetPicture(QPixmap(file));
    } else {
        movie = new OnceGifMovie(file, canvas);
        movie->setObjectName(QStringLiteral("originalHelpMovie"));
        canvas->SetMovie(movie);
        QObject::connect(movie, &QMovie::frameChanged, canvas, [canvas] { canvas->update(); });
    }

    // Copied out of the context, and again into each link's click handler, so a click does not
    // depend on the context object.
    const OriginalHelpDocumentOpener opener = context->opener;
    int spotIndex = 0;
    const QJsonArray spots = entry.value(QLatin1String("spots")).toArray();
    for (const QJsonValue &value : spots) {
        const QJsonObject spot = value.toObject();
        const QJsonArray rect = spot.value(QLatin1String("rect")).toArray();
        // A spot without exactly four coordinates is skipped before it gets an index, so the
        // object names stay consecutive.
        if (rect.size() != 4)
            continue;
        const QString document = spot.value(QLatin1String("document")).toString();
        const QString label = spot.value(QLatin1String("label")).toString();
        const QString tip = spot.value(QLatin1String("tip")).toString();
        QPushButton *button;
        // There are three kinds of spot: with a document it is a text link, with the label "?" a
        // button showing a question icon, and otherwise a hover note that ignores the mouse
        // button.
        if (!document.isEmpty())
            button = new QPushButton(label, canvas);
        else if (label == QLatin1String("?"))
            button = new QPushButton(QStringLiteral("?"), canvas);
        else
            button = new HoverNote(canvas);
        // Push buttons in a dialog are auto-default, and Enter could then trigger a spot by
        // accident.
        button->setAutoDefault(false);
        button->setObjectName(QStringLiteral("originalSpot_") + QString::number(spotIndex++));
        // Escapes markup in the tip and keeps its line breaks and spacing.
        button->setToolTip(Qt::convertFromPlainText(tip, Qt::WhiteSpacePre));
        button->setAccessibleName(tip);
        if (!document.isEmpty()) {
            // Read again below, where the links decide how large the picture must be.
            button->setProperty("documentId", document);
            button->setAccessibleName(label);
            button->setCursor(Qt::PointingHandCursor);
            MakeFooterReadingLink(button, 2);
            QObject::connect(button, &QPushButton::clicked, button, [opener, document, button] {
                // An empty std::function would throw when called. The window passed on is the help
                // dialog itself.
                if (opener)
                    opener(document, button->window());
            });
        } else {
            if (label == QLatin1String("?")) {
                button->setIcon(QIcon(HelpAssetPath(QStringLiteral(":/original-help/question.png"))));
            } else {
                // Drawn at four times a 16-unit grid, which leaves the icon sharp when scaled.
                QPixmap glyph(64, 64);
                glyph.fill(Qt::transparent);
                {
                    // The inner block ends the painter before the pixmap is copied into the icon.
                    QPainter painter(&glyph);
                    painter.setRenderHint(QPainter::Antialiasing);
                    painter.scale(4, 4);
                    PaintRemarkGlyph(&painter);
                }
                button->setIcon(QIcon(glyph));
                button->setProperty("remarkIcon", true);
                button->setFocusPolicy(Qt::NoFocus);
                // The hover note ignores presses, and without this attribute they would travel on
                // to the canvas below.
                button->setAttribute(Qt::WA_NoMousePropagation);
            }
            button->setText(QString());
            button->setStyleSheet(QStringLiteral(
                "QPushButton{padding:0;border:0;background:transparent;} "
                "QPushButton:focus{border:1px solid #2a5cb5;}"));
        }
        // Over a movie the spots appear with the last frame and vanish again on replay: with 20
        // frames they show at frame 19. On a still picture they are visible from the start.
        if (movie) {
            button->hide();
            QObject::connect(movie, &QMovie::frameChanged, button, [button, canvas](int frame) {
                button->setVisible(frame + 1 == canvas->FrameCount());
            });
        }
        canvas->AddSpot({button, Number(rect.at(0)), Number(rect.at(1)), Number(rect.at(2)),
                         Number(rect.at(3))});
    }

    // The mere presence of the "replay" key counts, whatever its value.
    if (movie && entry.contains(QLatin1String("replay"))) {
        auto replay = new QPushButton(canvas);
        replay->setObjectName(QStringLiteral("originalHelpReplay"));
        replay->setAutoDefault(false);
        replay->setIcon(QIcon(HelpAssetPath(QStringLiteral(":/original-help/replay.png"))));
        replay->setCursor(Qt::PointingHandCursor);
        replay->setAccessibleName(QStringLiteral("重新播放"));
        replay->setToolTip(QStringLiteral("点击刷新以下示意动画"));
        replay->setStyleSheet(QStringLiteral(
            "QPushButton{border:0;background:transparent;padding:0;} "
            "QPushButton:focus{border:1px solid #2a5cb5;}"));
        replay->hide();
        QObject::connect(movie, &QMovie::frameChanged, replay, [replay, canvas](int frame) {
            replay->setVisible(frame + 1 == canvas->FrameCount());
        });
        QObject::connect(replay, &QPushButton::clicked, movie, &OnceGifMovie::RestartMovie);
        canvas->SetReplayButton(replay);
    }
    canvas->SetMarks(entry.value(QLatin1String("marks")).toArray());

    const QSize source = canvas->SourceSize();
    if (source.width() < 1 || source.height() < 1) {
        layout->addWidget(new QLabel(QStringLiteral("教学动图暂不可用。"), dialog));
        canvas->hide();
    } else {
        // The smallest magnification at which every link label fits its spot. A spot of 0.1 in a
        // 400 pixel picture is 40 wide; a label needing 74 + 6 pixels asks for zoom 2. Spots of
        // zero size are skipped because they would divide by zero.
        double zoom = 0;
        for (const OriginalHelp::Canvas::Spot &spot : canvas->Spots()) {
            if (spot.button->property("documentId").toString().isEmpty() || spot.width <= 0
                || spot.height <= 0)
                continue;
            const QFont font = FooterReading::ReadingFont(FooterReading::ReadabilityFactor(spot.button), true);
            const QFontMetrics metrics(font, spot.button);
            zoom = qMax(zoom, qMax((metrics.horizontalAdvance(spot.button->text()) + 6)
                                       / (source.width() * spot.width),
                                   (metrics.height() + 4) / (source.height() * spot.height)));
        }
        QSize content = source;
        if (zoom <= 0) {
            layout->addWidget(canvas, 1);
        } else {
            // This minimum makes the scroll area scroll instead of squeezing the labels. Zoom 2
            // turns 400 x 300 into 800 x 600; for a zoom below 1 the window is still sized for the
            // full source.
            const QSize minimum(int(std::ceil(source.width() * zoom)), int(std::ceil(source.height() * zoom)));
            canvas->setMinimumSize(minimum);
            content = minimum.expandedTo(source);
            auto scroll = new QScrollArea(dialog);
            scroll->setObjectName(QStringLiteral("originalHelpDocumentViewport"));
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidgetResizable(true);
            scroll->setWidget(canvas);
            layout->addWidget(scroll, 1);
        }
        QScreen *screen = from->screen() ? from->screen() : QGuiApplication::primaryScreen();
        const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 720);
        // Shrinks to the screen but never enlarges. Content of 1600 x 1200 on a 1366 x 728 screen
        // is bounded to 1286 x 608, scaled to 810 x 608, and the dialog becomes 838 x 673.
        const QSize bound = content.boundedTo(QSize(available.width() - 80, available.height() - 120));
        const QSize fitted = content.scaled(bound, Qt::KeepAspectRatio);
        dialog->resize(fitted.width() + 28, fitted.height() + 65);
    }

    auto buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("关闭"));
    if (movie && movie->isValid() && (id == QLatin1String("lwbckp") || id == QLatin1String("xzbb"))) {
        auto seek = new QSlider(Qt::Horizontal, dialog);
        seek->setObjectName(QStringLiteral("originalHelpSeek"));
        seek->setAccessibleName(QStringLiteral("播放进度"));
        // Slider values are frame numbers, so the last one is the count minus one.
        seek->setRange(0, movie->FrameCount() - 1);
        layout->addWidget(seek);
        auto pause = buttons->addButton(QStringLiteral("暂停"), QDialogButtonBox::ActionRole);
        pause->setObjectName(QStringLiteral("originalHelpPause"));
        QObject::connect(movie, &QMovie::frameChanged, seek, [seek, pause, movie](int frame) {
            // While the user drags, playback must not pull the handle away. Setting the value from
            // code emits neither actionTriggered nor sliderReleased, so this does not cause a
            // seek.
            if (!seek->isSliderDown())
                seek->setValue(frame);
            pause->setEnabled(movie->currentFrameNumber() < movie->LastFrame());
        });
        QObject::connect(seek, &QSlider::sliderPressed, movie, [movie] { movie->setPaused(true); });
        // Covers keyboard and page steps; a drag waits for the release. The signal arrives before
        // the slider's value is updated, so the seek is put off to the next turn of the event
        // loop.
        QObject::connect(seek, &QSlider::actionTriggered, movie, [seek, movie](int) {
            if (!seek->isSliderDown())
                QTimer::singleShot(0, movie, [seek, movie] { SeekTo(movie, seek->value()); });
        });
        QObject::connect(seek, &QSlider::sliderReleased, movie, [seek, movie] { SeekTo(movie, seek->value()); });
        QObject::connect(pause, &QPushButton::clicked, movie, [movie] {
            if (movie->state() == QMovie::Running)
                movie->setPaused(true);
            else if (movie->currentFrameNumber() < movie->LastFrame()) {
                if (movie->state() == QMovie::Paused)
                    movie->setPaused(false);
                else
                    movie->start();
            }
        });
        // The caption follows the movie's state, so it is also right when the slider caused the
        // pause.
        QObject::connect(movie, &QMovie::stateChanged, pause, [pause](QMovie::MovieState state) {
            pause->setText(state == QMovie::Running ? QStringLiteral("暂停") : QStringLiteral("继续"));
        });
    }
    // Started after all connections are made, because start can report the first frame at once.
    if (movie && movie->isValid() && movie->currentFrameNumber() < movie->LastFrame()) {
        if (movie->state() == QMovie::Paused)
            movie->setPaused(false);
        else
            movie->start();
    }
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    dialog->setWindowModality(Qt::WindowModal);
    // Returns immediately, so the handlers above capture their pointers by value.
    dialog->open();
}
