#include "ui/text/text_label.h"

#include "core/bounded_memo.h"
#include "ui/theme/theme.h"

#include <QEvent>
#include <QResizeEvent>
#include <QTextDocument>

namespace ui {

namespace {

// Widths a layout tries while it settles; more than that are forgotten.
constexpr qsizetype kKeptWidths = 32;
// Measures shared by all labels; past that many they are all forgotten.
constexpr std::size_t kKeptShared = 8192;

} // namespace

TextLabel::TextLabel(QWidget *parent)
    : QLabel(parent)
{
    // At an unchanged width it keeps its document's layout on a resize (event() below).
    setProperty(theme::kKeepsLayoutAtWidth, true);
}

TextLabel::Inputs TextLabel::inputs() const
{
    Inputs in;
    in.text = text();
    in.font = font();
    in.alignment = alignment();
    in.wordWrap = wordWrap();
    in.format = textFormat();
    in.direction = layoutDirection();
    in.contents = contentsMargins();
    in.margin = margin();
    in.indent = indent();
    in.frameWidth = frameWidth();
    in.minimum = minimumSize();
    in.maximumWidth = maximumWidth();
    in.buddy = buddy();
    // A selectable label holds its text in a document, which the theme may reshape.
    if (const auto *document = findChild<QTextDocument *>()) {
        in.document = document;
        in.revision = document->revision();
        in.documentDirection = document->defaultTextOption().textDirection();
    }
    return in;
}

bool TextLabel::shared(const Inputs &in)
{
    // An empty text may stand for a picture, and a document is the label's own.
    return !in.text.isEmpty() && !in.document;
}

QSize TextLabel::sharedMeasure(const Inputs &in, Measure what, int width, const std::function<QSize()> &measure)
{
    struct Key
    {
        Inputs in;
        Measure what;
        int width;
        bool operator==(const Key &other) const = default;
    };
    struct Hash
    {
        size_t operator()(const Key &k) const noexcept
        {
            const QMargins &c = k.in.contents;
            return qHashMulti(0, k.in.text, k.in.font, int(k.in.alignment), k.in.wordWrap, int(k.in.format),
                              int(k.in.direction), c.left(), c.top(), c.right(), c.bottom(), k.in.margin, k.in.indent,
                              k.in.frameWidth, k.in.minimum.width(), k.in.minimum.height(), k.in.maximumWidth,
                              int(k.what), k.width);
        }
    };
    static core::BoundedMemo<Key, QSize, Hash> measured(kKeptShared);
    return measured.get(Key{in, what, width}, measure);
}

void TextLabel::remember(Inputs now) const
{
    if (now == m_inputs)
        return;
    m_heights.clear();
    m_sizeHint.reset();
    m_minimumSizeHint.reset();
    m_inputs = std::move(now);
}

QSize TextLabel::sharedHint(Measure what, const std::function<QSize()> &hint) const
{
    // The style sets the font and margins when the label is polished.
    ensurePolished();
    Inputs in = inputs();
    if (shared(in))
        return sharedMeasure(in, what, 0, hint);
    // A label of its own (one that holds a document) keeps its hints while its inputs stay.
    remember(std::move(in));
    std::optional<QSize> &kept = what == Measure::SizeHint ? m_sizeHint : m_minimumSizeHint;
    if (!kept) {
        const QSize size = hint();
        // Measuring may fill the document with the label's text first.
        remember(inputs());
        kept = size;
    }
    return *kept;
}

QSize TextLabel::sizeHint() const
{
    return sharedHint(Measure::SizeHint, [this] { return QLabel::sizeHint(); });
}

QSize TextLabel::minimumSizeHint() const
{
    return sharedHint(Measure::MinimumSizeHint, [this] { return QLabel::minimumSizeHint(); });
}

int TextLabel::heightForWidth(int width) const
{
    Inputs now = inputs();
    if (shared(now)) {
        return sharedMeasure(now, Measure::HeightForWidth, width, [this, width] {
                   return QSize(0, QLabel::heightForWidth(width));
               }).height();
    }
    remember(std::move(now));
    if (const auto it = m_heights.constFind(width); it != m_heights.cend())
        return *it;
    const int height = QLabel::heightForWidth(width);
    // Measuring may fill the document with the label's text first.
    remember(inputs());
    if (m_heights.size() >= kKeptWidths)
        m_heights.clear();
    m_heights.insert(width, height);
    return height;
}

bool TextLabel::event(QEvent *event)
{
    // QLabel lays its document out afresh after every resize, which at the same width (a label
    // growing to its height) gives the same lines and drops what the theme set on it.
    if (event->type() == QEvent::Resize) {
        const auto *resize = static_cast<QResizeEvent *>(event);
        if (resize->size().width() == resize->oldSize().width() && findChild<QTextDocument *>())
            return QFrame::event(event);
    }
    return QLabel::event(event);
}

void TextLabel::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ContentsRectChange:
        m_heights.clear();
        m_sizeHint.reset();
        m_minimumSizeHint.reset();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

void TextLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // A selectable label lays its document out at its width when it next measures, which the
    // kept heights would spare it: it measures once now, so that the document, and what is read
    // from it before the next paint, has the label's width.
    if (event->size().width() != event->oldSize().width() && findChild<QTextDocument *>())
        QLabel::heightForWidth(width());
}

} // namespace ui
