#include "support/input_walk.h"

#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"
#include "ui/app_bar.h"
#include "ui/modal_layer.h"
#include "ui/tool_screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

namespace testing_ui {
namespace {

// Typed after the paste: a few characters, past the length of a field the paste filled.
constexpr int kTypedChars = 4;

QString repeatedTo(const QString &piece, int length)
{
    return piece.repeated(length / piece.size() + 1).left(length);
}

bool inAppBar(const QWidget *w, const QWidget *page)
{
    for (const QWidget *a = w; a && a != page; a = a->parentWidget())
        if (qobject_cast<const ui::AppBar *>(a))
            return true;
    return false;
}

// The page's own edits that take input, shown or on another tab.
QList<QPointer<QWidget>> fieldsOf(QWidget *page)
{
    QList<QPointer<QWidget>> out;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!w->isEnabled() || inAppBar(w, page))
            continue;
        if (auto *line = qobject_cast<QLineEdit *>(w); line && !line->isReadOnly())
            out << w;
        else if (auto *area = qobject_cast<QPlainTextEdit *>(w); area && !area->isReadOnly())
            out << w;
    }
    return out;
}

QString textOf(const QWidget *field)
{
    if (auto *line = qobject_cast<const QLineEdit *>(field))
        return line->text();
    return static_cast<const QPlainTextEdit *>(field)->toPlainText();
}

void selectAll(QWidget *field)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->selectAll();
    else
        static_cast<QPlainTextEdit *>(field)->selectAll();
}

// Types text key by key: each character as the text of a key press, as a keyboard of its
// script sends it.
void typeText(QWidget *field, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &release);
    }
}

// Closes whatever a pressed button left open over the window: sheets, dialogs, menus.
void closeLayers(QWidget *window)
{
    for (int i = 0; i < 10; ++i) {
        ui::ModalLayer *layer = ui::ModalLayer::top(window);
        QWidget *modal = QApplication::activeModalWidget();
        QWidget *popup = QApplication::activePopupWidget();
        if (!layer && !modal && !popup)
            return;
        if (layer)
            layer->dismiss();
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        if (popup)
            popup->close();
        settle();
    }
}

QString nameOf(QWidget *w)
{
    const QString name = accessibleName(w);
    return name.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : name.left(40);
}

} // namespace

QList<HardText> hardTexts()
{
    // Mixed scripts and no blank in the long text: the hardest case for line breaking.
    return {
        {u"32k text"_qs, repeatedTo(u"LM317-Ωب中ि٣"_qs, 32767), u"en"_qs},
        {u"400 digits"_qs, repeatedTo(u"9876543210"_qs, 400), u"en"_qs},
        {u"mixed direction"_qs,
         repeatedTo(u"ضغط 4-20 mA عند PT-101 ‏(kPa) قيمة ABC-12/3 "_qs, 600), u"ar"_qs},
    };
}

InputWalk::InputWalk(VelmoraApp &root)
    : m_root(root)
{
    m_camera.setAvailable(false);
    m_closer.setInterval(50);
    QObject::connect(&m_closer, &QTimer::timeout, &m_root, [this] {
        if (ui::ModalLayer *layer = ui::ModalLayer::top(&m_root))
            layer->dismiss();
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
}

InputWalk::~InputWalk() = default;

bool InputWalk::run(const QString &screen, const std::function<void(const InputStep &)> &step, QString *problem)
{
    Navigator *nav = m_root.navigator();
    const int depth = nav->depth();
    QPointer<ui::ToolScreen> page = createScreen(screen);
    nav->push(page);
    settle();
    const auto timed = [&](const QString &what, const std::function<void()> &action) {
        QElapsedTimer timer;
        timer.start();
        action();
        settle();
        step({what, double(timer.nsecsElapsed()) / 1e6});
    };
    const QString startLanguage = localizationController().locale().languageCode;
    bool usable = true;
    for (const HardText &hard : hardTexts()) {
        if (!page)
            break;
        if (localizationController().locale().languageCode != hard.language) {
            localizationController().setLocale(Locale(hard.language));
            settle();
        }
        const QList<QPointer<QWidget>> fields = fieldsOf(page);
        // A page without fields (a hub) takes no text.
        if (fields.isEmpty())
            break;
        for (const QPointer<QWidget> &field : fields) {
            if (!field)
                continue;
            const QString name = nameOf(field);
            timed(u"paste %1 into %2"_qs.arg(hard.name, name), [&] {
                field->setFocus();
                QGuiApplication::clipboard()->setText(hard.text);
                selectAll(field);
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            });
            if (!field)
                continue;
            // Typed on at the end of what the field kept: past its length where it is full.
            timed(u"type %1 into %2"_qs.arg(hard.name, name), [&] { typeText(field, hard.text.left(kTypedChars)); });
        }
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton *b : page->findChildren<QAbstractButton *>())
            if (!inAppBar(b, page))
                buttons << b;
        for (const QPointer<QAbstractButton> &button : buttons) {
            if (!page)
                break;
            if (!button || !button->isEnabled() || !button->isVisibleTo(page))
                continue;
            timed(u"press %1 after %2"_qs.arg(nameOf(button), hard.name), [&] {
                m_closer.start();
                QTest::mouseClick(button, Qt::LeftButton);
                m_closer.stop();
                closeLayers(&m_root);
                // A button that opened another page: back to this one.
                while (page && nav->top() != page && nav->depth() > depth + 1)
                    nav->pop();
            });
        }
        if (!page) {
            *problem = u"the page closed after %1"_qs.arg(hard.name);
            usable = false;
            break;
        }
        // Still taking input: a digit typed into the first shown field arrives.
        for (const QPointer<QWidget> &field : fieldsOf(page)) {
            if (!field || !field->isVisibleTo(page))
                continue;
            selectAll(field);
            QTest::keyClick(field, Qt::Key_1);
            settle();
            if (field && !textOf(field).endsWith(u'1')) {
                *problem = u"%1 takes no typed digit after %2"_qs.arg(nameOf(field), hard.name);
                usable = false;
            }
            break;
        }
    }
    if (localizationController().locale().languageCode != startLanguage) {
        localizationController().setLocale(Locale(startLanguage));
        settle();
    }
    while (nav->depth() > depth)
        nav->pop();
    settle();
    return usable;
}

} // namespace testing_ui
