#pragma once

// Mathematical formulas in TeX notation, laid out and painted with QPainter. The subset: Latin
// letters (italic), digits and operators, Greek letters (\alpha ... \Omega), sub- and
// superscripts (x_1, x^{-8}, braces for groups), \text{...} and \mathrm{...} in upright type,
// relation and operator symbols (\approx \cdot \times \pm \le \ge \neq \infty ...) and the
// spacing commands "\ ", \, \: \; \! \quad \qquad and ~.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <memory>

class QPainter;

namespace platform {

// One formula laid out in a font.
class Formula
{
public:
    virtual ~Formula() = default;
    virtual QSizeF size() const = 0;
    // The distance from the top to the main baseline.
    virtual qreal baseline() const = 0;
    virtual void paint(QPainter &painter, const QPointF &topLeft, const QColor &color) const = 0;
    // The formula's characters in reading order without layout ("ρKupfer ≈ 1.68·10−8 Ω·m"), for
    // screen readers and tests.
    virtual QString plainText() const = 0;
};

class FormulaRenderer
{
public:
    virtual ~FormulaRenderer() = default;
    // The laid-out formula, or nullptr when the text is outside the subset or malformed (the
    // caller then shows the line as plain text).
    virtual std::unique_ptr<Formula> layout(const QString &tex, const QFont &font) const = 0;
};

// Our own renderer of the subset above.
class TexRenderer : public FormulaRenderer
{
public:
    std::unique_ptr<Formula> layout(const QString &tex, const QFont &font) const override;
};

// The application's renderer.
const FormulaRenderer &formulaRenderer();

} // namespace platform
