#include "screens/calibration/radioactive_calibration_pro.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "platform/clipboard.h"
#include "platform/font_source.h"
#include "platform/network_time.h"
#include "platform/print_service.h"
#include "screens/calibration/calibration_sheet.h"
#include "screens/device_page.h"
#include "ui/kernel/accessibility.h"
#include "ui/page/action_row.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/page/data_table.h"
#include "ui/overlays/date_picker.h"
#include "ui/overlays/dialog.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/form_grid.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace radioactive;

namespace {

constexpr int ChartHeight = 200;

QString materialName(const QString &key, const AppLocalizations &l)
{
    if (key == u"rad_mat_air")
        return l.rad_mat_air();
    if (key == u"rad_mat_water")
        return l.rad_mat_water();
    if (key == u"rad_mat_plastic")
        return l.rad_mat_plastic();
    if (key == u"rad_mat_ss")
        return l.rad_mat_ss();
    if (key == u"rad_mat_cs")
        return l.rad_mat_cs();
    if (key == u"rad_mat_lead")
        return l.rad_mat_lead();
    return key;
}

QString describe(const QString &abbr, const AppLocalizations &l)
{
    if (abbr == u"A0")
        return l.rad_abbr_A0();
    if (abbr == u"A")
        return l.rad_abbr_A();
    if (abbr == u"N0")
        return l.rad_abbr_N0();
    if (abbr == u"N")
        return l.rad_abbr_N();
    if (abbr == u"Nc")
        return l.rad_abbr_Nc();
    if (abbr == u"H")
        return l.rad_abbr_H();
    if (abbr == u"T1/2")
        return l.rad_abbr_T12();
    if (abbr == u"mu")
        return l.rad_abbr_mu();
    if (abbr == u"Path")
        return l.rad_abbr_path();
    return abbr;
}

const QStringList &abbreviations()
{
    static const QStringList list{u"A0"_qs, u"A"_qs, u"N0"_qs, u"N"_qs, u"Nc"_qs, u"H"_qs, u"T1/2"_qs, u"mu"_qs,
                                  u"Path"_qs};
    return list;
}

QFont monospace(int pixels)
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(pixels);
    return f;
}

QPixmap infoPixmap()
{
    return ui::Icon::material(u"info_outline").toPixmap(18, theme::colors().onSurfaceVariant);
}

// The info mark of a drop-down: an icon at the trailing end of its box, after the arrow, whose
// tooltip describes the abbreviation. The box keeps its text and arrow clear of it.
class ComboInfo : public QObject
{
public:
    explicit ComboInfo(QComboBox *combo)
        : QObject(combo)
        , m_combo(combo)
        , m_icon(new QLabel(combo))
    {
        m_icon->setPixmap(infoPixmap());
        m_icon->setFixedSize(18, 18);
        ui::setStyleProperty(combo, "infoIcon", true);
        combo->installEventFilter(this);
        place();
    }
    QLabel *icon() const { return m_icon; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_combo && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange))
            place();
        return QObject::eventFilter(watched, event);
    }

private:
    void place()
    {
        const int inset = 12;
        const int x = m_combo->layoutDirection() == Qt::RightToLeft ? inset : m_combo->width() - inset - m_icon->width();
        m_icon->move(x, (m_combo->height() - m_icon->height()) / 2);
    }

    QComboBox *m_combo;
    QLabel *m_icon;
};

// The info mark of a field: its tooltip describes the abbreviation.
void setInfo(ui::TextField *field, const QString &description)
{
    if (!field->trailingIcon())
        field->setTrailingIcon(infoPixmap());
    field->trailingIcon()->setToolTip(description);
}

// A framed panel: bold title, small subtitle, then the content.
ui::Card *panel(QLabel **title, QLabel **subtitle)
{
    ui::Card *c = ui::card({.padding = 14});
    c->contentLayout()->setSpacing(6);
    *title = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold);
    *subtitle = ui::textLabel(ui::TextRole::BodySmall);
    c->contentLayout()->addWidget(*title);
    c->contentLayout()->addWidget(*subtitle);
    return c;
}

void paintFrame(QPainter &p, const QSizeF &size, const QRectF &plot, bool grid)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(QPointF(0, 0), size), 12, 12);
    if (!grid)
        return;
    p.setPen(QPen(QColor(204, 204, 204), 1));
    for (int k = 0; k <= 5; ++k) {
        const double y = plot.top() + k * plot.height() / 5;
        const double x = plot.left() + k * plot.width() / 5;
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
}

void polyline(QPainter &p, const std::vector<QPointF> &points)
{
    if (points.empty())
        return;
    QPainterPath path(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 2));
    p.drawPath(path);
}

// A network time failure in the page's language; the client's own words for a failure it gives
// no kind of.
QString networkTimeReason(const platform::NetworkTimeResult &answer)
{
    const AppLocalizations &l = AppLocalizations::of();
    using F = platform::NetworkTimeFailure;
    switch (answer.failure) {
    case F::NoModule:
        return l.rad_ntp_no_module();
    case F::Unresolved:
        return l.rad_ntp_unresolved(answer.server);
    case F::TimedOut:
        return l.rad_ntp_timed_out(answer.server, QString::number(answer.timeoutMs / 1000.0, 'g', 6));
    case F::Network:
        return l.rad_ntp_network();
    case F::EmptyAnswer:
        return l.rad_ntp_empty();
    case F::Malformed:
        return l.rad_ntp_malformed();
    case F::Refused:
        return l.rad_ntp_refused();
    case F::Unsynchronised:
        return l.rad_ntp_unsynchronised();
    case F::None:
        break;
    }
    return answer.error;
}

} // namespace

// ---- Charts -------------------------------------------------------------------------------

ActivityChartWhiteBg::ActivityChartWhiteBg(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(ChartHeight);
    setMinimumWidth(0);
}

void ActivityChartWhiteBg::setData(std::vector<QPointF> seriesA, std::vector<QPointF> seriesN, double years,
                                   double maxYears)
{
    m_seriesA = std::move(seriesA);
    m_seriesN = std::move(seriesN);
    m_years = years;
    m_maxYears = maxYears;
    update();
}

void ActivityChartWhiteBg::paint(QPainter &p, const QSizeF &size, const DecayChart &chart)
{
    paintFrame(p, size, chart.plot, chart.grid);
    if (!chart.grid)
        return;
    polyline(p, chart.lineA);
    polyline(p, chart.lineN);
    if (chart.markerX) {
        p.setPen(QPen(QColor(102, 102, 102), 1.5));
        p.drawLine(QPointF(*chart.markerX, chart.plot.top()), QPointF(*chart.markerX, chart.plot.bottom()));
    }
}

void ActivityChartWhiteBg::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QSizeF s = size();
    paint(p, s, decayChart(m_seriesA, m_seriesN, m_years, m_maxYears, s));
}

NHChart::NHChart(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(ChartHeight);
    setMinimumWidth(0);
}

void NHChart::setPoints(std::vector<NHPoint> points)
{
    m_points = std::move(points);
    update();
}

void NHChart::paint(QPainter &p, const QSizeF &size, const LevelChart &chart)
{
    paintFrame(p, size, chart.plot, chart.grid);
    if (!chart.grid)
        return;
    polyline(p, chart.line);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const QPointF &pt : chart.line)
        p.drawEllipse(pt, 3, 3);
}

void NHChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QSizeF s = size();
    paint(p, s, levelChart(m_points, s));
}

// ---- Screen -------------------------------------------------------------------------------

namespace {

// The charts' names and what they draw, in the page's language.
void describeCharts(QWidget *decay, QWidget *level, const Result &result, const std::vector<NHPoint> &points)
{
    const AppLocalizations &l = AppLocalizations::of();
    decay->setAccessibleName(l.rad_msg_14());
    decay->setAccessibleDescription(decayDescription(result, l));
    level->setAccessibleName(l.rad_msg_16());
    level->setAccessibleDescription(levelDescription(points, l));
}

} // namespace

RadioactiveCalibrationPro::RadioactiveCalibrationPro(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
    , m_installDate(QDateTime::currentDateTime().addSecs(-31536000))
{
    loadDevicesWithPage(this);
    // The sheet's actions come before the language menu.
    // In a row of their own under the title where it needs the room.
    const auto action = [this](const char16_t *icon, const QString &label) {
        auto *button = new ui::IconButton(ui::Icon::material(icon), label, m_appBar);
        button->setIconColor(theme::colors().onAppBar);
        m_appBar->addActionWidget(button, ui::AppBar::ActionRow::MayWrap);
        return button;
    };
    m_abbrAction = action(u"help_outline", {});
    m_pdfAction = action(u"picture_as_pdf", u"PDF"_qs);
    m_shareAction = action(u"share", {});
    connect(m_abbrAction, &QAbstractButton::clicked, this, &RadioactiveCalibrationPro::showAbbrev);
    connect(m_pdfAction, &QAbstractButton::clicked, this, &RadioactiveCalibrationPro::exportPdf);
    connect(m_shareAction, &QAbstractButton::clicked, this, &RadioactiveCalibrationPro::shareReport);
    setUpAppBar(m_appBar);

    const Inputs start;
    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 14, 12);

    m_isotopeDrop = new ui::DropDown;
    for (const Isotope &i : isotopes())
        m_isotopeDrop->addItem(i.name, i.name);
    m_t12Ctrl = new ui::TextField;
    m_t12Ctrl->setReadOnly(true);
    body->addLayout(ui::fieldRow({{m_isotopeDrop, 0}, {m_t12Ctrl, 0}}, 10, Qt::AlignBottom));
    connect(m_isotopeDrop, &ui::DropDown::currentIndexChanged, this,
            [this](int) { setIsotope(m_isotopeDrop->currentData().toString()); });

    m_autoTimeSwitch = new ui::Switch;
    m_autoTimeSwitch->setCheckable(true);
    m_autoTimeSwitch->setChecked(start.autoTime);
    body->addWidget(m_autoTimeSwitch);

    // The date may take a second line beside the t field.
    m_installButton = ui::iconButton(u"calendar_today", ui::ButtonVariant::Outlined, 18);
    m_tCtrl = ui::numberField(start.t);
    body->addLayout(ui::fieldRow({{m_installButton, 0}, {m_tCtrl, 0}}, 10, Qt::AlignBottom));
    m_ntpButton = ui::iconButton(u"public", ui::ButtonVariant::Outlined, 18);
    body->addWidget(m_ntpButton);
    connect(m_installButton, &QAbstractButton::clicked, this, &RadioactiveCalibrationPro::pickInstallDate);
    connect(m_ntpButton, &QAbstractButton::clicked, this, &RadioactiveCalibrationPro::syncNtpNow);
    connect(m_autoTimeSwitch, &QAbstractButton::toggled, this, [this] {
        refreshVisibility();
        recalc();
    });

    m_a0Ctrl = ui::numberField(start.a0);
    m_n0Ctrl = ui::numberField(start.n0);
    m_a0Ctrl->setLabel(u"A0 (Bq)"_qs);
    m_n0Ctrl->setLabel(u"N0 (cps)"_qs);
    body->addLayout(ui::fieldRow({{m_a0Ctrl, 0}, {m_n0Ctrl, 0}}, 10, Qt::AlignBottom));
    m_nCtrl = ui::numberField(start.n);
    m_nbCtrl = ui::numberField(start.nb);
    body->addLayout(ui::fieldRow({{m_nCtrl, 0}, {m_nbCtrl, 0}}, 10, Qt::AlignBottom));
    m_tankHCtrl = ui::numberField(start.tankH);
    body->addWidget(m_tankHCtrl);

    m_attenuationSwitch = new ui::Switch;
    m_attenuationSwitch->setCheckable(true);
    m_attenuationSwitch->setChecked(start.useAttenuation);
    body->addWidget(m_attenuationSwitch);
    connect(m_attenuationSwitch, &QAbstractButton::toggled, this, [this] {
        refreshVisibility();
        recalc();
    });
    m_materialDrop = new ui::DropDown;
    for (const Material &m : materials())
        m_materialDrop->addItem(QString(), m.key);
    m_materialDrop->setCurrentData(m_material);
    m_materialInfo = (new ComboInfo(m_materialDrop->combo()))->icon();
    m_pathCtrl = ui::numberField(start.path);
    m_materialRow = new QWidget;
    auto *materialLine = ui::fieldRow({{m_materialDrop, 0}, {m_pathCtrl, 0}}, 10, Qt::AlignBottom);
    materialLine->setContentsMargins(0, 0, 0, 0);
    m_materialRow->setLayout(materialLine);
    body->addWidget(m_materialRow);
    for (ui::NumberField *field : {m_tCtrl, m_a0Ctrl, m_n0Ctrl, m_nCtrl, m_nbCtrl, m_tankHCtrl, m_pathCtrl})
        connect(field, &ui::TextField::textChanged, this, [this] {
            if (!m_inRecalc)
                recalc();
        });
    connect(m_materialDrop, &ui::DropDown::currentIndexChanged, this, [this](int) {
        const QString key = m_materialDrop->currentData().toString();
        if (key.isEmpty() || key == m_material)
            return;
        m_material = key;
        recalc();
    });
    m_attenuationNote = ui::textLabel(ui::TextRole::BodySmall);
    ui::setTextColor(m_attenuationNote, theme::colors().onSurfaceVariant);
    body->addWidget(m_attenuationNote);

    auto *metrics = new ui::FormGrid(460, 700);
    metrics->setSpacing(10, 10);
    for (size_t i = 0; i < 4; ++i) {
        ui::Card *card = ui::card({.padding = 12});
        auto *head = new QHBoxLayout;
        head->setSpacing(6);
        m_metricTitles[i] = ui::textLabel(ui::TextRole::LabelLarge);
        m_metricInfos[i] = new QLabel;
        m_metricInfos[i]->setPixmap(infoPixmap());
        head->addWidget(m_metricTitles[i], 1);
        head->addWidget(m_metricInfos[i], 0, Qt::AlignTop);
        card->contentLayout()->addLayout(head);
        m_metricValues[i] = ui::resultLabel();
        m_metricValues[i]->setFont(monospace(18));
        card->contentLayout()->addWidget(m_metricValues[i]);
        metrics->addCell(card);
    }
    body->addWidget(metrics);

    ui::Card *decay = panel(&m_decayTitle, &m_decayNote);
    m_decayChart = new ActivityChartWhiteBg;
    decay->contentLayout()->addWidget(m_decayChart);
    body->addWidget(decay);
    ui::Card *level = panel(&m_levelTitle, &m_levelNote);
    m_levelChart = new NHChart;
    level->contentLayout()->addWidget(m_levelChart);
    body->addWidget(level);

    ui::Card *table = panel(&m_tableTitle, &m_tableNote);
    m_pointRows = new QVBoxLayout;
    m_pointRows->setSpacing(2);
    table->contentLayout()->addLayout(m_pointRows);
    m_pointActions = new ui::ActionRow;
    m_addPointButton = ui::iconButton(u"add", ui::ButtonVariant::Filled, 18);
    m_sortButton = ui::iconButton(u"sort", ui::ButtonVariant::Outlined, 18);
    m_defaultsButton = ui::iconButton(u"cleaning_services", ui::ButtonVariant::Outlined, 18);
    for (QPushButton *b : {m_addPointButton, m_sortButton, m_defaultsButton})
        m_pointActions->addButton(b);
    table->contentLayout()->addWidget(m_pointActions);
    body->addWidget(table);
    connect(m_addPointButton, &QAbstractButton::clicked, this, &RadioactiveCalibrationPro::addCalPointDialog);
    connect(m_sortButton, &QAbstractButton::clicked, this, &RadioactiveCalibrationPro::sortPoints);
    connect(m_defaultsButton, &QAbstractButton::clicked, this, &RadioactiveCalibrationPro::loadDefaults);

    ui::Card *check = ui::card({.padding = 12});
    auto *checkLine = new QHBoxLayout;
    m_checkTitle = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold);
    m_calculateButton = ui::iconButton(u"calculate", ui::ButtonVariant::Filled, 18);
    checkLine->addWidget(m_checkTitle, 1);
    checkLine->addWidget(m_calculateButton);
    check->contentLayout()->addLayout(checkLine);
    body->addWidget(check);
    addCalculateAction(m_calculateButton);
    connect(m_calculateButton, &QAbstractButton::clicked, this, &RadioactiveCalibrationPro::recalc);

    ui::Card *quick = panel(&m_quickTitle, &m_quickNote);
    m_quickReport = ui::resultLabel();
    m_quickReport->setFont(monospace(12));
    quick->contentLayout()->addWidget(m_quickReport);
    quick->contentLayout()->addWidget(ui::divider());
    m_quickTableTitle = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold);
    quick->contentLayout()->addWidget(m_quickTableTitle);
    m_quickTable = new ui::DataTable;
    m_quickTable->setHeader({u"N (cps)"_qs, u"H (%)"_qs});
    auto *tableContent = new QWidget;
    auto *tableLayout = new QVBoxLayout(tableContent);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->addWidget(m_quickTable);
    QScrollArea *tableScroll = ui::scrollPage(quick, tableContent);
    tableScroll->setMaximumHeight(220);
    quick->contentLayout()->addWidget(tableScroll);
    body->addWidget(quick);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));

    // The half-life of the start isotope, then the first results.
    m_t12Ctrl->setText(core::shortestDecimal(*halfLifeOf(m_isotope)));
    refreshVisibility();
    retranslate();
    recalc();
}

RadioactiveCalibrationPro::~RadioactiveCalibrationPro() = default;

QString RadioactiveCalibrationPro::abbrDesc(const QString &abbr) const
{
    return describe(abbr, AppLocalizations::of());
}

void RadioactiveCalibrationPro::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.rad_msg_1());
    // The tooltips name the buttons shortly; screen readers say what the first one opens.
    m_abbrAction->setLabel(l.rad_tip_abbrev());
    m_abbrAction->setAccessibleName(l.rad_msg_40());
    m_shareAction->setLabel(l.rad_tip_share());
    m_shareAction->setAccessibleName(l.common_share());
    m_isotopeDrop->setLabel(l.radio_msg_2());
    m_t12Ctrl->setLabel(l.rad_lbl_half_life_years());
    setInfo(m_t12Ctrl, abbrDesc(u"T1/2"_qs));
    m_autoTimeSwitch->setText(l.rad_msg_2());
    m_tCtrl->setLabel(m_autoTimeSwitch->isChecked() ? l.rad_msg_5() : l.rad_msg_7());
    setInfo(m_tCtrl, abbrDesc(u"t"_qs));
    setInfo(m_a0Ctrl, abbrDesc(u"A0"_qs));
    setInfo(m_n0Ctrl, abbrDesc(u"N0"_qs));
    m_nCtrl->setLabel(l.rad_msg_8());
    setInfo(m_nCtrl, abbrDesc(u"N"_qs));
    m_nbCtrl->setLabel(l.rad_msg_9());
    setInfo(m_nbCtrl, abbrDesc(u"N"_qs));
    m_tankHCtrl->setLabel(l.rad_msg_10());
    setInfo(m_tankHCtrl, abbrDesc(u"H"_qs));
    m_attenuationSwitch->setText(l.rad_msg_11());
    // Named with its "&", which a button's text would drop.
    m_attenuationSwitch->setAccessibleName(l.rad_msg_11());
    m_materialDrop->setLabel(l.rad_msg_12());
    m_materialInfo->setToolTip(abbrDesc(u"mu"_qs));
    QStringList names;
    for (const Material &m : materials())
        names << materialName(m.key, l);
    m_materialDrop->setItemTexts(names);
    m_pathCtrl->setLabel(l.rad_lbl_path_cm());
    setInfo(m_pathCtrl, abbrDesc(u"Path"_qs));
    m_attenuationNote->setText(l.rad_msg_13());
    const QString titles[] = {l.rad_msg_36(), l.rad_msg_37(), l.rad_msg_38(), l.rad_msg_39()};
    const QString infos[] = {u"A"_qs, u"Nc"_qs, u"H"_qs, u"t"_qs};
    for (size_t i = 0; i < 4; ++i) {
        m_metricTitles[i]->setText(titles[i]);
        m_metricInfos[i]->setToolTip(abbrDesc(infos[i]));
    }
    m_decayTitle->setText(l.rad_msg_14());
    m_decayNote->setText(l.rad_msg_15());
    m_levelTitle->setText(l.rad_msg_16());
    m_levelNote->setText(l.rad_msg_17());
    m_tableTitle->setText(l.rad_msg_18());
    m_tableNote->setText(l.rad_msg_19());
    m_addPointButton->setText(ui::escapeMnemonic(l.rad_msg_20()));
    m_sortButton->setText(ui::escapeMnemonic(l.rad_msg_21()));
    m_defaultsButton->setText(ui::escapeMnemonic(l.rad_msg_22()));
    m_pointActions->refit();
    m_checkTitle->setText(l.rad_msg_23());
    m_calculateButton->setText(ui::escapeMnemonic(l.rad_msg_24()));
    m_quickTitle->setText(l.rad_msg_25());
    m_quickNote->setText(l.rad_msg_26());
    m_quickTableTitle->setText(l.rad_msg_27());
    m_quickTable->setAccessibleName(l.rad_msg_27());
    refreshVisibility();
    refreshTable();
    // The quick report is composed on every rebuild, the material's name in the new language.
    if (m_quickReport) {
        m_quickReport->setText(reportText());
        describeCharts(m_decayChart, m_levelChart, m_result, m_points);
    }
}

void RadioactiveCalibrationPro::refreshVisibility()
{
    const AppLocalizations &l = AppLocalizations::of();
    const bool autoTime = m_autoTimeSwitch->isChecked();
    m_installButton->setVisible(autoTime);
    m_ntpButton->setVisible(autoTime);
    m_tCtrl->setReadOnly(autoTime);
    m_tCtrl->setLabel(autoTime ? l.rad_msg_5() : l.rad_msg_7());
    m_installButton->setText(ui::escapeMnemonic(l.rad_msg_3() + u": "_qs + ymd(m_installDate.date())));
    m_ntpButton->setText(m_ntpNow ? u"NTP: "_qs + m_ntpNow->toLocalTime().toString(Qt::ISODate).left(19)
                                  : ui::escapeMnemonic(l.rad_msg_6()));
    const bool att = m_attenuationSwitch->isChecked();
    m_materialRow->setVisible(att);
    m_attenuationNote->setVisible(att);
}

Inputs RadioactiveCalibrationPro::inputs() const
{
    Inputs in;
    in.a0 = m_a0Ctrl->text();
    in.n0 = m_n0Ctrl->text();
    in.n = m_nCtrl->text();
    in.nb = m_nbCtrl->text();
    in.tankH = m_tankHCtrl->text();
    in.t = m_tCtrl->text();
    in.path = m_pathCtrl->text();
    in.isotope = m_isotope;
    in.autoTime = m_autoTimeSwitch->isChecked();
    in.installDate = m_installDate;
    in.ntpNow = m_ntpNow;
    in.clockNow = QDateTime::currentDateTime();
    in.useAttenuation = m_attenuationSwitch->isChecked();
    in.material = m_material;
    in.points = m_points;
    return in;
}

void RadioactiveCalibrationPro::recalc()
{
    // Fields are made before the results have their places.
    if (!m_quickReport)
        return;
    const Inputs in = inputs();
    m_result = radioactive::recalc(in);
    if (in.autoTime) {
        m_inRecalc = true;
        m_tCtrl->setText(core::toFixed(m_result.years, 6));
        m_inRecalc = false;
    }
    const double values[] = {m_result.activity, m_result.countNc, m_result.level, m_result.years};
    const int decimals[] = {0, 3, 2, 6};
    for (size_t i = 0; i < 4; ++i)
        m_metricValues[i]->setText(fmt(values[i], decimals[i]));
    m_decayChart->setData(m_result.seriesA, m_result.seriesN, m_result.years);
    m_levelChart->setPoints(m_points);
    describeCharts(m_decayChart, m_levelChart, m_result, m_points);
    m_quickReport->setText(reportText());
}

QString RadioactiveCalibrationPro::reportText() const
{
    return radioactive::reportText(inputs(), m_result, AppLocalizations::of(), QDateTime::currentDateTime());
}

void RadioactiveCalibrationPro::refreshTable()
{
    while (QLayoutItem *item = m_pointRows->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const AppLocalizations &l = AppLocalizations::of();
    const auto line = [](QWidget *a, QWidget *b, QWidget *c) {
        auto *row = new QWidget;
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(8);
        h->addWidget(a, 1);
        h->addWidget(b, 1);
        if (c)
            h->addWidget(c);
        else
            h->addSpacing(40);
        return row;
    };
    QLabel *nHead = ui::plainLabel();
    QLabel *hHead = ui::plainLabel();
    for (QLabel *h : {nHead, hHead}) {
        QFont f = h->font();
        f.setBold(true);
        h->setFont(f);
    }
    nHead->setText(u"N (cps)"_qs);
    hHead->setText(u"H (%)"_qs);
    m_pointRows->addWidget(line(nHead, hHead, nullptr));
    m_pointRows->addWidget(ui::divider());
    std::vector<QStringList> quickRows;
    for (size_t i = 0; i < m_points.size(); ++i) {
        QLabel *n = ui::plainLabel();
        QLabel *h = ui::plainLabel();
        n->setText(fmt(m_points[i].n));
        h->setText(fmt(m_points[i].h, 2));
        auto *del = new ui::IconButton(ui::Icon::material(u"delete_outline"), l.psv_delete());
        del->setAccessibleName(ui::pointName(int(i) + 1, l.psv_delete()));
        const int index = int(i);
        connect(del, &QAbstractButton::clicked, this, [this, index] { removePoint(index); });
        m_pointRows->addWidget(line(n, h, del));
        quickRows.push_back({fmt(m_points[i].n), fmt(m_points[i].h, 2)});
    }
    m_quickTable->setRows(quickRows);
}

void RadioactiveCalibrationPro::setIsotope(const QString &isotope)
{
    const std::optional<double> t = halfLifeOf(isotope);
    if (isotope.isEmpty() || !t || isotope == m_isotope)
        return;
    m_isotope = isotope;
    m_isotopeDrop->setCurrentData(isotope);
    m_t12Ctrl->setText(core::shortestDecimal(*t));
    recalc();
}

void RadioactiveCalibrationPro::addPoint(const NHPoint &point)
{
    m_points.push_back(point);
    refreshTable();
    recalc();
}

void RadioactiveCalibrationPro::removePoint(int index)
{
    if (index < 0 || index >= int(m_points.size()))
        return;
    m_points.erase(m_points.begin() + index);
    refreshTable();
    recalc();
}

void RadioactiveCalibrationPro::sortPoints()
{
    m_points = sortedByCount(m_points);
    refreshTable();
    recalc();
}

void RadioactiveCalibrationPro::loadDefaults()
{
    m_points = defaultPoints();
    refreshTable();
    recalc();
}

void RadioactiveCalibrationPro::pickInstallDate()
{
    const QDate last = m_ntpNow ? m_ntpNow->toLocalTime().date() : QDate::currentDate();
    const QPointer<RadioactiveCalibrationPro> self(this);
    const std::optional<QDate> picked = ui::DatePicker::pick(this, m_installDate.date(), QDate(1970, 1, 1), last,
                                                             AppLocalizations::of().rad_msg_3());
    if (!self || !picked)
        return;
    m_installDate = QDateTime(*picked, QTime(0, 0));
    refreshVisibility();
    recalc();
}

void RadioactiveCalibrationPro::addCalPointDialog()
{
    const AppLocalizations &l = AppLocalizations::of();
    auto *dialog = new ui::Dialog(this);
    dialog->setHeadline(ui::breakableWords(l.rad_msg_41()));
    dialog->panel()->setMaximumWidth(420);
    auto *nField = ui::numberField();
    auto *hField = ui::numberField();
    nField->setLabel(u"N (cps)"_qs);
    hField->setLabel(u"H (%)"_qs);
    setInfo(nField, abbrDesc(u"N"_qs));
    setInfo(hField, abbrDesc(u"H"_qs));
    dialog->contentLayout()->addWidget(nField);
    dialog->contentLayout()->addWidget(hField);
    dialog->addAction(l.rad_msg_42(), 0);
    dialog->addAction(l.rad_msg_43(), 1, true);
    const QPointer<RadioactiveCalibrationPro> self(this);
    connect(dialog, &ui::Dialog::answered, this, [self, nField, hField](int result) {
        if (!self || result != 1)
            return;
        const std::optional<double> n = core::parseDecimal(nField->text());
        const std::optional<double> h = core::parseDecimal(hField->text());
        // A point needs two finite numbers.
        if (!n || !h || !std::isfinite(*n) || !std::isfinite(*h))
            return;
        self->addPoint({*n, *h});
    });
    dialog->openDialog();
}

void RadioactiveCalibrationPro::showAbbrev()
{
    const AppLocalizations &l = AppLocalizations::of();
    auto *dialog = new ui::Dialog(this);
    dialog->setHeadline(ui::breakableWords(l.rad_msg_40()));
    dialog->panel()->setMaximumWidth(520);
    auto *list = new QWidget;
    auto *layout = new QVBoxLayout(list);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    for (const QString &abbr : abbreviations()) {
        QLabel *name = ui::plainLabel();
        QFont f = name->font();
        f.setBold(true);
        name->setFont(f);
        name->setText(abbr);
        QLabel *text = ui::plainLabel();
        text->setText(abbrDesc(abbr));
        auto *item = new QVBoxLayout;
        item->setSpacing(2);
        item->addWidget(name);
        item->addWidget(text);
        layout->addLayout(item);
    }
    QScrollArea *scroll = ui::scrollPage(dialog, list);
    scroll->setMaximumHeight(400);
    dialog->contentLayout()->addWidget(scroll);
    // The button shows a text fixed in Turkish; screen readers say "Close" in the page's language.
    dialog->addAction(u"Kapat"_qs, 0)->setAccessibleName(l.weld_close());
    dialog->openDialog();
}

void RadioactiveCalibrationPro::shareReport()
{
    platform::clipboard().setText(reportText());
    ui::SnackBar::show(this, AppLocalizations::of().rad_msg_35());
}

void RadioactiveCalibrationPro::exportPdf()
{
    platform::FontSource &fonts = platform::fontSource();
    const pdf::Font regular = fonts.assetFont(u"NotoSans-Regular.ttf"_qs);
    const pdf::Font bold = fonts.assetFont(u"NotoSans-Bold.ttf"_qs);
    if (!platform::reportFontsRead({regular, bold}))
        return;
    const Inputs in = inputs();
    const Result result = m_result;
    const QDateTime now = in.clockNow;
    const Qt::LayoutDirection direction = layoutDirection();
    // The document as built, whatever paper the dialog offers.
    platform::printService().layoutPdf([=](const pdf::PageFormat &) {
        return buildPdf(in, result, AppLocalizations::of(), now, regular, bold, direction);
    });
}

void RadioactiveCalibrationPro::syncNtpNow()
{
    const QPointer<RadioactiveCalibrationPro> self(this);
    platform::networkTime().query(this, [self](const platform::NetworkTimeResult &answer) {
        if (!self)
            return;
        if (!answer.ok()) {
            ui::SnackBar::show(self, AppLocalizations::of().rad_msg_28() + u": "_qs + networkTimeReason(answer));
            return;
        }
        self->m_ntpNow = answer.time->toLocalTime();
        self->refreshVisibility();
        self->recalc();
    });
}

// ---- Reports ------------------------------------------------------------------------------

namespace radioactive {

QString decayDescription(const Result &r, const AppLocalizations &l)
{
    QString out = l.rad_msg_14();
    if (r.seriesA.empty() || r.seriesN.empty())
        return out;
    const auto span = [](const std::vector<QPointF> &series, const QString &symbol, const QString &unit) {
        return symbol + u' ' + fmt(series.front().y()) + u" → "_qs + fmt(series.back().y()) + u' ' + unit;
    };
    return out + u". "_qs + l.rad_msg_39() + u' ' + fmt(r.seriesA.front().x()) + u" → "_qs
           + fmt(r.seriesA.back().x()) + u": "_qs + span(r.seriesA, u"A"_qs, u"Bq"_qs) + u", "_qs
           + span(r.seriesN, u"N"_qs, u"cps"_qs) + u". "_qs + l.rad_msg_39() + u": "_qs + fmt(r.years, 6);
}

QString levelDescription(const std::vector<NHPoint> &points, const AppLocalizations &l)
{
    QStringList shown;
    for (const NHPoint &p : sortedByCount(points))
        shown << u"N "_qs + fmt(p.n) + u" cps → H "_qs + fmt(p.h) + u" %"_qs;
    return shown.isEmpty() ? l.rad_msg_16() : l.rad_msg_16() + u": "_qs + shown.join(u"; "_qs);
}

QString reportText(const Inputs &in, const Result &r, const AppLocalizations &l, const QDateTime &clockNow)
{
    const auto read = [](const QString &t) { return readField(t).value_or(0); };
    const double n = read(in.n);
    const double nb = read(in.nb);
    const QDateTime today = (in.ntpNow ? *in.ntpNow : clockNow).toLocalTime();
    QStringList lines{
        u"Isotope: "_qs + in.isotope,
        u"T1/2: "_qs + fmt(halfLifeOf(in.isotope).value_or(0), 4),
        u"Install Date: "_qs + ymd(in.installDate.date()),
        u"Today: "_qs + ymdHms(today),
        u"t (year): "_qs + (std::isfinite(r.years) ? core::toFixed(r.years, 6) : u"-"_qs),
        QString(),
        u"A0 (Bq): "_qs + fmt(read(in.a0), 0),
        u"A  (Bq): "_qs + fmt(r.activity, 0),
        QString(),
        u"N0  (cps): "_qs + fmt(read(in.n0), 3),
        u"N   (cps): "_qs + fmt(n, 3),
        u"Nb  (cps): "_qs + fmt(nb, 3),
        u"Nnet(cps): "_qs + fmt(std::max(n - nb, 0.0), 3),
        u"Nc  (cps): "_qs + fmt(r.countNc, 3),
        QString(),
        u"Level (%) [Interp]: "_qs + fmt(r.level, 2),
        QString(),
        u"Tank H (m) (opt): "_qs + fmt(read(in.tankH), 3),
        QString(),
        u"Attenuation: "_qs + (in.useAttenuation ? u"On"_qs : u"Off"_qs),
        u"Material-mu: "_qs
            + (in.useAttenuation ? materialName(in.material, l) + u", mu="_qs + fmt(muOf(in.material), 6) : u"-"_qs),
        u"Path (cm): "_qs + (in.useAttenuation ? core::echoedNumber(in.path.trimmed()) : u"-"_qs),
        QString(),
        u"Calibration Points (N->H):"_qs,
    };
    QStringList points;
    for (const NHPoint &p : in.points)
        points << u"  - N="_qs + fmt(p.n, 3) + u", H="_qs + fmt(p.h, 2) + u'%';
    return lines.join(u'\n') + u'\n' + points.join(u'\n') + u'\n';
}

pdf::Document buildPdf(const Inputs &in, const Result &r, const AppLocalizations &l, const QDateTime &clockNow,
                       const pdf::Font &regular, const pdf::Font &bold, Qt::LayoutDirection direction)
{
    pdf::Document document(pdf::Theme::withFonts(regular, bold), direction);
    const std::vector<NHPoint> sorted = sortedByCount(in.points);
    std::vector<QStringList> pointRows;
    for (const NHPoint &p : sorted)
        pointRows.push_back({fmt(p.n, 3), fmt(p.h, 3)});
    std::vector<QStringList> segmentRows;
    for (const Segment &s : segments(sorted))
        segmentRows.push_back({fmt(s.from.n, 3) + u" -> "_qs + fmt(s.to.n, 3),
                               fmt(s.from.h, 3) + u" -> "_qs + fmt(s.to.h, 3), fmt(s.slope, 6), fmt(s.intercept, 3)});
    const QString date = ymd(clockNow.date());

    pdf::TableStyle style;
    style.headerFill = QColor(0xE0, 0xE0, 0xE0);
    style.headerAlign = pdf::HAlign::Start;
    style.border = pdf::Border{0.5, QColor(0x61, 0x61, 0x61)};
    style.cellPadding = pdf::Insets::all(4);
    style.textScale = 1.0;
    style.cellMaxLines = 0;

    std::vector<pdf::WidgetPtr> content{
        pdf::vgap(10),
        pdf::text(u"Date: "_qs + date),
        pdf::text(u"Plant: __________________________"_qs),
        pdf::text(u"Tag: ___________________________"_qs),
        pdf::text(u"Technician: _______________________"_qs),
        pdf::vgap(16),
        pdf::text(reportText(in, r, l, clockNow).chopped(1), {.size = 11}),
        pdf::vgap(10),
        pdf::text(l.rad_msg_31(), {.bold = true, .underline = 1.5, .underlineColor = QColor(0x60, 0x7D, 0x8B)}),
        pdf::vgap(5),
    };
    pdf::BulletStyle bullet;
    bullet.indent = 5 * pdf::kMm;
    bullet.gap = 2 * pdf::kMm;
    bullet.spacing = 2 * pdf::kMm;
    for (const QString &abbr : abbreviations())
        content.push_back(pdf::bullet(describe(abbr, l), bullet));
    content.push_back(pdf::vgap(40));
    content.push_back(pdf::text(l.rad_msg_32(), {.bold = true}));
    content.push_back(pdf::vgap(4));
    content.push_back(pdf::table({u"N (cps)"_qs, u"H (%)"_qs}, pointRows, style));
    if (!segmentRows.empty()) {
        content.push_back(pdf::vgap(12));
        content.push_back(pdf::text(l.rad_msg_33(), {.bold = true}));
        content.push_back(pdf::vgap(4));
        content.push_back(pdf::table({u"Range (N1->N2)"_qs, u"H1->H2 (%)"_qs, u"Slope m (dH/dN)"_qs,
                                      u"b (H = m*N + b)"_qs},
                                     segmentRows, style));
    }
    if (sorted.size() >= 2) {
        const double span = std::fabs(sorted.back().h - sorted.front().h);
        content.push_back(pdf::vgap(10));
        content.push_back(pdf::text(u"Delta I (Hmax - Hmin): "_qs + core::toFixed(span, 2) + u" %"_qs, {.size = 11}));
        content.push_back(pdf::text(l.rad_msg_34(), {.size = 10}));
    }

    pdf::MultiPage pages;
    pages.format = pdf::PageFormat::a4().withMargins(24);
    const QString title = l.rad_msg_29();
    document.setTitle(title);
    const QString page = l.rad_msg_30();
    pages.header = [title](const pdf::PageContext &) { return pdf::text(title, {.size = 16, .bold = true}); };
    pages.footer = [page](const pdf::PageContext &c) {
        return pdf::align(pdf::text(page + u' ' + QString::number(c.pageNumber) + u" / "_qs
                                        + QString::number(c.pageCount),
                                    {.size = 10}),
                          pdf::HAlign::End);
    };
    pages.build = [content](const pdf::PageContext &) { return content; };
    document.addPage(std::move(pages));
    return document;
}

} // namespace radioactive
