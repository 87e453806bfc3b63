#pragma once

#include "screens/electronic/reactance_page.h"

// Inductive reactance of an inductor at a frequency and the approximate current a voltage drives through it.
class InductiveReactanceScreen : public electronic::ReactancePage
{
    Q_OBJECT

public:
    explicit InductiveReactanceScreen(QWidget *parent = nullptr);
};
