// Every number field of every registered screen given the edge values a careless or curious
// technician types (0, -0, -1, 1e-12, 1e300, below absolute zero, past 100 ...), the other fields
// as the screen opens, each computed as Enter computes it: every result the page then shows keeps
// its quantity's rules by its unit (support/result_rules.h), a field for an absolute temperature
// or pressure refuses a value below its zero under it, and no grade or verdict stands on a page
// where a field shows a refusal or a value is not finite.
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "support/input_walk.h"
#include "support/result_rules.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"
#include "app/navigator.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/text_field.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/tab_bar.h"
#include "ui/frame/tool_screen.h"
#include "ui/page/result_row.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// The edge values; each field takes every one of them.
const QStringList &edgeValues()
{
    static const QStringList values = {u"0"_qs,      u"-0"_qs,   u"-1"_qs,    u"-1000"_qs, u"1e-12"_qs, u"1e12"_qs,
                                       u"1e300"_qs,  u"-1e300"_qs, u"-273.16"_qs, u"0.5"_qs, u"100.5"_qs};
    return values;
}

// Results shown signed by design, as the tool computes them from a signed input: Ohm's law, the
// battery runtime, the RC/RL time constant and the reactances with a negative value typed
// (electronics calculators), the power triangle (a negative V or I gives a negative S and P), the
// LED resistor (a forward voltage of zero or below passes where the difference is positive), the
// Zener resistor (a negative Zener current gives a negative Pz) and the heat power from a
// temperature difference (a negative ΔT is heat removed, a negative power). Their pages keep the
// sign, and the walk does not judge their units.
const QSet<QString> &signedByDesign()
{
    static const QSet<QString> screens = {
        u"OhmsLawScreen"_qs,
        u"BatteryRuntimeScreen"_qs,
        u"RcRlTimeConstantScreen"_qs,
        u"CapacitiveReactanceScreen"_qs,
        u"InductiveReactanceScreen"_qs,
        u"PowerTriangleScreen"_qs,
        u"LedResistorScreen"_qs,
        u"ZenerResistorScreen"_qs,
        u"HeatPowerDeltaTScreen"_qs,
    };
    return screens;
}

// Short-circuit currents taken with any sign: the array Isc screens accept a zero or negative Isc
// and give zero or negative currents. Only the current's sign goes unjudged there; a signed zero
// and the other rules still count.
const QSet<QString> &signedCurrentsByDesign()
{
    static const QSet<QString> screens = {u"PvArrayIscScreen"_qs, u"PvArrayShortCircuitCurrentScreen"_qs};
    return screens;
}

// Flows taken with a sign: on the ultrasonic flow meter check a negative Δt gives a negative
// velocity and flow (a reverse flow). Only the flow's sign goes unjudged there.
const QSet<QString> &signedFlowsByDesign()
{
    static const QSet<QString> screens = {u"UltrasonicFlowScreen"_qs};
    return screens;
}

// The unit converter converts a signed value in its linear categories (a length, a flow, a
// power typed negative reads negative in every unit): only the absolute temperatures have a floor
// there.
const QSet<QString> &convertsSignedValues()
{
    static const QSet<QString> screens = {u"UnitConverterScreen"_qs};
    return screens;
}

// Verdicts that each read their own values: on the safety valve sheet a refused value withholds
// the verdicts that read it ("—"), and the others stand beside it (the sheet's own tests hold
// each verdict to the values it reads). Here the walk judges no verdict beside a refused field,
// still beside a value that is not finite.
const QSet<QString> &verdictsByValue()
{
    static const QSet<QString> screens = {u"PsvCombinedScreen"_qs};
    return screens;
}

bool temperatureRule(const QString &fault)
{
    return fault.contains(u"absolute zero") || fault.contains(u"below 0 K") || fault.contains(u"signed zero");
}

bool inAppBar(const QWidget *w, const QWidget *page)
{
    for (const QWidget *a = w; a && a != page; a = a->parentWidget())
        if (qobject_cast<const ui::AppBar *>(a))
            return true;
    return false;
}

// Shown, or on a page of a stack (another tab) that would show it: results often stand on a tab
// of their own.
bool shownOrOnATab(const QWidget *w, const QWidget *page)
{
    for (const QWidget *a = w; a && a != page; a = a->parentWidget())
        if (a->isHidden() && !qobject_cast<const QStackedWidget *>(a->parentWidget()))
            return false;
    return true;
}

// Inside a field (its label, unit and message) or a result row (read whole, as one line).
bool inFieldOrRow(const QWidget *w, const QWidget *page)
{
    for (const QWidget *a = w; a && a != page; a = a->parentWidget())
        if (qobject_cast<const ui::TextField *>(a) || qobject_cast<const ui::ResultRow *>(a))
            return true;
    return false;
}

QString rowLine(const ui::ResultRow *row)
{
    QString line = row->label() + u": "_qs + row->value();
    if (!row->unit().isEmpty())
        line += (row->unit().startsWith(u' ') ? QString() : u" "_qs) + row->unit();
    return line;
}

QString plain(const QLabel *label)
{
    QString text = label->text();
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        static const QRegularExpression tag(u"<[^>]*>"_qs);
        text.replace(u"<br>"_qs, u"\n"_qs).replace(u"<br/>"_qs, u"\n"_qs).remove(tag);
        text.replace(u"&nbsp;"_qs, u" "_qs).replace(u"&lt;"_qs, u"<"_qs).replace(u"&gt;"_qs, u">"_qs)
            .replace(u"&amp;"_qs, u"&"_qs);
    }
    return text.remove(QChar(0x200B)).remove(QChar(0x00AD));
}

// A field for an absolute temperature or pressure, by the unit in it or in its label: the least
// value it may take.
std::optional<double> absoluteZeroOf(const ui::NumberField *field)
{
    static const QRegularExpression difference(uR"(Δ|rise|difference|delta|change|offset|coefficient|step|tolerance|±)"_qs,
                                               QRegularExpression::CaseInsensitiveOption);
    const QString label = field->label();
    if (difference.match(label).hasMatch())
        return std::nullopt;
    const QString unit = field->suffix().trimmed();
    const auto names = [&](QStringView u) {
        const QString name = u.toString();
        return unit == name || label.endsWith(u'(' + name + u')') || label.endsWith(u'[' + name + u']');
    };
    if (names(u"°C"))
        return -273.15;
    if (names(u"°F"))
        return -459.67;
    for (const QStringView u : {u"K", u"bar(a)", u"bara", u"kPa(a)", u"psi(a)", u"psia", u"kPaa"})
        if (names(u))
            return 0.0;
    return std::nullopt;
}

class ResultRulesWalk
{
public:
    ResultRulesWalk(testing_ui::WalkedWindow &window, const QString &screen)
        : m_window(window)
        , m_screen(screen)
        , m_signed(signedByDesign().contains(screen))
        , m_converter(convertsSignedValues().contains(screen))
        , m_signedCurrents(signedCurrentsByDesign().contains(screen))
        , m_signedFlows(signedFlowsByDesign().contains(screen))
        , m_verdictsByValue(verdictsByValue().contains(screen))
    {}

    QStringList run()
    {
        Navigator *nav = m_window.root.navigator();
        const int depth = nav->depth();
        m_page = testing_ui::createScreen(m_screen);
        nav->push(m_page);
        testing_ui::settle();
        noteStatic();
        walkShownFields(QString());
        // Each tab of each tab bar in turn, with the tab bars a tab brings.
        QSet<QPair<const ui::TabBar *, int>> opened;
        for (bool more = true; more && m_page;) {
            more = false;
            for (ui::TabBar *bar : m_page->findChildren<ui::TabBar *>()) {
                if (!bar->isVisibleTo(m_page))
                    continue;
                for (int i = 0; i < bar->count() && !more; ++i) {
                    if (opened.contains({bar, i}))
                        continue;
                    opened.insert({bar, i});
                    if (bar->currentIndex() != i) {
                        QTest::mouseClick(bar->tab(i), Qt::LeftButton);
                        testing_ui::settle();
                    }
                    noteStatic();
                    walkShownFields(bar->tabText(i));
                    more = true;
                }
                if (more)
                    break;
            }
        }
        while (nav->depth() > depth)
            nav->pop();
        testing_ui::settle();
        // What a text says that no typed value changes is a legend, not a result.
        for (const Found &f : std::as_const(m_found))
            if (!m_static.contains(f.widget) || m_changed.contains(f.widget))
                m_faults << f.fault;
        m_faults.removeDuplicates();
        return m_faults;
    }

private:
    struct Shown
    {
        const QWidget *widget;
        QString text;
    };
    struct Found
    {
        const QWidget *widget;
        QString fault;
    };

    // What the page shows as text: its labels outside fields, each result row as one line, the
    // read-only text views.
    QList<Shown> shownTexts() const
    {
        QList<Shown> out;
        for (QLabel *l : m_page->findChildren<QLabel *>())
            if (!l->text().isEmpty() && shownOrOnATab(l, m_page) && !inAppBar(l, m_page) && !inFieldOrRow(l, m_page))
                out << Shown{l, plain(l)};
        for (ui::ResultRow *row : m_page->findChildren<ui::ResultRow *>())
            if (shownOrOnATab(row, m_page) && !inAppBar(row, m_page))
                out << Shown{row, rowLine(row)};
        for (QTextEdit *view : m_page->findChildren<QTextEdit *>())
            if (shownOrOnATab(view, m_page) && view->isReadOnly())
                out << Shown{view, view->toPlainText()};
        return out;
    }

    // The texts as the page (or a tab just opened) shows them before any value is typed: what
    // stays so whatever is typed is a legend, not a result.
    void noteStatic()
    {
        for (const Shown &s : shownTexts())
            if (!m_static.contains(s.widget))
                m_static.insert(s.widget, s.text);
    }

    void walkShownFields(const QString &tab)
    {
        QList<QPointer<ui::NumberField>> fields;
        for (ui::NumberField *f : m_page->findChildren<ui::NumberField *>())
            if (!m_walked.contains(f) && f->isVisibleTo(m_page) && f->edit()->isEnabled() && !f->edit()->isReadOnly())
                fields << f;
        for (const QPointer<ui::NumberField> &field : std::as_const(fields)) {
            if (!field || !m_page)
                return;
            m_walked.insert(field);
            const QString start = field->text();
            const QString name = (tab.isEmpty() ? QString() : tab + u" / "_qs) + accessibleLabel(field);
            for (const QString &value : edgeValues()) {
                if (!field || !m_page || !field->isVisibleTo(m_page))
                    break;
                enter(field, value);
                check(field, name, value);
            }
            if (field && m_page)
                enter(field, start);
        }
        walkShownChoices(tab);
    }

    // Each option of each drop-down, with a value below every zero in the first fields: a unit
    // or a mode picked changes what the same number means.
    void walkShownChoices(const QString &tab)
    {
        // The first field or two of each option: what a unit or a mode picked changes shows there.
        constexpr int kFields = 2;
        constexpr int kOptions = 12;
        const QString value = u"-1000"_qs;
        QList<QPointer<ui::DropDown>> menus;
        for (ui::DropDown *d : m_page->findChildren<ui::DropDown *>())
            if (!m_chosen.contains(d) && d->isVisibleTo(m_page) && d->combo()->isEnabled() && !inAppBar(d, m_page))
                menus << d;
        for (const QPointer<ui::DropDown> &menu : std::as_const(menus)) {
            if (!menu || !m_page)
                return;
            m_chosen.insert(menu);
            QComboBox *combo = menu->combo();
            const int start = combo->currentIndex();
            const QString name = (tab.isEmpty() ? QString() : tab + u" / "_qs) + testing_ui::accessibleName(combo);
            for (int i = 0; i < std::min(combo->count(), kOptions); ++i) {
                if (!menu || !m_page || i == start)
                    continue;
                choose(combo, i);
                int walked = 0;
                for (ui::NumberField *f : m_page->findChildren<ui::NumberField *>()) {
                    if (walked == kFields || !menu)
                        break;
                    if (!f->isVisibleTo(m_page) || !f->edit()->isEnabled() || f->edit()->isReadOnly())
                        continue;
                    ++walked;
                    const QPointer<ui::NumberField> field(f);
                    const QString before = field->text();
                    enter(field, value);
                    if (field && m_page)
                        check(field, name + u" = "_qs + combo->itemText(i) + u", "_qs + accessibleLabel(field), value);
                    if (field && m_page)
                        enter(field, before);
                }
            }
            if (menu && m_page)
                choose(menu->combo(), start);
        }
    }

    void choose(QComboBox *combo, int index)
    {
        const QPointer<QComboBox> shown(combo);
        combo->setCurrentIndex(index);
        if (shown)
            emit combo->activated(index);
        m_window.walk->closeAll();
        testing_ui::settle();
    }

    static QString accessibleLabel(const ui::NumberField *field)
    {
        return field->label().isEmpty() ? testing_ui::accessibleName(field->edit()) : field->label();
    }

    // The value pasted, then the page's calculate action pressed, or where it has none shown,
    // Enter in the field (Enter may only move on to the next field where a page has one).
    void enter(ui::NumberField *field, const QString &text)
    {
        const QPointer<ui::NumberField> shown(field);
        testing_ui::replaceText(field->edit(), text, true);
        QAbstractButton *calculate = nullptr;
        if (m_page)
            for (QAbstractButton *action : m_page->calculateActions())
                if (action->isVisibleTo(m_page) && action->isEnabled()) {
                    calculate = action;
                    break;
                }
        if (calculate)
            QTest::mouseClick(calculate, Qt::LeftButton);
        else if (shown)
            QTest::keyClick(field->edit(), Qt::Key_Return);
        m_window.walk->closeAll();
        testing_ui::settle();
    }

    void check(ui::NumberField *field, const QString &name, const QString &value)
    {
        if (!m_page)
            return;
        const QString where = u"%1 = %2: "_qs.arg(name, value);
        if (const std::optional<double> least = absoluteZeroOf(field)) {
            const std::optional<double> typed = ui::NumberField::parse(value);
            if (field && typed && *typed < *least && !field->hasError())
                m_faults << where + u"taken with no word under the field"_qs;
        }
        bool refused = false;
        for (const ui::NumberField *f : m_page->findChildren<ui::NumberField *>())
            refused = refused || (!m_verdictsByValue && f->isVisibleTo(m_page) && f->hasError());
        static const bool dump = qEnvironmentVariableIsSet("WALK_DUMP");
        const QList<Shown> shown = shownTexts();
        // A value that is not finite gives no verdict either.
        for (const Shown &s : shown)
            refused = refused || testing_ui::showsNotANumber(s.text);
        // The line before: the label above a value shown on its own ("Efficiency (η)", "42.1 %").
        QString before;
        for (const Shown &s : shown) {
            const auto known = m_static.constFind(s.widget);
            if (known != m_static.cend() && *known != s.text)
                m_changed.insert(s.widget);
            for (const QString &line : s.text.split(u'\n')) {
                if (dump)
                    qInfo("%s | %s", qPrintable(where), qPrintable(line.left(200)));
                if (!m_signed)
                    for (const QString &broken : testing_ui::brokenResultRules(line, before))
                        if ((!m_converter || temperatureRule(broken))
                            && !(m_signedCurrents && broken.endsWith(u"a negative current"))
                            && !(m_signedFlows && broken.endsWith(u"a negative flow")))
                            m_found << Found{s.widget, where + u"\"%1\": %2"_qs.arg(line.trimmed().left(120), broken)};
                if (refused && !testing_ui::verdictsIn(line).isEmpty())
                    m_found << Found{s.widget, where + u"\"%1\" beside a refused field or a value not finite"_qs.arg(line.trimmed().left(120))};
                if (!line.trimmed().isEmpty())
                    before = line;
            }
        }
    }

    testing_ui::WalkedWindow &m_window;
    const QString m_screen;
    const bool m_signed;
    const bool m_converter;
    const bool m_signedCurrents;
    const bool m_signedFlows;
    const bool m_verdictsByValue;
    QPointer<ui::ToolScreen> m_page;
    QSet<const ui::NumberField *> m_walked;
    QSet<const ui::DropDown *> m_chosen;
    QHash<const QWidget *, QString> m_static;
    QSet<const QWidget *> m_changed;
    QList<Found> m_found;
    QStringList m_faults;
};

class RegistryResultRules : public ::testing::TestWithParam<QString>
{
protected:
    static void SetUpTestSuite()
    {
        localizationController().setLocale(Locale(u"en"_qs));
        l10n::installCatalogue(lookupAppLocalizations(Locale(u"en"_qs)));
        s_window = std::make_unique<testing_ui::WalkedWindow>();
    }
    static void TearDownTestSuite()
    {
        s_window.reset();
        localizationController().setLocale(Locale(u"tr"_qs));
        l10n::installCatalogue(lookupAppLocalizations(Locale(u"tr"_qs)));
    }

    static std::unique_ptr<testing_ui::WalkedWindow> s_window;
};

std::unique_ptr<testing_ui::WalkedWindow> RegistryResultRules::s_window;

TEST_P(RegistryResultRules, ResultsKeepTheirQuantitysRules)
{
    const QStringList faults = ResultRulesWalk(*s_window, GetParam()).run();
    constexpr int kShown = 60;
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n"
                                  << qPrintable(faults.mid(0, kShown).join(u'\n'));
}

QStringList toolScreens()
{
    QStringList out = testing_ui::screenNames();
    out.removeAll(u"MainMenuScreen"_qs);
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, RegistryResultRules, ::testing::ValuesIn(toolScreens()),
                         [](const ::testing::TestParamInfo<QString> &info) { return info.param.toStdString(); });

} // namespace
