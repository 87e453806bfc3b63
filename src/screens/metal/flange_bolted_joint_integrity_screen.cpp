#include "screens/metal/flange_bolted_joint_integrity_screen.h"

#include "core/decimal_text.h"
#include "core/release_later.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_controller.h"
#include "pdf/document.h"
#include "platform/font_source.h"
#include "platform/preferences.h"
#include "platform/print_service.h"
#include "platform/share_service.h"
#include "platform/temp_folder.h"
#include "screens/device_page.h"
#include "screens/saved_lists.h"
#include "ui/page/action_row.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/bullet_line.h"
#include "ui/layout/card.h"
#include "ui/fields/field_length.h"
#include "ui/controls/chip.h"
#include "ui/page/expansion_tile.h"
#include "ui/layout/flow_layout.h"
#include "ui/kernel/first_paint.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/growing_rows.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/layout/lazy_pages.h"
#include "ui/layout/page_parts.h"
#include "ui/controls/progress_indicator.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/frame/swipe.h"
#include "ui/controls/switch.h"
#include "ui/frame/tab_bar.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/controls/wrap_button.h"
#include "ui/text/wrap_label.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using flange::BjiRecord;
using Text = QString (AppLocalizations::*)() const;

namespace {

using Screen = FlangeBoltedJointIntegrityScreen;

constexpr int kPagePadding = 12;
const QString kDash = u"\u2014"_qs;

// The labels of the one-line fields, in the order of Screen::Field.
constexpr std::array<Text, Screen::FieldCount> kFieldLabels = {
    &AppLocalizations::flange_bji_calc_field_d_mm, &AppLocalizations::flange_bji_calc_field_f_kn,
    &AppLocalizations::flange_bji_calc_field_k,    &AppLocalizations::flange_bji_field_tag,
    &AppLocalizations::flange_bji_field_location,  &AppLocalizations::flange_bji_field_service,
    &AppLocalizations::flange_bji_field_line,      &AppLocalizations::flange_bji_field_size,
    &AppLocalizations::flange_bji_field_rating,    &AppLocalizations::flange_bji_field_flange_std,
    &AppLocalizations::flange_bji_field_gasket,    &AppLocalizations::flange_bji_field_bolt_grade,
    &AppLocalizations::flange_bji_field_bolt_qty,  &AppLocalizations::flange_bji_field_lube,
    &AppLocalizations::flange_bji_field_tool_id,   &AppLocalizations::flange_bji_field_tool_cal,
    &AppLocalizations::flange_bji_field_final_torque, &AppLocalizations::flange_bji_field_pattern,
    &AppLocalizations::flange_bji_field_passes,    &AppLocalizations::flange_bji_field_test_method,
    &AppLocalizations::flange_bji_field_result,    &AppLocalizations::flange_bji_gap_top,
    &AppLocalizations::flange_bji_gap_right,       &AppLocalizations::flange_bji_gap_bottom,
    &AppLocalizations::flange_bji_gap_left,
};

// The four fields with a localized default and their default texts.
constexpr std::array<Screen::Field, 4> kDefaultFields = {Screen::Pattern, Screen::Passes, Screen::TestMethod, Screen::Result};
constexpr std::array<Text, 4> kDefaultTexts = {&AppLocalizations::flange_bji_default_pattern,
                                   &AppLocalizations::flange_bji_default_passes,
                                   &AppLocalizations::flange_bji_default_test,
                                   &AppLocalizations::flange_bji_default_result};

constexpr std::array<Text, 6> kTabTexts = {&AppLocalizations::flange_bji_tab_guide,     &AppLocalizations::flange_bji_tab_faults,
                               &AppLocalizations::flange_bji_tab_calc,      &AppLocalizations::flange_bji_tab_checklist,
                               &AppLocalizations::flange_bji_tab_records,   &AppLocalizations::flange_bji_tab_standards};

struct GuideKeys
{
    Text title, bullets;
};
constexpr std::array<GuideKeys, 6> kGuide = {{
    {&AppLocalizations::flange_bji_guide1_title, &AppLocalizations::flange_bji_guide1_bullets},
    {&AppLocalizations::flange_bji_guide2_title, &AppLocalizations::flange_bji_guide2_bullets},
    {&AppLocalizations::flange_bji_guide3_title, &AppLocalizations::flange_bji_guide3_bullets},
    {&AppLocalizations::flange_bji_guide4_title, &AppLocalizations::flange_bji_guide4_bullets},
    {&AppLocalizations::flange_bji_guide5_title, &AppLocalizations::flange_bji_guide5_bullets},
    {&AppLocalizations::flange_bji_guide6_title, &AppLocalizations::flange_bji_guide6_bullets},
}};

struct FaultKeys
{
    Text title, symptom, causes, actions;
};
constexpr std::array<FaultKeys, 4> kFaults = {{
    {&AppLocalizations::flange_bji_fault1_title, &AppLocalizations::flange_bji_fault1_symptom,
     &AppLocalizations::flange_bji_fault1_causes, &AppLocalizations::flange_bji_fault1_actions},
    {&AppLocalizations::flange_bji_fault2_title, &AppLocalizations::flange_bji_fault2_symptom,
     &AppLocalizations::flange_bji_fault2_causes, &AppLocalizations::flange_bji_fault2_actions},
    {&AppLocalizations::flange_bji_fault3_title, &AppLocalizations::flange_bji_fault3_symptom,
     &AppLocalizations::flange_bji_fault3_causes, &AppLocalizations::flange_bji_fault3_actions},
    {&AppLocalizations::flange_bji_fault4_title, &AppLocalizations::flange_bji_fault4_symptom,
     &AppLocalizations::flange_bji_fault4_causes, &AppLocalizations::flange_bji_fault4_actions},
}};

struct StandardLine
{
    const char16_t *code;
    Text description;
};
constexpr std::array<StandardLine, 7> kStandards = {{
    {u"ASME PCC-1", &AppLocalizations::flange_bji_std_pcc1_desc},
    {u"ASME B16.5", &AppLocalizations::flange_bji_std_b165_desc},
    {u"EN 1591-1", &AppLocalizations::flange_bji_std_en1591_1_desc},
    {u"EN 13555", &AppLocalizations::flange_bji_std_en13555_desc},
    {u"EN 1591-4", &AppLocalizations::flange_bji_std_en1591_4_desc},
    {u"EI Bolted Joint Integrity", &AppLocalizations::flange_bji_std_ei_bji_desc},
    {u"ISO 898-1", &AppLocalizations::flange_bji_std_iso898_desc},
}};

// One checklist point: its id, group, text and optional hint.
struct ChecklistItem
{
    const char16_t *id;
    Text group;
    Text title;
    Text hint;
};

const std::vector<ChecklistItem> &checklistAllItems()
{
    using L = AppLocalizations;
    static const std::vector<ChecklistItem> items{
        {u"id_match", &L::flange_bji_ckgrp_identity, &L::flange_bji_ck_id_match, &L::flange_bji_ck_id_match_hint},
        {u"permit_loto", &L::flange_bji_ckgrp_identity, &L::flange_bji_ck_permit_loto, nullptr},
        {u"tools_ready", &L::flange_bji_ckgrp_identity, &L::flange_bji_ck_tools_ready, nullptr},
        {u"surface_clean", &L::flange_bji_ckgrp_surface, &L::flange_bji_ck_surface_clean, nullptr},
        {u"surface_damage", &L::flange_bji_ckgrp_surface, &L::flange_bji_ck_surface_damage, nullptr},
        {u"parallelism", &L::flange_bji_ckgrp_surface, &L::flange_bji_ck_parallelism, nullptr},
        {u"bolt_holes", &L::flange_bji_ckgrp_surface, &L::flange_bji_ck_bolt_holes, nullptr},
        {u"threads_ok", &L::flange_bji_ckgrp_bolt, &L::flange_bji_ck_threads_ok, nullptr},
        {u"washers", &L::flange_bji_ckgrp_bolt, &L::flange_bji_ck_washers, nullptr},
        {u"lube_std", &L::flange_bji_ckgrp_bolt, &L::flange_bji_ck_lube_std, &L::flange_bji_ck_lube_std_hint},
        {u"bolt_length", &L::flange_bji_ckgrp_bolt, &L::flange_bji_ck_bolt_length, nullptr},
        {u"gasket_correct", &L::flange_bji_ckgrp_gasket, &L::flange_bji_ck_gasket_correct, nullptr},
        {u"gasket_new", &L::flange_bji_ckgrp_gasket, &L::flange_bji_ck_gasket_new, nullptr},
        {u"gasket_center", &L::flange_bji_ckgrp_gasket, &L::flange_bji_ck_gasket_center, nullptr},
        {u"hand_tight", &L::flange_bji_ckgrp_tightening, &L::flange_bji_ck_hand_tight, nullptr},
        {u"pattern_star", &L::flange_bji_ckgrp_tightening, &L::flange_bji_ck_pattern_star, nullptr},
        {u"passes", &L::flange_bji_ckgrp_tightening, &L::flange_bji_ck_passes, nullptr},
        {u"final_round", &L::flange_bji_ckgrp_tightening, &L::flange_bji_ck_final_round, nullptr},
        {u"target_torque", &L::flange_bji_ckgrp_tightening, &L::flange_bji_ck_target_torque, nullptr},
        {u"visual_final", &L::flange_bji_ckgrp_test, &L::flange_bji_ck_visual_final, nullptr},
        {u"tool_cal", &L::flange_bji_ckgrp_test, &L::flange_bji_ck_tool_cal, nullptr},
        {u"leak_check", &L::flange_bji_ckgrp_test, &L::flange_bji_ck_leak_check, nullptr},
        {u"marking", &L::flange_bji_ckgrp_test, &L::flange_bji_ck_marking, nullptr},
    };
    return items;
}

const ui::CardStyle kPageCard{.radius = 14, .padding = 14, .spacing = 8};

void setTileTitleWeight(ui::ExpansionTile *tile, int weight)
{
    for (QLabel *l : tile->header()->findChildren<QLabel *>(u"tileTitle"_qs)) {
        QFont f = l->font();
        f.setWeight(QFont::Weight(weight));
        l->setFont(f);
    }
}

// Adds a card holding one expandable tile, collapsed at first, to the column.
ui::ExpansionTile *addTile(QVBoxLayout *column, int titleWeight)
{
    ui::Card *card = ui::card({.radius = 14});
    card->setPadding(0, 4, 0, 4);
    auto *tile = new ui::ExpansionTile;
    setTileTitleWeight(tile, titleWeight);
    card->contentLayout()->addWidget(tile);
    column->addWidget(card);
    return tile;
}

void clearLayout(QLayout *layout, bool later)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            if (later) {
                w->hide();
                w->deleteLater();
            } else {
                delete w;
            }
        } else if (QLayout *inner = item->layout()) {
            clearLayout(inner, later);
        }
        delete item;
    }
}

QVBoxLayout *pageColumn(QWidget *column)
{
    return ui::columnLayout(column, kPagePadding, 10);
}

// A checklist row: the box, the item's text and its hint; a click anywhere on it ticks.
class CheckRow : public QWidget
{
public:
    CheckRow()
    {
        setCursor(Qt::PointingHandCursor);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 4, 0, 4);
        layout->setSpacing(10);
        box = new QCheckBox;
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        title = ui::plainLabel();
        title->setBuddy(box);
        hint = ui::mutedLabel();
        hint->hide();
        texts->addWidget(title);
        texts->addWidget(hint);
        layout->addWidget(box, 0, Qt::AlignTop);
        layout->addLayout(texts, 1);
    }

    QCheckBox *box = nullptr;
    QLabel *title = nullptr;
    QLabel *hint = nullptr;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            box->toggle();
    }
};

// A value that may read left to right (a tag, a number) kept at the page's side.
class ValueLabel : public QLabel
{
public:
    explicit ValueLabel(const QString &text)
    {
        setWordWrap(true);
        setTextFormat(Qt::PlainText);
        // A stored value may be huge: the label shows its start (the JSON share holds it whole).
        setText(ui::shownPart(text));
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        ui::alignToPageSide(this);
    }

protected:
    void changeEvent(QEvent *event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::LayoutDirectionChange)
            ui::alignToPageSide(this);
    }
};

// Break chances after the arrows of a pass sequence ("30%-->60%-->100%"), which holds no space.
QString withArrowBreaks(QString text)
{
    text.replace(u"-->"_qs, u"-->\u200B"_qs);
    text.replace(u"\u2192"_qs, u"\u2192\u200B"_qs);
    return text;
}

QString gapValue(const std::optional<double> &v, const QString &absent)
{
    return v ? core::toFixed(*v, 2) : absent;
}

QString gapLine(const BjiRecord &r, const QString &absent)
{
    return u"0\u00B0:"_qs + gapValue(r.gapTopMm, absent) + u"  90\u00B0:"_qs + gapValue(r.gapRightMm, absent)
           + u"  180\u00B0:"_qs + gapValue(r.gapBottomMm, absent) + u"  270\u00B0:"_qs
           + gapValue(r.gapLeftMm, absent);
}

bool isEnglish()
{
    return localizationController().locale().languageCode == u"en";
}

// A number read from a field, kept only when it is finite: a record stores no other.
std::optional<double> finiteNumber(const QString &text)
{
    const std::optional<double> v = flange::parseNum(text);
    return v && std::isfinite(*v) ? v : std::nullopt;
}

} // namespace

FlangeBoltedJointIntegrityScreen::FlangeBoltedJointIntegrityScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
    , m_tabs(new ui::TabBar(this))
    , m_pages(new ui::LazyPages(this))
{
    loadDevicesWithPage(this);
    setUpAppBar(m_appBar);
    m_tabs->setScrollable(true);
    m_tabs->setLabelWeights(QFont::Bold, QFont::DemiBold);
    for (int i = 0; i < 6; ++i)
        m_tabs->addTab(QString());
    QColor unselected = theme::colors().onSurface;
    unselected.setAlphaF(0.7f);
    m_tabs->setColors(theme::colors().primary, unselected, theme::colors().primary);

    using Build = QWidget *(Screen::*)();
    const Build builds[] = {&Screen::buildGuide, &Screen::buildFaults, &Screen::buildCalc,
                            &Screen::buildChecklistAndForm, &Screen::buildRecords, &Screen::buildStandards};
    for (int i = 0; i < int(std::size(builds)); ++i)
        m_pages->addLazyPage([this, i, build = builds[i]](QWidget *holder) {
            QWidget *page = ui::centredScrollPage(holder, (this->*build)(), 760);
            retranslateTab(i, AppLocalizations::of());
            return page;
        });
    connect(m_tabs, &ui::TabBar::currentChanged, m_pages, &ui::LazyPages::showPage);
    ui::swipeBetweenTabs(m_pages, m_tabs);
    setPage({m_appBar, m_tabs}, m_pages);

    // The first tab took its texts when it was built.
    retranslateFrame(AppLocalizations::of());
    // The stored records are read once the page is on screen (a page never shown reads them at
    // once); the records tab waits for them.
    // The user's settings are read on a thread of their own: the records wait for them.
    QTimer::singleShot(0, this, [this] {
        platform::preferences().whenReady(this, [this] {
            if (!m_loading)
                return;
            if (isVisible())
                ui::afterFirstPaint(this, [this] {
                    if (m_loading)
                        readRecordsInTurns();
                });
            else
                loadRecords();
        });
    });
}

FlangeBoltedJointIntegrityScreen::~FlangeBoltedJointIntegrityScreen()
{
    // Freeing 100,000s of records would be a long last step of the page.
    core::releaseLater(std::move(m_records));
    core::releaseLater(std::move(m_reader));
}

ui::Card *FlangeBoltedJointIntegrityScreen::disclaimerCard(bool tracked)
{
    ui::Card *card = ui::card(kPageCard);
    QLabel *text = ui::styledLabel({0, QFont::DemiBold});
    text->setText(AppLocalizations::of().flange_bji_disclaimer());
    card->contentLayout()->addWidget(text);
    if (tracked)
        m_disclaimers.append(text);
    return card;
}

// ---- Reference pages ---------------------------------------------------------------------------

QWidget *FlangeBoltedJointIntegrityScreen::buildGuide()
{
    auto *column = new QWidget;
    QVBoxLayout *layout = pageColumn(column);
    layout->addWidget(disclaimerCard());
    for (int i = 0; i < 6; ++i)
        m_guideTiles.append(addTile(layout, QFont::Bold));
    layout->addStretch(1);
    return column;
}

QWidget *FlangeBoltedJointIntegrityScreen::buildFaults()
{
    auto *column = new QWidget;
    QVBoxLayout *layout = pageColumn(column);
    layout->addWidget(disclaimerCard());
    for (int i = 0; i < 4; ++i)
        m_faultTiles.append(addTile(layout, QFont::Black));
    layout->addStretch(1);
    return column;
}

QWidget *FlangeBoltedJointIntegrityScreen::buildStandards()
{
    auto *column = new QWidget;
    QVBoxLayout *layout = pageColumn(column);
    ui::Card *card = ui::card(kPageCard);
    card->contentLayout()->setSpacing(0);
    m_standardsTitle = ui::styledLabel({18, QFont::Black});
    card->contentLayout()->addWidget(m_standardsTitle);
    card->contentLayout()->addSpacing(10);
    for (const StandardLine &s : kStandards) {
        // The designation reads at the page's side also on a right-to-left page.
        auto *code = new ValueLabel(QString::fromUtf16(s.code));
        QFont bold = code->font();
        bold.setWeight(QFont::ExtraBold);
        code->setFont(bold);
        ui::setTextColor(code, theme::colors().primary);
        QLabel *desc = ui::plainLabel();
        card->contentLayout()->addWidget(code);
        card->contentLayout()->addSpacing(3);
        card->contentLayout()->addWidget(desc);
        card->contentLayout()->addSpacing(10);
        m_standardDescs.append(desc);
    }
    layout->addWidget(card);
    layout->addStretch(1);
    return column;
}

void FlangeBoltedJointIntegrityScreen::retranslateGuide(const AppLocalizations &l)
{
    for (int i = 0; i < m_guideTiles.size(); ++i) {
        ui::ExpansionTile *tile = m_guideTiles[i];
        tile->setTitle((l.*kGuide[std::size_t(i)].title)());
        clearLayout(tile->contentLayout(), false);
        for (const QString &line : flange::textLines((l.*kGuide[std::size_t(i)].bullets)()))
            tile->contentLayout()->addWidget(ui::bulletLine(line));
    }
}

void FlangeBoltedJointIntegrityScreen::retranslateFaults(const AppLocalizations &l)
{
    const auto heading = [](const QString &text) {
        QLabel *h = ui::styledLabel({0, QFont::Bold, theme::colors().primary});
        h->setText(text);
        return h;
    };
    for (int i = 0; i < m_faultTiles.size(); ++i) {
        ui::ExpansionTile *tile = m_faultTiles[i];
        const FaultKeys &f = kFaults[std::size_t(i)];
        tile->setTitle((l.*f.title)());
        QVBoxLayout *content = tile->contentLayout();
        clearLayout(content, false);
        content->addWidget(heading(l.flange_bji_fault_hdr_symptom()));
        QLabel *symptom = ui::plainLabel();
        symptom->setText((l.*f.symptom)());
        content->addWidget(symptom);
        content->addWidget(heading(l.flange_bji_fault_hdr_causes()));
        for (const QString &line : flange::textLines((l.*f.causes)()))
            content->addWidget(ui::bulletLine(line));
        content->addWidget(heading(l.flange_bji_fault_hdr_actions()));
        for (const QString &line : flange::textLines((l.*f.actions)()))
            content->addWidget(ui::bulletLine(line));
    }
}

void FlangeBoltedJointIntegrityScreen::retranslateStandards(const AppLocalizations &l)
{
    m_standardsTitle->setText(l.flange_bji_standards_title());
    for (int i = 0; i < m_standardDescs.size(); ++i)
        m_standardDescs[i]->setText((l.*kStandards[std::size_t(i)].description)());
}

// ---- Torque estimate ---------------------------------------------------------------------------

QWidget *FlangeBoltedJointIntegrityScreen::buildCalc()
{
    auto *column = new QWidget;
    QVBoxLayout *layout = pageColumn(column);
    layout->addWidget(disclaimerCard());
    ui::Card *card = ui::card(kPageCard);
    QVBoxLayout *body = card->contentLayout();
    body->setSpacing(10);
    m_calcTitle = ui::styledLabel({18, QFont::Bold});
    m_calcDesc = ui::mutedLabel();
    body->addWidget(m_calcTitle);
    body->addWidget(m_calcDesc);

    auto *chipRow = new QWidget;
    auto *flow = new ui::FlowLayout(chipRow, 8, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    const QString kValues[3] = {u"0.25"_qs, u"0.18"_qs, u"0.12"_qs};
    for (const QString &k : kValues) {
        auto *chip = new ui::Chip;
        chip->setCheckable(false);
        connect(chip, &QAbstractButton::clicked, this, [this, k] { field(KFactor)->setText(k); });
        flow->addWidget(chip);
        m_chips.append(chip);
    }
    body->addWidget(chipRow);

    for (Field f : {BoltDia, BoltLoad, KFactor}) {
        ui::NumberField *n = ui::numberField();
        m_fields[std::size_t(f)] = n;
    }
    field(BoltDia)->setText(u"20"_qs);
    field(BoltLoad)->setText(u"80"_qs);
    field(KFactor)->setText(u"0.18"_qs);
    body->addLayout(ui::sideBySide(field(BoltDia), field(BoltLoad), 12));
    body->addWidget(field(KFactor));

    m_calcButton = new ui::WrapButton;
    addCalculateAction(m_calcButton);
    connect(m_calcButton, &QAbstractButton::clicked, this, &Screen::calcTorque);
    body->addWidget(m_calcButton);
    m_calcResult = ui::resultLabel(20, QFont::Bold);
    m_calcResult->hide();
    body->addWidget(m_calcResult);
    m_calcNoteLabel = ui::mutedLabel();
    m_calcNoteLabel->hide();
    body->addWidget(m_calcNoteLabel);
    m_calcTip = ui::mutedLabel();
    body->addWidget(m_calcTip);
    layout->addWidget(card);
    layout->addStretch(1);
    return column;
}

QString FlangeBoltedJointIntegrityScreen::torqueResultText() const
{
    if (!m_torqueNm)
        return {};
    return AppLocalizations::of().flange_bji_calc_result_prefix() + u' ' + core::toFixed(*m_torqueNm, 1)
           + u" N\u00B7m"_qs;
}

void FlangeBoltedJointIntegrityScreen::retranslateCalc(const AppLocalizations &l)
{
    for (int f = BoltDia; f <= KFactor; ++f)
        m_fields[std::size_t(f)]->setLabel((l.*kFieldLabels[std::size_t(f)])());
    m_calcTitle->setText(l.flange_bji_calc_title());
    m_calcDesc->setText(l.flange_bji_calc_desc());
    const std::array<Text, 3> chips = {&AppLocalizations::flange_bji_calc_chip_dry, &AppLocalizations::flange_bji_calc_chip_oiled,
                           &AppLocalizations::flange_bji_calc_chip_lowfric};
    for (int i = 0; i < 3; ++i)
        m_chips[i]->setLabel((l.*chips[std::size_t(i)])());
    m_calcButton->setText(ui::escapeMnemonic(l.flange_bji_calc_btn()));
    m_calcResult->setText(torqueResultText());
    m_calcResult->setVisible(m_torqueNm.has_value());
    m_calcNoteLabel->setText(m_calcNote.value_or(QString()));
    m_calcNoteLabel->setVisible(m_calcNote.has_value());
    m_calcTip->setText(l.flange_bji_calc_tip());
}

void FlangeBoltedJointIntegrityScreen::calcTorque()
{
    const AppLocalizations &l = AppLocalizations::of();
    const flange::TorqueEstimate e =
        flange::estimateTorque(field(BoltDia)->text(), field(BoltLoad)->text(), field(KFactor)->text());
    m_torqueNm = e.torqueNm;
    switch (e.note) {
    case flange::TorqueEstimate::Note::Main:
        m_calcNote = l.flange_bji_calc_note_main();
        break;
    case flange::TorqueEstimate::Note::NotNumbers:
        m_calcNote = l.flange_bji_calc_err_numbers();
        break;
    case flange::TorqueEstimate::Note::NotPositive:
        m_calcNote = l.flange_bji_calc_err_positive();
        break;
    }
    retranslateCalc(l);
}

// ---- Form and checklist ------------------------------------------------------------------------

QWidget *FlangeBoltedJointIntegrityScreen::buildChecklistAndForm()
{
    auto *column = new QWidget;
    QVBoxLayout *layout = pageColumn(column);
    layout->addWidget(disclaimerCard());

    for (int f = Tag; f < FieldCount; ++f)
        m_fields[std::size_t(f)] = new ui::TextField;
    field(FlangeStd)->setText(u"ASME B16.5"_qs);

    ui::Card *job = ui::card(kPageCard);
    QVBoxLayout *jobBody = job->contentLayout();
    jobBody->setSpacing(10);
    m_jobTitle = ui::styledLabel({16, QFont::Bold});
    jobBody->addWidget(m_jobTitle);
    const auto grid = [this](std::initializer_list<Field> fields) {
        auto *g = new ui::FormGrid(1);
        for (Field f : fields)
            g->addCell(field(f));
        return g;
    };
    jobBody->addWidget(grid({Tag, Location, Line, Service, FlangeStd, Size, Rating, Gasket, BoltGrade, BoltQty}));
    m_gapTitle = ui::styledLabel({0, QFont::Bold});
    jobBody->addWidget(m_gapTitle);
    auto *gaps = new QHBoxLayout;
    gaps->setSpacing(8);
    for (Field f : {GapTop, GapRight, GapBottom, GapLeft}) {
        // Four to a row also on a phone: the fields share the width whatever their hints.
        QSizePolicy policy = field(f)->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        field(f)->setSizePolicy(policy);
        field(f)->edit()->setMinimumWidth(1);
        gaps->addWidget(field(f), 1, Qt::AlignBottom);
    }
    jobBody->addLayout(gaps);
    jobBody->addWidget(grid({Lubricant, FinalTorque, Pattern, Passes, ToolId, ToolCal, TestMethod, Result}));

    auto *notesCell = new QWidget;
    auto *notesLayout = new QVBoxLayout(notesCell);
    notesLayout->setContentsMargins(0, 0, 0, 0);
    notesLayout->setSpacing(4);
    m_notes = new QPlainTextEdit;
    ui::limitLength(m_notes);
    m_notes->setTabChangesFocus(true);
    const QFontMetrics fm(m_notes->font());
    m_notes->setFixedHeight(3 * fm.lineSpacing() + 2 * int(m_notes->document()->documentMargin()) + 12);
    m_notesLabel = ui::fieldLabel(notesCell, m_notes);
    notesLayout->addWidget(m_notesLabel);
    notesLayout->addWidget(m_notes);
    jobBody->addWidget(notesCell);

    m_critical = new ui::Switch;
    m_critical->setTextSide(ui::Switch::TextSide::Before);
    jobBody->addWidget(m_critical);
    m_minRule = ui::mutedLabel();
    jobBody->addWidget(m_minRule);
    layout->addWidget(job);

    ui::Card *head = ui::card(kPageCard);
    m_checklistTitle = ui::styledLabel({16, QFont::Bold});
    m_checklistSub = ui::mutedLabel();
    head->contentLayout()->addWidget(m_checklistTitle);
    head->contentLayout()->addWidget(m_checklistSub);
    layout->addWidget(head);

    // Groups in order of first occurrence.
    QList<Text> groups;
    for (const ChecklistItem &item : checklistAllItems()) {
        qsizetype g = groups.indexOf(item.group);
        if (g < 0) {
            groups.append(item.group);
            m_groupItems.append(QStringList());
            ui::ExpansionTile *tile = addTile(layout, QFont::Bold);
            m_groupTiles.append(tile);
            g = groups.size() - 1;
        }
        const QString id = QString::fromUtf16(item.id);
        m_groupItems[g].append(id);
        auto *row = new CheckRow;
        m_groupTiles[g]->contentLayout()->addWidget(row);
        m_checkBoxes.insert(id, row->box);
        m_checkTitles.insert(id, row->title);
        if (item.hint)
            m_checkHints.insert(id, row->hint);
        connect(row->box, &QCheckBox::toggled, this, [this] { refreshGroupTitles(); });
    }

    auto *actions = new QHBoxLayout;
    actions->setSpacing(8);
    m_saveButton = new ui::WrapButton;
    m_saveButton->setIcon(ui::Icon::material(u"save").toIcon(18, theme::colors().onPrimary));
    m_pdfButton = new ui::WrapButton;
    ui::setButtonVariant(m_pdfButton, ui::ButtonVariant::Outlined);
    m_pdfButton->setIcon(ui::Icon::material(u"picture_as_pdf").toIcon(18, theme::colors().primary));
    m_resetButton = new ui::IconButton(ui::Icon::material(u"refresh"));
    actions->addWidget(m_saveButton, 1);
    actions->addWidget(m_pdfButton, 1);
    actions->addWidget(m_resetButton, 0, Qt::AlignVCenter);
    connect(m_saveButton, &QAbstractButton::clicked, this, &Screen::actionSaveRecord);
    connect(m_pdfButton, &QAbstractButton::clicked, this, &Screen::actionExportPdfForCurrent);
    connect(m_resetButton, &QAbstractButton::clicked, this, &Screen::actionResetForm);
    layout->addLayout(actions);
    m_pdfNote = ui::mutedLabel();
    layout->addWidget(m_pdfNote);
    layout->addStretch(1);
    return column;
}

void FlangeBoltedJointIntegrityScreen::refreshGroupTitles()
{
    const AppLocalizations &l = AppLocalizations::of();
    const std::vector<ChecklistItem> &items = checklistAllItems();
    for (int g = 0; g < m_groupTiles.size(); ++g) {
        const QStringList &ids = m_groupItems[g];
        int done = 0;
        for (const QString &id : ids)
            done += m_checkBoxes.value(id)->isChecked() ? 1 : 0;
        const auto first = std::find_if(items.begin(), items.end(),
                                        [&ids](const ChecklistItem &i) { return ids.first() == i.id; });
        m_groupTiles[g]->setTitle((l.*first->group)() + u"  ("_qs + QString::number(done) + u'/'
                                  + QString::number(ids.size()) + u')');
    }
}

void FlangeBoltedJointIntegrityScreen::retranslateForm(const AppLocalizations &l)
{
    for (int f = Tag; f < FieldCount; ++f)
        m_fields[std::size_t(f)]->setLabel((l.*kFieldLabels[std::size_t(f)])());
    ui::setFieldLabel(m_notesLabel, m_notes, l.flange_bji_field_notes());
    m_jobTitle->setText(l.flange_bji_jobinfo_title());
    m_gapTitle->setText(l.flange_bji_gap_title());
    m_critical->setText(l.flange_bji_switch_critical());
    m_minRule->setText(l.flange_bji_min_rule());
    m_checklistTitle->setText(l.flange_bji_checklist_title());
    m_checklistSub->setText(l.flange_bji_checklist_sub());
    for (const ChecklistItem &item : checklistAllItems()) {
        const QString id = QString::fromUtf16(item.id);
        const QString title = (l.*item.title)();
        m_checkTitles.value(id)->setText(withArrowBreaks(title));
        m_checkBoxes.value(id)->setAccessibleName(title);
        if (QLabel *hint = m_checkHints.value(id)) {
            hint->setText((l.*item.hint)());
            hint->show();
        }
    }
    refreshGroupTitles();
    m_saveButton->setText(ui::escapeMnemonic(l.flange_bji_btn_save()));
    m_pdfButton->setText(ui::escapeMnemonic(l.flange_bji_btn_pdf()));
    m_resetButton->setLabel(l.flange_bji_tooltip_reset());
    m_pdfNote->setText(l.flange_bji_pdf_note());
}

void FlangeBoltedJointIntegrityScreen::applyLocalizedDefaultsIfNeeded()
{
    const QString tag = localizationController().locale().languageCode;
    if (m_defaultsLangTag == tag)
        return;
    const AppLocalizations &l = AppLocalizations::of();
    for (int i = 0; i < 4; ++i) {
        ui::TextField *f = field(kDefaultFields[std::size_t(i)]);
        const QString current = f->text().trimmed();
        const QString next = (l.*kDefaultTexts[std::size_t(i)])();
        if (current.isEmpty() || (m_defaultsLangTag && current == m_lastDefaults[std::size_t(i)])) {
            f->setText(next);
            f->edit()->setCursorPosition(0); // the start of a long default shows
        }
        m_lastDefaults[std::size_t(i)] = next;
    }
    m_defaultsLangTag = tag;
}

BjiRecord FlangeBoltedJointIntegrityScreen::buildRecordFromForm()
{
    // The form and the torque estimate it reads may not have been shown yet.
    needTab(CalcTab);
    needTab(ChecklistTab);
    // Each record made here takes a later moment than the one before, so ids never repeat.
    const qint64 ms = std::max(QDateTime::currentMSecsSinceEpoch(), m_lastBuiltMs + 1);
    m_lastBuiltMs = ms;
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(ms);
    const auto text = [this](Field f) { return field(f)->text().trimmed(); };
    BjiRecord r;
    r.id = QString::number(ms);
    r.createdAtIso = flange::isoLocal(now);
    r.tag = text(Tag);
    r.location = text(Location);
    r.service = text(Service);
    r.line = text(Line);
    r.flangeStd = text(FlangeStd);
    r.size = text(Size);
    r.rating = text(Rating);
    r.gasket = text(Gasket);
    r.boltGrade = text(BoltGrade);
    r.boltQty = text(BoltQty);
    r.lubricant = text(Lubricant);
    r.toolId = text(ToolId);
    r.toolCalDate = text(ToolCal);
    r.tighteningPattern = text(Pattern);
    r.tighteningPasses = text(Passes);
    r.testMethod = text(TestMethod);
    r.result = text(Result);
    r.notes = m_notes->toPlainText().trimmed();
    r.criticalService = m_critical->isChecked();
    r.finalTorqueNm = finiteNumber(field(FinalTorque)->text());
    if (!r.finalTorqueNm)
        r.finalTorqueNm = m_torqueNm;
    r.gapTopMm = finiteNumber(field(GapTop)->text());
    r.gapRightMm = finiteNumber(field(GapRight)->text());
    r.gapBottomMm = finiteNumber(field(GapBottom)->text());
    r.gapLeftMm = finiteNumber(field(GapLeft)->text());
    r.calculator = {finiteNumber(field(BoltDia)->text()), finiteNumber(field(BoltLoad)->text()),
                    finiteNumber(field(KFactor)->text()), m_torqueNm};
    for (const QString &id : flange::checklistIds())
        r.checklist.emplace_back(id, m_checkBoxes.value(id)->isChecked());
    return r;
}

void FlangeBoltedJointIntegrityScreen::actionSaveRecord()
{
    const AppLocalizations &l = AppLocalizations::of();
    if (!flange::hasMinimumInfo(field(Tag)->text(), field(Location)->text(), field(Line)->text(),
                                field(Gasket)->text())) {
        snack(l.flange_bji_snack_mininfo());
        return;
    }
    // A save before the stored list was read would write over it: before the user's settings
    // are read, the save waits for them.
    if (!platform::preferences().isReady()) {
        platform::preferences().whenReady(this, [this] { actionSaveRecord(); });
        return;
    }
    if (m_loading)
        loadRecords();
    m_records.prepend(buildRecordFromForm());
    rebuildRecords();
    saveRecords();
    // Added once it is in the user's settings; the record stays on the page either way.
    saved_lists::whenSaved(this, [this] { snack(AppLocalizations::of().flange_bji_snack_record_added()); });
    m_tabs->setCurrentIndex(RecordsTab);
}

void FlangeBoltedJointIntegrityScreen::actionExportPdfForCurrent()
{
    if (!flange::hasMinimumInfo(field(Tag)->text(), field(Location)->text(), field(Line)->text(),
                                field(Gasket)->text())) {
        snack(AppLocalizations::of().flange_bji_snack_mininfo());
        return;
    }
    exportPdf(buildRecordFromForm());
}

void FlangeBoltedJointIntegrityScreen::actionResetForm()
{
    const AppLocalizations &l = AppLocalizations::of();
    for (Field f : {Tag, Location, Service, Line, Size, Rating, Gasket, BoltGrade, BoltQty, Lubricant, ToolId,
                    ToolCal, FinalTorque, GapTop, GapRight, GapBottom, GapLeft})
        field(f)->setText(QString());
    m_notes->clear();
    field(FlangeStd)->setText(u"ASME B16.5"_qs);
    m_critical->setChecked(false);
    for (QCheckBox *box : std::as_const(m_checkBoxes)) {
        const QSignalBlocker block(box);
        box->setChecked(false);
    }
    refreshGroupTitles();
    for (int i = 0; i < 4; ++i) {
        field(kDefaultFields[std::size_t(i)])->setText((l.*kDefaultTexts[std::size_t(i)])());
        field(kDefaultFields[std::size_t(i)])->edit()->setCursorPosition(0);
    }
    snack(l.flange_bji_snack_form_reset());
}

// ---- Records -----------------------------------------------------------------------------------

QWidget *FlangeBoltedJointIntegrityScreen::buildRecords()
{
    auto *column = new QWidget;
    m_recordsColumn = pageColumn(column);
    m_recordRows = new ui::GrowingRows(m_recordsColumn, this);
    return column;
}

void FlangeBoltedJointIntegrityScreen::loadRecords()
{
    m_loading = true;
    if (!m_reader)
        startReadingRecords();
    m_reader->read(std::numeric_limits<int>::max());
    recordsRead();
}

void FlangeBoltedJointIntegrityScreen::startReadingRecords()
{
    const platform::Preferences &store = platform::preferences();
    const platform::PrefKey key = platform::PrefKey::FlangeRecords;
    m_reader = std::make_unique<flange::RecordReader>(store.getString(key), store.contains(key));
}

// A batch of records per turn of the event loop, so that a long list keeps the window answering;
// an action that needs the records meanwhile reads the rest at once (loadRecords).
void FlangeBoltedJointIntegrityScreen::readRecordsInTurns()
{
    constexpr int kRecordsPerTurn = 400;
    if (!m_reader)
        startReadingRecords();
    if (m_reader->read(kRecordsPerTurn)) {
        recordsRead();
        return;
    }
    QTimer::singleShot(0, this, [this] {
        if (m_reader)
            readRecordsInTurns();
    });
}

void FlangeBoltedJointIntegrityScreen::recordsRead()
{
    m_records = m_reader->take();
    m_reader.reset();
    m_loading = false;
    rebuildRecords();
}

// Before a stored value that could not be read is replaced, it is kept as it was under a copy's
// key (earlier copies stay beside it). While no copy can be made, the stored value stays too.
bool FlangeBoltedJointIntegrityScreen::saveRecords()
{
    platform::Preferences &store = platform::preferences();
    if (m_records.unreadable) {
        if (!platform::keepUnreadableCopy(store, platform::PrefKey::FlangeRecords))
            return false;
        m_records.unreadable = false;
    }
    return store.setStringFrom(platform::PrefKey::FlangeRecords, flange::recordsWriter(m_records));
}

void FlangeBoltedJointIntegrityScreen::deleteRecord(const QString &id)
{
    if (m_loading)
        loadRecords();
    m_records.removeId(id);
    rebuildRecords();
    saveRecords();
    saved_lists::whenSaved(this, [this] { snack(AppLocalizations::of().flange_bji_snack_record_deleted()); });
}

void FlangeBoltedJointIntegrityScreen::shareJson(const BjiRecord &record)
{
    const platform::ShareResult result = platform::shareService().shareText(flange::shareJsonText(record));
    if (result.status == platform::ShareResult::Status::Failed)
        snack(AppLocalizations::of().flange_bji_snack_share_error_prefix() + u' ' + result.error);
}

void FlangeBoltedJointIntegrityScreen::rebuildRecords()
{
    // The records tab shows them once it is built.
    if (!m_recordsColumn)
        return;
    // Cards that were open stay open.
    QSet<QString> open;
    for (int i = 0; i < m_recordTiles.size(); ++i)
        if (m_recordTiles[i]->isExpanded())
            open.insert(m_recordTiles[i]->property("recordId").toString());
    m_recordTiles.clear();
    const AppLocalizations &l = AppLocalizations::of();
    if (m_loading || m_records.entries.empty()) {
        // A stretch either side of the one widget.
        m_recordRows->reset(0, {});
        QWidget *shown = nullptr;
        if (m_loading) {
            shown = new ui::ProgressIndicator;
        } else {
            QLabel *empty = ui::plainLabel();
            empty->setAlignment(Qt::AlignCenter);
            empty->setText(l.flange_bji_records_empty());
            shown = empty;
        }
        m_recordsColumn->insertStretch(0, 1);
        m_recordsColumn->insertWidget(1, shown, 0, m_loading ? Qt::AlignCenter : Qt::Alignment());
        return;
    }
    // The disclaimer, a card per record and the note, made as they scroll into view.
    const int records = int(m_records.entries.size());
    m_recordRows->reset(records + 2, [this, open, records](int index) -> QWidgetList {
        const AppLocalizations &l = AppLocalizations::of();
        if (index == 0)
            return {disclaimerCard(false)};
        if (index > records) {
            QLabel *note = ui::mutedLabel();
            note->setText(l.flange_bji_records_note());
            return {note};
        }
        const BjiRecord &record = m_records.entries[std::size_t(index - 1)].record;
        QWidget *card = recordCard(record, l);
        m_recordTiles.last()->setProperty("recordId", record.id);
        m_recordTiles.last()->setExpanded(open.contains(record.id));
        return {card};
    });
}

QWidget *FlangeBoltedJointIntegrityScreen::recordCard(const BjiRecord &r, const AppLocalizations &l)
{
    auto *card = new ui::Card;
    card->setRadius(14);
    card->setPadding(0, 4, 0, 4);
    auto *tile = new ui::ExpansionTile;
    setTileTitleWeight(tile, QFont::Black);
    const auto orDash = [](const QString &s) { return s.isEmpty() ? u"-"_qs : s; };
    tile->setTitle(r.tag.isEmpty() ? orDash(r.location) + u" / "_qs + orDash(r.line) : r.tag);
    tile->setSubtitle(flange::formatDateTime(r.createdAtIso, isEnglish()) + u"  \u2022  Checklist: "_qs
                      + QString::number(r.checkedCount()) + u'/' + QString::number(r.checklistCount())
                      + u"  \u2022  "_qs + l.flange_bji_field_result() + u": "_qs + orDash(r.result));
    card->contentLayout()->addWidget(tile);
    m_recordTiles.append(tile);
    // The details are made when the card first opens: a long list has thousands of closed ones.
    const auto fill = [this, tile, r] {
        if (tile->property("filled").toBool())
            return;
        tile->setProperty("filled", true);
        fillRecordCard(tile, r, AppLocalizations::of());
        // Shown with the open card, not at the next turn.
        const std::function<void(QLayout *)> show = [&show](QLayout *layout) {
            for (int i = 0; i < layout->count(); ++i) {
                if (QWidget *w = layout->itemAt(i)->widget())
                    w->show();
                else if (QLayout *inner = layout->itemAt(i)->layout())
                    show(inner);
            }
        };
        show(tile->contentLayout());
    };
    connect(tile, &ui::ExpansionTile::expandedChanged, this, [fill](bool open) {
        if (open)
            fill();
    });
    return card;
}

void FlangeBoltedJointIntegrityScreen::fillRecordCard(ui::ExpansionTile *tile, const BjiRecord &r,
                                                      const AppLocalizations &l)
{
    const auto orDash = [](const QString &s) { return s.isEmpty() ? u"-"_qs : s; };
    QVBoxLayout *content = tile->contentLayout();
    content->setContentsMargins(4, 4, 4, 12);
    content->setSpacing(6);
    const auto kv = [content](const QString &label, const QString &value) {
        auto *row = new QWidget;
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        QLabel *k = ui::styledLabel({0, QFont::Bold, theme::colors().primary});
        k->setText(ui::breakableWords(label));
        k->setFixedWidth(120);
        auto *v = new ValueLabel(value.isEmpty() ? u"-"_qs : value);
        layout->addWidget(k, 0, Qt::AlignTop);
        layout->addWidget(v, 1);
        content->addWidget(row);
    };
    kv(l.flange_bji_field_service(), r.service);
    kv(u"Flan\u015F"_qs, r.flangeStd + u"  "_qs + r.size + u"  "_qs + r.rating);
    kv(l.flange_bji_field_gasket(), r.gasket);
    kv(u"C\u0131vata"_qs, r.boltGrade + u"  Adet: "_qs + r.boltQty);
    kv(l.flange_bji_field_lube(), r.lubricant);
    kv(l.flange_bji_field_pattern() + u'/' + l.flange_bji_field_passes(),
       r.tighteningPattern + u" | "_qs + r.tighteningPasses);
    kv(l.flange_bji_field_final_torque(),
       r.finalTorqueNm ? core::toFixed(*r.finalTorqueNm, 1) + u" Nm"_qs : u"-"_qs);
    if (r.gapTopMm || r.gapRightMm || r.gapBottomMm || r.gapLeftMm)
        kv(l.flange_bji_gap_title(), gapLine(r, u"-"_qs));
    kv(u"Ekipman"_qs, orDash(r.toolId) + u" | Kal: "_qs + orDash(r.toolCalDate));
    kv(l.flange_bji_field_test_method(), r.testMethod);
    kv(l.flange_bji_field_notes(), r.notes);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    auto *pdfButton = new ui::WrapButton(ui::escapeMnemonic(l.flange_bji_btn_pdf()));
    ui::setButtonVariant(pdfButton, ui::ButtonVariant::Outlined);
    pdfButton->setIcon(ui::Icon::material(u"picture_as_pdf").toIcon(18, theme::colors().primary));
    auto *shareButton = new ui::WrapButton(ui::escapeMnemonic(l.flange_bji_btn_json_share()));
    ui::setButtonVariant(shareButton, ui::ButtonVariant::Outlined);
    shareButton->setIcon(ui::Icon::material(u"share").toIcon(18, theme::colors().primary));
    auto *deleteButton = new ui::IconButton(ui::Icon::material(u"delete_forever"), l.flange_bji_tooltip_delete());
    // The two share the row, one under the other where a word of either would not fit its half.
    auto *pair = new ui::ActionRow(ui::ActionRow::Widths::EqualWrapped, ui::ActionRow::Stacked::FullWidth);
    pair->setSpacing(4);
    pair->addButton(pdfButton);
    pair->addButton(shareButton);
    buttons->addWidget(pair, 1);
    buttons->addWidget(deleteButton, 0, Qt::AlignVCenter);
    content->addLayout(buttons);
    connect(pdfButton, &QAbstractButton::clicked, this, [this, r] { exportPdf(r); });
    connect(shareButton, &QAbstractButton::clicked, this, [this, r] { shareJson(r); });
    const QString id = r.id;
    connect(deleteButton, &QAbstractButton::clicked, this, [this, id] { deleteRecord(id); });
}

// ---- PDF report --------------------------------------------------------------------------------

pdf::Document FlangeBoltedJointIntegrityScreen::reportDocument(const BjiRecord &r, const AppLocalizations &l,
                                                               const pdf::Font &regular, const pdf::Font &bold,
                                                               Qt::LayoutDirection direction)
{
    using flange::pdfSafe;
    pdf::Theme theme = pdf::Theme::withFonts(regular, bold);
    theme.baseSize = 10;
    const pdf::TextStyle titleStyle{.size = 18, .bold = true};
    const pdf::TextStyle sectionStyle{.size = 12, .bold = true};
    const pdf::TextStyle bodyStyle{.size = 10, .bold = false};

    std::vector<pdf::WidgetPtr> out;
    const bool rightToLeft = direction == Qt::RightToLeft;
    const auto fieldRow = [&](const QString &label, const QString &value) {
        QString shown = value.trimmed().isEmpty() ? kDash : pdfSafe(value);
        // A value without letters (a date, the gap line) keeps its own order on a right-to-left page.
        if (rightToLeft && std::none_of(shown.begin(), shown.end(), [](QChar c) { return c.isLetter(); }))
            shown = QChar(0x2066) + shown + QChar(0x2069);
        out.push_back(pdf::padding(
            pdf::row({pdf::sized(130, std::nullopt, pdf::text(pdfSafe(label), sectionStyle)),
                      pdf::expanded(pdf::text(shown, bodyStyle))}),
            pdf::Insets{0, 2, 0, 2}));
    };
    const auto section = [&](const QString &heading) {
        out.push_back(pdf::vgap(8));
        out.push_back(pdf::text(pdfSafe(heading), sectionStyle));
        out.push_back(pdf::vgap(6));
    };

    out.push_back(pdf::text(l.flange_bji_pdf_title(), titleStyle));
    out.push_back(pdf::vgap(6));
    out.push_back(pdf::text(l.flange_bji_pdf_warning(), bodyStyle));
    out.push_back(pdf::divider());

    section(l.flange_bji_pdf_section_job());
    fieldRow(l.flange_bji_pdf_lbl_datetime(),
             flange::formatDateTime(r.createdAtIso, localizationController().locale().languageCode == u"en"));
    fieldRow(l.flange_bji_pdf_lbl_tag(), r.tag);
    fieldRow(l.flange_bji_pdf_lbl_location(), r.location);
    fieldRow(l.flange_bji_pdf_lbl_line(), r.line);
    fieldRow(l.flange_bji_pdf_lbl_service(), r.service);
    fieldRow(l.flange_bji_pdf_lbl_critical(), r.criticalService ? l.common_yes() : l.common_no());
    fieldRow(l.flange_bji_pdf_lbl_gap(), gapLine(r, kDash));

    section(l.flange_bji_pdf_section_flange());
    fieldRow(l.flange_bji_pdf_lbl_flange_std(), r.flangeStd);
    fieldRow(l.flange_bji_pdf_lbl_size(), r.size);
    fieldRow(l.flange_bji_pdf_lbl_rating(), r.rating);
    fieldRow(l.flange_bji_pdf_lbl_gasket(), r.gasket);

    section(l.flange_bji_pdf_section_bolting());
    fieldRow(l.flange_bji_pdf_lbl_bolt_grade(), r.boltGrade);
    fieldRow(l.flange_bji_pdf_lbl_bolt_qty(), r.boltQty);
    fieldRow(l.flange_bji_pdf_lbl_lube(), r.lubricant);
    fieldRow(l.flange_bji_pdf_lbl_pattern(), r.tighteningPattern);
    fieldRow(l.flange_bji_pdf_lbl_passes(), r.tighteningPasses);
    fieldRow(l.flange_bji_pdf_lbl_final_torque(), r.finalTorqueNm ? core::toFixed(*r.finalTorqueNm, 1) : kDash);
    fieldRow(l.flange_bji_pdf_lbl_tool_id(), r.toolId);
    fieldRow(l.flange_bji_pdf_lbl_tool_cal(), r.toolCalDate);

    section(l.flange_bji_pdf_section_test());
    fieldRow(l.flange_bji_pdf_lbl_test_method(), r.testMethod);
    fieldRow(l.flange_bji_pdf_lbl_result(), r.result);
    fieldRow(l.flange_bji_pdf_lbl_notes(), r.notes);

    section(l.flange_bji_pdf_section_checklist());
    out.push_back(pdf::text(pdfSafe(l.flange_bji_pdf_lbl_check_done()) + u": "_qs + QString::number(r.checkedCount())
                                + u" / "_qs + QString::number(r.checklistCount()),
                            bodyStyle));
    out.push_back(pdf::vgap(6));
    std::vector<QStringList> rows;
    for (const ChecklistItem &item : checklistAllItems())
        rows.push_back({pdfSafe((l.*item.group)() + u" \u2014 "_qs + (l.*item.title)()),
                        r.isChecked(QString::fromUtf16(item.id)) ? l.common_ok() : kDash});
    pdf::TableStyle table;
    table.headerText = sectionStyle;
    table.cellText = bodyStyle;
    table.cellMaxLines = 0;
    table.cellPadding = pdf::Insets::all(6);
    table.headerAlign = pdf::HAlign::Start;
    table.border = pdf::Border{0.5, QColor(0, 0, 0)};
    table.columnWidths = {pdf::ColumnWidth::flex(3), pdf::ColumnWidth::flex(1)};
    out.push_back(pdf::table({pdfSafe(l.flange_bji_pdf_tbl_item()), pdfSafe(l.flange_bji_pdf_tbl_status())},
                             std::move(rows), table));

    pdf::Document document(theme, direction);
    document.setTitle(l.flange_bji_pdf_title());
    pdf::MultiPage pages;
    pages.format = pdf::PageFormat::a4().withMargins(24);
    pages.build = [out](const pdf::PageContext &) { return out; };
    document.addPage(std::move(pages));
    return document;
}

void FlangeBoltedJointIntegrityScreen::exportPdf(const BjiRecord &record)
{
    const AppLocalizations &l = AppLocalizations::of();
    const auto fail = [this, &l](const QString &why) {
        snack(l.flange_bji_snack_pdf_error_prefix() + u' ' + why);
    };
    platform::FontSource &fonts = platform::fontSource();
    const pdf::Font regular = fonts.assetFont(u"OpenSans-Regular.ttf"_qs);
    const pdf::Font bold = fonts.assetFont(u"OpenSans-Bold.ttf"_qs);
    if (regular.isNull() || bold.isNull()) {
        fail(u"font OpenSans could not be loaded"_qs);
        return;
    }
    const Qt::LayoutDirection direction = layoutDirection();
    const QByteArray bytes = reportDocument(record, l, regular, bold, direction).save();
    if (bytes.isEmpty()) {
        fail(u"the document could not be written"_qs);
        return;
    }
    // Printed or cancelled, the file is offered next; a failed print ends the report.
    const QPointer<FlangeBoltedJointIntegrityScreen> self(this);
    const platform::PrintResult printed =
        platform::printService().printPdf([record, &l, regular, bold, direction](const pdf::PageFormat &) {
            return reportDocument(record, l, regular, bold, direction);
        });
    if (!self)
        return;
    if (printed.failed()) {
        fail(printed.error);
        return;
    }
    const QString name = flange::safeFileName(flange::reportFileName(record));
    const platform::TempFileResult file = platform::tempFolder().write(name, bytes);
    if (!file.ok()) {
        fail(file.error);
        return;
    }
    const platform::ShareResult shared = platform::shareService().shareFile(bytes, name, u"application/pdf"_qs);
    if (!self)
        return;
    if (shared.status == platform::ShareResult::Status::Failed) {
        fail(shared.error);
        return;
    }
    snack(l.flange_bji_snack_pdf_ready());
}

void FlangeBoltedJointIntegrityScreen::snack(const QString &text)
{
    if (window()->isVisible())
        ui::SnackBar::show(this, text);
}

// ---- Frame -------------------------------------------------------------------------------------

void FlangeBoltedJointIntegrityScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    retranslateFrame(l);
    for (int i = 0; i < m_pages->count(); ++i)
        if (m_pages->isBuilt(i))
            retranslateTab(i, l);
}

void FlangeBoltedJointIntegrityScreen::retranslateFrame(const AppLocalizations &l)
{
    m_appBar->setTitle(l.flange_bji_title());
    for (int i = 0; i < 6; ++i)
        m_tabs->setTabText(i, (l.*kTabTexts[std::size_t(i)])());
    for (QLabel *d : std::as_const(m_disclaimers))
        d->setText(l.flange_bji_disclaimer());
}

void FlangeBoltedJointIntegrityScreen::retranslateTab(int index, const AppLocalizations &l)
{
    switch (Tab(index)) {
    case GuideTab:
        retranslateGuide(l);
        break;
    case FaultsTab:
        retranslateFaults(l);
        break;
    case CalcTab:
        retranslateCalc(l);
        break;
    case ChecklistTab:
        retranslateForm(l);
        applyLocalizedDefaultsIfNeeded();
        break;
    case RecordsTab:
        rebuildRecords();
        break;
    case StandardsTab:
        retranslateStandards(l);
        break;
    }
}

void FlangeBoltedJointIntegrityScreen::needTab(Tab index) const
{
    m_pages->page(index);
}

ui::TextField *FlangeBoltedJointIntegrityScreen::field(Field f) const
{
    needTab(f <= KFactor ? CalcTab : ChecklistTab);
    return m_fields[std::size_t(f)];
}

QPlainTextEdit *FlangeBoltedJointIntegrityScreen::notesField() const
{
    needTab(ChecklistTab);
    return m_notes;
}

ui::Switch *FlangeBoltedJointIntegrityScreen::criticalSwitch() const
{
    needTab(ChecklistTab);
    return m_critical;
}

QCheckBox *FlangeBoltedJointIntegrityScreen::checkBox(const QString &itemId) const
{
    needTab(ChecklistTab);
    return m_checkBoxes.value(itemId);
}

const QList<ui::ExpansionTile *> &FlangeBoltedJointIntegrityScreen::groupTiles() const
{
    needTab(ChecklistTab);
    return m_groupTiles;
}

const QList<ui::ExpansionTile *> &FlangeBoltedJointIntegrityScreen::recordTiles() const
{
    needTab(RecordsTab);
    return m_recordTiles;
}
