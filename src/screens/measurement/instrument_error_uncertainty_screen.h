#pragma once

#include "screens/measurement/instrument_error_uncertainty.h"
#include "ui/frame/tool_screen.h"

#include <QList>
#include <QString>

class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace ui {
class AppBar;
class Card;
class DropDown;
class NumberField;
class ResultRow;
class StatusBox;
class TextField;
} // namespace ui

// Converts one error statement between %span, %reading, engineering units and mA, and combines
// a list of error sources into RSS and worst-case totals, on Calculate.
class InstrumentErrorUncertaintyScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    // Below this width a source row takes two lines.
    static constexpr int WideRowsFrom = 500;

    explicit InstrumentErrorUncertaintyScreen(QWidget *parent = nullptr);
    ~InstrumentErrorUncertaintyScreen() override;

    void retranslate() override;

    int rowCount() const { return int(m_rows.size()); }
    bool rowsAreWide() const { return m_wideRows; }
    // The message of the last Calculate, empty when there is none.
    QString message() const { return m_message; }
    const instrument_error::Result &result() const { return m_result; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    class ErrorRow;

    void initDefaultRows();
    void addRow(const QString &label, const QString &magnitude, instrument_error::ErrorUnitType type);
    void deleteRow(ErrorRow *row);
    void renumberRows();
    void calculate();
    void showResults();
    void arrangeForWidth();
    QString unitText() const;
    QString fmtType(instrument_error::ErrorUnitType type) const;

    ui::AppBar *m_appBar = nullptr;
    QVBoxLayout *m_column = nullptr;
    QLabel *m_intro = nullptr;

    QLabel *m_spanTitle = nullptr;
    ui::NumberField *m_lrvCtrl = nullptr;
    ui::NumberField *m_urvCtrl = nullptr;
    ui::TextField *m_unitCtrl = nullptr;
    ui::NumberField *m_readingCtrl = nullptr;
    ui::NumberField *m_outMinCtrl = nullptr;
    ui::NumberField *m_outMaxCtrl = nullptr;

    QLabel *m_singleTitle = nullptr;
    ui::DropDown *m_singleType = nullptr;
    ui::NumberField *m_singleMagnitudeCtrl = nullptr;
    QLabel *m_singleNote = nullptr;

    QLabel *m_rowsTitle = nullptr;
    QVBoxLayout *m_rowsLayout = nullptr;
    QList<ErrorRow *> m_rows;
    QPushButton *m_addRowButton = nullptr;
    QLabel *m_rowsNote = nullptr;

    QPushButton *m_calculateButton = nullptr;
    ui::StatusBox *m_messageBox = nullptr;

    ui::Card *m_singleCard = nullptr;
    QLabel *m_singleResultTitle = nullptr;
    QList<ui::ResultRow *> m_singleLines;

    ui::Card *m_combinedCard = nullptr;
    QLabel *m_combinedTitle = nullptr;
    QScrollArea *m_tableScroll = nullptr;
    QWidget *m_table = nullptr;
    QGridLayout *m_tableGrid = nullptr;
    QLabel *m_rssHeading = nullptr;
    QLabel *m_worstHeading = nullptr;
    QList<ui::ResultRow *> m_rssLines;
    QList<ui::ResultRow *> m_worstLines;

    QLabel *m_note = nullptr;

    bool m_defaultRowsCreated = false;
    bool m_wideRows = true;
    instrument_error::Result m_result;
    QString m_message;
};
