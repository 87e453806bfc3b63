#include "screens/green_energy/pv_string_sizing_screen.h"

#include "core/decimal_text.h"
#include "core/field_rule.h"
#include "l10n/app_localizations.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/controls/wrap_button.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

PvStringSizingScreen::PvStringSizingScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 10);
    m_moduleTitle = ui::styledLabel({16, 700});
    m_vocCtrl = ui::numberField(u"49.5"_qs);
    m_vmpCtrl = ui::numberField(u"41.5"_qs);
    m_coeffCtrl = ui::numberField(u"-0.29"_qs);
    m_inverterTitle = ui::styledLabel({16, 700});
    m_mpptMinCtrl = ui::numberField(u"200"_qs);
    m_mpptMaxCtrl = ui::numberField(u"1000"_qs);
    m_envTitle = ui::styledLabel({16, 700});
    m_tempMinCtrl = ui::numberField(u"-10"_qs);
    body->addWidget(m_moduleTitle);
    for (QWidget *w : std::initializer_list<QWidget *>{m_vocCtrl, m_vmpCtrl, m_coeffCtrl})
        body->addWidget(w);
    body->addSpacing(2);
    body->addWidget(m_inverterTitle);
    body->addWidget(m_mpptMinCtrl);
    body->addWidget(m_mpptMaxCtrl);
    body->addSpacing(2);
    body->addWidget(m_envTitle);
    body->addWidget(m_tempMinCtrl);
    body->addSpacing(6);

    m_calcButton = ui::iconButton(u"calculate");
    connect(m_calcButton, &QPushButton::clicked, this, &PvStringSizingScreen::calc);
    addCalculateAction(m_calcButton);
    body->addWidget(m_calcButton);

    m_results = new QWidget;
    auto *results = new QVBoxLayout(m_results);
    results->setContentsMargins(0, 6, 0, 0);
    results->setSpacing(0);
    m_vocColdRow = new pv::ResRow;
    m_nsMinRow = new pv::ResRow;
    m_nsMaxRow = new pv::ResRow;
    for (pv::ResRow *r : {m_vocColdRow, m_nsMinRow, m_nsMaxRow})
        results->addWidget(r);
    results->addSpacing(8);
    m_verdict = ui::styledLabel({0, 700});
    results->addWidget(m_verdict);
    body->addWidget(m_results);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

void PvStringSizingScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.string_msg_pv_title());
    m_moduleTitle->setText(l.string_msg_pv_section_module());
    m_inverterTitle->setText(l.string_msg_pv_section_inverter());
    m_envTitle->setText(l.string_msg_pv_section_env());
    m_vocCtrl->setLabel(l.string_msg_pv_label_voc());
    m_vmpCtrl->setLabel(l.string_msg_pv_label_vmp());
    m_coeffCtrl->setLabel(l.string_msg_pv_label_coeff());
    m_mpptMinCtrl->setLabel(l.string_msg_pv_label_mppt_min());
    m_mpptMaxCtrl->setLabel(l.string_msg_pv_label_mppt_max());
    m_tempMinCtrl->setLabel(l.string_msg_pv_label_temp_min());
    m_calcButton->setText(ui::escapeMnemonic(l.string_msg_btn_calculate()));
    showErrors();
    refreshResults();
}

QList<ui::NumberField *> PvStringSizingScreen::fields() const
{
    return {m_vocCtrl, m_vmpCtrl, m_coeffCtrl, m_mpptMinCtrl, m_mpptMaxCtrl, m_tempMinCtrl};
}

void PvStringSizingScreen::showErrors()
{
    const AppLocalizations &l = AppLocalizations::of();
    const QList<ui::NumberField *> fs = fields();
    for (int i = 0; i < fs.size(); ++i) {
        switch (m_errors[i]) {
        case FieldError::none:
            fs[i]->setErrorText(QString());
            break;
        case FieldError::required:
            fs[i]->setErrorText(l.string_msg_err_required());
            break;
        case FieldError::coldVoltage:
            fs[i]->setErrorText(l.string_msg_err_voc_cold());
            break;
        case FieldError::notANumber:
            fs[i]->setErrorText(ui::ruleMessage(l, core::FieldRule::finite()));
            break;
        }
    }
}

void PvStringSizingScreen::calc()
{
    const QList<ui::NumberField *> fs = fields();
    bool valid = true;
    for (int i = 0; i < fs.size(); ++i) {
        const bool empty = fs[i]->text().trimmed().isEmpty();
        m_errors[i] = empty ? FieldError::required : FieldError::none;
        valid = valid && !empty;
    }
    if (!valid) {
        showErrors();
        return;
    }
    // What the cold-side correction can take: voltages above zero, a temperature above absolute zero.
    const core::FieldRule positive = core::FieldRule::positive();
    // The coefficient takes any sign, but no NaN or infinity.
    const core::FieldRule rules[] = {positive, positive, core::FieldRule::finite(), positive, positive,
                                     core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius)};
    QList<double> values;
    bool refused = false;
    for (int i = 0; i < fs.size(); ++i) {
        const std::optional<double> v = pv_string::parse(fs[i]->text());
        values << v.value_or(0);
        // A text that is no number ("abc", "1 000", "−300" with a minus sign) is said so under
        // its field, as a value past its rule is.
        if (!v)
            m_errors[i] = FieldError::notANumber;
        if ((!fs[i]->checkRule(v, rules[i]) && v) || !v)
            refused = true;
    }
    const pv_string::Inputs in{values[0], values[1], values[2], values[3], values[4], values[5]};
    if (!refused && !pv_string::coldVoltagePositive(in)) {
        m_errors[2] = m_errors[5] = FieldError::coldVoltage;
        refused = true;
    }
    showErrors();
    if (refused) {
        m_result.reset();
        m_refused = true;
        refreshResults();
        return;
    }
    const std::optional<pv_string::Result> r = pv_string::calculate(in);
    if (!r)
        return;
    m_result = r;
    m_refused = false;
    refreshResults();
}

void PvStringSizingScreen::refreshResults()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_results->setVisible(m_result.has_value() || m_refused);
    m_verdict->setVisible(m_result.has_value());
    if (!m_result) {
        // A refused input: the rows stand without values and without a verdict.
        const QString none = u"—"_qs;
        m_vocColdRow->set(l.string_msg_res_voc_cold(), none);
        m_nsMinRow->set(l.string_msg_res_ns_min(), none);
        m_nsMaxRow->set(l.string_msg_res_ns_max(), none);
        return;
    }
    m_vocColdRow->set(l.string_msg_res_voc_cold(), core::toFixed(m_result->vocCold, 1) + u" V"_qs);
    m_nsMinRow->set(l.string_msg_res_ns_min(), QString::number(m_result->nsMin));
    m_nsMaxRow->set(l.string_msg_res_ns_max(), QString::number(m_result->nsMax));
    const bool safe = m_result->safe();
    m_verdict->setText(safe ? l.string_msg_status_safe() : l.string_msg_status_error());
    ui::setTextColor(m_verdict, safe ? pv::green() : pv::red());
}
