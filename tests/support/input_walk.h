#pragma once

// Pastes the texts a careless paste brings into every field of a screen, types on past what each
// field kept, and presses every button of its page with every field full, timing every step.
// The registry-wide input test and the input benchmark walk the same steps.

#include "app/velmora_app.h"
#include "platform/camera.h"
#include "platform/clipboard.h"
#include "platform/file_picker.h"
#include "platform/haptics.h"
#include "platform/network_time.h"
#include "platform/store/preferences.h"
#include "platform/print_service.h"
#include "platform/share_service.h"
#include "platform/text_recognition.h"
#include "platform/url_launcher.h"

#include <QAbstractButton>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

namespace ui {
class ToolScreen;
}

namespace testing_ui {

struct HardText
{
    QString name;
    QString text;
};

// A 400-digit number, a text that mixes right-to-left and left-to-right runs and a
// 32,767-character text, in the order they are pasted.
QList<HardText> hardTexts();

// Whether w stands in the app bar of page (its title, back and actions), which the walks leave
// alone.
bool inAppBar(const QWidget *w, const QWidget *page);

struct InputStep
{
    QString what;
    double ms = 0;
    // The processor time of this thread over the step: what a loaded machine does not stretch.
    double cpuMs = 0;
};

class InputWalk
{
public:
    // Every service that would open a desktop dialog or reach outside is a test double.
    explicit InputWalk(VelmoraApp &root);
    ~InputWalk();
    InputWalk(const InputWalk &) = delete;
    InputWalk &operator=(const InputWalk &) = delete;

    // Opens the screen, pastes each text into every field in turn, types on into every field,
    // presses every button once, and closes the screen again; step is called after each step.
    // Whether the page was still there and took a typed value at the end; where not, why in
    // *problem.
    bool run(const QString &screen, const std::function<void(const InputStep &)> &step, QString *problem);

    // The buttons of the page below its app bar, which a walk presses.
    static QList<QPointer<QAbstractButton>> buttonsOf(QWidget *page);
    // Presses the button as a user would, closes whatever it left open over the window, and
    // comes back to the page from a page it opened (handed to `opened` first).
    void press(QAbstractButton *button, const ui::ToolScreen *page,
               const std::function<void(ui::ToolScreen *opened)> &opened = {});
    // Closes whatever is open over the window: sheets, dialogs, menus.
    void closeAll();

private:
    VelmoraApp &m_root;
    platform::MemoryPreferences m_store;
    platform::ScopedPreferences m_useStore{m_store};
    platform::FakeClipboard m_clipboard;
    platform::ScopedClipboard m_useClipboard{m_clipboard};
    platform::FakePrintService m_printer;
    platform::ScopedPrintService m_usePrinter{m_printer};
    platform::FakeShareService m_share;
    platform::ScopedShareService m_useShare{m_share};
    platform::FakeUrlLauncher m_launcher;
    platform::ScopedUrlLauncher m_useLauncher{m_launcher};
    platform::FakeFilePicker m_picker;
    platform::ScopedFilePicker m_usePicker{m_picker};
    platform::FakeCamera m_camera;
    platform::ScopedCamera m_useCamera{m_camera};
    platform::FakeTextRecognizer m_recognizer;
    platform::ScopedTextRecognizer m_useRecognizer{m_recognizer};
    platform::FakeNetworkTime m_time;
    platform::ScopedNetworkTime m_useTime{m_time};
    platform::FakeHaptics m_haptics;
    platform::ScopedHaptics m_useHaptics{m_haptics};
    // Answers a dialog a pressed button waits on, as a user would close it.
    QTimer m_closer;
};

// The program's window, shown at 800 x 800, with an input walk over it: what the walks over
// every screen share. Made in the current language.
struct WalkedWindow
{
    WalkedWindow();
    VelmoraApp root;
    std::optional<InputWalk> walk;
};

} // namespace testing_ui
