// A character no face draws is said once on the page: typed into a field, or met in a report's
// text before its PDF is written.
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_controller.h"
#include "pdf/document.h"
#include "pdf/stand_in_face.h"
#include "support/ui_driver.h"
#include "ui/frame/tool_screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

// An ideograph of CJK extension G, which no face here has (a field takes no unassigned or
// private-use character from the keyboard).
const QString kUndrawn = QString::fromUcs4(U"\U00030001", 1);

// Typed as a keyboard of any script types it: key events that carry the text.
void type(QWidget *field, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(field, &press);
}

struct Window
{
    Window()
    {
        localizationController().setLocale(Locale(u"en"_qs));
        app.resize(800, 700);
        app.show();
    }
    ~Window()
    {
        testing_ui::dismissSnack();
        localizationController().setLocale(Locale(u"tr"_qs));
    }
    QString snack() const { return testing_ui::snackOver(app.window()); }
    // A field of each kind on the top page.
    template <typename Field> Field *field()
    {
        auto *f = new Field(app.navigator()->top());
        f->show();
        testing_ui::settle();
        return f;
    }

    VelmoraApp app;
};

} // namespace

TEST(UndrawnNotice, ATypedCharacterNoFaceDrawsIsSaidOnce)
{
    Window w;
    const QString told = AppLocalizations::of().report_undrawn_character();
    auto *line = w.field<QLineEdit>();
    if (pdf::undrawnCharacters(line->font(), kUndrawn).isEmpty())
        GTEST_SKIP() << "a face of this machine draws the character";
    type(line, u"世界阀门-01 Ω"_qs);
    EXPECT_EQ(w.snack(), QString()) << "every face draws these";
    type(line, kUndrawn);
    EXPECT_EQ(w.snack(), told);
    testing_ui::dismissSnack();
    auto *area = w.field<QPlainTextEdit>();
    area->setPlainText(u"Tag "_qs + kUndrawn);
    type(line, kUndrawn);
    EXPECT_EQ(w.snack(), QString()) << "said once";
}

TEST(UndrawnNotice, AReportWithACharacterNoFaceDrawsIsSaidBeforeItsFileIsWritten)
{
    Window w;
    pdf::Document doc;
    doc.addPage(pdf::Page{pdf::PageFormat::a4(), [](const pdf::PageContext &) { return pdf::text(u"Tag "_qs + kUndrawn); }});
    EXPECT_EQ(doc.pageCount(), 1);
    testing_ui::settle();
    EXPECT_EQ(w.snack(), AppLocalizations::of().report_undrawn_character());
}
