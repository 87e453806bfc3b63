#include "screens/green_energy/pv_dc_cable_size_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/controls/wrap_button.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

using namespace pv_dc_cable;

PvDcCableSizeScreen::PvDcCableSizeScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 10);
    ui::Card *note = ui::titledCard(m_noteTitle = ui::styledLabel({16, 900}), pv::flatLook(14, 12, 6));
    m_noteBody = ui::plainLabel();
    note->contentLayout()->addWidget(m_noteBody);
    body->addWidget(note);
    body->addSpacing(4);
    m_inputsTitle = ui::styledLabel({18, 700});
    body->addWidget(m_inputsTitle);
    m_currentCtrl = ui::numberField(u"25"_qs, {.unit = u"A"_qs});
    m_voltageCtrl = ui::numberField(u"500"_qs, {.unit = u"V"_qs});
    m_lengthCtrl = ui::numberField(u"30"_qs, {.unit = u"m"_qs});
    m_dropCtrl = ui::numberField(u"1.5"_qs, {.unit = u"%"_qs});
    for (QWidget *w : std::initializer_list<QWidget *>{m_currentCtrl, m_voltageCtrl, m_lengthCtrl, m_dropCtrl})
        body->addWidget(w);
    m_materialDrop = new ui::DropDown;
    m_materialDrop->addItem(QString());
    m_materialDrop->addItem(QString());
    connect(m_materialDrop, &ui::DropDown::activated, this, [this](int i) {
        m_material = i == 1 ? CableMaterial::aluminum : CableMaterial::copper;
        refreshResults();
    });
    body->addWidget(m_materialDrop);
    body->addSpacing(4);
    m_calcButton = ui::iconButton(u"calculate");
    m_resetButton = ui::iconButton(u"refresh", ui::ButtonVariant::Outlined);
    body->addWidget(pv::buttonPair(m_calcButton, m_resetButton, pv::Pair::FirstFills));
    connect(m_calcButton, &QPushButton::clicked, this, &PvDcCableSizeScreen::calc);
    connect(m_resetButton, &QPushButton::clicked, this, &PvDcCableSizeScreen::reset);
    addCalculateAction(m_calcButton);
    body->addSpacing(8);
    m_resultsTitle = ui::styledLabel({18, 700});
    body->addWidget(m_resultsTitle);
    body->addWidget(pv::resultRowsCard(4, m_rows, &m_verdict));
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

void PvDcCableSizeScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.pv_dc_cable_size());
    m_noteTitle->setText(l.pv_dc_cable_note_title());
    m_noteBody->setText(l.pv_dc_cable_note_body());
    m_inputsTitle->setText(l.pv_inputs());
    m_resultsTitle->setText(l.pv_results());
    m_currentCtrl->setLabel(l.pv_current());
    m_voltageCtrl->setLabel(l.pv_dc_voltage());
    m_lengthCtrl->setLabel(l.pv_length_oneway());
    m_dropCtrl->setLabel(l.pv_allow_drop());
    m_materialDrop->setLabel(l.pv_material());
    m_materialDrop->setItemTexts({l.pv_copper(), l.pv_aluminum()});
    m_calcButton->setText(ui::escapeMnemonic(l.pv_common_btn_calculate()));
    m_resetButton->setText(ui::escapeMnemonic(l.reset()));
    m_messages.retranslate();
    refreshResults();
}

void PvDcCableSizeScreen::calc()
{
    bool valid = true;
    for (ui::NumberField *f : {m_currentCtrl, m_voltageCtrl, m_lengthCtrl, m_dropCtrl}) {
        m_messages.show(f, pv::requiredPositive(f->text()));
        valid = valid && !f->hasError();
    }
    if (!valid)
        return;
    const double current = *pv::readDecimal(m_currentCtrl->text());
    const double voltage = *pv::readDecimal(m_voltageCtrl->text());
    const double length = *pv::readDecimal(m_lengthCtrl->text());
    const double allowed = *pv::readDecimal(m_dropCtrl->text());
    const Result result = calculate(current, voltage, length, allowed, m_material);
    // A result that is not finite gives no verdict: the inputs behind it are invalid.
    const Unusable unusable = unusableInputs(result, current, voltage, length, allowed, m_material);
    if (unusable.any()) {
        for (const auto &[bad, field] : {std::pair{unusable.current, m_currentCtrl}, {unusable.voltage, m_voltageCtrl},
                                         {unusable.length, m_lengthCtrl}, {unusable.allowed, m_dropCtrl}})
            if (bad)
                m_messages.show(field, &AppLocalizations::pv_common_invalid);
        return;
    }
    m_result = result;
    refreshResults();
}

void PvDcCableSizeScreen::reset()
{
    m_result.reset();
    refreshResults();
}

void PvDcCableSizeScreen::refreshResults()
{
    const AppLocalizations &l = AppLocalizations::of();
    auto value = [this](double Result::*member, int decimals) {
        return m_result ? core::toFixed((*m_result).*member, decimals) : u"-"_qs;
    };
    m_rows[0]->set(l.pv_required_area(), value(&Result::required, 2) + u" mm²"_qs);
    m_rows[1]->set(l.pv_suggested_std(), value(&Result::size, 1) + u" mm²"_qs);
    m_rows[2]->set(l.pv_drop_volts(), value(&Result::dropVolts, 2) + u" V"_qs);
    m_rows[3]->set(l.pv_drop_percent(), value(&Result::dropPercent, 2) + u" %"_qs);
    if (!m_result)
        m_verdict->setText(l.pv_hint());
    else
        m_verdict->setText(targetMet(m_result->dropPercent, pv::readDecimal(m_dropCtrl->text())) ? l.pv_ok() : l.pv_warn());
}

QStringList PvDcCableSizeScreen::values() const
{
    return pv::valuesOf(m_rows);
}

QString PvDcCableSizeScreen::verdict() const
{
    return m_verdict->text();
}
