#include "screens/electric/harmonics_calculator_screen.h"

#include "screens/electric/power_page_parts.h"

#include "core/decimal_text.h"
#include "core/field_rule.h"
#include "l10n/app_localizations.h"
#include "platform/font_source.h"
#include "platform/pdf_preview.h"
#include "platform/print_service.h"
#include "ui/kernel/accessibility.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/capsule_label.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/form_grid.h"
#include "ui/kernel/icon.h"
#include "ui/layout/page_parts.h"
#include "ui/controls/segmented_button.h"
#include "ui/page/result_value.h"
#include "ui/page/status_box.h"
#include "ui/kernel/style.h"
#include "ui/frame/swipe.h"
#include "ui/frame/tab_bar.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace harmonics;

namespace {

using power_page::kCardBorder;
using power_page::kMuted;
using power_page::kPrimary;
using power_page::kText;
const QColor kReset(0xE5, 0x39, 0x35);

// The look of the page's white cards.
ui::CardStyle cardLook(qreal radius = 16)
{
    return {.radius = radius, .elevation = 1, .padding = 14, .spacing = 8, .border = kCardBorder};
}

QString gradeText(const AppLocalizations &l, Grade grade)
{
    switch (grade) {
    case Grade::good:
        return l.harm_grade_good();
    case Grade::warn:
        return l.harm_grade_warn();
    case Grade::bad:
        return l.harm_grade_bad();
    case Grade::na:
        break;
    }
    return l.harm_grade_na();
}

QColor colorOf(Grade grade)
{
    return QColor::fromRgb(QRgb(gradeColor(grade)));
}

// Capsules in a colour: filled with it at an opacity and outlined with it at another (0: none).
ui::CapsuleStyle pill(float fill, float outline)
{
    return {.pixelSize = 12, .weight = QFont::Black, .padding = {10, 3, 10, 3}, .fill = fill, .outline = outline,
            .wraps = false};
}

// A crest or K-factor: its value above 0, the dash at 0 (nothing to compare), the word where it
// is too large to compute.
QString factorText(const AppLocalizations &l, double value, int decimals)
{
    if (!std::isfinite(value))
        return ui::tooLargeResult(l);
    return showsFactor(value) ? core::toFixed(value, decimals) : l.harm_res_dash();
}

// A fraction as a percentage, or the word where it is too large to compute.
QString percentText(const AppLocalizations &l, double fraction)
{
    return std::isfinite(fraction * 100) ? pct(fraction) : ui::tooLargeResult(l);
}

} // namespace

// One result: title and grade badge, the value, the formula line.
class HarmonicsCalculatorScreen::ResultTile : public ui::Card
{
public:
    ResultTile()
    {
        setRadius(16);
        setElevation(1);
        setBorderColor(kCardBorder);
        setPadding(14);
        contentLayout()->setSpacing(6);
        auto *top = new QHBoxLayout;
        top->setSpacing(8);
        // Title and formula wrap, long words too, so that two tiles share a narrow row equally.
        m_title = ui::styledLabel({.pixelSize = 13, .weight = QFont::Bold, .color = kMuted, .breakWords = true});
        m_badge = new ui::CapsuleLabel(pill(0.12f, 0.35f));
        m_badge->setColor(colorOf(Grade::na));
        top->addWidget(m_title, 1);
        top->addWidget(m_badge, 0, Qt::AlignTop);
        contentLayout()->addLayout(top);
        m_value = ui::resultLabel(22, QFont::Black);
        ui::setTextColor(m_value, kPrimary);
        m_formula = ui::styledLabel({.pixelSize = 12, .weight = QFont::Normal, .color = kMuted, .breakWords = true});
        contentLayout()->addWidget(m_value);
        contentLayout()->addWidget(m_formula);
        contentLayout()->addStretch(1);
    }
    void setTexts(const QString &title, const QString &formula)
    {
        m_title->setText(title);
        m_formula->setText(formula);
    }
    void setResult(const AppLocalizations &l, Grade grade, const QString &value)
    {
        m_value->setText(value);
        m_badge->setText(gradeText(l, grade));
        m_badge->setColor(colorOf(grade));
        m_grade = grade;
    }
    QString value() const { return m_value->text(); }
    Grade grade() const { return m_grade; }

private:
    QLabel *m_title;
    ui::CapsuleLabel *m_badge;
    QLabel *m_value;
    QLabel *m_formula;
    Grade m_grade = Grade::na;
};

HarmonicsCalculatorScreen::HarmonicsCalculatorScreen(QWidget *parent) : ui::ToolScreen(parent)
{
    ui::setStyleProperty(this, "surface", u"paleSlate"_qs, true);
    m_appBar = new ui::AppBar(ui::AppBar::Form::Centered, this);
    m_appBar->setBackgroundColor(kPrimary);
    setUpAppBar(m_appBar);

    // The tabs continue the app bar.
    m_appBar->setElevation(0);
    m_tab = ui::appBarTabs(5, kPrimary, this);
    m_pages = new QStackedWidget(this);
    ui::swipeBetweenTabs(m_pages, m_tab);

    buildInputTab();
    buildSummaryTab();
    buildDetailsTab();
    buildNotesTab();
    buildPdfTab();
    connect(m_tab, &ui::TabBar::currentChanged, this, [this](int i) {
        m_pages->setCurrentIndex(i);
        if (i == 2)
            refreshDetails();
        if (i == 4)
            refreshPreview();
    });

    setPage({m_appBar, m_tab}, m_pages);
    rebuildHarmonicControllers();
    retranslate();
}

HarmonicsCalculatorScreen::~HarmonicsCalculatorScreen() = default;

QVBoxLayout *HarmonicsCalculatorScreen::addScrollTab()
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(12);
    m_pages->addWidget(ui::centredScrollPage(m_pages, column));
    return layout;
}

void HarmonicsCalculatorScreen::buildInputTab()
{
    QVBoxLayout *tab = addScrollTab();
    m_modeSeg = new ui::SegmentedButton;
    m_modeSeg->addSegment(QString(), int(HarmonicMode::current), ui::Icon::material(u"bolt"));
    m_modeSeg->addSegment(QString(), int(HarmonicMode::voltage), ui::Icon::material(u"electric_meter"));
    connect(m_modeSeg, &ui::SegmentedButton::currentIndexChanged, this, [this](int i) {
        m_mode = HarmonicMode(i);
        retranslate();
    });
    tab->addWidget(m_modeSeg);

    ui::Card *stepper = ui::card(cardLook(14));
    auto *row = new QHBoxLayout;
    m_maxDrop = new ui::DropDown;
    for (int n : maxOrderChoices())
        m_maxDrop->addItem(QString::number(n), n);
    m_maxDrop->setCurrentData(m_maxOrder);
    connect(m_maxDrop, &ui::DropDown::currentIndexChanged, this, [this] {
        const QVariant value = m_maxDrop->currentData();
        if (!value.isValid())
            return;
        m_maxOrder = value.toInt();
        rebuildHarmonicControllers();
        retranslate();
    });
    m_resetButton = new QPushButton(ui::Icon::qicon(u"restart_alt", 18, kReset), QString());
    ui::setButtonVariant(m_resetButton, ui::ButtonVariant::Text);
    ui::setStyleProperty(m_resetButton, "tone", u"danger"_qs);
    connect(m_resetButton, &QPushButton::clicked, this, [this] { reset(); });
    row->addWidget(m_maxDrop, 1);
    row->addWidget(m_resetButton, 0, Qt::AlignBottom);
    stepper->contentLayout()->addLayout(row);
    tab->addWidget(stepper);

    QLabel *basics = ui::styledLabel({16, QFont::Bold, kText});
    tab->addWidget(basics);
    m_fundController = ui::numberField(u"10"_qs);
    m_ilController = ui::numberField(u"20"_qs);
    m_peakController = ui::numberField(u"0"_qs);
    for (ui::NumberField *field : {m_fundController, m_ilController, m_peakController}) {
        connect(field, &ui::TextField::textChanged, this, [this] { recompute(); });
        tab->addWidget(field);
    }

    QLabel *harmonicsHeading = ui::styledLabel({16, QFont::Bold, kText});
    tab->addWidget(harmonicsHeading);
    m_harmonicGrid = new ui::FormGrid(520);
    tab->addWidget(m_harmonicGrid);
    auto *tip = new ui::StatusBox(ui::StatusBox::Kind::Info, QString());
    tab->addWidget(tip);
    tab->addStretch(1);

    m_translators.push_back([=, this](const AppLocalizations &l) {
        m_modeSeg->setAccessibleName(l.harm_pdf_label_mode());
        m_modeSeg->setSegmentLabel(0, l.harm_msg_current());
        m_modeSeg->setSegmentLabel(1, l.harm_msg_voltage());
        m_maxDrop->setLabel(l.harm_msg_max_h());
        m_resetButton->setText(ui::escapeMnemonic(l.harm_btn_reset()));
        basics->setText(l.harm_header_basics());
        const QString unit = unitText(m_mode);
        m_fundController->setLabel(l.harm_label_fund(unit));
        m_fundController->setHint(l.harm_hint_rms());
        m_fundController->setSuffix(unit);
        m_ilController->setLabel(l.harm_label_il());
        m_ilController->setHint(l.harm_hint_tdd_calc());
        m_ilController->setSuffix(u"A"_qs);
        m_ilController->setVisible(m_mode == HarmonicMode::current);
        m_peakController->setLabel(l.harm_label_peak());
        m_peakController->setHint(l.harm_hint_cf_calc());
        m_peakController->setSuffix(unit);
        harmonicsHeading->setText(l.harm_header_harmonics());
        for (auto &[order, field] : m_harmonicControllers) {
            field->setLabel(l.harm_label_h_n(order));
            field->setHint(l.harm_hint_zero());
            field->setSuffix(unit);
        }
        tip->setText(l.harm_tip_percent());
    });
}

void HarmonicsCalculatorScreen::buildSummaryTab()
{
    QVBoxLayout *tab = addScrollTab();
    m_thdTile = new ResultTile;
    m_rmsTile = new ResultTile;
    m_distTile = new ResultTile;
    m_tddTile = new ResultTile;
    m_crestTile = new ResultTile;
    m_kTile = new ResultTile;
    QSizePolicy keep = m_kTile->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_kTile->setSizePolicy(keep);
    tab->addWidget(m_thdTile);
    tab->addLayout(ui::sideBySide(m_rmsTile, m_distTile, 12));
    tab->addWidget(m_tddTile);
    tab->addLayout(ui::sideBySide(m_crestTile, m_kTile, 12));
    ui::Card *read = ui::card(cardLook(14));
    m_readText = ui::styledLabel({13, QFont::Normal, kMuted});
    read->contentLayout()->addWidget(m_readText);
    tab->addWidget(read);
    tab->addStretch(1);

    m_translators.push_back([this](const AppLocalizations &l) {
        m_thdTile->setTexts(l.harm_res_thd(), l.harm_res_thd_sub());
        m_rmsTile->setTexts(l.harm_res_rms_total(), l.harm_res_rms_sub());
        m_distTile->setTexts(l.harm_res_rms_dist(), l.harm_res_rms_dist_sub());
        m_tddTile->setTexts(l.harm_res_tdd(), l.harm_res_tdd_sub());
        m_crestTile->setTexts(l.harm_res_crest(), l.harm_res_crest_sub());
        m_kTile->setTexts(l.harm_res_k(), l.harm_res_k_sub());
        m_readText->setText(m_mode == HarmonicMode::current ? l.harm_summary_read_i() : l.harm_summary_read_v());
    });
}

void HarmonicsCalculatorScreen::buildDetailsTab()
{
    QVBoxLayout *tab = addScrollTab();
    QLabel *heading = ui::styledLabel({16, QFont::Bold, kText});
    tab->addWidget(heading);
    ui::Card *table = ui::card(cardLook(14));
    table->contentLayout()->setSpacing(0);
    auto *header = new QWidget;
    header->setObjectName(u"harmonicsTableHeader"_qs);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(8, 8, 8, 8);
    QLabel *colH = ui::styledLabel({13, QFont::Bold, kMuted});
    colH->setFixedWidth(56);
    QLabel *colRms = ui::styledLabel({13, QFont::Bold, kMuted});
    QLabel *colRatio = ui::styledLabel({13, QFont::Bold, kMuted});
    headerRow->addWidget(colH);
    headerRow->addWidget(colRms, 1);
    headerRow->addWidget(colRatio);
    table->contentLayout()->addWidget(header);
    m_detailsRows = new QWidget;
    m_detailsLayout = new QVBoxLayout(m_detailsRows);
    m_detailsLayout->setContentsMargins(0, 0, 0, 0);
    m_detailsLayout->setSpacing(0);
    table->contentLayout()->addWidget(m_detailsRows);
    tab->addWidget(table);
    m_detailsNote = ui::styledLabel({13, QFont::Normal, kMuted});
    m_detailsNote->hide();
    tab->addWidget(m_detailsNote);
    QLabel *practical = ui::styledLabel({16, QFont::Bold, kText});
    QLabel *practicalText = ui::styledLabel({13, QFont::Normal, kMuted});
    tab->addWidget(practical);
    tab->addWidget(practicalText);
    tab->addStretch(1);

    m_translators.push_back([=](const AppLocalizations &l) {
        heading->setText(l.harm_header_individual());
        colH->setText(l.harm_col_h());
        colRms->setText(l.harm_col_rms());
        colRatio->setText(l.harm_col_ratio());
        practical->setText(l.harm_header_practical());
        practicalText->setText(l.harm_desc_practical());
    });
}

void HarmonicsCalculatorScreen::buildNotesTab()
{
    QVBoxLayout *tab = addScrollTab();
    QLabel *heading = ui::styledLabel({16, QFont::Bold, kText});
    tab->addWidget(heading);
    struct Note
    {
        QString (AppLocalizations::*title)() const;
        QString (AppLocalizations::*body)() const;
        const char16_t *icon;
        bool currentOnly;
    };
    const Note notes[] = {
        {&AppLocalizations::harm_note_thd_title, &AppLocalizations::harm_note_thd_body, u"show_chart", false},
        {&AppLocalizations::harm_note_tdd_title, &AppLocalizations::harm_note_tdd_body, u"account_tree", true},
        {&AppLocalizations::harm_note_k_title, &AppLocalizations::harm_note_k_body, u"local_fire_department", true},
        {&AppLocalizations::harm_note_cf_title, &AppLocalizations::harm_note_cf_body, u"graphic_eq", false},
    };
    for (const Note &note : notes) {
        ui::Card *card = ui::card(cardLook(14));
        auto *row = new QHBoxLayout;
        row->setSpacing(12);
        auto *icon = new QLabel;
        icon->setObjectName(u"harmonicsNoteIcon"_qs);
        icon->setPixmap(ui::Icon::pixmap(note.icon, 22, kPrimary));
        icon->setFixedSize(40, 40);
        icon->setAlignment(Qt::AlignCenter);
        // A picture beside the note's title, which says it all.
        ui::markDecoration(icon);
        auto *texts = new QVBoxLayout;
        QLabel *title = ui::styledLabel({15, QFont::Bold, kText});
        QLabel *body = ui::styledLabel({13, QFont::Normal, kMuted});
        texts->addWidget(title);
        texts->addWidget(body);
        row->addWidget(icon, 0, Qt::AlignTop);
        row->addLayout(texts, 1);
        card->contentLayout()->addLayout(row);
        tab->addWidget(card);
        if (note.currentOnly)
            m_currentOnlyNotes.push_back(card);
        m_translators.push_back([title, body, note](const AppLocalizations &l) {
            title->setText((l.*note.title)());
            body->setText((l.*note.body)());
        });
    }
    tab->addStretch(1);
    m_translators.push_back([heading](const AppLocalizations &l) { heading->setText(l.harm_header_notes()); });
}

void HarmonicsCalculatorScreen::buildPdfTab()
{
    m_pdfTab = new QWidget;
    auto *layout = new QVBoxLayout(m_pdfTab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new ui::Card;
    bar->setRadius(0);
    bar->setElevation(0);
    bar->setPadding(12, 6, 8, 6);
    auto *row = new QHBoxLayout;
    auto *icon = new QLabel;
    icon->setPixmap(ui::Icon::pixmap(u"picture_as_pdf", 24, kPrimary));
    ui::markDecoration(icon);
    QLabel *title = ui::styledLabel({15, QFont::Black, kText});
    m_shareButton = new QPushButton(ui::Icon::qicon(u"share", 18, kPrimary), QString());
    ui::setButtonVariant(m_shareButton, ui::ButtonVariant::Text);
    connect(m_shareButton, &QPushButton::clicked, this, [this] { sharePdf(); });
    row->addWidget(icon);
    row->addWidget(title, 1);
    row->addWidget(m_shareButton);
    bar->contentLayout()->addLayout(row);
    layout->addWidget(bar);
    m_pages->addWidget(m_pdfTab);

    m_translators.push_back([this, title](const AppLocalizations &l) {
        title->setText(l.harm_pdf_title());
        m_shareButton->setText(ui::escapeMnemonic(l.harm_pdf_btn_share()));
        // The preview below has a Share button of its own.
        m_shareButton->setAccessibleName(ui::itemName(l.harm_pdf_btn_share(), l.harm_pdf_title()));
    });
}

void HarmonicsCalculatorScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.harm_title());
    const QStringList tabs{l.harm_tab_input(), l.harm_tab_summary(), l.harm_tab_details(), l.harm_tab_notes(),
                           l.harm_tab_pdf()};
    for (int i = 0; i < tabs.size(); ++i)
        m_tab->setTabText(i, tabs[i]);
    for (const auto &translate : m_translators)
        translate(l);
    for (QWidget *note : m_currentOnlyNotes)
        note->setVisible(m_mode == HarmonicMode::current);
    if (m_preview) {
        m_preview->setLabels({l.comp_pdf_menu_print(), l.harm_pdf_btn_share()});
        m_preview->setPageLabel(l.rad_msg_30());
    }
    recompute();
}

void HarmonicsCalculatorScreen::rebuildHarmonicControllers()
{
    // Orders that stay keep their fields and texts; orders above the highest go.
    for (auto it = m_harmonicControllers.begin(); it != m_harmonicControllers.end();) {
        if (it->first > m_maxOrder) {
            delete it->second;
            it = m_harmonicControllers.erase(it);
        } else {
            ++it;
        }
    }
    for (int h = 2; h <= m_maxOrder; ++h) {
        if (m_harmonicControllers.count(h))
            continue;
        ui::NumberField *field = ui::numberField(u"0"_qs);
        connect(field, &ui::TextField::textChanged, this, [this] { recompute(); });
        m_harmonicControllers[h] = field;
        // Only the highest orders ever go, so new fields always belong at the end.
        m_harmonicGrid->addCell(field);
    }
}

void HarmonicsCalculatorScreen::reset()
{
    const QSignalBlocker fund(m_fundController);
    m_fundController->setText(u"0"_qs);
    m_ilController->setText(u"0"_qs);
    m_peakController->setText(u"0"_qs);
    for (auto &[order, field] : m_harmonicControllers)
        field->setText(u"0"_qs);
    recompute();
}

harmonics::Inputs HarmonicsCalculatorScreen::inputs() const
{
    Inputs in;
    in.mode = m_mode;
    in.maxOrder = m_maxOrder;
    in.fund = m_fundController->text();
    in.il = m_ilController->text();
    in.peak = m_peakController->text();
    for (const auto &[order, field] : m_harmonicControllers)
        in.harmonics.push_back(field->text());
    return in;
}

HarmonicsCalculatorScreen::Refused HarmonicsCalculatorScreen::checkInputs()
{
    // An entry that is not a number (NaN, an infinity, "1e400") has no magnitude to count: it is
    // refused under its field, and what is computed from it is withheld.
    const auto refuses = [](ui::NumberField *field) {
        return !field->checkRule(parse(field->text()), core::FieldRule::finite());
    };
    Refused r;
    r.fund = refuses(m_fundController);
    // Demand current is read in current mode only.
    if (m_mode == HarmonicMode::current)
        r.il = refuses(m_ilController);
    else
        m_ilController->clearRule();
    r.peak = refuses(m_peakController);
    for (const auto &[order, field] : m_harmonicControllers)
        if (refuses(field))
            r.orders.insert(order);
    return r;
}

// A figure that is not finite is graded nothing.
Grade HarmonicsCalculatorScreen::finiteGrade(double value, Grade grade)
{
    return std::isfinite(value) ? grade : Grade::na;
}

// An entry as the tables show it: as typed, its sign kept, or the dash where its field refuses it.
QString HarmonicsCalculatorScreen::entryText(const ui::NumberField *field, int decimals)
{
    if (field && field->ruleRefused())
        return core::kLongDash.toString();
    return core::toFixed(parse(field ? field->text() : QString()), decimals);
}

void HarmonicsCalculatorScreen::recompute()
{
    if (!m_kTile || !m_peakController || m_harmonicControllers.empty())
        return;
    const AppLocalizations &l = AppLocalizations::of();
    const Values v(inputs());
    const QString unit = u' ' + unitText(m_mode);
    const bool current = m_mode == HarmonicMode::current;
    m_tddTile->setVisible(current);
    m_kTile->setVisible(current);
    m_refused = checkInputs();
    // Negative entries count by their magnitude: every figure squares them or takes |X1|.
    const auto [thd, tdd, rms, dist, cf, k] = calcFigures(v);
    const QString dash = core::kLongDash.toString();
    const auto show = [&](ResultTile *tile, bool withheld, double value, Grade grade, const QString &text) {
        if (withheld)
            tile->setResult(l, Grade::na, dash);
        else
            tile->setResult(l, finiteGrade(value, grade), text);
    };
    const Refused &r = m_refused;
    show(m_thdTile, r.fund || r.anyOrder(), thd, gradeThd(thd), percentText(l, thd));
    show(m_rmsTile, r.fund || r.anyOrder(), rms, gradeRmsTotal(rms), ui::fixedOrTooLarge(l, rms, 3) + unit);
    show(m_distTile, r.anyOrder(), dist, gradeRmsDistortion(dist), ui::fixedOrTooLarge(l, dist, 3) + unit);
    show(m_tddTile, r.il || r.anyOrder(), tdd, gradeTdd(tdd), percentText(l, tdd));
    show(m_crestTile, r.fund || r.anyOrder() || r.peak, cf, gradeCrestFactor(cf), factorText(l, cf, 3));
    show(m_kTile, r.fund || r.anyOrder(), k, gradeKFactor(k), factorText(l, k, 3));
    if (m_tab->currentIndex() == 2 || m_tab->currentIndex() == 4)
        refreshShownTabLater();
}

void HarmonicsCalculatorScreen::refreshShownTabLater()
{
    // Edits come key by key and field by field: the shown table or preview is built once after them.
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_refreshQueued = false;
            if (m_tab->currentIndex() == 2)
                refreshDetails();
            else if (m_tab->currentIndex() == 4)
                refreshPreview();
        },
        Qt::QueuedConnection);
}

void HarmonicsCalculatorScreen::refreshDetails()
{
    // Rebuilt hidden and shown at once, so that the new rows are laid out together.
    m_detailsRows->hide();
    while (QLayoutItem *item = m_detailsLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QString unit = u' ' + unitText(m_mode);
    bool tooLarge = false;
    for (const auto &[order, ratio] : calcIndividualPercentOfFund(Values(inputs()))) {
        auto *row = new QWidget(m_detailsRows);
        auto *layout = new QVBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto *line = new QHBoxLayout;
        line->setContentsMargins(8, 6, 8, 6);
        auto *number = new ui::CapsuleLabel(pill(0.10f, 0));
        number->setText(QString::number(order));
        number->setColor(kPrimary);
        auto *cell = new QWidget;
        cell->setFixedWidth(56);
        auto *cellLayout = new QHBoxLayout(cell);
        cellLayout->setContentsMargins(0, 0, 0, 0);
        cellLayout->addWidget(number, 0, Qt::AlignLeading);
        // One short line: no wrapping, so the row's height is its text's.
        auto *value = new QLabel;
        QFont valueFont = value->font();
        valueFont.setPixelSize(14);
        valueFont.setWeight(QFont::DemiBold);
        value->setFont(valueFont);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // A number's text runs left to right; it still starts at the page's leading edge.
        value->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter
                            | (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
        ui::setTextColor(value, kText);
        const auto it = m_harmonicControllers.find(order);
        // The entry as typed, its sign kept; the ratio takes its magnitude.
        value->setText(entryText(it != m_harmonicControllers.end() ? it->second : nullptr, 4) + unit);
        auto *ratioPill = new ui::CapsuleLabel(pill(0.10f, 0.25f));
        const bool withheld = m_refused.fund || m_refused.orders.contains(order);
        const bool shown = !withheld && std::isfinite(ratio * 100);
        tooLarge = tooLarge || (!withheld && !shown);
        ratioPill->setText(shown ? pct(ratio) : core::kLongDash.toString());
        ratioPill->setColor(colorOf(shown ? gradeOrder(ratio) : Grade::na));
        line->addWidget(cell);
        line->addWidget(value, 1);
        line->addWidget(ratioPill);
        layout->addLayout(line);
        layout->addWidget(ui::divider());
        m_detailsLayout->addWidget(row);
    }
    // A ratio too large to compute stands as the dash in its narrow pill; the word is said once.
    m_detailsNote->setText(ui::tooLargeResult(AppLocalizations::of()));
    m_detailsNote->setVisible(tooLarge);
    m_detailsRows->show();
}

void HarmonicsCalculatorScreen::refreshPreview()
{
    if (!m_preview) {
        const QPointer<HarmonicsCalculatorScreen> self(this);
        m_preview = new platform::PdfPreview(
            [self](const pdf::PageFormat &format) {
                return self ? self->buildPdf(AppLocalizations::of(), format) : pdf::Document();
            },
            reportName(), m_pdfTab);
        const AppLocalizations &l = AppLocalizations::of();
        m_preview->setLabels({l.comp_pdf_menu_print(), l.harm_pdf_btn_share()});
        m_preview->setPageLabel(l.rad_msg_30());
        m_pdfTab->layout()->addWidget(m_preview);
        return;
    }
    m_preview->refresh();
}

void HarmonicsCalculatorScreen::sharePdf()
{
    platform::printService().saveReportPdf(
        [this] { return buildPdf(AppLocalizations::of(), pdf::PageFormat::a4()).save(); }, reportName());
}

// ---- Report -------------------------------------------------------------------------------

void HarmonicsCalculatorScreen::ensurePdfFonts()
{
    if (!m_pdfFont.isNull() && !m_pdfFontBold.isNull())
        return;
    platform::FontSource &source = platform::fontSource();
    const pdf::Font regular = source.assetFont(u"OpenSans-Regular.ttf"_qs);
    const pdf::Font bold = source.assetFont(u"OpenSans-Bold.ttf"_qs);
    if (!regular.isNull() && !bold.isNull()) {
        m_pdfFont = regular;
        m_pdfFontBold = bold;
        return;
    }
    if (m_pdfFont.isNull())
        m_pdfFont = pdf::Font::helvetica();
    if (m_pdfFontBold.isNull())
        m_pdfFontBold = pdf::Font::helveticaBold();
}

pdf::Document HarmonicsCalculatorScreen::buildPdf(const AppLocalizations &l, const pdf::PageFormat &format)
{
    ensurePdfFonts();
    const Inputs in = inputs();
    const Values v(in);
    const QString unit = unitText(in.mode);
    const bool current = in.mode == HarmonicMode::current;
    const auto [thd, tdd, rms, dist, cf, k] = calcFigures(v);
    const auto ratios = calcIndividualPercentOfFund(v);
    const std::vector<double> &values = v.harmonics;

    const pdf::TextStyle titleStyle{.size = 18, .bold = true};
    const pdf::TextStyle headStyle{.size = 12, .bold = true};
    const pdf::TextStyle valueStyle{.size = 10, .bold = false};
    const pdf::TextStyle greyStyle{.size = 10, .bold = false, .color = QColor(0x61, 0x61, 0x61)};
    const pdf::Border frame{1, QColor(0xE0, 0xE0, 0xE0)};

    auto kv = [&](const QString &label, const QString &value) {
        return pdf::padding(pdf::row({pdf::sized(160, std::nullopt, pdf::text(label, headStyle)),
                                      pdf::expanded(pdf::text(value, valueStyle))},
                                     {.cross = pdf::CrossAxis::Start}),
                            pdf::Insets::symmetric(0, 2));
    };
    auto framed = [&](const QString &heading, std::vector<pdf::WidgetPtr> lines) {
        std::vector<pdf::WidgetPtr> children{pdf::text(heading, headStyle), pdf::vgap(8)};
        for (auto &line : lines)
            children.push_back(std::move(line));
        return pdf::box(pdf::column(std::move(children)),
                        {.border = frame, .radius = 8, .padding = pdf::Insets::all(10), .fillWidth = true});
    };

    std::vector<pdf::WidgetPtr> inputs;
    inputs.push_back(kv(l.harm_pdf_label_mode(), current ? l.harm_msg_current() : l.harm_msg_voltage()));
    inputs.push_back(kv(l.harm_pdf_label_unit(), unit));
    inputs.push_back(kv(l.harm_pdf_label_maxh(), QString::number(in.maxOrder)));
    // Refused entries withhold what is computed from them, as on the page.
    const Refused r = checkInputs();
    inputs.push_back(kv(l.harm_pdf_label_fund(), entryText(m_fundController, 4) + u' ' + unit));
    if (current)
        inputs.push_back(kv(l.harm_pdf_label_il(), entryText(m_ilController, 4) + u" A"_qs));
    inputs.push_back(kv(l.harm_pdf_label_peak(), entryText(m_peakController, 4) + u' ' + unit));

    const QString dash = core::kLongDash.toString();
    const auto unless = [&dash](bool withheld, const QString &text) { return withheld ? dash : text; };
    std::vector<pdf::WidgetPtr> results;
    results.push_back(kv(l.harm_pdf_label_thd(), unless(r.fund || r.anyOrder(), percentText(l, thd))));
    if (current)
        results.push_back(kv(l.harm_pdf_label_tdd(), unless(r.il || r.anyOrder(), percentText(l, tdd))));
    results.push_back(kv(l.harm_pdf_label_rms_total(),
                         unless(r.fund || r.anyOrder(), ui::fixedOrTooLarge(l, rms, 4) + u' ' + unit)));
    results.push_back(kv(l.harm_pdf_label_rms_dist(), unless(r.anyOrder(), ui::fixedOrTooLarge(l, dist, 4) + u' ' + unit)));
    results.push_back(kv(l.harm_pdf_label_cf(), unless(r.fund || r.anyOrder() || r.peak, factorText(l, cf, 4))));
    if (current)
        results.push_back(kv(l.harm_pdf_label_k(), unless(r.fund || r.anyOrder(), factorText(l, k, 4))));

    std::vector<QStringList> rows;
    bool tooLarge = false;
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        const int order = ratios[i].first;
        const bool entryRefused = r.orders.contains(order);
        const bool shown = !entryRefused && !r.fund && std::isfinite(ratios[i].second * 100);
        tooLarge = tooLarge || (!entryRefused && !r.fund && !shown);
        rows.push_back({QString::number(order), (entryRefused ? dash : core::toFixed(values[i], 6)) + u' ' + unit,
                        shown ? pct(ratios[i].second) : dash});
    }
    pdf::TableStyle tableStyle;
    tableStyle.headerText = headStyle;
    tableStyle.cellText = valueStyle;
    tableStyle.headerFill = QColor(0xEE, 0xEE, 0xEE);
    tableStyle.cellPadding = pdf::Insets::all(6);
    tableStyle.border = frame;
    tableStyle.columnWidths = {pdf::ColumnWidth::fixed(46), pdf::ColumnWidth::flex(1), pdf::ColumnWidth::fixed(90)};
    tableStyle.headerAlign = pdf::HAlign::Start;

    std::vector<pdf::WidgetPtr> content{
        pdf::text(l.harm_pdf_title(), titleStyle),
        pdf::vgap(6),
        pdf::text(l.harm_pdf_generated_on() + u": "_qs + QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm"_qs),
                  greyStyle),
        pdf::vgap(14),
        framed(l.harm_pdf_section_inputs(), std::move(inputs)),
        pdf::vgap(14),
        framed(l.harm_pdf_section_results(), std::move(results)),
        pdf::vgap(14),
        pdf::text(l.harm_pdf_section_harmonics(), headStyle),
        pdf::vgap(8),
        pdf::table({l.harm_col_h(), l.harm_col_rms(), l.harm_col_ratio()}, std::move(rows), tableStyle),
    };
    // A ratio too large to compute stands as the dash in its narrow cell; the word is said once.
    if (tooLarge) {
        content.push_back(pdf::vgap(6));
        content.push_back(pdf::text(ui::tooLargeResult(l), greyStyle));
    }
    content.push_back(pdf::vgap(12));
    content.push_back(pdf::text(l.harm_pdf_disclaimer(), greyStyle));

    pdf::Document document(pdf::Theme::withFonts(m_pdfFont, m_pdfFontBold), layoutDirection());
    document.setTitle(l.harm_pdf_title());
    pdf::MultiPage pages;
    pages.format = format.withMargins(28);
    pages.build = [content](const pdf::PageContext &) { return content; };
    document.addPage(std::move(pages));
    return document;
}
