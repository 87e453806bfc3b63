#pragma once

// What a report's page would be told (platform::setOutcomeReporter), recorded while it lives.

#include "platform/print_service.h"

#include <QList>

#include <utility>

namespace testing_ui {

struct OutcomeRecorder
{
    QList<platform::ReportOutcome> told;
    platform::OutcomeReporter previous =
        platform::setOutcomeReporter([this](const platform::ReportOutcome &o) { told.append(o); });
    ~OutcomeRecorder() { platform::setOutcomeReporter(std::move(previous)); }
};

} // namespace testing_ui
