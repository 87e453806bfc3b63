#include "l10n/localization_controller.h"
#include "support/lazy_tabs.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"
#include "ui/app_bar.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <map>
#include <tuple>
#include <memory>

namespace {

// The controls a user changes: fields, drop-downs, switches and check boxes, spin boxes,
// sliders and editable texts.
bool isInput(const QWidget *w)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        return !edit->isReadOnly() && !qobject_cast<const QComboBox *>(w->parentWidget())
               && !qobject_cast<const QAbstractSpinBox *>(w->parentWidget());
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->isCheckable() && !b->autoExclusive() && !b->group();
    if (const auto *t = qobject_cast<const QPlainTextEdit *>(w))
        return !t->isReadOnly();
    if (const auto *t = qobject_cast<const QTextEdit *>(w))
        return !t->isReadOnly();
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || (qobject_cast<const QAbstractSlider *>(w) && !qobject_cast<const QScrollBar *>(w));
}

// What the control holds now, as a screen reader would read it.
QString valueOf(QWidget *w)
{
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->currentText();
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    // A switch or check box holds its state; a text that follows the state shows in the
    // name check after the change.
    if (qobject_cast<QAbstractButton *>(w))
        return {};
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Value) : QString();
}

// Changes the control's value as a user would.
void changeValue(QWidget *w)
{
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        if (combo->count() > 1)
            combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        edit->setText(edit->text().isEmpty() ? u"12"_qs : QString());
        emit edit->textEdited(edit->text());
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        button->click();
    } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w)) {
        spin->stepUp();
    } else if (auto *slider = qobject_cast<QAbstractSlider *>(w)) {
        slider->setValue(slider->value() == slider->maximum() ? slider->minimum() : slider->maximum());
    } else if (auto *text = qobject_cast<QPlainTextEdit *>(w)) {
        text->setPlainText(u"12"_qs);
    }
}

QString where(const QString &screen, QWidget *w, const QString &language)
{
    return screen + u" ["_qs + language + u"] "_qs + QString::fromLatin1(w->metaObject()->className()) + u" "_qs
           + w->objectName();
}

// The roles of what a user presses, changes or types into.
bool isInteractiveRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::PageTab:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
        return true;
    default:
        return false;
    }
}

// A name that says nothing: empty, or no letter and no digit ("—").
bool isBlankName(const QString &name)
{
    for (const QChar c : name)
        if (c.isLetterOrNumber())
            return false;
    return true;
}

struct ShownControl
{
    QWidget *widget;
    QString name;
    QAccessible::Role role;
    QWidget *tab;
};

// The part of the page w sits in: a tab (a page of a stacked widget), the app bar (whose
// actions may repeat a button of the page), or the page itself.
QWidget *tabOf(QWidget *w, QWidget *page)
{
    for (QWidget *p = w; p && p != page; p = p->parentWidget())
        if (qobject_cast<QStackedWidget *>(p->parentWidget()) || qobject_cast<ui::AppBar *>(p))
            return p;
    return page;
}

// What a screen reader meets on the page as it shows it and in each of its tabs: the controls
// that are not the inner parts of another control, with their names and roles.
QList<ShownControl> shownControls(QWidget *page)
{
    QList<ShownControl> out;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        QWidget *tab = tabOf(w, page);
        if (!w->isVisibleTo(tab) || (tab != page && !tab->parentWidget()->isVisibleTo(page)))
            continue;
        QWidget *parent = w->parentWidget();
        if (qobject_cast<QComboBox *>(parent) || qobject_cast<QAbstractSpinBox *>(parent) || qobject_cast<QScrollBar *>(w))
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        if (!iface)
            continue;
        const QAccessible::Role role = iface->role();
        const bool pressable = iface->actionInterface() && !iface->actionInterface()->actionNames().isEmpty()
                               && role != QAccessible::Graphic && !qobject_cast<QLabel *>(w)
                               && role != QAccessible::Client && role != QAccessible::ScrollBar;
        // A Tab stop is a control to the user, whatever its role.
        const bool tabStop = (w->focusPolicy() & Qt::TabFocus) && w->isEnabled();
        if (isInteractiveRole(role) || pressable || tabStop)
            out.append({w, testing_ui::screenReaderName(w), role, tab});
    }
    return out;
}

// A text as read aloud: without the direction marks a paragraph may start with.
QString spoken(const QString &text)
{
    QString out;
    for (const QChar c : text)
        if (c.category() != QChar::Other_Format)
            out += c;
    return out.trimmed();
}

// Whether a control inside w takes the focus by Tab (a disabled one once it is enabled).
bool holdsTabStop(QWidget *w)
{
    for (QWidget *child : w->findChildren<QWidget *>())
        if ((child->focusPolicy() & Qt::TabFocus) && child->isVisibleTo(w))
            return true;
    return false;
}

// An area that scrolls its content sideways and holds no control is the keyboard's only way to
// what it hides: a Tab stop while it hides something, and named always (it may hide
// something at another width).
int sidewaysFaults(const QString &screen, QWidget *page, const QString &language)
{
    int faults = 0;
    for (QScrollArea *area : page->findChildren<QScrollArea *>()) {
        QWidget *content = area->widget();
        QWidget *tab = tabOf(area, page);
        if (!content || area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff || !area->isVisibleTo(tab)
            || (tab != page && !tab->parentWidget()->isVisibleTo(page)) || holdsTabStop(content))
            continue;
        const std::string at = where(screen, area, language).toStdString();
        if (isBlankName(testing_ui::screenReaderName(area))) {
            ADD_FAILURE() << at << ": a sideways area without a name";
            ++faults;
        }
        // Laid out only where it shows.
        const bool hides = area->isVisible() && content->width() > area->viewport()->width();
        if (hides && !(area->focusPolicy() & Qt::TabFocus)) {
            ADD_FAILURE() << at << ": hides part of its content sideways and is no Tab stop";
            ++faults;
        }
    }
    return faults;
}

// The faults a screen reader user meets on a page: a control without a name or named only by
// its hint, a picture that is announced as a button, two controls announced alike, a sideways
// area out of the keyboard's reach. Each one adds a failure and counts.
int pageFaults(const QString &screen, QWidget *page, const QString &language)
{
    int faults = sidewaysFaults(screen, page, language);
    std::map<std::tuple<QWidget *, QString, int>, QWidget *> seen;
    for (const ShownControl &c : shownControls(page)) {
        const std::string at = where(screen, c.widget, language).toStdString();
        const bool takesFocus = c.widget->focusPolicy() & Qt::TabFocus;
        // The hint goes once the field holds a value: it names nothing.
        if (const auto *edit = qobject_cast<const QLineEdit *>(c.widget);
            edit && !spoken(edit->placeholderText()).isEmpty() && spoken(c.name) == spoken(edit->placeholderText())) {
            ADD_FAILURE() << at << ": named only by its hint \"" << c.name.toStdString() << "\"";
            ++faults;
            continue;
        }
        if (isBlankName(c.name) && !takesFocus && c.role == QAccessible::Button) {
            ADD_FAILURE() << at << ": a picture announced as an unnamed button";
            ++faults;
            continue;
        }
        if (isBlankName(c.name)) {
            ADD_FAILURE() << at << ": unnamed (\"" << c.name.toStdString() << "\")";
            ++faults;
            continue;
        }
        const auto [it, fresh] = seen.emplace(std::tuple(c.tab, c.name, int(c.role)), c.widget);
        if (!fresh) {
            ADD_FAILURE() << at << ": announced as \"" << c.name.toStdString() << "\" like "
                          << it->second->metaObject()->className() << " " << it->second->objectName().toStdString();
            ++faults;
        }
    }
    return faults;
}

// The first field a user reaches with Tab that takes typing.
QLineEdit *firstField(QWidget *page)
{
    for (QWidget *w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        auto *edit = qobject_cast<QLineEdit *>(w);
        if (edit && page->isAncestorOf(edit) && edit->isVisibleTo(page) && edit->isEnabled() && !edit->isReadOnly()
            && !qobject_cast<QComboBox *>(edit->parentWidget()) && !qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
            return edit;
    }
    return nullptr;
}

QAbstractButton *firstShownAction(ui::ToolScreen *page)
{
    for (QAbstractButton *b : page->calculateActions())
        if (b->isVisibleTo(page) && b->isEnabled())
            return b;
    return nullptr;
}

// Pages with many repeated controls, checked in Arabic too.
const QStringList kArabicSample{u"CalcHomeScreen"_qs, u"GeneralLinearityCalibrationScreen"_qs,
                                u"PvMaintenanceChecklistReportScreen"_qs, u"RefinerySafetyScreen"_qs,
                                u"ValveStrokeCalibrationScreen"_qs};

// Pages where Enter in a field does something else than computing: it moves to the next field.
const QStringList kEnterMovesOn{u"AnalyzerCalibrationScreen"_qs, u"DeltaYildizTool"_qs};

// Enter in the page's first field computes as its Calculate button does: after a new value in
// the field, Enter shows what the button then shows again.
void checkEnterComputes(const QString &name, ui::ToolScreen *page)
{
    QAbstractButton *action = firstShownAction(page);
    QLineEdit *field = action ? firstField(page) : nullptr;
    if (!field)
        return;
    const std::string at = name.toStdString();
    field->setFocus();
    field->end(false);
    QTest::keyClicks(field, u"1"_qs);
    testing_ui::settle();
    const QStringList typed = testing_ui::visibleTexts(page);
    QTest::keyClick(field, Qt::Key_Return);
    testing_ui::settle();
    const QStringList afterEnter = testing_ui::visibleTexts(page);
    if (kEnterMovesOn.contains(name)) {
        EXPECT_NE(QApplication::focusWidget(), field) << at << ": Enter stays in the field";
        EXPECT_TRUE(afterEnter == typed) << at << ": Enter computed";
        return;
    }
    // A page that shows the clock (a "Today" line with seconds, years since a date) may tick
    // between the two reads; a fault shows on every try, a tick on one at most.
    QStringList afterButton;
    QStringList enterShown = afterEnter;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0) {
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Return);
            testing_ui::settle();
            enterShown = testing_ui::visibleTexts(page);
        }
        action->click();
        testing_ui::settle();
        afterButton = testing_ui::visibleTexts(page);
        if (afterButton == enterShown)
            break;
    }
    EXPECT_TRUE(afterButton == enterShown) << at << ": Enter computed otherwise than the button";
}

} // namespace

// The screens' walk runs as this many cases, over every kParts-th screen.
constexpr int kParts = 4;

class AccessibleNames : public ::testing::TestWithParam<int>
{
};

// Every enabled input of every screen is named for screen readers by the label it belongs to,
// not by what it holds, and keeps that name when its value changes.
TEST_P(AccessibleNames, EveryInputOfEveryScreenIsNamedByItsLabel)
{
    int faults = 0;
    for (const QString &language : {u"tr"_qs, u"ar"_qs}) {
        localizationController().setLocale(Locale(language));
        for (const QString &name : testing_ui::screenNames(GetParam(), kParts)) {
            std::unique_ptr<ui::ToolScreen> screen(testing_ui::createScreen(name));
            ASSERT_TRUE(screen) << name.toStdString();
            testing_ui::buildLazyTabs(screen.get());
            screen->retranslate();
            screen->resize(800, 1000);
            screen->show();
            testing_ui::settle();
            // The checks of whole pages need one language, and a sample in the mirrored one.
            if (language == u"tr"_qs) {
                faults += pageFaults(name, screen.get(), language);
                checkEnterComputes(name, screen.get());
            } else if (kArabicSample.contains(name)) {
                faults += pageFaults(name, screen.get(), language);
            }
            QList<QPointer<QWidget>> inputs;
            for (QWidget *w : screen->findChildren<QWidget *>())
                if (isInput(w))
                    inputs << w;
            for (const QPointer<QWidget> &w : std::as_const(inputs)) {
                if (!w || !w->isVisibleTo(screen.get()) || !w->isEnabled())
                    continue;
                const std::string at = where(name, w, language).toStdString();
                const QString before = testing_ui::screenReaderName(w);
                EXPECT_FALSE(before.trimmed().isEmpty()) << at;
                const QString value = valueOf(w);
                if (!value.isEmpty()) {
                    EXPECT_NE(before, value) << at << ": named by its value";
                }
                changeValue(w);
                testing_ui::settle();
                if (!w || !w->isVisibleTo(screen.get()))
                    continue;
                EXPECT_EQ(testing_ui::screenReaderName(w), before) << at << ": the name follows the value";
            }
        }
    }
    std::cout << "Controls unnamed, shown as buttons or named alike: " << faults << std::endl;
    localizationController().setLocale(Locale(u"tr"_qs));
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, AccessibleNames, ::testing::Range(0, kParts),
                         [](const ::testing::TestParamInfo<int> &info) { return "part_" + std::to_string(info.param + 1); });
