#include "screens/measurement/orifice_flow_calculator_screen.h"

#include "ui/theme/theme.h"
#include "core/decimal_text.h"
#include "core/field_rule.h"
#include "l10n/app_localizations.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/kernel/icon.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/picture_file.h"
#include "ui/kernel/shadow.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/page/result_value.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

using namespace orifice;

namespace {

constexpr int kDiagramHeight = 280;
constexpr int kMissingIconSize = 50;
// The Material glyph of a crossed-out picture (image_not_supported).
constexpr char16_t kMissingPictureGlyph = 0xF116;

// A raised full-width button in a colour of its own with dark text (the kit's coloured buttons
// write white, which bright cyan cannot carry).
class AccentButton : public QAbstractButton
{
public:
    AccentButton(const QColor &color, const QColor &textColor)
        : m_color(color)
        , m_textColor(textColor)
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    void setLabel(const QString &label)
    {
        m_label = label;
        setAccessibleName(label);
        updateGeometry();
        update();
    }

    QSize sizeHint() const override
    {
        const QMargins shadow = ui::shadowMargins(kElevation);
        const QFontMetricsF fm(labelFont());
        return {int(fm.horizontalAdvance(m_label)) + 48 + shadow.left() + shadow.right(),
                int(fm.height()) + 28 + shadow.top() + shadow.bottom()};
    }
    QSize minimumSizeHint() const override { return {80, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF shape = QRectF(rect()).marginsRemoved(ui::shadowMargins(kElevation).toMarginsF());
        const qreal radius = 20;
        QPainterPath path;
        path.addRoundedRect(shape, radius, radius);
        // Disabled: flat, in the kit's disabled container and content colours.
        if (!isEnabled()) {
            QColor container = theme::colors().onSurface;
            QColor content = container;
            container.setAlphaF(0.12f);
            content.setAlphaF(0.38f);
            p.fillPath(path, container);
            paintLabel(p, shape, content);
            return;
        }
        ui::paintShadow(p, shape, radius, isDown() || underMouse() ? kElevation + 1 : kElevation);
        p.fillPath(path, m_color);
        if (isDown())
            p.fillPath(path, QColor(0, 0, 0, 30));
        else if (underMouse())
            p.fillPath(path, QColor(0, 0, 0, 15));
        if (hasFocus()) {
            p.setPen(QPen(QColor(0, 0, 0, 120), 2));
            p.drawRoundedRect(shape.adjusted(3, 3, -3, -3), radius - 3, radius - 3);
        }
        paintLabel(p, shape, m_textColor);
    }

private:
    void paintLabel(QPainter &p, const QRectF &shape, const QColor &color) const
    {
        p.setFont(labelFont());
        p.setPen(color);
        const QRectF text = shape.adjusted(16, 0, -16, 0);
        p.drawText(text, Qt::AlignCenter | Qt::TextSingleLine,
                   QFontMetricsF(labelFont()).elidedText(m_label, Qt::ElideRight, text.width()));
    }

    static constexpr int kElevation = 2;

    QFont labelFont() const
    {
        QFont f = font();
        f.setPixelSize(18);
        f.setWeight(QFont::Bold);
        return f;
    }

    QColor m_color;
    QColor m_textColor;
    QString m_label;
};

// The diagram picture at its full height where the card is wide enough, else scaled down to the
// card's width as a whole (its proportions kept); a grey crossed-out picture icon when the file
// could not be read. The picture is read for the page alone: loaded as a QPixmap file it would
// stay in the pixmap cache after the page closed.
class DiagramView : public QWidget
{
public:
    explicit DiagramView(const QString &file)
        : m_picture(QPixmap::fromImage(ui::readPicture(file)))
    {
        if (m_picture.isNull()) {
            setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            setFixedHeight(kMissingIconSize);
        } else {
            const QSizeF size = m_picture.deviceIndependentSize();
            m_full = QSize(int(std::round(kDiagramHeight * size.width() / size.height())), kDiagramHeight);
            QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
            policy.setHeightForWidth(true);
            setSizePolicy(policy);
        }
    }

    bool hasPicture() const { return !m_picture.isNull(); }

    QSize sizeHint() const override { return m_picture.isNull() ? QSize(kMissingIconSize, kMissingIconSize) : m_full; }
    QSize minimumSizeHint() const override
    {
        return m_picture.isNull() ? QSize(kMissingIconSize, kMissingIconSize) : QSize(0, 0);
    }
    bool hasHeightForWidth() const override { return !m_picture.isNull(); }
    int heightForWidth(int width) const override
    {
        return m_picture.isNull() ? kMissingIconSize : shown(width).height();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::Antialiasing);
        if (m_picture.isNull()) {
            QFont f(ui::Icon::family(ui::Icon::Style::Filled));
            f.setPixelSize(kMissingIconSize);
            p.setFont(f);
            p.setPen(theme::toColor(0xFF9E9E9E));
            p.drawText(rect(), Qt::AlignCenter, QString(QChar(kMissingPictureGlyph)));
            return;
        }
        QRect box(QPoint(0, 0), shown(width()));
        box.moveCenter(rect().center());
        p.drawPixmap(QRectF(box), m_picture, QRectF(m_picture.rect()));
    }

private:
    // The picture's size in a width: its full size, or the width and the height in proportion.
    QSize shown(int width) const
    {
        if (width >= m_full.width())
            return m_full;
        const int w = qMax(0, width);
        return {w, int(std::round(qreal(w) * m_full.height() / m_full.width()))};
    }

    QPixmap m_picture;
    QSize m_full;
};

} // namespace

OrificeFlowCalculatorScreen::OrificeFlowCalculatorScreen(QWidget *parent)
    : OrificeFlowCalculatorScreen(QString::fromLatin1(diagramPath), parent)
{
}

OrificeFlowCalculatorScreen::OrificeFlowCalculatorScreen(const QString &diagramFile, QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
    , m_resultUnit(resultUnits().first())
{
    m_appBar->setBackgroundColor(theme::toColor(0xFF424242));
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    auto *body = new QVBoxLayout(column);
    body->setContentsMargins(16, 16, 16, 24);
    body->setSpacing(12);

    m_dpCtrl = ui::numberField();
    m_dpUnitDropDown = new ui::DropDown;
    m_dpUnitDropDown->setObjectName(u"dpUnitDropDown"_qs);
    for (DpUnit unit : {DpUnit::Mbar, DpUnit::MmH2O})
        m_dpUnitDropDown->addItem(dpUnitCode(unit), dpUnitCode(unit));
    m_dpUnitDropDown->combo()->setMinimumContentsLength(7);
    m_dpUnitDropDown->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    connect(m_dpUnitDropDown, &ui::DropDown::currentIndexChanged, this,
            [this](int index) { m_dpUnit = index == 1 ? DpUnit::MmH2O : DpUnit::Mbar; });
    auto *dpRow = new QHBoxLayout;
    dpRow->setSpacing(12);
    dpRow->addWidget(m_dpCtrl, 1);
    dpRow->addWidget(m_dpUnitDropDown, 0, Qt::AlignBottom);
    body->addLayout(dpRow);

    m_pipeDiaCtrl = ui::numberField();
    m_orificeDiaCtrl = ui::numberField();
    m_rhoCtrl = ui::numberField(u"1000"_qs);
    m_coeffCtrl = ui::numberField(u"0.6"_qs);
    for (QWidget *w : {m_pipeDiaCtrl, m_orificeDiaCtrl, m_rhoCtrl, m_coeffCtrl})
        body->addWidget(w);

    // The caption beside the drop-down is its label, so screen readers know it by it.
    m_resultUnitDropDown = new ui::DropDown;
    m_resultUnitDropDown->setLabelBeside(ui::TextRole::TitleMedium);
    for (const QString &unit : resultUnits())
        m_resultUnitDropDown->addItem(unit, unit);
    m_resultUnitDropDown->combo()->setMinimumContentsLength(7);
    m_resultUnitDropDown->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    connect(m_resultUnitDropDown, &ui::DropDown::currentIndexChanged, this,
            [this](int index) { m_resultUnit = resultUnits().value(index, resultUnits().first()); });
    auto *unitRow = new QHBoxLayout;
    unitRow->addWidget(m_resultUnitDropDown);
    unitRow->addStretch(1);
    body->addLayout(unitRow);

    auto *button = new AccentButton(theme::toColor(0xFF18FFFF), theme::toColor(0xDD000000));
    m_calculateButton = button;
    connect(button, &QAbstractButton::clicked, this, &OrificeFlowCalculatorScreen::calculateFlow);
    addCalculateAction(button);
    body->addWidget(button);

    auto *resultBox = new ui::Card;
    resultBox->setColor(theme::toColor(0xFFDCEDC8));
    resultBox->setBorderColor(theme::toColor(0xFF9E9E9E));
    resultBox->setElevation(0);
    resultBox->setRadius(12);
    resultBox->setPadding(16);
    m_resultLabel = ui::resultLabel(22, QFont::Bold);
    m_resultLabel->setObjectName(u"orificeResult"_qs);
    m_resultLabel->setText(m_resultText);
    m_resultLabel->setAlignment(Qt::AlignCenter);
    resultBox->contentLayout()->addWidget(m_resultLabel);
    body->addWidget(resultBox);

    auto *diagramCard = new ui::Card;
    diagramCard->contentLayout()->setSpacing(10);
    m_diagramTitle = ui::textLabel(ui::TextRole::TitleMedium);
    auto *diagram = new DiagramView(diagramFile);
    diagram->setObjectName(u"orificeDiagram"_qs);
    m_diagram = diagram;
    m_legend = new QLabel;
    m_legend->setTextFormat(Qt::PlainText);
    m_legend->setWordWrap(true);
    m_legend->setAlignment(Qt::AlignHCenter);
    diagramCard->contentLayout()->addWidget(m_diagramTitle);
    diagramCard->contentLayout()->addWidget(diagram);
    diagramCard->contentLayout()->addWidget(m_legend);
    body->addWidget(diagramCard);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

bool OrificeFlowCalculatorScreen::hasDiagram() const
{
    return static_cast<DiagramView *>(m_diagram)->hasPicture();
}

void OrificeFlowCalculatorScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.orifice_msg_1());
    m_dpCtrl->setLabel(l10n.orifice_msg_2());
    // The unit beside the field is known by the field's label.
    m_dpUnitDropDown->setHiddenLabel(l10n.orifice_msg_2());
    m_dpCtrl->setHint(l10n.orifice_msg_3());
    m_pipeDiaCtrl->setLabel(l10n.orifice_msg_4());
    m_pipeDiaCtrl->setHint(l10n.orifice_msg_5());
    m_orificeDiaCtrl->setLabel(l10n.orifice_msg_6());
    m_orificeDiaCtrl->setHint(l10n.orifice_msg_7());
    m_rhoCtrl->setLabel(l10n.orifice_msg_8());
    m_rhoCtrl->setHint(l10n.orifice_msg_9());
    m_coeffCtrl->setLabel(l10n.orifice_msg_10());
    m_coeffCtrl->setHint(l10n.orifice_msg_11());
    m_resultUnitDropDown->setLabel(l10n.orifice_msg_12());
    static_cast<AccentButton *>(m_calculateButton)->setLabel(l10n.orifice_msg_13());
    m_diagramTitle->setText(l10n.orifice_msg_16());
    m_legend->setText(l10n.orifice_msg_17());
    // The formula the picture draws under the pipe, for screen readers.
    m_diagram->setAccessibleName(l10n.orifice_msg_16());
    m_diagram->setAccessibleDescription(u"ΔP = P1 − P2; Q = C · A · √(2·ΔP / ((1 − β⁴)·ρ)), β = d2 / D1"_qs);
}

bool OrificeFlowCalculatorScreen::refused()
{
    // The root takes no negative difference, the density divides, and the bore stays inside the
    // pipe (β below 1); a field left empty, and a pipe of 0, have the tool's own message.
    using core::FieldRule;
    const auto check = [](ui::NumberField *field, const FieldRule &rule) {
        const std::optional<double> v = orifice::readNumber(field->text());
        field->checkRule(v, rule);
        return field->ruleRefused();
    };
    const std::optional<double> pipe = orifice::readNumber(m_pipeDiaCtrl->text());
    bool refused = check(m_dpCtrl, FieldRule::notNegative());
    refused = check(m_pipeDiaCtrl, FieldRule::notNegative()) || refused;
    const bool bore = check(m_orificeDiaCtrl, FieldRule::notNegative());
    if (!bore && pipe && std::isfinite(*pipe) && *pipe > 0)
        refused = check(m_orificeDiaCtrl, FieldRule::below(*pipe, u"mm"_qs)) || refused;
    refused = bore || refused;
    refused = check(m_rhoCtrl, FieldRule::positive()) || refused;
    refused = check(m_coeffCtrl, FieldRule::notNegative()) || refused;
    return refused;
}

void OrificeFlowCalculatorScreen::calculateFlow()
{
    Inputs in;
    in.dp = m_dpCtrl->text();
    in.pipeDiameter = m_pipeDiaCtrl->text();
    in.orificeDiameter = m_orificeDiaCtrl->text();
    in.density = m_rhoCtrl->text();
    in.coefficient = m_coeffCtrl->text();
    in.dpUnit = m_dpUnit;
    in.resultUnit = m_resultUnit;
    const AppLocalizations &l10n = AppLocalizations::of();
    if (refused()) {
        m_resultText.clear();
        m_resultLabel->setText(m_resultText);
        return;
    }
    const std::optional<double> q = flow(in);
    // Finite values whose product passes the largest number: the dash with its word.
    m_resultText = !q                ? l10n.orifice_msg_14()
                   : std::isfinite(*q) ? l10n.orifice_msg_15(core::toFixed(*q, 3), m_resultUnit)
                                       : l10n.orifice_msg_15(ui::tooLargeResult(l10n), QString()).trimmed();
    m_resultLabel->setText(m_resultText);
}
