#pragma once

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QMargins>
#include <QPointer>

#include <functional>
#include <optional>

namespace ui {

// A QLabel that lays its text out once per width: the height it needs at each width asked for,
// and its size hints, are kept while its text, font, alignment, wrapping, margins, minimum size,
// direction, style and (for a selectable label) document stay the same (a plain QLabel lays its
// whole text out again on every query, and a selectable one twice). A plain text label without
// a buddy shares what it measured, its size hints too, with every label of the same inputs, so a
// page opened again measures none of its texts. It draws and behaves as a QLabel;
// QLabel::heightForWidth still measures afresh.
class TextLabel : public QLabel
{
public:
    explicit TextLabel(QWidget *parent = nullptr);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // What the height at a width depends on besides the width.
    struct Inputs
    {
        QString text;
        QFont font;
        Qt::Alignment alignment;
        bool wordWrap = false;
        Qt::TextFormat format = Qt::AutoText;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QMargins contents;
        int margin = 0;
        int indent = 0;
        int frameWidth = 0;
        QSize minimum;
        int maximumWidth = 0;
        // A buddy makes "&" a shortcut mark.
        const QWidget *buddy = nullptr;
        // The text document of a selectable label (none for others), its edits (of its text
        // and of its formats, such as a line height) and direction.
        const void *document = nullptr;
        int revision = -1;
        Qt::LayoutDirection documentDirection = Qt::LayoutDirectionAuto;

        bool operator==(const Inputs &other) const = default;
    };
    Inputs inputs() const;
    // Whether labels of these inputs measure alike, whichever label asks.
    static bool shared(const Inputs &in);
    // What labels of these inputs measured (a size hint, or a height at a width), made by
    // measure() once.
    enum class Measure { SizeHint, MinimumSizeHint, HeightForWidth };
    static QSize sharedMeasure(const Inputs &in, Measure what, int width, const std::function<QSize()> &measure);
    // QLabel's hint, shared where the inputs allow, else kept by this label.
    QSize sharedHint(Measure what, const std::function<QSize()> &hint) const;
    // What this label keeps holds for these inputs; forgotten when they differ.
    void remember(Inputs now) const;

    mutable Inputs m_inputs;
    mutable QHash<int, int> m_heights;
    mutable std::optional<QSize> m_sizeHint;
    mutable std::optional<QSize> m_minimumSizeHint;
};

} // namespace ui
