#include "screens/electric/groundingmultiscreen.h"

#include "core/compare.h"
#include "core/decimal_text.h"
#include "core/field_rule.h"
#include "l10n/app_localizations.h"
#include "screens/shown_bound.h"
#include "ui/kernel/accessibility.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/controls/hub_button.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/layout/page_parts.h"
#include "ui/page/result_row.h"
#include "ui/page/result_value.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace grounding;

namespace {

void setSmall(QLabel *label)
{
    QFont f = label->font();
    f.setPixelSize(12);
    label->setFont(f);
}

} // namespace

QLabel *GroundingMultiScreen::section(QVBoxLayout *body, QWidget *input, QWidget *named)
{
    // The heading and its input go and come together.
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(6);
    QLabel *label = ui::textLabel(ui::TextRole::TitleSmall);
    label->setBuddy(named ? named : input);
    // The heading stands above the field, not inside it.
    if (QWidget *control = named ? named : input)
        ui::captionBy(control, {label});
    layout->addWidget(label);
    if (input)
        layout->addWidget(input);
    body->addWidget(box);
    return label;
}

GroundingMultiScreen::GroundingMultiScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 10);

    m_typeDrop = new ui::DropDown;
    for (ElectrodeType t : {ElectrodeType::rod, ElectrodeType::plate, ElectrodeType::strip})
        m_typeDrop->addItem(QString(), int(t));
    m_typeHeading = section(body, m_typeDrop, m_typeDrop->combo());
    connect(m_typeDrop, &ui::DropDown::currentIndexChanged, this, [this](int index) {
        m_type = index < 0 ? ElectrodeType::rod : ElectrodeType(qBound(0, index, 2));
        arrange();
    });

    m_minus = new ui::IconButton(ui::Icon::material(u"remove_circle_outlined"));
    m_plus = new ui::IconButton(ui::Icon::material(u"add_circle_outlined"));
    m_countLabel = ui::plainLabel();
    m_countLabel->setAlignment(Qt::AlignCenter);
    QFont countFont = m_countLabel->font();
    countFont.setPixelSize(20);
    countFont.setBold(true);
    m_countLabel->setFont(countFont);
    auto *counter = new QWidget;
    auto *countRow = new QHBoxLayout(counter);
    countRow->setContentsMargins(0, 0, 0, 0);
    countRow->addWidget(m_minus);
    countRow->addWidget(m_countLabel, 1);
    countRow->addWidget(m_plus);
    m_countHeading = section(body, counter, m_countLabel);
    connect(m_minus, &QAbstractButton::clicked, this, [this] {
        if (m_count > 1)
            --m_count;
        arrange();
    });
    connect(m_plus, &QAbstractButton::clicked, this, [this] {
        if (m_count < 128)
            ++m_count;
        arrange();
    });

    m_soilDrop = new ui::DropDown;
    for (const SoilPreset &soil : soilPresets())
        m_soilDrop->addItem(QString(), QString::fromUtf16(soil.key));
    m_soilHeading = section(body, m_soilDrop, m_soilDrop->combo());
    // Every choice writes its preset, also the soil already chosen (a user's choice comes as both
    // signals).
    const auto chooseSoil = [this](int index) {
        if (index < 0)
            return;
        m_soil = index;
        syncRhoWithSoil();
        refreshCard();
    };
    connect(m_soilDrop, &ui::DropDown::currentIndexChanged, this, chooseSoil);
    connect(m_soilDrop, &ui::DropDown::activated, this, chooseSoil);

    m_rhoCtrl = ui::numberField(u"50"_qs, {.unit = u"Ω·m"_qs});
    m_rhoHeading = section(body, m_rhoCtrl, m_rhoCtrl->edit());
    m_ueCtrl = ui::numberField(u"50"_qs, {.unit = u"V"_qs});
    m_ueHeading = section(body, m_ueCtrl, m_ueCtrl->edit());

    auto *advancedRow = new QHBoxLayout;
    advancedRow->setSpacing(12);
    m_advanced = new ui::Switch;
    m_advancedText = ui::plainLabel();
    m_advancedText->setBuddy(m_advanced);
    advancedRow->addWidget(m_advanced, 0, Qt::AlignVCenter);
    advancedRow->addWidget(m_advancedText, 1, Qt::AlignVCenter);
    body->addLayout(advancedRow);
    connect(m_advanced, &QAbstractButton::toggled, this, &GroundingMultiScreen::arrange);

    const QString lengths[] = {QString(), QString(), QString()};
    const QString seconds[] = {u"16"_qs, u"5"_qs, u"30"_qs};
    for (int i = 0; i < 3; ++i) {
        m_lengthCtrl[i] = ui::numberField(lengths[i], {.unit = u"m"_qs});
        m_lengthHeading[i] = section(body, m_lengthCtrl[i], m_lengthCtrl[i]->edit());
        m_secondCtrl[i] = ui::numberField(seconds[i], {.unit = u"mm"_qs});
        m_secondHeading[i] = section(body, m_secondCtrl[i], m_secondCtrl[i]->edit());
    }
    m_etaCtrl = ui::numberField(u"0.75"_qs);
    m_etaHeading = section(body, m_etaCtrl, m_etaCtrl->edit());

    m_calculateButton = ui::HubButton::action(theme::colors().primary, 16);
    m_calculateButton->setMinimumHeight(52);
    connect(m_calculateButton, &QAbstractButton::clicked, this, &GroundingMultiScreen::calculate);
    addCalculateAction(m_calculateButton);
    body->addWidget(m_calculateButton);

    m_resultsCard = new ui::Card;
    m_resultsCard->setRadius(16);
    m_resultsCard->contentLayout()->setSpacing(6);
    m_resultsTitle = ui::textLabel(ui::TextRole::TitleMedium);
    m_r1Row = new ui::ResultRow;
    m_rnRow = new ui::ResultRow;
    m_iRow = new ui::ResultRow;
    m_resultsNote = ui::plainLabel();
    setSmall(m_resultsNote);
    for (QWidget *w : std::initializer_list<QWidget *>{m_resultsTitle, m_r1Row, m_rnRow, m_iRow, ui::divider(), m_resultsNote})
        m_resultsCard->contentLayout()->addWidget(w);
    m_resultsCard->hide();
    body->addWidget(m_resultsCard);

    auto *hintBox = new ui::Card;
    hintBox->setRadius(12);
    hintBox->setPadding(12);
    hintBox->setElevation(0);
    QColor fill = theme::colors().surfaceVariant;
    fill.setAlphaF(0.5f);
    hintBox->setColor(fill);
    hintBox->setBorderColor(theme::colors().outlineVariant);
    m_hint = ui::plainLabel();
    setSmall(m_hint);
    hintBox->contentLayout()->addWidget(m_hint);
    body->addWidget(hintBox);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    arrange();
    retranslate();
}

void GroundingMultiScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.ground_msg_2());
    const auto heading = [](QLabel *label, QWidget *field, const QString &text) {
        label->setText(text);
        if (field)
            field->setAccessibleName(text);
    };
    heading(m_typeHeading, m_typeDrop->combo(), l10n.ground_msg_12());
    // The heading above names it; its own label stays hidden and names it for screen readers.
    m_typeDrop->setHiddenLabel(l10n.ground_msg_12());
    m_typeDrop->setItemTexts({l10n.ground_msg_3(), l10n.ground_msg_4(), l10n.ground_msg_5()});
    heading(m_countHeading, nullptr, l10n.ground_msg_13());
    m_minus->setLabel(u"−"_qs);
    m_plus->setLabel(u"+"_qs);
    // Screen readers hear which number the signs change.
    m_minus->setAccessibleName(l10n.ground_msg_13() + u" −"_qs);
    m_plus->setAccessibleName(l10n.ground_msg_13() + u" +"_qs);
    heading(m_soilHeading, m_soilDrop->combo(), l10n.ground_msg_14());
    m_soilDrop->setHiddenLabel(l10n.ground_msg_14());
    m_soilDrop->setItemTexts({l10n.ground_msg_6(), l10n.ground_msg_7(), l10n.ground_msg_8(), l10n.ground_msg_9(),
                              l10n.ground_msg_10(), l10n.ground_msg_11()});
    heading(m_rhoHeading, m_rhoCtrl->edit(), l10n.ground_msg_15());
    heading(m_ueHeading, m_ueCtrl->edit(), l10n.ground_msg_16());
    m_advancedText->setText(l10n.ground_msg_17());
    m_advanced->setAccessibleName(l10n.ground_msg_17());
    heading(m_lengthHeading[0], m_lengthCtrl[0]->edit(), l10n.ground_msg_18());
    m_lengthCtrl[0]->setHint(l10n.ground_msg_19());
    heading(m_secondHeading[0], m_secondCtrl[0]->edit(), l10n.ground_msg_20());
    heading(m_lengthHeading[1], m_lengthCtrl[1]->edit(), l10n.ground_msg_21());
    m_lengthCtrl[1]->setHint(l10n.ground_msg_22());
    heading(m_secondHeading[1], m_secondCtrl[1]->edit(), l10n.ground_msg_23());
    heading(m_lengthHeading[2], m_lengthCtrl[2]->edit(), l10n.ground_msg_24());
    m_lengthCtrl[2]->setHint(l10n.ground_msg_25());
    heading(m_secondHeading[2], m_secondCtrl[2]->edit(), l10n.ground_msg_26());
    heading(m_etaHeading, m_etaCtrl->edit(), l10n.ground_msg_27());
    m_etaCtrl->setHint(l10n.ground_msg_28());
    m_calculateButton->setLabel(l10n.ground_msg_29());
    m_resultsTitle->setText(l10n.ground_msg_32());
    m_resultsNote->setText(l10n.ground_msg_36());
    m_hint->setText(l10n.ground_msg_37());
    // The refusal of a short electrode follows the language; the form's own checks keep theirs
    // until the next Calculate.
    showTooShort();
    refreshCard();
}

void GroundingMultiScreen::arrange()
{
    const int type = int(m_type);
    const bool advanced = m_advanced->isChecked();
    for (int i = 0; i < 3; ++i) {
        m_lengthHeading[i]->parentWidget()->setVisible(i == type);
        m_secondHeading[i]->parentWidget()->setVisible(i == type && advanced);
    }
    m_etaHeading->parentWidget()->setVisible(advanced);
    m_countLabel->setText(QString::number(m_count));
    m_typeDrop->setCurrentIndex(type);
    // The card's safety voltage is the field's text as the page is redrawn, not as it is typed.
    refreshCard();
}

void GroundingMultiScreen::syncRhoWithSoil()
{
    const double rho = soilPresets()[std::size_t(m_soil)].resistivity;
    m_rhoCtrl->setText(QString::number(qint64(rho)));
}

bool GroundingMultiScreen::validate(ui::NumberField *field)
{
    const AppLocalizations &l10n = AppLocalizations::of();
    switch (reqPos(field->text())) {
    case FieldError::Required:
        field->setErrorText(l10n.ground_msg_30());
        return false;
    case FieldError::NotPositive:
        field->setErrorText(l10n.ground_msg_31());
        return false;
    case FieldError::None:
        break;
    }
    field->setErrorText(QString());
    return true;
}

void GroundingMultiScreen::calculate()
{
    m_tooShort.reset();
    const int type = int(m_type);
    QList<ui::NumberField *> shown = {m_rhoCtrl, m_ueCtrl, m_lengthCtrl[type]};
    if (m_advanced->isChecked())
        shown << m_secondCtrl[type] << m_etaCtrl;
    bool ok = true;
    for (ui::NumberField *f : shown)
        ok = validate(f) && ok;
    if (!ok)
        return;
    // Hidden fields count as typed; one that fails its check (typed while they were shown)
    // brings them back with its message rather than computing from it or failing without a word.
    if (!m_advanced->isChecked()
        && (reqPos(m_secondCtrl[type]->text()) != FieldError::None || reqPos(m_etaCtrl->text()) != FieldError::None)) {
        m_advanced->setChecked(true);
        validate(m_secondCtrl[type]);
        validate(m_etaCtrl);
        return;
    }
    // Shorter than the formula holds for: refused under the length, and no result.
    const double length = read(m_lengthCtrl[type]->text());
    const double least = minLength(m_type, read(m_secondCtrl[type]->text()));
    if (core::less12(length, least)) {
        m_tooShort = TooShort{m_type, screens::shownBound(least, true)};
        showTooShort();
        m_results.reset();
        refreshCard();
        return;
    }
    m_results = grounding::calculate(m_type, read(m_rhoCtrl->text()), read(m_ueCtrl->text()), read(m_etaCtrl->text()),
                                     m_count, read(m_lengthCtrl[type]->text()), read(m_secondCtrl[type]->text()));
    refreshCard();
}

void GroundingMultiScreen::showTooShort()
{
    if (!m_tooShort)
        return;
    const AppLocalizations &l10n = AppLocalizations::of();
    const QString bound = core::FieldRule::atLeast(m_tooShort->least, u"m"_qs).boundText(m_tooShort->least);
    const int type = int(m_tooShort->type);
    const QString text = m_tooShort->type == ElectrodeType::rod     ? l10n.ground_rule_rod_length(bound)
                         : m_tooShort->type == ElectrodeType::plate ? l10n.ground_rule_plate_edge(bound)
                                                                    : l10n.ground_rule_strip_length(bound);
    m_lengthCtrl[type]->setErrorText(text);
}

void GroundingMultiScreen::refreshCard()
{
    m_resultsCard->setVisible(m_results.has_value());
    if (!m_results)
        return;
    const AppLocalizations &l10n = AppLocalizations::of();
    // Huge inputs can take a result past what a number holds: the dash with its word, and no
    // current from a resistance that could not be computed.
    const bool resistances = core::allFinite({m_results->r1, m_results->rn});
    const auto shown = [&](double value, const QString &unit, bool computed) {
        return computed && std::isfinite(value) ? fmt(value) + unit : ui::tooLargeResult(l10n);
    };
    m_r1Row->set(l10n.ground_msg_33(), shown(m_results->r1, u" Ω"_qs, resistances));
    m_rnRow->set(l10n.ground_msg_34(), shown(m_results->rn, u" Ω"_qs, resistances));
    m_iRow->set(l10n.ground_msg_35(fmt(cardVoltage(m_ueCtrl->text()))), shown(m_results->touchCurrent, u" A"_qs, resistances));
}
