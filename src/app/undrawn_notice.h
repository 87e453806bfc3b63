#pragma once

#include <QObject>
#include <QPointer>

class Navigator;
class QWidget;

// Says once in a run, on the top page, that a character cannot be drawn on this computer (no
// face has it, so it shows as a box): when one is typed or set into a text field, or when a
// report's text with one is laid out, before its PDF is written.
class UndrawnNotice : public QObject
{
public:
    explicit UndrawnNotice(Navigator *navigator);
    ~UndrawnNotice() override;
    UndrawnNotice(const UndrawnNotice &) = delete;
    UndrawnNotice &operator=(const UndrawnNotice &) = delete;

    bool told() const { return m_told; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void check(const QWidget *field, const QString &text);
    void tell();

    QPointer<Navigator> m_navigator;
    bool m_told = false;
};
