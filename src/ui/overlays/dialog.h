#pragma once

#include "ui/frame/modal_layer.h"

#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace ui {

class Card;

// A Material dialog over a dimmed window: a rounded surface with an optional headline, the
// content and a row of actions at its trailing end. Escape, a click on the dim area or Back
// dismiss it without an answer.
class Dialog : public ModalLayer
{
    Q_OBJECT

public:
    // An empty dialog over owner's window, closed with owner; fill it, then show it with
    // openDialog() or run it with exec().
    explicit Dialog(QWidget *owner);

    void setHeadline(const QString &headline);
    QLabel *headline() const { return m_headline; }
    QVBoxLayout *contentLayout() const { return m_content; }
    // An action button; filled for the main one, text buttons otherwise. A press answers with
    // result (the dialog closes then).
    QPushButton *addAction(const QString &text, int result, bool filled = false);

    QWidget *panel() const override;

    // Shows the dialog; answered() or dismissed() follow.
    void openDialog();
    // Shows the dialog and waits for it: the result of the pressed action, nullopt when it was
    // dismissed or its owner went away.
    std::optional<int> exec();
    // Answers with result and closes.
    void answer(int result);

signals:
    void answered(int result);

protected:
    void placePanel() override;

private:
    Card *m_panel = nullptr;
    QLabel *m_headline = nullptr;
    QVBoxLayout *m_content = nullptr;
    QHBoxLayout *m_actions = nullptr;
};

// The confirmation dialog: title, question, a text button that answers no and a filled button
// that answers yes. onAnswer runs once, with false also when the dialog is dismissed.
Dialog *confirm(QWidget *owner, const QString &title, const QString &question, const QString &noText,
                const QString &yesText, std::function<void(bool)> onAnswer);

} // namespace ui
