#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "support/lazy_tabs.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"
#include "ui/frame/tab_bar.h"
#include "core/mnemonic_text.h"
#include "ui/controls/chip.h"
#include "ui/controls/switch.h"
#include "ui/controls/segmented_button.h"
#include "ui/controls/switch.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <algorithm>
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

// The part of the page w sits in: a tab (a page of a stacked widget), or the page itself (its
// app bar too).
QWidget *tabOf(QWidget *w, QWidget *page)
{
    for (QWidget *p = w; p && p != page; p = p->parentWidget())
        if (qobject_cast<QStackedWidget *>(p->parentWidget()))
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

// The words of the Turkish catalogue that no English text holds: a name or description that
// carries one in another language was left untranslated.
const QSet<QString> &turkishOnlyWords()
{
    static const QSet<QString> words = [] {
        static const QRegularExpression word(u"[\\p{L}]{4,}"_qs);
        const auto wordsOf = [](const AppLocalizations &l) {
            QSet<QString> out;
            for (int i = 0; i < AppLocalizations::keyCount; ++i)
                for (const QRegularExpressionMatch &m : word.globalMatch(l.text(i)))
                    out.insert(m.captured().toLower());
            return out;
        };
        return wordsOf(*lookupAppLocalizations(Locale(u"tr"_qs))) - wordsOf(*lookupAppLocalizations(Locale(u"en"_qs)));
    }();
    return words;
}

// Words of the names of the Turkish supplier set, which are names in every language.
const QSet<QString> kProperNames{u"elektronik"_qs, u"teknoloji"_qs};

QString turkishWordIn(const QString &text)
{
    static const QRegularExpression word(u"[\\p{L}]{4,}"_qs);
    for (const QRegularExpressionMatch &m : word.globalMatch(text))
        if (turkishOnlyWords().contains(m.captured().toLower()) && !kProperNames.contains(m.captured().toLower()))
            return m.captured();
    return {};
}

// What a name or description must not carry whatever the control: the break chances of long
// words, and in a language other than Turkish (and Azerbaijani, which shares its words) a
// Turkish word.
QString textFault(const QString &text, const QString &language)
{
    if (text.contains(QChar(0x00AD)) || text.contains(QChar(0x200B)))
        return u"a break chance inside \""_qs + text + u'"';
    if (language != u"tr"_qs && language != u"az"_qs)
        if (const QString w = turkishWordIn(text); !w.isEmpty())
            return u"the Turkish word \""_qs + w + u"\" in \""_qs + text + u'"';
    return {};
}

// A group of choices (segments, OK / Not OK / N/A) is named by its caption.
int groupFaults(const QString &screen, QWidget *page, const QString &language)
{
    int faults = 0;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        if (!iface || iface->role() != QAccessible::Grouping || !qobject_cast<ui::SegmentedButton *>(w))
            continue;
        QWidget *tab = tabOf(w, page);
        if (!w->isVisibleTo(tab) || (tab != page && !tab->parentWidget()->isVisibleTo(page)))
            continue;
        const QString name = iface->text(QAccessible::Name);
        if (isBlankName(name)) {
            ADD_FAILURE() << where(screen, w, language).toStdString() << ": a group of choices without a caption";
            ++faults;
        }
    }
    return faults;
}

// Whether w draws more than a plain surface: a chart, a diagram, a picture.
bool paintsContent(QWidget *w)
{
    if (w->width() < 40 || w->height() < 40)
        return false;
    const QImage image = w->grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            colours.insert(image.pixel(x, y));
            if (colours.size() > 24)
                return true;
        }
    return false;
}

// Whether w is a part of a control (the picture of a menu tile), which names it.
bool insideControl(QWidget *w, QWidget *page)
{
    for (QWidget *p = w->parentWidget(); p && p != page; p = p->parentWidget()) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(p);
        if (qobject_cast<QAbstractButton *>(p) || (iface && isInteractiveRole(iface->role())))
            return true;
    }
    return false;
}

// Whether stack holds the pages of one of the page's tab bars.
bool isTabStack(const QWidget *stack, QWidget *page)
{
    const auto *pages = qobject_cast<const QStackedWidget *>(stack);
    if (!pages)
        return false;
    const QList<ui::TabBar *> bars = page->findChildren<ui::TabBar *>();
    return std::any_of(bars.cbegin(), bars.cend(), [pages](const ui::TabBar *bar) { return bar->count() == pages->count(); });
}

// What is painted is read out: a widget that draws content of its own (no child shows it, it
// is no control and no text) or a label that shows a picture carries a description.
int paintingFaults(const QString &screen, QWidget *page, const QString &language)
{
    int faults = 0;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        // On each of the page's tabs, the hidden ones too (other stacked parts, a loading
        // panel, as they show).
        QWidget *tab = tabOf(w, page);
        const bool onTab = tab != page && isTabStack(tab->parentWidget(), page);
        if (!(onTab ? w->isVisibleTo(tab) : w->isVisible()) || (tab != page && !tab->parentWidget()->isVisibleTo(page)))
            continue;
        const auto *label = qobject_cast<QLabel *>(w);
        bool painting = false;
        if (label) {
            painting = label->text().isEmpty() && !label->pixmap().isNull() && label->width() >= 40;
        } else {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
            const bool plain = iface && (iface->role() == QAccessible::Client || iface->role() == QAccessible::Graphic);
            bool leaf = true;
            for (const QWidget *child : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                leaf = leaf && !child->isVisibleTo(w);
            painting = plain && leaf && !qobject_cast<QStackedWidget *>(w) && paintsContent(w);
        }
        // A decoration takes no clicks and says nothing; the text beside it does.
        const bool decoration = w->testAttribute(Qt::WA_TransparentForMouseEvents)
                                && QAccessible::queryAccessibleInterface(w)->role() == QAccessible::Graphic;
        // An item view's cells are read one by one.
        const bool cells = qobject_cast<QAbstractItemView *>(w->parentWidget())
                           && static_cast<QAbstractItemView *>(w->parentWidget())->viewport() == w;
        if (!painting || decoration || cells || insideControl(w, page))
            continue;
        const QString description = w->accessibleDescription();
        if (description.trimmed().isEmpty()) {
            ADD_FAILURE() << where(screen, w, language).toStdString() << ": paints content without a description";
            ++faults;
        } else if (const QString fault = textFault(description, language); !fault.isEmpty()) {
            ADD_FAILURE() << where(screen, w, language).toStdString() << ": description with " << fault.toStdString();
            ++faults;
        }
    }
    return faults;
}

// Two named controls announced alike in one part of the page, or one beside the page's tabs
// (the app bar, a column outside them) like one in a tab. Each pair adds a failure and counts.
int duplicateFaults(const QString &screen, QWidget *page, const QString &language)
{
    int faults = 0;
    QList<ShownControl> named;
    for (const ShownControl &c : shownControls(page))
        if (!isBlankName(c.name))
            named << c;
    for (qsizetype i = 0; i < named.size(); ++i)
        for (qsizetype j = i + 1; j < named.size(); ++j) {
            const ShownControl &a = named[i];
            const ShownControl &b = named[j];
            if (a.name != b.name || a.role != b.role || (a.tab != b.tab && a.tab != page && b.tab != page))
                continue;
            ADD_FAILURE() << where(screen, b.widget, language).toStdString() << " at " << page->width()
                          << " px: announced as \"" << b.name.toStdString() << "\" like "
                          << a.widget->metaObject()->className() << " " << a.widget->objectName().toStdString();
            ++faults;
            break;
        }
    return faults;
}

// The faults a screen reader user meets on a page: a control without a name or named only by
// its hint, a picture that is announced as a button, two controls announced alike where they
// show together, a button the keyboard never reaches, a section announced as a check box, a
// name with a break chance or a word of another language, a sideways area out of reach, a group
// of choices or a painting without words. Each one adds a failure and counts.
int pageFaults(const QString &screen, QWidget *page, const QString &language)
{
    int faults = sidewaysFaults(screen, page, language) + groupFaults(screen, page, language)
                 + paintingFaults(screen, page, language);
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
        if (const QString fault = textFault(c.name, language); !fault.isEmpty()) {
            ADD_FAILURE() << at << ": named with " << fault.toStdString();
            ++faults;
        }
        // A caption's "&" is read as written.
        if (const auto *b = qobject_cast<const QAbstractButton *>(c.widget);
            b && b->text().contains(u"&&"_qs) && !c.name.contains(u'&')) {
            ADD_FAILURE() << at << ": \"" << b->text().toStdString() << "\" read without its \"&\"";
            ++faults;
        }
        // A check box is a choice (a box, a switch or a filter chip); a section that opens is an
        // expandable button.
        if (c.role == QAccessible::CheckBox && !qobject_cast<QCheckBox *>(c.widget) && !qobject_cast<ui::Chip *>(c.widget)
            && !qobject_cast<ui::Switch *>(c.widget)) {
            ADD_FAILURE() << at << ": \"" << c.name.toStdString() << "\" announced as a check box";
            ++faults;
        }
        // A button is pressed by the keyboard too, or it is a picture. A choice of a group is
        // reached through the group's Tab stop, a tab through its bar's.
        if (c.role == QAccessible::Button && !takesFocus && c.widget->isEnabled() && !c.widget->focusProxy()) {
            ADD_FAILURE() << at << ": the button \"" << c.name.toStdString() << "\" is no Tab stop";
            ++faults;
        }
    }
    return faults + duplicateFaults(screen, page, language);
}

// A button's text as it shows: the kit's switch draws it as written, other buttons take a
// single "&" as a shortcut's mark.
QString shownText(const QAbstractButton *button)
{
    return qobject_cast<const ui::Switch *>(button) ? button->text() : core::withoutMnemonics(button->text());
}

// The texts a user sees on the page as captions: labels, and the own texts of buttons and
// check boxes; as read aloud.
QSet<QString> shownCaptions(QWidget *page)
{
    QSet<QString> out;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        QWidget *tab = tabOf(w, page);
        if (!w->isVisibleTo(tab) || (tab != page && !tab->parentWidget()->isVisibleTo(page)))
            continue;
        QString text;
        // A buddy's "&" is doubled to show as one.
        if (const auto *label = qobject_cast<const QLabel *>(w))
            text = label->buddy() ? core::withoutMnemonics(label->text()) : label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            text = shownText(button);
        text = spoken(QString(text).remove(QChar(0x00AD)).remove(QChar(0x200B)));
        if (!text.isEmpty())
            out.insert(text);
    }
    return out;
}

// Every input a user changes is announced with its caption: through a labelled-by relation to
// the labels that caption it (a label beside it, a table's column and row headers), or by a
// name made of captions it shows or that show beside it; a picture inside it (a search field's
// magnifier) captions nothing.
int captionFaults(const QString &screen, QWidget *page, const QString &language)
{
    int faults = 0;
    const QSet<QString> captions = shownCaptions(page);
    for (QWidget *w : page->findChildren<QWidget *>()) {
        QWidget *tab = tabOf(w, page);
        if (!isInput(w) || !w->isEnabled() || !w->isVisibleTo(tab)
            || (tab != page && !tab->parentWidget()->isVisibleTo(page)))
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        // A page's tab is named by its own text, which it draws.
        if (!iface || iface->role() == QAccessible::PageTab)
            continue;
        // A label it is labelled by that says something (beside it, or its own caption kept
        // for screen readers where the row shows it otherwise).
        bool labelled = false;
        for (const auto &[label, relation] : iface->relations(QAccessible::Label))
            labelled = labelled || (label && !spoken(label->text(QAccessible::Name)).isEmpty());
        const QString name = spoken(iface->text(QAccessible::Name));
        // The texts it shows itself: a button's own text, a tile's title drawn by a part of it.
        QSet<QString> own;
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            own.insert(spoken(shownText(button)));
        for (QWidget *part : w->findChildren<QWidget *>())
            if (QAccessibleInterface *p = QAccessible::queryAccessibleInterface(part);
                p && part->isVisibleTo(w) && p->role() == QAccessible::StaticText)
                own.insert(spoken(p->text(QAccessible::Name)));
        // The captions shown beside it, in its own row.
        QSet<QString> beside;
        if (w->parentWidget())
            for (const QLabel *label : w->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
                if (label->isVisibleTo(tab))
                    beside.insert(spoken(label->text()));
        own.remove(QString());
        beside.remove(QString());
        // A name that is a caption the page shows or one it shows itself; or a choice's own text
        // with the caption of the item it is for ("OK: Site perimeter"); or a switch between two
        // texts, each its own or beside it ("Global / TR"), or one the text it shows.
        bool shown = captions.contains(name) || own.contains(name);
        // A title it shows read with one word left out (a word of another language).
        for (const QString &text : std::as_const(own)) {
            qsizetype same = 0;
            while (same < name.size() && same < text.size() && name[same] == text[same])
                ++same;
            const QString left = text.mid(same, text.size() - name.size());
            shown = shown || (!name.isEmpty() && text.size() > name.size() && text.endsWith(name.mid(same))
                              && left.trimmed().size() <= 12 && !left.trimmed().contains(u' '));
        }
        for (qsizetype at = name.indexOf(u": "_qs); at > 0 && !shown; at = name.indexOf(u": "_qs, at + 1)) {
            const QString first = spoken(name.left(at));
            const QString second = spoken(name.mid(at + 2));
            shown = (own.contains(first) && captions.contains(second)) || (own.contains(second) && captions.contains(first));
        }
        for (qsizetype at = name.indexOf(u" / "_qs); at > 0 && !shown; at = name.indexOf(u" / "_qs, at + 1)) {
            const QString first = spoken(name.left(at));
            const QString second = spoken(name.mid(at + 3));
            // A switch that shows the text of its state names both states.
            const bool stateText = qobject_cast<const ui::Switch *>(w) && (own.contains(first) || own.contains(second));
            shown = first != second
                    && (stateText
                        || ((own.contains(first) || beside.contains(first)) && (own.contains(second) || beside.contains(second))));
        }
        if (labelled || shown)
            continue;
        ADD_FAILURE() << where(screen, w, language).toStdString() << ": \""
                      << spoken(iface->text(QAccessible::Name)).toStdString()
                      << "\" has no labelled-by relation and is no caption the page shows";
        ++faults;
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
// not by what it holds, and keeps that name when its value changes; every page passes the
// screen reader's checks of whole pages, in a left-to-right and the right-to-left language.
TEST_P(AccessibleNames, EveryInputOfEveryScreenIsNamedByItsLabel)
{
    int faults = 0;
    int uncaptioned = 0;
    int narrowDuplicates = 0;
    for (const QString &language : {u"en"_qs, u"ar"_qs}) {
        localizationController().setLocale(Locale(language));
        l10n::installCatalogue(lookupAppLocalizations(Locale(language)));
        for (const QString &name : testing_ui::screenNames(GetParam(), kParts)) {
            // Made in the language and its tabs built as a user first opens them: a tab built
            // later than the page is named as it is then, not after a change of language.
            std::unique_ptr<ui::ToolScreen> screen(testing_ui::createScreen(name));
            ASSERT_TRUE(screen) << name.toStdString();
            testing_ui::buildLazyTabs(screen.get());
            screen->setLayoutDirection(language == u"ar"_qs ? Qt::RightToLeft : Qt::LeftToRight);
            // A desktop's width, where the most shows side by side.
            screen->resize(1400, 1000);
            screen->show();
            testing_ui::settle();
            faults += pageFaults(name, screen.get(), language);
            uncaptioned += captionFaults(name, screen.get(), language);
            if (language == u"en"_qs)
                checkEnterComputes(name, screen.get());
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
            // A narrower window shows other parts together (a column folded under another, tabs
            // in place of side by side): no two of them are announced alike either.
            for (const int width : {1000, 360}) {
                screen->resize(width, 1000);
                testing_ui::settle();
                narrowDuplicates += duplicateFaults(name, screen.get(), language);
            }
        }
    }
    std::cout << "Screen reader faults on whole pages: " << faults << std::endl;
    std::cout << "Inputs announced without their caption: " << uncaptioned << std::endl;
    std::cout << "Controls announced alike at 1000 and 360 px: " << narrowDuplicates << std::endl;
    localizationController().setLocale(Locale(u"tr"_qs));
    l10n::installCatalogue(lookupAppLocalizations(Locale(u"tr"_qs)));
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, AccessibleNames, ::testing::Range(0, kParts),
                         [](const ::testing::TestParamInfo<int> &info) { return "part_" + std::to_string(info.param + 1); });
