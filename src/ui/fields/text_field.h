#pragma once

#include "core/field_rule.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class AppLocalizations;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QPixmap;

namespace ui {

class Icon;
class IconButton;

// The calculate action of field's page that Enter in it presses: of those showing and enabled,
// the one nearest to the field in the page's tree; of several as near, the one that follows the
// field (its own, in a column of fields each followed by its action). None inside a dialog or
// sheet.
QAbstractButton *calculateActionFor(QWidget *field);

// An outlined one-line text field: its label above (the edit's buddy, so the label is also its
// accessible name), the hint inside, and the helper or error text below. A hint too long to show
// whole inside the field at its width stands below it instead, above the helper text, wrapped.
class TextField : public QWidget
{
    Q_OBJECT

public:
    explicit TextField(QWidget *parent = nullptr);
    explicit TextField(const QString &label, QWidget *parent = nullptr);

    QLineEdit *edit() const { return m_edit; }
    QLabel *labelWidget() const { return m_label; }

    void setLabel(const QString &label);
    QString label() const { return m_labelText; }
    void setHint(const QString &hint);
    QString hint() const { return m_hint; }
    // The narrowest the field can be to show its hint whole inside, on one line, at every width
    // from there on; 0 without a hint. A form grid or field row gives a field this room where
    // it can.
    int hintWidth() const;
    // The narrowest the field can be to show its hint whole in at most this many lines (below
    // the field where one line inside does not hold it); hintWidth() for one line.
    int hintWidth(int lines) const;
    void setHelperText(const QString &text);
    QString helperText() const { return m_helper; }
    // A non-empty error replaces the helper text and marks the field; an empty one clears it.
    // It stands before a rule's message (NumberField::checkRule), which shows again once it is
    // cleared.
    void setErrorText(const QString &text);
    // The error shown: the one set, else the message of a rule the value breaks.
    QString errorText() const { return m_error.isEmpty() ? m_ruleError : m_error; }
    bool hasError() const { return !m_error.isEmpty() || !m_ruleError.isEmpty(); }
    // A unit or other short text shown inside the field at its trailing end; one too long to
    // leave the field room for its text stands below the field, at the same side, on one line
    // (a form grid gives the field its whole row for it; an ellipsis ends it only where it is
    // wider than that).
    void setSuffix(const QString &suffix);
    QString suffix() const;
    // The width the unit takes below the field when the field is that wide; 0 where it stands
    // inside the field (or there is none).
    int unitBelowWidth(int width) const;
    // The width a row gives the field where it can: the narrowest at which a short unit (no
    // wider than the widest value) stands inside beside that value. Without a unit, or with a
    // longer one, the field's minimum. It follows the unit, the fonts and the style, never the
    // field's own width, so that rows laid out with it settle.
    int widthWithUnit() const;
    // A decorative icon inside the field at its trailing end (after the suffix): a picture that
    // takes no click and no focus, not a button. A null pixmap removes it.
    void setTrailingIcon(const QPixmap &pixmap);
    QLabel *trailingIcon() const { return m_icon; }
    // A button inside the field at its trailing end, outermost, for an action on its text
    // (paste, clear): a round icon button of a touch target's size, a Tab stop after the edit.
    // The field owns it; hidden, it leaves its room to the text.
    IconButton *addTrailingButton(const Icon &icon, const QString &label = {});

    QString text() const;
    void setText(const QString &text);
    void setReadOnly(bool readOnly);
    // A line under the text instead of the outlined box.
    void setUnderlined(bool underlined);

    // A field as wide as this many characters of its text (never under the kit's narrowest
    // field), neither wider nor narrower, for short values in a row of wider fields.
    void setWidthInCharacters(int characters);
    QSize sizeHint() const override;

signals:
    void textChanged(const QString &text);
    void textEdited(const QString &text);
    void editingFinished();
    void returnPressed();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    virtual void layoutDirectionChanged() {}
    void setRuleErrorText(const QString &text);

private:
    void errorChanged(bool had);
    void alignToPage();
    void updateSupport();
    void placeSuffix();
    void placeSuffixIfPolished();
    qreal valueAdvance() const;
    // The hint inside the edit, or below it where the edit is narrower than hintWidth().
    void placeHint();
    // The text margin the trailing buttons, the icon and, where it stands inside, the unit take.
    int trailingRoom(bool unitInside) const;
    // The width the edit needs for its widest value (0 but in a number field).
    int valueWidth() const;
    // The room a trailing icon takes beside a number field's value.
    int iconRoom() const;
    // The narrowest edit in which the unit stands inside (0: no unit).
    int unitInsideFrom() const;

    QLabel *m_label = nullptr;
    QLineEdit *m_edit = nullptr;
    QLabel *m_support = nullptr;
    QLabel *m_suffix = nullptr;
    QLabel *m_suffixBelow = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_hintBelow = nullptr;
    bool m_hintIsBelow = false;
    QList<IconButton *> m_buttons;
    // The advance of the widest value in the font it was measured in.
    mutable QFont m_valueFont;
    mutable qreal m_valueAdvance = -1;
    // The advance of the hint as the edit draws it, in the font it was measured in.
    mutable QFont m_hintFont;
    mutable qreal m_hintAdvance = -1;
    // The narrowest width the hint wraps in within m_hintWrapLines lines, in m_hintFont.
    mutable int m_hintWrapLines = 0;
    mutable int m_hintWrapWidth = 0;
    int m_characters = 0;
    QString m_labelText;
    QString m_hint;
    QString m_helper;
    QString m_error;
    QString m_ruleError;
};

// A text field for numbers: it keeps every character typed or pasted as it came, up to its
// length (the tool reads the text and says what it cannot read), the text is always laid out
// left to right, and its alignment follows the page's direction again whenever that changes.
class NumberField : public TextField
{
    Q_OBJECT

public:
    explicit NumberField(QWidget *parent = nullptr);
    explicit NumberField(const QString &label, QWidget *parent = nullptr);

    // Alignment relative to the reading direction: Qt::AlignLeading, Qt::AlignTrailing or
    // Qt::AlignHCenter.
    void setNumberAlignment(Qt::Alignment alignment);

    // The trimmed text as a number, a comma read as the decimal point; nullopt when empty or
    // unreadable.
    std::optional<double> value() const;
    double valueOr(double fallback) const { return value().value_or(fallback); }

    static std::optional<double> parse(const QString &text, bool commaIsPoint = true);

    // The value where it keeps the rule; where it breaks it, nothing, and the field shows the
    // rule's message below it, in the current language and again in each language switched to
    // (see core/field_rule.h). A value that is not finite breaks every rule (finite() where the
    // field has no other): pass the value as read, NaN and infinities included. A value that keeps it, or none (an empty or unreadable text,
    // which the tool answers in its own words), clears a rule message shown before. A tool
    // computes nothing and grades nothing from a refused value.
    std::optional<double> checkRule(std::optional<double> value, const core::FieldRule &rule);
    // Clears the rule's message (a field the tool does not read in its current mode).
    void clearRule();
    // Whether the field shows a rule's message.
    bool ruleRefused() const { return m_refusedBy.has_value(); }
    // The rule the value was last checked against, refused or kept; none before the first check.
    const std::optional<core::FieldRule> &lastRule() const { return m_lastRule; }

protected:
    void layoutDirectionChanged() override;

private:
    void applyAlignment();

    Qt::Alignment m_alignment = Qt::AlignLeading;
    std::optional<core::FieldRule> m_refusedBy;
    std::optional<core::FieldRule> m_lastRule;
    bool m_followsLocale = false;
};

// The standard message of a rule (core/field_rule.h) in the catalogue's language.
QString ruleMessage(const AppLocalizations &l, const core::FieldRule &rule);

// What a number field holds besides its start text: the unit inside its trailing end, the hint
// inside while it is empty and a fixed width (0: the width its layout gives it).
struct FieldOptions
{
    QString unit{};
    QString hint{};
    int width = 0;
};
NumberField *numberField(const QString &text = {}, const FieldOptions &options = {});
// A free-text field seeded with text.
TextField *textField(const QString &text = {});

} // namespace ui
