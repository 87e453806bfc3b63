#pragma once

// Page pieces that the calibration sheets share.

#include "ui/style.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <utility>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace ui {
class Card;
class NumberField;
class TextField;
} // namespace ui

namespace calibration_sheet {

// A number field that takes any text as typed (the sheet reads it) and asks for a numeric
// keyboard.
ui::NumberField *numberField(const QString &text = {}, const QString &hint = {});

// A push button with a Material icon before its text, in the given look.
QPushButton *iconButton(const char16_t *icon, ui::ButtonVariant variant);
// The same whose label wraps onto further lines where the button is too narrow for it.
QPushButton *wrapIconButton(const char16_t *icon, ui::ButtonVariant variant);

// A bold section heading.
QLabel *heading();

// A white card with even padding.
ui::Card *card(int padding = 16);

// Fields side by side: those with width 0 share the room equally and may shrink to nothing
// (their labels wrap); a set width is kept.
QHBoxLayout *fieldRow(std::initializer_list<std::pair<QWidget *, int>> fields, int spacing = 8,
                      Qt::Alignment alignment = Qt::AlignTop);

// The check of a field when Calculate is pressed: a required field, and an optional one that
// holds more than blanks, must read as a number (a comma read as the point); otherwise the field
// shows the message under it. Returns whether the field passed.
bool checkNumber(ui::TextField *field, bool required, const QString &message);

// A field's label, the hint inside the empty field and the help text under it.
void describe(ui::TextField *field, const QString &label, const QString &hint, const QString &helper = {});

class ActionRow;

// The Calculate (filled, calculator icon) and Clear (outlined, refresh icon) buttons of a sheet
// side by side; their texts come later.
struct CalculateClear
{
    QPushButton *calculate;
    QPushButton *clear;
    ActionRow *row;
};
CalculateClear calculateClearButtons();

// A card holding a composed result text exactly as composed (markers included), selectable;
// hidden while the text is empty.
class ResultTextCard : public QWidget
{
    Q_OBJECT

public:
    explicit ResultTextCard(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;

private:
    QLabel *m_text;
};

// Buttons side by side at their own widths (or sharing the row equally), or one under the
// other while the row is too narrow for them, so that no label is ever cut.
class ActionRow : public QWidget
{
    Q_OBJECT

public:
    enum class Widths { Own, Equal };

    explicit ActionRow(Widths widths = Widths::Own, QWidget *parent = nullptr);

    void addButton(QPushButton *button);
    // Lays the buttons out again after a text or visibility change.
    void refit();
    bool isStacked() const;

    QSize minimumSizeHint() const override;
    // Buttons whose labels wrap take the height of their lines. A parent layout asks the row's
    // own layout for that height, so plain buttons keep their hint's height.
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool stacksAt(int width) const;

    QBoxLayout *m_layout;
    QList<QPushButton *> m_buttons;
    Widths m_widths;
};

} // namespace calibration_sheet
