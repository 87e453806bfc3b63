// Every registered screen in every language (seven under the sanitizers: walkedLanguages) at a
// phone's, a tablet's and a desktop's width:
// nothing past the visible width, no text cut without an ellipsis (at any paint, while the page
// opens, switches its language or settles, as well as once it rests), no hint cut in its field, no
// title below the readable size, no painting on once the page has settled with no input, no
// hyphen but inside a word, no "&" lost, Latin terms whole in Arabic, no letter or sign alone on a
// line, no left-to-right line apart from its right-to-left card, no field, drop-down or
// button narrower than its own minimum. Checked in the default state and after each calculate action (once the page stops
// adding widgets), and on every other tab at the phone's width; in English, every control looks
// different disabled.
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "platform/store/preferences.h"
#include "support/drawn_text.h"
#include "support/layout_check.h"
#include "support/lazy_tabs.h"
#include "support/line_check.h"
#include "support/painted_cuts.h"
#include "support/screen_registry.h"
#include "support/text_check.h"
#include "support/ui_driver.h"
#include "ui/frame/tab_bar.h"
#include "ui/fields/text_field.h"
#include "ui/frame/tool_screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <tuple>

using testing_ui::settle;
using testing_ui::settleDone;

namespace {

constexpr int kWidths[] = {360, 800, 1400};
const QList<int> widthsUp(std::begin(kWidths), std::end(kWidths));
const QList<int> widthsDown(std::rbegin(kWidths), std::rend(kWidths));
constexpr int kHeight = 800;
constexpr int kColumnWidth = 760;
// Each language's walk runs as this many cases, over every kParts-th screen.
constexpr int kParts = 3;

// Pages whose own layout adapts to the width instead of the centred column.
const QStringList ownWidthLayout = {u"PartFinderLiteScreen"_qs, u"ValveLeakageScreen"_qs, u"InstrumentHandbookScreen"_qs};

bool inBoundedColumn(const QWidget *w)
{
    for (const QWidget *a = w->parentWidget(); a; a = a->parentWidget())
        if (a->maximumWidth() < QWIDGETSIZE_MAX)
            return true;
    return false;
}

// Counts the paint events of a window's widgets, but the focused one's (a field's cursor blinks).
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *window)
        : m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }

    int count() const { return m_count; }
    // The widgets painted since the last reset, named (the first few).
    QStringList painted() const { return m_painted; }
    void reset()
    {
        m_count = 0;
        m_painted.clear();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            const auto *widget = static_cast<const QWidget *>(watched);
            if (widget->window() == m_window && widget != QApplication::focusWidget() && ++m_count <= 5)
                m_painted << testing_ui::describeWidget(widget);
        }
        return false;
    }

private:
    QWidget *m_window;
    int m_count = 0;
    QStringList m_painted;
};

// Whether a page that has painted comes to rest with no input: three rounds of events in a row
// that paint nothing, within a deadline only a page that paints on for ever misses. Otherwise
// the widgets painted in the last round are in painted.
bool comesToRest(PaintCounter &paints, QStringList *painted)
{
    QElapsedTimer deadline;
    deadline.start();
    for (int quiet = 0; quiet < 3;) {
        if (deadline.elapsed() > 5000)
            return false;
        paints.reset();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        quiet = paints.count() == 0 ? quiet + 1 : 0;
        *painted = paints.painted();
    }
    return true;
}

// The controls of a page whose drawn look stays the same when they are disabled: each enabled
// one is drawn, disabled, drawn again and enabled again.
QStringList unchangedWhenDisabled(QWidget *page)
{
    QStringList out;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!qobject_cast<QAbstractButton *>(w) && !qobject_cast<QComboBox *>(w) && !qobject_cast<QLineEdit *>(w))
            continue;
        if (!w->isVisibleTo(page) || !w->isEnabled() || w->width() <= 0 || w->height() <= 0
            || w->testAttribute(Qt::WA_TransparentForMouseEvents) || w->focusPolicy() == Qt::NoFocus)
            continue;
        // A tab scrolled partly out of its bar fades out under the bar's arrow.
        if (qobject_cast<ui::TabBar *>(w->parentWidget()) && !w->parentWidget()->rect().contains(w->geometry()))
            continue;
        // A text field's edit with the rest of the field: its hint may stand below it.
        QWidget *control = qobject_cast<QLineEdit *>(w) && qobject_cast<ui::TextField *>(w->parentWidget()) ? w->parentWidget() : w;
        const QImage enabled = control->grab().toImage();
        control->setEnabled(false);
        const QImage disabled = control->grab().toImage();
        control->setEnabled(true);
        if (enabled == disabled)
            out << testing_ui::describeWidget(w) + u": looks the same disabled"_qs;
    }
    return out;
}

QStringList languages()
{
    QStringList out;
    for (const QString &code : supportedLocaleCodes())
        out << code;
    return out;
}

// The languages walked. The layout is the same with and without the sanitizers, and the
// optimised build walks every language; under the sanitizers, whose own finds are faults of
// code rather than of a text's length, the languages whose texts take a path of their own:
// English (every control disabled), German (hyphenated, decimal comma), Turkish (its own
// casing, the catalogue texts fall back to), Russian (Cyrillic), Arabic (right to left),
// Chinese (broken between characters) and Hindi (shaped clusters). Spanish, French, Italian,
// Azerbaijani and Ukrainian take the same paths with other words.
QStringList walkedLanguages()
{
#if defined(__SANITIZE_ADDRESS__)
    return {u"ru"_qs, u"zh"_qs, u"ar"_qs, u"de"_qs, u"en"_qs, u"hi"_qs, u"tr"_qs};
#else
    return languages();
#endif
}

class RegistryLayout : public ::testing::TestWithParam<std::tuple<QString, int>>
{
};

TEST_P(RegistryLayout, EveryScreenFitsEveryWidth)
{
    const QString language = std::get<0>(GetParam());
    const int part = std::get<1>(GetParam());
    QStringList problems;
    const qsizetype labelsBefore = testing_ui::labelsReadSoFar();
    // A first start: nothing stored.
    platform::MemoryPreferences store;
    platform::ScopedPreferences useStore{store};
    VelmoraApp root;
    root.resize(kWidths[0], kHeight);
    root.show();
    localizationController().setLocale(Locale(language));
    PaintCounter paints(&root);
    testing_ui::PaintedCuts cuts(&root);
    // Until the page has done what it does after a change (rows added in batches, measured again).
    const auto settleLayouts = [&cuts] { settleDone(cuts.place()); };
    // Each screen opens in the language before this one and is switched to it, painted.
    const QStringList codes = languages();
    const QString before = codes.value((codes.indexOf(language) + codes.size() - 1) % codes.size());
    // The widths in the order given; each resize lays out and paints the whole window again, so
    // the calculated state walks them back from where the default state left the window.
    const auto check = [&](const QString &screen, const QString &state, const QList<int> &widths) {
        paints.reset();
        for (const int width : widths) {
            cuts.setPlace(u"%1 [%2, %3 px, %4]"_qs.arg(screen, language).arg(width).arg(state));
            root.resize(width, kHeight);
            settleLayouts();
            // How texts are drawn (emoji included): at a phone's and a desktop's width, each
            // widget drawn once for the three checks.
            const bool drawn = width != kWidths[1];
            const test::DrawnTextMemo memo;
            QStringList found = testing_ui::layoutProblems(root.navigator()->top(), drawn ? testing_ui::EmojiCheck::Drawn
                                                                                          : testing_ui::EmojiCheck::Skipped);
            if (drawn)
                found << testing_ui::textProblems(root.navigator()->top()) << testing_ui::lineProblems(root.navigator()->top());
            // Tool pages keep their fields in the centred column, or in a column as wide as
            // their own layout says.
            for (const QWidget *field : root.navigator()->top()->findChildren<QWidget *>())
                if ((qobject_cast<const QLineEdit *>(field) || qobject_cast<const QComboBox *>(field))
                    && field->isVisibleTo(root.navigator()->top()) && field->width() > kColumnWidth
                    && !ownWidthLayout.contains(screen) && !inBoundedColumn(field))
                    found << u"%1: %2 px wide, past the centred column"_qs.arg(testing_ui::describeWidget(field))
                                 .arg(field->width());
            for (const QString &p : found)
                problems << u"%1 [%2, %3 px, %4] %5"_qs.arg(screen, language).arg(width).arg(state, p);
        }
        const QString where = u"%1 [%2, %3 px, %4]"_qs.arg(screen, language).arg(widths.last()).arg(state);
        QStringList painted;
        if (paints.count() == 0)
            problems << where + u" never painted"_qs;
        else if (!comesToRest(paints, &painted))
            problems << where + u" paints on with no input: "_qs + painted.join(u", "_qs);
    };
    // Every other tab of each tab bar, and of the bars its tabs show, in the state the page was
    // left in: at the phone's width, where texts are the tightest. The shown tabs were checked
    // at every width above.
    const auto checkOtherTabs = [&](const QString &screen, const QString &state) {
        ui::ToolScreen *top = root.navigator()->top();
        root.resize(kWidths[0], kHeight);
        QSet<const ui::TabBar *> walked;
        const std::function<void(const QString &)> walkBars = [&](const QString &path) {
            for (ui::TabBar *tabs : top->findChildren<ui::TabBar *>()) {
                if (walked.contains(tabs) || !tabs->isVisibleTo(top))
                    continue;
                walked.insert(tabs);
                const int shown = tabs->currentIndex();
                for (int i = 0; i < tabs->count(); ++i) {
                    if (i == shown)
                        continue;
                    const QString where = path + u"tab %1"_qs.arg(i + 1);
                    cuts.setPlace(u"%1 [%2, %3 px, %4, %5]"_qs.arg(screen, language).arg(kWidths[0]).arg(state, where));
                    tabs->setCurrentIndex(i);
                    settleLayouts();
                    for (const QString &p : testing_ui::layoutProblems(top))
                        problems << u"%1 [%2, %3 px, %4, %5] %6"_qs.arg(screen, language).arg(kWidths[0]).arg(state, where, p);
                    walkBars(where + u" > "_qs);
                }
                tabs->setCurrentIndex(shown);
            }
        };
        walkBars({});
        settleLayouts();
    };
    for (const QString &name : testing_ui::screenNames(part, kParts)) {
        const bool isRoot = name == u"MainMenuScreen";
        localizationController().setLocale(Locale(before));
        cuts.setPlace(u"%1 [%2, opened]"_qs.arg(name, before));
        if (!isRoot)
            root.navigator()->push(testing_ui::createScreen(name));
        ui::ToolScreen *page = root.navigator()->top();
        ASSERT_NE(page, nullptr) << qPrintable(name);
        settleLayouts();
        cuts.setPlace(u"%1 [%2 to %3]"_qs.arg(name, before, language));
        localizationController().setLocale(Locale(language));
        settleLayouts();
        testing_ui::buildLazyTabs(page);
        check(name, u"default"_qs, widthsUp);
        // How its controls look disabled: once, in one language.
        if (language == u"en") {
            root.resize(kWidths[0], kHeight);
            settleLayouts();
            for (const QString &p : unchangedWhenDisabled(page))
                problems << u"%1 [%2, %3 px, default] %4"_qs.arg(name, language).arg(kWidths[0]).arg(p);
        }
        const auto actions = page->calculateActions();
        if (!actions.isEmpty()) {
            cuts.setPlace(u"%1 [%2, calculating]"_qs.arg(name, language));
            testing_ui::fillEmptyNumberFields(page);
            for (QAbstractButton *action : actions)
                if (action->isVisibleTo(page) && action->isEnabled())
                    QTest::mouseClick(action, Qt::LeftButton);
            settleLayouts();
            check(name, u"calculated"_qs, widthsDown);
        }
        checkOtherTabs(name, actions.isEmpty() ? u"default"_qs : u"calculated"_qs);
        if (!isRoot) {
            cuts.setPlace(u"%1 [%2, closed]"_qs.arg(name, language));
            root.navigator()->pop();
            settle();
        }
        problems << cuts.take();
    }
    std::printf("%s, part %d: the drawn text of %lld labels read\n", qPrintable(language), part + 1,
                static_cast<long long>(testing_ui::labelsReadSoFar() - labelsBefore));
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " layout problems:\n"
                                    << qPrintable(problems.mid(0, 300).join(u'\n'));
}

// The terms the walk's Arabic check reads in a text: a bracket pair opened before Arabic words
// ends a term, and the value after it reads in the page's direction.
TEST(RegistryLayoutTerms, TermsEndAtBracketsPairedOutsideThem)
{
    const struct
    {
        QString text;
        QStringList terms;
    } cases[] = {
        {u"مؤشر المقاومة (Rs-index): 0.061"_qs, {u"(Rs-index): 0.061"_qs}},
        {u"الفئة / الدقة (±%FS)"_qs, {u"(±%FS)"_qs}},
        {u"PPR (باستخدام f و RPM_ref): 60000.000000"_qs, {}},
        {u"حماية الخط (مصهر / قاطع آلي MCB): 80 A"_qs, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(testing_ui::latinTerms(c.text), c.terms) << qPrintable(c.text);
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, RegistryLayout, ::testing::Combine(::testing::ValuesIn(walkedLanguages()), ::testing::Range(0, kParts)),
                         [](const ::testing::TestParamInfo<std::tuple<QString, int>> &info) {
                             return std::get<0>(info.param).toStdString() + '_' + std::to_string(std::get<1>(info.param) + 1);
                         });

} // namespace
