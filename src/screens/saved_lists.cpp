#include "screens/saved_lists.h"

#include "l10n/app_localizations.h"
#include "ui/frame/snack_bar.h"

#include <QPointer>
#include <QWidget>

namespace saved_lists {

QString failureText(platform::WriteFailure failure)
{
    const AppLocalizations &l = AppLocalizations::of();
    switch (failure) {
    case platform::WriteFailure::None:
        return {};
    case platform::WriteFailure::ReadOnly:
        return l.store_not_saved_read_only();
    case platform::WriteFailure::NoRoom:
        return l.store_not_saved_no_room();
    case platform::WriteFailure::NoFolder:
        return l.store_not_saved_no_folder();
    case platform::WriteFailure::Other:
        break;
    }
    return l.store_not_saved_other();
}

void whenSaved(QWidget *screen, std::function<void()> saved)
{
    const QPointer<QWidget> guard(screen);
    platform::preferences().whenWritten(screen, [guard, saved = std::move(saved)](platform::WriteFailure failure) {
        if (!guard)
            return;
        if (failure == platform::WriteFailure::None) {
            if (saved)
                saved();
            return;
        }
        if (guard->window()->isVisible())
            ui::SnackBar::show(guard, failureText(failure));
    });
}

} // namespace saved_lists
