#pragma once

#include "ui/kernel/icon.h"

#include <QToolButton>

namespace ui {

// A round icon-only button. Its label is both its tooltip and its accessible name.
class IconButton : public QToolButton
{
    Q_OBJECT

public:
    explicit IconButton(const Icon &icon = {}, const QString &label = {}, QWidget *parent = nullptr);

    void setGlyph(const Icon &icon);
    Icon glyph() const { return m_icon; }
    void setIconColor(const QColor &color);
    QColor iconColor() const { return m_color; }
    void setGlyphSize(int size);
    // The side of its square touch target: the Material 48 px, or less where its place has no
    // more room (inside a field).
    void setTargetSize(int size);

    // Icons that point along the reading direction (arrows) are drawn mirrored right-to-left.
    void setMirroredInRightToLeft(bool mirrored);
    bool isMirrored() const;

    void setLabel(const QString &label);
    QString label() const { return m_label; }

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    // With the focus ring over it once the keyboard is in use.
    void paintEvent(QPaintEvent *event) override;

private:
    void refreshIcon();

    Icon m_icon;
    QString m_label;
    QColor m_color;
    int m_size = 24;
    int m_target = 48;
    bool m_mirrorRtl = false;
};

} // namespace ui
