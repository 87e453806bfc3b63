#pragma once

#include "l10n/locale.h"

#include <QWidget>

#include <memory>

class Navigator;
class ReportOutcomes;
class StoreOutcomes;
class ToolkitTranslations;
class UndrawnNotice;

// The root: the application window with its page stack, theme and languages. It follows the
// locale holder: on every change it installs the new catalogue, the toolkit's own texts and the
// layout direction, then every page of the stack reads its texts again.
class VelmoraApp : public QWidget
{
    Q_OBJECT

public:
    // The home page is the main menu.
    explicit VelmoraApp(QWidget *parent = nullptr);
    ~VelmoraApp() override;

    Navigator *navigator() const { return m_navigator; }

    static Qt::LayoutDirection layoutDirectionFor(const QString &languageCode);

protected:
    // Closes once every stored list's change is saved, or the user chose to quit without it.
    void closeEvent(QCloseEvent *event) override;

private:
    void updateLocale(const Locale &locale);

    Navigator *m_navigator = nullptr;
    ToolkitTranslations *m_toolkit = nullptr;
    // What becomes of a report's print or save, told on the top page.
    std::unique_ptr<ReportOutcomes> m_reportOutcomes;
    // That a character typed or reported cannot be drawn here, told once.
    std::unique_ptr<UndrawnNotice> m_undrawnNotice;
    // What becomes of a stored list's write its page no longer shows, and the question at closing.
    std::unique_ptr<StoreOutcomes> m_storeOutcomes;
    bool m_quitConfirmed = false;
    QString m_language;
};
