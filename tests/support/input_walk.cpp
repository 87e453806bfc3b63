#include "support/input_walk.h"

#include "app/navigator.h"
#include "app/velmora_app.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/modal_layer.h"
#include "ui/frame/tool_screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <ctime>

namespace testing_ui {
namespace {

// Typed after the paste: a few characters, past the length of a field the paste filled.
constexpr int kTypedChars = 4;
// Buttons of one kind beside each other pressed, at most: more than a tab bar holds.
constexpr int kRowsOfAList = 8;

QString repeatedTo(const QString &piece, int length)
{
    return piece.repeated(length / piece.size() + 1).left(length);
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

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

QString nameOf(QWidget *w)
{
    const QString name = accessibleName(w);
    return name.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : name.left(40);
}

} // namespace

bool inAppBar(const QWidget *w, const QWidget *page)
{
    for (const QWidget *a = w; a && a != page; a = a->parentWidget())
        if (qobject_cast<const ui::AppBar *>(a))
            return true;
    return false;
}

QList<HardText> hardTexts()
{
    // The long text last: every field keeps as much of it as it takes while the buttons are pressed.
    // Mixed scripts and no blank in it: the hardest case for line breaking.
    return {
        {u"400 digits"_qs, repeatedTo(u"9876543210"_qs, 400)},
        {u"mixed direction"_qs, repeatedTo(u"ضغط 4-20 mA عند PT-101 ‏(kPa) قيمة ABC-12/3 "_qs, 600)},
        {u"32k text"_qs, repeatedTo(u"LM317-Ωب中ि٣"_qs, 32767)},
    };
}

WalkedWindow::WalkedWindow()
{
    root.resize(800, 800);
    root.show();
    walk.emplace(root);
    settle();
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

QList<QPointer<QAbstractButton>> InputWalk::buttonsOf(QWidget *page)
{
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton *b : page->findChildren<QAbstractButton *>())
        if (!inAppBar(b, page))
            buttons << b;
    return buttons;
}

void InputWalk::press(QAbstractButton *button, const ui::ToolScreen *page,
                      const std::function<void(ui::ToolScreen *opened)> &opened)
{
    Navigator *nav = m_root.navigator();
    m_closer.start();
    QTest::mouseClick(button, Qt::LeftButton);
    m_closer.stop();
    closeLayers(&m_root);
    // A button that opened another page: back to this one.
    const QPointer<const ui::ToolScreen> shown(page);
    if (shown && nav->top() != shown && opened) {
        settle();
        opened(nav->top());
        closeLayers(&m_root);
    }
    while (shown && nav->top() != shown && nav->depth() > 1)
        nav->pop();
}

void InputWalk::closeAll()
{
    closeLayers(&m_root);
}

bool InputWalk::run(const QString &screen, const std::function<void(const InputStep &)> &step, QString *problem)
{
    Navigator *nav = m_root.navigator();
    const int depth = nav->depth();
    QPointer<ui::ToolScreen> page = createScreen(screen);
    nav->push(page);
    settle();
    const auto timed = [&](const QString &what, const std::function<void()> &action) {
        QElapsedTimer timer;
        const double cpuStart = threadCpuMs();
        timer.start();
        action();
        settle();
        step({what, double(timer.nsecsElapsed()) / 1e6, threadCpuMs() - cpuStart});
    };
    const auto finish = [&](bool usable) {
        while (nav->depth() > depth)
            nav->pop();
        settle();
        return usable;
    };
    const QList<QPointer<QWidget>> fields = fieldsOf(page);
    // A page without fields (a hub) takes no text.
    if (fields.isEmpty())
        return finish(true);
    // Each text pasted over the whole field set in turn: what a field holds is computed with what
    // every other field holds.
    for (const HardText &hard : hardTexts()) {
        for (const QPointer<QWidget> &field : fields) {
            if (!field)
                continue;
            timed(u"paste %1 into %2"_qs.arg(hard.name, nameOf(field)), [&] {
                field->setFocus();
                QGuiApplication::clipboard()->setText(hard.text);
                selectAll(field);
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            });
        }
    }
    // Typed on at the end of what each field kept of the long text: past its length where it is full.
    const QString typed = hardTexts().constLast().text.left(kTypedChars);
    for (const QPointer<QWidget> &field : fields)
        if (field)
            timed(u"type into %1"_qs.arg(nameOf(field)), [&] { typeText(field, typed); });
    if (!page) {
        *problem = u"the page closed"_qs;
        return finish(false);
    }
    // Every button once, with every field full; of the rows of one list (buttons of one kind
    // beside each other), the first few.
    QHash<QPair<const QObject *, const QMetaObject *>, int> pressedOfKind;
    for (const QPointer<QAbstractButton> &button : buttonsOf(page)) {
        if (!page)
            break;
        if (!button || !button->isEnabled() || !button->isVisibleTo(page))
            continue;
        if (++pressedOfKind[{button->parent(), button->metaObject()}] > kRowsOfAList)
            continue;
        timed(u"press %1"_qs.arg(nameOf(button)), [&] { press(button, page); });
    }
    if (!page) {
        *problem = u"the page closed"_qs;
        return finish(false);
    }
    // Still taking input: a short value typed into the first shown field arrives.
    for (const QPointer<QWidget> &field : fieldsOf(page)) {
        if (!field || !field->isVisibleTo(page))
            continue;
        selectAll(field);
        QTest::keyClicks(field, u"12"_qs);
        if (!waitUntil([&] { return field && textOf(field).endsWith(u"12"); })) {
            *problem = u"%1 takes no typed value"_qs.arg(nameOf(field));
            return finish(false);
        }
        break;
    }
    return finish(true);
}

} // namespace testing_ui
