#include "screens/process/catalyst_pro_suite_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "platform/clipboard.h"
#include "screens/process/process_page_parts.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/controls/chip.h"
#include "ui/layout/flow_layout.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/page/result_row.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

using namespace catalyst;

namespace {

using Text = std::function<QString(const AppLocalizations &)>;

Text key(QString (AppLocalizations::*accessor)() const)
{
    return [accessor](const AppLocalizations &l) { return (l.*accessor)(); };
}

Text fixed(const QString &text)
{
    return [text](const AppLocalizations &) { return text; };
}

struct FieldSpec
{
    Text label;
    QString suffix;
};

// A panel: its heading, fields, how the fields pair up (rows of one or two), its muted note,
// its result rows and its field note.
struct PanelSpec
{
    Text title;
    std::vector<FieldSpec> fields;
    std::vector<int> rows; // fields per row
    Text muted;            // empty: none
    std::vector<std::pair<Text, QString>> results; // label, unit
    Text note;
};

const PanelSpec &spec(CatalystTab tab)
{
    using A = AppLocalizations;
    static const std::array<PanelSpec, kTabCount> specs{{
        {key(&A::cat_msg_10),
         {{key(&A::cat_msg_11), u"kg/h"_qs}, {key(&A::cat_msg_12), u"kg"_qs}, {key(&A::cat_msg_13), u"m³/h"_qs},
          {key(&A::cat_msg_14), u"m³"_qs}, {key(&A::cat_msg_15), u"Nm³/h"_qs}},
         {2, 2, 1},
         {},
         {{key(&A::cat_msg_17), u" 1/h"_qs}, {key(&A::cat_msg_18), u" 1/h"_qs}, {key(&A::cat_msg_19), u" 1/h"_qs}},
         key(&A::cat_msg_32)},
        {key(&A::cat_msg_20),
         {{key(&A::cat_msg_21), {}}, {key(&A::cat_msg_22), {}}, {key(&A::cat_msg_23), {}}},
         {2, 1},
         key(&A::cat_msg_24),
         {{fixed(u"X"_qs), {}}, {fixed(u"S"_qs), {}}, {fixed(u"Y"_qs), {}}},
         key(&A::cat_msg_33)},
        {key(&A::cat_msg_25),
         {{key(&A::cat_msg_26), u"J/mol"_qs}, {key(&A::cat_msg_27), u"K"_qs}, {key(&A::cat_msg_28), u"K"_qs}},
         {1, 2},
         key(&A::cat_msg_34),
         {{fixed(u"k2 / k1"_qs), {}}},
         key(&A::cat_msg_34)},
        {key(&A::cat_msg_5),
         {{key(&A::cat_msg_38), u"1/h"_qs}, {key(&A::cat_msg_39), u"h"_qs}, {key(&A::cat_msg_50), {}}},
         {2, 1},
         key(&A::cat_msg_35),
         {{fixed(u"a(t)"_qs), {}}, {fixed(u"r(t)"_qs), {}}},
         key(&A::cat_msg_35)},
        {key(&A::cat_msg_6),
         {{key(&A::cat_msg_51), u"J/mol"_qs}, {key(&A::cat_msg_52), u"mol/s"_qs}, {key(&A::cat_msg_53), u"0..1"_qs},
          {key(&A::cat_msg_54), u"J/s/K"_qs}},
         {1, 2, 1},
         key(&A::cat_msg_36),
         {{fixed(u"ΔT"_qs), u" K"_qs}},
         key(&A::cat_msg_36)},
        {key(&A::cat_msg_7),
         {{key(&A::cat_msg_51), u"J/mol"_qs}, {fixed(u"T1"_qs), u"K"_qs}, {fixed(u"T2"_qs), u"K"_qs},
          {fixed(u"K1 (opsiyonel)"_qs), {}}},
         {1, 2, 1},
         key(&A::cat_msg_37),
         {{fixed(u"K2/K1"_qs), {}}, {fixed(u"K2"_qs), {}}},
         key(&A::cat_msg_37)},
    }};
    return specs[std::size_t(tab)];
}

QString titleForTab(const AppLocalizations &l, CatalystTab tab)
{
    switch (tab) {
    case CatalystTab::spaceVelocity:
        return l.cat_msg_2();
    case CatalystTab::xsy:
        return l.cat_msg_3();
    case CatalystTab::arrhenius:
        return l.cat_msg_4();
    case CatalystTab::deactivation:
        return l.cat_msg_5();
    case CatalystTab::adiabaticDT:
        return l.cat_msg_6();
    case CatalystTab::vantHoff:
        break;
    }
    return l.cat_msg_7();
}

QString errorText(const AppLocalizations &l, Error e)
{
    switch (e) {
    case Error::None:
        return {};
    case Error::Whsv:
        return l.cat_msg_40();
    case Error::Lhsv:
        return l.cat_msg_41();
    case Error::Ghsv:
        return l.cat_msg_42();
    case Error::XsyInputs:
        return l.cat_msg_43();
    case Error::OutAboveIn:
        return l.cat_msg_44();
    case Error::Product:
        return l.cat_msg_45();
    case Error::Arrhenius:
        return l.cat_msg_46();
    case Error::Deactivation:
        return l.cat_msg_47();
    case Error::AdiabaticDT:
        return l.cat_msg_48();
    case Error::VantHoff:
        return l.cat_msg_49();
    }
    return {};
}

// The look of the page's flat, outlined cards.
ui::CardStyle flatLook(int spacing = 10)
{
    return {.radius = 16, .elevation = 0, .spacing = spacing, .border = theme::colors().outlineVariant};
}

} // namespace

CatalystProSuiteScreen::CatalystProSuiteScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    m_copyAction = ui::addWrappingAction(m_appBar, u"content_copy"_qs);
    m_calcAction = ui::addWrappingAction(m_appBar, u"calculate"_qs);
    setUpAppBar(m_appBar);
    connect(m_copyAction, &QToolButton::clicked, this, &CatalystProSuiteScreen::copyReport);
    connect(m_calcAction, &QToolButton::clicked, this, &CatalystProSuiteScreen::recalcCurrent);
    addCalculateAction(m_calcAction);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 12, 12);

    ui::Card *header = ui::card(flatLook());
    auto *headerRow = new QHBoxLayout;
    headerRow->setSpacing(12);
    headerRow->addWidget(ui::iconLabel(u"science"_qs, theme::colors().primary, 32), 0, Qt::AlignTop);
    auto *headerTexts = new QVBoxLayout;
    headerTexts->setSpacing(2);
    m_heading = ui::titleLabel(16, QFont::Black);
    m_tabTitle = ui::mutedLabel();
    headerTexts->addWidget(m_heading);
    headerTexts->addWidget(m_tabTitle);
    headerRow->addLayout(headerTexts, 1);
    header->contentLayout()->addLayout(headerRow);
    body->addWidget(header);

    auto *chipRow = new QWidget;
    auto *flow = new ui::FlowLayout(chipRow, 8, 8);
    for (int i = 0; i < kTabCount; ++i) {
        auto *chip = new ui::Chip;
        flow->addWidget(chip);
        m_chips.append(chip);
        connect(chip, &QPushButton::clicked, this, [this, i] { selectTab(CatalystTab(i)); });
    }
    // One calculation of several.
    ui::chipChoice({m_chips.begin(), m_chips.end()}, this);
    body->addWidget(chipRow);

    for (int i = 0; i < kTabCount; ++i) {
        buildPanel(CatalystTab(i));
        body->addWidget(m_panels[std::size_t(i)].widget);
        m_outcomes[std::size_t(i)] = {Error::None, std::vector<std::optional<double>>(spec(CatalystTab(i)).results.size())};
    }
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
    // The first tab's results once the page is up.
    QTimer::singleShot(0, this, &CatalystProSuiteScreen::recalcCurrent);
}

void CatalystProSuiteScreen::buildPanel(CatalystTab tab)
{
    const PanelSpec &s = spec(tab);
    Panel &p = m_panels[std::size_t(tab)];
    p.widget = new QWidget;
    QVBoxLayout *column = ui::columnLayout(p.widget, 0, 12);

    ui::Card *input = ui::card(flatLook());
    p.inputTitle = ui::titleLabel(16, QFont::Black);
    input->contentLayout()->addWidget(p.inputTitle);
    const QStringList defaults = defaultTexts(tab);
    for (int i = 0; i < int(s.fields.size()); ++i) {
        ui::NumberField *field = ui::numberField(defaults.value(i));
        field->setHint(defaults.value(i));
        if (!s.fields[std::size_t(i)].suffix.isEmpty())
            field->setSuffix(s.fields[std::size_t(i)].suffix);
        p.fields.append(field);
    }
    int next = 0;
    for (int inRow : s.rows) {
        if (inRow == 2)
            input->contentLayout()->addLayout(ui::sideBySide(p.fields[next], p.fields[next + 1], 10));
        else
            input->contentLayout()->addWidget(p.fields[next]);
        next += inRow;
    }
    if (s.muted) {
        p.mutedNote = ui::mutedLabel();
        input->contentLayout()->addWidget(p.mutedNote);
    }
    column->addWidget(input);

    p.errorCard = ui::errorCard(&p.errorLabel);
    column->addWidget(p.errorCard);

    ui::Card *results = ui::card(flatLook(6));
    p.resultTitle = ui::titleLabel(16, QFont::Black);
    results->contentLayout()->addWidget(p.resultTitle);
    for (std::size_t i = 0; i < s.results.size(); ++i) {
        auto *row = new ui::ResultRow;
        QFont f = row->valueLabel()->font();
        f.setWeight(QFont::Black);
        row->valueLabel()->setFont(f);
        p.rows.append(row);
        results->contentLayout()->addWidget(row);
    }
    column->addWidget(results);

    ui::Card *note = ui::card(flatLook());
    p.fieldNote = ui::plainLabel();
    p.fieldNote->setWordWrap(true);
    note->contentLayout()->addWidget(p.fieldNote);
    column->addWidget(note);
}

void CatalystProSuiteScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.cat_msg_1());
    m_copyAction->setLabel(l.cat_msg_29());
    m_calcAction->setLabel(l.cat_msg_30());
    m_heading->setText(l.cat_msg_9());
    for (int i = 0; i < kTabCount; ++i) {
        const CatalystTab tab = CatalystTab(i);
        const PanelSpec &s = spec(tab);
        Panel &p = m_panels[std::size_t(i)];
        m_chips[i]->setLabel(titleForTab(l, tab));
        p.inputTitle->setText(s.title(l));
        for (int f = 0; f < p.fields.size(); ++f)
            p.fields[f]->setLabel(s.fields[std::size_t(f)].label(l));
        if (p.mutedNote)
            p.mutedNote->setText(s.muted(l));
        p.resultTitle->setText(l.cat_msg_16());
        p.fieldNote->setText(s.note(l));
    }
    refresh();
}

QStringList CatalystProSuiteScreen::texts(CatalystTab tab) const
{
    QStringList out;
    for (const ui::NumberField *field : m_panels[std::size_t(tab)].fields)
        out << field->text();
    return out;
}

void CatalystProSuiteScreen::selectTab(CatalystTab tab)
{
    const bool changed = tab != m_tab;
    m_tab = tab;
    recalcCurrent();
    // The new panel comes in over 180 ms.
    if (changed)
        ui::fadeIn(m_panels[std::size_t(tab)].widget, 180);
}

void CatalystProSuiteScreen::recalcCurrent()
{
    const std::size_t i = std::size_t(m_tab);
    m_outcomes[i] = calculate(m_tab, texts(m_tab));
    m_errors[i] = errorText(AppLocalizations::of(), m_outcomes[i].error);
    refresh();
}

void CatalystProSuiteScreen::refresh()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_tabTitle->setText(titleForTab(l, m_tab));
    for (int i = 0; i < kTabCount; ++i) {
        const CatalystTab tab = CatalystTab(i);
        const PanelSpec &s = spec(tab);
        Panel &p = m_panels[std::size_t(i)];
        m_chips[i]->setChecked(tab == m_tab);
        p.widget->setVisible(tab == m_tab);
        p.errorLabel->setText(m_errors[std::size_t(i)]);
        p.errorCard->setVisible(!m_errors[std::size_t(i)].isEmpty());
        const Outcome &o = m_outcomes[std::size_t(i)];
        for (int r = 0; r < p.rows.size(); ++r) {
            const std::optional<double> v = std::size_t(r) < o.values.size() ? o.values[std::size_t(r)] : std::nullopt;
            p.rows[r]->set(s.results[std::size_t(r)].first(l), fmt(v, decimals(tab)) + s.results[std::size_t(r)].second);
        }
    }
}

QString CatalystProSuiteScreen::buildReport() const
{
    const AppLocalizations &l = AppLocalizations::of();
    QStringList lines{l.cat_msg_1(), QString(30, u'-'), l.cat_msg_8() + u": "_qs + titleForTab(l, m_tab), QString()};
    // The inputs as typed, a zero without its sign.
    QStringList typed = texts(m_tab);
    for (QString &t : typed)
        t = core::echoedNumber(t);
    lines << reportBlock(m_tab, typed, m_outcomes[std::size_t(m_tab)]);
    lines << spec(m_tab).note(l);
    return lines.join(u'\n') + u'\n';
}

void CatalystProSuiteScreen::copyReport()
{
    recalcCurrent();
    platform::clipboard().setText(buildReport());
    ui::SnackBar::show(this, AppLocalizations::of().cat_msg_31());
}
