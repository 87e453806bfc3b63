#pragma once

#include "screens/electric/delta_yildiz_tool.h"
#include "ui/frame/tool_screen.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>

class AppLocalizations;
class QLabel;
class QPainter;

namespace ui {
class AppBar;
class Card;
class DropDown;
class FormGrid;
class NumberField;
class WrapButton;
} // namespace ui

// The schematic above the fields: a resistor triangle on the left, a star on the right and an
// arrow between them, with captions that tell which side is entered and which is the result.
class DYSchemaPainter
{
public:
    DYSchemaPainter(DeltaYTransformDir dir, const AppLocalizations *l10n)
        : m_dir(dir)
        , m_l10n(l10n)
    {
    }

    void paint(QPainter &painter, const QSizeF &size) const;
    bool shouldRepaint(const DYSchemaPainter &previous) const { return previous.m_dir != m_dir; }

    static QPointF triA(const QRectF &r);
    static QPointF triB(const QRectF &r);
    static QPointF triC(const QRectF &r);
    // The star's centre, its arm length and the arm ends a, b, c.
    static QPointF starCentre(const QRectF &r);
    static double armLength(const QRectF &r);
    static std::array<QPointF, 3> starEnds(const QRectF &r);
    static QRectF leftPanel(const QSizeF &size);
    static QRectF rightPanel(const QSizeF &size);

private:
    void drawTriangle(QPainter &p, const QRectF &r) const;
    void drawStar(QPainter &p, const QRectF &r) const;

    DeltaYTransformDir m_dir;
    const AppLocalizations *m_l10n;
};

// The delta-star converter: direction, input and output units, the schematic, three fields of
// the direction's network, and on Calculate the other network's values.
class DeltaYildizTool : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit DeltaYildizTool(QWidget *parent = nullptr);
    ~DeltaYildizTool() override;

    void retranslate() override;

    DeltaYTransformDir direction() const { return m_dir; }
    QString resultText() const { return m_result; }

private:
    void calculate();
    void setDirection(DeltaYTransformDir dir);
    void refresh();

    ui::AppBar *m_appBar = nullptr;
    ui::DropDown *m_dirDrop = nullptr;
    ui::DropDown *m_inUnitDrop = nullptr;
    ui::DropDown *m_outUnitDrop = nullptr;
    std::array<ui::DropDown *, 3> drops() const { return {m_dirDrop, m_inUnitDrop, m_outUnitDrop}; }
    std::array<QLabel *, 3> m_captions{};
    QWidget *m_schema = nullptr;
    std::array<ui::NumberField *, 3> m_deltaCtrls{};
    std::array<ui::NumberField *, 3> m_starCtrls{};
    ui::WrapButton *m_calculateButton = nullptr;
    ui::Card *m_resultCard = nullptr;
    QLabel *m_resultLabel = nullptr;
    QLabel *m_hint = nullptr;

    DeltaYTransformDir m_dir = DeltaYTransformDir::deltaToY;
    QString m_inputUnit = u"Ω"_qs;
    QString m_outputUnit = u"Ω"_qs;
    QString m_result;
};
