#include "screens/electric/cable_compensation_calculator_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "ui/frame/app_bar.h"
#include "ui/fields/drop_down.h"
#include "ui/controls/hub_button.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/page/result_value.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace cable_compensation;

CableCompensationCalculatorScreen::CableCompensationCalculatorScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 12);

    m_materialDrop = new ui::DropDown;
    m_materialDrop->addItem(QString(), int(Material::Cu));
    m_materialDrop->addItem(QString(), int(Material::Al));
    m_materialDrop->addItem(QString(), int(Material::Custom));
    connect(m_materialDrop, &ui::DropDown::currentIndexChanged, this, [this](int index) {
        m_material = Material(qBound(0, index, 2));
        m_customCtrl->setVisible(m_material == Material::Custom);
        setResult(QString());
    });
    body->addWidget(m_materialDrop);

    m_customCtrl = ui::numberField({}, {.unit = u"Ω·mm²/m"_qs});
    m_customCtrl->hide();
    body->addWidget(m_customCtrl);
    m_lengthCtrl = ui::numberField({}, {.unit = u"m"_qs});
    m_areaCtrl = ui::numberField({}, {.unit = u"mm²"_qs});
    body->addLayout(ui::sideBySide(m_lengthCtrl, m_areaCtrl, 12));
    m_tempCtrl = ui::numberField(u"20"_qs, {.unit = u"°C"_qs});
    body->addWidget(m_tempCtrl);
    m_currentCtrl = ui::numberField({}, {.unit = u"mA"_qs});
    body->addWidget(m_currentCtrl);

    m_calculateButton = ui::HubButton::action(theme::colors().primary, 16);
    connect(m_calculateButton, &QAbstractButton::clicked, this, &CableCompensationCalculatorScreen::calculate);
    addCalculateAction(m_calculateButton);
    body->addWidget(m_calculateButton);

    m_resultLabel = ui::resultLabel(16, QFont::DemiBold);
    m_resultLabel->hide();
    body->addWidget(m_resultLabel);
    m_note = ui::noteLabel();
    body->addWidget(m_note);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

void CableCompensationCalculatorScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.cable_msg_1());
    m_materialDrop->setItemTexts({l10n.cable_msg_2(), l10n.cable_msg_3(), l10n.cable_msg_4()});
    // Shown without a label: screen readers know it by the page's title.
    m_materialDrop->setHiddenLabel(l10n.cable_msg_1());
    m_customCtrl->setLabel(l10n.cable_msg_5());
    m_lengthCtrl->setLabel(l10n.cable_msg_6());
    m_areaCtrl->setLabel(l10n.cable_msg_7());
    m_tempCtrl->setLabel(l10n.cable_msg_8());
    m_currentCtrl->setLabel(l10n.cable_msg_9());
    m_calculateButton->setLabel(l10n.cable_msg_10());
    m_note->setText(l10n.cable_msg_15());
}

void CableCompensationCalculatorScreen::calculate()
{
    Inputs in;
    in.material = m_material;
    in.length = m_lengthCtrl->text();
    in.crossSection = m_areaCtrl->text();
    in.temperature = m_tempCtrl->text();
    in.currentMa = m_currentCtrl->text();
    in.customResistivity = m_customCtrl->text();
    // No temperature lies below absolute zero, and none is NaN or an infinity: said under the
    // field, with no result.
    const auto t = core::parseDecimalComma(m_tempCtrl->text().trimmed());
    if (!m_tempCtrl->checkRule(t, core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius))
        && m_tempCtrl->ruleRefused()) {
        setResult(QString());
        return;
    }
    // Nor one where the linear model's factor, and with it the resistance, is no longer positive.
    if (!m_tempCtrl->checkRule(t, core::FieldRule::above(cable_compensation::lowestTemperature(m_material), u"°C"_qs))
        && m_tempCtrl->ruleRefused()) {
        setResult(QString());
        return;
    }
    // A length, a cross-section and a resistivity are greater than zero, and a current given is a
    // finite number: each refused under its field.
    bool refused = false;
    for (ui::NumberField *field : {m_lengthCtrl, m_areaCtrl, m_customCtrl, m_currentCtrl}) {
        if (field == m_customCtrl && m_material != cable_compensation::Material::Custom) {
            field->clearRule();
            continue;
        }
        const auto v = core::parseDecimalComma(field->text().trimmed());
        field->checkRule(v, field == m_currentCtrl ? core::FieldRule::finite() : core::FieldRule::positive());
        refused = refused || field->ruleRefused();
    }
    if (refused) {
        setResult(QString());
        return;
    }
    const Outcome out = cable_compensation::calculate(in);
    const AppLocalizations &l10n = AppLocalizations::of();
    if (out.missing) {
        setResult(l10n.cable_msg_11());
        return;
    }
    // A loop long and thin enough to pass the largest number: the dash with its word.
    const auto value = [&l10n](double v, int decimals, QStringView unit) {
        return std::isfinite(v) ? core::toFixed(v, decimals) + unit.toString() : ui::tooLargeResult(l10n);
    };
    QString text = l10n.cable_msg_12() + u": "_qs + value(out.r20, 4, u" Ω") + u'\n' + l10n.cable_msg_13() + u": "_qs
                   + value(out.rt, 4, u" Ω") + u'\n';
    if (out.voltageDrop)
        text += l10n.cable_msg_14() + u": "_qs + value(*out.voltageDrop, 3, u" V") + u'\n';
    setResult(text);
}

void CableCompensationCalculatorScreen::setResult(const QString &text)
{
    m_result = text;
    // The lines end with a line break; the label shows them without the empty last line.
    m_resultLabel->setText(text.endsWith(u'\n') ? text.chopped(1) : text);
    m_resultLabel->setVisible(!text.isEmpty());
}
