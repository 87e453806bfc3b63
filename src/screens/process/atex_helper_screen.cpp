/*
 * Runs a two-tab page for ATEX equipment markings: one tab composes a marking from chosen values
 * and judges it against field conditions, the other decodes a typed or photographed one. The
 * builder's choices live in string members; a handler changes a member and calls refresh, which
 * rewrites the widgets and cards from the members. The number fields hold their own text, read at
 * each evaluation. The decoder's result and notes come from parseAtexString, which stores them for
 * refresh to show. The decoder's widgets exist only once its page is built, so code either asks
 * m_pages for page 1, switches to that tab or tests m_parseCtrl first.
 */
#include "screens/process/atex_helper_screen.h"

#include "core/decimal_text.h"
#include "core/field_rule.h"
#include "core/release_later.h"
#include "l10n/app_localizations.h"
#include "platform/camera.h"
#include "platform/clipboard.h"
#include "platform/store/preferences.h"
#include "platform/text_recognition.h"
#include "screens/device_page.h"
#include "screens/process/atex_helper_screen_parts.h"
#include "screens/process/process_page_parts.h"
#include "ui/kernel/accessibility.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/field_length.h"
#include "ui/fields/drop_down.h"
#include "ui/kernel/first_paint.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/layout/lazy_pages.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/frame/swipe.h"
#include "ui/frame/tab_bar.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/controls/wrap_button.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>

#include <memory>

using atex::Level;
using atex_page::categoryDesc;
using atex_page::checklist;
using atex_page::eplDesc;
using atex_page::groupDesc;
using atex_page::mediumDesc;
using atex_page::noteTexts;
using atex_page::protectionDesc;
using atex_page::quickReference;
using atex_page::tempClassDesc;

namespace {

// The look of an InfoCard. The first four can come from an evaluation through toneOf; Info is
// given directly to the cards of reference text.
enum class Tone { Normal, Ok, Warn, Bad, Info };

// The rules of the field conditions: an ignition temperature and the ambient above absolute
// zero, a dust layer not negative.
core::FieldRule conditionRule(bool thickness)
{
    // Only the layer thickness passes true. Zero is a valid thickness (no layer), while a
    // temperature may well be negative, such as an ambient of -20 °C.
    return thickness ? core::FieldRule::notNegative()
                     : core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius);
}

// The conditions refused under their fields, in the order of checkConditions.
atex::RefusedConditions refusedConditions(const std::array<ui::NumberField *, 5> &f)
{
    // Takes the refusals the fields already hold and checks nothing itself, so checkConditions has
    // to run first whenever a text or the medium has changed.
    return {f[0]->ruleRefused(), f[1]->ruleRefused(), f[2]->ruleRefused(), f[3]->ruleRefused(), f[4]->ruleRefused()};
}

// Shows the rule's message under each condition the evaluation reads (clears it under the
// others): the gas ignition temperature, the dust cloud's, the layer's, the layer thickness and
// the ambient, in this order.
atex::RefusedConditions checkConditions(const std::array<ui::NumberField *, 5> &fields, bool gas, bool dust)
{
    // The index decides both whether a field is read and which rule it gets. For gas only, fields
    // 0 and 4 are checked and 1 to 3 cleared; for dust only, 0 is cleared and 1 to 4 are checked;
    // with both set, all five are checked.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        ui::NumberField *field = fields[i];
        if (!(i == 0 ? gas : i < 4 ? dust : true)) {
            // Without this, a refusal left from the other medium would stay on the field and go
            // into the evaluation.
            field->clearRule();
            continue;
        }
        // As read: a value that is not finite is refused by the rule too.
        field->checkRule(core::parseDecimalComma(field->text().trimmed()), conditionRule(i == 3));
    }
    return refusedConditions(fields);
}

// Maps an evaluation's level to a card's look.
Tone toneOf(Level level)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when Level gains one; until it is handled, such a level falls through to Normal.
    switch (level) {
    case Level::Ok:
        return Tone::Ok;
    case Level::Warn:
        return Tone::Warn;
    case Level::Bad:
        return Tone::Bad;
    }
    return Tone::Normal;
}

// The colour is taken by value, so a theme colour passed in keeps its own opacity. The range of a
// is 0 (clear) to 1 (opaque).
QColor alpha(QColor c, double a)
{
    c.setAlphaF(float(a));
    return c;
}

// ---- Page pieces ---------------------------------------------------------------------------

// The look of the form cards, under their heavy titles.
ui::CardStyle formLook()
{
    // The theme's colours are read at the call, so a card takes the border colour in force when it
    // is built.
    return {.radius = 16, .elevation = 0, .padding = 12, .spacing = 10, .border = alpha(theme::colors().outlineVariant, 0.8)};
}

// The entries of a drop-down; the held value shows when it is one of them, else the first.
void setEntries(ui::DropDown *dd, const QStringList &entries, const QString &held, const QString &emptyShownAs = {})
{
    // Each item is a shown text and its stored data. With emptyShownAs "None", the entry "None"
    // becomes ("None", empty text), so picking it stores an empty value whatever the language's
    // word is; all other entries store themselves.
    QList<ui::DropDown::Item> items;
    for (const QString &e : entries)
        items.append({e, e == emptyShownAs && !emptyShownAs.isEmpty() ? QString() : e});
    // Filling the list and moving its current entry would otherwise make the combo signal changes
    // that no user made. The block ends when the function returns.
    const QSignalBlocker block(dd->combo());
    // Only the shown texts are compared, and the items are replaced only when they differ. This
    // runs on each refresh, also while someone types in a field, so an unchanged list is left
    // alone. A new language changes the word for the empty choice and so brings a new list.
    bool same = dd->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i)
        same = dd->combo()->itemText(i) == items[i].first;
    if (!same)
        dd->setItems(items);
    // The held value is only read: falling back to the first entry changes what is shown, not the
    // caller's member.
    if (!dd->setCurrentData(held) && dd->count() > 0)
        dd->setCurrentIndex(0);
}

} // namespace

namespace atex_page {

// A wide button that takes the free width and wraps its label, then icon buttons at the end;
// the row is as high as the wrapped button.
class ButtonRow : public QWidget
{
public:
    // The row has no layout; resizeEvent places the children, and the size hints are worked out
    // from theirs. Setting the parent also gives the row ownership of the buttons.
    ButtonRow(QPushButton *wide, std::initializer_list<QWidget *> icons) : m_wide(wide), m_icons(icons)
    {
        wide->setParent(this);
        for (QWidget *w : m_icons)
            w->setParent(this);
        // Not Fixed: a fixed policy would cap the height at the one-line size hint.
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }
    // The height the label needs once wrapped into the width left by the icons, or the tallest
    // icon's if that is more.
    int heightForWidth(int width) const override
    {
        int h = m_wide->heightForWidth(wideWidth(width));
        for (QWidget *w : m_icons)
            h = qMax(h, w->sizeHint().height());
        return h;
    }
    QSize sizeHint() const override
    {
        int w = m_wide->sizeHint().width();
        for (QWidget *i : m_icons)
            w += kGap + i->sizeHint().width();
        // The height is asked for the same width that is returned, so the two halves of the hint
        // agree.
        return {w, heightForWidth(w)};
    }
    QSize minimumSizeHint() const override
    {
        // Only the wide button may shrink, by wrapping its label; the icons count with their full
        // hint here too.
        int w = m_wide->minimumSizeHint().width();
        for (QWidget *i : m_icons)
            w += kGap + i->sizeHint().width();
        return {w, heightForWidth(w)};
    }

protected:
    // Traced for a width of 300 and two icons 40 wide: the wide button takes 300 - 2 * (6 + 40) =
    // 208 and covers 0 to 207, the icons cover 214 to 253 and 260 to 299, so the row ends exactly
    // at its edge.
    void resizeEvent(QResizeEvent *) override
    {
        const int h = height();
        QRect wide(0, 0, wideWidth(width()), h);
        // The positions are worked out left to right; visualRect mirrors them within the row for
        // right-to-left languages.
        m_wide->setGeometry(QStyle::visualRect(layoutDirection(), rect(), wide));
        // QRect::right() is the last pixel inside the rectangle, hence the + 1 to reach the first
        // free one.
        int x = wide.right() + 1;
        for (QWidget *w : m_icons) {
            const QSize s = w->sizeHint();
            const QRect r(x + kGap, (h - s.height()) / 2, s.width(), s.height());
            w->setGeometry(QStyle::visualRect(layoutDirection(), rect(), r));
            x = r.right() + 1;
        }
    }

private:
    static constexpr int kGap = 6;
    int wideWidth(int width) const
    {
        int rest = 0;
        for (QWidget *w : m_icons)
            rest += kGap + w->sizeHint().width();
        // A row narrower than its icons would give a negative width; the wide button then gets 0.
        return qMax(0, width - rest);
    }

    QPushButton *m_wide;
    // Kept in reading order, the order in which resizeEvent lays them out.
    QList<QWidget *> m_icons;
};

// A coloured card with an icon, a bold title and bullet lines (blank lines dropped).
class InfoCard : public ui::Card
{
public:
    // Builds the empty frame only. The colours, the icon's picture and the texts depend on the
    // tone and come with fill.
    InfoCard(const QString &iconName)
    {
        setElevation(0);
        setRadius(16);
        setPadding(12);
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        m_icon = new QLabel;
        m_iconName = iconName;
        row->addWidget(m_icon, 0, Qt::AlignTop);
        auto *column = new QVBoxLayout;
        column->setSpacing(4);
        m_title = ui::plainLabel();
        QFont f = m_title->font();
        f.setWeight(QFont::ExtraBold);
        m_title->setFont(f);
        column->addWidget(m_title);
        m_lines = new QVBoxLayout;
        m_lines->setSpacing(4);
        column->addLayout(m_lines);
        row->addLayout(column, 1);
        contentLayout()->addLayout(row);
    }

    // A held card keeps what it is given and shows it once released, a few lines at a time.
    void hold()
    {
        // Sets only the state and redraws nothing, so it belongs before the first setContent;
        // otherwise all labels would already have been made.
        m_held = true;
        m_released = 0;
    }
    bool isHeld() const { return m_held; }
    // Shows up to `count` more of its lines; the card is released once all of them show.
    void releaseLines(int count)
    {
        // With 30 lines and 8 a turn, the count goes 8, 16, 24, 32, and the fourth turn releases
        // the card as 32 is not below 30. A card without lines is released by the first call.
        m_released += count;
        // Has to be settled before fill, which shows all lines once the card is no longer held and
        // only m_released of them until then.
        m_held = m_released < m_shown.size();
        fill(m_titleText, m_tone);
    }

    // Keeps the content in full even while the card is held, so title() and lines() answer at
    // once. New content given between two turns appears with the next releaseLines.
    void setContent(const QString &title, const QStringList &lines, Tone tone)
    {
        m_titleText = title;
        m_tone = tone;
        m_shown.clear();
        for (const QString &line : lines)
            if (!line.trimmed().isEmpty())
                m_shown << line;
        if (!m_held)
            fill(title, tone);
    }

    QString title() const { return m_titleText; }
    const QStringList &lines() const { return m_shown; }

private:
    // Draws the kept lines in the given tone. It can run any number of times: each tone sets both
    // the fill and the border, so nothing of the former tone stays.
    void fill(const QString &title, Tone tone)
    {
        static const QColor green = theme::toColor(0xFF4CAF50);
        static const QColor amber = theme::toColor(0xFFFFC107);
        static const QColor red = theme::toColor(0xFFF44336);
        static const QColor blue = theme::toColor(0xFF2196F3);
        // The accent colours only the icon. For the coloured tones it is a darker shade of the
        // same base colour, to stand out on its own pale background.
        QColor accent = theme::colors().text;
        switch (tone) {
        case Tone::Normal:
            setColor(Qt::white);
            setBorderColor(alpha(Qt::black, 0.08));
            break;
        case Tone::Ok:
            setColor(alpha(green, 0.10));
            setBorderColor(alpha(green, 0.35));
            accent = green.darker(130);
            break;
        case Tone::Warn:
            setColor(alpha(amber, 0.12));
            setBorderColor(alpha(amber, 0.35));
            accent = amber.darker(160);
            break;
        case Tone::Bad:
            setColor(alpha(red, 0.10));
            setBorderColor(alpha(red, 0.35));
            accent = red.darker(120);
            break;
        case Tone::Info:
            setColor(alpha(blue, 0.10));
            setBorderColor(alpha(blue, 0.30));
            accent = blue.darker(120);
            break;
        }
        // Drawn again on each fill because the pixmap has the accent painted in and cannot follow
        // a change of tone.
        m_icon->setPixmap(ui::Icon::pixmap(m_iconName, 24, accent));
        m_title->setText(title);
        // Labels are made only for the lines that show: a card still held makes the rest later.
        const qsizetype shown = m_held ? qMin(m_released, m_shown.size()) : m_shown.size();
        // Labels are added but never removed. When the content goes from 6 lines to 4, the last
        // two labels are hidden below and used again when the lines grow.
        while (m_labels.size() < shown) {
            QLabel *label = ui::resultLabel();
            m_lines->addWidget(label);
            m_labels << label;
        }
        for (int i = 0; i < m_labels.size(); ++i) {
            m_labels[i]->setVisible(i < shown);
            if (i < shown)
                m_labels[i]->setText(u"• "_qs + m_shown[i]);
        }
    }

    QLabel *m_icon = nullptr;
    QString m_iconName;
    QLabel *m_title = nullptr;
    QVBoxLayout *m_lines = nullptr;
    // One for each line of the longest content shown so far; those past the present count are
    // hidden.
    QList<QLabel *> m_labels;
    QString m_titleText;
    // The lines after the blank ones are dropped, without the bullets that fill puts before them.
    QStringList m_shown;
    Tone m_tone = Tone::Normal;
    bool m_held = false;
    // Counts the lines allowed to show since hold(). It may pass the number of lines, which is why
    // fill takes the smaller of the two.
    qsizetype m_released = 0;
};

} // namespace atex_page

using atex_page::InfoCard;

AtexHelperScreen::AtexHelperScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    loadDevicesWithPage(this);
    // The actions take a row of their own below the title where the bar is narrow.
    m_manageAction = ui::addWrappingAction(m_appBar, u"inventory_2"_qs);
    m_pdfAction = ui::addWrappingAction(m_appBar, u"picture_as_pdf"_qs);
    m_ocrAction = ui::addWrappingAction(m_appBar, u"document_scanner"_qs);
    m_advancedAction = ui::addWrappingAction(m_appBar, u"tune"_qs);
    setUpAppBar(m_appBar);
    connect(m_manageAction, &QToolButton::clicked, this, &AtexHelperScreen::openSubstanceManager);
    connect(m_pdfAction, &QToolButton::clicked, this, &AtexHelperScreen::exportPdf);
    connect(m_ocrAction, &QToolButton::clicked, this, &AtexHelperScreen::doOcr);
    // In the builder the flag only changes this button and whether the second protection's
    // drop-down shows. A second protection already chosen stays in m_protection2 and in the
    // marking.
    connect(m_advancedAction, &QToolButton::clicked, this, [this] {
        m_advanced = !m_advanced;
        refresh();
    });

    m_tab = new ui::TabBar(this);
    // The tabs start without text; retranslate names them, as it does the other labels, so a
    // change of language takes the same path as the first display.
    m_tab->addTab(QString(), ui::Icon::material(u"build"));
    m_tab->addTab(QString(), ui::Icon::material(u"description"));
    m_tab->setLabelWeights(QFont::Bold, QFont::Bold);
    m_pages = new ui::LazyPages(this);
    // The builder's page must exist before the constructor's closing retranslate, which uses its
    // widgets without a test.
    m_pages->addLazyPage([this](QWidget *holder) { return ui::centredScrollPage(holder, buildBuilderTab()); });
    // The decoder is built when first shown or asked for.
    m_pages->addLazyPage([this](QWidget *holder) {
        // A page built this late has missed the earlier retranslate and refresh calls, so it gets
        // its texts and its state here, in that order, before it is shown.
        QWidget *page = ui::centredScrollPage(holder, buildParserTab());
        const AppLocalizations &l = AppLocalizations::of();
        retranslateParser(l);
        refreshParser(l);
        return page;
    });
    connect(m_tab, &ui::TabBar::currentChanged, m_pages, &ui::LazyPages::showPage);
    ui::swipeBetweenTabs(m_pages, m_tab);
    setPage({m_appBar, m_tab}, m_pages);

    // The stored substances come with the user's settings, read on a thread of their own, and
    // once a write still making the list's text has made it (a read would wait for the whole
    // text); the list cannot be managed until then, so that no edit is made to a list not yet read.
    m_manageAction->setEnabled(false);
    // Tells a callback run within the whenReadable call from one run later. It is shared because
    // the callback may outlive this constructor's locals; a plain local captured by reference
    // would then dangle.
    const auto constructing = std::make_shared<bool>(true);
    platform::preferences().whenReadable(this, platform::PrefKey::AtexSubstances, [this, constructing] {
        if (*constructing) {
            // On this path the constructor is still running, and its closing retranslate brings
            // the page up to date afterwards.
            m_manageAction->setEnabled(true);
            loadSubstances();
        } else {
            loadSubstances(true);
        }
    });
    *constructing = false;
    // Substances another window saves come in once they are stored; while the manager is open its
    // edits are of the list it was opened with, and the list comes in when it closes.
    platform::preferences().whenChangedElsewhere(this, platform::PrefKey::AtexSubstances, [this] {
        if (m_substanceSheet)
            m_substancesChangedElsewhere = true;
        else
            loadSubstances(true);
    });
    // Comes last because it gives the texts to widgets made above and ends with the first full
    // refresh.
    retranslate();
}

AtexHelperScreen::~AtexHelperScreen()
{
    // Freeing a list of 100,000s would be a long last step of the page.
    core::releaseLater(std::move(m_substances));
}

// 0 is the builder, 1 the decoder, the order in which the tabs and pages were added.
int AtexHelperScreen::currentTab() const
{
    return m_tab->currentIndex();
}

// Makes the widgets and their connections and leaves labels and drop-down entries to retranslate
// and refresh. The cards are put on hold here, before any refresh can give them content.
QWidget *AtexHelperScreen::buildBuilderTab()
{
    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 12, 0);

    // The marking preview.
    auto *preview = new ui::Card;
    preview->setElevation(0);
    preview->setRadius(14);
    preview->setPadding(12);
    preview->setColor(alpha(theme::colors().primary, 0.05));
    preview->setBorderColor(alpha(theme::colors().primary, 0.18));
    auto *previewRow = new QHBoxLayout;
    previewRow->setSpacing(10);
    previewRow->addWidget(ui::iconLabel(u"qr_code"_qs, theme::colors().primary), 0, Qt::AlignTop);
    auto *previewTexts = new QVBoxLayout;
    m_previewCaption = ui::resultLabel(0, QFont::Bold);
    m_previewText = ui::resultLabel(16, QFont::Bold);
    previewTexts->addWidget(m_previewCaption);
    previewTexts->addWidget(m_previewText);
    previewRow->addLayout(previewTexts, 1);
    m_previewCopy = new ui::IconButton(ui::Icon::material(u"content_copy"), QString());
    previewRow->addWidget(m_previewCopy, 0, Qt::AlignVCenter);
    preview->contentLayout()->addLayout(previewRow);
    body->addWidget(preview);
    body->addSpacing(10);
    // The marking is built anew from the members at the click, not read back from the preview
    // label.
    connect(m_previewCopy, &QToolButton::clicked, this, [this] { copyToClipboard(buildAtexString()); });

    // The form.
    m_builderCard = ui::titledCard(m_builderTitle = ui::titleLabel(16, QFont::Black), formLook());
    QVBoxLayout *form = m_builderCard->contentLayout();
    m_groupDd = new ui::DropDown;
    m_categoryDd = new ui::DropDown;
    m_mediumDd = new ui::DropDown;
    m_eplDd = new ui::DropDown;
    m_protectionDd = new ui::DropDown;
    m_protection2Dd = new ui::DropDown;
    m_gasDustGroupDd = new ui::DropDown;
    m_tempDd = new ui::DropDown;
    m_ipField = ui::textField(m_ip);
    m_taLabelField = ui::textField(m_taLabel);
    ui::setMaxLength(m_ipField, ui::kUnitLength);
    form->addLayout(ui::sideBySide(m_groupDd, m_categoryDd, 10));
    form->addLayout(ui::sideBySide(m_mediumDd, m_eplDd, 10));
    form->addWidget(m_protectionDd);
    form->addWidget(m_protection2Dd);
    form->addWidget(m_gasDustGroupDd);
    form->addLayout(ui::sideBySide(m_tempDd, m_ipField, 10));
    form->addWidget(m_taLabelField);

    // Ties a drop-down to the member it edits. The pointer stays good because it points into this
    // object, which is also the receiver of the connection. The medium does not go through here,
    // since changing it has to move other values along.
    const auto choose = [this](ui::DropDown *dd, QString *value) {
        connect(dd, &ui::DropDown::activated, this, [this, dd, value] {
            *value = dd->currentData().toString();
            refresh();
        });
    };
    choose(m_groupDd, &m_group);
    choose(m_categoryDd, &m_category);
    choose(m_eplDd, &m_epl);
    choose(m_protectionDd, &m_protection);
    choose(m_protection2Dd, &m_protection2);
    choose(m_gasDustGroupDd, &m_gasDustGroup);
    choose(m_tempDd, &m_tempClass);
    connect(m_mediumDd, &ui::DropDown::activated, this, [this] { pickMedium(m_mediumDd->currentData().toString()); });
    // The typed text is normalised: " ip65" is kept as IP65, and refresh then writes that back
    // into the field. An emptied field goes back to IP66, so the marking is never left without a
    // protection rating by typing here.
    connect(m_ipField, &ui::TextField::textEdited, this, [this](const QString &text) {
        const QString v = text.trimmed().toUpper();
        m_ip = v.isEmpty() ? u"IP66"_qs : v;
        refresh();
    });
    connect(m_taLabelField, &ui::TextField::textEdited, this, [this](const QString &text) {
        m_taLabel = text;
        refresh();
    });

    // Field conditions, inside the form card.
    ui::Card *conditions = ui::titledCard(m_builderCondTitle = ui::titleLabel(16, QFont::Black), formLook());
    QVBoxLayout *cond = conditions->contentLayout();
    m_builderSubstDd = new ui::DropDown;
    m_targetZoneDd = new ui::DropDown;
    m_aitGasCtrl = ui::numberField(u"180"_qs);
    m_aitCloudCtrl = ui::numberField(u"300"_qs);
    m_aitLayerCtrl = ui::numberField(u"250"_qs);
    m_layerMmCtrl = ui::numberField(u"0"_qs);
    m_minIpDd = new ui::DropDown;
    m_taActualCtrl = ui::numberField(u"35"_qs);
    for (QWidget *w : std::initializer_list<QWidget *>{m_builderSubstDd, m_targetZoneDd, m_aitGasCtrl, m_aitCloudCtrl,
                                                       m_aitLayerCtrl, m_layerMmCtrl, m_minIpDd, m_taActualCtrl})
        cond->addWidget(w);
    form->addWidget(conditions);
    choose(m_targetZoneDd, &m_targetZone);
    choose(m_minIpDd, &m_minIp);
    // The second argument tells the two pages apart: true is the builder, false the decoder.
    connect(m_builderSubstDd, &ui::DropDown::activated, this,
            [this] { applySubstance(m_builderSubstDd->currentData().toString(), true); });
    // textChanged, unlike textEdited, also reports a text set by the program, as in Qt's own line
    // edits, so values filled in from elsewhere are evaluated as well as typed ones.
    for (ui::NumberField *f : {m_aitGasCtrl, m_aitCloudCtrl, m_aitLayerCtrl, m_layerMmCtrl, m_taActualCtrl})
        connect(f, &ui::TextField::textChanged, this, [this] { refresh(); });
    body->addWidget(m_builderCard);
    body->addSpacing(12);

    m_suitabilityCard = new InfoCard(u"verified"_qs);
    m_builderChecklist = new InfoCard(u"checklist"_qs);
    m_quickReference = new InfoCard(u"menu_book"_qs);
    m_quickDescription = new InfoCard(u"info"_qs);
    body->addWidget(m_suitabilityCard);
    for (InfoCard *card : {m_builderChecklist, m_quickReference, m_quickDescription}) {
        body->addSpacing(8);
        body->addWidget(card);
    }
    // The cards below the form show their lines once the page's first frame is up.
    for (InfoCard *card : {m_suitabilityCard, m_builderChecklist, m_quickReference, m_quickDescription})
        card->hold();
    ui::inTurnsAfterFirstPaint(this, [this] { return releaseHeldCards(); });
    body->addSpacing(20);
    body->addStretch(1);
    return column;
}

// Does one turn of work and returns true, or returns false once no card is held. The turn that
// releases the last card still returns true; the call after it finds nothing left.
bool AtexHelperScreen::releaseHeldCards()
{
    // A few lines a turn (a line's label takes about a millisecond to fill), the page answering
    // in between: the quick reference alone has over thirty.
    constexpr int kLinesPerTurn = 8;
    // Goes from the top of the page down and finishes a card before starting the next. A card of 5
    // lines takes one turn, and one of 31 takes four (8, 16, 24, then all).
    for (InfoCard *card : {m_suitabilityCard, m_builderChecklist, m_quickReference, m_quickDescription}) {
        if (card->isHeld()) {
            card->releaseLines(kLinesPerTurn);
            return true;
        }
    }
    return false;
}

// Called once, when the decoder's page is first needed. Its caller then sets the texts and the
// state.
QWidget *AtexHelperScreen::buildParserTab()
{
    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 12, 0);

    ui::Card *input = ui::titledCard(m_parseTitle = ui::titleLabel(16, QFont::Black), formLook());
    // From here on m_parseCtrl is not null, which refresh and retranslate take as the sign that
    // the whole decoder exists. Neither may therefore run before this method has made the
    // remaining widgets.
    m_parseCtrl = new QPlainTextEdit;
    // A marking is a line or two.
    ui::limitLength(m_parseCtrl, ui::kTextLength * 3);
    m_parseCtrl->setPlaceholderText(u"II 2G Ex db ..."_qs);
    m_parseCtrl->setPlainText(u"II 2G Ex db IIC T6 Gb IP66 Ta -20..+40°C CE 0081 IECEx BAS 21.0001X"_qs);
    m_parseCtrl->setObjectName(u"atexMarkingText"_qs);
    // The Tab key moves on to the next control instead of typing a tab, so the box does not hold
    // the keyboard focus.
    m_parseCtrl->setTabChangesFocus(true);
    // Captioned by its card's title.
    ui::captionBy(m_parseCtrl, {m_parseTitle});
    // Makes the box as high as its wrapped text. A paragraph wrapped into 3 lines and an empty one
    // count 3 + 1 = 4; with a line spacing of 16 and a document margin of 4 that gives 4 * 16 + 2
    // * 4 + 8 = 80 pixels.
    const auto fitLines = [this] {
        const QFontMetrics fm(m_parseCtrl->font());
        int lines = 0;
        for (QTextBlock b = m_parseCtrl->document()->begin(); b.isValid(); b = b.next())
            lines += qMax(1, b.layout() ? b.layout()->lineCount() : 1);
        // Never less than two lines high; beyond eight the height stops growing and the text
        // scrolls.
        lines = qBound(2, lines, 8);
        m_parseCtrl->setFixedHeight(lines * fm.lineSpacing() + 2 * int(m_parseCtrl->document()->documentMargin()) + 8);
    };
    connect(m_parseCtrl, &QPlainTextEdit::textChanged, this, fitLines);
    // Wrapping also changes without an edit, for instance when the window gets narrower, and
    // textChanged does not report that.
    connect(m_parseCtrl->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, fitLines);
    fitLines();
    input->contentLayout()->addWidget(m_parseCtrl);
    m_parseButton = new ui::WrapButton;
    m_parseButton->setIcon(ui::Icon::qicon(u"auto_fix_high", 18, Qt::white));
    m_parseOcr = new ui::IconButton(ui::Icon::material(u"document_scanner"), QString());
    m_parseCopy = new ui::IconButton(ui::Icon::material(u"content_copy"), QString());
    input->contentLayout()->addWidget(new atex_page::ButtonRow(m_parseButton, {m_parseOcr, m_parseCopy}));
    addCalculateAction(m_parseButton);
    connect(m_parseButton, &QPushButton::clicked, this, &AtexHelperScreen::parseAtexString);
    connect(m_parseOcr, &QToolButton::clicked, this, &AtexHelperScreen::doOcr);
    connect(m_parseCopy, &QToolButton::clicked, this, [this] { copyToClipboard(m_parseCtrl->toPlainText().trimmed()); });
    body->addWidget(input);
    body->addSpacing(10);

    ui::Card *conditions = ui::titledCard(m_parserCondTitle = ui::titleLabel(16, QFont::Black), formLook());
    m_parserSubstDd = new ui::DropDown;
    m_pTargetZoneDd = new ui::DropDown;
    m_pAitGasCtrl = ui::numberField(u"180"_qs);
    m_pAitCloudCtrl = ui::numberField(u"300"_qs);
    m_pAitLayerCtrl = ui::numberField(u"250"_qs);
    m_pLayerMmCtrl = ui::numberField(u"0"_qs);
    m_pMinIpDd = new ui::DropDown;
    m_pTaActualCtrl = ui::numberField(u"35"_qs);
    for (QWidget *w : std::initializer_list<QWidget *>{m_parserSubstDd, m_pTargetZoneDd, m_pAitGasCtrl, m_pAitCloudCtrl,
                                                       m_pAitLayerCtrl, m_pLayerMmCtrl, m_pMinIpDd, m_pTaActualCtrl})
        conditions->contentLayout()->addWidget(w);
    connect(m_parserSubstDd, &ui::DropDown::activated, this,
            [this] { applySubstance(m_parserSubstDd->currentData().toString(), false); });
    // The choice is stored and shown, while the notes stay those of the last parse;
    // parseAtexString reads the new zone when it next runs.
    connect(m_pTargetZoneDd, &ui::DropDown::activated, this, [this] {
        m_pTargetZone = m_pTargetZoneDd->currentData().toString();
        refresh();
    });
    connect(m_pMinIpDd, &ui::DropDown::activated, this, [this] {
        m_pMinIp = m_pMinIpDd->currentData().toString();
        refresh();
    });
    body->addWidget(conditions);
    body->addSpacing(12);

    // These cards are not put on hold, so the first refreshParser fills them whole.
    m_summaryCard = new InfoCard(u"list"_qs);
    m_evaluationCard = new InfoCard(u"verified"_qs);
    m_parserChecklist = new InfoCard(u"checklist"_qs);
    body->addWidget(m_summaryCard);
    body->addSpacing(8);
    body->addWidget(m_evaluationCard);
    body->addSpacing(8);
    body->addWidget(m_parserChecklist);
    body->addSpacing(20);
    body->addStretch(1);
    return column;
}

// Sets the texts that depend on the language alone. Those that also depend on a choice, such as
// the gas or dust group's label and the advanced button's, are set in refresh.
void AtexHelperScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.atex_title());
    m_manageAction->setLabel(l.atex_manage_subst());
    m_pdfAction->setLabel(l.atex_pdf_report());
    m_ocrAction->setLabel(l.atex_ocr_cam());
    m_tab->setTabText(0, l.atex_tab_build());
    m_tab->setTabText(1, l.atex_tab_parse());
    m_previewCopy->setLabel(l.atex_copied());
    m_previewCaption->setText(l.atex_preview_caption());
    m_builderTitle->setText(l.atex_tab_build());
    m_builderCondTitle->setText(l.atex_field_cond_title());
    m_groupDd->setLabel(l.atex_lbl_group());
    m_categoryDd->setLabel(l.atex_lbl_cat());
    m_mediumDd->setLabel(l.atex_lbl_medium());
    m_eplDd->setLabel(l.atex_lbl_epl());
    m_protectionDd->setLabel(l.atex_lbl_prot());
    m_protection2Dd->setLabel(l.atex_lbl_prot_opt());
    m_tempDd->setLabel(l.atex_lbl_temp());
    m_ipField->setLabel(l.atex_lbl_ip());
    m_taLabelField->setLabel(l.atex_lbl_ta_label());
    retranslateConditions(l, m_builderSubstDd, m_targetZoneDd, {m_aitGasCtrl, m_aitCloudCtrl, m_aitLayerCtrl, m_layerMmCtrl},
                          m_minIpDd, m_taActualCtrl);
    // Before the decoder is built its widgets are null; it fetches its own texts when it is built.
    if (m_parseCtrl)
        retranslateParser(l);
    // The drop-downs' empty choices and the cards' lines are in the page's language too, and only
    // refresh makes them again.
    refresh();
}

// Names the condition fields of either page. The array holds the ignition temperatures of the gas,
// the dust cloud and the dust layer, then the layer thickness, in that order.
void AtexHelperScreen::retranslateConditions(const AppLocalizations &l, ui::DropDown *substance, ui::DropDown *zone,
                                             std::array<ui::NumberField *, 4> aitAndLayer, ui::DropDown *minIp,
                                             ui::NumberField *ambient)
{
    substance->setLabel(l.atex_select_subst());
    zone->setLabel(l.atex_lbl_target_zone());
    aitAndLayer[0]->setLabel(l.atex_ait_gas());
    aitAndLayer[1]->setLabel(l.atex_ait_cloud());
    aitAndLayer[2]->setLabel(l.atex_ait_layer());
    aitAndLayer[3]->setLabel(l.atex_layer_mm());
    minIp->setLabel(l.atex_min_ip_exp());
    ambient->setLabel(l.atex_ta_actual());
}

void AtexHelperScreen::retranslateParser(const AppLocalizations &l)
{
    retranslateConditions(l, m_parserSubstDd, m_pTargetZoneDd,
                          {m_pAitGasCtrl, m_pAitCloudCtrl, m_pAitLayerCtrl, m_pLayerMmCtrl}, m_pMinIpDd, m_pTaActualCtrl);
    m_parseTitle->setText(l.atex_parse_input_hint());
    m_parseCtrl->setAccessibleName(l.atex_parse_input_hint());
    // An ampersand in a translation would otherwise be taken as the mark of a keyboard shortcut
    // and not be shown.
    m_parseButton->setText(ui::escapeMnemonic(l.atex_btn_parse_eval()));
    m_parseOcr->setLabel(l.atex_ocr_cam());
    // The tab's camera repeats the bar's: screen readers hear the tab's name with it.
    m_parseOcr->setAccessibleName(ui::itemName(l.atex_ocr_cam(), l.atex_tab_parse()));
    m_parseCopy->setLabel(l.atex_copied());
    m_parserCondTitle->setText(l.atex_field_cond_title());
}

void AtexHelperScreen::refresh()
{
    // Setting the widgets below can raise signals whose handlers call refresh again. Such a nested
    // call returns at once, and the outer one goes on to the end.
    if (m_refreshing)
        return;
    m_refreshing = true;
    const AppLocalizations &l = AppLocalizations::of();
    m_advancedAction->setGlyph(ui::Icon::material(m_advanced ? u"tune" : u"tune_outlined"));
    m_advancedAction->setLabel(m_advanced ? l.atex_advanced_on() : l.atex_advanced_off());
    refreshBuilder(l);
    if (m_parseCtrl)
        refreshParser(l);
    m_refreshing = false;
}

// Goes from the members to the widgets, then checks the conditions, evaluates and fills the cards.
// The medium picks the lists and the fields that show.
void AtexHelperScreen::refreshBuilder(const AppLocalizations &l)
{
    // Any medium other than G is treated as dust from here on.
    const bool gas = m_medium == u"G";
    setEntries(m_groupDd, {u"I"_qs, u"II"_qs}, m_group);
    setEntries(m_categoryDd, {u"1"_qs, u"2"_qs, u"3"_qs}, m_category);
    setEntries(m_mediumDd, {u"G"_qs, u"D"_qs}, m_medium);
    setEntries(m_eplDd, gas ? QStringList{u"Ga"_qs, u"Gb"_qs, u"Gc"_qs} : QStringList{u"Da"_qs, u"Db"_qs, u"Dc"_qs}, m_epl);
    // The protection codes are the same in every language, so the lists are made once. Lists with
    // the empty choice are made at each refresh, since its word changes with the language.
    static const QStringList gasProtections = QString(u"db da d eb ec e ia ib ic i pxb px py pz p m q o nA nR nC n"_qs).split(u' ');
    static const QStringList dustProtections = QString(u"tb tc ta t m q p pxb"_qs).split(u' ');
    // The empty choice, shown as a word of the page's language.
    const QString none = l.atex_none();
    setEntries(m_protectionDd, gas ? gasProtections : dustProtections, m_protection);
    setEntries(m_protection2Dd,
               gas ? QStringList{none, u"db"_qs, u"eb"_qs, u"ia"_qs, u"ib"_qs, u"pxb"_qs, u"m"_qs, u"nA"_qs, u"op is"_qs, u"op pr"_qs}
                   : QStringList{none, u"tb"_qs, u"tc"_qs, u"m"_qs, u"pxb"_qs},
               m_protection2, none);
    m_protection2Dd->setVisible(m_advanced);
    m_gasDustGroupDd->setLabel(gas ? l.atex_lbl_gas_group() : l.atex_lbl_dust_group());
    setEntries(m_gasDustGroupDd, gas ? QStringList{u"IIA"_qs, u"IIB"_qs, u"IIC"_qs} : QStringList{u"IIIA"_qs, u"IIIB"_qs, u"IIIC"_qs},
               m_gasDustGroup);
    setEntries(m_tempDd, QString(u"T1 T2 T3 T4 T5 T6 T85C T100C T120C"_qs).split(u' '), m_tempClass);
    // Set only when different: setting a text moves the cursor to the end, which would disturb
    // typing in the middle of the field.
    if (m_ipField->text() != m_ip)
        m_ipField->setText(m_ip);
    if (m_taLabelField->text() != m_taLabel)
        m_taLabelField->setText(m_taLabel);
    refreshSubstanceDropDown(m_builderSubstDd, m_builderSubstId);
    setEntries(m_targetZoneDd, gas ? QStringList{u"0"_qs, u"1"_qs, u"2"_qs} : QStringList{u"20"_qs, u"21"_qs, u"22"_qs},
               m_targetZone);
    // A hidden field keeps its text, so the values are still there when the medium is switched
    // back.
    m_aitGasCtrl->setVisible(gas);
    for (QWidget *w : std::initializer_list<QWidget *>{m_aitCloudCtrl, m_aitLayerCtrl, m_layerMmCtrl, m_minIpDd})
        w->setVisible(!gas);
    setEntries(m_minIpDd, {none, u"IP5X"_qs, u"IP6X"_qs}, m_minIp, none);

    const QString markingText = buildAtexString();
    m_previewText->setText(markingText);
    // Has to come before builderEvaluation, which takes the refusals from the fields; the other
    // way round it would use those of the previous refresh.
    checkConditions(builderConditions(), gas, !gas);
    // A refused condition withholds the notes that read it, and the level where it reaches it.
    const atex::Suitability s = builderEvaluation();
    // A withheld level is kept as Ok here, but the card gets the Normal tone instead of the green
    // one, so a judgement that was not reached does not look like a pass.
    m_builderLevel = s.levelWithheld ? atex::Level::Ok : s.level;
    m_suitabilityCard->setContent(l.atex_res_suitability(), QStringList{u"ATEX: "_qs + markingText} + noteTexts(l, s),
                                  s.levelWithheld ? Tone::Normal : toneOf(s.level));
    m_builderChecklist->setContent(l.atex_res_checklist(), checklist(l, gas), Tone::Info);
    // Goes by the medium of the last decoded marking, not by the builder's; without one it shows
    // the gas reference.
    m_quickReference->setContent(l.atex_ref_title(), quickReference(l, m_parsed.entries.value(u"medium"_qs, u"G"_qs)),
                                 Tone::Info);
    m_quickDescription->setContent(
        l.atex_res_quick_desc(),
        {l.atex_lbl_group() + u": "_qs + groupDesc(l, m_group),
         l.atex_lbl_cat() + u'/' + l.atex_lbl_medium() + u": "_qs + categoryDesc(l, m_category),
         l.atex_lbl_medium() + u": "_qs + mediumDesc(l, m_medium), l.atex_lbl_epl() + u": "_qs + eplDesc(l, m_epl),
         l.atex_lbl_prot() + u": Ex "_qs + buildProtectionString() + u" ("_qs + protectionDesc(l, m_protection) + u')',
         l.atex_lbl_temp() + u": "_qs + tempClassDesc(l, m_tempClass)},
        Tone::Info);
}

// Shows what parseAtexString left in m_parsed and m_parseNotes and neither parses nor evaluates,
// so calling it again is harmless.
void AtexHelperScreen::refreshParser(const AppLocalizations &l)
{
    refreshSubstanceDropDown(m_parserSubstDd, m_parserSubstId);
    // Zones of both media are offered, as the medium is known only from the marking.
    setEntries(m_pTargetZoneDd, {u"0"_qs, u"1"_qs, u"2"_qs, u"20"_qs, u"21"_qs, u"22"_qs}, m_pTargetZone);
    // The empty choice, a word of the page's language; it stores the empty text.
    const QString empty = l.atex_empty_choice();
    setEntries(m_pMinIpDd, {empty, u"IP5X"_qs, u"IP6X"_qs}, m_pMinIp, empty);

    const QMap<QString, QString> &p = m_parsed.entries;
    // Hidden until a parse finds at least one entry. A marking read only in part still shows, with
    // "-" for what it lacks.
    m_summaryCard->setVisible(!p.isEmpty());
    const auto entry = [&p](const QString &key) { return p.value(key, u"-"_qs); };
    // Category 2 and medium G give "2G", category 2 alone gives "2", and "-" shows only when both
    // are missing.
    const QString catMed = p.contains(u"category"_qs) || p.contains(u"medium"_qs)
        ? p.value(u"category"_qs) + p.value(u"medium"_qs)
        : u"-"_qs;
    m_summaryCard->setContent(l.atex_parse_summary(),
                              {l.atex_lbl_group() + u": "_qs + entry(u"group"_qs), u"Cat/Med: "_qs + catMed,
                               u"Prot: "_qs + entry(u"protection"_qs), u"Temp: "_qs + entry(u"temp"_qs),
                               u"EPL: "_qs + entry(u"epl"_qs), u"IP: "_qs + entry(u"ip"_qs)},
                              Tone::Normal);
    m_evaluationCard->setVisible(!m_parseNotes.isEmpty());
    m_evaluationCard->setContent(l.atex_evaluation(), m_parseNotes, Tone::Warn);
    m_parserChecklist->setContent(l.atex_res_checklist(), checklist(l, true), Tone::Info);
}

// The order is shared with checkConditions and refusedConditions: 0 is the gas, 3 the layer
// thickness and 4 the ambient. With two of them swapped, a thickness would be checked as a
// temperature.
std::array<ui::NumberField *, 5> AtexHelperScreen::builderConditions() const
{
    return {m_aitGasCtrl, m_aitCloudCtrl, m_aitLayerCtrl, m_layerMmCtrl, m_taActualCtrl};
}

// The decoder's fields, in the same order as the builder's.
std::array<ui::NumberField *, 5> AtexHelperScreen::parserConditions() const
{
    return {m_pAitGasCtrl, m_pAitCloudCtrl, m_pAitLayerCtrl, m_pLayerMmCtrl, m_pTaActualCtrl};
}

QString AtexHelperScreen::buildProtectionString() const
{
    return atex::buildProtectionString(m_protection, m_protection2);
}

QString AtexHelperScreen::buildAtexString() const
{
    // The values are matched by position, so this order has to follow the order of the fields in
    // the type that atex::buildAtexString takes.
    return atex::buildAtexString({m_group, m_category, m_medium, m_exPrefix, m_protection, m_protection2, m_gasDustGroup,
                                  m_tempClass, m_epl, m_ip, m_taLabel});
}

// Judges the present choices against the conditions. It reads the fields' refusals without
// checking them, so refreshBuilder calls checkConditions first.
atex::Suitability AtexHelperScreen::builderEvaluation() const
{
    atex::EvaluationInput in;
    in.medium = m_medium;
    in.category = m_category;
    in.epl = m_epl;
    in.targetZone = m_targetZone;
    in.temp = m_tempClass;
    in.labelIp = m_ip;
    in.minIp = m_minIp;
    // The numbers of both media are read, also from hidden fields; the medium passed along tells
    // the evaluation which of them apply.
    in.aitGas = atex::readNumber(m_aitGasCtrl->text());
    in.aitCloud = atex::readNumber(m_aitCloudCtrl->text());
    in.aitLayer = atex::readNumber(m_aitLayerCtrl->text());
    in.layerMm = atex::readNumber(m_layerMmCtrl->text());
    in.taActual = atex::readNumber(m_taActualCtrl->text());
    in.refused = refusedConditions(builderConditions());
    return atex::evaluate(in);
}

// Moves the values that depend on the medium along with it. From G with Gb and db, picking D gives
// zone 21, Db and tb; picking G again gives zone 1, Gb and db.
void AtexHelperScreen::pickMedium(const QString &medium)
{
    m_medium = medium;
    const bool gas = medium == u"G";
    // The zone is set at each pick, even when the medium is the same as before, so a zone chosen
    // by hand goes back to 1 or 21.
    m_targetZone = gas ? u"1"_qs : u"21"_qs;
    // The level always lands on the middle one: Da becomes Gb, not Ga. A level that already suits
    // the medium is kept.
    if (gas && m_epl.startsWith(u'D'))
        m_epl = u"Gb"_qs;
    if (!gas && m_epl.startsWith(u'G'))
        m_epl = u"Db"_qs;
    if (!gas && !m_protection.startsWith(u't')) {
        m_protection = u"tb"_qs;
        // The second protection goes too, because the lists differ: eb, for example, is offered
        // for gas but not for dust.
        m_protection2.clear();
    }
    // None of the gas protections starts with t, so the first letter is enough to spot one left
    // from dust.
    if (gas && m_protection.startsWith(u't')) {
        m_protection = u"db"_qs;
        m_protection2.clear();
    }
    refresh();
}

QStringList AtexHelperScreen::suitabilityLines() const
{
    // Holds all lines, also while the card still waits to show them.
    return m_suitabilityCard->lines();
}

// Looks through the cards of the current tab and gives the lines of the first visible one with
// this title, or an empty list. The title has to be in the page's present language.
QStringList AtexHelperScreen::cardLines(const QString &title) const
{
    const bool builder = m_tab->currentIndex() == 0;
    if (!builder)
        m_pages->page(1);
    const QList<InfoCard *> cards = builder
        ? QList<InfoCard *>{m_suitabilityCard, m_builderChecklist, m_quickReference, m_quickDescription}
        : QList<InfoCard *>{m_summaryCard, m_evaluationCard, m_parserChecklist};
    for (InfoCard *card : cards)
        if (card->title() == title && !card->isHidden())
            return card->lines();
    return {};
}

QString AtexHelperScreen::parseText() const
{
    // Makes sure the text box exists before it is read.
    m_pages->page(1);
    return m_parseCtrl->toPlainText();
}

// Decodes the text, stores the result and its notes, then lets refresh show both. The old notes
// are dropped first, so an empty text leaves the evaluation card hidden.
void AtexHelperScreen::parseAtexString()
{
    m_pages->page(1);
    const AppLocalizations &l = AppLocalizations::of();
    const QString text = m_parseCtrl->toPlainText();
    // Replaced even when the marking is incomplete, so the summary can show the entries that were
    // found.
    m_parsed = atex::parseMarking(text);
    m_parseNotes.clear();
    // Conditions are judged only with a marking to judge.
    for (ui::NumberField *f : parserConditions())
        f->clearRule();
    // Any text but an empty one gets notes: a text with no readable mark gets the failure note.
    if (!text.trimmed().isEmpty()) {
        // An incomplete marking gets this single note and no evaluation, and its conditions stay
        // unchecked.
        if (!m_parsed.complete()) {
            m_parseNotes << l.atex_parse_fail_note();
        } else {
            const QMap<QString, QString> &p = m_parsed.entries;
            atex::EvaluationInput in;
            in.medium = p.value(u"medium"_qs);
            in.category = p.value(u"category"_qs);
            in.epl = p.value(u"epl"_qs);
            in.targetZone = m_pTargetZone;
            in.temp = p.value(u"temp"_qs, u"T6"_qs);
            in.labelIp = p.value(u"ip"_qs, u"IP??"_qs);
            in.minIp = m_pMinIp;
            in.aitGas = atex::readNumber(m_pAitGasCtrl->text());
            in.aitCloud = atex::readNumber(m_pAitCloudCtrl->text());
            in.aitLayer = atex::readNumber(m_pAitLayerCtrl->text());
            in.layerMm = atex::readNumber(m_pLayerMmCtrl->text());
            in.taActual = atex::readNumber(m_pTaActualCtrl->text());
            in.tokens = m_parsed.tokens;
            // Both media are passed as read, so all five fields are checked whatever the marking
            // says, and the result goes straight into the evaluation.
            in.refused = checkConditions(parserConditions(), true, true);
            m_parseNotes = noteTexts(l, atex::evaluate(in));
        }
    }
    refresh();
}

void AtexHelperScreen::copyToClipboard(const QString &text)
{
    // A blank text changes neither the clipboard nor the screen. Other texts are copied as given,
    // so a caller that wants them trimmed does it first.
    if (text.trimmed().isEmpty())
        return;
    platform::clipboard().setText(text);
    ui::SnackBar::show(this, AppLocalizations::of().atex_copied());
}

// ---- Label recognition ---------------------------------------------------------------------

void AtexHelperScreen::doOcr()
{
    const AppLocalizations &l = AppLocalizations::of();
    // Taking the photo and reading it can take long enough for this page to be closed meanwhile.
    // The pointer then turns null, and no member may be touched after that.
    const QPointer<AtexHelperScreen> self(this);
    platform::Camera &camera = platform::camera();
    if (!camera.isAvailable()) {
        // Two causes, two messages: with camera support installed the attempt is reported as
        // failed, otherwise the user is told about the support.
        ui::SnackBar::show(this, camera.isSupportInstalled() ? l.atex_ocr_fail() : l.atex_ocr_camera_support());
        return;
    }
    const platform::Photo photo = camera.takePhoto(this, {true, 85, l.atex_ocr_cam(), u"Cancel"_qs});
    if (!self)
        return;
    // Cancelling is the user's own choice and ends without a message; other ways of getting no
    // photo are reported below.
    if (photo.status == platform::Photo::Status::Cancelled)
        return;
    if (!photo.taken()) {
        // The texts are fetched anew here, as the language may have changed while the camera was
        // open.
        ui::SnackBar::show(this, AppLocalizations::of().atex_ocr_fail());
        return;
    }
    const platform::RecognisedText recognised = platform::textRecognizer().recognizeLatin(photo.filePath);
    // Deleted before the returns below, so the photo does not stay on disk when the recognition
    // fails or the page is gone.
    QFile::remove(photo.filePath);
    if (!self)
        return;
    if (!recognised.ok) {
        ui::SnackBar::show(this, AppLocalizations::of().atex_ocr_fail());
        return;
    }
    // Comes before the text is set: switching to the tab builds the decoder if needed, and
    // m_parseCtrl is null until then.
    m_tab->setCurrentIndex(1);
    // Replaces the text in the box but does not decode it, so the user can correct misread
    // characters before pressing the button.
    m_parseCtrl->setPlainText(atex::normalizeOcrText(recognised.text));
    ui::SnackBar::show(this, AppLocalizations::of().atex_ocr_success());
}
