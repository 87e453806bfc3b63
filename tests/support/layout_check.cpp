#include "support/layout_check.h"

#include "support/drawn_text.h"
#include "support/emoji_check.h"
#include "support/ui_driver.h"
#include "ui/layout/card.h"
#include "ui/text/fit_label.h"
#include "ui/controls/hub_button.h"
#include "ui/text/line_breaks.h"
#include "ui/frame/tab_bar.h"
#include "ui/theme/theme.h"
#include "ui/fields/text_field.h"
#include "ui/text/text_label.h"
#include "ui/controls/wrap_button.h"
#include "ui/text/wrap_label.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <optional>
#include <typeinfo>

namespace testing_ui {
namespace {

constexpr int kTolerance = 1;

const QAbstractScrollArea *scrollAreaOfViewport(const QWidget *w)
{
    const auto *area = qobject_cast<const QAbstractScrollArea *>(w->parentWidget());
    return area && area->viewport() == w ? area : nullptr;
}

QRect rectIn(const QWidget *w, const QWidget *page)
{
    return QRect(w->mapTo(page, QPoint(0, 0)), w->size());
}

// The part of the page through which w can be seen: every ancestor clips it sideways; those
// inside a scroll area's content clip it at the top and bottom too. Nothing when w sits in
// content that scrolls sideways on purpose.
std::optional<QRect> visibleSpan(const QWidget *w, const QWidget *page)
{
    constexpr int far = 1 << 24;
    QRect clip(-far, -far, 2 * far, 2 * far);
    bool vertical = true;
    for (const QWidget *a = w->parentWidget(); a; a = a->parentWidget()) {
        const QRect r = rectIn(a, page);
        // A scrollable tab bar moves its tabs sideways itself.
        if (const auto *tabs = qobject_cast<const ui::TabBar *>(a); tabs && tabs->isScrollable())
            return std::nullopt;
        if (const QAbstractScrollArea *area = scrollAreaOfViewport(a)) {
            if (area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
                return std::nullopt;
            clip.setLeft(qMax(clip.left(), r.left()));
            clip.setRight(qMin(clip.right(), r.right()));
            vertical = false;
        } else if (vertical) {
            clip &= r;
        } else {
            clip.setLeft(qMax(clip.left(), r.left()));
            clip.setRight(qMin(clip.right(), r.right()));
        }
        if (a == page)
            break;
    }
    return clip;
}

// A text scaled down to fit is never drawn under the smallest type.
QString scaledTextProblem(const ui::FitLabel *label)
{
    const qreal size = QFontInfo(label->font()).pixelSize() * label->scale();
    if (label->scale() < 1 && size < theme::metrics::smallestTextSize - 0.01)
        return u"text drawn at %1 px"_qs.arg(size, 0, 'f', 1);
    return {};
}

// A text drawn in fewer lines' height than it takes.
QString titleCut(const ui::FitLabel *title)
{
    const qreal needed = title->lineCount() * QFontMetricsF(title->font()).height() * title->scale();
    if (needed > title->contentsRect().height() + kTolerance)
        return u"title of %1 lines needs %2 px of height, has %3"_qs.arg(title->lineCount())
            .arg(qCeil(needed))
            .arg(title->contentsRect().height());
    return {};
}

QString titleProblem(const ui::FitLabel *title)
{
    if (QString problem = scaledTextProblem(title); !problem.isEmpty())
        return problem;
    // A title that may take two lines is drawn on one at the readable size at least, and goes
    // under it only in two; one kept on one line scales down to the smallest type, then wraps.
    const int pixels = QFontInfo(title->font()).pixelSize();
    const qreal size = pixels * title->scale();
    if (title->lineCount() == 1 && title->minimumScale() * pixels >= kReadableTitleSize - 0.01
        && size < kReadableTitleSize - 0.01)
        return u"title drawn at %1 px"_qs.arg(size, 0, 'f', 1);
    if (title->maximumLines() == 1 && title->isElided())
        return u"one-line title cut with an ellipsis"_qs;
    return titleCut(title);
}

// A wrapping label shorter than its lines (at most its maximum, the last one ending with an
// ellipsis) draws the last ones cut or not at all.
QString wrapLabelCut(const ui::WrapLabel *label)
{
    const int needed = label->heightForWidth(label->width());
    if (needed > label->height() + kTolerance)
        return u"text cut at the bottom (needs %1 px, has %2)"_qs.arg(needed).arg(label->height());
    return {};
}

// The first line break inside a number with its unit ("ppm/" | "°C", "25" | "°C") among the
// lines laid out in layout, whose text starts at offset of text.
QString unitBreak(const QString &text, const QTextLayout &layout, qsizetype offset = 0)
{
    const auto spans = core::unitSpans(text);
    for (int i = 1; i < layout.lineCount(); ++i) {
        const qsizetype at = offset + layout.lineAt(i).textStart();
        for (const auto &[start, end] : spans)
            if (start < at && at < end)
                return u"a number and its unit break apart at \"%1\""_qs.arg(text.mid(start, end - start).remove(u'\u2060'));
    }
    return {};
}

// The same for a label that lays its text out in a document, as the document shows it.
QString unitBreak(const QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (const QTextLayout *layout = block.layout())
            if (QString problem = unitBreak(block.text(), *layout); !problem.isEmpty())
                return problem;
    return {};
}

// The first line break inside a word of a script written with spaces, where no hyphen shows
// the cut ("Anlagenkennz" | "eichnung"); a break at a soft hyphen draws one.
QString wordBreak(const QString &text, const QTextLayout &layout)
{
    const auto spaced = [](QChar c) {
        const QChar::Script script = c.script();
        return c.isLetter()
               && (script == QChar::Script_Latin || script == QChar::Script_Cyrillic || script == QChar::Script_Greek
                   || script == QChar::Script_Arabic);
    };
    const auto invisible = [](QChar c) { return c == u'\u200B' || c == u'\u2060'; };
    for (int i = 1; i < layout.lineCount(); ++i) {
        qsizetype before = layout.lineAt(i).textStart() - 1;
        while (before > 0 && invisible(text[before]))
            --before;
        qsizetype after = layout.lineAt(i).textStart();
        while (after < text.size() - 1 && invisible(text[after]))
            ++after;
        if (before < 0 || after >= text.size() || !spaced(text[before]) || !spaced(text[after]))
            continue;
        qsizetype start = before, end = after;
        while (start > 0 && !text[start - 1].isSpace())
            --start;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        QString word = text.mid(start, end - start);
        return u"a word breaks inside without a hyphen at \"%1\""_qs.arg(word.remove(u'\u200B').remove(u'\u2060'));
    }
    return {};
}

// A field's label given more height than its lines (its row's tallest label) draws them at its
// bottom, right above its field; drawn at its top, they leave a gap over the field.
QString fieldLabelGap(const ui::WrapLabel *label)
{
    constexpr int kGap = 4;
    const int lines = label->heightForWidth(label->width());
    if (label->objectName() != u"fieldLabel" || label->height() - lines <= kGap || (label->alignment() & Qt::AlignBottom))
        return {};
    return u"lines drawn at the top leave a gap of %1 px over the field"_qs.arg(label->height() - lines);
}

// Text is never drawn under the smallest type.
QString smallTextProblem(const QLabel *label)
{
    if (label->text().trimmed().isEmpty())
        return {};
    const int size = QFontInfo(label->font()).pixelSize();
    return size < theme::metrics::smallestTextSize ? u"text drawn at %1 px"_qs.arg(size) : QString();
}

// The strip at a scrolling bar's edge that its arrow covers (the arrow and its margin), under
// which the labels have faded out.
constexpr int kArrowStrip = 22;
// The most a label may show of itself under the arrow.
constexpr qreal kUnderArrowOpacity = 0.15;

// A label drawn under the arrow at an edge past which the bar has more tabs: the bar fades its
// labels out there, so the arrow stands on the bar's colour alone.
QString textUnderArrow(const ui::TabBar *bar, bool left, bool right)
{
    for (int i = 0; i < bar->count(); ++i) {
        QWidget *tab = bar->tab(i);
        const QRect r = bar->tabRect(i);
        const bool underLeft = left && r.left() < kArrowStrip, underRight = right && r.right() >= bar->width() - kArrowStrip;
        if (!underLeft && !underRight)
            continue;
        for (const test::DrawnRun &run : test::drawnText(tab, false)) {
            const qreal from = r.left() + run.origin.x(), to = from + run.width;
            const auto shows = [&](qreal lo, qreal hi) {
                for (qreal x = qMax(lo, from); x <= qMin(hi, to); x += 1)
                    if (const qreal opacity = test::penOpacityAt(run, x - r.left()); opacity > kUnderArrowOpacity)
                        return opacity;
                return qreal(0);
            };
            qreal shown = underLeft ? shows(0, kArrowStrip) : 0;
            if (underRight)
                shown = qMax(shown, shows(bar->width() - kArrowStrip, bar->width()));
            if (shown > 0)
                return u"tab \"%1\" drawn under the bar's arrow at %2 %% opacity"_qs.arg(bar->tabText(i).simplified())
                    .arg(qRound(shown * 100));
        }
    }
    return {};
}

// A tab bar whose tabs run past its edges scrolls and shows an arrow at each edge past which it
// has more.
QString tabBarProblem(const ui::TabBar *bar)
{
    bool before = false, after = false;
    for (int i = 0; i < bar->count(); ++i) {
        const QRect r = bar->tabRect(i);
        before = before || r.left() < -kTolerance;
        after = after || r.right() > bar->width() - 1 + kTolerance;
    }
    if (!before && !after)
        return {};
    if (!bar->isScrollable())
        return u"tabs run past the bar's edge, which does not scroll"_qs;
    const auto *edges = bar->findChild<const QWidget *>(u"tabEdges"_qs, Qt::FindDirectChildrenOnly);
    if (!edges || !edges->isVisible())
        return u"tabs run past the bar's edge with no arrow to show them"_qs;
    return textUnderArrow(bar, before, after);
}

// With cutsOnly, only a text cut at the bottom or the side.
QString labelProblem(const QLabel *label, bool cutsOnly = false)
{
    if (QString problem = cutsOnly ? QString() : smallTextProblem(label); !problem.isEmpty())
        return problem;
    if (const auto *fit = qobject_cast<const ui::FitLabel *>(label)) {
        if (fit->objectName() == u"appBarTitle")
            return cutsOnly ? titleCut(fit) : titleProblem(fit);
        return cutsOnly ? QString() : scaledTextProblem(fit);
    }
    if (const auto *wrap = qobject_cast<const ui::WrapLabel *>(label)) {
        if (QString problem = wrapLabelCut(wrap); !problem.isEmpty() || cutsOnly)
            return problem;
        return fieldLabelGap(wrap);
    }
    // Subclasses paint their own text (and cut it with an ellipsis themselves); the kit's text
    // label draws as a QLabel.
    if (typeid(*label) != typeid(QLabel) && typeid(*label) != typeid(ui::TextLabel))
        return {};
    // A buddy's label shows "&&" as one "&".
    const QString text = label->buddy() ? ui::WrapButton::shownText(label->text()) : label->text();
    if (text.isEmpty() || label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)) || text.contains(u'\u2026'))
        return {};
    const QRect area = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                      -label->margin());
    // A wrapping label draws its units held together where that takes no more lines.
    QString shown = label->wordWrap() && !label->findChild<QTextDocument *>()
                        ? theme::wrappedLabelText(label->font(), area, Qt::TextWordWrap | int(label->alignment()), text)
                        : text;
    shown.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(shown, label->font());
    QTextOption option;
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0, widest = 0;
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        height += line.height();
        widest = qMax(widest, line.naturalTextWidth());
        ++lines;
    }
    layout.endLayout();
    if (const QTextDocument *document = label->findChild<QTextDocument *>(); document && !cutsOnly) {
        if (QString problem = unitBreak(*document); !problem.isEmpty())
            return problem;
    } else if (label->wordWrap() && !cutsOnly) {
        if (QString problem = unitBreak(shown, layout); !problem.isEmpty())
            return problem;
        if (QString problem = wordBreak(shown, layout); !problem.isEmpty())
            return problem;
    }
    // The style ends a one-line text too long for its label with an ellipsis; a label that can
    // be selected draws its text itself.
    const bool styleElides = !label->wordWrap() && lines == 1 && !label->findChild<QTextDocument *>();
    if (widest > area.width() + kTolerance && !styleElides)
        return u"text cut at the side (needs %1 px, has %2)"_qs.arg(qCeil(widest)).arg(area.width());
    // The height as the label itself measures and draws its lines.
    if (const QTextDocument *document = label->findChild<QTextDocument *>())
        height = document->size().height();
    else if (label->wordWrap())
        height = QFontMetrics(label->font()).boundingRect(area, Qt::TextWordWrap | int(label->alignment()), text).height();
    if (height > area.height() + kTolerance)
        return u"text cut at the bottom (needs %1 px, has %2)"_qs.arg(qCeil(height)).arg(area.height());
    // A label squeezed beside its control so that it stands a character or two per line.
    const int em = QFontInfo(label->font()).pixelSize();
    if (!cutsOnly && label->wordWrap() && lines > 2 && area.width() < 3 * em && text.size() > lines)
        return u"squeezed to %1 px, %2 lines"_qs.arg(area.width()).arg(lines);
    return {};
}

// The style options of a widget, as it paints itself.
struct EditAccess : QLineEdit
{
    static void options(const QLineEdit *e, QStyleOptionFrame *o) { (e->*&EditAccess::initStyleOption)(o); }
};
struct ComboAccess : QComboBox
{
    static void options(const QComboBox *c, QStyleOptionComboBox *o) { (c->*&ComboAccess::initStyleOption)(o); }
};
struct ButtonAccess : QPushButton
{
    static void options(const QPushButton *b, QStyleOptionButton *o) { (b->*&ButtonAccess::initStyleOption)(o); }
};

// The width an edit draws its text and its hint in: inside its border and padding, its text
// margins, the icons of its actions and the margin of two pixels on each side of its text.
qreal editTextRoom(const QLineEdit *edit)
{
    QStyleOptionFrame opt;
    EditAccess::options(edit, &opt);
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit)
                               .marginsRemoved(edit->textMargins());
    int icons = 0;
    for (const QWidget *icon : edit->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!icon->isHidden() && icon->inherits("QLineEditIconButton"))
            icons += icon->width() + edit->style()->pixelMetric(QStyle::PM_LineEditIconMargin, nullptr, edit);
    return contents.width() - icons - 4;
}

// A text field's hint inside its edit is drawn whole, not cut with an ellipsis.
QString hintProblem(const QLineEdit *edit)
{
    const QString hint = edit->placeholderText();
    if (hint.isEmpty())
        return {};
    const qreal room = editTextRoom(edit);
    if (const qreal needed = QFontMetricsF(edit->font()).horizontalAdvance(hint); needed > room + kTolerance)
        return u"hint \"%1\" cut in its field (needs %2 px, has %3)"_qs.arg(hint.simplified()).arg(qCeil(needed)).arg(qFloor(room));
    return {};
}

// A number field shows its value, the example number of its hint and a value of nine
// characters whole: measured with the edit's font against the room its text is drawn in.
QString numberEditProblem(const QLineEdit *edit, const ui::NumberField *field)
{
    static const QRegularExpression number(u"-?\\d+(?:[.,]\\d+)?"_qs);
    const qreal room = editTextRoom(edit);
    const QFontMetricsF metrics(edit->font());
    QStringList values{u"-1234.567"_qs};
    if (!edit->text().isEmpty())
        values << edit->text();
    if (const QRegularExpressionMatch m = number.match(field->hint()); m.hasMatch())
        values << m.captured();
    // Longer values may scroll in their field.
    for (const QString &value : values)
        if (const qreal needed = metrics.horizontalAdvance(value); value.size() <= 9 && needed > room + kTolerance)
            return u"value \"%1\" cut in its field (needs %2 px, has %3)"_qs.arg(value).arg(qCeil(needed)).arg(qFloor(room));
    return {};
}

// A drop-down shows its choice whole, on one line or wrapped onto more, unless its page asks
// for a choice cut with an ellipsis.
QString comboProblem(const QComboBox *combo)
{
    if (combo->property("elidesChoice").toBool())
        return {};
    QStyleOptionComboBox opt;
    ComboAccess::options(combo, &opt);
    const QString text = combo->currentIndex() < 0 ? combo->placeholderText() : combo->currentText();
    if (text.isEmpty())
        return {};
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
    const int iconRoom = opt.currentIcon.isNull() ? 0 : opt.iconSize.width() + 4;
    const int room = field.width() - iconRoom - 2;
    QTextLayout layout(text, combo->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal widest = 0;
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++lines) {
        line.setLineWidth(room);
        widest = qMax(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    // Wrapped, the lines need the height the font measures for them (one line is centred).
    const int height = lines > 1 ? QFontMetrics(combo->font()).boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, text).height() : 0;
    if (widest > room + kTolerance || height > field.height() + kTolerance)
        return u"choice \"%1\" cut (needs %2 px wide in %3 lines, has %4 x %5)"_qs.arg(text)
            .arg(qCeil(widest))
            .arg(lines)
            .arg(room)
            .arg(field.height());
    return {};
}

// A wrapping button's label is drawn whole: its lines, broken as the button breaks them beside its
// icon (or without it where a word does not fit there), fit the height of its contents.
QString wrapButtonProblem(const ui::WrapButton *button)
{
    const QString label = ui::WrapButton::shownText(button->text()).replace(u'\n', QChar::LineSeparator);
    if (label.isEmpty())
        return {};
    QStyleOptionButton opt;
    ButtonAccess::options(button, &opt);
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
    const auto linesIn = [&](int room, bool *brokenInWord) {
        QTextLayout layout;
        const qreal height = ui::breakParagraph(layout, button->layoutDirection(), label, button->font(), Qt::AlignCenter, room);
        *brokenInWord = false;
        for (int i = 0; i < layout.lineCount(); ++i)
            *brokenInWord = *brokenInWord || ui::endsWithHyphen(layout, layout.lineAt(i));
        return height;
    };
    bool broken = false;
    qreal height = 0;
    if (!button->icon().isNull())
        height = linesIn(qMax(1, contents.width() - button->iconSize().width() - 8), &broken);
    if (button->icon().isNull() || broken)
        height = linesIn(qMax(1, contents.width()), &broken);
    // A button's word is never broken over two lines ("Berech-" / "nen"), at a syllable or not.
    if (broken)
        return u"label \"%1\" broken inside a word with a hyphen"_qs.arg(label);
    if (height > contents.height() + kTolerance)
        return u"label \"%1\" cut at the top and bottom (needs %2 px, has %3)"_qs.arg(label)
            .arg(qCeil(height))
            .arg(contents.height());
    return {};
}

// A button's label is never cut with an ellipsis but where the page asks for one (the pills
// of a hub).
QString buttonProblem(const QAbstractButton *button, const QWidget *page)
{
    if (const auto *hub = qobject_cast<const ui::HubButton *>(button))
        return hub->isLabelElided() && !page->inherits("HubScreen")
                   ? u"label \"%1\" cut with an ellipsis"_qs.arg(hub->label())
                   : QString();
    if (const auto *wrap = qobject_cast<const ui::WrapButton *>(button))
        return wrapButtonProblem(wrap);
    const auto *push = qobject_cast<const QPushButton *>(button);
    if (!push)
        return {};
    const QString label = ui::WrapButton::shownText(push->text());
    if (label.contains(u'\u2026') && !push->accessibleName().contains(u'\u2026') && !push->accessibleName().isEmpty())
        return u"label \"%1\" cut with an ellipsis"_qs.arg(push->accessibleName());
    if (label.isEmpty() || label.contains(u'\n'))
        return {};
    QStyleOptionButton opt;
    ButtonAccess::options(push, &opt);
    const QRect contents = push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push);
    const int iconRoom = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
    const int needed = QFontMetrics(push->font()).horizontalAdvance(label);
    if (needed > contents.width() - iconRoom + kTolerance)
        return u"label \"%1\" cut with an ellipsis (needs %2 px, has %3)"_qs.arg(label).arg(needed).arg(contents.width() - iconRoom);
    return {};
}

QString unequalTiles(const QList<const QWidget *> &tiles)
{
    for (const QWidget *tile : tiles)
        if (qAbs(tile->width() - tiles.first()->width()) > kTolerance) {
            QStringList widths;
            for (const QWidget *t : tiles)
                widths << QString::number(t->width());
            return u"%1: tiles of one row %2 px wide"_qs.arg(describeWidget(tiles.first()), widths.join(u'/'));
        }
    return {};
}

// The same for tiles in a grid's row, one column each, whose columns take equal shares.
void gridTileProblems(const QGridLayout *grid, const QWidget *page, QStringList *out)
{
    QMap<int, QList<const QWidget *>> rows;
    QMap<int, int> rowStretch;
    for (int i = 0; i < grid->count(); ++i) {
        const QWidget *w = grid->itemAt(i)->widget();
        if (!w || !w->isVisibleTo(page) || !qobject_cast<const ui::Card *>(w) || (grid->itemAt(i)->alignment() & Qt::AlignHorizontal_Mask))
            continue;
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        const int stretch = grid->columnStretch(column);
        if (columnSpan != 1 || stretch <= 0 || rowStretch.value(row, stretch) != stretch) {
            rowStretch[row] = -1;
            continue;
        }
        rowStretch[row] = stretch;
        rows[row] << w;
    }
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
        if (rowStretch.value(it.key()) > 0)
            if (QString problem = unequalTiles(it.value()); !problem.isEmpty()) {
                *out << problem;
                return;
            }
}

// Tiles side by side in one row, given the same share of it, are as wide as each other.
void tileProblems(const QLayout *layout, const QWidget *page, QStringList *out)
{
    for (int i = 0; i < layout->count(); ++i)
        if (const QLayout *inner = layout->itemAt(i)->layout())
            tileProblems(inner, page, out);
    if (const auto *grid = qobject_cast<const QGridLayout *>(layout)) {
        gridTileProblems(grid, page, out);
        return;
    }
    const auto *row = qobject_cast<const QBoxLayout *>(layout);
    if (!row || (row->direction() != QBoxLayout::LeftToRight && row->direction() != QBoxLayout::RightToLeft))
        return;
    QList<const QWidget *> tiles;
    int stretch = -1;
    for (int i = 0; i < row->count(); ++i) {
        const QWidget *w = row->itemAt(i)->widget();
        if (!w || !w->isVisibleTo(page))
            continue;
        if (!qobject_cast<const ui::Card *>(w) || row->stretch(i) <= 0 || (stretch >= 0 && row->stretch(i) != stretch))
            return;
        stretch = row->stretch(i);
        tiles << w;
    }
    if (QString problem = unequalTiles(tiles); !problem.isEmpty())
        *out << problem;
}

// The width a layout may give w at the least: a set minimum wins over the hint.
int layoutMinimum(const QWidget *w)
{
    return w->minimumWidth() > 0                                        ? w->minimumWidth()
           : w->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored ? 0
                                                                        : w->minimumSizeHint().width();
}

// A field, drop-down or button (an icon button, a check box) given less width than it needs
// itself (a fixed width under the kit's minimum, a minimum taken away): its text or frame is
// cut, or it spills out of its slot. An edit sizes the icons inside it itself.
QString narrowerThanMinimum(const QWidget *w)
{
    if (!qobject_cast<const QLineEdit *>(w) && !qobject_cast<const QComboBox *>(w) && !qobject_cast<const QAbstractButton *>(w))
        return {};
    if (w->inherits("QLineEditIconButton"))
        return {};
    const int own = qMax(w->minimumWidth(), w->minimumSizeHint().width());
    if (w->width() >= own - kTolerance)
        return {};
    return u"%1 px wide, under its own minimum of %2 px"_qs.arg(w->width()).arg(own);
}

// The innermost widgets below w that cannot be narrower than width: what holds the page wide.
QStringList widestMinimum(const QWidget *w, int width)
{
    QStringList out;
    const auto children = w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *c : children) {
        if (c->isWindow() || !c->isVisibleTo(w))
            continue;
        // As a layout reads it: a set minimum wins over the hint.
        const int minimum = layoutMinimum(c);
        if (minimum <= width)
            continue;
        QStringList inner = widestMinimum(c, width);
        if (inner.isEmpty()) {
            // Held wide by its parts together: name them.
            QStringList parts;
            const auto all = c->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            for (const QWidget *part : all)
                if (!part->isWindow() && part->isVisibleTo(c))
                    parts << u"%1 %2 px"_qs.arg(describeWidget(part)).arg(part->minimumSizeHint().width());
            inner << u"%1 needs %2 px (%3)"_qs.arg(describeWidget(c)).arg(minimum).arg(parts.join(u" + "_qs));
        }
        out << inner;
    }
    return out;
}

} // namespace

QString describeWidget(const QWidget *w)
{
    QString name = accessibleName(w);
    if (name.isEmpty())
        if (const auto *label = qobject_cast<const QLabel *>(w))
            name = label->text();
    if (name.isEmpty())
        name = w->objectName();
    name = name.simplified();
    if (name.size() > 48)
        name = name.left(47) + u'\u2026';
    return u"%1 '%2'"_qs.arg(QString::fromLatin1(w->metaObject()->className()), name);
}

QString labelCut(const QLabel *label)
{
    const QWidget *parent = label->parentWidget();
    if (parent && !scrollAreaOfViewport(parent) && label->geometry().bottom() > parent->height() - 1 + kTolerance)
        return u"cut at the bottom by %1 (y %2..%3, its height %4)"_qs.arg(describeWidget(parent))
            .arg(label->y())
            .arg(label->geometry().bottom())
            .arg(parent->height());
    return labelProblem(label, true);
}

QStringList layoutProblems(QWidget *page, EmojiCheck emoji)
{
    QStringList out;
    QSet<const QWidget *> overflowing;
    const auto all = page->findChildren<QWidget *>();
    for (const QWidget *w : all) {
        if (w->isWindow() || !w->isVisibleTo(page) || w->width() <= 0 || w->height() <= 0)
            continue;
        if (overflowing.contains(w->parentWidget())) {
            overflowing.insert(w);
            continue;
        }
        if (QString narrow = narrowerThanMinimum(w); !narrow.isEmpty())
            out << describeWidget(w) + u": "_qs + narrow;
        const std::optional<QRect> span = visibleSpan(w, page);
        if (!span)
            continue;
        const QRect r = rectIn(w, page);
        if (r.left() < span->left() - kTolerance || r.right() > span->right() + kTolerance) {
            overflowing.insert(w);
            out << u"%1: extends past the visible width (x %2..%3, visible %4..%5)"_qs.arg(describeWidget(w))
                       .arg(r.left())
                       .arg(r.right())
                       .arg(span->left())
                       .arg(span->right());
            // Margins around the parts count too: look for parts nearly as wide.
            const QStringList culprits = widestMinimum(w, span->width() - 40);
            if (!culprits.isEmpty())
                out.last() += u"; held wide by "_qs + culprits.join(u", "_qs);
            else if (const QLayout *layout = w->layout())
                out.last() += u"; its layout needs %1 px"_qs.arg(layout->minimumSize().width());
            continue;
        }
        // A widget its parent is too short for is cut at the bottom (a row of buttons given no
        // height, a wrapped tab label in a bar of one line).
        if (const QWidget *parent = w->parentWidget(); parent && !scrollAreaOfViewport(parent)
            && w->geometry().bottom() > parent->height() - 1 + kTolerance) {
            out << u"%1: cut at the bottom by %2 (y %3..%4, its height %5)"_qs.arg(describeWidget(w), describeWidget(parent))
                       .arg(w->y())
                       .arg(w->geometry().bottom())
                       .arg(parent->height());
            continue;
        }
        // Buttons too narrow for their text end it with an ellipsis (the theme's style).
        QString problem;
        if (const auto *label = qobject_cast<const QLabel *>(w))
            problem = labelProblem(label);
        else if (const auto *edit = qobject_cast<const QLineEdit *>(w); edit && qobject_cast<const ui::TextField *>(w->parentWidget())) {
            if (const auto *number = qobject_cast<const ui::NumberField *>(w->parentWidget()))
                problem = numberEditProblem(edit, number);
            if (problem.isEmpty())
                problem = hintProblem(edit);
        }
        else if (const auto *combo = qobject_cast<const QComboBox *>(w))
            problem = comboProblem(combo);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            problem = buttonProblem(button, page);
        else if (const auto *bar = qobject_cast<const ui::TabBar *>(w))
            problem = tabBarProblem(bar);
        if (!problem.isEmpty())
            out << describeWidget(w) + u": "_qs + problem;
        if (const QLayout *layout = w->layout())
            tileProblems(layout, page, &out);
    }
    if (page->layout())
        tileProblems(page->layout(), page, &out);
    if (emoji == EmojiCheck::Drawn)
        out << emojiProblems(page);
    return out;
}

QList<QScrollArea *> shownScrollPages(QWidget *page)
{
    QList<QScrollArea *> pages;
    for (QScrollArea *area : page->findChildren<QScrollArea *>())
        if (area->isVisible() && area->widget() && area->widgetResizable()
            && area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
            pages << area;
    return pages;
}

int roomAfterLastLine(const QScrollArea *area)
{
    QWidget *content = area->widget();
    int bottom = 0;
    for (QWidget *w : content->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(content))
            continue;
        const QList<QWidget *> inner = w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        if (std::any_of(inner.begin(), inner.end(), [content](QWidget *c) { return c->isVisibleTo(content); }))
            continue;
        bottom = std::max(bottom, w->mapTo(content, QPoint(0, w->height())).y());
    }
    return content->height() - bottom;
}

} // namespace testing_ui
