#include "field_marks.h"

#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QVariant>

void SetComputedFieldState(QLineEdit *edit, int state, bool readOnly)
{
    if (!edit)
        return;
    edit->setReadOnly(readOnly);
    const char *word = "calculated";
    QString background = QStringLiteral("#E8F6F0");
    QString border = QStringLiteral("#237554");
    if (state == 0) {
        word = "missing";
        background = QStringLiteral("#FFF4E2");
        border = QStringLiteral("#A76100");
    } else if (state == 1) {
        word = "ready";
        background = QStringLiteral("#EAF3FF");
        border = QStringLiteral("#1768B3");
    }
    edit->setProperty("computedFieldState", QString::fromLatin1(word));
    edit->setStyleSheet(QStringLiteral("QLineEdit{background:%1;color:#163A5F;border:1px solid %2;border-radius:3px;"
                                       "min-height:25px;padding:0 5px;font-size:14px;}"
                                       "QLineEdit:focus{border:2px solid %2;padding:0 4px;}")
                            .arg(background, border));
}

void ClearComputedFieldState(QLineEdit *edit)
{
    if (!edit)
        return;
    edit->setReadOnly(false);
    edit->setProperty("computedFieldState", QVariant());
    edit->setStyleSheet(QString());
}

QIcon PaintHintIcon(bool documentVariant)
{
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(documentVariant ? QStringLiteral("#37668F") : QStringLiteral("#1768B3")), 1.5, Qt::SolidLine,
             Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (documentVariant) {
        painter.drawRoundedRect(QRectF(2.5, 2.5, 11, 14), 1.5, 1.5);
        painter.drawLine(QPointF(5, 6), QPointF(10, 6));
        painter.drawLine(QPointF(5, 9), QPointF(8, 9));
        painter.drawLine(QPointF(10, 15), QPointF(17, 8));
        painter.drawLine(QPointF(11.5, 16.5), QPointF(18.5, 9.5));
        painter.drawLine(QPointF(10, 15), QPointF(11.5, 16.5));
    } else {
        painter.drawEllipse(QRectF(2.5, 2.5, 15, 15));
        QFont font = painter.font();
        font.setPixelSize(13);
        font.setWeight(75);
        painter.setFont(font);
        painter.drawText(QRectF(2.5, 2, 15, 16), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("?"));
    }
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}

QIcon HintIcon()
{
    static const QIcon icon = PaintHintIcon(true);
    return icon;
}

QIcon QuestionHintIcon()
{
    static const QIcon icon = PaintHintIcon(false);
    return icon;
}
