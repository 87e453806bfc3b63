#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

namespace {

Clipboard *&current()
{
    static SystemClipboard system;
    static Clipboard *installed = &system;
    return installed;
}

} // namespace

void SystemClipboard::setText(const QString &text)
{
    if (QClipboard *c = QGuiApplication::clipboard())
        c->setText(text);
}

QString SystemClipboard::text() const
{
    const QClipboard *c = QGuiApplication::clipboard();
    return c ? c->text() : QString();
}

Clipboard &clipboard()
{
    return *current();
}

ScopedClipboard::ScopedClipboard(Clipboard &clipboard) : m_previous(current())
{
    current() = &clipboard;
}

ScopedClipboard::~ScopedClipboard()
{
    current() = m_previous;
}

} // namespace platform
