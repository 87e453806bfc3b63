/*
 * Builds a screen of four tabs: a searchable chemical list that opens a detail page, a quick risk
 * estimate, a hot-work checklist and a guide to gas readings. Data and scoring come from
 * refinery_safety.h; the code here turns those records and enums into catalogue texts, icons and
 * cards. A single tab page exists at a time, built anew by showTab, so typed text and ticks go
 * with the page that is left. The tab pages create their widgets, connect signals and then call
 * their own retranslate, which sets the texts and ends in refresh or rebuild. Input signals lead
 * to that same refresh or rebuild, so a language change and a keystroke update the results by one
 * path.
 */
#include "screens/process/refinery_safety_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/process/process_page_parts.h"
#include "screens/process/refinery_safety.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/bullet_line.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/layout/flow_layout.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/page/key_value_row.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/frame/swipe.h"
#include "ui/controls/switch.h"
#include "ui/frame/tab_bar.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/controls/wrap_button.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <optional>

using namespace refinery;

namespace {

// The switch names every level and has no default, so a compiler can point out a level added
// later. The critical case leaves the switch and shares the final return, which means a value
// outside the enum would read as critical rather than as something milder.
QString levelText(const AppLocalizations &l, RiskLevel level)
{
    switch (level) {
    case RiskLevel::low:
        return l.refsafe_risk_lvl_low();
    case RiskLevel::medium:
        return l.refsafe_risk_lvl_med();
    case RiskLevel::high:
        return l.refsafe_risk_lvl_high();
    case RiskLevel::critical:
        break;
    }
    return l.refsafe_risk_lvl_crit();
}

// Returns a Material icon name, which RiskBanner::set turns into a pixmap. Unlike levelText, the
// shared final return here belongs to the low level, so a new level without a case would show the
// plain info icon.
QString levelIcon(RiskLevel level)
{
    switch (level) {
    case RiskLevel::critical:
        return u"dangerous"_qs;
    case RiskLevel::high:
        return u"report"_qs;
    case RiskLevel::medium:
        return u"warning_amber"_qs;
    case RiskLevel::low:
        break;
    }
    return u"info"_qs;
}

// Turns a bullet key from evaluateRisk into a sentence, so the scoring stays free of display text.
// Just Gas2 and FpLine pass arg1 and arg2 on, in that order; for the other keys the arguments are
// ignored even if they are filled.
QString bulletText(const AppLocalizations &l, const BulletLine &b)
{
    switch (b.key) {
    case Bullet::H2sPrefix:
        return l.refsafe_risk_b_h2s_prefix();
    case Bullet::Gas1:
        return l.refsafe_risk_b_gas_1();
    case Bullet::Gas2:
        return l.refsafe_risk_b_gas_2(b.arg1, b.arg2);
    case Bullet::FpLine:
        return l.refsafe_risk_b_fp_line(b.arg1, b.arg2);
    case Bullet::FpHigh:
        return l.refsafe_risk_b_fp_high();
    case Bullet::FpNear:
        return l.refsafe_risk_b_fp_near();
    case Bullet::FpLow:
        return l.refsafe_risk_b_fp_low();
    case Bullet::Enclosed:
        return l.refsafe_risk_b_enclosed();
    case Bullet::Open:
        return l.refsafe_risk_b_open();
    case Bullet::HotWork:
        return l.refsafe_risk_b_hotwork();
    case Bullet::NoHotWork:
        break;
    }
    return l.refsafe_risk_b_nohotwork();
}

// Takes the choice made by fieldTip and looks up its text; the rule for which chemical gets which
// tip is not decided here. HeavyGeneric doubles as the result for a value without a case.
QString tipText(const AppLocalizations &l, Tip tip)
{
    switch (tip) {
    case Tip::H2s:
        return l.refsafe_tip_h2s();
    case Tip::H2:
        return l.refsafe_tip_h2();
    case Tip::GasGeneric:
        return l.refsafe_tip_gas_generic();
    case Tip::FlashBelow0:
        return l.refsafe_tip_flash_below0();
    case Tip::FlashLowMid:
        return l.refsafe_tip_flash_lowmid();
    case Tip::HeavyGeneric:
        break;
    }
    return l.refsafe_tip_heavy_generic();
}

// The look of the tool's cards: white, rounded, a thin light border and a soft shadow.
ui::CardStyle toolLook(int spacing = 8)
{
    return {.radius = 16, .elevation = 1, .padding = 14, .spacing = spacing, .border = theme::colors().outlineVariant};
}

// A light-grey rounded panel with the level's icon and the text in bold.
class RiskBanner : public ui::Card
{
public:
    // Icon and text stay empty until set is called, so an owner has to run its refresh before the
    // banner is shown. The panel colour is fixed here and does not follow the level; the icon and
    // the words alone tell the levels apart.
    RiskBanner()
    {
        setElevation(0);
        setRadius(12);
        setPadding(12);
        setColor(theme::colors().surfaceVariant);
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        m_icon = new QLabel;
        m_text = ui::styledLabel({.weight = QFont::Bold});
        row->addWidget(m_icon, 0, Qt::AlignVCenter);
        row->addWidget(m_text, 1);
        contentLayout()->addLayout(row);
    }
    void set(RiskLevel level, const QString &text)
    {
        m_icon->setPixmap(ui::Icon::material(levelIcon(level)).toPixmap(24, theme::colors().onSurface));
        m_text->setText(text);
    }
    QString text() const { return m_text->text(); }

private:
    QLabel *m_icon = nullptr;
    QLabel *m_text = nullptr;
};

// A chip's text: one line where it fits, wrapped where the line is narrower than that.
class ChipText : public QLabel
{
public:
    ChipText() { setWordWrap(true); }
    // A word-wrapped QLabel by itself suggests a compact block of several lines, which would make
    // short chips tall and narrow. This hint asks for the full one-line width instead: a text 90
    // px wide with no margins gives 92 px and the height of one line. The 2 spare pixels keep the
    // text from wrapping at exactly its own width. Word wrap stays on, so a layout that grants
    // less width still gets a readable chip.
    QSize sizeHint() const override
    {
        const QMargins m = contentsMargins();
        return {fontMetrics().horizontalAdvance(text()) + 2 + m.left() + m.right(),
                QLabel::heightForWidth(fontMetrics().horizontalAdvance(text()) + 2)};
    }
};

// The icon keeps its natural width and the label takes the rest through its stretch of 1, so when
// a chip has to shrink it is the text that wraps.
QWidget *miniChip(const QString &icon, const QString &text)
{
    ui::Card *chip = ui::card({.radius = 10, .elevation = 0, .color = theme::colors().surfaceVariant});
    chip->setPadding(8, 3, 8, 3);
    auto *row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(ui::iconLabel(icon, theme::colors().onSurfaceVariant, 14));
    auto *label = new ChipText;
    ui::setTextRole(label, ui::TextRole::BodySmall);
    label->setText(text);
    row->addWidget(label, 1);
    chip->contentLayout()->addLayout(row);
    return chip;
}

// A parameter line: the grey label on six and the bold value, at the end, on five of eleven shares.
const ui::KeyValueStyle kParamLine{.keyStretch = 6, .valueStretch = 5, .verticalPadding = 3, .valueAtEnd = true};

QScrollArea *scrolling(QWidget *owner, QWidget *column)
{
    return ui::centredScrollPage(owner, column);
}

// Empties a layout before its rows are built again. takeAt hands the item to the caller and a
// widget's item does not own the widget, so the widget and its item are deleted separately; a
// stretch has only its item. Widgets die at once, not through deleteLater, so never call this from
// a signal of a widget inside the layout.
void clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget())
            delete w;
        else if (QLayout *l = item->layout()) {
            clearLayout(l);
            delete l;
        }
        delete item;
    }
}

} // namespace

namespace refinery_page {

// The common face of the four tabs, through which the screen can pass a language change to
// whichever page is showing. The subclasses also call retranslate from their own constructors; at
// that moment the call resolves to the class being constructed, so it must come after the widgets
// it touches have been created.
class TabPage : public QWidget
{
public:
    virtual void retranslate() = 0;
};

// The detail page of one chemical; it keeps the record the list handed over.
class ChemicalDetailScreen : public ui::ToolScreen
{
public:
    explicit ChemicalDetailScreen(const FuelChemical &chem)
        : m_chem(chem)
        , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
    {
        setUpAppBar(m_appBar);
        auto *column = new QWidget;
        m_body = ui::columnLayout(column, 12, 12);
        // The body is put in place while still empty; retranslate fills it and needs both m_body
        // and m_appBar to be set first.
        setPage({m_appBar}, scrolling(this, column));
        retranslate();
    }

    // Throws away all cards and builds them again instead of keeping a pointer to every label.
    // Captions and the tip are looked up in the current language, while name, category and note
    // come from m_chem and keep the language the record was made in.
    void retranslate() override
    {
        const AppLocalizations &l = AppLocalizations::of();
        m_appBar->setTitle(m_chem.name);
        clearLayout(m_body);

        ui::Card *header = ui::card(toolLook());
        auto *row = new QHBoxLayout;
        row->setSpacing(14);
        row->addWidget(ui::iconLabel(bigIcon(m_chem), theme::colors().primary, 48), 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        QLabel *category = ui::mutedLabel();
        category->setText(m_chem.category);
        QLabel *name = ui::styledLabel({20, QFont::ExtraBold});
        name->setText(m_chem.name);
        QLabel *note = ui::plainLabel();
        note->setText(m_chem.note);
        texts->addWidget(category);
        texts->addWidget(name);
        texts->addWidget(note);
        row->addLayout(texts, 1);
        header->contentLayout()->addLayout(row);
        m_body->addWidget(header);

        ui::Card *params = ui::card(toolLook(4));
        params->contentLayout()->addWidget(ui::titleLabel(16, QFont::Bold));
        // The title was added just before, so it is item 0 of the content layout. The cast relies
        // on that: anything inserted above the title would make it write to the wrong widget.
        static_cast<QLabel *>(params->contentLayout()->itemAt(0)->widget())->setText(l.refsafe_basic_params());
        // Flash point and ignition texts are shown as the record holds them, while the limits and
        // the vapour density are optional numbers that the helpers format, giving a dash when
        // there is nothing to show.
        const std::pair<QString, QString> lines[] = {
            {l.refsafe_param_flash(), m_chem.flashText},
            {l.refsafe_param_ait(), m_chem.aitText},
            {l.refsafe_param_lel_uel(), explosiveLimits(m_chem)},
            {l.refsafe_param_vapor(), vaporDensity(m_chem)},
        };
        for (const auto &[key, value] : lines)
            params->contentLayout()->addWidget(
                ui::keyValueRow(ui::mutedLabel(), ui::styledLabel({.weight = QFont::Bold}), key, value, kParamLine));
        m_body->addWidget(params);

        ui::Card *nfpa = ui::card(toolLook());
        QLabel *nfpaTitle = ui::titleLabel(16, QFont::Bold);
        nfpaTitle->setText(l.refsafe_nfpa_title());
        nfpa->contentLayout()->addWidget(nfpaTitle);
        auto *boxes = new QHBoxLayout;
        boxes->setSpacing(8);
        const std::pair<QString, QString> cells[] = {
            {u"Health"_qs, QString::number(m_chem.nfpaHealth)},
            {u"Flam."_qs, QString::number(m_chem.nfpaFlammability)},
            {u"React."_qs, QString::number(m_chem.nfpaReactivity)},
            {u"Special"_qs, u"—"_qs},
        };
        for (const auto &[label, value] : cells) {
            auto *box = new ui::Card;
            box->setElevation(0);
            box->setRadius(10);
            box->setPadding(6);
            box->setBorderColor(theme::colors().outlineVariant);
            QLabel *caption = ui::mutedLabel(12);
            caption->setText(label);
            caption->setAlignment(Qt::AlignCenter);
            QLabel *figure = ui::styledLabel({24, QFont::Black});
            figure->setText(value);
            figure->setAlignment(Qt::AlignCenter);
            box->contentLayout()->addWidget(caption);
            box->contentLayout()->addWidget(figure);
            // The same stretch for all four boxes gives them equal shares of the row, whatever the
            // length of their captions.
            boxes->addWidget(box, 1);
        }
        nfpa->contentLayout()->addLayout(boxes);
        m_body->addWidget(nfpa);

        ui::Card *tip = ui::card(toolLook());
        QLabel *tipTitle = ui::titleLabel(16, QFont::Bold);
        tipTitle->setText(l.refsafe_field_note());
        QLabel *tipBody = ui::plainLabel();
        tipBody->setText(tipText(l, fieldTip(m_chem)));
        tip->contentLayout()->addWidget(tipTitle);
        tip->contentLayout()->addWidget(tipBody);
        m_body->addWidget(tip);

        ui::Card *sds = ui::card(toolLook());
        QLabel *sdsTitle = ui::titleLabel(16, QFont::Bold);
        sdsTitle->setText(l.refsafe_sds_reminder());
        QLabel *sdsBody = ui::mutedLabel();
        sdsBody->setText(l.refsafe_sds_text());
        sds->contentLayout()->addWidget(sdsTitle);
        sds->contentLayout()->addWidget(sdsBody);
        m_body->addWidget(sds);
        // The stretch takes up spare height so the cards stay together at the top. clearLayout
        // removes it with the cards, so it has to be added again at the end of each rebuild, after
        // the last card.
        m_body->addStretch(1);
    }

private:
    // A copy, not a reference: the table the record came from is a temporary that is gone by the
    // time this page is used.
    FuelChemical m_chem;
    ui::AppBar *m_appBar;
    QVBoxLayout *m_body = nullptr;
};

class ChemicalsListTab : public TabPage
{
public:
    // The tab cannot show another screen itself, so it is given a callback that does. The callback
    // must stay valid as long as the tab, since it is called on any later card click.
    explicit ChemicalsListTab(std::function<void(ui::ToolScreen *)> push) : m_push(std::move(push))
    {
        QVBoxLayout *outer = ui::columnLayout(this, 0, 0);
        auto *searchCard = ui::card(toolLook());
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(ui::iconLabel(u"search"_qs, theme::colors().onSurfaceVariant), 0, Qt::AlignVCenter);
        m_search = ui::textField();
        ui::setStyleProperty(m_search->edit(), "borderless", true);
        row->addWidget(m_search, 1);
        m_clear = new ui::IconButton(ui::Icon::material(u"close"), u"Clear"_qs);
        row->addWidget(m_clear, 0, Qt::AlignVCenter);
        searchCard->contentLayout()->addLayout(row);
        // As wide as the list's column below it.
        auto *searchHolder = new QWidget;
        searchHolder->setMaximumWidth(760);
        ui::columnLayout(searchHolder, 12, 0)->addWidget(searchCard);
        auto *searchRow = new QHBoxLayout;
        searchRow->addStretch(1);
        // The holder has 100 of the 102 shares, so it fills nearly the whole row until it reaches
        // its maximum width; from there the two stretches share the rest and keep it centred. In a
        // row of 1020 px its share would be 1000, the limit holds it at 760, and 130 px remain on
        // each side.
        searchRow->addWidget(searchHolder, 100);
        searchRow->addStretch(1);
        outer->addLayout(searchRow);

        auto *column = new QWidget;
        m_list = ui::columnLayout(column, 12, 10);
        outer->addWidget(scrolling(this, column), 1);
        connect(m_search, &ui::TextField::textChanged, this, [this] { rebuild(); });
        // The button only empties the field. The list and the button's own visibility follow from
        // textChanged, as they do for typing, so no rebuild is called here.
        connect(m_clear, &QToolButton::clicked, this, [this] { m_search->setText(QString()); });
        retranslate();
    }

    void retranslate() override
    {
        m_search->setHint(AppLocalizations::of().refsafe_search_hint());
        // Screen readers know the field as the page's search, the hint only gives examples.
        m_search->setLabel(AppLocalizations::of().metal_search_label());
        m_search->labelWidget()->hide();
        rebuild();
    }

private:
    // Runs on each text change and each language change. It fetches the table afresh so that names
    // and categories are in the current language, which also means the query is matched against
    // the words the user sees.
    void rebuild()
    {
        const AppLocalizations &l = AppLocalizations::of();
        m_clear->setVisible(!m_search->text().isEmpty());
        clearLayout(m_list);
        // The search returns a new vector by value, and the loop keeps that vector alive. The
        // unfiltered table passed in is a temporary that dies before the first pass, so the
        // results must not refer back to it.
        for (const FuelChemical &chem : searchChemicals(getRefineryChemicals(l), m_search->text())) {
            ui::Card *card = ui::card(toolLook());
            card->setClickable(true);
            card->setAccessibleName(chem.name);
            auto *row = new QHBoxLayout;
            row->setSpacing(12);
            auto *iconBox = new ui::Card;
            iconBox->setElevation(0);
            iconBox->setRadius(10);
            iconBox->setPadding(8);
            iconBox->setColor(theme::colors().primaryContainer);
            iconBox->contentLayout()->addWidget(
                ui::iconLabel(categoryIcon(chem.category), theme::colors().onPrimaryContainer));
            row->addWidget(iconBox, 0, Qt::AlignTop);
            auto *texts = new QVBoxLayout;
            texts->setSpacing(4);
            QLabel *name = ui::styledLabel({.weight = QFont::Bold});
            name->setText(chem.name);
            QLabel *category = ui::mutedLabel();
            category->setText(chem.category);
            auto *chips = new QWidget;
            auto *flow = new ui::FlowLayout(chips, 6, 6);
            flow->addWidget(miniChip(u"local_fire_department"_qs, l.refsafe_flash_label(chem.flashText)));
            flow->addWidget(miniChip(u"whatshot"_qs, l.refsafe_ait_label(chem.aitText)));
            // The chip shows one figure of the rating, the flammability; the detail page shows the
            // others too.
            flow->addWidget(miniChip(u"warning_amber"_qs, l.refsafe_nfpa_label(QString::number(chem.nfpaFlammability))));
            texts->addWidget(name);
            texts->addWidget(category);
            texts->addWidget(chips);
            row->addLayout(texts, 1);
            // The arrow points in reading direction, so it turns left in a right-to-left layout.
            // The direction is read while the row is built, so a change shows after the next
            // rebuild.
            row->addWidget(ui::iconLabel(layoutDirection() == Qt::RightToLeft ? u"chevron_left"_qs : u"chevron_right"_qs,
                                              theme::colors().onSurfaceVariant),
                           0, Qt::AlignVCenter);
            card->contentLayout()->addLayout(row);
            // chem is captured by value because the loop's reference and the vector behind it are
            // gone when the click comes. The detail page is created only on the click, so building
            // the list costs no hidden screens.
            connect(card, &ui::Card::clicked, this, [this, chem] { m_push(new ChemicalDetailScreen(chem)); });
            m_list->addWidget(card);
        }
        m_list->addStretch(1);
    }

    std::function<void(ui::ToolScreen *)> m_push;
    ui::TextField *m_search = nullptr;
    ui::IconButton *m_clear = nullptr;
    QVBoxLayout *m_list = nullptr;
};

class QuickRiskTab : public TabPage
{
public:
    QuickRiskTab()
    {
        auto *column = new QWidget;
        QVBoxLayout *body = ui::columnLayout(column, 12, 12);
        ui::Card *input = ui::card(toolLook(10));
        m_title = ui::titleLabel(16, QFont::Bold);
        m_chemDrop = new ui::DropDown;
        // The items start without text and get their names in retranslate. Their number has to
        // match the rows of getRefineryChemicals, because item i stands for row i of that
        // unfiltered, unsorted table; the category order of the search list does not apply here.
        for (int i = 0; i < 16; ++i)
            m_chemDrop->addItem(QString(), i);
        m_tempCtrl = ui::numberField(u"25"_qs);
        m_enclosed = ui::switchRow(ui::titleLabel(), ui::mutedLabel());
        // Set before the toggle is connected, so this first change does not call refresh while the
        // banner and the bullet layout are still missing.
        m_enclosed.toggle->setChecked(true);
        m_hotWork = ui::switchRow(ui::titleLabel(), ui::mutedLabel());
        input->contentLayout()->addWidget(m_title);
        input->contentLayout()->addWidget(m_chemDrop);
        input->contentLayout()->addWidget(m_tempCtrl);
        input->contentLayout()->addWidget(m_enclosed.row);
        input->contentLayout()->addWidget(m_hotWork.row);
        body->addWidget(input);

        ui::Card *result = ui::card(toolLook(8));
        m_resultTitle = ui::titleLabel(16, QFont::Bold);
        m_banner = new RiskBanner;
        m_bullets = new QVBoxLayout;
        m_bullets->setSpacing(6);
        m_note = ui::mutedLabel();
        result->contentLayout()->addWidget(m_resultTitle);
        result->contentLayout()->addWidget(m_banner);
        result->contentLayout()->addLayout(m_bullets);
        result->contentLayout()->addWidget(ui::divider());
        result->contentLayout()->addWidget(m_note);
        body->addWidget(result);
        body->addStretch(1);
        ui::columnLayout(this, 0, 0)->addWidget(scrolling(this, column));

        // An index below zero means no selection. It is ignored, so the last chemical stays chosen
        // and the result is worked out for that one.
        connect(m_chemDrop, &ui::DropDown::currentIndexChanged, this, [this](int index) {
            if (index >= 0)
                m_selectedIndex = index;
            refresh();
        });
        connect(m_tempCtrl, &ui::TextField::textChanged, this, [this] { refresh(); });
        connect(m_enclosed.toggle, &ui::Switch::toggled, this, [this] { refresh(); });
        connect(m_hotWork.toggle, &ui::Switch::toggled, this, [this] { refresh(); });
        retranslate();
    }

    // The names are replaced in place, row by row, so the chosen index keeps meaning the same
    // chemical in the new language. The closing refresh is needed because the banner and bullets
    // hold finished sentences that must be looked up again.
    void retranslate() override
    {
        const AppLocalizations &l = AppLocalizations::of();
        m_title->setText(l.refsafe_risk_title());
        m_chemDrop->setLabel(l.refsafe_risk_chem_label());
        QStringList names;
        for (const FuelChemical &c : getRefineryChemicals(l))
            names << c.name;
        m_chemDrop->setItemTexts(names);
        m_tempCtrl->setLabel(l.refsafe_risk_temp_label());
        m_enclosed.setTitle(l.refsafe_risk_enclosed());
        m_enclosed.subtitle->setText(l.refsafe_risk_enclosed_sub());
        m_hotWork.setTitle(l.refsafe_risk_hotwork());
        m_hotWork.subtitle->setText(l.refsafe_risk_hotwork_sub());
        m_resultTitle->setText(l.refsafe_risk_result());
        m_note->setText(l.refsafe_risk_note());
        refresh();
    }

private:
    void refresh()
    {
        const AppLocalizations &l = AppLocalizations::of();
        const std::vector<FuelChemical> table = getRefineryChemicals(l);
        // An index outside the table falls back to the first row before it is used below. This
        // relies on the table having at least one row.
        if (m_selectedIndex < 0 || m_selectedIndex >= int(table.size()))
            m_selectedIndex = 0;
        // No temperature lies below absolute zero: said under the field, with no risk judged.
        const std::optional<double> typed = core::parseDecimalComma(m_tempCtrl->text().trimmed());
        // A value that is not finite is refused by the rule too.
        const bool refused =
            typed && !m_tempCtrl->checkRule(typed, core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius));
        // Removes the message a former value may have left; when the value is refused, checkRule's
        // message has to stay.
        if (!refused)
            m_tempCtrl->clearRule();
        m_banner->setVisible(!refused);
        if (refused) {
            // The old bullets belong to the last accepted temperature and would otherwise remain
            // below the hidden banner.
            clearLayout(m_bullets);
            return;
        }
        // readOr's fallback of 25 is the same number the field starts with, so emptying the field
        // gives the same result as leaving it untouched.
        const RiskResult r = evaluateRisk(table[std::size_t(m_selectedIndex)], m_enclosed.toggle->isChecked(),
                                          m_hotWork.toggle->isChecked(), readOr(m_tempCtrl->text(), 25));
        m_banner->set(r.level, levelText(l, r.level));
        clearLayout(m_bullets);
        // Rows are created anew because the number and kind of bullets depend on the result;
        // bulletText puts each one in the current language.
        for (const BulletLine &b : r.bullets)
            m_bullets->addWidget(ui::bulletLine(bulletText(l, b)));
    }

    // The last valid choice, kept apart from the drop-down so that it survives a moment in which
    // nothing is selected.
    int m_selectedIndex = 0;
    QLabel *m_title = nullptr;
    ui::DropDown *m_chemDrop = nullptr;
    ui::NumberField *m_tempCtrl = nullptr;
    ui::SwitchRow m_enclosed;
    ui::SwitchRow m_hotWork;
    QLabel *m_resultTitle = nullptr;
    RiskBanner *m_banner = nullptr;
    QVBoxLayout *m_bullets = nullptr;
    QLabel *m_note = nullptr;
};

class HotWorkChecklistTab : public TabPage
{
public:
    HotWorkChecklistTab()
    {
        auto *column = new QWidget;
        QVBoxLayout *body = ui::columnLayout(column, 12, 10);
        ui::Card *head = ui::card(toolLook(6));
        m_title = ui::titleLabel(16, QFont::Bold);
        m_count = ui::mutedLabel();
        m_note = ui::plainLabel();
        head->contentLayout()->addWidget(m_title);
        head->contentLayout()->addWidget(m_count);
        head->contentLayout()->addWidget(m_note);
        body->addWidget(head);

        // The items are built once, in the language of this moment.
        const AppLocalizations &l = AppLocalizations::of();
        const QString texts[] = {l.refsafe_check_1(), l.refsafe_check_2(), l.refsafe_check_3(), l.refsafe_check_4(),
                                 l.refsafe_check_5(), l.refsafe_check_6(), l.refsafe_check_7(), l.refsafe_check_8(),
                                 l.refsafe_check_9(), l.refsafe_check_10()};
        for (const QString &text : texts) {
            ui::Card *card = ui::card(toolLook());
            auto *box = new QCheckBox;
            QLabel *label = ui::plainLabel();
            label->setText(text);
            label->setBuddy(box);
            box->setAccessibleName(text);
            auto *row = new QHBoxLayout;
            row->setSpacing(10);
            row->addWidget(box, 0, Qt::AlignTop);
            row->addWidget(label, 1);
            card->contentLayout()->addLayout(row);
            // The whole card toggles the box under the pointer; the keyboard and screen readers
            // meet the box alone, named by the item.
            card->setClickable(true);
            card->setFocusPolicy(Qt::NoFocus);
            // A click on the card only flips the box. The count follows through the box's own
            // toggled signal, so mouse and keyboard changes end in the same refresh.
            connect(card, &ui::Card::clicked, box, &QCheckBox::toggle);
            connect(box, &QCheckBox::toggled, this, [this] { refresh(); });
            m_boxes.append(box);
            body->addWidget(card);
        }

        ui::Card *reset = ui::card(toolLook());
        m_reset = new ui::WrapButton;
        m_reset->setIcon(ui::Icon::material(u"restart_alt").toIcon(20, theme::colors().onPrimary));
        connect(m_reset, &QPushButton::clicked, this, [this] {
            // setChecked emits toggled only for a box that really changes, so with three ticked
            // boxes the count steps through 2 and 1 to 0. The boxes themselves hold the state;
            // there is no separate list of answers to clear.
            for (QCheckBox *b : m_boxes)
                b->setChecked(false);
            refresh();
        });
        reset->contentLayout()->addWidget(m_reset);
        body->addWidget(reset);
        body->addStretch(1);
        ui::columnLayout(this, 0, 0)->addWidget(scrolling(this, column));
        retranslate();
    }

    void retranslate() override
    {
        const AppLocalizations &l = AppLocalizations::of();
        m_title->setText(l.refsafe_hw_title());
        m_note->setText(l.refsafe_hw_note());
        // A button reads an ampersand as the mark of a shortcut key, so one in a translated text
        // has to be escaped to appear as a character.
        m_reset->setText(ui::escapeMnemonic(l.refsafe_hw_reset()));
        refresh();
    }

private:
    // Counts from the boxes each time instead of adding and subtracting, so the figure cannot
    // drift from what is ticked. The total is the size of the list, so adding an item text in the
    // constructor is enough to change it.
    void refresh()
    {
        int done = 0;
        for (const QCheckBox *b : m_boxes)
            done += b->isChecked() ? 1 : 0;
        m_count->setText(AppLocalizations::of().refsafe_hw_completed(QString::number(done), QString::number(m_boxes.size())));
    }

    QLabel *m_title = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_note = nullptr;
    QList<QCheckBox *> m_boxes;
    ui::WrapButton *m_reset = nullptr;
};

class LelGuideTab : public TabPage
{
public:
    LelGuideTab()
    {
        auto *column = new QWidget;
        QVBoxLayout *body = ui::columnLayout(column, 12, 12);
        ui::Card *reading = ui::card(toolLook(10));
        m_title = ui::titleLabel(16, QFont::Bold);
        m_lelCtrl = ui::numberField(u"10"_qs);
        m_banner = new RiskBanner;
        reading->contentLayout()->addWidget(m_title);
        reading->contentLayout()->addWidget(m_lelCtrl);
        reading->contentLayout()->addWidget(m_banner);
        body->addWidget(reading);
        ui::Card *notes = ui::card(toolLook(6));
        m_notesTitle = ui::titleLabel(16, QFont::Bold);
        m_notes = new QVBoxLayout;
        m_notes->setSpacing(6);
        notes->contentLayout()->addWidget(m_notesTitle);
        notes->contentLayout()->addLayout(m_notes);
        body->addWidget(notes);
        ui::Card *tip = ui::card(toolLook(6));
        m_tipTitle = ui::titleLabel(16, QFont::Bold);
        m_tip = ui::plainLabel();
        tip->contentLayout()->addWidget(m_tipTitle);
        tip->contentLayout()->addWidget(m_tip);
        body->addWidget(tip);
        body->addStretch(1);
        ui::columnLayout(this, 0, 0)->addWidget(scrolling(this, column));
        connect(m_lelCtrl, &ui::TextField::textChanged, this, [this] { refresh(); });
        retranslate();
    }

    void retranslate() override
    {
        const AppLocalizations &l = AppLocalizations::of();
        m_title->setText(l.refsafe_lel_title());
        m_lelCtrl->setLabel(l.refsafe_lel_input());
        m_notesTitle->setText(l.refsafe_lel_notes_title());
        // The bullet rows get their text when they are created and no pointers to them are kept,
        // so a new language means replacing them. The other labels live on and only get new text.
        clearLayout(m_notes);
        for (const QString &text : {l.refsafe_lel_b1(), l.refsafe_lel_b2(), l.refsafe_lel_b3(), l.refsafe_lel_b4()})
            m_notes->addWidget(ui::bulletLine(text));
        m_tipTitle->setText(l.refsafe_lel_tip_title());
        m_tip->setText(l.refsafe_lel_tip_text());
        refresh();
    }

private:
    // An empty or unreadable field is judged as 10, the value it starts with, so the banner always
    // has a level to show. The level text is looked up here too, which is why retranslate must end
    // with this call.
    void refresh()
    {
        const RiskLevel level = lelLevel(readOr(m_lelCtrl->text(), 10));
        m_banner->set(level, levelText(AppLocalizations::of(), level));
    }

    QLabel *m_title = nullptr;
    ui::NumberField *m_lelCtrl = nullptr;
    RiskBanner *m_banner = nullptr;
    QLabel *m_notesTitle = nullptr;
    QVBoxLayout *m_notes = nullptr;
    QLabel *m_tipTitle = nullptr;
    QLabel *m_tip = nullptr;
};

} // namespace refinery_page

RefinerySafetyScreen::RefinerySafetyScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);
    m_tab = new ui::TabBar(this);
    m_tab->setScrollable(true);
    // The order of these tabs is the index used by showTab and by setTabText in retranslate;
    // moving a tab means changing all three together. The texts are empty until retranslate sets
    // them.
    m_tab->addTab(QString(), ui::Icon::material(u"local_gas_station"));
    m_tab->addTab(QString(), ui::Icon::material(u"warning_amber"));
    m_tab->addTab(QString(), ui::Icon::material(u"checklist"));
    m_tab->addTab(QString(), ui::Icon::material(u"percent"));

    auto *body = new QWidget;
    QVBoxLayout *column = ui::columnLayout(body, 0, 0);
    m_pages = new QStackedWidget;
    column->addWidget(m_pages, 1);
    // The footer sits below the page stack and not in it, so it stays in view on every tab and
    // outlives the page changes.
    m_footer = ui::textLabel(ui::TextRole::BodySmall);
    m_footer->setWordWrap(true);
    m_footer->setAlignment(Qt::AlignCenter);
    m_footer->setContentsMargins(12, 6, 12, 8);
    m_footer->setAutoFillBackground(true);
    ui::setTextColor(m_footer, theme::colors().onSurfaceVariant);
    column->addWidget(m_footer);
    // Connected only after the tabs are added and m_pages exists, because showTab writes to the
    // stack and a signal during set-up would reach it too early.
    connect(m_tab, &ui::TabBar::currentChanged, this, &RefinerySafetyScreen::showTab);
    ui::swipeBetweenTabs(m_pages, m_tab);
    setPage({m_appBar, m_tab}, body);
    // The first page is opened by hand, since the connection above reports only later changes.
    // retranslate comes after it and gives the tabs, title and footer their first texts.
    showTab(0);
    retranslate();
}

int RefinerySafetyScreen::currentTab() const
{
    return m_tab->currentIndex();
}

// Builds the page for the index and puts it in the place of the old one. The new page has already
// set its own texts in its constructor, so no retranslate is needed here. An index other than 0, 1
// or 2 opens the last tab's page.
void RefinerySafetyScreen::showTab(int index)
{
    using namespace refinery_page;
    TabPage *page = nullptr;
    switch (index) {
    case 0:
        page = new ChemicalsListTab([this](ui::ToolScreen *screen) { push(screen); });
        break;
    case 1:
        page = new QuickRiskTab;
        break;
    case 2:
        page = new HotWorkChecklistTab;
        break;
    default:
        page = new LelGuideTab;
        break;
    }
    if (m_page) {
        // removeWidget takes the page out of the stack but does not delete it. deleteLater waits
        // for the event loop, so a page whose own event led to the tab change is not destroyed
        // while its code is still running.
        m_pages->removeWidget(m_page);
        m_page->deleteLater();
    }
    m_page = page;
    m_pages->addWidget(page);
    m_pages->setCurrentWidget(page);
}

void RefinerySafetyScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.refsafe_title());
    m_tab->setTabText(0, l.refsafe_tab_fuels());
    m_tab->setTabText(1, l.refsafe_tab_risk());
    m_tab->setTabText(2, l.refsafe_tab_hotwork());
    m_tab->setTabText(3, l.refsafe_tab_lel());
    m_footer->setText(l.refsafe_footer_warn());
    // Only the current page exists, so it is the only one to tell; a page opened later reads the
    // new language when it is built.
    if (m_page)
        m_page->retranslate();
}
