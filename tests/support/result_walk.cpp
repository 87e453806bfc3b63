#include "support/result_walk.h"

#include "app/navigator.h"
#include "core/decimal_text.h"
#include "core/field_rule.h"
#include "platform/clipboard.h"
#include "support/input_walk.h"
#include "support/result_rules.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/text_field.h"
#include "ui/frame/tab_bar.h"
#include "ui/frame/tool_screen.h"
#include "ui/page/result_row.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <optional>

namespace testing_ui {
namespace {

// The edges of a quantity; in the whole walk each field takes a few of them in turn, and every
// one below its zero (edgesFor).
const QStringList &edgeValues()
{
    static const QStringList values = {u"0"_qs,      u"-0"_qs,   u"-1"_qs,    u"-1000"_qs, u"1e-12"_qs, u"1e12"_qs,
                                       u"1e300"_qs,  u"-1e300"_qs, u"-273.16"_qs, u"0.5"_qs, u"100.5"_qs, u"1e-320"_qs};
    return values;
}

// The same edges as a page that writes decimal commas has them typed.
const QStringList &commaValues()
{
    static const QStringList values = {u"0,5"_qs,   u"-0,5"_qs,    u"-273,16"_qs, u"100,5"_qs, u"-0"_qs,
                                       u"-1000"_qs, u"1,5e300"_qs, u"-1,5e300"_qs, u"1e-12"_qs, u"0"_qs};
    return values;
}

// Values that are not finite: every field takes each of them in the whole walk.
const QStringList &notFiniteValues()
{
    static const QStringList values = {u"Infinity"_qs, u"-Infinity"_qs, u"NaN"_qs, u"1e400"_qs, u"-1e400"_qs};
    return values;
}

// How many of the fields an option brings are walked.
constexpr qsizetype kOptionFields = 6;

// How many options of a long drop-down that an option brings are tried, in turn; a short one
// (a category's few modules) has every option tried.
constexpr int kNestedOptions = 1;
constexpr int kShortMenu = 6;
// How many options of each drop-down are tried, in turn, with decimal commas.
constexpr int kRotatedOptions = 3;

// How many of the edges each field takes in the whole walk.
constexpr int kEdgesPerField = 3;

// Text that reads as no number: how the page answers it is how it answers a value not finite.
const QString kUnreadable = u"abc"_qs;

// Two huge values typed into two fields at once, in turn over the pairs of fields.
const QList<QPair<QString, QString>> &overflowPairs()
{
    static const QList<QPair<QString, QString>> pairs = {
        {u"1e300"_qs, u"1e300"_qs}, {u"-1e300"_qs, u"1e300"_qs}, {u"1e200"_qs, u"-1e200"_qs}};
    return pairs;
}

bool temperatureRule(const QString &fault)
{
    return fault.contains(u"absolute zero") || fault.contains(u"below 0 K") || fault.contains(u"signed zero");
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

// A typed text as a number, an infinity and an overflow included ("1e400" is an infinity).
std::optional<double> typedNumber(const QString &text)
{
    return core::parseDecimalComma(text.trimmed());
}

// A field for an absolute temperature or pressure, by the unit in it or in its label, or a
// temperature by its label alone: the least value it may take.
std::optional<double> absoluteZeroOf(const ui::TextField *field)
{
    static const QRegularExpression difference(
        uR"(Δ|rise|difference|delta|change|offset|coefficient|step|tolerance|±|)"_qs
        uR"(differenz|erhöhung|abweichung|änderung|koeffizient|beiwert|schritt|toleranz)"_qs,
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
    // A temperature with no unit named is one the page writes in °C.
    static const QRegularExpression temperature(uR"(^(temperature|temperatur)$)"_qs, QRegularExpression::CaseInsensitiveOption);
    if (unit.isEmpty() && temperature.match(label.trimmed()).hasMatch())
        return -273.15;
    return std::nullopt;
}

// A rule's own bounds and the values just inside them, each with whether the rule takes it.
struct BoundCase
{
    double value;
    bool taken;
};

QList<BoundCase> boundCases(const core::FieldRule &rule)
{
    using Kind = core::FieldRule::Kind;
    const auto inside = [](double bound, double towards) {
        return bound + towards * std::max(std::fabs(bound), 1.0) * 1e-6;
    };
    if (rule.kind == Kind::Positive)
        return {{0, false}, {inside(0, 1), true}};
    if (rule.kind == Kind::NotNegative)
        return {{0, true}, {inside(0, 1), true}};
    if (rule.kind == Kind::WholeAtLeastOne)
        return {{1, true}, {2, true}};
    if (rule.kind == Kind::Percent)
        return {{0, true}, {inside(0, 1), true}, {100, true}, {inside(100, -1), true}};
    if (rule.kind == Kind::PercentAboveZero)
        return {{0, false}, {inside(0, 1), true}, {100, true}, {inside(100, -1), true}};
    if (rule.kind == Kind::AboveAbsoluteZero || rule.kind == Kind::Above)
        return {{rule.low, false}, {inside(rule.low, 1), true}};
    if (rule.kind == Kind::AtLeast)
        return {{rule.low, true}, {inside(rule.low, 1), true}};
    if (rule.kind == Kind::AtMost)
        return {{rule.high, true}, {inside(rule.high, -1), true}};
    if (rule.kind == Kind::Below)
        return {{rule.high, false}, {inside(rule.high, -1), true}};
    if (rule.kind == Kind::Between)
        return {{rule.low, true}, {inside(rule.low, 1), true}, {rule.high, true}, {inside(rule.high, -1), true}};
    return {};
}

// A number as typed: the shortest digits that read back as it, with a decimal comma if asked.
QString typed(double value, bool comma)
{
    QString text = QString::number(value, 'g', 12);
    return comma ? text.replace(u'.', u',') : text;
}

// A stable number from the screen's name, where the rotation over its fields starts.
int startOf(const QString &screen)
{
    int sum = 0;
    for (const QChar c : screen)
        sum = (sum * 31 + c.unicode()) % 9973;
    return sum;
}

class ResultRulesWalk
{
public:
    ResultRulesWalk(WalkedWindow &window, const QString &screen, const ResultWalkRules &rules, WalkSample sample)
        : m_window(window)
        , m_screen(screen)
        , m_rules(rules)
        , m_sample(sample)
        , m_turn(startOf(screen))
    {}

    QStringList run()
    {
        Navigator *nav = m_window.root.navigator();
        const int depth = nav->depth();
        m_page = createScreen(m_screen);
        nav->push(m_page);
        settle();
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
                        settle();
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
        settle();
        // What a text says that no typed value changes is a legend, not a result.
        for (const Found &f : std::as_const(m_found))
            if (!f.widget || !m_static.contains(f.widget) || m_changed.contains(f.widget))
                m_faults << f.fault;
        m_faults.removeDuplicates();
        if (qEnvironmentVariableIsSet("WALK_COUNT"))
            qInfo("%s: %d cases (%d for options), %d fields, %d menus", qPrintable(m_screen), m_cases, m_optionCases,
                  int(m_walked.size()), int(m_chosen.size()));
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
        // Null for the copied text.
        const QWidget *widget;
        QString fault;
    };
    // What the value must get: anything within the rules, taken by the field's rule, refused
    // under the field, or (a value not finite) answered as unreadable text is, with no floor
    // checked under the field.
    enum class Expect { Any, Taken, Refused, AnsweredAsUnreadable };

    bool rotated() const { return m_sample == WalkSample::Rotated; }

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

    // The page's answer as a whole: its texts and which fields show a message.
    QString answer() const
    {
        QStringList parts;
        for (const Shown &s : shownTexts())
            parts << s.text;
        for (const ui::TextField *f : m_page->findChildren<ui::TextField *>())
            if (f->isVisibleTo(m_page) && f->hasError())
                parts << f->errorText();
        return parts.join(u'\n');
    }

    bool anyFieldRefuses() const
    {
        for (const ui::TextField *f : m_page->findChildren<ui::TextField *>())
            if (f->isVisibleTo(m_page) && f->hasError())
                return true;
        return false;
    }

    // Whether a refused field withholds the verdicts on the page: every one, but on a page whose
    // verdicts each read their own values.
    bool refusalWithholdsVerdicts() const { return !m_rules.verdictsByValue && anyFieldRefuses(); }

    // The texts as the page (or a tab just opened) shows them before any value is typed: what
    // stays so whatever is typed is a legend, not a result.
    void noteStatic()
    {
        for (const Shown &s : shownTexts())
            if (!m_static.contains(s.widget))
                m_static.insert(s.widget, s.text);
    }

    // A number field, or a text field that holds a number as the page opens (its text or hint).
    bool walkable(const ui::TextField *f) const
    {
        if (m_walked.contains(f) || !f->isVisibleTo(m_page) || !f->edit()->isEnabled() || f->edit()->isReadOnly())
            return false;
        if (qobject_cast<const ui::NumberField *>(f))
            return true;
        const auto number = [](const QString &text) {
            const std::optional<double> v = typedNumber(text);
            return v && std::isfinite(*v);
        };
        return number(f->text()) || number(f->hint());
    }

    // The fields shown that no tab or option showed before.
    QList<QPointer<ui::TextField>> shownFields() const
    {
        QList<QPointer<ui::TextField>> fields;
        for (ui::TextField *f : m_page->findChildren<ui::TextField *>())
            if (walkable(f))
                fields << f;
        return fields;
    }

    static QString nameOf(const ui::TextField *field)
    {
        return field->label().isEmpty() ? accessibleName(field->edit()) : field->label();
    }

    // The edges one field takes: a few in turn over the fields, so that each is tried on many,
    // and on a field for an absolute quantity every one below its zero; with a decimal comma one.
    QStringList edgesFor(const ui::TextField *field, int turn) const
    {
        const QStringList &all = rotated() ? commaValues() : edgeValues();
        const int count = rotated() ? 1 : kEdgesPerField;
        QStringList values;
        for (int i = 0; i < count; ++i)
            values << all.value((turn * count + i) % all.size());
        if (const std::optional<double> least = absoluteZeroOf(field); least && !rotated())
            for (const QString &value : all)
                if (const std::optional<double> v = typedNumber(value); v && *v < *least && !values.contains(value))
                    values << value;
        return values;
    }
    QStringList notFiniteFor(int turn) const
    {
        if (!rotated())
            return notFiniteValues();
        return {notFiniteValues().value(turn % notFiniteValues().size())};
    }

    // The fields shown and not yet walked, then the drop-downs; depth counts the options picked
    // that showed them.
    void walkShownFields(const QString &where, int depth = 0)
    {
        if (!m_page)
            return;
        // A field left empty takes its hint's example, as a user fills a form: a page computes
        // nothing while a value it needs is missing.
        fillEmptyNumberFields(m_page);
        QList<QPointer<ui::TextField>> fields = shownFields();
        // An option that brings many fields (more rows of a table) has its first ones walked.
        if (depth > 0 && fields.size() > kOptionFields)
            fields.resize(kOptionFields);
        // The page computed with what it opens with: what a value the page ignores leaves.
        QString startAnswer;
        if (!fields.isEmpty()) {
            enter(fields.first(), fields.first()->text());
            startAnswer = answer();
        }
        for (const QPointer<ui::TextField> &field : fields) {
            if (!field || !m_page)
                return;
            m_walked.insert(field);
            walkField(field, where, startAnswer);
        }
        walkPairs(fields, where);
        walkShownChoices(where, depth);
    }

    // The field's values in turn, the others as the page opened; the field given back its text
    // after (the next value typed computes the page again).
    void walkField(ui::TextField *f, const QString &where, const QString &startAnswer)
    {
        const QPointer<ui::TextField> field(f);
        const QString start = field->text();
        const QString name = (where.isEmpty() ? QString() : where + u" / "_qs) + nameOf(field);
        const int turn = m_turn++;
        const auto number = qobject_cast<ui::NumberField *>(f);
        QList<core::FieldRule> rules;
        const auto noteRule = [&] {
            if (number && field && number->lastRule() && !rules.contains(*number->lastRule()))
                rules << *number->lastRule();
        };
        const auto shows = [&] { return field && m_page && field->isVisibleTo(m_page); };
        const QStringList edges = edgesFor(field, turn);
        const QStringList notFinite = notFiniteFor(turn);
        // One value in turn also goes through the page's copy action: a report says what the
        // page says.
        const int copied = rotated() ? -1 : turn % int(edges.size() + notFinite.size());
        int index = 0;
        for (const QString &value : edges) {
            if (!shows())
                break;
            enter(field, value);
            check(field, name, value, Expect::Any);
            if (index++ == copied)
                checkCopy(name, value);
            noteRule();
        }
        // Unreadable text, then each value not finite: refused like it (the page's answer the
        // same, the tool's own message for invalid input), or under a field by the rule.
        bool unreadableAnswered = false;
        std::optional<QString> unreadableAnswer;
        if (!rotated() && shows()) {
            enter(field, kUnreadable);
            unreadableAnswer = answer();
            unreadableAnswered = anyFieldRefuses() || *unreadableAnswer != startAnswer;
            noteRule();
        }
        for (const QString &value : notFinite) {
            if (!shows())
                break;
            enter(field, value);
            // Unreadable text taken silently as the field's start value is no refusal to be like.
            const bool likeUnreadable =
                !unreadableAnswer || anyFieldRefuses() || (unreadableAnswered && answer() == *unreadableAnswer);
            check(field, name, value, likeUnreadable ? Expect::AnsweredAsUnreadable : Expect::Any);
            if (field && m_page && unreadableAnswered && !anyFieldRefuses() && answer() == startAnswer)
                m_found << Found{nullptr, u"%1 = %2: taken as if the field held its start value, with no word, where "
                                          "unreadable text is answered"_qs.arg(name, value)};
            if (index++ == copied)
                checkCopy(name, value);
            noteRule();
        }
        // Each rule's own bounds and the values just inside: what every rule the field checked
        // takes must compute, and stay finite.
        QList<QPair<QString, Expect>> bounds;
        for (const core::FieldRule &rule : std::as_const(rules))
            for (const BoundCase &c : boundCases(rule)) {
                const bool taken = std::all_of(rules.cbegin(), rules.cend(), [&](const core::FieldRule &r) { return r.holds(c.value); });
                bounds.append({typed(c.value, rotated()), taken ? Expect::Taken : c.taken ? Expect::Any : Expect::Refused});
            }
        if (rotated() && !bounds.isEmpty())
            bounds = {bounds.value(turn % bounds.size())};
        for (const auto &[value, expect] : std::as_const(bounds)) {
            if (!shows())
                break;
            enter(field, value);
            check(field, name, value, expect);
        }
        if (field && m_page)
            replaceText(field->edit(), start, true);
    }

    // Two huge values in two neighbouring fields at once, the pairs of values in turn.
    void walkPairs(const QList<QPointer<ui::TextField>> &fields, const QString &where)
    {
        if (rotated())
            return;
        for (qsizetype i = 0; i + 1 < fields.size(); ++i) {
            const QPointer<ui::TextField> a = fields[i];
            const QPointer<ui::TextField> b = fields[i + 1];
            if (!m_page || !a || !b || !a->isVisibleTo(m_page) || !b->isVisibleTo(m_page))
                continue;
            const auto &[first, second] = overflowPairs().value(int(i % overflowPairs().size()));
            const QString startA = a->text();
            const QString startB = b->text();
            replaceText(a->edit(), first, true);
            enter(b, second);
            const QString name = (where.isEmpty() ? QString() : where + u" / "_qs) + nameOf(a) + u", "_qs + nameOf(b);
            if (a && b)
                check(a, name, first + u", "_qs + second, Expect::Any);
            if (a && m_page)
                replaceText(a->edit(), startA, true);
            if (b && m_page)
                replaceText(b->edit(), startB, true);
        }
    }

    // Each option of each drop-down, with a value below every zero and one not finite in the
    // first fields, and the fields the option brings walked as a tab's: a unit or a mode picked
    // changes what the same number means. A long drop-down an option brings (a category's units)
    // has one of its options tried, in turn; with decimal commas a few options of each of the
    // tab's own drop-downs.
    void walkShownChoices(const QString &where, int depth)
    {
        if (depth > (rotated() ? 0 : 1))
            return;
        QList<QPointer<ui::DropDown>> menus;
        for (ui::DropDown *d : m_page->findChildren<ui::DropDown *>())
            if (d->isVisibleTo(m_page) && d->combo()->isEnabled() && !inAppBar(d, m_page))
                menus << d;
        for (const QPointer<ui::DropDown> &menu : std::as_const(menus)) {
            if (!menu || !m_page)
                return;
            // A page may make a drop-down again with an option picked elsewhere: the same name
            // and options are the same menu.
            QString key = accessibleName(menu->combo());
            for (int i = 0; i < menu->combo()->count(); ++i)
                key += u'\n' + menu->combo()->itemText(i);
            if (m_chosen.contains(key))
                continue;
            m_chosen.insert(key);
            QComboBox *combo = menu->combo();
            const int start = combo->currentIndex();
            if (qEnvironmentVariableIsSet("WALK_COUNT"))
                qInfo("%s: menu %s, %d options", qPrintable(m_screen), qPrintable(accessibleName(combo)), combo->count());
            const QString name = (where.isEmpty() ? QString() : where + u" / "_qs) + accessibleName(combo);
            const int count = menu->combo()->count();
            // A long list an option brings (a category's units) has a few tried, in turn; with
            // decimal commas every list does.
            const bool whole = rotated() ? count <= kNestedOptions : depth == 0 || count <= kShortMenu;
            const int first = whole ? 0 : m_turn % std::max(count, 1);
            const int tried = whole ? count : std::min(count, rotated() ? kRotatedOptions : kNestedOptions);
            for (int n = 0; menu && m_page && n < tried; ++n) {
                const int i = (first + n) % count;
                if (i == start)
                    continue;
                choose(menu->combo(), i);
                if (menu && m_page)
                    walkOption(name + u" = "_qs + menu->combo()->itemText(i), depth);
            }
            if (menu && m_page)
                choose(menu->combo(), start);
        }
        if (depth == 0 && !rotated())
            walkUnitTexts(where);
    }

    // A unit typed into a text field (a sheet's "bar(g)") is a choice as a drop-down's is: the
    // absolute and gauge forms of the pressure units each in turn.
    void walkUnitTexts(const QString &where)
    {
        // A unit that says gauge or absolute: one the page reads, not only writes behind numbers.
        static const QRegularExpression pressureUnit(uR"(^(m?bar|k?Pa|MPa|psi)(\((a|g)\)|a|g)$)"_qs);
        static const QStringList units = {u"bar(a)"_qs, u"kPa(a)"_qs, u"psi(a)"_qs, u"bar(g)"_qs, u"kPa(g)"_qs, u"psi(g)"_qs};
        QList<QPointer<ui::TextField>> fields;
        for (ui::TextField *f : m_page->findChildren<ui::TextField *>())
            if (!qobject_cast<ui::NumberField *>(f) && f->isVisibleTo(m_page) && f->edit()->isEnabled()
                && !f->edit()->isReadOnly() && pressureUnit.match(f->text().trimmed()).hasMatch())
                fields << f;
        for (const QPointer<ui::TextField> &field : std::as_const(fields)) {
            if (!field || !m_page || m_chosen.contains(nameOf(field)))
                continue;
            m_chosen.insert(nameOf(field));
            const QString start = field->text();
            const QString name = (where.isEmpty() ? QString() : where + u" / "_qs) + nameOf(field);
            for (const QString &unit : units) {
                if (!field || !m_page || unit == start.trimmed())
                    continue;
                enter(field, unit);
                if (field && m_page)
                    walkOption(name + u" = "_qs + unit, 0);
            }
            if (field && m_page)
                enter(field, start);
        }
    }

    // An option just picked: a value below every zero and one not finite in the first fields,
    // then what the option shows that no other did, walked as a tab's.
    void walkOption(const QString &option, int depth)
    {
        // The first field or two: what a unit or a mode picked changes shows there.
        constexpr int kFields = 2;
        ++m_depth;
        const int turn = m_turn++;
        const QStringList values = rotated() ? QStringList{commaValues().value(turn % commaValues().size())}
                                             : QStringList{u"-1000"_qs, notFiniteValues().value(turn % notFiniteValues().size())};
        int walked = 0;
        const QList<ui::TextField *> all = m_page->findChildren<ui::TextField *>();
        const QList<QPointer<ui::TextField>> fields(all.cbegin(), all.cend());
        for (const QPointer<ui::TextField> &field : fields) {
            if (walked == (rotated() ? 1 : kFields) || !m_page)
                break;
            if (!field || !field->isVisibleTo(m_page) || !field->edit()->isEnabled() || field->edit()->isReadOnly()
                || !(qobject_cast<ui::NumberField *>(field) || m_walked.contains(field)))
                continue;
            const QString before = field->text();
            // The first field takes both, the second the value below every zero.
            for (const QString &value : walked == 0 ? values : values.mid(0, 1)) {
                if (!field || !m_page)
                    break;
                enter(field, value);
                // A value not finite is answered here as the field's walk found it answered.
                if (field && m_page)
                    check(field, option + u", "_qs + nameOf(field), value,
                          showsNotANumber(value) || !std::isfinite(typedNumber(value).value_or(0)) ? Expect::AnsweredAsUnreadable
                                                                                                    : Expect::Any);
            }
            ++walked;
            if (field && m_page)
                replaceText(field->edit(), before, true);
        }
        if (m_page) {
            noteStatic();
            walkShownFields(option, depth + 1);
        }
        --m_depth;
    }

    void choose(QComboBox *combo, int index)
    {
        const QPointer<QComboBox> shown(combo);
        combo->setCurrentIndex(index);
        if (shown)
            emit combo->activated(index);
        m_window.walk->closeAll();
        settle();
    }

    QAbstractButton *calculateAction() const
    {
        if (m_page)
            for (QAbstractButton *action : m_page->calculateActions())
                if (action->isVisibleTo(m_page) && action->isEnabled())
                    return action;
        return nullptr;
    }

    // The value pasted, then the page's calculate action pressed, or where it has none shown,
    // Enter in the field (Enter may only move on to the next field where a page has one).
    void enter(ui::TextField *field, const QString &text)
    {
        const QPointer<ui::TextField> shown(field);
        replaceText(field->edit(), text, true);
        if (QAbstractButton *calculate = calculateAction())
            QTest::mouseClick(calculate, Qt::LeftButton);
        else if (shown)
            QTest::keyClick(field->edit(), Qt::Key_Return);
        m_window.walk->closeAll();
        settle();
        ++m_cases;
        if (m_depth > 0)
            ++m_optionCases;
    }

    // The page's copy action, as a user presses it after computing.
    QAbstractButton *copyAction() const
    {
        static const QRegularExpression copy(uR"(\bcopy\b|kopier)"_qs, QRegularExpression::CaseInsensitiveOption);
        for (QAbstractButton *b : m_page->findChildren<QAbstractButton *>()) {
            if (!b->isVisibleTo(m_page) || !b->isEnabled())
                continue;
            const QString name = b->text().isEmpty() ? accessibleName(b) : b->text();
            if (copy.match(name).hasMatch() && !name.contains(u"CSV", Qt::CaseInsensitive))
                return b;
        }
        return nullptr;
    }

    void checkCopy(const QString &name, const QString &value)
    {
        QAbstractButton *copy = m_page ? copyAction() : nullptr;
        if (!copy)
            return;
        platform::clipboard().setText(QString());
        m_window.walk->press(copy, m_page);
        settle();
        if (!m_page)
            return;
        const QString text = platform::clipboard().text();
        QString before;
        checkLines(nullptr, u"%1 = %2: copied "_qs.arg(name, value), text, refusalWithholdsVerdicts() || showsNotFinite(text),
                   before, value);
    }

    bool infinityByDesign(const QString &line) const
    {
        return std::any_of(m_rules.infinityByDesign.cbegin(), m_rules.infinityByDesign.cend(),
                           [&](const QRegularExpression &re) { return re.match(line).hasMatch(); });
    }

    // Each line of a text read by the rules; before is the line above it, from the text before
    // where this one starts (a label over a value shown on its own: "Efficiency (η)", "42.1 %").
    // Where refused, a field shows a refusal or a value shown is not finite: no verdict stands.
    // Whether the broken rule is the typed value echoed as typed ("\"-1000 kΩ\"" for -1000): a
    // report's line of inputs in a copy, or on the page a word that is not finite ("Battery V:
    // NaN V"), as unreadable text is echoed. A signed zero is never an echo: it is shown without
    // its sign.
    static bool echoes(const QString &broken, const QString &typed, bool copied)
    {
        if (broken.endsWith(u"a signed zero") || (!copied && !showsNotANumber(typed)))
            return false;
        const QString quoted = u'"' + typed.trimmed();
        if (!broken.startsWith(quoted))
            return false;
        const QChar next = quoted.size() < broken.size() ? broken.at(quoted.size()) : QChar();
        return !next.isDigit() && next != u'.' && next != u',' && next != u'e' && next != u'E';
    }

    // Each line of a text read by the rules; before is the line above it, from the text before
    // where this one starts (a label over a value shown on its own: "Efficiency (η)", "42.1 %").
    // Where refused, a field shows a refusal or a value shown is not finite: no verdict stands.
    void checkLines(const QWidget *widget, const QString &where, const QString &text, bool refused, QString &before,
                    const QString &typed)
    {
        static const bool dump = qEnvironmentVariableIsSet("WALK_DUMP");
        const bool copied = !widget;
        const bool wordTyped = showsNotANumber(typed);
        for (const QString &line : text.split(u'\n')) {
            if (dump)
                qInfo("%s | %s", qPrintable(where), qPrintable(line.left(200)));
            const QString shown = line.trimmed().left(120);
            const bool echo = wordTyped && line.contains(typed.trimmed());
            if (showsNotANumber(line) && !infinityByDesign(line) && !echo)
                m_found << Found{widget, where + u"\"%1\": a value that is not finite"_qs.arg(shown)};
            if (!m_rules.signedResults)
                for (const QString &broken : brokenResultRules(line, before))
                    if ((!m_rules.convertsSigned || temperatureRule(broken)) && !echoes(broken, typed, copied)
                        && std::none_of(m_rules.signedQuantities.cbegin(), m_rules.signedQuantities.cend(),
                                        [&](const QString &q) { return broken.endsWith(q); }))
                        m_found << Found{widget, where + u"\"%1\": %2"_qs.arg(shown, broken)};
            if (refused && !verdictsIn(line).isEmpty())
                m_found << Found{widget, where + u"\"%1\" beside a refused field or a value not finite"_qs.arg(shown)};
            if (!line.trimmed().isEmpty())
                before = line;
        }
    }

    // Whether a text shows a value that is not finite where no infinity is the tool's answer.
    bool showsNotFinite(const QString &text) const
    {
        const QStringList lines = text.split(u'\n');
        return std::any_of(lines.cbegin(), lines.cend(),
                           [&](const QString &line) { return showsNotANumber(line) && !infinityByDesign(line); });
    }

    void check(ui::TextField *field, const QString &name, const QString &value, Expect expect)
    {
        if (!m_page || !field)
            return;
        const QString where = u"%1 = %2: "_qs.arg(name, value);
        if (const std::optional<double> least = absoluteZeroOf(field); least && expect != Expect::AnsweredAsUnreadable) {
            const std::optional<double> number = typedNumber(value);
            if (number && *number < *least && !field->hasError())
                m_faults << where + u"taken with no word under the field"_qs;
        }
        const auto number = qobject_cast<ui::NumberField *>(field);
        if (expect == Expect::Taken && number && number->ruleRefused())
            m_faults << where + u"refused, though every rule the field checks takes it"_qs;
        if (expect == Expect::Refused && !field->hasError())
            m_faults << where + u"taken, though the field's rule refuses it"_qs;
        const QList<Shown> shown = shownTexts();
        const bool refused = refusalWithholdsVerdicts()
                             || std::any_of(shown.cbegin(), shown.cend(), [&](const Shown &s) { return showsNotFinite(s.text); });
        QString before;
        for (const Shown &s : shown) {
            const auto known = m_static.constFind(s.widget);
            if (known != m_static.cend() && *known != s.text)
                m_changed.insert(s.widget);
            checkLines(s.widget, where, s.text, refused, before, value);
        }
    }

    WalkedWindow &m_window;
    const QString m_screen;
    const ResultWalkRules m_rules;
    const WalkSample m_sample;
    // Where the rotation of values over the fields stands.
    int m_turn;
    QPointer<ui::ToolScreen> m_page;
    QSet<const ui::TextField *> m_walked;
    QSet<QString> m_chosen;
    QHash<const QWidget *, QString> m_static;
    QSet<const QWidget *> m_changed;
    QList<Found> m_found;
    QStringList m_faults;
    int m_cases = 0;
    int m_optionCases = 0;
    int m_depth = 0;
};

} // namespace

QStringList walkResultRules(WalkedWindow &window, const QString &screen, const ResultWalkRules &rules, WalkSample sample)
{
    return ResultRulesWalk(window, screen, rules, sample).run();
}

} // namespace testing_ui
