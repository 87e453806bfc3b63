#pragma once

#include "screens/electronic/electronic_common.h"
#include "ui/frame/tool_screen.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class AppLocalizations;
class QLabel;
class QVBoxLayout;

namespace ui {
class AppBar;
class Card;
class DropDown;
class IconButton;
class NumberField;
} // namespace ui

// The page pieces of the electronics calculators.
namespace electronic {

using CatalogueText = QString (AppLocalizations::*)() const;

// Text styles in "OpenSans": a card title (18, weight 800, primary), a value (26, weight 900)
// and body text (14, weight 600, at 90 % opacity).
enum class TextStyle { Title, Value, Body };

// The column of one calculator: the note at the top, the inputs, and the result card titled
// "Results" with copy and share of the report text. Every change of a field or a unit asks the
// owner to compute again.
class CalculatorColumn : public QWidget
{
    Q_OBJECT

public:
    explicit CalculatorColumn(CatalogueText hint, QWidget *parent = nullptr);

    // A number field with its label (a catalogue text) and an optional hint and suffix; added to
    // the inputs unless it goes into a row of its own.
    ui::NumberField *addField(CatalogueText label, const QString &text, const QString &hint = {},
                              const QString &suffix = {}, bool addToInputs = true);
    void setFieldHint(ui::NumberField *field, CatalogueText hint);
    // A field taking the free width with a unit selector over the list at its side.
    ui::NumberField *addUnitField(CatalogueText label, const QString &text, const QString &hint, UnitList units,
                                  ui::DropDown **drop);
    // A unit selector: the list's labels, the positions as data.
    ui::DropDown *unitDrop(UnitList units, int position);
    // Any other input control, in the inputs' order.
    void addInput(QWidget *widget);

    // Result card content, in order.
    QLabel *addResult(TextStyle style);
    void addGap();
    void addDivider();

    // The report text that copy and share hand on.
    void setReportText(const QString &text) { m_report = text; }
    QString reportText() const { return m_report; }

    // Reads the catalogue texts again (labels, note, card title, button names).
    void retranslate();
    // Called after every edit and unit pick.
    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }
    void changed();

    ui::IconButton *copyButton() const { return m_copy; }
    ui::IconButton *shareButton() const { return m_share; }

private:
    void copy();
    void share();

    struct FieldText
    {
        ui::NumberField *field;
        CatalogueText label;
        CatalogueText hint;
        ui::DropDown *unit;
    };

    CatalogueText m_hintKey;
    QLabel *m_hint = nullptr;
    QVBoxLayout *m_inputs = nullptr;
    ui::Card *m_card = nullptr;
    QLabel *m_cardTitle = nullptr;
    QVBoxLayout *m_content = nullptr;
    ui::IconButton *m_copy = nullptr;
    ui::IconButton *m_share = nullptr;
    std::vector<FieldText> m_fields;
    QString m_report;
    std::function<void()> m_onChange;
    bool m_live = false;
};

// A calculator page: the app bar with the title and the language menu over one scrolling
// column. The subclass fills the column and computes in refresh(), which runs after every change
// and at every language switch.
class CalculatorScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    void retranslate() override;

    ui::AppBar *appBar() const { return m_appBar; }
    CalculatorColumn *column() const { return m_column; }
    QString reportText() const { return m_column->reportText(); }

protected:
    CalculatorScreen(CatalogueText title, CatalogueText hint, QWidget *parent = nullptr);
    // A page with its own body (the 555 timer's tabs); the columns are the subclass's.
    CalculatorScreen(CatalogueText title, QWidget *parent);

    // Builds the page: the app bar and an optional bar under it on top, the body (a centred
    // scroll page of the column unless given) below; then fills in the texts.
    void finish(QWidget *bar = nullptr, QWidget *body = nullptr);
    virtual void refresh() = 0;
    // A centred scroll page holding a column.
    QWidget *scrollPage(CalculatorColumn *column);

private:
    CatalogueText m_title;
    ui::AppBar *m_appBar = nullptr;
    CalculatorColumn *m_column = nullptr;
};

} // namespace electronic
