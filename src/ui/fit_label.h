#pragma once

#include <QFont>
#include <QLabel>

namespace ui {

// A one-line label that scales its text down as a whole to fit its width instead of wrapping or
// cutting it; below the minimum scale it elides. It never asks for more than one line.
class FitLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FitLabel(QWidget *parent = nullptr);
    explicit FitLabel(const QString &text, QWidget *parent = nullptr);

    void setMinimumScale(qreal scale);
    qreal minimumScale() const { return m_minimumScale; }

    void setCapitalization(QFont::Capitalization capitalization);

    // The width of the text at full size.
    int naturalWidth() const;
    // The scale the text is drawn at in the current width (1 when it fits).
    qreal scale() const;
    // Whether the text is cut with an ellipsis because even the minimum scale does not fit.
    bool isElided() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QFont drawFont() const;
    qreal fitScale() const;

    qreal m_minimumScale = 0.4;
    QFont::Capitalization m_capitalization = QFont::MixedCase;
};

} // namespace ui
