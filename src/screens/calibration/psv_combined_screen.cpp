#include "screens/calibration/psv_combined_screen.h"

#include "l10n/app_localizations.h"
#include "platform/clipboard.h"
#include "platform/font_source.h"
#include "platform/print_service.h"
#include "screens/calibration/calibration_sheet.h"
#include "screens/calibration/psv_combined_texts.h"
#include "screens/device_page.h"
#include "ui/kernel/accessibility.h"
#include "ui/page/action_row.h"
#include "ui/frame/app_bar.h"
#include "ui/text/fit_label.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/layout/flow_layout.h"
#include "ui/fields/form_grid.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/page/key_value_row.h"
#include "ui/text/line_height.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/page/result_row.h"
#include "ui/frame/snack_bar.h"
#include "ui/page/status_box.h"
#include "ui/kernel/style.h"
#include "ui/frame/swipe.h"
#include "ui/frame/tab_bar.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace psv;

namespace {

// The tab of the text and CSV reports.
constexpr int kReportTab = 3;

ui::StatusBox::Kind kindOf(Tone tone)
{
    switch (tone) {
    case Tone::Good:
    case Tone::OverallPass:
        return ui::StatusBox::Kind::Pass;
    case Tone::Warning:
        return ui::StatusBox::Kind::Warning;
    case Tone::Bad:
    case Tone::OverallFail:
        return ui::StatusBox::Kind::Fail;
    case Tone::Missing:
    case Tone::LeakNa:
        break;
    }
    return ui::StatusBox::Kind::Neutral;
}

QVBoxLayout *scrollTab(QStackedWidget *pages)
{
    auto *column = new QWidget;
    auto *layout = ui::columnLayout(column, 14, 12);
    pages->addWidget(ui::centredScrollPage(pages, column));
    return layout;
}

// Verdict chips: pill-shaped badges in a line that wraps, their text bold.
QWidget *chipLine(int count, QList<ui::StatusBox *> *out)
{
    auto *line = new QWidget;
    auto *flow = new ui::FlowLayout(line, 8, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < count; ++i) {
        auto *chip = new ui::StatusBox;
        chip->layout()->setContentsMargins(12, 6, 14, 6);
        if (auto *text = chip->findChild<QLabel *>(u"statusText"_qs)) {
            QFont bold = text->font();
            bold.setBold(true);
            text->setFont(bold);
        }
        flow->addWidget(chip);
        out->append(chip);
    }
    return line;
}

// A value line: the label (semi-bold) in a column 170 wide, the value (bold) in the rest.
const ui::ResultRowStyle kValueLine{.labelWeight = QFont::DemiBold, .valueWeight = QFont::Bold};
constexpr int kValueLabelWidth = 170;

// The colour and icon of a verdict's chip.
ui::StatusBox::Tone chipTone(Tone tone)
{
    const theme::Colors &c = theme::colors();
    QColor color = c.onSurfaceVariant;
    QString icon = u"info"_qs;
    switch (tone) {
    case Tone::Good: color = c.pass; icon = u"check_circle"_qs; break;
    case Tone::OverallPass: color = c.pass; icon = u"verified"_qs; break;
    case Tone::Warning: color = c.warning; icon = u"warning"_qs; break;
    case Tone::Bad: color = c.fail; icon = u"error"_qs; break;
    case Tone::OverallFail: color = c.fail; icon = u"report"_qs; break;
    case Tone::LeakNa: icon = u"help"_qs; break;
    case Tone::Missing: break;
    }
    QColor fill = color;
    fill.setAlphaF(0.10f);
    QColor border = color;
    border.setAlphaF(0.45f);
    return {color, fill, border, color, icon, true};
}

} // namespace

namespace psv_detail {

// Below this width a table line takes three lines and its cells carry their own labels.
constexpr int CompactBelow = 500;

// The heading line of a test table; it gives way to the cells' own labels while compact.
class TableHeader : public QWidget
{
public:
    TableHeader()
    {
        auto *line = new QHBoxLayout(this);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(4);
        for (size_t i = 0; i < m_labels.size(); ++i) {
            QLabel *h = ui::plainLabel();
            QFont f = h->font();
            f.setWeight(QFont::ExtraBold);
            h->setFont(f);
            if (i == 0) {
                h->setFixedWidth(36);
                line->addWidget(h);
            } else {
                h->setMinimumWidth(0);
                h->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
                line->addWidget(h, 1);
            }
            m_labels[i] = h;
        }
        line->addSpacing(44);
    }
    void setTexts(const QStringList &texts)
    {
        for (size_t i = 0; i < m_labels.size(); ++i)
            m_labels[i]->setText(ui::breakableWords(texts.value(qsizetype(i))));
    }
    // The heading of a column: 0 the number's, then set, pop, reseat and note.
    QLabel *label(int column) const { return m_labels[size_t(column)]; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        const bool show = width() >= CompactBelow;
        for (QLabel *l : m_labels)
            l->setVisible(show);
    }

private:
    std::array<QLabel *, 5> m_labels{};
};

// One line of a test table: its number, set, pop and reseat cells, the note and delete.
class TestRowLine : public QWidget
{
public:
    explicit TestRowLine(int no)
        : m_no(no)
        , m_number(ui::plainLabel())
        , m_set(ui::numberField())
        , m_pop(ui::numberField())
        , m_reseat(ui::numberField())
        , m_note(ui::textField())
        , m_delete(new ui::IconButton(ui::Icon::material(u"delete_outline")))
        , m_grid(new QGridLayout(this))
    {
        m_grid->setContentsMargins(0, 0, 0, 0);
        m_grid->setHorizontalSpacing(4);
        m_grid->setVerticalSpacing(6);
        QFont f = m_number->font();
        f.setWeight(QFont::ExtraBold);
        m_number->setFont(f);
        m_number->setWordWrap(false);
        m_number->setFixedWidth(36);
        for (ui::TextField *cell : cells()) {
            cell->setMinimumWidth(0);
            cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        }
        arrange(false);
        setNo(no);
    }

    QList<ui::TextField *> cells() const { return {m_set, m_pop, m_reseat, m_note}; }
    // The heading line whose columns caption the cells.
    void setHeader(TableHeader *header)
    {
        m_header = header;
        name();
    }
    ui::IconButton *deleteButton() const { return m_delete; }
    int no() const { return m_no; }
    void setNo(int no)
    {
        m_no = no;
        m_number->setText(QString::number(no));
        name();
    }
    void retranslate(const AppLocalizations &l)
    {
        m_names = {l.psv_set_short(), l.psv_pop_short(), l.psv_reseat_short(), l.psv_note()};
        for (ui::TextField *c : cells())
            c->setHint(l.psv_hint_optional());
        m_deleteLabel = l.psv_delete();
        name();
    }
    TestRow row() const { return {m_no, m_set->text(), m_pop->text(), m_reseat->text(), m_note->text()}; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        const bool compact = width() < CompactBelow;
        if (compact != m_compact)
            arrange(compact);
    }

private:
    // One line (no, set, pop, reseat, note, delete), or three while compact, so that two cells
    // share the whole width: no and delete, then set and pop, then reseat and note.
    void arrange(bool compact)
    {
        m_compact = compact;
        QWidget *all[] = {m_number, m_set, m_pop, m_reseat, m_note, m_delete};
        for (QWidget *w : all)
            m_grid->removeWidget(w);
        for (int c = 0; c < 6; ++c)
            m_grid->setColumnStretch(c, 0);
        if (compact) {
            m_grid->addWidget(m_number, 0, 0, Qt::AlignLeading | Qt::AlignVCenter);
            m_grid->addWidget(m_delete, 0, 1, Qt::AlignTrailing | Qt::AlignVCenter);
            m_grid->addWidget(m_set, 1, 0);
            m_grid->addWidget(m_pop, 1, 1);
            m_grid->addWidget(m_reseat, 2, 0);
            m_grid->addWidget(m_note, 2, 1);
            m_grid->setColumnStretch(0, 1);
            m_grid->setColumnStretch(1, 1);
        } else {
            m_grid->addWidget(m_number, 0, 0, Qt::AlignVCenter);
            m_grid->addWidget(m_set, 0, 1);
            m_grid->addWidget(m_pop, 0, 2);
            m_grid->addWidget(m_reseat, 0, 3);
            m_grid->addWidget(m_note, 0, 4);
            m_grid->addWidget(m_delete, 0, 5, Qt::AlignVCenter);
            for (int c = 1; c <= 4; ++c)
                m_grid->setColumnStretch(c, 1);
        }
        name();
    }

    // The cells show their column's name while the heading line gives way; screen readers
    // hear it with the row's number.
    void name()
    {
        const QList<ui::TextField *> c = cells();
        for (int i = 0; i < c.size() && i < m_names.size(); ++i) {
            c[i]->setLabel(m_compact ? m_names[i] : QString());
            c[i]->edit()->setAccessibleName(m_names[i] + u' ' + QString::number(m_no));
            // Labelled by the column's heading (the cell's own label while compact) and the
            // row's number.
            QWidget *column = m_header && !m_compact ? m_header->label(i + 1) : nullptr;
            ui::captionBy(c[i]->edit(), {column, m_number});
        }
        // Each row's delete says which row it takes away.
        if (!m_deleteLabel.isEmpty())
            m_delete->setLabel(m_deleteLabel + u' ' + QString::number(m_no));
    }

    QString m_deleteLabel;
    QPointer<TableHeader> m_header;
    int m_no;
    QLabel *m_number;
    ui::NumberField *m_set;
    ui::NumberField *m_pop;
    ui::NumberField *m_reseat;
    ui::TextField *m_note;
    ui::IconButton *m_delete;
    QGridLayout *m_grid;
    QStringList m_names;
    bool m_compact = false;
};

// The As-Found or As-Left tab: the common test settings, the test's date, leak result,
// verdicts and key values, and its test table.
class TestTab : public QObject
{
public:
    TestTab(PsvCombinedScreen *screen, QVBoxLayout *page, bool asFound)
        : QObject(screen)
        , m_screen(screen)
        , m_asFound(asFound)
    {
        ui::Card *settings = ui::titledCard(m_settingsTitle = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold), {.spacing = 10});
        m_setTol = ui::numberField(u"3"_qs, {.hint = u"3"_qs});
        m_bdTol = ui::numberField(u"1"_qs, {.hint = u"1"_qs});
        m_medium = ui::textField();
        m_medium->setHint(u"Hava / N2"_qs);
        m_temp = ui::numberField(u"20"_qs, {.hint = u"20"_qs});
        m_notes = ui::textField();
        settings->contentLayout()->addLayout(ui::fieldRow({{m_setTol, 0}, {m_bdTol, 0}}, 8, Qt::AlignBottom));
        settings->contentLayout()->addLayout(ui::fieldRow({{m_medium, 0}, {m_temp, 0}}, 8, Qt::AlignBottom));
        settings->contentLayout()->addWidget(m_notes);
        page->addWidget(settings);

        ui::Card *test = ui::titledCard(m_testTitle = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold), {.spacing = 10});
        m_date = ui::textField();
        m_date->setHint(u"2025-12-28"_qs);
        m_leak = new ui::DropDown;
        for (LeakResult r : {LeakResult::pass, LeakResult::fail, LeakResult::na})
            m_leak->addItem(QString(), int(r));
        m_leak->setCurrentData(int(LeakResult::na));
        test->contentLayout()->addWidget(m_date);
        test->contentLayout()->addWidget(m_leak);
        QList<ui::StatusBox *> chips;
        test->contentLayout()->addWidget(chipLine(4, &chips));
        for (int i = 0; i < 4; ++i)
            m_chips[size_t(i)] = chips[i];
        for (auto *&row : m_values) {
            row = ui::keyColumnRow(kValueLabelWidth, kValueLine);
            test->contentLayout()->addWidget(row);
        }
        m_shopNote = new ui::StatusBox(ui::StatusBox::Kind::Warning, QString());
        test->contentLayout()->addWidget(m_shopNote);
        page->addWidget(test);

        ui::Card *table = ui::titledCard(m_tableTitle = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold), {.spacing = 10});
        m_header = new TableHeader;
        table->contentLayout()->addWidget(m_header);
        m_rowsLayout = new QVBoxLayout;
        m_rowsLayout->setSpacing(6);
        table->contentLayout()->addLayout(m_rowsLayout);
        auto *actions = new ui::ActionRow(ui::ActionRow::Widths::Equal);
        m_addButton = ui::iconButton(u"add", ui::ButtonVariant::Filled, 18);
        m_csvButton = ui::iconButton(u"content_copy", ui::ButtonVariant::Outlined, 18);
        actions->addButton(m_addButton);
        actions->addButton(m_csvButton);
        m_actions = actions;
        table->contentLayout()->addWidget(actions);
        page->addWidget(table);
        page->addStretch(1);

        connect(m_addButton, &QAbstractButton::clicked, this, [this] { addRow(); });
        connect(m_csvButton, &QAbstractButton::clicked, this, [this] { m_screen->copyCsv(m_asFound); });
        for (ui::TextField *f : {static_cast<ui::TextField *>(m_setTol), static_cast<ui::TextField *>(m_bdTol), m_medium,
                                 static_cast<ui::TextField *>(m_temp), m_notes})
            connect(f, &ui::TextField::textChanged, this, [this, f](const QString &text) { settingChanged(f, text); });
        connect(m_date, &ui::TextField::textChanged, this, [this] { m_screen->refresh(); });
        connect(m_leak, &ui::DropDown::currentIndexChanged, this, [this] { m_screen->refresh(); });
        addRow();
    }

    QList<ui::TextField *> settingFields() const { return {m_setTol, m_bdTol, m_medium, m_temp, m_notes}; }
    ui::TextField *medium() const { return m_medium; }

    void retranslate(const AppLocalizations &l)
    {
        m_settingsTitle->setText(l.psv_common_test_settings());
        m_setTol->setLabel(l.psv_set_tol());
        m_bdTol->setLabel(l.psv_bd_tol());
        m_medium->setLabel(l.psv_medium());
        m_temp->setLabel(l.psv_temp());
        m_notes->setLabel(l.psv_notes());
        m_notes->setHint(l.psv_notes_hint());
        m_testTitle->setText(m_asFound ? l.psv_as_found() : l.psv_as_left());
        m_date->setLabel(l.psv_date());
        m_leak->setLabel(l.psv_leak());
        m_leak->setItemTexts({l.psv_leak_pass(), l.psv_leak_fail(), l.psv_leak_na()});
        m_shopNote->setText(l.psv_shop_note());
        m_tableTitle->setText(l.psv_test_table());
        m_header->setTexts({l.psv_no(), l.psv_set_short(), l.psv_pop_short(), l.psv_reseat_short(), l.psv_note()});
        for (TestRowLine *r : std::as_const(m_rows))
            r->retranslate(l);
        m_addButton->setText(ui::escapeMnemonic(l.psv_add_row()));
        m_csvButton->setText(ui::escapeMnemonic(l.psv_copy_csv()));
        m_actions->refit();
    }

    void fill(Sheet &s) const
    {
        std::vector<TestRow> rows;
        for (const TestRowLine *r : m_rows)
            rows.push_back(r->row());
        (m_asFound ? s.afRows : s.alRows) = rows;
        (m_asFound ? s.afDate : s.alDate) = m_date->text();
        (m_asFound ? s.afLeak : s.alLeak) = LeakResult(m_leak->currentData().toInt());
    }

    void show(const Sheet &s, const AppLocalizations &l)
    {
        const TestJudgement j = judgeTest(s, m_asFound ? s.afRows : s.alRows, m_asFound ? s.afLeak : s.alLeak);
        const Verdict *verdicts[] = {&j.overall, &j.set, &j.blowdown, &j.leak};
        for (size_t i = 0; i < 4; ++i)
            m_screen->showVerdict(m_chips[i], *verdicts[i]);
        const QString unit = u' ' + s.unit.trimmed();
        m_values[0]->set(l.psv_set(), fmt(j.reference) + unit);
        m_values[1]->set(l.psv_set_meas(), fmt(j.measuredSet) + unit);
        m_values[2]->set(l.psv_error(), shownResult(l, j.setError, u" %"_qs));
        m_values[3]->set(l.psv_blowdown(), shownResult(l, j.blowdown.bdPct, u" %"_qs));
    }

    // The messages under the refused settings and table cells of this tab.
    void showRefused(const Refusals &texts)
    {
        m_setTol->setErrorText(texts.setTol);
        m_bdTol->setErrorText(texts.bdTol);
        m_temp->setErrorText(texts.temp);
        const std::vector<std::array<QString, 3>> &cells = m_asFound ? texts.afCells : texts.alCells;
        for (int i = 0; i < m_rows.size() && size_t(i) < cells.size(); ++i) {
            const QList<ui::TextField *> fields = m_rows[i]->cells();
            for (int c = 0; c < 3; ++c)
                fields[c]->setErrorText(cells[size_t(i)][size_t(c)]);
        }
    }

    void addRow()
    {
        const int no = m_rows.isEmpty() ? 1 : m_rows.constLast()->no() + 1;
        auto *row = new TestRowLine(no);
        row->setHeader(m_header);
        row->retranslate(AppLocalizations::of());
        for (ui::TextField *c : row->cells())
            connect(c, &ui::TextField::textChanged, this, [this] { m_screen->refresh(); });
        connect(row->deleteButton(), &QAbstractButton::clicked, this, [this, row] { removeRow(int(m_rows.indexOf(row))); });
        m_rows << row;
        m_rowsLayout->addWidget(row);
        row->show();
        m_screen->refresh();
    }

    void removeRow(int index)
    {
        if (m_rows.size() <= 1 || index < 0 || index >= m_rows.size())
            return;
        TestRowLine *row = m_rows.takeAt(index);
        row->hide();
        row->deleteLater();
        for (int i = 0; i < m_rows.size(); ++i) {
            m_rows[i]->setNo(i + 1);
            m_rows[i]->retranslate(AppLocalizations::of());
        }
        m_screen->refresh();
    }

    int rowCount() const { return int(m_rows.size()); }

private:
    void settingChanged(ui::TextField *field, const QString &text);

    PsvCombinedScreen *m_screen;
    bool m_asFound;
    QLabel *m_settingsTitle = nullptr;
    ui::NumberField *m_setTol = nullptr;
    ui::NumberField *m_bdTol = nullptr;
    ui::TextField *m_medium = nullptr;
    ui::NumberField *m_temp = nullptr;
    ui::TextField *m_notes = nullptr;
    QLabel *m_testTitle = nullptr;
    ui::TextField *m_date = nullptr;
    ui::DropDown *m_leak = nullptr;
    std::array<ui::StatusBox *, 4> m_chips{};
    std::array<ui::ResultRow *, 4> m_values{};
    ui::StatusBox *m_shopNote = nullptr;
    QLabel *m_tableTitle = nullptr;
    TableHeader *m_header = nullptr;
    QVBoxLayout *m_rowsLayout = nullptr;
    QList<TestRowLine *> m_rows;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_csvButton = nullptr;
    ui::ActionRow *m_actions = nullptr;
};

void TestTab::settingChanged(ui::TextField *field, const QString &text)
{
    // The other test tab shows the same setting.
    if (!m_screen->m_syncing) {
        m_screen->m_syncing = true;
        TestTab *other = m_asFound ? m_screen->m_asLeft : m_screen->m_asFound;
        if (other) {
            ui::TextField *twin = other->settingFields().value(settingFields().indexOf(field));
            if (twin && twin->text() != text)
                twin->setText(text);
        }
        m_screen->m_syncing = false;
    }
    m_screen->refresh();
}

} // namespace psv_detail

using psv_detail::TestTab;

PsvCombinedScreen::PsvCombinedScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    loadDevicesWithPage(this);
    // The report actions come before the language menu.
    m_pdfAction = m_appBar->addIconAction(ui::Icon::material(u"picture_as_pdf"), QString());
    m_copyAction = m_appBar->addIconAction(ui::Icon::material(u"content_copy"), QString());
    connect(m_pdfAction, &QAbstractButton::clicked, this, &PsvCombinedScreen::printPdf);
    connect(m_copyAction, &QAbstractButton::clicked, this, &PsvCombinedScreen::copyReport);
    setUpAppBar(m_appBar);
    // Beside the actions a long title scales down to the smallest type, in two lines where one
    // is not enough, rather than being cut.
    ui::fitOnOneLine(m_appBar->titleLabel());

    m_tabs = new ui::TabBar(this);
    m_tabs->setScrollable(true);
    m_tabs->addTab(QString(), ui::Icon::material(u"shield"));
    m_tabs->addTab(QString(), ui::Icon::material(u"checklist"));
    m_tabs->addTab(QString(), ui::Icon::material(u"tune"));
    m_tabs->addTab(QString(), ui::Icon::material(u"description"));
    m_pages = new QStackedWidget(this);
    connect(m_tabs, &ui::TabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    connect(m_tabs, &ui::TabBar::currentChanged, this, [this](int index) {
        if (index == kReportTab && m_reportText)
            showReportText();
    });
    ui::swipeBetweenTabs(m_pages, m_tabs);

    buildFieldTab(scrollTab(m_pages));
    m_asFound = new TestTab(this, scrollTab(m_pages), true);
    m_asLeft = new TestTab(this, scrollTab(m_pages), false);
    buildReportTab(scrollTab(m_pages));

    setPage({m_appBar, m_tabs}, m_pages);
    retranslate();
}

PsvCombinedScreen::~PsvCombinedScreen() = default;

void PsvCombinedScreen::buildFieldTab(QVBoxLayout *page)
{
    const Sheet start;
    ui::Card *identity = ui::titledCard(m_identityTitle = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold), {.spacing = 10});
    m_tagCtrl = ui::textField();
    m_tagCtrl->setHint(u"PSV-101"_qs);
    m_serviceCtrl = ui::textField();
    m_serviceCtrl->setHint(u"Steam / Air / Hydrocarbon"_qs);
    m_unitCtrl = ui::textField(start.unit);
    m_unitCtrl->setHint(u"bar(g) / kPa(g) / psi(g)"_qs);
    m_typeDrop = new ui::DropDown;
    for (PsvType t : {PsvType::conventional, PsvType::balanced, PsvType::pilot})
        m_typeDrop->addItem(QString(), int(t));
    // The drop-down moves below its label where the line is too narrow for both.
    auto *typeLine = new ui::FieldRowLayout;
    typeLine->setSpacing(8);
    auto *typeIcon = new QLabel;
    typeIcon->setPixmap(ui::Icon::pixmap(u"settings", 20, palette().color(QPalette::WindowText)));
    m_typeLabel = ui::textLabel(ui::TextRole::LabelLarge);
    typeLine->addWidget(typeIcon, 0, Qt::AlignVCenter);
    typeLine->addWidget(m_typeLabel, 0, Qt::AlignVCenter);
    typeLine->addWidget(m_typeDrop, 1);
    for (ui::TextField *f : {m_tagCtrl, m_serviceCtrl, m_unitCtrl})
        identity->contentLayout()->addWidget(f);
    identity->contentLayout()->addLayout(typeLine);
    page->addWidget(identity);

    ui::Card *setOp = ui::titledCard(m_setOpTitle = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold), {.spacing = 10});
    m_setCtrl = ui::numberField(start.set, {.hint = u"10"_qs});
    m_opCtrl = ui::numberField(start.op, {.hint = u"8"_qs});
    m_accCtrl = ui::numberField(start.acc, {.hint = u"10"_qs});
    m_bdCtrl = ui::numberField(start.bd, {.hint = u"7"_qs});
    m_bpCtrl = ui::numberField(start.bp, {.hint = u"0"_qs});
    setOp->contentLayout()->addLayout(ui::fieldRow({{m_setCtrl, 0}, {m_opCtrl, 0}}, 8, Qt::AlignBottom));
    setOp->contentLayout()->addLayout(ui::fieldRow({{m_accCtrl, 0}, {m_bdCtrl, 0}}, 8, Qt::AlignBottom));
    setOp->contentLayout()->addWidget(m_bpCtrl);
    QList<ui::StatusBox *> chips;
    setOp->contentLayout()->addWidget(chipLine(3, &chips));
    for (int i = 0; i < 3; ++i)
        m_fieldChips[size_t(i)] = chips[i];
    page->addWidget(setOp);

    ui::Card *outputs = ui::titledCard(m_outputsTitle = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold), {.spacing = 10});
    m_relievingRow = ui::keyColumnRow(kValueLabelWidth, kValueLine);
    m_reseatRow = ui::keyColumnRow(kValueLabelWidth, kValueLine);
    m_fieldNote = new ui::StatusBox(ui::StatusBox::Kind::Info, QString());
    outputs->contentLayout()->addWidget(m_relievingRow);
    outputs->contentLayout()->addWidget(m_reseatRow);
    outputs->contentLayout()->addWidget(m_fieldNote);
    page->addWidget(outputs);

    ui::Card *actions = ui::titledCard(m_actionsTitle = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold), {.spacing = 10});
    m_refreshButton = ui::iconButton(u"refresh", ui::ButtonVariant::Filled, 18);
    m_copyReportButton = ui::iconButton(u"content_copy", ui::ButtonVariant::Outlined, 18);
    m_pdfButton = ui::iconButton(u"picture_as_pdf", ui::ButtonVariant::Outlined, 18);
    for (QPushButton *b : {m_refreshButton, m_copyReportButton, m_pdfButton})
        actions->contentLayout()->addWidget(b);
    page->addWidget(actions);
    page->addStretch(1);

    connect(m_refreshButton, &QAbstractButton::clicked, this, &PsvCombinedScreen::refresh);
    connect(m_copyReportButton, &QAbstractButton::clicked, this, &PsvCombinedScreen::copyReport);
    connect(m_pdfButton, &QAbstractButton::clicked, this, &PsvCombinedScreen::printPdf);
    for (ui::TextField *f : {static_cast<ui::TextField *>(m_setCtrl), static_cast<ui::TextField *>(m_opCtrl),
                             static_cast<ui::TextField *>(m_accCtrl), static_cast<ui::TextField *>(m_bdCtrl),
                             static_cast<ui::TextField *>(m_bpCtrl), m_tagCtrl, m_serviceCtrl, m_unitCtrl})
        connect(f, &ui::TextField::textChanged, this, &PsvCombinedScreen::refresh);
    connect(m_typeDrop, &ui::DropDown::currentIndexChanged, this, &PsvCombinedScreen::refresh);
}

void PsvCombinedScreen::buildReportTab(QVBoxLayout *page)
{
    ui::Card *report = ui::titledCard(m_reportTitle = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold), {.spacing = 10});
    auto *buttons = new ui::ActionRow(ui::ActionRow::Widths::Equal);
    m_reportCopyButton = ui::iconButton(u"content_copy", ui::ButtonVariant::Outlined, 18);
    m_reportPdfButton = ui::iconButton(u"picture_as_pdf", ui::ButtonVariant::Filled, 18);
    buttons->addButton(m_reportCopyButton);
    buttons->addButton(m_reportPdfButton);
    report->contentLayout()->addWidget(buttons);
    m_reportText = ui::resultLabel(14);
    ui::setLineHeight(m_reportText, 1.25);
    m_reportText->installEventFilter(this);
    report->contentLayout()->addWidget(m_reportText);
    page->addWidget(report);

    ui::Card *csv = ui::titledCard(m_csvTitle = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold), {.spacing = 10});
    m_csvAfButton = ui::iconButton(u"content_copy", ui::ButtonVariant::Outlined, 18);
    m_csvAlButton = ui::iconButton(u"content_copy", ui::ButtonVariant::Outlined, 18);
    csv->contentLayout()->addWidget(m_csvAfButton);
    csv->contentLayout()->addWidget(m_csvAlButton);
    page->addWidget(csv);

    ui::Card *notSizing = ui::titledCard(m_notSizingTitle = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold), {.spacing = 10});
    m_notSizingText = ui::plainLabel();
    notSizing->contentLayout()->addWidget(m_notSizingText);
    page->addWidget(notSizing);
    page->addStretch(1);

    // The copy button copies the text shown.
    connect(m_reportCopyButton, &QAbstractButton::clicked, this, [this] { copy(m_shownReport); });
    connect(m_reportPdfButton, &QAbstractButton::clicked, this, &PsvCombinedScreen::printPdf);
    connect(m_csvAfButton, &QAbstractButton::clicked, this, [this] { copyCsv(true); });
    connect(m_csvAlButton, &QAbstractButton::clicked, this, [this] { copyCsv(false); });
}

void PsvCombinedScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.psv_screen_title());
    m_pdfAction->setLabel(l.psv_pdf());
    m_copyAction->setLabel(l.psv_copy_report());
    // The bar's actions repeat buttons of the tabs: screen readers hear the page's title with
    // them, so that the two differ.
    m_pdfAction->setAccessibleName(ui::itemName(l.psv_pdf(), l.psv_screen_title()));
    m_copyAction->setAccessibleName(ui::itemName(l.psv_copy_report(), l.psv_screen_title()));
    m_tabs->setTabText(0, l.psv_tab_field());
    m_tabs->setTabText(1, l.psv_tab_as_found());
    m_tabs->setTabText(2, l.psv_tab_as_left());
    m_tabs->setTabText(3, l.psv_tab_report());

    m_identityTitle->setText(l.psv_identity_title());
    m_tagCtrl->setLabel(l.psv_tag_hint());
    m_serviceCtrl->setLabel(l.psv_service_hint());
    m_unitCtrl->setLabel(l.psv_unit_hint());
    m_typeLabel->setText(l.psv_type());
    m_typeDrop->setHiddenLabel(l.psv_type());
    m_typeDrop->setItemTexts({l.psv_type_conventional(), l.psv_type_balanced(), l.psv_type_pilot()});
    m_setOpTitle->setText(l.psv_setop_title());
    m_setCtrl->setLabel(l.psv_set());
    m_opCtrl->setLabel(l.psv_operating());
    m_accCtrl->setLabel(l.psv_accumulation());
    m_bdCtrl->setLabel(l.psv_blowdown_target());
    m_bpCtrl->setLabel(l.psv_backpressure());
    m_outputsTitle->setText(l.psv_quick_outputs());
    m_fieldNote->setText(l.psv_field_note());
    m_actionsTitle->setText(l.psv_quick_actions());
    m_refreshButton->setText(ui::escapeMnemonic(l.psv_refresh()));
    m_copyReportButton->setText(ui::escapeMnemonic(l.psv_copy_report()));
    m_pdfButton->setText(ui::escapeMnemonic(l.psv_pdf()));

    m_asFound->retranslate(l);
    m_asLeft->retranslate(l);

    m_reportTitle->setText(l.psv_tab_report());
    m_reportCopyButton->setText(ui::escapeMnemonic(l.psv_copy()));
    m_reportPdfButton->setText(ui::escapeMnemonic(l.psv_pdf()));
    m_csvTitle->setText(l.psv_csv_quick());
    m_csvAfButton->setText(ui::escapeMnemonic(l.psv_copy_csv_af()));
    m_csvAlButton->setText(ui::escapeMnemonic(l.psv_copy_csv_al()));
    m_notSizingTitle->setText(l.psv_not_sizing_title());
    m_notSizingText->setText(l.psv_not_sizing_text());

    localizeDefaultMedium();
    refresh();
}

void PsvCombinedScreen::localizeDefaultMedium()
{
    const QString medium = AppLocalizations::of().psv_default_test_medium();
    ui::TextField *field = m_asFound->medium();
    const QString now = field->text();
    if (now.trimmed().isEmpty() || (m_lastDefaultMedium && now == *m_lastDefaultMedium))
        field->setText(medium);
    m_lastDefaultMedium = medium;
}

void PsvCombinedScreen::showTab(int index)
{
    m_tabs->setCurrentIndex(index);
}

Sheet PsvCombinedScreen::sheet() const
{
    Sheet s;
    s.tag = m_tagCtrl->text();
    s.service = m_serviceCtrl->text();
    s.set = m_setCtrl->text();
    s.op = m_opCtrl->text();
    s.acc = m_accCtrl->text();
    s.bd = m_bdCtrl->text();
    s.bp = m_bpCtrl->text();
    s.unit = m_unitCtrl->text();
    s.type = PsvType(m_typeDrop->currentData().toInt());
    const QList<ui::TextField *> common = m_asFound->settingFields();
    s.setTol = common[0]->text();
    s.bdTol = common[1]->text();
    s.medium = common[2]->text();
    s.temp = common[3]->text();
    s.notes = common[4]->text();
    m_asFound->fill(s);
    m_asLeft->fill(s);
    return s;
}

QString PsvCombinedScreen::verdictText(Message message) const
{
    return messageText(message, AppLocalizations::of());
}

void PsvCombinedScreen::showVerdict(ui::StatusBox *box, const Verdict &verdict) const
{
    box->setKind(kindOf(verdict.tone));
    box->setTone(chipTone(verdict.tone));
    box->setText(verdictText(verdict.message));
}

void PsvCombinedScreen::refresh()
{
    // Rows are made while the tabs are being built.
    if (!m_asFound || !m_asLeft || !m_reportText)
        return;
    const AppLocalizations &l = AppLocalizations::of();
    const Sheet s = sheet();
    showVerdict(m_fieldChips[0], judgeOperatingRatio(s));
    showVerdict(m_fieldChips[1], judgeAccumulation(s));
    showVerdict(m_fieldChips[2], judgeBackpressure(s));
    const Refusals texts = refusalTexts(s, refusedFields(s), l);
    m_setCtrl->setErrorText(texts.set);
    m_accCtrl->setErrorText(texts.acc);
    m_opCtrl->setErrorText(texts.op);
    m_bdCtrl->setErrorText(texts.bd);
    m_bpCtrl->setErrorText(texts.bp);
    m_asFound->showRefused(texts);
    m_asLeft->showRefused(texts);
    const QString unit = u' ' + s.unit.trimmed();
    m_relievingRow->set(l.psv_relieving(), shownResult(l, relievingPressure(s), unit));
    m_reseatRow->set(l.psv_reseat_approx(), shownResult(l, reseatApproxFromSet(s), unit));
    m_asFound->show(s, l);
    m_asLeft->show(s, l);
    m_shownReport = buildReportText(s, l);
    // Every field is echoed in the report: its label is laid out again only where it is seen.
    // It gets the first report at once: a label makes a new document (and takes its line
    // height again) when its text comes after none, which would lay the full report out twice.
    if (m_tabs->currentIndex() == kReportTab || m_reportText->text().isEmpty())
        showReportText();
}

void PsvCombinedScreen::showReportText()
{
    // The rule may break where the page is narrower than it; the copy has it whole.
    const QString rule(43, u'=');
    QString shown = QString(m_shownReport).replace(rule, QStringList(43, u"="_qs).join(QChar(0x200B)));
    shown.chop(1);
    if (shown != m_reportText->text())
        m_reportChecked = QSize();
    m_reportText->setText(shown);
}

bool PsvCombinedScreen::eventFilter(QObject *watched, QEvent *event)
{
    // A selectable label sets its text's direction when it paints, and its lines may then take
    // another height than the layout gave it: the layout asks again.
    // Asked once per text and size: the question lays the whole report out.
    if (watched == m_reportText && event->type() == QEvent::Paint && m_reportText->size() != m_reportChecked) {
        m_reportChecked = m_reportText->size();
        if (m_reportText->heightForWidth(m_reportText->width()) != m_reportText->height())
            QTimer::singleShot(0, m_reportText, [label = m_reportText] { label->updateGeometry(); });
    }
    return ui::ToolScreen::eventFilter(watched, event);
}

QString PsvCombinedScreen::reportText() const
{
    return buildReportText(sheet(), AppLocalizations::of());
}

QString PsvCombinedScreen::csv(bool asFound) const
{
    const Sheet s = sheet();
    return buildCsv(asFound ? s.afRows : s.alRows, asFound ? u"AS-FOUND"_qs : u"AS-LEFT"_qs, s.unit);
}

void PsvCombinedScreen::copy(const QString &text)
{
    platform::clipboard().setText(text);
    ui::SnackBar::show(this, AppLocalizations::of().common_copied());
}

void PsvCombinedScreen::copyReport()
{
    copy(reportText());
}

void PsvCombinedScreen::copyCsv(bool asFound)
{
    copy(csv(asFound));
}

void PsvCombinedScreen::printPdf()
{
    platform::FontSource &fonts = platform::fontSource();
    const pdf::Font regular = fonts.assetFont(u"NotoSans-Regular.ttf"_qs);
    const pdf::Font bold = fonts.assetFont(u"NotoSans-Bold.ttf"_qs);
    if (!platform::reportFontsRead({regular, bold}))
        return;
    const Sheet s = sheet();
    const QDateTime madeAt = QDateTime::currentDateTime();
    const Qt::LayoutDirection direction = layoutDirection();
    // The same A4 document whatever paper the dialog offers.
    platform::printService().layoutPdf([=](const pdf::PageFormat &) {
        return buildPdf(s, AppLocalizations::of(), madeAt, regular, bold, direction);
    });
}
