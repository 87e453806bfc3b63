// Every registered screen in the real window, driven by the keyboard alone: the page opens in its
// first field, Tab goes through every control in the order the page shows them (line by line
// from the top, in the reading direction) at a phone's and a desktop's width in a left-to-right
// and a right-to-left language, and Enter in any field computes as the Calculate button does.
// No part of a page opens a window of its own on the way.
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/localization_controller.h"
#include "platform/store/preferences.h"
#include "screens/main_menu_screen.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"
#include "ui/kernel/accessibility.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/keyboard.h"
#include "ui/frame/modal_layer.h"
#include "ui/controls/switch.h"
#include "ui/frame/tab_bar.h"
#include "ui/frame/tool_screen.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QButtonGroup>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using testing_ui::settle;

namespace {

constexpr int kWidths[] = {360, 1400};
constexpr int kHeight = 760;

// Pages where Enter in a field moves on to the next field rather than computing.
const QStringList kEnterMovesOn{u"AnalyzerCalibrationScreen"_qs, u"DeltaYildizTool"_qs};

bool exclusiveChoice(const QWidget *w)
{
    const auto *b = qobject_cast<const QAbstractButton *>(w);
    return b && b->isCheckable() && (b->autoExclusive() || b->group());
}

// What a user reaches with Tab on the page: shown, enabled controls that take Tab themselves;
// of a group of exclusive choices one, so groups are counted apart.
struct Reachable
{
    QSet<QWidget *> single;
    QSet<const QObject *> groups;
};

const QObject *groupOf(const QAbstractButton *b)
{
    return b->group() ? static_cast<const QObject *>(b->group()) : b->parent();
}

Reachable reachable(QWidget *page)
{
    Reachable out;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || !w->isVisible() || !w->isEnabled())
            continue;
        if (exclusiveChoice(w))
            out.groups.insert(groupOf(static_cast<QAbstractButton *>(w)));
        else
            out.single.insert(w);
    }
    return out;
}

// The place of w in container's coordinates; a control inside a scrolled area below container
// takes the area's place, which does not move as the area scrolls.
QRect placeIn(QWidget *w, QWidget *container)
{
    QWidget *stand = w;
    for (QWidget *a = w->parentWidget(); a && a != container; a = a->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(a); area && area->widget() && area->widget()->isAncestorOf(w))
            stand = area;
    return {stand->mapTo(container, QPoint(0, 0)), stand->size()};
}

// The innermost scrolled content (else the page) that holds both.
QWidget *commonContainer(QWidget *a, QWidget *b, QWidget *page)
{
    for (QWidget *c = a->parentWidget(); c && c != page; c = c->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(c->parentWidget() ? c->parentWidget()->parentWidget() : nullptr);
            area && area->widget() == c && c->isAncestorOf(b))
            return c;
    return page;
}

QString describe(QWidget *w)
{
    const QString name = testing_ui::accessibleName(w).left(30);
    return QString::fromLatin1(w->metaObject()->className()) + u" \""_qs + name + u'"';
}

// Windows shown while it watches, other than the program's window, a popup or a tool tip: a
// part of a page shown before it was placed opens as a window and takes the keyboard.
class WindowsShown : public QObject
{
public:
    WindowsShown() { qApp->installEventFilter(this); }
    QStringList shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            const Qt::WindowType type = w->windowType();
            if (w->isWindow() && type != Qt::Popup && type != Qt::ToolTip && !qobject_cast<VelmoraApp *>(w))
                shown << QString::fromLatin1(w->metaObject()->className()) + u" \""_qs + w->objectName() + u'"';
        }
        return false;
    }
};

// Where the focus went when it left the page: the widget, its window, an open popup or layer.
QString whereFocusIs()
{
    QWidget *focus = QApplication::focusWidget();
    QStringList parts{focus ? describe(focus) : u"nothing"_qs};
    if (focus)
        parts << u"in window "_qs + QString::fromLatin1(focus->window()->metaObject()->className());
    if (QWidget *popup = QApplication::activePopupWidget())
        parts << u"popup "_qs + describe(popup);
    if (QWidget *modal = QApplication::activeModalWidget())
        parts << u"modal "_qs + describe(modal);
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible() && !qobject_cast<VelmoraApp *>(top))
            parts << u"window "_qs + describe(top) + u" "_qs + top->objectName();
    QWidget *active = QApplication::activeWindow();
    parts << u"active window "_qs + (active ? describe(active) : u"none"_qs);
    if (ui::ModalLayer *layer = ui::ModalLayer::top(active))
        parts << u"layer "_qs + describe(layer);
    return parts.join(u", "_qs);
}

// Whether b may come right after a: not wholly above it, and not before it on its line.
QString orderFault(QWidget *a, QWidget *b, QWidget *page, bool rtl)
{
    QWidget *container = commonContainer(a, b, page);
    const QRect ra = placeIn(a, container);
    const QRect rb = placeIn(b, container);
    if (rb.bottom() < ra.top())
        return u"%1 comes after %2 above it"_qs.arg(describe(b), describe(a));
    const bool sameLine = rb.top() < ra.bottom() && ra.top() < rb.bottom();
    if (sameLine && (rtl ? rb.left() > ra.right() : rb.right() < ra.left()))
        return u"%1 comes after %2 that follows it on their line"_qs.arg(describe(b), describe(a));
    return {};
}

bool isTextField(const QWidget *w)
{
    const auto *edit = qobject_cast<const QLineEdit *>(w);
    return edit && !edit->isReadOnly();
}

bool inAppBar(const QWidget *w, const QWidget *page)
{
    for (const QWidget *a = w; a && a != page; a = a->parentWidget())
        if (qobject_cast<const ui::AppBar *>(a))
            return true;
    return false;
}

class RegistryKeyboard : public ::testing::TestWithParam<QString>
{
protected:
    static void SetUpTestSuite()
    {
        s_store = std::make_unique<platform::MemoryPreferences>();
        s_useStore = std::make_unique<platform::ScopedPreferences>(*s_store);
        s_root = std::make_unique<VelmoraApp>();
        s_root->resize(kWidths[0], kHeight);
        s_root->show();
        s_root->activateWindow();
        QApplication::setActiveWindow(s_root.get());
        settle();
    }
    static void TearDownTestSuite()
    {
        s_root.reset();
        s_useStore.reset();
        s_store.reset();
        localizationController().setLocale(Locale(u"tr"_qs));
    }

    void SetUp() override
    {
        close();
        // Each screen starts in the active window, whatever the one before did.
        s_root->activateWindow();
        QApplication::setActiveWindow(s_root.get());
        m_windows = std::make_unique<WindowsShown>();
    }
    void TearDown() override
    {
        EXPECT_TRUE(m_windows->shown.isEmpty())
            << GetParam().toStdString() << " shows windows of its own: " << qPrintable(m_windows->shown.join(u", "_qs));
        m_windows.reset();
    }
    std::unique_ptr<WindowsShown> m_windows;

    // Opens the screen on top of the menu in this language.
    ui::ToolScreen *open(const QString &language)
    {
        localizationController().setLocale(Locale(language));
        s_root->navigator()->push(testing_ui::createScreen(GetParam()));
        settle();
        return s_root->navigator()->top();
    }
    void close()
    {
        while (s_root->navigator()->depth() > 1)
            s_root->navigator()->pop();
        settle();
    }

    static std::unique_ptr<platform::MemoryPreferences> s_store;
    static std::unique_ptr<platform::ScopedPreferences> s_useStore;
    static std::unique_ptr<VelmoraApp> s_root;
};

std::unique_ptr<platform::MemoryPreferences> RegistryKeyboard::s_store;
std::unique_ptr<platform::ScopedPreferences> RegistryKeyboard::s_useStore;
std::unique_ptr<VelmoraApp> RegistryKeyboard::s_root;

TEST_P(RegistryKeyboard, TabFollowsThePageFromItsFirstField)
{
    for (const QString &language : {u"en"_qs, u"ar"_qs}) {
        ui::ToolScreen *page = open(language);
        ASSERT_TRUE(page);
        const bool rtl = language == u"ar";
        for (const int width : kWidths) {
            s_root->resize(width, kHeight);
            testing_ui::settleDone(GetParam());
            const std::string at = u"%1 [%2, %3 px]"_qs.arg(GetParam(), language).arg(width).toStdString();
            const Reachable want = reachable(page);
            const qsizetype stops = want.single.size() + want.groups.size();
            if (stops == 0)
                continue;
            // Starts where the page opened (the first field), else at the page.
            if (!page->isAncestorOf(QApplication::focusWidget()))
                page->setFocus();
            QList<QWidget *> reached;
            for (qsizetype i = 0; i < stops + 1; ++i) {
                QWidget *from = QApplication::focusWidget();
                QTest::keyClick(from ? from : page, Qt::Key_Tab);
                QWidget *focus = QApplication::focusWidget();
                ASSERT_TRUE(focus && page->isAncestorOf(focus))
                    << at << ": Tab left the page after " << (reached.isEmpty() ? "the start" : qPrintable(describe(reached.back())))
                    << " for " << qPrintable(whereFocusIs());
                reached << focus;
            }
            // Once round the page, and back to where the round began.
            EXPECT_EQ(reached.back(), reached.front()) << at << ": the round does not close after " << stops << " stops";
            reached.removeLast();
            QSet<QWidget *> single;
            QSet<const QObject *> groups;
            for (QWidget *w : std::as_const(reached)) {
                if (exclusiveChoice(w))
                    groups.insert(groupOf(static_cast<QAbstractButton *>(w)));
                else
                    single.insert(w);
            }
            for (QWidget *w : want.single)
                EXPECT_TRUE(single.contains(w)) << at << ": Tab never reaches " << qPrintable(describe(w));
            EXPECT_EQ(groups.size(), want.groups.size()) << at << ": groups of choices Tab reaches";
            // One step of the round goes back up: the wrap from the last stop to the first.
            QStringList faults;
            for (qsizetype i = 0; i < reached.size(); ++i)
                if (const QString f = orderFault(reached[i], reached[(i + 1) % reached.size()], page, rtl); !f.isEmpty())
                    faults << f;
            EXPECT_LE(faults.size(), 1) << at << ": Tab goes back " << faults.size() << " times in a round:\n"
                                        << qPrintable(faults.join(u'\n'));
        }
        // A page that opens again gives its first field the focus.
        close();
        page = open(language);
        QWidget *focus = QApplication::focusWidget();
        const std::string opened = GetParam().toStdString() + " [" + language.toStdString() + "]";
        for (QLineEdit *w : page->findChildren<QLineEdit *>()) {
            if (!isTextField(w) || !w->isVisible() || !w->isEnabled() || inAppBar(w, page) || w == focus
                || w->focusProxy())
                continue;
            if (!focus || !isTextField(focus) || !page->isAncestorOf(focus)) {
                ADD_FAILURE() << opened << ": opens with the focus outside its fields";
                break;
            }
            if (!orderFault(focus, w, page, rtl).isEmpty()) {
                ADD_FAILURE() << opened << ": opens in " << qPrintable(describe(focus)) << " after "
                              << qPrintable(describe(w));
                break;
            }
        }
        close();
    }
}

// The nearest of the page's calculate actions to the field in the page's tree.
QAbstractButton *nearestAction(QWidget *field, ui::ToolScreen *page)
{
    QAbstractButton *best = nullptr;
    int bestDepth = 1 << 30;
    for (QAbstractButton *action : page->calculateActions()) {
        if (!action->isVisible() || !action->isEnabled())
            continue;
        int depth = 0;
        QWidget *meet = field->parentWidget();
        for (; meet && !meet->isAncestorOf(action); meet = meet->parentWidget())
            ++depth;
        if (meet && depth < bestDepth) {
            best = action;
            bestDepth = depth;
        }
    }
    return best;
}

// The field's own action, as the page shows it: the first calculate action below the field that
// stands under it (their columns overlap), else the nearest one in the page's tree (an app-bar
// action, a button beside the field).
QAbstractButton *actionFor(QWidget *field, ui::ToolScreen *page)
{
    const QRect at(field->mapTo(page, QPoint(0, 0)), field->size());
    QAbstractButton *under = nullptr;
    int underTop = 0;
    for (QAbstractButton *action : page->calculateActions()) {
        if (!action->isVisible() || !action->isEnabled())
            continue;
        const QRect place(action->mapTo(page, QPoint(0, 0)), action->size());
        const bool overlaps = place.left() <= at.right() && at.left() <= place.right();
        if (overlaps && place.top() >= at.bottom() && (!under || place.top() < underTop)) {
            under = action;
            underTop = place.top();
        }
    }
    return under ? under : nearestAction(field, page);
}

TEST_P(RegistryKeyboard, EnterInEveryFieldComputesAsTheButton)
{
    ui::ToolScreen *page = open(u"en"_qs);
    ASSERT_TRUE(page);
    s_root->resize(800, kHeight);
    testing_ui::settleDone(GetParam());
    const std::string screen = GetParam().toStdString();
    // Every button that says Calculate is one of the page's calculate actions.
    for (QAbstractButton *b : page->findChildren<QAbstractButton *>()) {
        const QString text = QString(b->text()).remove(u'&').trimmed();
        // A switch that says so ("Calculate time automatically") is a choice, not an action.
        if (b->isVisible() && !b->isCheckable() && text.startsWith(u"calculate"_qs, Qt::CaseInsensitive)) {
            EXPECT_TRUE(page->calculateActions().contains(b)) << screen << ": \"" << qPrintable(text)
                                                             << "\" is no calculate action of the page";
        }
    }
    if (kEnterMovesOn.contains(GetParam()) || page->calculateActions().isEmpty()) {
        close();
        return;
    }
    QList<QPointer<QLineEdit>> fields;
    for (QLineEdit *edit : page->findChildren<QLineEdit *>())
        if (isTextField(edit) && edit->isVisible() && edit->isEnabled() && !inAppBar(edit, page)
            && !qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
            fields << edit;
    for (const QPointer<QLineEdit> &field : std::as_const(fields)) {
        if (!field || !field->isVisible() || !field->isEnabled())
            continue;
        QAbstractButton *action = actionFor(field, page);
        if (!action)
            continue;
        const std::string at = screen + " " + qPrintable(describe(field));
        // Each field's own value, changed: Enter shows what the button then shows again.
        QStringList enterShown;
        QStringList buttonShown;
        // A page that shows the clock may tick between the two reads; a fault shows on every try.
        for (int attempt = 0; attempt < 3; ++attempt) {
            field->setFocus();
            field->end(false);
            if (attempt == 0)
                QTest::keyClicks(field, u"1"_qs);
            QTest::keyClick(field, Qt::Key_Return);
            settle();
            if (ui::ModalLayer *layer = ui::ModalLayer::top(s_root.get()))
                layer->dismiss();
            enterShown = testing_ui::visibleTexts(page);
            action->click();
            settle();
            if (ui::ModalLayer *layer = ui::ModalLayer::top(s_root.get()))
                layer->dismiss();
            settle();
            buttonShown = testing_ui::visibleTexts(page);
            if (enterShown == buttonShown || !field)
                break;
        }
        EXPECT_TRUE(enterShown == buttonShown) << at << ": Enter computed otherwise than the button";
    }
    close();
}

// Return on a focused tab chooses it, and on a focused switch turns it (and back), on every tab
// of every tab bar and every switch the page shows on any of its tabs.
TEST_P(RegistryKeyboard, ReturnChoosesEveryTabAndTurnsEverySwitch)
{
    for (const QString &language : {u"en"_qs, u"ar"_qs}) {
        ui::ToolScreen *page = open(language);
        ASSERT_TRUE(page);
        s_root->resize(800, kHeight);
        testing_ui::settleDone(GetParam());
        const std::string at = u"%1 [%2]"_qs.arg(GetParam(), language).toStdString();
        QStringList faults;
        QSet<const QWidget *> tried;
        const auto dismissLayers = [] {
            while (ui::ModalLayer *layer = ui::ModalLayer::top(s_root.get())) {
                layer->dismiss();
                settle();
            }
        };
        const auto trySwitches = [&] {
            QList<QPointer<ui::Switch>> shown;
            for (ui::Switch *sw : page->findChildren<ui::Switch *>())
                if (sw->isVisible() && sw->isEnabled() && !tried.contains(sw))
                    shown << sw;
            for (const QPointer<ui::Switch> &sw : std::as_const(shown)) {
                if (!sw || !sw->isVisible())
                    continue;
                tried.insert(sw);
                const bool was = sw->isChecked();
                sw->setFocus(Qt::TabFocusReason);
                QTest::keyClick(sw, Qt::Key_Return);
                settle();
                dismissLayers();
                if (!sw)
                    continue;
                if (sw->isChecked() == was)
                    faults << u"Return leaves the switch "_qs + describe(sw) + u" as it was"_qs;
                else if (sw->isVisible() && sw->isEnabled()) {
                    QTest::keyClick(sw, Qt::Key_Return);
                    settle();
                    dismissLayers();
                }
            }
        };
        trySwitches();
        QList<QPointer<ui::TabBar>> bars;
        for (ui::TabBar *bar : page->findChildren<ui::TabBar *>())
            if (bar->isVisible())
                bars << bar;
        for (const QPointer<ui::TabBar> &bar : std::as_const(bars)) {
            // From the last, so that each Return is a change from where the bar opened.
            for (int i = bar ? bar->count() - 1 : -1; i >= 0 && bar; --i) {
                QAbstractButton *tab = bar->tab(i);
                if (!tab || !tab->isVisible() || !tab->isEnabled())
                    continue;
                tried.insert(tab);
                tab->setFocus(Qt::TabFocusReason);
                QTest::keyClick(tab, Qt::Key_Return);
                settle();
                if (bar && bar->currentIndex() != i)
                    faults << u"Return does not choose the tab "_qs + describe(tab);
                trySwitches();
            }
        }
        EXPECT_TRUE(faults.isEmpty()) << at << ": " << faults.size() << " of " << tried.size()
                                      << " tabs and switches ignore Return:\n" << qPrintable(faults.join(u'\n'));
        close();
    }
}

// Every row of choices of which one is chosen is one choice, on every tab of the page: Tab stops
// at one of it, Space keeps the chosen one chosen, an arrow key moves the choice to a neighbour,
// and screen readers hear radio buttons. A row of checkable buttons that are not one choice must
// not behave as one (choosing one unchoosing another).
TEST_P(RegistryKeyboard, EveryOneOfManyRowIsOneChoice)
{
    ui::ToolScreen *page = open(u"en"_qs);
    ASSERT_TRUE(page);
    s_root->resize(800, kHeight);
    testing_ui::settleDone(GetParam());
    QStringList faults;
    const auto dismissLayers = [] {
        while (ui::ModalLayer *layer = ui::ModalLayer::top(s_root.get())) {
            layer->dismiss();
            settle();
        }
    };
    const auto shown = [](const QAbstractButton *b) { return b && b->isVisible() && b->isEnabled(); };
    const auto inTabBar = [](const QAbstractButton *b) { return qobject_cast<const ui::TabBar *>(b->parentWidget()); };
    const auto role = [](QAbstractButton *b) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(b);
        return iface ? iface->role() : QAccessible::NoRole;
    };
    QSet<const QObject *> triedGroups;
    QSet<const QWidget *> triedRows;
    const auto tryChoices = [&] {
        QMap<const QObject *, QList<QPointer<QAbstractButton>>> groups;
        QMap<QWidget *, QList<QPointer<QAbstractButton>>> rows;
        for (QAbstractButton *b : page->findChildren<QAbstractButton *>()) {
            if (!shown(b) || !b->isCheckable() || inTabBar(b) || ui::isExpander(b))
                continue;
            if (b->group() ? b->group()->exclusive() : b->autoExclusive())
                groups[b->group() ? static_cast<const QObject *>(b->group()) : b->parent()] << b;
            else if (!b->group())
                rows[b->parentWidget()] << b;
        }
        for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
            // Still shown after the choices tried before (a choice may hide another).
            QList<QPointer<QAbstractButton>> group = it.value();
            group.removeIf([&shown](const QPointer<QAbstractButton> &b) { return !shown(b); });
            if (group.size() < 2 || triedGroups.contains(it.key()))
                continue;
            triedGroups.insert(it.key());
            for (const QPointer<QAbstractButton> &b : group)
                if (role(b) != QAccessible::RadioButton)
                    faults << describe(b) + u": a choice of several read as another role than a radio button"_qs;
            int stops = 0;
            for (QWidget *stop : ui::tabStops(page))
                stops += std::count(group.cbegin(), group.cend(), stop);
            if (stops != 1)
                faults << describe(group.first()) + u": its choice takes "_qs + QString::number(stops) + u" Tab stops"_qs;
            QAbstractButton *chosen = nullptr;
            for (const QPointer<QAbstractButton> &b : group)
                if (b->isChecked())
                    chosen = b;
            if (!chosen)
                continue;
            chosen->setFocus(Qt::TabFocusReason);
            QTest::keyClick(chosen, Qt::Key_Space);
            settle();
            dismissLayers();
            if (!group.first())
                continue; // the page made its row again
            if (!chosen->isChecked())
                faults << describe(chosen) + u": Space unchooses the chosen one"_qs;
            for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
                if (QApplication::focusWidget() != chosen)
                    break;
                QTest::keyClick(chosen, key);
                settle();
            }
            dismissLayers();
            auto *moved = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
            if (!group.first())
                continue;
            if (!moved || moved == chosen || !group.contains(moved) || !moved->isChecked())
                faults << describe(chosen) + u": the arrow keys do not move the choice"_qs;
        }
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            if (it.value().size() < 2 || triedRows.contains(it.key()))
                continue;
            triedRows.insert(it.key());
            const QList<QPointer<QAbstractButton>> row = it.value();
            for (const QPointer<QAbstractButton> &b : row) {
                if (!shown(b) || b->isChecked())
                    continue;
                QList<QPointer<QAbstractButton>> before;
                for (const QPointer<QAbstractButton> &o : row)
                    if (o && o->isChecked())
                        before << o;
                QTest::mouseClick(b, Qt::LeftButton);
                settle();
                dismissLayers();
                if (!b || before.isEmpty() || !b->isChecked())
                    continue;
                if (std::all_of(before.cbegin(), before.cend(), [](const QPointer<QAbstractButton> &o) { return o && !o->isChecked(); })) {
                    faults << describe(b) + u": its row picks one of several but is no choice for the keyboard and screen readers"_qs;
                    break;
                }
            }
        }
    };
    tryChoices();
    QList<QPointer<ui::TabBar>> bars;
    for (ui::TabBar *bar : page->findChildren<ui::TabBar *>())
        if (bar->isVisible())
            bars << bar;
    for (const QPointer<ui::TabBar> &bar : std::as_const(bars))
        for (int i = 0; bar && i < bar->count(); ++i) {
            if (QAbstractButton *tab = bar->tab(i); tab && tab->isEnabled()) {
                tab->click();
                settle();
                tryChoices();
            }
        }
    EXPECT_TRUE(faults.isEmpty()) << GetParam().toStdString() << ":\n" << qPrintable(faults.join(u'\n'));
    close();
}

// The look of w as it is drawn now.
QImage drawn(QWidget *w)
{
    return w->grab().toImage();
}

// The kind of a focusable part: its class, and the look the theme gives it.
QString kindOf(const QWidget *w)
{
    QString kind = QString::fromLatin1(w->metaObject()->className());
    for (const char *property : {"variant", "segment"})
        if (const QVariant v = w->property(property); v.isValid() && !v.toString().isEmpty())
            kind += u' ' + QString::fromLatin1(property) + u'=' + v.toString();
    return kind;
}

// Every control Tab reaches on the page, the app bar's among them, draws its focus: going round
// the page with Tab, each control looks otherwise while it has the focus than once Tab has
// moved on from it.
TEST_P(RegistryKeyboard, EveryFocusedControlShowsItsFocus)
{
    for (const QString &language : {u"en"_qs, u"ar"_qs}) {
        ui::ToolScreen *page = open(language);
        ASSERT_TRUE(page);
        s_root->resize(800, kHeight);
        testing_ui::settleDone(GetParam());
        const std::string at = u"%1 [%2]"_qs.arg(GetParam(), language).toStdString();
        const qsizetype stops = ui::tabStops(page).size();
        if (stops == 0) {
            close();
            continue;
        }
        page->setFocus();
        QHash<QWidget *, QImage> focused;
        QSet<QWidget *> tried;
        QStringList faults;
        QMap<QString, int> unmarked;
        QPointer<QWidget> last;
        for (qsizetype i = 0; i < stops + 1; ++i) {
            QWidget *from = QApplication::focusWidget();
            QTest::keyClick(from ? from : page, Qt::Key_Tab);
            settle();
            QWidget *focus = QApplication::focusWidget();
            ASSERT_TRUE(focus && page->isAncestorOf(focus)) << at;
            if (last && last != focus && focused.contains(last) && !tried.contains(last)) {
                tried.insert(last);
                if (drawn(last) == focused.value(last)) {
                    faults << describe(last);
                    ++unmarked[kindOf(last)];
                }
            }
            if (!focused.contains(focus))
                focused.insert(focus, drawn(focus));
            last = focus;
        }
        QStringList kinds;
        for (auto it = unmarked.cbegin(); it != unmarked.cend(); ++it)
            kinds << u"%1 x%2"_qs.arg(it.key()).arg(it.value());
        EXPECT_TRUE(faults.isEmpty()) << at << ": " << faults.size() << " of " << tried.size()
                                      << " controls show no focus (" << qPrintable(kinds.join(u", "_qs)) << "):\n"
                                      << qPrintable(faults.join(u'\n'));
        close();
    }
}

// The menu's drawer, opened by Return on its button: Tab cycles inside it, and Escape gives the
// focus back to the button.
TEST(RegistryKeyboardDrawer, TheDrawerKeepsTheFocusAndGivesItBack)
{
    platform::MemoryPreferences store;
    platform::ScopedPreferences useStore{store};
    localizationController().setLocale(Locale(u"en"_qs));
    VelmoraApp root;
    root.resize(800, kHeight);
    root.show();
    root.activateWindow();
    QApplication::setActiveWindow(&root);
    settle();
    auto *menu = qobject_cast<MainMenuScreen *>(root.navigator()->top());
    ASSERT_TRUE(menu);
    auto *opener = testing_ui::find<QAbstractButton>(menu, QCoreApplication::translate("QShortcut", "Menu"));
    ASSERT_TRUE(opener);
    opener->setFocus(Qt::TabFocusReason);
    QTest::keyClick(opener, Qt::Key_Return);
    settle();
    ASSERT_TRUE(menu->isDrawerOpen());
    QWidget *drawer = menu->drawer();
    const qsizetype stops = ui::tabStops(drawer).size();
    ASSERT_GT(stops, 1);
    QSet<QWidget *> reached;
    for (qsizetype i = 0; i < 2 * stops; ++i) {
        QTest::keyClick(QApplication::focusWidget(), i % 3 == 2 ? Qt::Key_Backtab : Qt::Key_Tab);
        ASSERT_TRUE(drawer->isAncestorOf(QApplication::focusWidget())) << "Tab left the drawer";
        reached.insert(QApplication::focusWidget());
    }
    EXPECT_GT(reached.size(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(menu->isDrawerOpen());
    EXPECT_EQ(QApplication::focusWidget(), opener);
    localizationController().setLocale(Locale(u"tr"_qs));
}

QStringList toolScreens()
{
    QStringList out = testing_ui::screenNames();
    // The menu is the root page, walked as the window's first page.
    out.removeAll(u"MainMenuScreen"_qs);
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, RegistryKeyboard, ::testing::ValuesIn(toolScreens()),
                         [](const ::testing::TestParamInfo<QString> &info) { return info.param.toStdString(); });

} // namespace
