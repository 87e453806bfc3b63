#include "screens/unit_converter_screen.h"

#include "ui/theme/theme.h"
#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/layout/page_parts.h"
#include "ui/page/result_row.h"
#include "ui/page/result_value.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <memory>
#include <utility>

namespace {

constexpr QStringView gasFlowCategory = u"gas_flow";
constexpr QStringView massConcentrationCategory = u"conc_mass";

// Grey 400 of the Material palette.
const QColor swapBorderColor(0xBD, 0xBD, 0xBD);

void makeSectionTitle(QLabel *label)
{
    label->setObjectName(u"sectionTitle"_qs);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    ui::setTextRole(label, ui::TextRole::TitleSmall);
}

// A field's own label shown as a section title; the field's 4 px below it make 8.
void useLabelAsSectionTitle(QLabel *label)
{
    makeSectionTitle(label);
    label->setContentsMargins(0, 0, 0, 4);
}

// Texts in another script than the page's (a symbol, a label computed before a language
// switch) would otherwise align by their own direction.
void alignToPage(QLabel *label, Qt::LayoutDirection direction)
{
    label->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter
                        | (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
}

// A row's value and its unit symbol read left to right on either page, as the result line does
// ("2.5e-5 bar"): on a right-to-left page the mirrored row takes the unit first.
void orderValueAndUnit(ui::ResultRow *row, Qt::LayoutDirection direction)
{
    auto *line = static_cast<QBoxLayout *>(row->layout());
    QLabel *first = direction == Qt::RightToLeft ? row->unitLabel() : row->valueLabel();
    QLabel *second = first == row->unitLabel() ? row->valueLabel() : row->unitLabel();
    if (line->indexOf(first) == 1 && line->indexOf(second) == 2)
        return;
    line->removeWidget(first);
    line->removeWidget(second);
    line->insertWidget(1, first, 0, Qt::AlignVCenter);
    line->insertWidget(2, second, 0, Qt::AlignVCenter);
}

QString unitLabel(const core::UnitDef &unit)
{
    return AppLocalizations::of().textOf(unit.labelKey());
}

} // namespace

// A note: an information icon and the wrapping text beside it.
class UnitConverterScreen::Hint : public QWidget
{
public:
    explicit Hint(QWidget *parent)
        : QWidget(parent)
        , m_text(new QLabel(this))
    {
        auto *icon = new QLabel(this);
        icon->setPixmap(ui::Icon::pixmap(u"info_outline", 18, theme::colors().onSurfaceVariant));
        icon->setFixedSize(18, 18);
        m_text->setWordWrap(true);
        m_text->setTextFormat(Qt::PlainText);
        ui::setTextRole(m_text, ui::TextRole::BodySmall);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        row->addWidget(icon, 0, Qt::AlignTop);
        row->addWidget(m_text, 1);
    }

    void setText(const QString &text) { m_text->setText(text); }

private:
    QLabel *m_text;
};

// The round outlined button that exchanges source and target; its arrows follow the axis of
// the unit row.
class UnitConverterScreen::SwapButton : public ui::IconButton
{
public:
    static constexpr int size = 44;

    explicit SwapButton(QWidget *parent)
        : ui::IconButton({}, {}, parent)
    {
        setGlyphSize(20);
        setIconColor(theme::colors().primary);
        setFixedSize(size, size);
        setAxis(Qt::Horizontal);
    }

    void setAxis(Qt::Orientation axis)
    {
        if (axis == m_axis && !glyph().isNull())
            return;
        m_axis = axis;
        setGlyph(ui::Icon::material(axis == Qt::Horizontal ? u"swap_horiz" : u"swap_vert"));
    }

    QSize sizeHint() const override { return {size, size}; }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ui::IconButton::paintEvent(event);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(swapBorderColor, 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

private:
    Qt::Orientation m_axis = Qt::Horizontal;
};

// Source menu, swap button and target menu: side by side from 360 px of width on, stacked
// below that.
class UnitConverterScreen::UnitRow : public QWidget
{
public:
    static constexpr int sideBySideFrom = 360;
    static constexpr int gap = 8;

    UnitRow(QWidget *from, SwapButton *swap, QWidget *to, QWidget *parent)
        : QWidget(parent)
        , m_from(from)
        , m_swap(swap)
        , m_to(to)
    {
        setObjectName(u"unitRow"_qs);
        for (QWidget *w : {m_from, static_cast<QWidget *>(m_swap), m_to})
            w->setParent(this);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }

    int heightForWidth(int width) const override
    {
        const int from = m_from->sizeHint().height();
        const int to = m_to->sizeHint().height();
        if (width < sideBySideFrom)
            return from + gap + SwapButton::size + gap + to;
        return qMax(qMax(from, to), SwapButton::size);
    }

    QSize sizeHint() const override { return {sideBySideFrom, heightForWidth(sideBySideFrom)}; }

    QSize minimumSizeHint() const override
    {
        const int width = qMax(m_from->minimumSizeHint().width(), m_to->minimumSizeHint().width());
        return {width, heightForWidth(width)};
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        place();
    }

    void changeEvent(QEvent *event) override
    {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::LayoutDirectionChange)
            place();
    }

private:
    void place()
    {
        const int w = width();
        const int fromHeight = m_from->sizeHint().height();
        const int toHeight = m_to->sizeHint().height();
        const int button = SwapButton::size;
        QRect from, swap, to;
        if (w < sideBySideFrom) {
            m_swap->setAxis(Qt::Vertical);
            from = QRect(0, 0, w, fromHeight);
            swap = QRect((w - button) / 2, from.bottom() + 1 + gap, button, button);
            to = QRect(0, swap.bottom() + 1 + gap, w, toHeight);
        } else {
            m_swap->setAxis(Qt::Horizontal);
            const int h = height();
            const int side = (w - button - 2 * gap) / 2;
            from = QRect(0, (h - fromHeight) / 2, side, fromHeight);
            swap = QRect(from.right() + 1 + gap, (h - button) / 2, button, button);
            const int toLeft = swap.right() + 1 + gap;
            to = QRect(toLeft, (h - toHeight) / 2, w - toLeft, toHeight);
        }
        m_from->setGeometry(QStyle::visualRect(layoutDirection(), rect(), from));
        m_swap->setGeometry(QStyle::visualRect(layoutDirection(), rect(), swap));
        m_to->setGeometry(QStyle::visualRect(layoutDirection(), rect(), to));
    }

    QWidget *m_from;
    SwapButton *m_swap;
    QWidget *m_to;
};

UnitConverterScreen::UnitConverterScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_stdPreset(core::stdGasPresets().front().value)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);

    m_categoryMenu = new ui::DropDown(content);
    m_categoryMenu->setObjectName(u"categoryMenu"_qs);
    useLabelAsSectionTitle(m_categoryMenu->labelWidget());
    for (const QString &category : core::unitCategoryKeys())
        m_categoryMenu->addItem(getCategoryName(category), category);
    onChoice(m_categoryMenu, &UnitConverterScreen::chooseCategory);
    column->addWidget(m_categoryMenu);
    column->addSpacing(12);

    m_gasPanel = stdGasPanel();
    column->addWidget(m_gasPanel);

    m_concNote = new Hint(content);
    m_concNote->setContentsMargins(0, 0, 0, 8);
    column->addWidget(m_concNote);

    m_unitsTitle = ui::textLabel(ui::TextRole::TitleSmall);
    column->addWidget(m_unitsTitle);
    column->addSpacing(8);

    m_fromMenu = new ui::DropDown;
    m_fromMenu->setObjectName(u"sourceUnitMenu"_qs);
    m_toMenu = new ui::DropDown;
    m_toMenu->setObjectName(u"targetUnitMenu"_qs);
    // A unit's label stays on one line, cut with an ellipsis.
    m_fromMenu->setChoiceElided(true);
    m_toMenu->setChoiceElided(true);
    m_swap = new SwapButton(content);
    m_swap->setObjectName(u"swapButton"_qs);
    auto *unitRow = new UnitRow(m_fromMenu, m_swap, m_toMenu, content);
    onChoice(m_fromMenu, &UnitConverterScreen::chooseFromUnit);
    onChoice(m_toMenu, &UnitConverterScreen::chooseToUnit);
    connect(m_swap, &QAbstractButton::clicked, this, &UnitConverterScreen::swapUnits);
    column->addWidget(unitRow);
    column->addSpacing(16);

    m_valueField = new ui::NumberField(content);
    m_valueField->setObjectName(u"valueField"_qs);
    useLabelAsSectionTitle(m_valueField->labelWidget());
    m_valueField->setText(m_input);
    m_valueField->setTrailingIcon(ui::Icon::material(u"calculate").toPixmap(24, theme::colors().onSurfaceVariant));
    connect(m_valueField, &ui::TextField::textEdited, this, [this](const QString &text) {
        m_input = text;
        recalc();
    });
    column->addWidget(m_valueField);
    column->addSpacing(16);

    m_resultTitle = ui::textLabel(ui::TextRole::TitleSmall);
    column->addWidget(m_resultTitle);
    column->addSpacing(8);
    auto *resultCard = new ui::Card(content);
    resultCard->setPadding(16);
    m_resultText = new QLabel(resultCard);
    m_resultText->setObjectName(u"conversionResult"_qs);
    m_resultText->setTextFormat(Qt::PlainText);
    m_resultText->setWordWrap(true);
    m_resultText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont resultFont = m_resultText->font();
    resultFont.setPixelSize(18);
    resultFont.setWeight(QFont::DemiBold);
    m_resultText->setFont(resultFont);
    resultCard->contentLayout()->addWidget(m_resultText);
    column->addWidget(resultCard);
    column->addSpacing(16);

    m_allTitle = ui::textLabel(ui::TextRole::TitleSmall);
    column->addWidget(m_allTitle);
    column->addSpacing(8);
    m_allCard = new ui::Card(content);
    m_allCard->setObjectName(u"allUnitsCard"_qs);
    m_allCard->setPadding(16, 8, 16, 8);
    m_allCard->contentLayout()->setSpacing(0);
    column->addWidget(m_allCard);
    column->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, content));

    applyDirection();
    showStdConditions();
    retranslate();
    recalc();
}

QWidget *UnitConverterScreen::stdGasPanel()
{
    // The card with its 12 px below, shown and hidden together.
    auto *panel = new QWidget;
    panel->setObjectName(u"stdGasPanel"_qs);
    auto *outer = new QVBoxLayout(panel);
    outer->setContentsMargins(0, 0, 0, 12);
    auto *card = new ui::Card(panel);
    card->setPadding(12);
    outer->addWidget(card);
    QVBoxLayout *column = card->contentLayout();
    column->setSpacing(0);

    m_presetMenu = new ui::DropDown(card);
    m_presetMenu->setObjectName(u"presetMenu"_qs);
    useLabelAsSectionTitle(m_presetMenu->labelWidget());
    for (const core::StdGasPreset &preset : core::stdGasPresets())
        m_presetMenu->addItem(preset.value, preset.value);
    onChoice(m_presetMenu, &UnitConverterScreen::choosePreset);
    column->addWidget(m_presetMenu);
    column->addSpacing(8);

    m_tempField = new ui::NumberField(u"T (°C)"_qs, card);
    m_pressureField = new ui::NumberField(u"P (kPa)"_qs, card);
    auto *fields = new QHBoxLayout;
    fields->setSpacing(8);
    fields->addWidget(m_tempField, 1);
    fields->addWidget(m_pressureField, 1);
    column->addLayout(fields);
    column->addSpacing(4);
    for (auto [field, value] : {std::pair{m_tempField, &m_stdTempC}, std::pair{m_pressureField, &m_stdPressureKPa}}) {
        connect(field, &ui::TextField::textEdited, this,
                [this, field, value](const QString &text) { editStdCondition(field, value, text); });
        // The typed text stays while it is edited; afterwards the field shows the value in force,
        // or, refused, what was typed with the reason under it.
        connect(field, &ui::TextField::editingFinished, this, [field, value] {
            if (!field->ruleRefused())
                field->setText(core::toFixed(*value, 3));
        });
    }

    m_gasNote = new Hint(card);
    column->addWidget(m_gasNote);
    column->addSpacing(22);
    return panel;
}

void UnitConverterScreen::onChoice(ui::DropDown *menu, void (UnitConverterScreen::*handler)(const QString &))
{
    // A change of the current item signals before the user's choice does; a choice that changed
    // nothing (the item already shown) only comes as the latter.
    auto changed = std::make_shared<bool>(false);
    connect(menu, &ui::DropDown::currentIndexChanged, this, [this, menu, handler, changed](int index) {
        if (index < 0)
            return;
        *changed = true;
        QTimer::singleShot(0, menu, [changed] { *changed = false; });
        (this->*handler)(menu->combo()->itemData(index).toString());
    });
    connect(menu, &ui::DropDown::activated, this, [this, menu, handler, changed](int index) {
        if (std::exchange(*changed, false) || index < 0)
            return;
        (this->*handler)(menu->combo()->itemData(index).toString());
    });
}

std::vector<core::UnitDef> UnitConverterScreen::getUnitsForCategory() const
{
    return core::unitsForCategory(m_category, m_stdTempC, m_stdPressureKPa);
}

QString UnitConverterScreen::getCategoryName(const QString &category)
{
    const QString key = core::unitCategoryNameKey(category);
    return key.isEmpty() ? category : AppLocalizations::of().textOf(key);
}

void UnitConverterScreen::chooseCategory(const QString &category)
{
    m_category = category;
    const auto units = getUnitsForCategory();
    if (!units.empty()) {
        m_fromKey = units.front().key();
        m_toKey = units.size() > 1 ? units[1].key() : units.front().key();
    }
    rebuild();
    recalc();
}

void UnitConverterScreen::chooseFromUnit(const QString &key)
{
    m_fromKey = key;
    rebuild();
    recalc();
}

void UnitConverterScreen::chooseToUnit(const QString &key)
{
    m_toKey = key;
    rebuild();
    recalc();
}

void UnitConverterScreen::swapUnits()
{
    std::swap(m_fromKey, m_toKey);
    rebuild();
    recalc();
}

void UnitConverterScreen::choosePreset(const QString &preset)
{
    m_stdPreset = preset;
    for (const core::StdGasPreset &p : core::stdGasPresets()) {
        if (p.value == preset && p.tempC && p.pressureKPa) {
            m_stdTempC = *p.tempC;
            m_stdPressureKPa = *p.pressureKPa;
        }
    }
    showStdConditions();
    rebuild();
    recalc();
}

void UnitConverterScreen::editStdCondition(ui::NumberField *field, double *target, const QString &text)
{
    const auto value = core::parseUnitValue(text);
    if (!value)
        return;
    // No gas at or below absolute zero or at an absolute pressure of zero or below: the molar
    // volume divides by the temperature, the actual flow by the pressure.
    const core::FieldRule rule = target == &m_stdTempC
                                     ? core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius)
                                     : core::FieldRule::positive();
    if (field->checkRule(value, rule))
        *target = *value;
    recalc();
}

void UnitConverterScreen::showStdConditions()
{
    m_tempField->setText(core::toFixed(m_stdTempC, 3));
    m_pressureField->setText(core::toFixed(m_stdPressureKPa, 3));
    m_tempField->clearRule();
    m_pressureField->clearRule();
}

void UnitConverterScreen::applyDirection()
{
    alignToPage(m_resultText, layoutDirection());
    for (ui::ResultRow *row : std::as_const(m_rows)) {
        alignToPage(row->labelLabel(), layoutDirection());
        orderValueAndUnit(row, layoutDirection());
    }
}

void UnitConverterScreen::changeEvent(QEvent *event)
{
    ui::ToolScreen::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        applyDirection();
}

void UnitConverterScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.unit_msg_1());
    m_categoryMenu->setLabel(l10n.unit_msg_2());
    QStringList names;
    for (const QString &category : core::unitCategoryKeys())
        names << getCategoryName(category);
    m_categoryMenu->setItemTexts(names);

    m_presetMenu->setLabel(l10n.unit_msg_9());
    const auto &presets = core::stdGasPresets();
    for (int i = 0; i < int(presets.size()); ++i)
        if (!presets[i].labelKey.isEmpty())
            m_presetMenu->setItemText(i, l10n.textOf(presets[i].labelKey));
    m_gasNote->setText(l10n.unit_msg_11());
    m_concNote->setText(l10n.unit_msg_12());

    // The section title "Source --> Target Unit" names the source menu by its part before the
    // arrow, the target menu by the part after it, and the button as the exchange of the two.
    const QString units = l10n.unit_msg_3();
    m_unitsTitle->setText(units);
    static const QRegularExpression arrow(u"\\s*(-->|→)\\s*"_qs);
    const QStringList parts = units.split(arrow);
    const bool split = parts.size() == 2 && !parts[0].trimmed().isEmpty() && !parts[1].trimmed().isEmpty();
    m_fromMenu->setHiddenLabel(split ? parts[0].trimmed() : units);
    m_toMenu->setHiddenLabel(split ? parts[1].trimmed() : units);
    m_swap->setAccessibleName(split ? parts[0].trimmed() + u" ⇄ "_qs + parts[1].trimmed() : units);

    m_valueField->setLabel(l10n.unit_msg_4());
    m_valueField->setHint(l10n.unit_msg_8());
    m_resultTitle->setText(l10n.unit_msg_5());
    m_allTitle->setText(l10n.unit_msg_6());
    rebuild();
}

void UnitConverterScreen::rebuild()
{
    const QSignalBlocker blockCategory(m_categoryMenu);
    const QSignalBlocker blockFrom(m_fromMenu);
    const QSignalBlocker blockTo(m_toMenu);
    const QSignalBlocker blockPreset(m_presetMenu);

    m_categoryMenu->setCurrentData(m_category);
    m_gasPanel->setVisible(m_category == gasFlowCategory);
    m_concNote->setVisible(m_category == massConcentrationCategory);
    m_presetMenu->setCurrentData(m_stdPreset);

    const auto units = getUnitsForCategory();
    QList<ui::DropDown::Item> items;
    for (const core::UnitDef &unit : units)
        items.append({unitLabel(unit), unit.key()});
    for (auto [menu, key] : {std::pair{m_fromMenu, &m_fromKey}, std::pair{m_toMenu, &m_toKey}}) {
        // Refilled only when the entries differ, so that a menu is never emptied while it
        // reports a choice.
        bool same = menu->count() == items.size();
        for (int i = 0; same && i < items.size(); ++i)
            same = menu->combo()->itemText(i) == items[i].first && menu->combo()->itemData(i) == items[i].second;
        if (!same)
            menu->setItems(items);
        if (const core::UnitDef *shown = core::unitOrFirst(units, *key))
            menu->setCurrentData(shown->key());
    }
    showResults();
}

void UnitConverterScreen::showResults()
{
    const auto units = getUnitsForCategory();
    const core::UnitDef *target = core::unitOrFirst(units, m_toKey);
    const AppLocalizations &l10n = AppLocalizations::of();
    // A conversion past the largest number reads as the dash with its word, without a unit.
    if (m_result && target && !std::isfinite(*m_result))
        m_resultText->setText(ui::tooLargeResult(l10n));
    else
        m_resultText->setText(m_result && target ? core::formatUnitValue(*m_result) + u' ' + target->key()
                                                 : l10n.unit_msg_7());

    m_allCard->setVisible(m_allResults.has_value());
    if (!m_allResults)
        return;
    const auto &results = *m_allResults;
    while (m_rows.size() > qsizetype(results.size()))
        delete m_rows.takeLast();
    while (m_rows.size() < qsizetype(results.size())) {
        auto *row = new ui::ResultRow(m_allCard);
        alignToPage(row->labelLabel(), layoutDirection());
        orderValueAndUnit(row, layoutDirection());
        m_allCard->contentLayout()->addWidget(row);
        m_rows.append(row);
    }
    for (size_t i = 0; i < results.size(); ++i) {
        const UnitResult &r = results[i];
        if (std::isfinite(r.value))
            m_rows[qsizetype(i)]->set(r.label, core::formatUnitValue(r.value), r.unit.key());
        else
            m_rows[qsizetype(i)]->set(r.label, ui::tooLargeResult(l10n));
    }
}

void UnitConverterScreen::recalc()
{
    const auto units = getUnitsForCategory();
    std::optional<double> value = units.empty() ? std::nullopt : core::parseUnitValue(m_input);
    // "NaN", "Infinity" and an overflow such as 1e400 are no value: read as unreadable text.
    if (value && !std::isfinite(*value))
        value.reset();
    const core::UnitDef *from = core::unitOrFirst(units, m_fromKey);
    // A temperature below absolute zero has no value in any scale.
    if (from && from->scale() != core::UnitDef::Scale::Linear)
        value = m_valueField->checkRule(value,
                                        core::FieldRule::atLeast(std::round(from->fromBase(0) * 1e9) / 1e9, from->key()));
    else
        m_valueField->clearRule();
    // Gas-flow units at refused standard conditions have no value either.
    const bool stdRefused = m_category == gasFlowCategory && (m_tempField->ruleRefused() || m_pressureField->ruleRefused());
    if (!value || stdRefused) {
        m_result.reset();
        m_allResults.reset();
        showResults();
        return;
    }
    const core::UnitDef *to = core::unitOrFirst(units, m_toKey);
    const double base = from->toBase(*value);
    m_result = to->fromBase(base);
    std::vector<UnitResult> results;
    results.reserve(units.size());
    for (const core::UnitDef &unit : units)
        results.push_back({unit, unitLabel(unit), unit.fromBase(base)});
    m_allResults = std::move(results);
    showResults();
}
