#include "app/undrawn_notice.h"

#include "app/navigator.h"
#include "l10n/app_localizations.h"
#include "pdf/stand_in_face.h"
#include "ui/frame/snack_bar.h"
#include "ui/frame/tool_screen.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Long enough to read the sentence.
constexpr int kNoticeDurationMs = 8000;

} // namespace

UndrawnNotice::UndrawnNotice(Navigator *navigator) : m_navigator(navigator)
{
    // Every field is watched from its first showing on.
    qApp->installEventFilter(this);
    // The report's layout may run on another thread: told on this one.
    const QPointer<UndrawnNotice> self(this);
    pdf::setUndrawnListener([self] {
        QMetaObject::invokeMethod(qApp, [self] {
            if (self)
                self->tell();
        }, Qt::QueuedConnection);
    });
}

UndrawnNotice::~UndrawnNotice()
{
    pdf::setUndrawnListener({});
}

bool UndrawnNotice::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Polish || m_told)
        return false;
    if (auto *line = qobject_cast<QLineEdit *>(watched)) {
        connect(line, &QLineEdit::textChanged, this, [this, line](const QString &text) { check(line, text); });
    } else if (auto *area = qobject_cast<QPlainTextEdit *>(watched)) {
        connect(area, &QPlainTextEdit::textChanged, this, [this, area] { check(area, area->toPlainText()); });
    }
    return false;
}

void UndrawnNotice::check(const QWidget *field, const QString &text)
{
    if (!m_told && !pdf::undrawnCharacters(field->font(), text).isEmpty())
        tell();
}

void UndrawnNotice::tell()
{
    if (m_told || !m_navigator || !m_navigator->top())
        return;
    m_told = true;
    ui::SnackBar::show(m_navigator->top(), AppLocalizations::of().report_undrawn_character(), kNoticeDurationMs);
}
