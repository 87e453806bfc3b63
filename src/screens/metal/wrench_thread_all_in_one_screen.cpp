/*
 * Builds the wrench and thread screen: a length or thread converter, a tap drill calculator, and
 * collapsible lists of rows that can be copied. An edit or cursor move in a converter field runs
 * its handler, which stores the result line in m_result and ends in refresh(). That method copies
 * the state into the widgets and computes the rows, while retranslate() sets the translated texts
 * first and then calls refresh(). CopyRowList keeps a section's rows as data and makes widgets for
 * them when its tile is open. Both modes share m_result, and m_syncing keeps the two length fields
 * from converting each other in a loop.
 */
#include "screens/metal/wrench_thread_all_in_one_screen.h"

#include "l10n/app_localizations.h"
#include "core/decimal_text.h"
#include "core/field_rule.h"
#include "l10n/localization_controller.h"
#include "platform/clipboard.h"
#include "ui/kernel/accessibility.h"
#include "ui/frame/app_bar.h"
#include "ui/text/fit_label.h"
#include "ui/overlays/bottom_sheet.h"
#include "ui/layout/card.h"
#include "ui/controls/chip.h"
#include "ui/fields/drop_down.h"
#include "ui/page/expansion_tile.h"
#include "ui/page/result_value.h"
#include "ui/layout/flow_layout.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/fields/search_icon.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/controls/wrap_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

using namespace wrench;

// The rows of one collapsible section; rebuilt only when they change.
class CopyRowList : public QWidget
{
public:
    // Adding the list to the tile's content layout also gives it a parent there, so it needs no
    // separate owner.
    explicit CopyRowList(ui::ExpansionTile *tile)
        : m_tile(tile)
    {
        m_layout = new QVBoxLayout(this);
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(0);
        tile->contentLayout()->addWidget(this);
        // A closed card makes its rows when it is first opened.
        QObject::connect(tile, &ui::ExpansionTile::expandedChanged, this, [this](bool open) {
            if (open)
                makeRows();
        });
    }

    ui::ExpansionTile *tile() const { return m_tile; }
    // These are the data, present even while the tile is closed and no row widgets have been made
    // for them.
    const std::vector<CopyRow> &rows() const { return m_rows; }

    // refresh() calls this on cursor moves too. Rows that compare equal in title, subtitle and
    // copy text leave the existing widgets, and a button that may hold the focus, in place.
    void setRows(const std::vector<CopyRow> &rows)
    {
        if (rows == m_rows)
            return;
        m_rows = rows;
        // A closed tile keeps its old row widgets for now; clearing the flag makes the next
        // opening replace them.
        m_made = false;
        if (m_tile->isExpanded())
            makeRows();
    }

    // Each copy button says what it copies and from which section (a suggestion repeats a row
    // of the tables below), in the page's language.
    void nameButtons()
    {
        const QString copy = AppLocalizations::of().common_copy();
        // Reading through as_const keeps QList from detaching, and the QPointer turns null if a
        // button has been destroyed.
        for (const auto &[button, text] : std::as_const(m_copyButtons))
            if (button)
                button->setLabel(ui::itemName(copy, ui::itemName(m_tile->title(), text)));
    }

private:
    // Replaces the row widgets with ones for m_rows. It is reached from an opening tile and from
    // setRows() on an open one.
    void makeRows()
    {
        // Closing and reopening a tile with unchanged rows stops here. The flag starts out true
        // because an empty list already matches an empty layout.
        if (m_made)
            return;
        m_made = true;
        // takeAt() hands the layout item to the caller, and deleting the item does not delete its
        // widget, so both are deleted here, the widget first.
        while (QLayoutItem *item = m_layout->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        // The buttons went with their rows, so the old pairs hold null pointers by now.
        m_copyButtons.clear();
        for (const CopyRow &row : m_rows)
            m_layout->addWidget(makeRow(row));
        // New buttons have no label yet. While the page is being built the tile has no title
        // either; retranslate() names the buttons again once it has one.
        nameButtons();
    }

    // Returns a widget without a parent; adding it to m_layout in makeRows() gives it one. An
    // empty subtitle gets no label, which leaves the row one line high.
    QWidget *makeRow(const CopyRow &row)
    {
        auto *w = new QWidget;
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(16, 4, 8, 4);
        h->setSpacing(8);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(0);
        QLabel *title = ui::plainLabel();
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        title->setText(row.title);
        texts->addWidget(title);
        if (!row.subtitle.isEmpty()) {
            QLabel *subtitle = ui::textLabel(ui::TextRole::BodySmall);
            subtitle->setText(row.subtitle);
            texts->addWidget(subtitle);
        }
        h->addLayout(texts, 1);
        // Rows may share a title: the button says what it copies.
        auto *copy = new ui::IconButton(ui::Icon::material(u"content_copy"));
        m_copyButtons.append({copy, row.copy});
        // The click handler runs long after this call, and setRows() may have replaced the vector
        // that row refers to, so it holds its own copy of the text.
        const QString text = row.copy;
        // With the row widget as context, the connection ends when the row is deleted, so w is
        // valid whenever the handler runs.
        QObject::connect(copy, &QAbstractButton::clicked, w, [w, text] {
            platform::clipboard().setText(text);
            ui::SnackBar::show(w, AppLocalizations::of().wrench_copied());
        });
        h->addWidget(copy, 0, Qt::AlignVCenter);
        return w;
    }

    ui::ExpansionTile *m_tile;
    // Each button with the text it copies, which nameButtons() needs to build the label again
    // after a change of language.
    QList<std::pair<QPointer<ui::IconButton>, QString>> m_copyButtons;
    QVBoxLayout *m_layout = nullptr;
    std::vector<CopyRow> m_rows;
    // Whether the row widgets show m_rows.
    bool m_made = true;
};

namespace {

const ui::CardStyle kCard{.padding = 12, .spacing = 8};

// The collapsible cards' titles read in bold.
void boldTitle(ui::ExpansionTile *tile)
{
    // The label is looked up by its object name; if the header has none of that name, the title
    // keeps its normal weight.
    if (auto *title = tile->header()->findChild<QLabel *>(u"tileTitle"_qs)) {
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
    }
}

// A collapsible card with its rows.
CopyRowList *section(QVBoxLayout *column, bool open, QList<CopyRowList *> &all)
{
    auto *c = new ui::Card;
    c->setPadding(0, 4, 0, 4);
    auto *tile = new ui::ExpansionTile;
    boldTitle(tile);
    // The list does not exist yet and so misses this change of state. It asks isExpanded() when
    // its first rows arrive.
    tile->setExpanded(open);
    c->contentLayout()->addWidget(tile);
    column->addWidget(c);
    // The order of the calls is the order on the page, and sections() reports the tiles in that
    // same order.
    all.append(new CopyRowList(tile));
    return all.back();
}

// Refills a drop-down and selects the entry whose value is current. The two lists run in parallel,
// so values needs an entry for each text. A current that is not among the values gives index -1.
void setItems(ui::DropDown *drop, const QStringList &texts, const QStringList &values, const QString &current)
{
    QList<ui::DropDown::Item> items;
    for (int i = 0; i < texts.size(); ++i)
        items.append({texts[i], values[i]});
    // Refilling is not a choice by the user. A signal from here would run chooseTapSystem(), which
    // sets the pitch unit back to the system's default and refills the drop-downs again.
    const QSignalBlocker block(drop);
    drop->setItems(items);
    drop->setCurrentIndex(int(values.indexOf(current)));
    // Wide enough for its longest entry beside the arrow.
    int widest = 0;
    for (const QString &t : texts)
        widest = qMax(widest, drop->fontMetrics().horizontalAdvance(t));
    drop->setMinimumWidth(widest + 64);
}

} // namespace

// Builds the page from top to bottom and fills in the texts at the end. Drop-downs that get a
// first selection here are connected after it, since their handlers use widgets that are created
// further down.
WrenchThreadAllInOneScreen::WrenchThreadAllInOneScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    m_helpAction = m_appBar->addIconAction(ui::Icon::material(u"help_outline"), QString());
    connect(m_helpAction, &QAbstractButton::clicked, this, &WrenchThreadAllInOneScreen::showCheatSheet);
    setUpAppBar(m_appBar);
    ui::fitOnOneLine(m_appBar->titleLabel());

    auto *column = new QWidget;
    auto *body = new QVBoxLayout(column);
    body->setContentsMargins(16, 12, 16, 24);
    body->setSpacing(10);

    // Search.
    auto *searchRow = new QHBoxLayout;
    m_searchCtrl = new ui::TextField;
    ui::addSearchIcon(m_searchCtrl->edit());
    // It shows no caption of its own: the page's title captions it ("Search", of that page).
    ui::captionBy(m_searchCtrl->edit(), {m_appBar->titleLabel()});
    m_clearSearch = new ui::IconButton(ui::Icon::material(u"clear"), QString());
    m_clearSearch->hide();
    searchRow->addWidget(m_searchCtrl, 1);
    searchRow->addWidget(m_clearSearch, 0, Qt::AlignVCenter);
    body->addLayout(searchRow);
    connect(m_searchCtrl, &ui::TextField::textChanged, this, &WrenchThreadAllInOneScreen::refresh);
    // Emptying the field goes through textChanged, so refresh() restores the full lists and hides
    // this button again.
    connect(m_clearSearch, &QAbstractButton::clicked, this, [this] { m_searchCtrl->setText(QString()); });
    body->addSpacing(2);

    // Mode chips.
    auto *modes = ui::card(kCard);
    auto *chips = new ui::FlowLayout(nullptr, 8);
    m_lengthChip = new ui::Chip;
    m_threadChip = new ui::Chip;
    chips->addWidget(m_lengthChip);
    chips->addWidget(m_threadChip);
    // One conversion of two.
    ui::chipChoice({m_lengthChip, m_threadChip}, this);
    modes->contentLayout()->addLayout(chips);
    body->addWidget(modes);
    connect(m_lengthChip, &QAbstractButton::clicked, this, [this] { setMode(ConvertMode::length); });
    connect(m_threadChip, &QAbstractButton::clicked, this, [this] { setMode(ConvertMode::thread); });

    // Length card.
    auto *length = ui::card(kCard);
    m_lengthCard = length;
    // A plain text field, because parseMixed() also reads fractions such as 1 5/8, which are not
    // single numbers.
    m_inchCtrl = new ui::TextField;
    m_mmCtrl = new ui::NumberField;
    length->contentLayout()->addLayout(ui::sideBySide(m_inchCtrl, m_mmCtrl, 8));
    auto *precisionRow = new QHBoxLayout;
    m_precisionLabel = ui::plainLabel();
    m_precisionDrop = new ui::DropDown;
    // The item's data is the denominator that choosePrecision() stores in m_fracDen.
    m_precisionDrop->addItem(u"1/16\""_qs, 16);
    m_precisionDrop->addItem(u"1/32\""_qs, 32);
    m_precisionDrop->setCurrentIndex(0);
    precisionRow->addWidget(m_precisionLabel);
    precisionRow->addWidget(m_precisionDrop, 1);
    length->contentLayout()->addLayout(precisionRow);
    m_lengthResult = ui::resultLabel();
    m_lengthResult->setFont(ui::monospaceFont(14));
    length->contentLayout()->addWidget(m_lengthResult);
    body->addWidget(length);
    connect(m_precisionDrop, &ui::DropDown::currentIndexChanged, this, &WrenchThreadAllInOneScreen::choosePrecision);

    // Thread card.
    auto *thread = ui::card(kCard);
    m_threadCard = thread;
    auto *threadRow = new QHBoxLayout;
    threadRow->setSpacing(8);
    m_threadCtrl = new ui::TextField;
    m_threadUnitDrop = new ui::DropDown;
    m_threadUnitDrop->addItem(QString(), u"pitch"_qs);
    m_threadUnitDrop->addItem(u"TPI"_qs, u"tpi"_qs);
    m_threadUnitDrop->setCurrentIndex(0);
    threadRow->addWidget(m_threadCtrl, 1);
    threadRow->addWidget(m_threadUnitDrop, 0, Qt::AlignTop);
    thread->contentLayout()->addLayout(threadRow);
    m_threadResult = ui::resultLabel();
    m_threadResult->setFont(ui::monospaceFont(14));
    thread->contentLayout()->addWidget(m_threadResult);
    body->addWidget(thread);
    connect(m_threadUnitDrop, &ui::DropDown::currentIndexChanged, this, [this](int index) {
        // Set before the conversion, which reads it: the same text 10 means a pitch of 10 mm or,
        // as a thread count, 25.4 / 10 = 2.54 mm.
        m_threadTpi = index == 1;
        onThreadChanged();
    });

    // Tap drill card.
    auto *tap = ui::card(kCard);
    m_tapCard = tap;
    m_tapTitle = ui::plainLabel();
    QFont bold = m_tapTitle->font();
    bold.setBold(true);
    m_tapTitle->setFont(bold);
    tap->contentLayout()->addWidget(m_tapTitle);
    auto *drops = new ui::FlowLayout(nullptr, 8);
    m_tapSystemDrop = new ui::DropDown;
    m_tapMajorUnitDrop = new ui::DropDown;
    m_tapPitchUnitDrop = new ui::DropDown;
    for (ui::DropDown *d : {m_tapSystemDrop, m_tapMajorUnitDrop, m_tapPitchUnitDrop})
        drops->addWidget(d);
    tap->contentLayout()->addLayout(drops);
    auto *tapRow = new QHBoxLayout;
    tapRow->setSpacing(8);
    m_tapMajorCtrl = new ui::TextField;
    m_tapPitchCtrl = new ui::TextField;
    tapRow->addLayout(ui::sideBySide(m_tapMajorCtrl, m_tapPitchCtrl, 8), 1);
    // The Calculate button ends the fields' row, level with their boxes.
    m_tapButton = new ui::WrapButton;
    m_tapButton->setIcon(ui::Icon::material(u"construction").toIcon(18, theme::colors().onPrimary));
    tapRow->addWidget(m_tapButton, 0, Qt::AlignBottom);
    tap->contentLayout()->addLayout(tapRow);
    addCalculateAction(m_tapButton);
    m_tapResultLabel = ui::resultLabel();
    m_tapResultLabel->setFont(ui::monospaceFont(14));
    m_tapNote = ui::plainLabel();
    QFont small = m_tapNote->font();
    small.setPixelSize(12);
    m_tapNote->setFont(small);
    ui::setTextColor(m_tapNote, theme::toColor(0xFF757575));
    tap->contentLayout()->addWidget(m_tapResultLabel);
    tap->contentLayout()->addWidget(m_tapNote);
    body->addWidget(tap);
    connect(m_tapButton, &QAbstractButton::clicked, this, &WrenchThreadAllInOneScreen::calcTapDrill);
    connect(m_tapSystemDrop, &ui::DropDown::currentIndexChanged, this, &WrenchThreadAllInOneScreen::chooseTapSystem);
    connect(m_tapMajorUnitDrop, &ui::DropDown::currentIndexChanged, this, [this] {
        // The unit is just stored: no label depends on it, and calcTapDrill() reads it at the next
        // calculation.
        const QString v = m_tapMajorUnitDrop->currentData().toString();
        m_tapMajorUnit = v.isEmpty() ? u"mm"_qs : v;
    });
    connect(m_tapPitchUnitDrop, &ui::DropDown::currentIndexChanged, this, [this] {
        const QString v = m_tapPitchUnitDrop->currentData().toString();
        // With no value selected the unit falls back to the system's own, the same pair that
        // chooseTapSystem() sets.
        m_tapPitchUnit = !v.isEmpty() ? v : m_tapSystem == u"Metric" ? u"mm/diş"_qs : u"TPI"_qs;
        // The pitch field's label names the unit, so it has to be written again.
        refresh();
    });

    // Presets, suggestions and references.
    for (std::size_t i = 0; i < oneTapGroups().size(); ++i)
        m_presetLists.append(section(body, false, m_sections));
    // One suggestion list for each mode starts open, this one for lengths and the metric pitches
    // for threads. The closed sections get no row widgets until they are opened.
    m_saeSuggest = section(body, true, m_sections);
    m_afSuggest = section(body, false, m_sections);
    m_pitchSuggest = section(body, true, m_sections);
    m_unSuggest = section(body, false, m_sections);
    m_saeRef = section(body, false, m_sections);
    m_oversizeRef = section(body, false, m_sections);
    m_afRef = section(body, false, m_sections);
    m_pitchRef = section(body, false, m_sections);
    m_unRef = section(body, false, m_sections);
    m_nptRef = section(body, false, m_sections);
    m_bspRef = section(body, false, m_sections);

    // Term definitions and tips.
    auto *cheat = new ui::Card;
    cheat->setPadding(0, 4, 0, 4);
    m_cheatCard = new ui::ExpansionTile;
    m_cheatCard->setLeadingIcon(ui::Icon::material(u"info_outline"));
    boldTitle(m_cheatCard);
    m_cheatText = ui::plainLabel();
    m_cheatText->setFont(ui::monospaceFont(13));
    m_cheatText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_cheatText->setContentsMargins(16, 0, 16, 16);
    m_cheatCard->contentLayout()->addWidget(m_cheatText);
    cheat->contentLayout()->addWidget(m_cheatCard);
    body->addWidget(cheat);
    body->addSpacing(8);
    m_tips = ui::plainLabel();
    QFont tipsFont = m_tips->font();
    tipsFont.setPixelSize(12);
    m_tips->setFont(tipsFont);
    ui::setTextColor(m_tips, theme::toColor(0xFF757575));
    body->addWidget(m_tips);
    body->addStretch(1);

    // Listeners: each field's text, cursor and selection.
    for (QLineEdit *e : {m_inchCtrl->edit()}) {
        // Cursor and selection changes count as well, so stepping into a field makes it the source
        // of the conversion without an edit. One keystroke can run the handler more than once; the
        // repeats give the same result and leave the rows alone.
        connect(e, &QLineEdit::textChanged, this, &WrenchThreadAllInOneScreen::onInchChanged);
        connect(e, &QLineEdit::cursorPositionChanged, this, &WrenchThreadAllInOneScreen::onInchChanged);
        connect(e, &QLineEdit::selectionChanged, this, &WrenchThreadAllInOneScreen::onInchChanged);
    }
    for (QLineEdit *e : {m_mmCtrl->edit()}) {
        connect(e, &QLineEdit::textChanged, this, &WrenchThreadAllInOneScreen::onMmChanged);
        connect(e, &QLineEdit::cursorPositionChanged, this, &WrenchThreadAllInOneScreen::onMmChanged);
        connect(e, &QLineEdit::selectionChanged, this, &WrenchThreadAllInOneScreen::onMmChanged);
    }
    // The thread field has no partner field to fill, so its handler needs no m_syncing guard.
    connect(m_threadCtrl->edit(), &QLineEdit::textChanged, this, &WrenchThreadAllInOneScreen::onThreadChanged);
    connect(m_threadCtrl->edit(), &QLineEdit::cursorPositionChanged, this, &WrenchThreadAllInOneScreen::onThreadChanged);

    setPage({m_appBar}, ui::centredScrollPage(this, column, 900));
    refreshTapChoices();
    // Sets texts on widgets from the whole page and fills the lists through refresh(), so it has
    // to come after the last of them is created.
    retranslate();
}

// The braces fill Words by position. Its members are all strings, so a swapped pair would compile
// and show up as wrong words in the rows.
Words WrenchThreadAllInOneScreen::words() const
{
    const AppLocalizations &l10n = AppLocalizations::of();
    return {l10n.wrench_lbl_mm_thread(), l10n.wrench_lbl_thread_pitch(), l10n.wrench_lbl_thread(), l10n.wrench_msg_16(),
            l10n.wrench_msg_38(), l10n.wrench_sub_pitch(), l10n.wrench_sub_tap_drill()};
}

void WrenchThreadAllInOneScreen::setMode(ConvertMode mode)
{
    m_mode = mode;
    // Both result labels show this one string; without the reset a length result would appear on
    // the thread card. The field texts stay, so refresh() can list suggestions from them at once.
    m_result.clear();
    refresh();
}

// Converts the inch text to mm. The mm field is written before refresh() runs, because refresh()
// takes the target of the suggestions from the fields' texts.
void WrenchThreadAllInOneScreen::onInchChanged()
{
    // m_syncing is set while onMmChanged() or choosePrecision() writes this field. Without the
    // check, that write would convert back and overwrite the mm text the user is typing.
    if (m_syncing || m_mode != ConvertMode::length)
        return;
    const std::optional<double> v = parseMixed(m_inchCtrl->text());
    // Unreadable text, such as an entry in progress, returns before anything is changed: the mm
    // field and the last result stay.
    if (!v)
        return;
    // A length is not negative: refused under the field, with no conversion.
    m_inchRefused = !core::FieldRule::notNegative().holds(*v);
    // For -1 the result line becomes a dash and the mm field keeps its text; refresh() shows the
    // message and lists no suggestions.
    if (m_inchRefused) {
        m_result = core::kLongDash.toString();
        refresh();
        return;
    }
    // A length past the largest number in mm: no millimetres to show.
    if (!std::isfinite(*v * 25.4)) {
        // Example: 1e307 inch is itself finite, but 2.54e308 mm lies past the limit of a double,
        // about 1.8e308. The mm field is emptied and the result line says the value is too large.
        m_syncing = true;
        m_mmCtrl->setText(QString());
        m_syncing = false;
        m_mmCtrl->checkRule(std::nullopt, core::FieldRule::notNegative());
        m_result = ui::tooLargeResult(AppLocalizations::of());
        refresh();
        return;
    }
    const std::optional<Conversion> c = fromInch(m_inchCtrl->text(), m_fracDen);
    if (!c)
        return;
    m_syncing = true;
    m_mmCtrl->setText(c->otherField);
    m_syncing = false;
    // onMmChanged() was muted during the write, so its check has to be made here. An error left
    // from an earlier entry would make refresh() hold back the suggestions.
    m_mmCtrl->checkRule(parseNumber(c->otherField), core::FieldRule::notNegative());
    m_result = c->result;
    refresh();
}

// The counterpart of onInchChanged(): converts the mm text to inches, with the same guard against
// its own write and the same silence on unreadable text.
void WrenchThreadAllInOneScreen::onMmChanged()
{
    if (m_syncing || m_mode != ConvertMode::length)
        return;
    // replace() changes the string it is called on, so it works on a copy; 12,7 is read as 12.7
    // and the field keeps its comma.
    const std::optional<double> v = parseNumber(QString(m_mmCtrl->text()).replace(u',', u'.'));
    if (!v)
        return;
    // Marks the field as well as testing the value; refresh() later asks for that mark through
    // hasError().
    if (!m_mmCtrl->checkRule(v, core::FieldRule::notNegative())) {
        m_result = core::kLongDash.toString();
        refresh();
        return;
    }
    const std::optional<Conversion> c = fromMm(m_mmCtrl->text(), m_fracDen);
    if (!c)
        return;
    m_syncing = true;
    m_inchCtrl->setText(c->otherField);
    m_syncing = false;
    // The inch text now comes from an accepted length, and onInchChanged() was muted while it was
    // written, so an earlier refusal is lifted here.
    m_inchRefused = false;
    m_result = c->result;
    refresh();
}

// Converts again from the mm field, since the inch text may already be rounded to the old
// precision. For 10 mm, or 0.3937 inch, the nearest sixteenth is 3/8 and the nearest thirty-second
// is 13/32.
void WrenchThreadAllInOneScreen::choosePrecision(int)
{
    const int den = m_precisionDrop->currentData().toInt();
    // A value other than 32, including missing data, counts as 16, so the denominator is one of
    // these two.
    m_fracDen = den == 32 ? 32 : 16;
    const std::optional<double> mm = parseNumber(QString(m_mmCtrl->text()).replace(u',', u'.'));
    const std::optional<Conversion> c = fromMm(m_mmCtrl->text(), m_fracDen);
    // An empty, unreadable or negative mm value leaves the inch text and the result line as they
    // were; the new precision still reaches the lists below.
    if (c && mm && core::FieldRule::notNegative().holds(*mm)) {
        m_syncing = true;
        m_inchCtrl->setText(c->otherField);
        m_syncing = false;
        m_result = c->result;
    }
    retranslate();
}

void WrenchThreadAllInOneScreen::onThreadChanged()
{
    // In length mode m_result belongs to the length card and must not be overwritten.
    if (m_mode != ConvertMode::thread)
        return;
    const AppLocalizations &l = AppLocalizations::of();
    // Unlike the length handlers, this one also takes unreadable text: the result is then empty
    // and refresh() hides its label.
    m_result = threadResult(m_threadCtrl->text(), m_threadTpi, l.wrench_lbl_mm_thread(), ui::tooLargeResult(l));
    // The field's caption depends on m_threadTpi, and retranslate() is where it is set; refresh()
    // alone would leave the old unit and example standing.
    retranslate();
}

void WrenchThreadAllInOneScreen::chooseTapSystem(int)
{
    const QString v = m_tapSystemDrop->currentData().toString();
    m_tapSystem = v.isEmpty() ? u"Metric"_qs : v;
    // A new system brings its own pitch unit, replacing the user's earlier choice. This has to
    // precede refreshTapChoices(), which selects the entry by this value.
    m_tapPitchUnit = m_tapSystem == u"Metric" ? u"mm/diş"_qs : u"TPI"_qs;
    refreshTapChoices();
    refresh();
}

// Fills the three drop-downs in the current language. Only the texts are translated: the values
// are the fixed keys that tapDrill() and the comparisons here expect, so the choice survives a
// change of language.
void WrenchThreadAllInOneScreen::refreshTapChoices()
{
    const AppLocalizations &l = AppLocalizations::of();
    setItems(m_tapSystemDrop, {l.wrench_tap_metric(), u"UN/UNC/UNF (60°)"_qs, l.wrench_tap_npt(), l.wrench_tap_bsp()},
             {u"Metric"_qs, u"UN"_qs, u"NPT"_qs, u"BSP"_qs}, m_tapSystem);
    setItems(m_tapMajorUnitDrop, {l.wrench_msg_13() + u": mm"_qs, l.wrench_msg_13() + u": "_qs + l.wrench_unit_inch()},
             {u"mm"_qs, u"in"_qs}, m_tapMajorUnit);
    const QString pitchMm = l.wrench_sub_pitch() + u": "_qs + l.wrench_lbl_mm_thread();
    const QString pitchTpi = l.wrench_sub_pitch() + u": TPI"_qs;
    // The system's usual unit is listed first. The selection goes by value, not by position, so
    // the two orders need no further handling.
    if (m_tapSystem == u"Metric")
        setItems(m_tapPitchUnitDrop, {pitchMm, pitchTpi}, {u"mm/diş"_qs, u"TPI"_qs}, m_tapPitchUnit);
    else
        setItems(m_tapPitchUnitDrop, {pitchTpi, pitchMm}, {u"TPI"_qs, u"mm/diş"_qs}, m_tapPitchUnit);
}

void WrenchThreadAllInOneScreen::calcTapDrill()
{
    const AppLocalizations &l = AppLocalizations::of();
    // Filled by position, as in words(). UN, NPT and BSP share one translated rule sentence, each
    // with its own name put in.
    const TapWords words{l.wrench_tap_invalid(), l.wrench_msg_31(), l.wrench_tap_inch_rule(u"UN"_qs),
                         l.wrench_tap_inch_rule(l.wrench_tap_npt_approx()),
                         l.wrench_tap_inch_rule(l.wrench_tap_bsp_approx()), ui::tooLargeResult(l)};
    m_tapResult = tapDrill(m_tapMajorCtrl->text(), m_tapPitchCtrl->text(), m_tapSystem, m_tapMajorUnit, m_tapPitchUnit,
                           words);
    refresh();
}

// Sets the translated texts and ends in refresh(). It also serves state changes that alter
// captions, such as a new precision or thread unit, and can be run repeatedly.
void WrenchThreadAllInOneScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.wrench_msg_1());
    m_helpAction->setToolTip(l10n.wrench_msg_28());
    // The first entry was added with an empty text in the constructor and gets its name here.
    m_threadUnitDrop->setItemTexts({l10n.wrench_lbl_mm_thread(), u"TPI"_qs});
    refreshTapChoices();
    // The bar's help repeats the definitions card's title: screen readers hear the page's title
    // with it.
    m_helpAction->setAccessibleName(ui::itemName(l10n.wrench_msg_28(), l10n.wrench_msg_1()));
    m_searchCtrl->setLabel(QString());
    // Screen readers know the field as the search of the page its title names.
    m_searchCtrl->edit()->setAccessibleName(l10n.metal_search_label());
    m_searchCtrl->setHint(l10n.wrench_msg_2());
    m_clearSearch->setAccessibleName(l10n.metal_clear_tooltip());
    m_lengthChip->setLabel(l10n.wrench_msg_3());
    m_threadChip->setLabel(l10n.wrench_msg_4());
    m_inchCtrl->setLabel(l10n.wrench_msg_5());
    m_inchCtrl->setHelperText(l10n.wrench_msg_6() + u": 1/"_qs + QString::number(m_fracDen));
    m_mmCtrl->setLabel(u"mm"_qs);
    m_mmCtrl->setHelperText(l10n.wrench_msg_7());
    m_precisionLabel->setText(l10n.wrench_msg_6() + u": "_qs);
    m_precisionDrop->setHiddenLabel(l10n.wrench_msg_6());
    // The example follows the unit: 10 for a thread count, 1.5 for a pitch in mm.
    m_threadCtrl->setLabel(l10n.wrench_msg_8() + u" ("_qs
                           + (m_threadTpi ? l10n.wrench_msg_10() + u", "_qs + l10n.common_eg(u"10"_qs)
                                          : l10n.wrench_msg_9() + u", "_qs + l10n.common_eg(u"1.5"_qs))
                           + u')');
    m_threadCtrl->setHelperText(l10n.wrench_msg_11());
    m_threadUnitDrop->setHiddenLabel(l10n.wrench_msg_8());
    m_tapTitle->setText(l10n.wrench_msg_12());
    m_tapSystemDrop->setHiddenLabel(l10n.wrench_msg_12());
    m_tapMajorUnitDrop->setHiddenLabel(l10n.wrench_msg_13());
    m_tapPitchUnitDrop->setHiddenLabel(l10n.wrench_msg_14());
    m_tapMajorCtrl->setLabel(l10n.wrench_msg_13() + u" ("_qs + l10n.wrench_major_eg() + u')');
    // Qt takes a single & in a button's text as the mark of a shortcut letter, so one in a
    // translation has to be escaped to be shown.
    m_tapButton->setText(ui::escapeMnemonic(l10n.wrench_msg_15()));
    m_tapNote->setText(l10n.wrench_msg_16());
    // Picked by the position of the list, not by PresetGroup::titleIndex, so the groups must be
    // stored in title order. There must also be a title for each group: a sixth group would read
    // past the end of this array.
    const QString groupTitles[] = {l10n.wrench_msg_33(), l10n.wrench_msg_34(), l10n.wrench_msg_35(), l10n.wrench_msg_36(),
                                   l10n.wrench_msg_37()};
    for (int i = 0; i < m_presetLists.size(); ++i)
        m_presetLists[i]->tile()->setTitle(groupTitles[i]);
    m_saeSuggest->tile()->setTitle(l10n.wrench_msg_17());
    m_afSuggest->tile()->setTitle(l10n.wrench_msg_18());
    m_pitchSuggest->tile()->setTitle(l10n.wrench_msg_19());
    m_unSuggest->tile()->setTitle(l10n.wrench_msg_20());
    m_saeRef->tile()->setTitle(l10n.wrench_msg_21() + u" (¼\" → 3\")"_qs);
    m_oversizeRef->tile()->setTitle(l10n.wrench_msg_22() + u' ' + l10n.wrench_oversize_range());
    m_afRef->tile()->setTitle(l10n.wrench_msg_23());
    m_pitchRef->tile()->setTitle(l10n.wrench_msg_24());
    m_unRef->tile()->setTitle(l10n.wrench_msg_25());
    m_nptRef->tile()->setTitle(l10n.wrench_msg_26());
    m_bspRef->tile()->setTitle(l10n.wrench_msg_27() + u" — BSPP/BSPT TPI"_qs);
    m_cheatCard->setTitle(l10n.wrench_msg_28());
    m_cheatText->setText(l10n.wrench_cheat());
    m_tips->setText(l10n.wrench_msg_29() + u":\n• "_qs + l10n.wrench_msg_30() + u"\n• "_qs + l10n.wrench_msg_31() +
                    u"\n• "_qs + l10n.wrench_msg_32());
    // After the sections' titles, which the copy buttons name.
    for (CopyRowList *list : std::as_const(m_sections))
        list->nameButtons();
    refresh();
}

// Brings the widgets in line with the current state and can be called at any time after
// construction. It reads the input fields but sets none of their texts, so it starts no new
// conversion.
void WrenchThreadAllInOneScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const Words w = words();
    const Search search(m_searchCtrl->text().trimmed());
    const bool length = m_mode == ConvertMode::length;
    // Tests the untrimmed text: a search of blanks alone filters nothing, yet the button is there
    // to remove them.
    m_clearSearch->setVisible(!m_searchCtrl->text().isEmpty());
    m_lengthChip->setChecked(length);
    m_threadChip->setChecked(!length);
    m_lengthCard->setVisible(length);
    m_threadCard->setVisible(!length);
    m_tapCard->setVisible(!length);

    m_inchCtrl->setHelperText(l10n.wrench_msg_6() + u": 1/"_qs + QString::number(m_fracDen));
    m_inchCtrl->setErrorText(m_inchRefused ? ui::ruleMessage(l10n, core::FieldRule::notNegative()) : QString());
    // Both labels get the string, and the mode decides which one is seen. An empty result hides
    // the label so that it takes no space.
    m_lengthResult->setText(m_result);
    m_lengthResult->setVisible(length && !m_result.isEmpty());
    m_threadResult->setText(m_result);
    m_threadResult->setVisible(!length && !m_result.isEmpty());
    m_tapPitchCtrl->setLabel(l10n.wrench_msg_14()
                             + (m_tapPitchUnit == u"TPI" ? u" (TPI)"_qs : u" ("_qs + l10n.wrench_lbl_mm_thread() + u')'));
    m_tapResultLabel->setText(m_tapResult);
    m_tapResultLabel->setVisible(!m_tapResult.isEmpty());
    m_tapNote->setVisible(!m_tapResult.isEmpty());

    // Suggestions of the current mode.
    std::vector<CopyRow> sae, af, pitch, un;
    if (length) {
        // lengthTargetMm() passes over an mm value that is not above zero and uses the inch field
        // instead. Without this check, -5 in the mm field would list suggestions for the older
        // inch text.
        const bool refused = m_inchRefused || m_mmCtrl->hasError();
        if (const std::optional<double> target = refused ? std::nullopt
                                                         : lengthTargetMm(m_inchCtrl->text(), m_mmCtrl->text())) {
            // Asks for four sizes from the standard table and one from the oversize table. The
            // oversize one is added at the end, even when it is nearer to the target.
            std::vector<InchSuggestion> inch = closestSae(saeInch(), 4, *target);
            for (const InchSuggestion &s : closestSae(saeOversizeInch(), 1, *target))
                inch.push_back(s);
            for (const InchSuggestion &s : inch)
                sae.push_back(tileInch(s.inches, m_fracDen, s.dMm));
            for (const AfSuggestion &s : closestAF(*target))
                af.push_back(tileAF(s.label, s.af, m_fracDen, s.dMm));
        }
    } else {
        const std::optional<double> v = parseMixed(m_threadCtrl->text());
        // One entry gives both targets through 25.4 mm to the inch: a pitch of 1.5 mm is about
        // 16.93 threads per inch, and 10 threads per inch are 2.54 mm.
        const double metricTarget = v ? (m_threadTpi ? 25.4 / *v : *v) : 0;
        const double unTarget = v ? (m_threadTpi ? *v : 25.4 / *v) : 0;
        // A zero entry has already been divided by above and gave infinity; it is dropped here
        // with the negative ones. The finite tests catch positive values so small that 25.4
        // divided by them overflows.
        if (v && *v > 0 && std::isfinite(metricTarget) && std::isfinite(unTarget)) {
            for (const PitchSuggestion &s : closestMetricPitch(metricTarget))
                pitch.push_back(tileMetricPitch(s.size, s.pitch, w, s.d));
            for (const UnSuggestion &s : closestUn(unTarget))
                un.push_back(tileUNC(s.size, s.series, s.tpi, w, s.dTpi));
        }
    }
    // The vectors of the other mode were left empty, so its lists are cleared and hidden in the
    // same pass.
    const std::pair<CopyRowList *, const std::vector<CopyRow> *> suggestions[] = {
        {m_saeSuggest, &sae}, {m_afSuggest, &af}, {m_pitchSuggest, &pitch}, {m_unSuggest, &un}};
    for (const auto &[list, rows] : suggestions) {
        list->setRows(*rows);
        // Hides the tile's parent rather than the tile, so no empty frame is left on the page.
        list->tile()->parentWidget()->setVisible(!rows->empty());
    }

    // Presets and references follow the search, the precision and the language alone.
    const QStringList listedFor{m_searchCtrl->text().trimmed(), QString::number(m_fracDen), w.mmThread, w.threadPitch,
                                w.thread, w.pipeNote, w.checkDrill};
    // Typing in a converter field or moving its cursor usually ends here, without filtering the
    // tables again. Something new that changes the rows below has to join this key, or they stay
    // as they were.
    if (listedFor == m_listedFor)
        return;
    m_listedFor = listedFor;

    // Presets.
    for (int i = 0; i < m_presetLists.size(); ++i) {
        std::vector<CopyRow> rows;
        // List i belongs to group i, because the constructor made one list for each group in the
        // same order.
        for (const Preset &p : oneTapGroups()[std::size_t(i)].presets)
            if (presetMatches(p, search))
                rows.push_back(oneTapCard(p, w));
        m_presetLists[i]->setRows(rows);
        // A preset card without a match disappears, whereas the reference cards below stay on the
        // page with an empty list.
        m_presetLists[i]->tile()->parentWidget()->setVisible(!rows.empty());
    }


    // References.
    std::vector<CopyRow> rows;
    for (double s : filterSae(saeInch(), search, m_fracDen))
        rows.push_back(tileInch(s, m_fracDen));
    m_saeRef->setRows(rows);
    // setRows() has taken its own copy, so the one vector can be emptied and used again for the
    // next table.
    rows.clear();
    for (double s : filterSae(saeOversizeInch(), search, m_fracDen))
        rows.push_back(tileInch(s, m_fracDen));
    m_oversizeRef->setRows(rows);
    rows.clear();
    for (const MetricAf &r : metricAf())
        if (afMatches(r, search, m_fracDen))
            rows.push_back(tileAF(r.label, r.af, m_fracDen));
    m_afRef->setRows(rows);
    rows.clear();
    // The search accepts or rejects a size as a whole: a match lists all its pitches, in table
    // order with the coarse one first.
    for (const MetricPitches &r : metricPitch())
        if (pitchMatches(r, search))
            for (double p : r.pitches)
                rows.push_back(tileMetricPitch(r.size, p, w));
    m_pitchRef->setRows(rows);
    rows.clear();
    for (const UnTpi &r : unTpi())
        if (unMatches(r, search)) {
            rows.push_back(tileUNC(r.size, u"UNC"_qs, r.unc, w));
            // Sizes without a fine thread have no unf value and get the UNC row alone.
            if (r.unf)
                rows.push_back(tileUNC(r.size, u"UNF"_qs, *r.unf, w));
        }
    m_unRef->setRows(rows);
    rows.clear();
    for (const PipeTpi &r : nptTpi())
        if (pipeMatches(r, search))
            rows.push_back(tilePipe(r.name, r.tpi, w));
    m_nptRef->setRows(rows);
    rows.clear();
    for (const PipeTpi &r : bspTpi())
        if (pipeMatches(r, search))
            rows.push_back(tilePipe(r.name, r.tpi, w));
    m_bspRef->setRows(rows);
}

// The tiles in page order, including those whose cards are hidden at the moment. The definitions
// card holds no CopyRowList and is not among them.
QList<ui::ExpansionTile *> WrenchThreadAllInOneScreen::sections() const
{
    QList<ui::ExpansionTile *> out;
    for (CopyRowList *l : m_sections)
        out.append(l->tile());
    return out;
}

// Finds the section by the identity of its tile and copies its rows, which also works while it is
// closed. A tile that is not in the list, such as the definitions card, gives an empty vector,
// just like a section without rows.
std::vector<CopyRow> WrenchThreadAllInOneScreen::rowsOf(const ui::ExpansionTile *section) const
{
    for (CopyRowList *l : m_sections)
        if (l->tile() == section)
            return l->rows();
    return {};
}

// Shows the text of the definitions card in a sheet of its own. The texts are read when it opens
// and no pointer to it is kept, so retranslate() does not reach a sheet that is already open.
void WrenchThreadAllInOneScreen::showCheatSheet()
{
    ui::BottomSheet *sheet = ui::BottomSheet::open(this);
    sheet->setHeightFraction(0.75);
    // The opening height of 0.75 lies within this range; keep it so when changing either.
    sheet->setDragRange(0.40, 0.95);
    auto *head = new QHBoxLayout;
    auto *icon = new QLabel;
    icon->setPixmap(ui::Icon::pixmap(u"menu_book", 24, theme::colors().primary));
    auto *texts = new QVBoxLayout;
    QLabel *title = ui::textLabel(ui::TextRole::TitleMedium);
    title->setText(AppLocalizations::of().wrench_msg_28());
    QLabel *subtitle = ui::textLabel(ui::TextRole::BodySmall);
    subtitle->setText(AppLocalizations::of().wrench_quick_ref());
    texts->addWidget(title);
    texts->addWidget(subtitle);
    head->addWidget(icon);
    head->addLayout(texts, 1);
    // The labels made above have no parent until this call places their layout in the sheet.
    sheet->contentLayout()->addLayout(head);
    sheet->contentLayout()->addSpacing(8);
    QLabel *text = ui::plainLabel();
    text->setFont(ui::monospaceFont(13));
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setText(AppLocalizations::of().wrench_cheat());
    sheet->contentLayout()->addWidget(text);
}
