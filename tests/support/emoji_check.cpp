#include "support/emoji_check.h"

#include "support/drawn_text.h"
#include "support/layout_check.h"

#include <QColor>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QWidget>

namespace testing_ui {
namespace {

// The emoji of a text, each with the variation selector or joiners that follow it.
QStringList emojiOf(const QString &text)
{
    QStringList out;
    const QList<uint> chars = text.toUcs4();
    for (qsizetype i = 0; i < chars.size(); ++i) {
        if (!isEmoji(chars[i]))
            continue;
        QList<uint> one{chars[i]};
        while (i + 1 < chars.size() && (chars[i + 1] == 0xFE0F || chars[i + 1] == 0x200D
                                        || (chars[i] == 0x200D && isEmoji(chars[i + 1]))))
            one << chars[++i];
        out << QString::fromUcs4(reinterpret_cast<const char32_t *>(one.constData()), one.size());
    }
    return out;
}

// Clearly neither grey nor transparent.
bool coloured(QRgb pixel)
{
    const QColor c = QColor::fromRgba(qUnpremultiply(pixel));
    return c.alpha() > 128 && c.hsvSaturation() > 96;
}

} // namespace

bool isEmoji(char32_t c)
{
    return (c >= 0x2300 && c <= 0x23FF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2B00 && c <= 0x2BFF)
        || (c >= 0x1F000 && c <= 0x1FAFF);
}

int colourInkHeight(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (coloured(row[x])) {
                top = qMin(top, y);
                bottom = y;
                break;
            }
    }
    return bottom < top ? 0 : bottom - top + 1;
}

qreal inkHeight(const QString &text, const QFont &font, qsizetype *colour)
{
    // Room for a picture many lines high: one drawn at a face's own size shows whole.
    const qreal line = QFontMetricsF(font).height();
    const int side = qBound(256, int(12 * line), 2048);
    QImage canvas(side, side, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(canvas.rect(), Qt::AlignCenter, text);
    }
    int top = side, bottom = -1;
    qsizetype count = 0;
    for (int y = 0; y < side; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < side; ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            top = qMin(top, y);
            bottom = y;
            count += coloured(row[x]);
        }
    }
    if (colour)
        *colour = count;
    return bottom < top ? 0 : bottom - top + 1;
}

QStringList emojiProblems(QWidget *page)
{
    QStringList out;
    // Measured once per font and emoji: a page repeats them.
    QHash<QString, qreal> measured;
    QList<QWidget *> widgets = page->findChildren<QWidget *>();
    widgets.prepend(page);
    for (QWidget *w : std::as_const(widgets)) {
        if ((w != page && (w->isWindow() || !w->isVisibleTo(page))) || w->width() <= 0 || w->height() <= 0)
            continue;
        QSet<QString> told;
        for (const test::DrawnRun &run : test::drawnText(w, false)) {
            for (const QString &emoji : emojiOf(run.text)) {
                const QString key = run.font.key() + u'|' + emoji;
                auto found = measured.constFind(key);
                if (found == measured.constEnd())
                    found = measured.insert(key, inkHeight(emoji, run.font));
                const qreal line = QFontMetricsF(run.font).height();
                if (*found <= kEmojiInkPerLine * line || told.contains(key))
                    continue;
                told.insert(key);
                out << u"%1: emoji \"%2\" drawn %3 px high in a line of %4 px"_qs.arg(describeWidget(w), emoji)
                           .arg(*found)
                           .arg(line, 0, 'f', 1);
            }
        }
    }
    return out;
}

} // namespace testing_ui
