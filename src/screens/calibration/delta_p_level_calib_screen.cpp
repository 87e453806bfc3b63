#include "screens/calibration/delta_p_level_calib_screen.h"

#include "l10n/app_localizations.h"
#include "platform/clipboard.h"
#include "screens/calibration/calibration_numbers.h"
#include "screens/calibration/calibration_widgets.h"
#include "ui/kernel/accessibility.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/form_grid.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/layout/page_parts.h"
#include "ui/frame/snack_bar.h"
#include "ui/page/result_value.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QAction>
#include <QEvent>
#include <QToolButton>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

using namespace delta_p_level;

namespace {

// A small decorative icon inside the field at the start of the page's reading direction, also
// in a number field, whose line edit reads left to right on a right-to-left page. The line edit
// keeps the text clear of it; the icon takes no focus or clicks, and carries the field's name
// for screen readers.
class LeadingIcon : public QObject
{
public:
    LeadingIcon(ui::TextField *field, const char16_t *name)
        : QObject(field)
        , m_field(field)
        , m_icon(new QAction(ui::Icon::material(name).toIcon(18, theme::colors().onSurfaceVariant), QString(), this))
    {
        field->installEventFilter(this);
        place();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_field && event->type() == QEvent::LayoutDirectionChange)
            place();
        return QObject::eventFilter(watched, event);
    }

private:
    void place()
    {
        QLineEdit *edit = m_field->edit();
        const QLineEdit::ActionPosition side =
            edit->layoutDirection() == m_field->layoutDirection() ? QLineEdit::LeadingPosition : QLineEdit::TrailingPosition;
        if (m_placed && side == m_side)
            return;
        QString name;
        for (QToolButton *button : edit->findChildren<QToolButton *>())
            if (!button->accessibleName().isEmpty())
                name = button->accessibleName();
        edit->removeAction(m_icon);
        edit->addAction(m_icon, side);
        m_side = side;
        m_placed = true;
        for (QObject *object : m_icon->associatedObjects())
            if (auto *button = qobject_cast<QToolButton *>(object)) {
                // A picture, not a button.
                ui::markDecoration(button);
                button->setAccessibleName(name);
            }
    }

    ui::TextField *m_field;
    QAction *m_icon;
    QLineEdit::ActionPosition m_side = QLineEdit::LeadingPosition;
    bool m_placed = false;
};

void leadingIcon(ui::TextField *field, const char16_t *name)
{
    new LeadingIcon(field, name);
}

// The icon carries its field's label.
void nameIcon(ui::TextField *field)
{
    for (QToolButton *button : field->edit()->findChildren<QToolButton *>())
        button->setAccessibleName(field->label());
}

} // namespace

// A summary value: a ruler icon and "label: value" in an outlined rounded box; the text wraps
// in a narrow room.
class DeltaPLevelCalibScreen::SummaryChip : public QWidget
{
public:
    SummaryChip()
    {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(10, 6, 12, 6);
        row->setSpacing(6);
        auto *icon = new QLabel;
        icon->setPixmap(ui::Icon::material(u"straighten").toPixmap(18, theme::colors().primary));
        m_text = ui::plainLabel();
        row->addWidget(icon, 0, Qt::AlignVCenter);
        row->addWidget(m_text, 1);
    }
    void setText(const QString &text) { m_text->setText(text); }
    QString text() const { return m_text->text(); }
    // The width that shows the text on one line.
    int naturalWidth() const
    {
        return m_text->fontMetrics().horizontalAdvance(m_text->text()) + 18 + 6 + 22 + 4;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(theme::colors().outlineVariant, 1));
        p.setBrush(theme::colors().surface);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }

private:
    QLabel *m_text;
};

DeltaPLevelCalibScreen::DeltaPLevelCalibScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    const Inputs start;
    // The copy action comes before the language menu.
    m_copyButton = m_appBar->addIconAction(ui::Icon::material(u"content_copy"), QString());
    connect(m_copyButton, &QAbstractButton::clicked, this, &DeltaPLevelCalibScreen::copyCsv);
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 10);

    m_tankHeightCtrl = ui::numberField(start.tankHeight);
    m_lrvLevelCtrl = ui::numberField(start.lrvLevel);
    m_urvLevelCtrl = ui::numberField(start.urvLevel);
    m_densityCtrl = ui::numberField(start.density);
    m_gravityCtrl = ui::numberField(start.gravity);
    m_wetLegHeightCtrl = ui::numberField(start.wetLegHeight);
    m_wetLegDensityCtrl = ui::numberField(start.wetLegDensity);
    m_outMinCtrl = ui::numberField(start.outMin);
    m_outMaxCtrl = ui::numberField(start.outMax);
    for (ui::TextField *field : {m_tankHeightCtrl, m_lrvLevelCtrl, m_urvLevelCtrl, m_densityCtrl, m_gravityCtrl,
                                 m_wetLegHeightCtrl, m_wetLegDensityCtrl, m_outMinCtrl, m_outMaxCtrl})
        leadingIcon(field, u"tune");
    m_percentsCtrl = new ui::TextField;
    m_percentsCtrl->setText(start.percents);
    leadingIcon(m_percentsCtrl, u"percent");
    m_tankTypeDrop = new ui::DropDown;
    for (TankType t : {TankType::closedWet, TankType::closedDry, TankType::open})
        m_tankTypeDrop->addItem(QString(), int(t));
    m_unitDrop = new ui::DropDown;
    for (UnitDP u : {UnitDP::kPa, UnitDP::mbar, UnitDP::mmH2O, UnitDP::Pa})
        m_unitDrop->addItem(unitSymbol(u), int(u));
    m_tankTypeDrop->setCurrentData(int(m_tankType));
    m_unitDrop->setCurrentData(int(m_unit));

    ui::Card *basic = ui::titledCard(m_basicTitle = ui::boldLabel(16), {}, u"speed"_qs);
    basic->contentLayout()->addWidget(m_tankHeightCtrl);
    basic->contentLayout()->addWidget(calibration::pair(m_lrvLevelCtrl, m_urvLevelCtrl));
    basic->contentLayout()->addWidget(calibration::pair(m_densityCtrl, m_gravityCtrl));
    basic->contentLayout()->addWidget(calibration::pair(m_tankTypeDrop, m_unitDrop));
    m_wetLegLine = calibration::pair(m_wetLegHeightCtrl, m_wetLegDensityCtrl);
    basic->contentLayout()->addWidget(m_wetLegLine);
    body->addWidget(basic);

    ui::Card *output = ui::titledCard(m_outputTitle = ui::boldLabel(16), {}, u"speed"_qs);
    output->contentLayout()->addWidget(calibration::pair(m_outMinCtrl, m_outMaxCtrl));
    output->contentLayout()->addWidget(m_percentsCtrl);
    body->addWidget(output);

    ui::Card *table = ui::titledCard(m_tableTitle = ui::boldLabel(16), {}, u"speed"_qs);
    m_chips = new ui::FormGrid;
    m_chips->setSpacing(8, 8);
    for (int i = 0; i < 3; ++i) {
        auto *chip = new SummaryChip;
        m_chipList << chip;
        m_chips->addCell(chip);
    }
    m_table = new calibration::CalibrationTable;
    m_table->setTextPixelSize(14);
    m_tooLarge = ui::plainLabel();
    m_note = ui::plainLabel();
    ui::setTextRole(m_note, ui::TextRole::BodySmall);
    table->contentLayout()->addWidget(m_chips);
    table->contentLayout()->addWidget(m_table);
    table->contentLayout()->addWidget(m_tooLarge);
    table->contentLayout()->addWidget(m_note);
    body->addWidget(table);
    body->addStretch(1);

    for (ui::TextField *f : fields())
        connect(f, &ui::TextField::textChanged, this, &DeltaPLevelCalibScreen::refresh);
    connect(m_tankTypeDrop, &ui::DropDown::currentIndexChanged, this, [this] {
        m_tankType = TankType(m_tankTypeDrop->currentData().toInt());
        refresh();
    });
    connect(m_unitDrop, &ui::DropDown::currentIndexChanged, this, [this] {
        m_unit = UnitDP(m_unitDrop->currentData().toInt());
        refresh();
    });

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

DeltaPLevelCalibScreen::~DeltaPLevelCalibScreen() = default;

void DeltaPLevelCalibScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.dp_msg_1());
    m_copyButton->setLabel(l10n.dp_msg_18());
    m_basicTitle->setText(l10n.dp_msg_2());
    m_tankHeightCtrl->setLabel(l10n.dp_msg_3());
    m_lrvLevelCtrl->setLabel(l10n.dp_msg_4());
    m_urvLevelCtrl->setLabel(l10n.dp_msg_5());
    m_densityCtrl->setLabel(l10n.dp_msg_6());
    m_gravityCtrl->setLabel(l10n.dp_msg_7());
    m_tankTypeDrop->setLabel(l10n.dp_msg_8());
    m_tankTypeDrop->setItemTexts({l10n.dp_cat_closedWet(), l10n.dp_cat_closedDry(), l10n.dp_cat_open()});
    m_unitDrop->setLabel(l10n.dp_msg_9());
    m_wetLegHeightCtrl->setLabel(l10n.dp_msg_10());
    m_wetLegDensityCtrl->setLabel(l10n.dp_msg_11());
    m_outputTitle->setText(l10n.dp_msg_12());
    m_outMinCtrl->setLabel(l10n.dp_msg_13());
    m_outMaxCtrl->setLabel(l10n.dp_msg_14());
    m_percentsCtrl->setLabel(l10n.dp_msg_15());
    m_percentsCtrl->setHelperText(l10n.dp_msg_16());
    m_tableTitle->setText(l10n.dp_msg_17());
    m_table->setAccessibleName(l10n.dp_msg_17());
    m_note->setText(l10n.dp_msg_27());
    for (ui::TextField *f : fields())
        nameIcon(f);
    refresh();
}

QList<ui::TextField *> DeltaPLevelCalibScreen::fields() const
{
    return {m_tankHeightCtrl, m_lrvLevelCtrl, m_urvLevelCtrl, m_densityCtrl, m_gravityCtrl, m_wetLegHeightCtrl,
            m_wetLegDensityCtrl, m_outMinCtrl, m_outMaxCtrl, m_percentsCtrl};
}

Inputs DeltaPLevelCalibScreen::inputs() const
{
    Inputs in;
    in.tankHeight = m_tankHeightCtrl->text();
    in.lrvLevel = m_lrvLevelCtrl->text();
    in.urvLevel = m_urvLevelCtrl->text();
    in.density = m_densityCtrl->text();
    in.gravity = m_gravityCtrl->text();
    in.wetLegHeight = m_wetLegHeightCtrl->text();
    in.wetLegDensity = m_wetLegDensityCtrl->text();
    in.outMin = m_outMinCtrl->text();
    in.outMax = m_outMaxCtrl->text();
    in.percents = m_percentsCtrl->text();
    in.tankType = m_tankType;
    in.unit = m_unit;
    return in;
}

QStringList DeltaPLevelCalibScreen::chipTexts() const
{
    QStringList out;
    if (m_chips->isVisibleTo(this))
        for (SummaryChip *chip : m_chipList)
            out << chip->text();
    return out;
}

bool DeltaPLevelCalibScreen::refuseNotFinite()
{
    // The tank height counts only where the URV level takes it, the wet leg only for its tank.
    const bool wet = m_tankType == TankType::closedWet;
    const bool heightRead = !calibration::readNumber(m_urvLevelCtrl->text());
    bool refused = false;
    for (const auto &[field, read] : {std::pair{m_tankHeightCtrl, heightRead}, std::pair{m_lrvLevelCtrl, true},
                                      std::pair{m_urvLevelCtrl, true}, std::pair{m_densityCtrl, true},
                                      std::pair{m_gravityCtrl, true}, std::pair{m_wetLegHeightCtrl, wet},
                                      std::pair{m_wetLegDensityCtrl, wet}, std::pair{m_outMinCtrl, true},
                                      std::pair{m_outMaxCtrl, true}}) {
        if (!read) {
            field->clearRule();
            continue;
        }
        refused = field->refuseNotFinite() || refused;
    }
    return refused;
}

void DeltaPLevelCalibScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    // A value typed that is not finite is refused under its field, and the table withheld.
    m_rows = refuseNotFinite() ? std::vector<CalRow>() : buildTable(inputs());
    m_rowsUnit = m_unit;
    const QString symbol = unitSymbol(m_unit);
    m_wetLegLine->setVisible(m_tankType == TankType::closedWet);

    const std::optional<Summary> s = summary(m_rows);
    m_chips->setVisible(s.has_value());
    if (s) {
        const QString labels[] = {l10n.dp_msg_24(), l10n.dp_msg_25(), l10n.dp_msg_26()};
        const double values[] = {s->min, s->max, s->span};
        int widest = 0;
        for (int i = 0; i < 3; ++i) {
            m_chipList[i]->setText(labels[i] + u": "_qs
                                   + (std::isfinite(values[i]) ? fmt(1, values[i]) + u' ' + symbol : ui::tooLargeResult(l10n)));
            widest = qMax(widest, m_chipList[i]->naturalWidth());
        }
        // Side by side while they fit, else wrapped onto further lines.
        m_chips->setThresholds(2 * widest + 8, 3 * widest + 16);
    }

    m_table->setHeader({l10n.dp_msg_20(), l10n.dp_msg_21(), l10n.dp_msg_22(), l10n.dp_msg_23()});
    std::vector<QStringList> cells;
    bool tooLarge = false;
    for (const CalRow &r : m_rows) {
        cells.push_back({fmt(1, r.percent), fmt(3, r.levelM),
                         std::isfinite(r.dpInUnit) ? fmt(1, r.dpInUnit) + u' ' + symbol : fmt(1, r.dpInUnit),
                         fmt(2, r.outputMa)});
        tooLarge = tooLarge || !finite(r);
    }
    m_table->setRows(std::move(cells));
    m_tooLarge->setText(ui::tooLargeResult(l10n));
    m_tooLarge->setVisible(tooLarge);
}

void DeltaPLevelCalibScreen::copyCsv()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    platform::clipboard().setText(csv(m_rows, m_rowsUnit, {l10n.dp_msg_20(), l10n.dp_msg_21(), l10n.dp_msg_22(), l10n.dp_msg_23()}));
    ui::SnackBar::show(this, l10n.dp_msg_19());
}
