#include "l10n/localization_controller.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextEdit>
#include <gtest/gtest.h>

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

} // namespace

// Every enabled input of every screen is named for screen readers by the label it belongs to,
// not by what it holds, and keeps that name when its value changes.
TEST(AccessibleNames, EveryInputOfEveryScreenIsNamedByItsLabel)
{
    for (const QString &language : {u"tr"_qs, u"ar"_qs}) {
        localizationController().setLocale(Locale(language));
        for (const QString &name : testing_ui::screenNames()) {
            std::unique_ptr<ui::ToolScreen> screen(testing_ui::createScreen(name));
            ASSERT_TRUE(screen) << name.toStdString();
            screen->retranslate();
            screen->resize(800, 1000);
            screen->show();
            testing_ui::settle();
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
    localizationController().setLocale(Locale(u"tr"_qs));
}
