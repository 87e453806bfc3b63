#pragma once

#include <QString>

namespace platform {

// The system clipboard's text.
class Clipboard
{
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString &text) = 0;
    virtual QString text() const = 0;
};

// The desktop clipboard (QClipboard).
class SystemClipboard : public Clipboard
{
public:
    void setText(const QString &text) override;
    QString text() const override;
};

// A clipboard for tests: holds the text and counts the writes.
class FakeClipboard : public Clipboard
{
public:
    void setText(const QString &text) override
    {
        m_text = text;
        ++m_writes;
    }
    QString text() const override { return m_text; }
    int writes() const { return m_writes; }

private:
    QString m_text;
    int m_writes = 0;
};

// The application's clipboard: the system one unless another is installed.
Clipboard &clipboard();

// Installs a clipboard (a test double) for the scope's lifetime.
class ScopedClipboard
{
public:
    explicit ScopedClipboard(Clipboard &clipboard);
    ~ScopedClipboard();
    ScopedClipboard(const ScopedClipboard &) = delete;
    ScopedClipboard &operator=(const ScopedClipboard &) = delete;

private:
    Clipboard *m_previous;
};

} // namespace platform
