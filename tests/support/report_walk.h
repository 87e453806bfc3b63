#pragma once

// A walk over the reports the pages make, as a user makes them: the page in the current
// language, its calculate actions run (and the steps a sheet needs), then its PDF button pressed,
// the report taken from the test doubles it goes to.

#include "pdf/document.h"
#include "platform/print_service.h"
#include "platform/share_service.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace ui {
class ToolScreen;
}

namespace testing_ui {

struct ReportPage
{
    QString screen;
    // What the page needs after its calculate actions before its report has content; what went
    // wrong, empty when it has.
    std::function<QString(ui::ToolScreen *)> steps{};
    // The report from the page's model, where the page offers it behind a dialog or a tab
    // rather than a button; none: the page's PDF button.
    std::function<std::optional<pdf::Document>(ui::ToolScreen *)> build{};
};

// The pages that make a PDF report.
const std::vector<ReportPage> &reportPages();

// The page in the current language at a phone's width, laid out in the application's direction,
// its calculate actions run.
ui::ToolScreen *calculatedPage(const QString &name);

// Print and share doubles in place while it lives, and the reports that reach them.
class ReportOutlets
{
public:
    // The page's first visible, enabled button whose name holds "PDF", as an index into its
    // buttons (-1: none); the page made again in another language has it at the same index.
    static int pdfButton(ui::ToolScreen *screen);
    // The bytes of the report behind that button (printed, shared, previewed, or shared from the
    // preview page it opens); empty where there is no such button or nothing came out.
    QByteArray press(ui::ToolScreen *screen, int button);
    QByteArray press(ui::ToolScreen *screen) { return press(screen, pdfButton(screen)); }

    platform::FakePrintService &print() { return m_print; }

private:
    platform::FakePrintService m_print;
    platform::ScopedPrintService m_scopedPrint{m_print};
    platform::FakeShareService m_share;
    platform::ScopedShareService m_scopedShare{m_share};
};

} // namespace testing_ui
