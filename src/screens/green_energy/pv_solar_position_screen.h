#pragma once

#include "screens/green_energy/pv_solar_position.h"
#include "ui/frame/tool_screen.h"

#include <QDateTime>
#include <QList>
#include <QPair>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QSlider;

namespace ui {
class AppBar;
class Card;
class DropDown;
class NumberField;
class Switch;
class TextField;
class WrapButton;
} // namespace ui

namespace pdf {
class Document;
}

namespace pv {
class ResRow;
struct PdfReport;
struct ReportButtons;
} // namespace pv

// Where the sun stands at a site and local moment, and optionally the irradiance on a tilted
// plane from one global horizontal figure.
class PvSolarPositionScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PvSolarPositionScreen(QWidget *parent = nullptr);
    ~PvSolarPositionScreen() override;

    void retranslate() override;

    const std::optional<pv_solar::Position> &position() const { return m_position; }
    const pv_solar::Poa &poa() const { return m_poa; }
    QString warningsText() const { return m_warnings; }
    const QDateTime &dateTime() const { return m_dateTime; }
    // Sets the chosen moment, seconds included, as the pickers would.
    void setDateTime(const QDateTime &dateTime);
    QString selectedCity() const { return m_selected; }
    QStringList cityNames() const;
    double clearnessFactor() const;
    QString reportText() const;
    std::optional<pdf::Document> pdfDocument() const;

private:
    struct Input
    {
        ui::NumberField *field = nullptr;
        std::function<QString(const QString &)> validator;
    };

    void calc();
    void calcPoaFromGhiOnly(double azimuth, double gamma, double zenith);
    void clearResults();
    void applyCity(const QString &name);
    void addCustomCity();
    void revalidateCoordinates();
    void pickDateTime();
    void fillCities();
    void refresh();
    pv::PdfReport pdfReport() const;

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_introTitle = nullptr;
    QLabel *m_introBody = nullptr;
    QLabel *m_inputsTitle = nullptr;
    ui::DropDown *m_city = nullptr;
    ui::Card *m_customCard = nullptr;
    QLabel *m_customTitle = nullptr;
    ui::TextField *m_customName = nullptr;
    ui::NumberField *m_customLat = nullptr;
    ui::NumberField *m_customLon = nullptr;
    ui::WrapButton *m_customAdd = nullptr;
    Input m_lat, m_lon, m_tz, m_ghi, m_tilt, m_planeAz, m_albedo;
    ui::WrapButton *m_dateTimeButton = nullptr;
    QLabel *m_poaTitle = nullptr;
    QLabel *m_poaSubtitle = nullptr;
    ui::Switch *m_poaSwitch = nullptr;
    QWidget *m_poaInputs = nullptr;
    QLabel *m_estTitle = nullptr;
    QLabel *m_estSubtitle = nullptr;
    ui::Switch *m_estSwitch = nullptr;
    QWidget *m_factorBox = nullptr;
    QLabel *m_factorLine = nullptr;
    QSlider *m_factor = nullptr;
    QLabel *m_poaNote = nullptr;
    ui::WrapButton *m_calcButton = nullptr;
    QWidget *m_results = nullptr;
    QLabel *m_resultsTitle = nullptr;
    QList<pv::ResRow *> m_positionRows;
    QLabel *m_positionNote = nullptr;
    ui::Card *m_poaCard = nullptr;
    QLabel *m_poaCardTitle = nullptr;
    QList<pv::ResRow *> m_poaRows;
    QLabel *m_poaFooter = nullptr;
    std::unique_ptr<pv::ReportButtons> m_buttons;

    QDateTime m_dateTime;
    QList<QPair<QString, QPair<double, double>>> m_cities;
    QString m_selected;
    std::optional<pv_solar::Position> m_position;
    pv_solar::Poa m_poa;
    QString m_warnings;
};
