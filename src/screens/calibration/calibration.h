#pragma once

#include "screens/hub_screen.h"

// The Calibration hub: the calibration sheets, as pill buttons.
class CalibrationScreen : public HubScreen
{
    Q_OBJECT

public:
    explicit CalibrationScreen(QWidget *parent = nullptr);
};
