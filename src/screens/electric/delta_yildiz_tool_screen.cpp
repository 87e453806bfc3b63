#include "screens/electric/delta_yildiz_tool_screen.h"

#include "l10n/app_localizations.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/form_grid.h"
#include "ui/text/line_height.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/page/result_value.h"
#include "ui/theme/theme.h"
#include "ui/controls/wrap_button.h"
#include "ui/text/wrap_label.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace delta_yildiz;

namespace {

const QColor kTeal(0x00, 0x80, 0x80);

void label(QPainter &p, const QPointF &at, const QString &text)
{
    // The top left corner of the laid-out text at the point, left to right.
    const QFontMetricsF fm(p.font());
    p.drawText(QPointF(at.x(), at.y() + fm.ascent()), text);
}

QPointF mid(const QPointF &a, const QPointF &b)
{
    return (a + b) / 2;
}

// The box that holds the schematic: 8:3, at least 160 high, on a faint grey with round corners.
class SchemaBox : public QWidget
{
public:
    explicit SchemaBox(const DeltaYTransformDir *dir)
        : m_dir(dir)
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return std::max(160, w * 3 / 8); }
    QSize sizeHint() const override { return {480, 180}; }
    QSize minimumSizeHint() const override { return {0, 160}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 31)); // 12 % black
        p.drawRoundedRect(QRectF(rect()), 12, 12);
        DYSchemaPainter(*m_dir, &AppLocalizations::of()).paint(p, QSizeF(size()));
    }

private:
    const DeltaYTransformDir *m_dir;
};

} // namespace

QRectF DYSchemaPainter::leftPanel(const QSizeF &s)
{
    return QRectF(QPointF(8, 8), QPointF(s.width() / 2 - 8, s.height() - 8));
}

QRectF DYSchemaPainter::rightPanel(const QSizeF &s)
{
    return QRectF(QPointF(s.width() / 2 + 8, 8), QPointF(s.width() - 8, s.height() - 8));
}

QPointF DYSchemaPainter::triA(const QRectF &r)
{
    return {r.left() + 0.15 * r.width(), r.bottom() - 0.2 * r.height()};
}

QPointF DYSchemaPainter::triB(const QRectF &r)
{
    return {r.right() - 0.15 * r.width(), r.bottom() - 0.2 * r.height()};
}

QPointF DYSchemaPainter::triC(const QRectF &r)
{
    return {r.left() + 0.5 * r.width(), r.top() + 0.15 * r.height()};
}

QPointF DYSchemaPainter::starCentre(const QRectF &r)
{
    return {r.left() + 0.55 * r.width(), r.top() + 0.55 * r.height()};
}

double DYSchemaPainter::armLength(const QRectF &r)
{
    return 0.32 * std::min(r.width(), r.height());
}

std::array<QPointF, 3> DYSchemaPainter::starEnds(const QRectF &r)
{
    const QPointF o = starCentre(r);
    const double len = armLength(r);
    const auto end = [&](double angle) { return o + QPointF(len * std::cos(angle), len * std::sin(angle)); };
    return {end(2.670353755551324), end(0.47123889803846897), end(-std::numbers::pi / 2)};
}

void DYSchemaPainter::paint(QPainter &p, const QSizeF &size) const
{
    p.save();
    QPen pen(kTeal, 2);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QFont f = p.font();
    f.setPixelSize(12);
    p.setFont(f);
    p.setLayoutDirection(Qt::LeftToRight);

    const double w = size.width();
    const double h = size.height();
    const bool toStar = m_dir == DeltaYTransformDir::deltaToY;
    label(p, {8, 6}, toStar ? u"Δ"_qs : m_l10n->delta_msg_14());
    label(p, {w / 2 + 8, 6}, toStar ? m_l10n->delta_msg_15() : u"Y"_qs);

    drawTriangle(p, leftPanel(size));
    drawStar(p, rightPanel(size));

    const QPointF tip(0.52 * w, h / 2);
    QPainterPath arrow(QPointF(0.48 * w, h / 2));
    arrow.lineTo(tip);
    arrow.lineTo(tip + QPointF(-8, -6));
    arrow.moveTo(tip);
    arrow.lineTo(tip + QPointF(-8, 6));
    p.drawPath(arrow);
    p.restore();
}

void DYSchemaPainter::drawTriangle(QPainter &p, const QRectF &r) const
{
    const QPointF a = triA(r), b = triB(r), c = triC(r);
    p.drawLine(a, b);
    p.drawLine(b, c);
    p.drawLine(c, a);
    label(p, mid(a, b) + QPointF(-14, -18), u"Rab"_qs);
    label(p, mid(b, c) + QPointF(6, -2), u"Rbc"_qs);
    label(p, mid(c, a) + QPointF(-38, -2), u"Rac"_qs);
    label(p, a + QPointF(-10, 2), u"a"_qs);
    label(p, b + QPointF(4, 2), u"b"_qs);
    label(p, c + QPointF(-4, -16), u"c"_qs);
}

void DYSchemaPainter::drawStar(QPainter &p, const QRectF &r) const
{
    const QPointF o = starCentre(r);
    const auto [pa, pb, pc] = starEnds(r);
    for (const QPointF &end : {pa, pb, pc}) {
        p.drawLine(o, end);
        const QPointF m = mid(o, end);
        p.drawRoundedRect(QRectF(m.x() - 5, m.y() - 8, 10, 16), 2, 2);
    }
    label(p, mid(o, pa) + QPointF(-24, -14), u"Ra"_qs);
    label(p, mid(o, pb) + QPointF(8, -14), u"Rb"_qs);
    // Beside the upright arm's box, clear of the box and of the arm.
    label(p, mid(o, pc) + QPointF(8, -8), u"Rc"_qs);
    label(p, pa + QPointF(-12, 2), u"a"_qs);
    label(p, pb + QPointF(6, 2), u"b"_qs);
    label(p, pc + QPointF(-4, -18), u"c"_qs);
}

DeltaYildizTool::DeltaYildizTool(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 12);

    auto *selectors = new ui::FormGrid(420, 720);
    m_dirDrop = new ui::DropDown;
    m_dirDrop->addItem(QString(), int(DeltaYTransformDir::deltaToY));
    m_dirDrop->addItem(QString(), int(DeltaYTransformDir::yToDelta));
    m_inUnitDrop = new ui::DropDown;
    m_outUnitDrop = new ui::DropDown;
    for (const QString &u : units()) {
        m_inUnitDrop->addItem(u, u);
        m_outUnitDrop->addItem(u, u);
    }
    for (int i = 0; i < 3; ++i) {
        m_captions[i] = new ui::WrapLabel;
        selectors->addCell(ui::captionRow(m_captions[i], drops()[i]));
    }
    connect(m_dirDrop, &ui::DropDown::currentIndexChanged, this,
            [this](int index) { setDirection(index == 1 ? DeltaYTransformDir::yToDelta : DeltaYTransformDir::deltaToY); });
    connect(m_inUnitDrop, &ui::DropDown::currentIndexChanged, this, [this] {
        m_inputUnit = m_inUnitDrop->currentData().toString();
        refresh();
    });
    connect(m_outUnitDrop, &ui::DropDown::currentIndexChanged, this,
            [this] { m_outputUnit = m_outUnitDrop->currentData().toString(); });
    body->addWidget(selectors);

    m_schema = new SchemaBox(&m_dir);
    m_schema->setObjectName(u"deltaSchema"_qs);
    body->addWidget(m_schema);

    const QStringList deltaNames = {u"Rab"_qs, u"Rbc"_qs, u"Rac"_qs};
    const QStringList starNames = {u"Ra"_qs, u"Rb"_qs, u"Rc"_qs};
    for (int i = 0; i < 3; ++i) {
        m_deltaCtrls[i] = ui::numberField();
        m_deltaCtrls[i]->setLabel(deltaNames[i]);
        m_starCtrls[i] = ui::numberField();
        m_starCtrls[i]->setLabel(starNames[i]);
        for (ui::TextField *field : {m_deltaCtrls[i], m_starCtrls[i]})
            field->setUnderlined(true);
        body->addWidget(m_deltaCtrls[i]);
        body->addWidget(m_starCtrls[i]);
    }
    for (int i = 0; i < 2; ++i) {
        // "Next" on the first two fields.
        connect(m_deltaCtrls[i], &ui::TextField::returnPressed, this, [this, i] { m_deltaCtrls[i + 1]->edit()->setFocus(); });
        connect(m_starCtrls[i], &ui::TextField::returnPressed, this, [this, i] { m_starCtrls[i + 1]->edit()->setFocus(); });
    }

    m_calculateButton = new ui::WrapButton;
    ui::setButtonVariant(m_calculateButton, ui::ButtonVariant::Outlined);
    m_calculateButton->setMinimumHeight(48);
    connect(m_calculateButton, &QAbstractButton::clicked, this, &DeltaYildizTool::calculate);
    addCalculateAction(m_calculateButton);
    body->addWidget(m_calculateButton);

    m_resultCard = new ui::Card;
    m_resultCard->setColor(theme::colors().primaryContainer);
    m_resultCard->setElevation(0);
    m_resultCard->setRadius(12);
    m_resultLabel = ui::resultLabel(18);
    ui::setLineHeight(m_resultLabel, 1.35);
    m_resultCard->contentLayout()->addWidget(m_resultLabel);
    body->addWidget(m_resultCard);

    m_hint = ui::textLabel(ui::TextRole::BodySmall);
    QColor hint = theme::colors().onSurfaceVariant;
    hint.setAlphaF(0.8f);
    ui::setTextColor(m_hint, hint);
    body->addWidget(m_hint);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

DeltaYildizTool::~DeltaYildizTool() = default;

void DeltaYildizTool::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.delta_msg_1());
    ui::setCaption(m_captions[0], m_dirDrop, l10n.delta_msg_2());
    m_dirDrop->setItemTexts({l10n.delta_msg_3(), l10n.delta_msg_4()});
    ui::setCaption(m_captions[1], m_inUnitDrop, l10n.delta_msg_5());
    ui::setCaption(m_captions[2], m_outUnitDrop, l10n.delta_msg_6());
    // The three drop-downs stand one under the other: their captions share one width, so that
    // the drop-downs line up (up to a width that leaves the drop-downs their room).
    int captionWidth = 0;
    for (QLabel *caption : m_captions)
        captionWidth = qMax(captionWidth, caption->fontMetrics().horizontalAdvance(caption->text()) + 1);
    for (QLabel *caption : m_captions)
        caption->setMinimumWidth(qMin(captionWidth, 160));
    for (int i = 0; i < 3; ++i) {
        m_deltaCtrls[i]->setHint(l10n.delta_msg_10());
        m_starCtrls[i]->setHint(l10n.delta_msg_10());
    }
    m_calculateButton->setText(ui::escapeMnemonic(l10n.delta_msg_11()));
    refresh();
}

void DeltaYildizTool::setDirection(DeltaYTransformDir dir)
{
    m_dir = dir;
    refresh();
}

void DeltaYildizTool::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const bool toStar = m_dir == DeltaYTransformDir::deltaToY;
    for (int i = 0; i < 3; ++i) {
        m_deltaCtrls[i]->setVisible(toStar);
        m_starCtrls[i]->setVisible(!toStar);
        m_deltaCtrls[i]->setSuffix(m_inputUnit);
        m_starCtrls[i]->setSuffix(m_inputUnit);
    }
    m_hint->setText(toStar ? l10n.delta_msg_12() : l10n.delta_msg_13());
    m_resultLabel->setText(m_result);
    m_resultCard->setVisible(!m_result.isEmpty());
    // What the schematic draws, for screen readers: each side's heading and its resistors.
    const QString delta = toStar ? u"Δ"_qs : l10n.delta_msg_14();
    const QString star = toStar ? l10n.delta_msg_15() : u"Y"_qs;
    m_schema->setAccessibleName(delta + u" / "_qs + star);
    m_schema->setAccessibleDescription(delta + u": Rab, Rbc, Rac; "_qs + star + u": Ra, Rb, Rc"_qs);
    m_schema->update();
}

void DeltaYildizTool::calculate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const bool toStar = m_dir == DeltaYTransformDir::deltaToY;
    const auto &inputs = toStar ? m_deltaCtrls : m_starCtrls;
    const auto &outputs = toStar ? m_starCtrls : m_deltaCtrls;
    const Outcome out =
        delta_yildiz::calculate(m_dir, {inputs[0]->text(), inputs[1]->text(), inputs[2]->text()}, m_inputUnit, m_outputUnit);
    switch (out.message) {
    case Message::EnterAllDeltaSides:
        m_result = l10n.delta_msg_7();
        break;
    case Message::EnterAllStarArms:
        m_result = l10n.delta_msg_9();
        break;
    case Message::InvalidInput:
        m_result = l10n.delta_msg_8();
        break;
    case Message::None: {
        const QStringList names = toStar ? QStringList{u"Ra"_qs, u"Rb"_qs, u"Rc"_qs}
                                         : QStringList{u"Rab"_qs, u"Rbc"_qs, u"Rac"_qs};
        QStringList lines;
        for (int i = 0; i < 3; ++i) {
            // Values so large that the sums pass the largest number: the dash with its word.
            if (!std::isfinite(out.values[i])) {
                lines << names[i] + u" = "_qs + ui::tooLargeResult(l10n);
                continue;
            }
            outputs[i]->setText(fmt(out.values[i]));
            lines << names[i] + u" = "_qs + fmt(out.values[i]) + u' ' + m_outputUnit;
        }
        m_result = lines.join(u'\n');
        break;
    }
    }
    refresh();
}
