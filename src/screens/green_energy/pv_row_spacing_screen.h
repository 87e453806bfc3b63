/*
 * Declares a screen that keeps a chosen moment, a warning text and an optional result, and gives
 * read access to them through const accessors. The inputs pair a number field with its check, and
 * the remaining pointers name the widgets that show the state.
 */
#pragma once

#include "screens/green_energy/pv_row_spacing.h"
#include "ui/frame/tool_screen.h"

#include <QDateTime>

#include <functional>
#include <optional>

// These types appear below only as pointers, so declarations are enough. pv_row::Result is held by
// value inside an optional and needs its full header.
class QLabel;

namespace ui {
class AppBar;
class NumberField;
class Switch;
class WrapButton;
} // namespace ui

namespace pv {
class ResRow;
}

// The minimum pitch between rows of tilted modules for a design sun altitude, typed or computed
// for a site and moment (21 December at noon by default).
class PvRowSpacingScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PvRowSpacingScreen(QWidget *parent = nullptr);

    void retranslate() override;

    // Returns a reference to the member, so it follows later changes and must not outlive the
    // screen; a caller that needs a snapshot copies it.
    const std::optional<pv_row::Result> &results() const { return m_results; }
    const QDateTime &designDateTime() const { return m_dateTime; }
    QString warningText() const { return m_warning; }
    QString reportText() const;

private:
    void calc();
    void pickDateTime();
    void refresh();
    QString dtLabel() const;

    // A field with the validator of its quantity.
    struct Input
    {
        ui::NumberField *field = nullptr;
        // Empty until assigned; calling an empty std::function throws std::bad_function_call.
        std::function<QString(const QString &)> validator;
    };

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_infoTitle = nullptr;
    QLabel *m_infoBody = nullptr;
    QLabel *m_inputsTitle = nullptr;
    Input m_length, m_tilt, m_clearance, m_lat, m_lon, m_tz, m_altitude;
    QLabel *m_autoTitle = nullptr;
    QLabel *m_autoSubtitle = nullptr;
    ui::Switch *m_auto = nullptr;
    QWidget *m_site = nullptr;
    ui::WrapButton *m_dateTimeButton = nullptr;
    QLabel *m_tip = nullptr;
    ui::WrapButton *m_calcButton = nullptr;
    QLabel *m_warningLabel = nullptr;
    QLabel *m_resultsHeading = nullptr;
    QLabel *m_resultsTitle = nullptr;
    QWidget *m_shown = nullptr;
    pv::ResRow *m_altitudeRow = nullptr;
    pv::ResRow *m_hRow = nullptr;
    pv::ResRow *m_bRow = nullptr;
    pv::ResRow *m_sRow = nullptr;
    pv::ResRow *m_pRow = nullptr;
    QLabel *m_footer = nullptr;
    QLabel *m_noCalc = nullptr;
    ui::WrapButton *m_copyButton = nullptr;
    ui::WrapButton *m_shareButton = nullptr;
    QDateTime m_dateTime;
    QString m_warning;
    // Has no value until a result is stored.
    std::optional<pv_row::Result> m_results;
};
