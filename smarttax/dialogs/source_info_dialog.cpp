/*
 * Shows an explanation page for one of a fixed set of topics: an animation on top, a find row and
 * the notes below. The topic key selects a row of the table here and an object in the JSON files;
 * the row gives the title and animation, the JSON the notes. The constructor reads the notes,
 * starts the animation and sets the text, which FindNext then searches. Missing data leads to a
 * substitute text or a hidden row, not to an error.
 */
#include "smarttax/dialogs/source_info_dialog.h"

#include "common/placeholder_fill.h"
#include "library/content/published_content_registry.h"
#include "widgets/once_gif_movie.h"
#include "widgets/original_help_catalog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The key is also the member name in the JSON files. The animation is both the GIF's base name and
// the end of its published item name; replay decides whether a replay button is built.
struct LegacyTopic {
    const char *key;
    const char *title;
    const char *animation;
    bool replay;
};

// A topic needs a row here even if the JSON has its notes: without one its title is empty,
// SourceInfoHtml answers that nothing was found and the dialog leaves the animation out.
const LegacyTopic kTopics[] = {
    {"qgthcbdlg", "个体户成本包含哪些？", "gthcb", true},
    {"qgzvslwbcdlg", "工资与劳务报酬的差异", "gzvslwbc", true},
    {"qgzzcdlg", "工资收入组成", "gzzc", true},
    {"djzlcdlg", "减资流程", "jzlc", false},
    {"qgqfhzrjsdlg", "混合持股分红汇总", "gqfhjs", true},
};

// The match is exact and case-sensitive. The pointer refers to the static table, so it stays
// valid; it is null for an unknown key.
const LegacyTopic *FindTopic(const QString &key)
{
    for (const LegacyTopic &topic : kTopics) {
        if (key == QLatin1String(topic.key))
            return &topic;
    }
    return nullptr;
}

// An empty path, a file that can't be opened, malformed JSON and a top level that isn't an object
// all end as an empty object, so callers have one case to check.
QJsonObject ReadObjectFile(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Shows the topic's animation scaled into the space the layout gives it.
class AnimationView : public QLabel
{
public:
    using QLabel::QLabel;
    ~AnimationView() override = default;

    // Negative until the movie's frame size is known; resizeEvent doesn't scale before that.
    QSize naturalSize{-1, -1};

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        // Scales from the natural size, not the last scaled one, so repeated resizing adds up no
        // rounding. A 400 x 200 frame in a 600 x 600 area becomes 600 x 300.
        if (movie() && naturalSize.width() >= 0 && naturalSize.height() >= 0)
            movie()->setScaledSize(naturalSize.scaled(contentsRect().size(), Qt::KeepAspectRatio));
    }
};

} // namespace

QString LegacyTopicTitle(const QString &topicKey)
{
    const LegacyTopic *topic = FindTopic(topicKey);
    return topic ? QString::fromUtf8(topic->title) : QString();
}

QJsonObject ReadSourceInfo(const QString &topicKey)
{
    const QString path = PublishedContentRegistry::VerifiedFilePath(
        QStringLiteral("source-info"), HelpAssetPath(QStringLiteral(":/smart-tax/source-info.json")));
    return ReadObjectFile(path).value(topicKey).toObject();
}

QString SourceInfoHtml(const QString &topicKey)
{
    const QJsonObject info = ReadSourceInfo(topicKey);
    const QString title = LegacyTopicTitle(topicKey);
    // Both the notes and a table row are required; either one missing gives the substitute text.
    if (info.isEmpty() || title.isEmpty())
        return QStringLiteral("<p>暂未找到相关说明。</p>");
    QString html = FillPlaceholders(QStringLiteral("<h2>%1</h2><p>以下说明仅供参考，不参与本页计算。请按适用期间核对政策。</p>"),
        {title.toHtmlEscaped()});

    // Headings by field, from the remark bindings; a later binding wins.
    QMap<QString, QString> labels;
    const QJsonObject hover = ReadObjectFile(HelpAssetPath(QStringLiteral(":/smart-tax/source-hover.json")));
    for (const QJsonValue &binding : hover.value(topicKey).toObject().value(QLatin1String("bindings")).toArray()) {
        const QJsonObject object = binding.toObject();
        labels.insert(object.value(QLatin1String("field")).toString(), object.value(QLatin1String("label")).toString());
    }

    int number = 0;
    for (const QJsonValue &entry : info.value(QLatin1String("entries")).toArray()) {
        // Counts entries with a label too, so an unlabelled third entry is headed "提示 3" even when
        // the first two have labels.
        ++number;
        const QJsonObject object = entry.toObject();
        const QString text = object.value(QLatin1String("text")).toString();
        const QString field = object.value(QLatin1String("field")).toString();
        const QString heading = labels.contains(field) ? labels.value(field) : QStringLiteral("提示 %1").arg(number);
        // The note is repeated as the tooltip of the mark. Escaping covers double quotes, so a
        // quote in the note can't end the title attribute. The mark is markup itself and is
        // therefore joined to the heading only after the heading has been escaped.
        const QString mark = QStringLiteral(" <span title=\"") + text.toHtmlEscaped()
            + QStringLiteral("\" style=\"color:#276386\">ⓘ</span>");
        html += FillPlaceholders(QStringLiteral("<h3>%1</h3><p>%2</p>"),
            {heading.toHtmlEscaped() + mark, text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))});
    }
    return html;
}

SourceInfoDialog::SourceInfoDialog(const QString &topicKey, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("sourceInfo_") + topicKey);
    setWindowTitle(LegacyTopicTitle(topicKey));
    resize(760, 600);
    setStyleSheet(QStringLiteral(
        "QDialog {background:#EDF4FB;color:#163A5F;} QTextBrowser,QLineEdit {background:#FFFFFF;color:#163A5F;"
        "border:1px solid #C7D9EE;} QPushButton {background:#1768B3;color:#FFFFFF;border:1px solid #1768B3;"
        "padding:7px 16px;}"));
    auto *layout = new QVBoxLayout(this);

    const QJsonObject info = ReadSourceInfo(topicKey);
    // Decides both the share of height the animation gets and whether the find row is visible.
    const bool hasEntries = !info.value(QLatin1String("entries")).toArray().isEmpty();
    const LegacyTopic *topic = FindTopic(topicKey);
    if (!info.isEmpty() && topic) {
        auto *view = new AnimationView(this);
        view->setObjectName(QStringLiteral("sourceInfoAnimation"));
        view->setAccessibleName(windowTitle());
        view->setAlignment(Qt::AlignCenter);
        // With the size ignored, the layout alone sets the view's space. Otherwise each rescaled
        // frame would change the label's size hint and so act back on the layout that caused the
        // scaling.
        view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        const QString animation = QString::fromLatin1(topic->animation);
        const QString path = PublishedContentRegistry::VerifiedFilePath(QStringLiteral("animation-source-") + animation,
            HelpAssetPath(QStringLiteral(":/smart-tax/info/") + animation + QStringLiteral(".gif")));
        // The text below has stretch 1, so the animation gets two parts of three beside notes and
        // four of five without them.
        const int stretch = hasEntries ? 2 : 4;
        // The view is the movie's parent and deletes it with itself; an invalid movie is deleted
        // at once in the else branch, where a null pointer does no harm.
        auto *movie = path.isEmpty() ? nullptr : new OnceGifMovie(path, view);
        if (movie && movie->isValid()) {
            // Set before the view is laid out, since its resizeEvent needs this size to scale the
            // movie.
            view->naturalSize = movie->FrameSize();
            view->setMovie(movie);
            layout->addWidget(view, stretch);
            if (topic->replay) {
                auto *replay = new QPushButton(this);
                replay->setIcon(QIcon(HelpAssetPath(QStringLiteral(":/original-help/replay.png"))));
                replay->setIconSize(QSize(24, 24));
                replay->setFixedSize(30, 30);
                replay->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:0;padding:0;}"));
                replay->setAccessibleName(QStringLiteral("重新播放"));
                replay->setObjectName(QStringLiteral("sourceInfoReplay"));
                replay->setToolTip(QStringLiteral("点击刷新以下示意动画"));
                replay->hide();
                layout->addWidget(replay, 0, Qt::AlignHCenter);
                // The button appears when the last frame is reached. A restart reports a lower
                // frame number, which hides it again.
                connect(movie, &QMovie::frameChanged, replay,
                    [movie, replay](int frame) { replay->setVisible(frame >= movie->LastFrame()); });
                connect(replay, &QPushButton::clicked, movie, &OnceGifMovie::RestartMovie);
            }
            // A movie already on its last frame is left there, a paused one goes on from its frame
            // and any other is started.
            const bool atLastFrame = movie->state() != QMovie::NotRunning
                && movie->currentFrameNumber() >= movie->LastFrame();
            if (!atLastFrame && movie->state() == QMovie::Paused)
                movie->setPaused(false);
            else if (!atLastFrame)
                movie->start();
        } else {
            delete movie;
            view->setText(QStringLiteral("此说明的动画暂不可用。"));
            layout->addWidget(view, stretch);
        }
    }

    auto *findRow = new QHBoxLayout;
    auto *findLabel = new QLabel(QStringLiteral("查找说明"), this);
    searchEdit = new QLineEdit(this);
    searchEdit->setObjectName(QStringLiteral("sourceInfoSearch"));
    searchEdit->setAccessibleName(QStringLiteral("在说明中查找文字"));
    auto *next = new QPushButton(QStringLiteral("下一个"), this);
    findRow->addWidget(findLabel);
    findRow->addWidget(searchEdit, 1);
    findRow->addWidget(next);
    layout->addLayout(findRow);
    // The row is built in any case and merely hidden without entries, so searchEdit is valid for
    // FindNext and the shortcut.
    for (QWidget *widget : {static_cast<QWidget *>(findLabel), static_cast<QWidget *>(searchEdit),
             static_cast<QWidget *>(next)})
        widget->setVisible(hasEntries);

    infoText = new QTextBrowser(this);
    infoText->setObjectName(QStringLiteral("sourceInfoText"));
    infoText->setOpenExternalLinks(false);
    infoText->setHtml(SourceInfoHtml(topicKey));
    infoText->setAccessibleName(QStringLiteral("说明正文"));
    layout->addWidget(infoText, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("关闭"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(next, &QPushButton::clicked, this, &SourceInfoDialog::FindNext);
    connect(searchEdit, &QLineEdit::returnPressed, this, &SourceInfoDialog::FindNext);
    auto *find = new QShortcut(QKeySequence::Find, this);
    // The find shortcut works wherever the focus is in this window.
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, searchEdit, [this] { searchEdit->setFocus(); });
}

SourceInfoDialog::~SourceInfoDialog() = default;

void SourceInfoDialog::FindNext()
{
    // Searches onward from the text cursor. On a miss it goes back to the start and tries once
    // more, so with two matches the third search selects the first again. If the text occurs
    // nowhere, the cursor stays at the start.
    const QString text = searchEdit->text();
    if (text.isEmpty())
        return;
    if (!infoText->find(text)) {
        infoText->moveCursor(QTextCursor::Start);
        infoText->find(text);
    }
    // With the focus in the text, the match shows as an active selection.
    infoText->setFocus();
}
