#include "screens/calibration/ph_calibration_screen.h"

#include "l10n/app_localizations.h"
#include "screens/calibration/calibration_numbers.h"
#include "screens/calibration/calibration_sheet.h"
#include "screens/calibration/calibration_widgets.h"
#include "screens/calibration/ph_calibration.h"
#include "ui/page/action_row.h"
#include "ui/frame/app_bar.h"
#include "ui/text/fit_label.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/page/result_text_card.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/page/result_value.h"
#include "ui/theme/theme.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

using ui::fieldRow;

PhCalibrationScreen::PhCalibrationScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(this))
{
    setUpAppBar(m_appBar);
    ui::fitOnOneLine(m_appBar->titleLabel());
    ui::setPageSurface(this, ui::PageSurface::PaleGreen);
    m_appBar->setBackgroundColor(theme::toColor(0xFF388E3C));

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 12);

    m_inputsTitle = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold);
    body->addWidget(m_inputsTitle);
    m_ph4 = ui::numberField();
    m_ph7 = ui::numberField();
    m_ph10 = ui::numberField();
    m_temp = ui::numberField(u"25"_qs);
    for (ui::NumberField *f : {m_ph4, m_ph7, m_ph10})
        f->setSuffix(u"mV"_qs);
    m_temp->setSuffix(u"°C"_qs);
    body->addLayout(fieldRow({{m_ph4, 0}, {m_ph7, 0}}, 12));
    body->addLayout(fieldRow({{m_ph10, 0}, {m_temp, 0}}, 12));

    const calibration_sheet::CalculateClear buttons = calibration_sheet::calculateClearButtons();
    m_calculateButton = buttons.calculate;
    m_clearButton = buttons.clear;
    m_buttons = buttons.row;
    connect(m_calculateButton, &QPushButton::clicked, this, &PhCalibrationScreen::calc);
    connect(m_clearButton, &QPushButton::clicked, this, &PhCalibrationScreen::clear);
    addCalculateAction(m_calculateButton);
    body->addWidget(m_buttons);

    m_resultCard = new ui::ResultTextCard;
    body->addWidget(m_resultCard);
    m_note = ui::textLabel(ui::TextRole::BodySmall);
    body->addWidget(m_note);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

void PhCalibrationScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.ph_msg_1());
    m_inputsTitle->setText(l10n.ph_msg_2());
    const struct
    {
        ui::NumberField *field;
        QString label, hint, helper;
    } fields[] = {
        {m_ph4, l10n.ph_msg_3(), l10n.ph_msg_4(), l10n.ph_msg_5()},
        {m_ph7, l10n.ph_msg_6(), l10n.ph_msg_7(), l10n.ph_msg_8()},
        {m_ph10, l10n.ph_msg_9(), l10n.ph_msg_10(), l10n.ph_msg_11()},
        {m_temp, l10n.ph_msg_12(), l10n.ph_msg_13(), l10n.ph_msg_14()},
    };
    for (const auto &f : fields)
        calibration_sheet::describe(f.field, f.label, f.hint, f.helper);
    m_calculateButton->setText(ui::escapeMnemonic(l10n.ph_msg_15()));
    m_clearButton->setText(ui::escapeMnemonic(l10n.ph_msg_16()));
    m_buttons->refit();
    m_note->setText(l10n.ph_msg_28());
}

bool PhCalibrationScreen::validate()
{
    const QString message = AppLocalizations::of().ph_msg_30();
    bool ok = calibration_sheet::checkNumber(m_ph4, true, message);
    ok = calibration_sheet::checkNumber(m_ph7, true, message) && ok;
    ok = calibration_sheet::checkNumber(m_ph10, false, message) && ok;
    ok = calibration_sheet::checkNumber(m_temp, true, message) && ok;
    // The slope's temperature is an absolute one, and the efficiencies divide by it: it lies
    // above absolute zero. A text that is not a finite number has the sheet's own message.
    const auto t = calibration::readNumber(m_temp->text());
    ok = (m_temp->checkRule(t && std::isfinite(*t) ? t : std::nullopt,
                            core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius))
          || !t || !std::isfinite(*t))
         && ok;
    return ok;
}

void PhCalibrationScreen::calc()
{
    if (!validate()) {
        // A refused temperature leaves no result standing.
        if (m_temp->ruleRefused()) {
            m_result.clear();
            m_resultCard->setText(m_result);
        }
        return;
    }
    const auto read = [](const ui::NumberField *f) { return calibration::readOrNaN(f->text()); };
    const double e4 = read(m_ph4), e7 = read(m_ph7), e10 = read(m_ph10), t = read(m_temp);
    const AppLocalizations &l = AppLocalizations::of();
    if (std::isnan(e4) || std::isnan(e7) || std::isnan(t)) {
        m_result = l.ph_msg_17();
    } else {
        const ph_calibration::Texts texts{l.ph_msg_18(), l.ph_msg_19(), l.ph_msg_20(), l.ph_msg_21(),
                                          l.ph_msg_22(), l.ph_msg_23(), l.ph_msg_24(), l.ph_msg_25(),
                                          l.ph_msg_26(), l.ph_msg_27(), l.ph_msg_29(), ui::tooLargeResult(l)};
        m_result = ph_calibration::resultText(ph_calibration::calculate(e4, e7, e10, t), texts);
    }
    m_resultCard->setText(m_result);
}

void PhCalibrationScreen::clear()
{
    for (ui::NumberField *f : {m_ph4, m_ph7, m_ph10})
        f->setText(QString());
    m_temp->setText(u"25"_qs);
    m_result.clear();
    m_resultCard->setText(m_result);
}
