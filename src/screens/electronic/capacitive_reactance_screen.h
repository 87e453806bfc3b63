#pragma once

#include "screens/electronic/reactance_page.h"

// Capacitive reactance of a capacitor at a frequency and the approximate current a voltage drives through it.
class CapacitiveReactanceScreen : public electronic::ReactancePage
{
    Q_OBJECT

public:
    explicit CapacitiveReactanceScreen(QWidget *parent = nullptr);
};
