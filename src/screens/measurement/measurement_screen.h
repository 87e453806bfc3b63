#pragma once

#include "screens/hub_screen.h"

// The Measurement hub: the signal, sensor, sizing and valve tools, as pill buttons.
class MeasurementScreen : public HubScreen
{
    Q_OBJECT

public:
    explicit MeasurementScreen(QWidget *parent = nullptr);
};
