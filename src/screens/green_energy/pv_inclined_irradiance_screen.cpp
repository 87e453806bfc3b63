#include "screens/green_energy/pv_inclined_irradiance_screen.h"

#include "core/text_report.h"
#include "l10n/app_localizations.h"
#include "screens/green_energy/pv_common.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/layout/card.h"
#include "ui/layout/page_parts.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"
#include "ui/controls/wrap_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

struct Default
{
    const char16_t *text;
    bool required;
    double min, max;
};
constexpr Default kDni{u"700", true, 0, 1500};
constexpr Default kDhi{u"120", true, 0, 1000};
constexpr Default kGhi{u"650", true, 0, 1600};
constexpr Default kTilt{u"25", true, 0, 90};
constexpr Default kZenith{u"35", true, 0, 90};
constexpr Default kDaz{u"0", false, -180, 180};
constexpr Default kAlbedo{u"0.20", true, 0, 1};

std::optional<double> read(const QString &text)
{
    return pv::readDecimalTrimmed(text);
}

} // namespace

PvTiltedIrradianceScreen::PvTiltedIrradianceScreen(QWidget *parent)
    : pv::CalculatorScreen(parent, &AppLocalizations::pv_poa_title, &AppLocalizations::pv_poa_infoTitle,
                           &AppLocalizations::pv_poa_infoBody)
{
    const auto input = [this](Input &in, const Default &d) {
        in.field = ui::numberField(QString::fromUtf16(d.text));
        in.required = d.required;
        in.min = d.min;
        in.max = d.max;
    };
    input(m_dni, kDni);
    input(m_dhi, kDhi);
    input(m_ghi, kGhi);
    input(m_tilt, kTilt);
    input(m_zenith, kZenith);
    input(m_daz, kDaz);
    input(m_albedo, kAlbedo);

    ui::Card *inputs = inputsCard();
    QVBoxLayout *in = inputs->contentLayout();
    in->addLayout(pv::widgetRow(m_dni.field, m_dhi.field));
    const ui::SwitchRow autoGhi = ui::switchRow(ui::styledLabel({0, 700}), ui::styledLabel({13, 0, pv::greyText()}));
    m_autoGhiTitle = autoGhi.title;
    m_autoGhiSubtitle = autoGhi.subtitle;
    m_autoGhi = autoGhi.toggle;
    m_autoGhi->setChecked(true);
    connect(m_autoGhi, &QAbstractButton::toggled, this, &PvTiltedIrradianceScreen::retranslate);
    in->addWidget(autoGhi.row);
    in->addWidget(m_ghi.field);
    in->addLayout(pv::widgetRow(m_tilt.field, m_zenith.field));
    in->addLayout(pv::widgetRow(m_daz.field, m_albedo.field));
    m_tip = ui::styledLabel({12, 0, pv::greyText()});
    in->addWidget(m_tip);
    body()->addWidget(inputs);

    body()->addWidget(calculateResetRow());

    ui::Card *results = resultsCard();
    QVBoxLayout *out = results->contentLayout();
    m_shown = new QWidget;
    auto *shown = new QVBoxLayout(m_shown);
    shown->setContentsMargins(0, 0, 0, 0);
    shown->setSpacing(4);
    m_cosRow = new pv::ResRow;
    m_beamRow = new pv::ResRow;
    m_diffuseRow = new pv::ResRow;
    m_groundRow = new pv::ResRow;
    for (pv::ResRow *r : {m_cosRow, m_beamRow, m_diffuseRow, m_groundRow}) {
        ui::setTextColor(r->labelWidget(), pv::greyText());
        shown->addWidget(r);
    }
    shown->addWidget(ui::divider());
    m_total = ui::styledLabel({20, 900});
    m_total->setTextInteractionFlags(Qt::TextSelectableByMouse);
    shown->addWidget(m_total);
    m_modelNote = ui::styledLabel({12, 0, pv::greyText()});
    shown->addWidget(m_modelNote);
    out->addWidget(m_shown);
    m_noCalc = ui::styledLabel({0, 0, pv::greyText()});
    out->addWidget(m_noCalc);
    body()->addWidget(results);

    body()->addLayout(reportActionsRow([this] { return reportText(); },
                                       [] { return AppLocalizations::of().pv_poa_shareSubject(); }));

    ui::Card *report = ui::titledCard(m_reportTitle = ui::styledLabel({16, 700}), pv::flatLook(14, 12, 10));
    m_report = ui::plainLabel();
    m_report->setTextInteractionFlags(Qt::TextSelectableByMouse);
    report->contentLayout()->addWidget(m_report);
    body()->addWidget(report);

    finishPage();
}

void PvTiltedIrradianceScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    retranslateFrame();
    m_dni.field->setLabel(l.pv_poa_dniLabel());
    m_dhi.field->setLabel(l.pv_poa_dhiLabel());
    m_ghi.field->setLabel(l.pv_poa_ghiLabel());
    m_tilt.field->setLabel(l.pv_poa_tiltLabel());
    m_zenith.field->setLabel(l.pv_poa_zenithLabel());
    m_daz.field->setLabel(l.pv_poa_dazLabel());
    m_albedo.field->setLabel(l.pv_poa_albedoLabel());
    for (Input *i : {&m_dni, &m_dhi, &m_ghi, &m_tilt, &m_zenith, &m_daz, &m_albedo})
        i->field->setErrorText(pv::rangeMessage(i->error));
    m_autoGhiTitle->setText(l.pv_poa_autoGhiTitle());
    m_autoGhiSubtitle->setText(l.pv_poa_autoGhiSubtitle());
    m_ghi.field->setVisible(!m_autoGhi->isChecked());
    m_tip->setText(l.pv_poa_tip());
    m_reportTitle->setText(l.pv_poa_reportTitle());
    refresh();
}

void PvTiltedIrradianceScreen::refresh()
{
    const AppLocalizations &l = AppLocalizations::of();
    const bool has = m_results.has_value();
    m_shown->setVisible(has);
    m_noCalc->setText(l.pv_common_noCalcYet());
    m_noCalc->setVisible(!has);
    if (has) {
        const pv_poa::Result &r = *m_results;
        m_cosRow->set(l.pv_poa_costiShort(), pv::fixedOrDash(r.cosTheta, 3));
        m_beamRow->set(l.pv_poa_beamShort(), pv::fixedOrDash(r.beam, 0) + u" W/m²"_qs);
        m_diffuseRow->set(l.pv_poa_diffuseShort(), pv::fixedOrDash(r.diffuse, 0) + u" W/m²"_qs);
        m_groundRow->set(l.pv_poa_groundShort(), pv::fixedOrDash(r.ground, 0) + u" W/m²"_qs);
        m_total->setText(l.pv_poa_totalShort() + u": "_qs + pv::fixedOrDash(r.poa, 0) + u" W/m²"_qs);
        m_modelNote->setText(l.pv_poa_modelNote());
    }
    m_report->setText(reportText().chopped(1));
}

void PvTiltedIrradianceScreen::calc()
{
    pv::dropFocus(this);
    bool valid = true;
    for (Input *i : {&m_dni, &m_dhi, &m_ghi, &m_tilt, &m_zenith, &m_daz, &m_albedo}) {
        // A hidden field is not part of the form.
        const bool onPage = i != &m_ghi || !m_autoGhi->isChecked();
        i->error = onPage ? pv::checkRange(i->field->text(), read(i->field->text()), i->required, i->min, i->max)
                          : pv::RangeError{};
        valid = valid && i->error.kind == pv::RangeError::None;
    }
    if (!valid) {
        retranslate();
        return;
    }
    const AppLocalizations &l = AppLocalizations::of();
    pv_poa::Inputs in;
    in.dni = *read(m_dni.field->text());
    in.dhi = *read(m_dhi.field->text());
    in.tilt = *read(m_tilt.field->text());
    in.zenith = *read(m_zenith.field->text());
    in.deltaAz = read(m_daz.field->text()).value_or(0);
    in.albedo = *read(m_albedo.field->text());
    if (!(in.zenith < 90)) {
        m_results.reset();
        retranslate();
        ui::SnackBar::show(this, l.pv_poa_sunBelowHorizon());
        return;
    }
    const bool autoGhi = m_autoGhi->isChecked();
    if (!autoGhi) {
        in.ghi = read(m_ghi.field->text());
        if (!in.ghi) {
            retranslate();
            ui::SnackBar::show(this, l.pv_poa_ghiManualRequired());
            return;
        }
    }
    m_results = pv_poa::calculate(in);
    retranslate();
    if (autoGhi)
        ui::SnackBar::show(this, l.pv_poa_ghiAutoUsed());
}

void PvTiltedIrradianceScreen::reset()
{
    const std::pair<Input *, const Default *> fields[] = {{&m_dni, &kDni},   {&m_dhi, &kDhi},       {&m_ghi, &kGhi},
                                                          {&m_tilt, &kTilt}, {&m_zenith, &kZenith}, {&m_daz, &kDaz},
                                                          {&m_albedo, &kAlbedo}};
    for (const auto &[in, d] : fields) {
        in->field->setText(QString::fromUtf16(d->text));
        in->error = {};
    }
    {
        const QSignalBlocker block(m_autoGhi);
        m_autoGhi->setChecked(true);
    }
    m_results.reset();
    retranslate();
}

QString PvTiltedIrradianceScreen::reportText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    const QString dash = u"—"_qs;
    const auto field = [](const Input &in, int decimals) { return pv::fixedOrDash(read(in.field->text()), decimals); };
    core::TextReport r(l.pv_poa_reportTitle());
    r.text(dash);
    r.line(l.pv_poa_dniLabel(), field(m_dni, 0), u"W/m²"_qs);
    r.line(l.pv_poa_dhiLabel(), field(m_dhi, 0), u"W/m²"_qs);
    r.text(l.pv_poa_tiltLabel() + u": "_qs + field(m_tilt, 1) + u"°"_qs);
    r.text(l.pv_poa_zenithLabel() + u": "_qs + field(m_zenith, 1) + u"°"_qs);
    r.text(l.pv_poa_dazLabel() + u": "_qs + pv::fixedOrDash(read(m_daz.field->text()).value_or(0), 1) + u"°"_qs);
    r.line(l.pv_poa_albedoLabel(), field(m_albedo, 2));
    r.text(dash);
    r.line(m_autoGhi->isChecked() ? l.pv_poa_autoGhiTitle() : l.pv_poa_ghiLabel(),
           m_results ? pv::fixedOrDash(m_results->ghiUsed, 0) : u"-"_qs, u"W/m²"_qs);
    r.text(dash);
    if (!m_results) {
        r.text(l.pv_common_noCalcYet());
        return r.toText(core::TextReport::Ending::Newline);
    }
    const pv_poa::Result &res = *m_results;
    r.line(l.pv_poa_costiShort(), pv::fixedOrDash(res.cosTheta, 3));
    r.line(l.pv_poa_beamShort(), pv::fixedOrDash(res.beam, 0), u"W/m²"_qs);
    r.line(l.pv_poa_diffuseShort(), pv::fixedOrDash(res.diffuse, 0), u"W/m²"_qs);
    r.line(l.pv_poa_groundShort(), pv::fixedOrDash(res.ground, 0), u"W/m²"_qs);
    r.text(dash);
    r.line(l.pv_poa_totalShort(), pv::fixedOrDash(res.poa, 0), u"W/m²"_qs);
    r.blank();
    r.text(l.pv_poa_modelNote());
    return r.toText(core::TextReport::Ending::Newline);
}
