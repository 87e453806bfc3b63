/*
 * Lets the user choose a site, a moment and optionally a tilted plane, and shows the sun's
 * position and the irradiance on that plane. calc() validates the fields, stores the outcome in
 * m_position and m_poa and the messages in m_warnings, then calls refresh(). refresh() only draws
 * from that stored state and the switches, so handlers can call it at will without computing
 * anything anew. The city list feeds the coordinate fields, which are what calc() reads. Copy,
 * share and PDF all start from reportText(), built from the same stored results.
 */
#include "screens/green_energy/pv_solar_position_screen.h"

#include "core/decimal_text.h"
#include "core/text_report.h"
#include "l10n/app_localizations.h"
#include "pdf/document.h"
#include "screens/device_page.h"
#include "screens/green_energy/pv_calculator_parts.h"
#include "screens/green_energy/pv_common.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/overlays/date_picker.h"
#include "ui/fields/drop_down.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"
#include "ui/overlays/time_picker.h"
#include "ui/controls/wrap_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Item data of the custom entry in the city list. Selection is tracked by city name, so this value
// has to differ from every name, which addCustomCity() enforces.
const QString kCustom = u"__custom__"_qs;
const QString kDeg = u" °"_qs;

std::optional<double> read(const QString &text)
{
    return pv::readDecimal(text);
}

// Required and within min..max (both included); a value that is not finite is out of range.
std::function<QString(const QString &)> required(double min, double max, const QString &message)
{
    // The limits and the message are captured by value because the validator lives on in an Input
    // after this call returns. The "required" text is looked up on each run and so follows the
    // language. An empty result means the text is valid.
    return [min, max, message](const QString &text) {
        const std::optional<double> v = read(text);
        if (!v)
            return AppLocalizations::of().pv_common_required();
        // The finite check comes first and turns NaN and infinities into the range message.
        return std::isfinite(*v) && *v >= min && *v <= max ? QString() : message;
    };
}

QString requiredAboveZero(const QString &text)
{
    const AppLocalizations &l = AppLocalizations::of();
    const std::optional<double> v = read(text);
    if (!v)
        return l.pv_common_required();
    return std::isfinite(*v) && *v > 0 ? QString() : l.pv_common_invalid();
}

// An empty field is valid here because poa() decides what a missing GHI means: it estimates one if
// allowed, or else answers NeedGhi. Zero is accepted, negative values are not.
QString ghiValidator(const QString &text)
{
    if (text.trimmed().isEmpty())
        return {};
    const std::optional<double> v = read(text);
    if (!v || !std::isfinite(*v))
        return AppLocalizations::of().pv_common_invalid();
    return *v < 0 ? u">= 0"_qs : QString();
}

QString two(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

// Assembled by hand so that the layout does not depend on the locale: 5 March 2024, 9:07 gives
// 2024-03-05 09:07:00.
QString fmtDateTime(const QDateTime &dt)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    return QString::number(d.year()) + u'-' + two(d.month()) + u'-' + two(d.day()) + u' ' + two(t.hour()) + u':'
           + two(t.minute()) + u':' + two(t.second());
}

// An absent figure becomes "-", which keeps a value that was not computed apart from a computed 0.
QString fmt(const std::optional<double> &v, int decimals)
{
    return v ? core::toFixed(*v, decimals) : u"-"_qs;
}

// Four decimals, the precision of the presets, so 40.195 fills the field as 40.1950.
QString coordinate(double v)
{
    return core::toFixed(v, 4);
}

QString warningText(const AppLocalizations &l, pv_solar::Warning w)
{
    using W = pv_solar::Warning;
    // The switch has no default label, so a compiler can point out an enumerator added later
    // without a text. None falls through to the empty string, which the callers read as nothing to
    // report.
    switch (w) {
    case W::Missing:
        return l.pv_poa_warn_missing();
    case W::Tilt:
        return l.pv_poa_warn_tilt();
    case W::Azimuth:
        return l.pv_poa_warn_az();
    case W::Albedo:
        return l.pv_poa_warn_albedo();
    case W::Night:
        return l.pv_poa_warn_night();
    case W::NegativeGhi:
        return l.pv_poa_warn_ghi();
    case W::NeedGhi:
        return l.pv_ghi_est_need_ghi();
    case W::EstimateUsed:
        return l.pv_ghi_est_used();
    case W::None:
        break;
    }
    return {};
}

// Rounds instead of truncating, since a product such as 0.55 * 100 need not be a whole number in
// binary.
QString percent(double factor)
{
    return QString::number(std::lround(factor * 100)) + u'%';
}

} // namespace

// Builds the widgets once, in the order they appear on the page. Handlers reach refresh(), which
// uses nearly all widgets, so nothing may trigger it until the construction is complete; the first
// call comes from retranslate() at the very end.
PvSolarPositionScreen::PvSolarPositionScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
    , m_buttons(std::make_unique<pv::ReportButtons>(pv::reportButtons()))
    , m_cities({{u"İstanbul"_qs, {41.0082, 28.9784}},
                {u"Ankara"_qs, {39.9334, 32.8597}},
                {u"İzmir"_qs, {38.4237, 27.1428}},
                {u"Bursa"_qs, {40.195, 29.06}},
                {u"Antalya"_qs, {36.8969, 30.7133}},
                {u"Adana"_qs, {37.0, 35.3213}},
                {u"Konya"_qs, {37.8746, 32.4932}},
                {u"Gaziantep"_qs, {37.0662, 37.3833}},
                {u"Trabzon"_qs, {41.0027, 39.7168}}})
    , m_selected(u"İstanbul"_qs)
{
    loadDevicesWithPage(this);
    const QDateTime now = QDateTime::currentDateTime();
    const QTime t = now.time();
    // Cut to whole seconds, the finest unit that the button text and position() use.
    m_dateTime = QDateTime(now.date(), QTime(t.hour(), t.minute(), t.second()));
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 12, 12);

    body->addWidget(pv::introCard(&m_introTitle, &m_introBody));

    m_inputsTitle = ui::styledLabel({16, 700});
    body->addWidget(m_inputsTitle);

    m_city = new ui::DropDown;
    // The custom entry only reveals the card for adding a city and leaves the coordinate fields as
    // they are; any other entry copies its coordinates into them.
    connect(m_city, &ui::DropDown::currentIndexChanged, this, [this](int) {
        const QString name = m_city->currentData().toString();
        if (name == kCustom) {
            m_selected = kCustom;
            refresh();
        } else {
            applyCity(name);
        }
    });
    body->addWidget(m_city);

    // The title label is created and stored in its member within the call, because retranslate()
    // needs it later.
    m_customCard = ui::titledCard(m_customTitle = ui::styledLabel({16, 700}), pv::flatLook(14, 12, 10));
    m_customName = new ui::TextField;
    m_customCard->contentLayout()->addWidget(m_customName);
    m_customLat = ui::numberField(QString());
    m_customLon = ui::numberField(QString());
    m_customCard->contentLayout()->addLayout(pv::widgetRow(m_customLat, m_customLon));
    m_customAdd = ui::iconButton(u"add_location");
    connect(m_customAdd, &QPushButton::clicked, this, &PvSolarPositionScreen::addCustomCity);
    auto *addRow = new QHBoxLayout;
    addRow->addStretch(1);
    addRow->addWidget(m_customAdd);
    m_customCard->contentLayout()->addLayout(addRow);
    body->addWidget(m_customCard);

    // The starting texts match the preset chosen in the initialiser list. Change them together, or
    // the list would name a city whose coordinates are not in the fields.
    m_lat = {ui::numberField(u"41.0082"_qs), required(-90, 90, u"-90 .. +90"_qs)};
    m_lon = {ui::numberField(u"28.9784"_qs), required(-180, 180, u"-180 .. +180"_qs)};
    m_tz = {ui::numberField(u"3"_qs), required(-12, 14, u"-12 .. +14"_qs)};
    for (const Input *in : {&m_lat, &m_lon, &m_tz})
        body->addWidget(in->field);

    m_dateTimeButton = ui::iconButton(u"calendar_today", ui::ButtonVariant::Outlined);
    connect(m_dateTimeButton, &QPushButton::clicked, this, &PvSolarPositionScreen::pickDateTime);
    body->addWidget(m_dateTimeButton);

    ui::Card *poaCard = ui::card(pv::flatLook());
    QVBoxLayout *poa = poaCard->contentLayout();
    poa->setSpacing(12);
    const ui::SwitchRow poaRow = ui::switchRow(ui::styledLabel({0, 700}), ui::styledLabel({13, 0, pv::greyText()}));
    m_poaTitle = poaRow.title;
    m_poaSubtitle = poaRow.subtitle;
    m_poaSwitch = poaRow.toggle;
    connect(m_poaSwitch, &QAbstractButton::toggled, this, &PvSolarPositionScreen::refresh);
    poa->addWidget(poaRow.row);
    m_poaInputs = new QWidget;
    auto *inputs = new QVBoxLayout(m_poaInputs);
    inputs->setContentsMargins(0, 0, 0, 0);
    inputs->setSpacing(12);
    m_ghi = {ui::numberField(u"800"_qs), ghiValidator};
    inputs->addWidget(m_ghi.field);
    const ui::SwitchRow estRow = ui::switchRow(ui::styledLabel({0, 700}), ui::styledLabel({13, 0, pv::greyText()}));
    m_estTitle = estRow.title;
    m_estSubtitle = estRow.subtitle;
    m_estSwitch = estRow.toggle;
    // Set before the signal is connected: a toggle at this point would run refresh() while
    // m_factorLine and m_results are still null.
    m_estSwitch->setChecked(true);
    connect(m_estSwitch, &QAbstractButton::toggled, this, &PvSolarPositionScreen::refresh);
    inputs->addWidget(estRow.row);
    m_factorBox = new QWidget;
    auto *factor = new QVBoxLayout(m_factorBox);
    factor->setContentsMargins(0, 0, 0, 0);
    factor->setSpacing(4);
    m_factorLine = ui::plainLabel();
    // refresh() puts the percentage in bold tags, so the label has to treat its text as HTML.
    m_factorLine->setTextFormat(Qt::RichText);
    factor->addWidget(m_factorLine);
    // Steps of 0.05 from 0.10 to 1.00.
    m_factor = new QSlider(Qt::Horizontal);
    // The slider holds whole twentieths, and clearnessFactor() divides by 20: 2 is 0.10, 17 is
    // 0.85 and 20 is 1.00. A new range or step has to change both places.
    m_factor->setRange(2, 20);
    m_factor->setPageStep(1);
    // Like the switch above, the slider gets its value before the connection is made, so refresh()
    // does not run yet.
    m_factor->setValue(17);
    connect(m_factor, &QSlider::valueChanged, this, &PvSolarPositionScreen::refresh);
    factor->addWidget(m_factor);
    inputs->addWidget(m_factorBox);
    // These two fields check only the lower limit. A tilt of 95 passes here, and poa() then
    // answers with Warning::Tilt, which appears in the card's footer.
    m_tilt = {ui::numberField(u"30"_qs, {.unit = u"°"_qs}), requiredAboveZero};
    m_planeAz = {ui::numberField(u"180"_qs, {.unit = u"°"_qs}), requiredAboveZero};
    m_albedo = {ui::numberField(u"0.20"_qs), required(0, 1, u"0..1"_qs)};
    inputs->addLayout(pv::widgetRow(m_tilt.field, m_planeAz.field));
    inputs->addWidget(m_albedo.field);
    // Each field is checked as soon as the user edits it.
    for (Input *in : {&m_lat, &m_lon, &m_tz, &m_ghi, &m_tilt, &m_planeAz, &m_albedo})
        connect(in->field, &ui::TextField::textEdited, this,
                [in](const QString &text) { in->field->setErrorText(in->validator(text)); });
    m_poaNote = ui::styledLabel({12, 0, pv::greyText()});
    inputs->addWidget(m_poaNote);
    poa->addWidget(m_poaInputs);
    body->addWidget(poaCard);

    m_calcButton = ui::iconButton(u"calculate");
    connect(m_calcButton, &QPushButton::clicked, this, &PvSolarPositionScreen::calc);
    addCalculateAction(m_calcButton);
    body->addWidget(m_calcButton);

    m_results = new QWidget;
    auto *results = new QVBoxLayout(m_results);
    results->setContentsMargins(0, 0, 0, 0);
    results->setSpacing(12);
    m_resultsTitle = ui::styledLabel({16, 700});
    results->addWidget(m_resultsTitle);
    // Seven rows, the number that the label and value lists and the loops in refresh() count on.
    results->addWidget(pv::resultRowsCard(7, m_positionRows, &m_positionNote));
    m_poaCard = pv::resultRowsCard(7, m_poaRows, &m_poaFooter);
    m_poaCardTitle = ui::styledLabel({0, 700});
    // Both insertions go to index 0, so the title, inserted last, ends up above the gap.
    m_poaCard->contentLayout()->insertSpacing(0, 8);
    m_poaCard->contentLayout()->insertWidget(0, m_poaCardTitle);
    results->addWidget(m_poaCard);
    // The callbacks read the page when they are called, so a report carries the results and the
    // language of that moment.
    pv::connectReportButtons(
        this, *m_buttons, [this] { return reportText(); }, [] { return AppLocalizations::of().pv_copy_done(); },
        [] { return AppLocalizations::of().pv_solar_position_title(); }, [this] { pv::printReport(pdfReport()); });
    results->addWidget(m_buttons->row);
    body->addWidget(m_results);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    // The list has to be filled before retranslate(), which renames its last item.
    fillCities();
    retranslate();
}

// Defined here because destroying the unique_ptr in m_buttons needs the full definition of
// pv::ReportButtons.
PvSolarPositionScreen::~PvSolarPositionScreen() = default;

QStringList PvSolarPositionScreen::cityNames() const
{
    QStringList names;
    for (const auto &city : m_cities)
        names << city.first;
    return names;
}

double PvSolarPositionScreen::clearnessFactor() const
{
    // The divisor is a double on purpose: in whole numbers 17 / 20 would be 0.
    return m_factor->value() / 20.0;
}

void PvSolarPositionScreen::fillCities()
{
    QList<ui::DropDown::Item> items;
    for (const auto &city : m_cities)
        items.append({city.first, city.first});
    // The custom entry goes last, where retranslate() finds it by count() - 1.
    items.append({AppLocalizations::of().pv_solar_custom_city(), kCustom});
    // Refilling and reselecting change the current index. Without the blocker the handler would
    // run and could overwrite coordinates typed by the user with those of the selected city.
    const QSignalBlocker block(m_city);
    m_city->setItems(items);
    // If the selected name is not in the list, the custom entry is shown instead.
    if (!m_city->setCurrentData(m_selected))
        m_city->setCurrentData(kCustom);
}

// Sets each text that depends on the language, then leaves the composed ones, such as the date
// button, the factor line and the result rows, to refresh(). It relies on all widgets existing and
// the city list being filled.
void PvSolarPositionScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.pv_solar_position_title());
    m_introTitle->setText(l.pv_solar_intro_title());
    m_introBody->setText(l.pv_solar_intro_body());
    m_inputsTitle->setText(l.pv_inputs());
    m_city->setLabel(l.pv_city_preset());
    m_city->setItemText(m_city->count() - 1, l.pv_solar_custom_city());
    m_customTitle->setText(l.pv_solar_custom_title());
    m_customName->setLabel(l.pv_solar_custom_name());
    m_customLat->setLabel(l.pv_lat());
    m_customLon->setLabel(l.pv_lon());
    // A plain & in a translation would be taken by the button as a shortcut marker and not be
    // shown.
    m_customAdd->setText(ui::escapeMnemonic(l.pv_solar_custom_add_btn()));
    m_lat.field->setLabel(l.pv_lat());
    m_lon.field->setLabel(l.pv_lon());
    m_tz.field->setLabel(l.pv_tz());
    m_poaTitle->setText(l.pv_poa_enable());
    m_poaSubtitle->setText(l.pv_poa_enable_sub());
    m_ghi.field->setLabel(l.pv_ghi());
    m_ghi.field->setSuffix(l.pv_unit_wm2());
    m_estTitle->setText(l.pv_ghi_est_enable());
    m_estSubtitle->setText(l.pv_ghi_est_note());
    m_factor->setAccessibleName(l.pv_ghi_est_factor());
    m_tilt.field->setLabel(l.pv_tilt());
    m_planeAz.field->setLabel(l.pv_panel_az());
    m_albedo.field->setLabel(l.pv_albedo());
    m_poaNote->setText(l.pv_poa_note_ghi());
    m_calcButton->setText(ui::escapeMnemonic(l.pv_common_calculateBtn()));
    m_resultsTitle->setText(l.pv_results());
    m_poaCardTitle->setText(l.pv_poa_title());
    m_buttons->setTexts(l.pv_btn_copy(), l.pv_btn_share(), l.pv_btn_pdf());
    // A message shown under a field follows the language.
    for (Input *in : {&m_lat, &m_lon, &m_tz, &m_ghi, &m_tilt, &m_planeAz, &m_albedo})
        if (in->field->hasError())
            in->field->setErrorText(in->validator(in->field->text()));
    refresh();
}

// Brings visibility and composed texts in line with the stored state. The part up to the check of
// m_position applies to the inputs and always runs; the result cards are filled only when there is
// a position.
void PvSolarPositionScreen::refresh()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_customCard->setVisible(m_selected == kCustom);
    m_dateTimeButton->setText(ui::escapeMnemonic(l.pv_date_time() + u": "_qs + fmtDateTime(m_dateTime)));
    const bool poaOn = m_poaSwitch->isChecked();
    m_poaInputs->setVisible(poaOn);
    // Depends on the estimate switch alone, because the box sits inside m_poaInputs and disappears
    // with it when the plane section is off.
    m_factorBox->setVisible(m_estSwitch->isChecked());
    const QString pct = percent(clearnessFactor());
    // The translated label is escaped because it becomes part of HTML; a < in it would otherwise
    // be read as a tag.
    m_factorLine->setText(l.pv_ghi_est_factor().toHtmlEscaped() + u": <b>"_qs + pct + u"</b>"_qs);
    m_factor->setToolTip(pct);
    m_factor->setAccessibleDescription(pct);

    const bool has = m_position.has_value();
    m_results->setVisible(has);
    if (!has)
        return;
    const pv_solar::Position &p = *m_position;
    // Labels and values are paired by index, so an entry added or moved in one list needs the same
    // change in the other, and a new one also needs another row and a higher loop limit.
    const QStringList labels{l.pv_azimuth(), l.pv_altitude(),  l.pv_zenith(),    l.pv_declination(),
                             l.pv_hour_angle(), l.pv_eq_time(), l.pv_solar_time()};
    const QStringList values{
        core::toFixed(p.azimuth, 1) + kDeg,         core::toFixed(p.altitude, 2) + kDeg,
        core::toFixed(p.zenith, 2) + kDeg,          core::toFixed(p.declination, 3) + kDeg,
        core::toFixed(p.hourAngle, 2) + kDeg,       core::toFixed(p.equationOfTime, 2) + u' ' + l.pv_unit_min(),
        core::toFixed(p.solarTime, 2) + u' ' + l.pv_unit_hour()};
    for (int i = 0; i < 7; ++i)
        m_positionRows[i]->set(labels[i], values[i]);
    m_positionNote->setText(l.pv_solar_note_noaa());

    m_poaCard->setVisible(poaOn);
    const QString unit = u' ' + l.pv_unit_wm2();
    const pv_solar::Poa &q = m_poa;
    QString ghiUsed = fmt(q.ghiUsed, 0) + unit;
    // Marks a GHI that came from the clear-sky model, so that it is not mistaken for an entered
    // one.
    if (q.estimated)
        ghiUsed += u" ("_qs + l.pv_ghi_est_tag() + u')';
    const QStringList poaLabels{l.pv_ghi_used(),  l.pv_dni(),         l.pv_dhi(),        l.pv_poa_beam(),
                                l.pv_poa_diffuse(), l.pv_poa_ground(), l.pv_poa_total()};
    const QStringList poaValues{ghiUsed,
                                fmt(q.dni, 0) + unit,
                                fmt(q.dhi, 0) + unit,
                                fmt(q.beam, 0) + unit,
                                fmt(q.diffuse, 0) + unit,
                                fmt(q.ground, 0) + unit,
                                fmt(q.total, 0) + unit};
    for (int i = 0; i < 7; ++i)
        m_poaRows[i]->set(poaLabels[i], poaValues[i]);
    const QString warnings = m_warnings.trimmed();
    // The footer shows the confirming text only when no warning is stored.
    m_poaFooter->setText(warnings.isEmpty() ? l.pv_poa_footer_ok() : l.pv_warnings() + u": "_qs + warnings);
}

// Without a position refresh() hides the result area, so after a failed check no figures from an
// earlier run stay on the page. m_warnings is not touched here; calc() clears it itself.
void PvSolarPositionScreen::clearResults()
{
    m_position.reset();
    m_poa = pv_solar::Poa{};
}

// Runs in a fixed order: drop the old results, check the fields, compute the position, then the
// plane from that position. Both ways out go through refresh(), so the page also reflects a failed
// attempt.
void PvSolarPositionScreen::calc()
{
    pv::dropFocus(this);
    m_warnings.clear();
    clearResults();
    bool valid = true;
    const bool poaOn = m_poaSwitch->isChecked();
    // The loop goes through all fields instead of stopping at the first bad one, so each gets its
    // message at once. With the plane section off, its four fields count as valid and lose any old
    // message, so a hidden error cannot block the calculation.
    for (Input *in : {&m_lat, &m_lon, &m_tz, &m_ghi, &m_tilt, &m_planeAz, &m_albedo}) {
        const bool onPage = poaOn || in == &m_lat || in == &m_lon || in == &m_tz;
        const QString message = onPage ? in->validator(in->field->text()) : QString();
        in->field->setErrorText(message);
        valid = valid && message.isEmpty();
    }
    if (!valid) {
        refresh();
        return;
    }
    // The optionals can be dereferenced because the validators of these three fields have just
    // refused text that read() cannot turn into a number.
    m_position = pv_solar::position(*read(m_lat.field->text()), *read(m_lon.field->text()), *read(m_tz.field->text()),
                                    m_dateTime);
    // The plane step needs the sun's azimuth and zenith in degrees and gamma in radians, just as
    // position() delivers them.
    if (poaOn)
        calcPoaFromGhiOnly(m_position->azimuth, m_position->gamma, m_position->zenith);
    refresh();
}

void PvSolarPositionScreen::calcPoaFromGhiOnly(double azimuth, double gamma, double zenith)
{
    const AppLocalizations &l = AppLocalizations::of();
    pv_solar::PoaInputs in;
    // An empty GHI field passes its validator and is meant to arrive as an absent value, the case
    // in which poa() looks at the estimate switch. A number entered here takes precedence over the
    // estimate even when the switch is on.
    in.ghi = read(m_ghi.field->text());
    in.tilt = read(m_tilt.field->text());
    in.azimuth = read(m_planeAz.field->text());
    in.albedo = read(m_albedo.field->text());
    in.estimate = m_estSwitch->isChecked();
    // Passed on in every case, but poa() uses it only when it estimates.
    in.factor = clearnessFactor();
    m_poa = pv_solar::poa(in, azimuth, gamma, zenith);
    m_warnings = warningText(l, m_poa.warning);
    // Comes on top of the single warning poa() can return. Entering 800 W/m² with a zenith cosine
    // of 0.3 is one way to get here: the reference figure is near 410, so the ratio is far above
    // 1.
    if (m_poa.ktAboveOne) {
        const QString kt = l.pv_poa_warn_kt();
        const QString trimmed = m_warnings.trimmed();
        m_warnings = trimmed.isEmpty() ? kt : trimmed + u" • "_qs + kt;
    }
}

void PvSolarPositionScreen::applyCity(const QString &name)
{
    // The name has to match exactly; for an unknown one nothing changes, not even the selection.
    for (const auto &city : m_cities)
        if (city.first == name) {
            m_selected = name;
            m_lat.field->setText(coordinate(city.second.first));
            m_lon.field->setText(coordinate(city.second.second));
            revalidateCoordinates();
            refresh();
            return;
        }
}

// A message left by an earlier entry goes with the city's coordinates.
void PvSolarPositionScreen::revalidateCoordinates()
{
    for (Input *in : {&m_lat, &m_lon})
        in->field->setErrorText(in->validator(in->field->text()));
}

void PvSolarPositionScreen::addCustomCity()
{
    const AppLocalizations &l = AppLocalizations::of();
    const QString name = m_customName->text().trimmed();
    const std::optional<double> lat = read(m_customLat->text());
    const std::optional<double> lon = read(m_customLon->text());
    // The reserved value of the custom entry is no city name.
    if (name.isEmpty() || name == kCustom || !lat || !lon) {
        ui::SnackBar::show(this, l.pv_solar_custom_err());
        return;
    }
    // The same limits as the validators of the main latitude and longitude fields, so an added
    // city cannot fill them with values they would refuse.
    if (!std::isfinite(*lat) || !std::isfinite(*lon) || *lat < -90 || *lat > 90 || *lon < -180 || *lon > 180) {
        ui::SnackBar::show(this, l.pv_solar_custom_err_range());
        return;
    }
    // Names stay unique because the list finds its entries by name. Adding Ankara again replaces
    // the coordinates of that preset instead of creating a second entry.
    bool found = false;
    for (auto &city : m_cities)
        if (city.first == name) {
            city.second = {*lat, *lon};
            found = true;
        }
    if (!found)
        m_cities.append({name, {*lat, *lon}});
    // Set before fillCities(), which reselects by this name. As that call blocks the list's
    // signals, applyCity() does not run, and the coordinates have to be copied into the fields
    // here.
    m_selected = name;
    fillCities();
    m_lat.field->setText(coordinate(*lat));
    m_lon.field->setText(coordinate(*lon));
    revalidateCoordinates();
    // The entries are cleared only after success; the error paths above return early and leave
    // them for correction.
    m_customName->setText(QString());
    m_customLat->setText(QString());
    m_customLon->setText(QString());
    // The selection is now a real city, so this also hides the card for adding one.
    refresh();
    ui::SnackBar::show(this, l.pv_solar_custom_added());
}

// Stores the moment and updates the button. The sun's position is not computed again until calc()
// runs.
void PvSolarPositionScreen::setDateTime(const QDateTime &dateTime)
{
    m_dateTime = dateTime;
    refresh();
}

// Asks for the date and then the time. Nothing is stored before both are confirmed, so cancelling
// either dialog keeps the previous moment as a whole.
void PvSolarPositionScreen::pickDateTime()
{
    const QString title = AppLocalizations::of().pv_date_time();
    const std::optional<QDate> date =
        ui::DatePicker::pick(this, m_dateTime.date(), QDate(2000, 1, 1), QDate(2100, 1, 1), title);
    if (!date)
        return;
    const std::optional<QTime> time =
        ui::TimePicker::pick(this, QTime(m_dateTime.time().hour(), m_dateTime.time().minute()), title);
    if (!time)
        return;
    // Only hours and minutes are taken from the picker, and the seconds carry over: 14:25:37 with
    // 15:10 picked becomes 15:10:37.
    setDateTime(QDateTime(*date, QTime(time->hour(), time->minute(), m_dateTime.time().second())));
}

// Writes inputs, position, the plane section if it is switched on, and any warnings as plain text.
// Decimals follow those in refresh(), so a change of precision belongs in both.
QString PvSolarPositionScreen::reportText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    const QString dash = u"—"_qs;
    // Takes a pointer to the member so that one place handles the missing position: before a
    // calculation each figure reads "-".
    const auto pos = [this](double pv_solar::Position::*member, int decimals) {
        return m_position ? core::toFixed((*m_position).*member, decimals) : u"-"_qs;
    };
    core::TextReport r(l.pv_solar_position_title());
    r.text(dash);
    r.line(l.pv_lat(), core::echoedNumber(m_lat.field->text()));
    r.line(l.pv_lon(), core::echoedNumber(m_lon.field->text()));
    r.line(l.pv_tz(), core::echoedNumber(m_tz.field->text()));
    r.line(l.pv_date_time(), fmtDateTime(m_dateTime));
    r.text(dash);
    r.line(l.pv_azimuth(), pos(&pv_solar::Position::azimuth, 1) + kDeg);
    r.line(l.pv_altitude(), pos(&pv_solar::Position::altitude, 2) + kDeg);
    r.line(l.pv_zenith(), pos(&pv_solar::Position::zenith, 2) + kDeg);
    r.line(l.pv_declination(), pos(&pv_solar::Position::declination, 3) + kDeg);
    r.line(l.pv_hour_angle(), pos(&pv_solar::Position::hourAngle, 2) + kDeg);
    r.line(l.pv_eq_time(), pos(&pv_solar::Position::equationOfTime, 2) + u' ' + l.pv_unit_min());
    r.line(l.pv_solar_time(), pos(&pv_solar::Position::solarTime, 2) + u' ' + l.pv_unit_hour());
    r.blank();
    if (m_poaSwitch->isChecked()) {
        const QString unit = u' ' + l.pv_unit_wm2();
        QString ghiUsed = fmt(m_poa.ghiUsed, 0) + unit;
        if (m_poa.estimated)
            ghiUsed += u" ("_qs + l.pv_ghi_est_tag() + u')';
        r.text(l.pv_poa_title());
        r.text(dash);
        r.line(l.pv_ghi_used(), ghiUsed);
        r.line(l.pv_tilt(), core::echoedNumber(m_tilt.field->text()) + kDeg);
        r.line(l.pv_panel_az(), core::echoedNumber(m_planeAz.field->text()) + kDeg);
        r.line(l.pv_albedo(), core::echoedNumber(m_albedo.field->text()));
        r.text(dash);
        r.line(l.pv_dni(), fmt(m_poa.dni, 0) + unit);
        r.line(l.pv_dhi(), fmt(m_poa.dhi, 0) + unit);
        r.line(l.pv_poa_beam(), fmt(m_poa.beam, 0) + unit);
        r.line(l.pv_poa_diffuse(), fmt(m_poa.diffuse, 0) + unit);
        r.line(l.pv_poa_ground(), fmt(m_poa.ground, 0) + unit);
        r.line(l.pv_poa_total(), fmt(m_poa.total, 0) + unit);
        r.blank();
    }
    const QString warnings = m_warnings.trimmed();
    if (!warnings.isEmpty()) {
        r.text(l.pv_warnings() + u':');
        r.text(warnings);
        r.blank();
    }
    r.text(l.pv_solar_note_noaa());
    return r.toText(core::TextReport::Ending::Newline);
}

// The one description of the PDF, used for printing by the button and by pdfDocument(), so both
// get the same text and layout settings. The named initialisers have to follow the order in which
// the struct declares its fields.
pv::PdfReport PvSolarPositionScreen::pdfReport() const
{
    return {.title = AppLocalizations::of().pv_solar_position_title(),
            .subtitle = u"Velmora – Korvane Mekatronik"_qs,
            .text = reportText(),
            .titleGap = 6,
            .fonts = pv::PdfFonts::OpenSansPair,
            .onePage = true};
}

std::optional<pdf::Document> PvSolarPositionScreen::pdfDocument() const
{
    return pv::reportDocument(pdfReport());
}
