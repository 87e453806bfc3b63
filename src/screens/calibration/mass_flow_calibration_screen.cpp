#include "screens/calibration/mass_flow_calibration_screen.h"

#include "l10n/app_localizations.h"
#include "screens/calibration/calibration_sheet.h"
#include "screens/calibration/calibration_widgets.h"
#include "ui/kernel/accessibility.h"
#include "ui/frame/app_bar.h"
#include "ui/overlays/bottom_sheet.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/form_grid.h"
#include "ui/controls/hub_button.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/layout/page_parts.h"
#include "ui/page/result_value.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace mass_flow;

namespace {

constexpr int kStatsLines = 10;

} // namespace

MassFlowCalibrationScreen::MassFlowCalibrationScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(this))
{
    m_helpButton = m_appBar->addIconAction(ui::Icon::material(u"info_outline"), QString());
    connect(m_helpButton, &QAbstractButton::clicked, this, &MassFlowCalibrationScreen::showHelp);
    setUpAppBar(m_appBar);
    m_appBar->setBackgroundColor(theme::toColor(0xFF455A64));

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 12);

    m_meterDrop = new ui::DropDown;
    m_meterDrop->addItem(QString(), QString::fromUtf16(kCoriolis));
    m_meterDrop->addItem(QString(), QString::fromUtf16(kVolumetric));
    connect(m_meterDrop, &ui::DropDown::currentIndexChanged, this,
            [this] { m_meterType = m_meterDrop->currentData().toString(); });
    body->addWidget(m_meterDrop);

    m_zeroCtrl = ui::numberField(u"0"_qs);
    m_densityCtrl = ui::numberField(u"1.000"_qs);
    body->addLayout(ui::fieldRow({{m_zeroCtrl, 0}, {m_densityCtrl, 0}}, 12));

    m_pointsTitle = ui::boldLabel(16);
    body->addWidget(m_pointsTitle);
    for (int i = 0; i < 5; ++i) {
        QLabel *ordinal = ui::boldLabel(15);
        ordinal->setText(QString::number(i + 1) + u'.');
        ordinal->setWordWrap(false);
        ordinal->setFixedWidth(24);
        ui::NumberField *ref = ui::numberField();
        ui::NumberField *dev = ui::numberField();
        m_refCtrls << ref;
        m_devCtrls << dev;
        body->addLayout(ui::fieldRow({{ordinal, 24}, {ref, 0}, {dev, 0}}, 8, Qt::AlignBottom));
    }

    m_errorLine = ui::errorLine();
    body->addWidget(m_errorLine);
    m_calculateButton = ui::HubButton::action(theme::toColor(0xFF388E3C), 15, ui::Icon::material(u"calculate"));
    m_calculateButton->setElevation(1);
    connect(m_calculateButton, &QAbstractButton::clicked, this, &MassFlowCalibrationScreen::calculate);
    addCalculateAction(m_calculateButton);
    body->addWidget(m_calculateButton);

    m_tableCard = ui::card({.padding = 12});
    m_table = new calibration::CalibrationTable;
    m_table->setTextPixelSize(12);
    m_table->setFixedColumns({26, 88, 88, 88, 66}, 12);
    for (int c = 0; c < 5; ++c)
        m_table->setColumnAlignment(c, Qt::AlignHCenter);
    m_tableCard->contentLayout()->addWidget(m_table);
    body->addWidget(m_tableCard);

    m_statsCard = ui::card();
    m_statsCard->contentLayout()->setSpacing(4);
    for (int i = 0; i < kStatsLines; ++i) {
        QLabel *line = ui::resultLabel();
        m_statsLines << line;
        if (i == 5 || i == 9)
            m_statsCard->contentLayout()->addSpacing(8);
        m_statsCard->contentLayout()->addWidget(line);
    }
    QFont bold = m_statsLines[0]->font();
    bold.setBold(true);
    m_statsLines[0]->setFont(bold);
    QFont italic = m_statsLines[9]->font();
    italic.setItalic(true);
    m_statsLines[9]->setFont(italic);
    body->addWidget(m_statsCard);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

void MassFlowCalibrationScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.flow_msg_1());
    m_helpButton->setLabel(l.flow_msg_46());
    m_meterDrop->setLabel(l.flow_msg_2());
    m_meterDrop->setItemTexts({l.flow_msg_3(), l.flow_msg_4()});
    m_zeroCtrl->setLabel(l.flow_msg_5());
    m_zeroCtrl->setHelperText(l.flow_msg_7());
    m_densityCtrl->setLabel(l.flow_msg_6());
    m_densityCtrl->setHelperText(l.flow_msg_8());
    m_pointsTitle->setText(l.flow_msg_9());
    for (int i = 0; i < 5; ++i) {
        m_refCtrls[i]->setLabel(l.flow_msg_10());
        m_devCtrls[i]->setLabel(l.flow_msg_11());
        for (ui::NumberField *f : {m_refCtrls[i], m_devCtrls[i]})
            ui::nameInRow(f->edit(), f->labelWidget(), ui::pointName(i + 1, f->label()));
    }
    m_calculateButton->setLabel(l.flow_msg_14());
    // The subtitles are the same in every language.
    m_table->setHeader({u"#"_qs, l.flow_msg_10(), l.flow_msg_15(), l.flow_msg_16(), l.flow_msg_17()},
                       {QString(), u"(flow)"_qs, u"(flow)"_qs, u"(dev-ref)"_qs, u"(%)"_qs});
    refresh();
}

QStringList MassFlowCalibrationScreen::statsLines() const
{
    QStringList out;
    for (const QLabel *l : m_statsLines)
        out << l->text();
    return out;
}

void MassFlowCalibrationScreen::calculate()
{
    Inputs in;
    in.meterType = m_meterType;
    in.zero = m_zeroCtrl->text();
    in.density = m_densityCtrl->text();
    for (int i = 0; i < 5; ++i) {
        in.reference[std::size_t(i)] = m_refCtrls[i]->text();
        in.device[std::size_t(i)] = m_devCtrls[i]->text();
    }
    const Outcome out = mass_flow::calculate(in);
    const AppLocalizations &l = AppLocalizations::of();
    m_rows = out.rows;
    m_hasStats = out.message == Message::None;
    m_stats = out.stats;
    // Texts composed now keep their language.
    m_error = out.message == Message::CheckZeroAndDensity ? l.flow_msg_12()
              : out.message == Message::TooFewPoints      ? l.flow_msg_13()
              : !mass_flow::allFinite(out)                ? ui::tooLargeResult(l)
                                                          : QString();
    m_modeNote = out.stats.volumetric ? l.flow_msg_24() : l.flow_msg_25();
    refresh();
}

void MassFlowCalibrationScreen::refresh()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_meterDrop->setCurrentData(m_meterType);
    ui::showLine(m_errorLine, m_error);
    std::vector<QStringList> cells;
    for (const RowResult &r : m_rows)
        cells.push_back({QString::number(r.index), fixed(r.reference, 3), fixed(r.adjusted, 3), fixed(r.absError, 3),
                         fixedOrDash(r.pctError, 2)});
    m_table->setRows(std::move(cells));
    m_tableCard->setVisible(!m_rows.empty());
    m_statsCard->setVisible(m_hasStats);
    if (!m_hasStats)
        return;
    const QString texts[kStatsLines] = {
        l.flow_msg_18(),
        l.flow_msg_19() + u": "_qs + QString::number(m_stats.pointsUsed),
        l.flow_msg_20() + u": "_qs + fixedOrDash(m_stats.meanPctError, 2) + u" %"_qs,
        l.flow_msg_21() + u": "_qs + fixed(m_stats.rmse, 4) + u" (flow birimi)"_qs,
        l.flow_msg_22() + u": "_qs + fixed(m_stats.r2, 4),
        l.flow_msg_23() + u':',
        u"device_corrected = a + b × device_adjusted"_qs,
        u"a (offset) = "_qs + fixed(m_stats.a, 6),
        u"b (span)   = "_qs + fixed(m_stats.b, 6),
        m_modeNote,
    };
    for (int i = 0; i < kStatsLines; ++i)
        m_statsLines[i]->setText(texts[i]);
}

void MassFlowCalibrationScreen::showHelp()
{
    const AppLocalizations &l = AppLocalizations::of();
    ui::BottomSheet *sheet = ui::BottomSheet::open(this);
    QVBoxLayout *layout = sheet->contentLayout();
    const auto add = [layout](const QString &text, bool bold = false) {
        QLabel *label = bold ? ui::boldLabel(15) : ui::plainLabel();
        label->setText(text);
        layout->addWidget(label);
    };
    QLabel *title = ui::boldLabel(18);
    title->setText(l.flow_msg_26());
    layout->addWidget(title);
    const QList<QStringList> groups{
        {l.flow_msg_27(), l.flow_msg_28(), l.flow_msg_29()},
        {l.flow_msg_30(), l.flow_msg_31()},
        {l.flow_msg_32(), l.flow_msg_33()},
        {l.flow_msg_34(), l.flow_msg_35(), l.flow_msg_36(), l.flow_msg_37()},
    };
    for (const QStringList &g : groups) {
        layout->addSpacing(8);
        for (const QString &t : g)
            add(t);
    }
    layout->addSpacing(8);
    add(l.flow_msg_38(), true);
    for (const QString &t : {l.flow_msg_39(), l.flow_msg_40(), l.flow_msg_41(), l.flow_msg_42(), l.flow_msg_43()})
        add(t);
    layout->addSpacing(8);
    add(l.flow_msg_44(), true);
    add(l.flow_msg_45());
}
