#pragma once

// A table of cases, each driving a page from its start as a technician does: the steps taken in
// turn, and the fakes the page's copy and PDF go to.

#include "pdf/poppler.h"
#include "platform/clipboard.h"
#include "platform/print_service.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

namespace testing_ui {

// Picks the entry with this text in the drop-down as a user does: the drop-down says it was
// activated, and the page's answer to it is settled. Returns false when none is there.
bool pick(QWidget *root, const QString &dropDownName, const QString &entry);

// One action on the page: a tab shown, a field typed, a drop-down chosen or a button pressed.
struct Step
{
    enum class Kind { Tab, Type, Choose, Press } kind;
    QString name;
    QString text{};
};

// The tab by the name the page's test shows it by (its title, or its index written out).
Step onTab(const QString &tab);
Step typing(const QString &field, const QString &text);
Step choosing(const QString &dropDown, const QString &entry);
Step pressing(const QString &button);

// Takes each step on `page`, a drop-down's entry picked as a user does and every step settled;
// `showTab` shows a tab by its step's name. A field, entry or button that is not there fails the
// test, naming it.
void takeSteps(QWidget *page, const std::vector<Step> &steps, const std::function<void(const QString &tab)> &showTab);

// The clipboard and the printer a page's copy and PDF go to, for the while of a test.
struct ReportFakes
{
    // The lines of the last PDF printed, none where nothing was.
    QStringList printedLines() const
    {
        return printer.jobs().isEmpty() ? QStringList() : poppler::lines(printer.jobs().last().bytes);
    }

    platform::FakeClipboard clipboard;
    platform::ScopedClipboard clipboardScope{clipboard};
    platform::FakePrintService printer;
    platform::ScopedPrintService printerScope{printer};
};

} // namespace testing_ui
