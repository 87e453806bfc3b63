#pragma once

#include "screens/hub_screen.h"

// The Electric hub: the electrical power calculators and the Electronics hub, as row buttons.
class ElectricCalculatorsScreen : public HubScreen
{
    Q_OBJECT

public:
    explicit ElectricCalculatorsScreen(QWidget *parent = nullptr);
};
